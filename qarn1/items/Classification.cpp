/*
 * Keeps the candidate columns as rows of QCL and turns those with a positive CNS into range
 * conditions of one UPDATE on ART. The statement is only left in GLO:FILTRADO; nothing here
 * executes it.
 */
#include "qarn1/items/Classification.h"

#include <fmt/core.h>

#include "suite/business/FNSQLFMT.h"
#include "suite/dictionary/Globals.h"

namespace qarn1 {
namespace {

bool takesPart(const ClassificationRow& row) { return row.CNS.integer() > 0; }

void AgregarClasificacion(std::string_view caption, std::string_view column) {
  QCL.clearRecord();
  QCL.CLASIFICA = caption;
  QCL.CLASIFICA_ORDEN = caption;
  QCL.CAMPO = column;
  QCL.add();
}

}  // namespace

void CargarClasificaciones() {
  AgregarClasificacion("Articulo", "Articulo");
  AgregarClasificacion("Clase", "SINONIMO");
  AgregarClasificacion("Estante", "ESTANTE");
  AgregarClasificacion("Grupo", "Grupo");
  AgregarClasificacion("SubGrupo", "SubGrupo");
}

bool BuscarPrimeraClasificacion() {
  const auto first = std::ranges::find_if(QCL, takesPart);
  GLO.ORDEN = first == QCL.end() ? "" : first->CAMPO.text();
  return !GLO.ORDEN.isBlank();
}

void ArmarActualizacionPolitica() {
  // Drops the column that BuscarPrimeraClasificacion may have left here.
  GLO.ORDEN.clear();
  std::string statement = fmt::format("UPDATE ART SET POLCONTABLE = {} WHERE Compania = {} AND bodega = {}",
                                      FNSQLFMT(GLO.CUENTA1), FNSQLFMT(GLO.CIAUSR), FNSQLFMT(GLO.BODEGA));
  for (const ClassificationRow& row : QCL) {
    // Each row that takes part narrows the update further, with both ends of its range included.
    // With no such row the statement covers the whole warehouse, which BuscarPrimeraClasificacion
    // can tell beforehand by answering false.
    if (!takesPart(row)) continue;
    // The column is one of the five above: no window lets the user change it.
    statement +=
        fmt::format(" And {0} >= {1} AND {0} <= {2}", row.CAMPO.text(), FNSQLFMT(row.DESDE), FNSQLFMT(row.HASTA));
  }
  GLO.FILTRADO = statement;
}

}  // namespace qarn1
