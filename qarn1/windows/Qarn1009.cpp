#include "qarn1/transactions/StructureLevels.h"
#include "qarn1/transactions/Windows.h"

namespace qarn1 {
namespace {

/// Each level's entry and button, with the description below them.
Control levelStack(StructureLevels& levels, std::initializer_list<const Field*> codes) {
  Controls controls;
  for (const Field* code : codes) {
    StructureLevel& level = levels.of(*code);
    controls.push_back(entry(level.code, level.picture).prompt(level.prompt).withButton(level.button));
    controls.push_back(display(level.description, "@s35").prompt(" "));  // the prompt lines it up with the entry
  }
  return stack(std::move(controls));
}

}  // namespace

/// The form of a route line.
Window Qarn1009(StructureLevels& levels) {
  const Controls fields = {
      display(PORC.DESCRIPCION, "@s50"),
      entry(PORE.PRIORIDAD, "@s4").prompt("Prioridad :").hint("Prioridad"),
      line({
          levelStack(levels, {&PORE.CCOSTO, &PORE.AREA, &PORE.SECCION, &PORE.GRUPO, &PORE.PROYECTO}),
          levelStack(levels, {&PORE.UBICACION, &PORE.DPTO, &PORE.SUCURSAL, &PORE.SUBGRUPO}),
      }),
  };
  // The levels stand in two columns, but are typed across them, row by row, as the lines list reads them.
  return cancelFormWindow("Registro de Rutas de Distribucion por Estructura", fields)
      .order({"?PORE:PRIORIDAD", "?PORE:CCOSTO", "?PORE:UBICACION", "?PORE:AREA", "?PORE:DPTO", "?PORE:SECCION",
              "?PORE:SUCURSAL", "?PORE:GRUPO", "?PORE:SUBGRUPO", "?PORE:PROYECTO", "?OK", "?Cancel", "?Help"})
      .secures({"?PORE:PRIORIDAD", "?PORE:CCOSTO", "?Button13",      "?PORE:UBICACION", "?Button7",
                "?Button4",        "?Button8",     "?PORE:AREA",     "?Button15",       "?PORE:DPTO",
                "?Button12",       "?PORE:GRUPO",  "?Button21",      "?PORE:SUBGRUPO",  "?Button22",
                "?PORE:PROYECTO",  "?Button11",    "?PORE:SUCURSAL", "?PORE:SECCION",   "?OK",
                "?Cancel",         "?Help"});
}

}  // namespace qarn1
