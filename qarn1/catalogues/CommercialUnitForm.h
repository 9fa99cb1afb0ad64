#pragma once

#include "qarn1/frame/UpdateForm.h"
#include "suite/dictionary/Catalogues.h"

namespace qarn1 {

/// What both forms of a commercial unit have in common.
class CommercialUnitForm : public UpdateForm {
 public:
  CommercialUnitForm(std::string_view name, Window structure)
      : UpdateForm(name, std::move(structure), UNC,
                   {"Insertando Unidades Comerciales", "Cambiando Unidades Comerciales"}) {
    help("Una unidad comercial. El factor dice cuántas unidades de bodega contiene: 12 para una caja de doce.");
  }
};

}  // namespace qarn1
