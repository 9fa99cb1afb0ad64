/*
 * Writes the third parties with their contacts, branches and credit, and then the employees and
 * the supply groups that they buy for. Contacts and branches hold the CNSPRO of their third party,
 * which is not among the cells given here but is read back from the stored row, so PRO has to be
 * filled before them. Credit, supply groups and their suppliers refer to third parties and
 * employees by code instead. The same third party codes appear as suppliers in the stock part.
 */
#include "suite/dictionary/Parties.h"

#include "host/demo/Rows.h"
#include "host/demo/Subjects.h"

namespace qarn1::demo {
namespace {

void fillThirdParties() {
  // The CLASE of each third party below is one of these codes.
  insertRows(CLA, {&CLA.CLASE, &CLA.DESCRIPCION},
             {
                 {"EX", "Extranjero"},
                 {"GC", "Gran empresa"},
                 {"PJ", "Sociedad"},
                 {"PN", "Particular"},
             });
  insertRows(DCT, {&DCT.CLASE_DCTO, &DCT.DESCRIPCION},
             {
                 {"C", "Cédula de ciudadanía"},
                 {"E", "Cédula de extranjería"},
                 {"N", "NIT"},
                 {"P", "Pasaporte"},
             });
  // Numbers that are not for reckoning are given as text, so a city such as 05001 keeps its
  // leading zero. DV has a column of its own and is not part of NIT. CATEGORIA may hold several
  // names, parted by commas without spaces.
  insertRows(PRO,
             {&PRO.IDTERCERO, &PRO.RAZONSOCIAL, &PRO.NIT, &PRO.DV, &PRO.DIRECCION, &PRO.CIUDAD, &PRO.TELEFONOS,
              &PRO.CLASE, &PRO.CATEGORIA},
             {
                 {"C001", "Droguerías La Alameda Real", "900410221", "3", "Calle 53 21-40", "11001", "6015550111", "GC",
                  "Cliente"},
                 {"C002", "Clínica Santa Eulalia del Río", "900410587", "1", "Carrera 43 18-22", "05001", "6045550112",
                  "PJ", "Cliente,Contratante"},
                 {"C003", "Cooperativa de Salud Los Nogales", "900411034", "8", "Avenida 6 28-15", "76001",
                  "6025550113", "PJ", "Cliente,Contratante"},
                 {"C004", "Farmacia El Buen Remedio", "52410903", "6", "Calle 12 4-61", "15001", "6085550114", "PN",
                  "Cliente"},
                 {"P001", "Química Altamar S.A.S.", "900520118", "4", "Calle 17 68-35", "11001", "6015550121", "PJ",
                  "Proveedor"},
                 {"P002", "Excipientes del Páramo Ltda.", "900520764", "9", "Carrera 50 9-80", "05001", "6045550122",
                  "PJ", "Proveedor"},
                 {"P003", "Envases y Cartones Tresvalles", "900521390", "2", "Calle 15 32-07", "76001", "6025550123",
                  "PJ", "Proveedor"},
                 {"P004", "Síntesis Finas de Ultramar", "444400172", "0", "Muelle 4, Zona Franca", "13001",
                  "6055550124", "EX", "Proveedor,Embarcador"},
                 {"P005", "Instrumentos Científicos Brisal", "900522045", "7", "Carrera 30 45-12", "11001",
                  "6015550125", "PJ", "Proveedor,Service"},
                 {"T001", "Transportes Cumbre Fría", "900630459", "5", "Autopista Sur 62-10", "11001", "6015550131",
                  "PJ", "Transportador,Despachador"},
                 {"T002", "Recaudos Puerta Mayor", "900631822", "1", "Calle 72 10-34", "11001", "6015550132", "PJ",
                  "Recaudador,Consignatario"},
             });
}

/// Contacts and branches point to their third party by its internal number.
std::int64_t numberOf(const char* thirdParty) {
  // Throws when the code is missing. The fetch replaces what the PRO buffer held, so only the
  // number returned here outlasts the next call.
  fetchByCode(PRO.IDTERCERO, thirdParty);
  return PRO.CNSPRO.integer();
}

// Needs the PRO rows in place, because numberOf reads them.
void fillContactsAndCredit() {
  // The list of rows is built in full before insertRows starts, so all the numbers are looked up
  // before the first contact is written.
  insertRows(
      PROT, {&PROT.CNSPRO, &PROT.IDCONTACTO, &PROT.NOMBRE, &PROT.DIRECCION, &PROT.TELEFONO, &PROT.SEXO, &PROT.EMAIL},
      {
          {numberOf("C001"), "COMPRAS", "Marta Quiroga", "Calle 53 21-40", "3005550141", "F", "mquiroga@example.com"},
          {numberOf("C001"), "PAGOS", "Iván Cárdenas", "Calle 53 21-40", "3005550142", "M", "icardenas@example.com"},
          {numberOf("C002"), "FARMACIA", "Lucía Peñaloza", "Carrera 43 18-22", "3005550143", "F",
           "lpenaloza@example.com"},
          {numberOf("P001"), "VENTAS", "Óscar Beltrán", "Calle 17 68-35", "3005550144", "M", "obeltran@example.com"},
          {numberOf("P003"), "VENTAS", "Noemí Arango", "Calle 15 32-07", "3005550145", "F", "narango@example.com"},
      });
  // A branch carries both the internal number and the code of its third party, and the two must
  // name the same one. IDSUCURSAL starts again at 001 for each: C002 has 001 and 002, C003 has
  // 001. The first branch repeats the address that the third party has in PRO.
  insertRows(SCE, {&SCE.CNSPRO, &SCE.IDTERCERO, &SCE.IDSUCURSAL, &SCE.DESCRIPCION, &SCE.DIR_TRABAJO},
             {
                 {numberOf("C002"), "C002", "001", "Sede principal", "Carrera 43 18-22"},
                 {numberOf("C002"), "C002", "002", "Urgencias del norte", "Calle 98 51-09"},
                 {numberOf("C003"), "C003", "001", "Dispensario central", "Avenida 6 28-15"},
             });
  // One third party may have several rows, told apart by CUPO, as C001 does. ACUM_UTIL stays
  // within MONTO in each row: C002 stands at 61,200,000 of 80,000,000.
  insertRows(PCU, {&PCU.IDTERCERO, &PCU.CUPO, &PCU.MONTO, &PCU.ACUM_UTIL},
             {
                 {"C001", 1, 120'000'000, 48'500'000},
                 {"C001", 2, 30'000'000, 0},
                 {"C002", 1, 80'000'000, 61'200'000},
                 {"C004", 1, 5'000'000, 1'350'000},
             });
}

void fillSupplyGroups() {
  // CATEGORIA is written in parentheses here, unlike the plain list in PRO, and may also hold more
  // than one name.
  insertRows(FUN, {&FUN.IDFUNCIONARIO, &FUN.NOMBRE, &FUN.APELLIDO, &FUN.CATEGORIA},
             {
                 {"F01", "Adriana", "Muñoz Salcedo", "(Comprador)"},
                 {"F02", "Camilo", "Restrepo Ibáñez", "(Comprador,Encargado)"},
                 {"F03", "Diana", "Forero Lugo", "(Vendedor)"},
                 {"F04", "Hernán", "Ocampo Téllez", "(Vendedor,Cobrador)"},
                 {"F05", "Beatriz", "Zuluaga Pinto", "(Encargado)"},
                 {"F06", "Julián", "Acosta Rey", "(Cobrador)"},
             });
  // These are the UPG codes that the raw materials, the packaging and the equipment carry. Each
  // COMPRADOR is an employee above whose CATEGORIA includes Comprador.
  insertRows(GSA, {&GSA.UPG, &GSA.DESCRIPCION, &GSA.COMPRADOR},
             {
                 {"AC", "Principios activos", "F01"},
                 {"EM", "Envases y empaques", "F02"},
                 {"EQ", "Equipos de laboratorio", "F02"},
                 {"EX", "Excipientes", "F01"},
             });
  // The supplier that kSupplies gives to a raw material is listed here under that item's UPG.
  // MP016, for example, belongs to EX and comes from P001, which is why EX has P001 beside P002.
  insertRows(GSAP, {&GSAP.UPG, &GSAP.IDTERCERO, &GSAP.INDICE},
             {
                 {"AC", "P001", 92.5},
                 {"AC", "P004", 87},
                 {"EM", "P003", 95},
                 {"EQ", "P005", 90},
                 {"EX", "P001", 78.25},
                 {"EX", "P002", 96},
             });
}

}  // namespace

// The third parties go first, since numberOf throws for a code that is not stored yet.
void fillParties() {
  fillThirdParties();
  fillContactsAndCredit();
  fillSupplyGroups();
}

}  // namespace qarn1::demo
