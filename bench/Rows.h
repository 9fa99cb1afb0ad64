#pragma once

#include <string>
#include <string_view>

// The rows that are worked on. They are written by plain SQL, and the database is given no statistics of them.
namespace qarn1 {

/// Every so many items, the last has a balance.
inline constexpr int kItemsPerBalance = 10;
inline constexpr int kUnitCost = 2;
inline constexpr std::string_view kInWarehouse = "COMPANIA = '01' AND BODEGA = '01'";

/// Items are numbered from 1, and their codes are in the order of their numbers.
std::string itemCode(int number);
/// The same in SQL, for an expression that gives the number.
std::string itemCodeSql(std::string_view number);
/// Opens a statement that can then read the numbers `first` to `last` as column I of table N.
std::string withNumbers(int first, int last);

void addWarehouse(std::string_view code);
/// Adds items to warehouse "01" until it has so many.
void growItemsTo(int count);

/// `rows` is what follows FROM.
int countOf(std::string_view rows);
void requireCount(std::string_view rows, int expected);

}  // namespace qarn1
