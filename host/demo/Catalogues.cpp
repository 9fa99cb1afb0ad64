/*
 * Fills the demonstration's catalogues: units, pharmaceutical forms, item classes, shelves and
 * kinds of description. Each insertRows() call names its columns once and then lists rows whose
 * values match them by position, so a column added or moved must be changed in every row of that
 * call. Tables that supply codes are filled before the tables that use them.
 */
#include "suite/dictionary/Catalogues.h"

#include "host/demo/Rows.h"
#include "host/demo/Subjects.h"

namespace qarn1::demo {
namespace {

void fillUnits() {
  insertRows(UNI, {&UNI.UND, &UNI.DESCRIPCION},
             {
                 {"CAJ", "Caja"},
                 {"FRA", "Frasco"},
                 {"KG", "Kilogramo"},
                 {"LT", "Litro"},
                 {"MIL", "Millar"},
                 {"TUB", "Tubo"},
                 {"UND", "Unidad"},
             });
  // FACTOR says how many warehouse units one commercial unit holds. Two BUL of KG are 2 × 25 = 50
  // kg, and 500 GR are 500 × 0.001 = 0.5 kg. Each UND here is one of the codes inserted into UNI
  // just above.
  insertRows(UNC, {&UNC.UND, &UNC.UNDCIAL, &UNC.DESCRIPCION, &UNC.FACTOR},
             {
                 {"CAJ", "C24", "Corrugada x 24", 24},
                 {"FRA", "DOC", "Docena", 12},
                 {"KG", "BUL", "Bulto de 25 kg", 25},
                 {"KG", "GR", "Gramo", 0.001},
                 {"KG", "TAM", "Tambor de 50 kg", 50},
                 {"LT", "GAL", "Galón", 3.785},
                 {"UND", "CEN", "Ciento", 100},
             });
  // Some packaging codes, such as BUL and TAM, also occur as commercial units, but this is a table
  // of its own and holds no factor.
  insertRows(UEP, {&UEP.UND_EPQ, &UEP.DESCRIPCION},
             {
                 {"BUL", "Bulto"},
                 {"CAN", "Caneca"},
                 {"COR", "Caja corrugada"},
                 {"ROL", "Rollo"},
                 {"TAM", "Tambor"},
             });
}

void fillClasses() {
  // The forms come first because the classes below refer to them by FOR_FAR.
  insertRows(FFO, {&FFO.FOR_FAR, &FFO.DESCRIPCION},
             {
                 {"CAP", "Cápsula"},
                 {"CRE", "Crema"},
                 {"JAR", "Jarabe"},
                 {"POL", "Polvo"},
                 {"SUS", "Suspensión"},
                 {"TAB", "Tableta"},
             });
  // A row may stop early: EMPQ gives six of the eight values, without form or concentration. The
  // limits follow the column order maximum, minimum, ROP, and in each row ROP lies between the
  // other two, as in 1000, 50, 150.
  insertRows(GSI,
             {&GSI.SINONIMO, &GSI.DESCRIPCION, &GSI.MAXIMO, &GSI.MINIMO, &GSI.ROP, &GSI.FORM_CTRL, &GSI.FOR_FAR,
              &GSI.CONCENTRA},
             {
                 {"ACTV", "Principios activos", 1000, 50, 150, "R", "POL"},
                 {"ANLG", "Analgésicos y antiinflamatorios", 8000, 500, 1500, "R", "TAB", "500 mg"},
                 {"ANTB", "Antibióticos", 4000, 300, 800, "R", "CAP", "500 mg"},
                 {"ANTH", "Antihistamínicos", 4000, 200, 600, "M", "TAB", "10 mg"},
                 {"DERM", "Dermatológicos", 3000, 200, 500, "M", "CRE", "1 %"},
                 {"EMPQ", "Material de empaque", 50000, 2000, 6000, "R"},
                 {"EQUI", "Equipos de laboratorio", 5, 1, 1, "M"},
                 {"EXCP", "Excipientes", 2000, 100, 300, "M"},
                 {"GAST", "Gastrointestinales", 4000, 200, 600, "M", "CAP", "20 mg"},
                 {"GRAN", "Producto a granel", 1000, 0, 0, "M"},
             });
}

}  // namespace

void fillCatalogues() {
  fillUnits();
  fillClasses();
  insertRows(ETN, {&ETN.ESTANTE, &ETN.DESCRIPCION},
             {
                 {"A1", "Principios activos"},
                 {"A2", "Excipientes"},
                 {"B1", "Material de empaque"},
                 {"C1", "Producto en proceso"},
                 {"D1", "Producto terminado: sólidos"},
                 {"D2", "Producto terminado: otros"},
                 {"E1", "Equipos"},
             });
  // The key is a number here, unlike the text codes of the other catalogues.
  insertRows(DES, {&DES.DESCRIP, &DES.DESCRIPCION},
             {
                 {1, "Descripción principal"},
                 {2, "Nombre en inglés"},
                 {3, "Nombre para la factura"},
             });
}

}  // namespace qarn1::demo
