/*
 * Writes the items of the demonstration, one family at a time. fillItems lists the cells that
 * differ from item to item, and insertItems hands them to insertRows with completeItem as the
 * callback, which fills what the family shares and adds two rows to RDC. completeItem reads GSI by
 * the item's SINONIMO, so GSI must hold those codes beforehand. The group, subgroup, policy and
 * tax codes are the ones that fillSuite writes, and fillStock reads INDLOTE back to decide which
 * items get lots.
 */
#include "suite/dictionary/Items.h"

#include "host/demo/Rows.h"
#include "host/demo/Subjects.h"
#include "platform/values/Calendar.h"
#include "suite/dictionary/Catalogues.h"

namespace qarn1::demo {
namespace {

/// What the items of one family have in common.
struct Family {
  const char* group;
  const char* kind;
  // One of the policies that fillAccounting writes to CUPC with ART as their TABLA.
  const char* policy;
  // A code of IPF, where EXCLUIDO stands at 0 per cent and IVA19 at 19.
  const char* tax;
  const char* rank;
  // Copied to INDLOTE. fillStock writes lots only where that field is not blank.
  bool lotControlled;
};

// completeItem recognises a family by its address, so these constants must travel by reference. A
// copy with equal contents would match neither kEquipment nor kFinished.
constexpr Family kRawMaterial = {"MP", "U", "INV-MP", "EXCLUIDO", "A", true};
constexpr Family kPackaging = {"ME", "U", "INV-ME", "IVA19", "C", false};
constexpr Family kBulk = {"SE", "C", "INV-PP", "EXCLUIDO", "B", false};
constexpr Family kFinished = {"PT", "C", "INV-PT", "EXCLUIDO", "A", true};
constexpr Family kEquipment = {"EQ", "U", "ACT-FIJO", "IVA19", "C", false};

// insertRows calls this after it has set the row's cells and before it inserts the row, so
// ARTICULO, SUBGRUPO, SINONIMO and the descriptions can be read from the ART buffer. For PT001 it
// sets both group fields to PT, SUBGRUPOART to SOL and POLCONTABLE to INV-PT. The insertRows call
// at its end works on RDC and leaves the ART buffer alone, so an item's descriptions are written
// just before the item itself.
void completeItem(const Family& family) {
  ART.GRUPO = ART.GRUPOART = family.group;
  ART.SUBGRUPOART = ART.SUBGRUPO;
  ART.TIPO = family.kind;
  ART.POLCONTABLE = family.policy;
  ART.IVA = family.tax;
  ART.CLA_ABC = family.rank;
  ART.CLA_XYZ = "X";
  ART.INDLOTE = family.lotControlled;
  // True for the equipment family alone.
  ART.TPMAQ = &family == &kEquipment;
  ART.IND_REFEREN = "0";
  ART.IDALTERNA = ART.ARTICULO;
  // The first day of the current month, which is also the date that insertLot gives to the latest
  // delivery.
  ART.F_ULTTRANS = Month(0).day(1);

  // Throws when GSI has no such code. The next item's fetch overwrites this buffer, so the control
  // form and the stock limits are copied at once.
  fetchByCode(GSI.SINONIMO, ART.SINONIMO);
  ART.TIPO_CTL = GSI.FORM_CTRL;
  ART.Q_MAXIMO = GSI.MAXIMO;
  ART.Q_MINIMO = GSI.MINIMO;
  ART.Q_ROP = GSI.ROP;
  ART.TIME_REPOS = 30;

  // The other families leave these fields as priming set them.
  if (&family == &kFinished) {
    ART.MARCA = "Valdealba";
    ART.PORCENT = 35;
    ART.ARANCEL = "3004.90.29.00";
    ART.PESO_NETO = 0.12;
    ART.PESO_BRUTO = 0.145;
    ART.VOLUMEN = 0.00035;
  }

  // The first description mirrors the item's own, and the second is its English name.
  insertRows(RDC, {&RDC.ARTICULO, &RDC.DESCRIP, &RDC.DESCRIPCION},
             {{ART.ARTICULO, 1, ART.DESCRIPCION}, {ART.ARTICULO, 2, ART.DESCALTERNA}});
}

// The cells of a row follow the order of the columns below. Capturing the family by reference is
// sound because insertRows runs the callback before it returns and does not keep it.
void insertItems(const Family& family, const std::vector<Row>& rows) {
  insertRows(ART,
             {&ART.ARTICULO, &ART.DESCRIPCION, &ART.PRESENTACION, &ART.DESCALTERNA, &ART.SUBGRUPO, &ART.SINONIMO,
              &ART.ESTANTE, &ART.UND, &ART.UND_EPQ, &ART.UPG},
             rows, [&family] { completeItem(family); });
}

}  // namespace

void fillItems() {
  // kSupplies in the stock part names these codes again. An entry there without an item here makes
  // fetchByCode throw, which ends the whole fill.
  const std::vector<Row> rawMaterials = {
      {"MP001", "Acetaminofén polvo", "Tambor x 25 kg", "Paracetamol powder", "ACT", "ACTV", "A1", "KG", "TAM", "AC"},
      {"MP002", "Ibuprofeno polvo", "Tambor x 25 kg", "Ibuprofen powder", "ACT", "ACTV", "A1", "KG", "TAM", "AC"},
      {"MP003", "Amoxicilina trihidrato", "Tambor x 25 kg", "Amoxicillin trihydrate", "ACT", "ACTV", "A1", "KG", "TAM",
       "AC"},
      {"MP004", "Loratadina micronizada", "Caneca x 5 kg", "Loratadine", "ACT", "ACTV", "A1", "KG", "CAN", "AC"},
      {"MP005", "Omeprazol en gránulos", "Tambor x 25 kg", "Omeprazole pellets", "ACT", "ACTV", "A1", "KG", "TAM",
       "AC"},
      {"MP006", "Clotrimazol polvo", "Caneca x 5 kg", "Clotrimazole powder", "ACT", "ACTV", "A1", "KG", "CAN", "AC"},
      {"MP010", "Almidón de maíz", "Bulto x 25 kg", "Maize starch", "EXC", "EXCP", "A2", "KG", "BUL", "EX"},
      {"MP011", "Celulosa microcristalina", "Bulto x 20 kg", "Cellulose", "EXC", "EXCP", "A2", "KG", "BUL", "EX"},
      {"MP012", "Estearato de magnesio", "Bulto x 10 kg", "Magnesium stearate", "EXC", "EXCP", "A2", "KG", "BUL", "EX"},
      {"MP013", "Povidona K30", "Tambor x 25 kg", "Povidone K30", "EXC", "EXCP", "A2", "KG", "TAM", "EX"},
      {"MP014", "Lactosa monohidrato", "Bulto x 25 kg", "Lactose monohydrate", "EXC", "EXCP", "A2", "KG", "BUL", "EX"},
      {"MP015", "Sorbitol al 70 %", "Tambor x 200 L", "Sorbitol solution", "EXC", "EXCP", "A2", "LT", "TAM", "EX"},
      {"MP016", "Sabor a cereza", "Caneca x 5 L", "Cherry flavour", "EXC", "EXCP", "A2", "LT", "CAN", "EX"},
      {"MP017", "Agua purificada", "A granel", "Purified water", "EXC", "EXCP", "A2", "LT", "", "EX"},
      {"MP018", "Base para crema", "Caneca x 20 kg", "Cream base", "EXC", "EXCP", "A2", "KG", "CAN", "EX"},
  };
  insertItems(kRawMaterial, rawMaterials);

  // This family is not lot controlled, so its stock exists only as monthly totals per item.
  const std::vector<Row> packaging = {
      {"ME001", "Lámina de aluminio", "Rollo x 12 kg", "Aluminium foil", "ENV", "EMPQ", "B1", "KG", "ROL", "EM"},
      {"ME002", "Lámina de PVC ámbar", "Rollo x 25 kg", "Amber PVC film", "ENV", "EMPQ", "B1", "KG", "ROL", "EM"},
      {"ME003", "Caja plegadiza", "Corrugada x 1000", "Folding carton", "ENV", "EMPQ", "B1", "UND", "COR", "EM"},
      {"ME004", "Frasco ámbar de 120 ml", "Corrugada x 200", "Amber bottle", "ENV", "EMPQ", "B1", "UND", "COR", "EM"},
      {"ME005", "Tapa de seguridad", "Corrugada x 2000", "Safety cap", "ENV", "EMPQ", "B1", "UND", "COR", "EM"},
      {"ME006", "Etiqueta adhesiva", "Rollo x 2500", "Adhesive label", "ENV", "EMPQ", "B1", "UND", "ROL", "EM"},
      {"ME007", "Tubo colapsible de 40 g", "Corrugada x 500", "Collapsible tube", "ENV", "EMPQ", "B1", "UND", "COR",
       "EM"},
      {"ME008", "Cápsula de gelatina", "Corrugada x 100 mil", "Gelatin capsule", "ENV", "EMPQ", "B1", "MIL", "COR",
       "EM"},
      {"ME009", "Inserto impreso", "Paquete x 1000", "Printed leaflet", "ENV", "EMPQ", "B1", "UND", "COR", "EM"},
  };
  insertItems(kPackaging, packaging);

  // These rows have nine cells for ten columns. insertRows walks the length of the row, so UPG,
  // the last column, keeps what priming left in it. A cell dropped from the middle would instead
  // shift all that follow it into the wrong columns.
  const std::vector<Row> bulkProducts = {
      {"SE001", "Granulado de acetaminofén", "Caneca x 30 kg", "Paracetamol granules", "SOL", "GRAN", "C1", "KG",
       "CAN"},
      {"SE002", "Tabletas de acetaminofén", "A granel", "Paracetamol bulk tablets", "SOL", "GRAN", "C1", "MIL", "CAN"},
      {"SE003", "Jarabe base", "Tanque", "Syrup base", "LIQ", "GRAN", "C1", "LT", "TAM"},
      {"SE004", "Tabletas de ibuprofeno", "A granel", "Ibuprofen bulk tablets", "SOL", "GRAN", "C1", "MIL", "CAN"},
  };
  insertItems(kBulk, bulkProducts);

  // kBasePrices and kSupplies both list these nine codes, so a new product needs an entry in each
  // to have prices and stock. UPG is left out here too.
  const std::vector<Row> finishedProducts = {
      {"PT001", "Acetaminofén 500 mg", "Caja x 100 tabletas", "Paracetamol tablets", "SOL", "ANLG", "D1", "CAJ", "COR"},
      {"PT002", "Acetaminofén jarabe", "Frasco x 120 ml", "Paracetamol syrup", "LIQ", "ANLG", "D2", "FRA", "COR"},
      {"PT003", "Ibuprofeno 400 mg", "Caja x 50 tabletas", "Ibuprofen tablets", "SOL", "ANLG", "D1", "CAJ", "COR"},
      {"PT004", "Amoxicilina 500 mg", "Caja x 50 cápsulas", "Amoxicillin capsules", "SOL", "ANTB", "D1", "CAJ", "COR"},
      {"PT005", "Amoxicilina suspensión", "Frasco x 120 ml", "Amoxicillin suspension", "LIQ", "ANTB", "D2", "FRA",
       "COR"},
      {"PT006", "Loratadina 10 mg", "Caja x 10 tabletas", "Loratadine tablets", "SOL", "ANTH", "D1", "CAJ", "COR"},
      {"PT007", "Loratadina jarabe", "Frasco x 120 ml", "Loratadine syrup", "LIQ", "ANTH", "D2", "FRA", "COR"},
      {"PT008", "Omeprazol 20 mg", "Caja x 30 cápsulas", "Omeprazole capsules", "SOL", "GAST", "D1", "CAJ", "COR"},
      {"PT009", "Clotrimazol crema al 1 %", "Tubo x 40 g", "Clotrimazole cream", "TOP", "DERM", "D2", "TUB", "COR"},
  };
  insertItems(kFinished, finishedProducts);

  // kSupplies does not list the equipment. Its balances are written by insertOtherBalances, for
  // the current month only.
  const std::vector<Row> equipment = {
      {"EQ001", "Balanza analítica", "220 g x 0,1 mg", "Analytical balance", "LAB", "EQUI", "E1", "UND", "", "EQ"},
      {"EQ002", "Medidor de pH", "De mesa", "Bench pH meter", "LAB", "EQUI", "E1", "UND", "", "EQ"},
      {"EQ003", "Termohigrómetro", "Digital", "Thermo-hygrometer", "LAB", "EQUI", "E1", "UND", "", "EQ"},
  };
  insertItems(kEquipment, equipment);
}

}  // namespace qarn1::demo
