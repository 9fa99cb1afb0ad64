/*
 * Brings the globals to the state in which procedures start, with the database open and INIT done
 * before the defaults are set.
 */
#include "tests/driver/Suite.h"

#include <fmt/core.h>

#include "platform/database/Database.h"
#include "platform/values/Calendar.h"
#include "qarn1/Qarn1.h"
#include "suite/dictionary/Globals.h"
#include "suite/framework/Session.h"

namespace qarn1 {

void enterSuite(const std::string& address) {
  openSuiteDatabase(address);
  signIn();
  INIT(nullptr, nullptr);

  GLO.CIAUSR = "01";
  GLO.IDSEDE = "1";
  GLO.BODEGA = "01";
  GLO.MBODEGA = "01";
  GLO.ANO = yearOf(today());
  GLO.MES = fmt::format("{:02}", monthOf(today()));
  for (const Row& warehouse :
       connection().query("SELECT TIPO_COSTO, MBODEGA FROM BDG WHERE COMPANIA = '01' AND BODEGA = '01'")) {
    GLO.TIPO_COSTO = warehouse[0];
    // A blank MBODEGA, or no such warehouse, leaves the "01" from above.
    if (!warehouse[1].isBlank()) GLO.MBODEGA = warehouse[1];
  }
}

}  // namespace qarn1
