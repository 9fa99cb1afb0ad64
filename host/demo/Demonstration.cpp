/*
 * Runs the parts one after another inside a single Transaction; a part that throws skips the
 * commit, which comes last.
 */
#include "host/demo/Demonstration.h"

#include "host/demo/Subjects.h"
#include "platform/database/Database.h"

namespace qarn1 {

void fillDemonstration() {
  Transaction transaction;
  demo::fillSuite();
  demo::fillWarehouses();
  demo::fillCatalogues();
  demo::fillParties();
  demo::fillItems();
  demo::fillStock();
  demo::fillCosting();
  demo::fillTransactions();
  demo::fillVariables();
  demo::fillPrices();
  transaction.commit();
}

}  // namespace qarn1
