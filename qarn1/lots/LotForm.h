#pragma once

#include "qarn1/frame/UpdateForm.h"

// What the three forms of a lot have in common.

namespace qarn1 {

/// The supplier's look-up and the two calendar buttons. The look-up lists only suppliers, and leaves GLO:STRING as it
/// found it.
void takeSupplierAndDates(UpdateForm& form);
/// The look-ups of the zone and of the location.
void takeZoneAndLocation(UpdateForm& form);

/// Gives the new lot in the buffer its internal number, made of where and when it is registered:
/// "01#1#01##2025#03#07#101".
void primeLotNumber();

inline const ModeTexts kLotRegisterTexts{"Insertando en el Registro de Lotes", "Cambiando el Registro de Lotes"};

}  // namespace qarn1
