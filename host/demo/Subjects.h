#pragma once

// The parts of the demonstration. Each may read what those above it wrote.
namespace qarn1::demo {

void fillSuite();
void fillWarehouses();
void fillCatalogues();
void fillParties();
void fillItems();
void fillStock();
void fillCosting();
void fillTransactions();
void fillVariables();
void fillPrices();

}  // namespace qarn1::demo
