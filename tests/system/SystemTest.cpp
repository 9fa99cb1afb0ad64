#include "tests/system/SystemTest.h"

#include "suite/dictionary/Globals.h"

namespace qarn1 {

SystemTest::SystemTest() {
  // Globals outlive a test when one process runs several.
  GLO.clear();
  KPW.clear();
  enterDemonstration(database.address());
  KPW.TMPFILE = "Reporte";  // without a folder, which editing could turn into another
}

}  // namespace qarn1
