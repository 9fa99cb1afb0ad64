#pragma once

#include "tests/support/WindowTest.h"

namespace qarn1 {

/// The frame is tried on the plainest list and form that there are.
template <class Fixture>
class WithShelves : public Fixture {
 protected:
  static constexpr const char* kList = "?BROWSE:1";

  WithShelves() {
    this->sql(
        "INSERT INTO ETN (COMPANIA, BODEGA, ESTANTE, DESCRIPCION) VALUES ('01', '01', 'A1', 'Jarabes'), "
        "('01', '01', 'B1', 'Tabletas'), ('01', '02', 'A2', 'Otra bodega'), ('02', '01', 'A3', 'Otra compañía')");
  }

  Texts storedShelves() {
    return this->queryColumn(
        "SELECT ESTANTE || ' ' || DESCRIPCION FROM ETN WHERE COMPANIA = '01' AND BODEGA = '01' ORDER BY ESTANTE");
  }
};

}  // namespace qarn1
