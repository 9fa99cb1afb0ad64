/*
 * Declares extra variables for articles, transactions and third parties, then gives some of them a
 * value for single codes. A value finds its declaration by USO and IDVARIABLE together. Whatever
 * the TIPO, the value goes into the one text field DATO.
 */
#include "suite/dictionary/Variables.h"

#include <fmt/format.h>

#include "host/demo/Rows.h"
#include "host/demo/Subjects.h"

namespace qarn1::demo {
namespace {

/// A numeric value as the forms store it.
std::string numeric(int number) { return fmt::format("{:>12}", number); }

}  // namespace

void fillVariables() {
  insertRows(VGS, {&VGS.IDVARIABLE, &VGS.USO, &VGS.DESCRIPCION, &VGS.TIPO},
             {
                 {"REG_SANITARIO", "Articulos", "Número del registro sanitario", "Alfanumerica"},
                 {"REG_VENCE", "Articulos", "Vencimiento del registro sanitario", "Fecha"},
                 {"VIDA_UTIL", "Articulos", "Vida útil en meses", "Numerica"},
                 {"COPIAS", "Transacciones", "Copias del documento", "Numerica"},
                 {"RESPONSABLE", "Transacciones", "Cargo que autoriza", "Alfanumerica"},
                 {"AUDITORIA", "Tercero", "Fecha de la última auditoría", "Fecha"},
                 {"PLAZO", "Tercero", "Plazo de pago en días", "Numerica"},
             });
  // USO also tells what IDENTIFICADOR names: PT001 is an article, EC a transaction and P001 a
  // third party. numeric pads on the left to twelve characters, so 24 becomes ten spaces and the
  // two digits. The dates are counted in months from the current one, so the registration still
  // lies ahead and the audit behind whenever the demo is filled.
  insertRows(VGSD, {&VGSD.USO, &VGSD.IDENTIFICADOR, &VGSD.IDVARIABLE, &VGSD.DATO},
             {
                 {"Articulos", "PT001", "REG_SANITARIO", "RS-0012345-R2"},
                 {"Articulos", "PT001", "REG_VENCE", Month(30).lastDay()},
                 {"Articulos", "PT001", "VIDA_UTIL", numeric(24)},
                 {"Articulos", "MP001", "VIDA_UTIL", numeric(24)},
                 {"Transacciones", "EC", "COPIAS", numeric(2)},
                 {"Transacciones", "SP", "RESPONSABLE", "Director técnico"},
                 {"Tercero", "C001", "PLAZO", numeric(60)},
                 {"Tercero", "P001", "AUDITORIA", Month(-4).day(12)},
                 {"Tercero", "P001", "PLAZO", numeric(30)},
             });
}

}  // namespace qarn1::demo
