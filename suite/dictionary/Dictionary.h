#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/Database.h"
#include "platform/database/Table.h"

// The dictionary declares the suite's tables, in one header for each subject, and its globals. A table's columns
// stand in the order of its fields. Those named RESERVADO keep the place of fields that belong to other programs.

namespace qarn1 {

class ErrorClass;
class INIClass;

/// This thread's buffer of every table, aliases and the pass-through buffer included.
std::vector<Table*> allTables();

/// The field or global with this name, in any case ("ART:ARTICULO", "GLO:BODEGA", "CatgLista"), or null.
Field* findField(std::string_view name);

/// Makes a SQLite file or a postgresql:// address the database of the process. An empty one gets, in a single
/// transaction, the dictionary's tables and `extraTables`, the dictionary's first rows, and whatever `seed` writes.
/// Where the database keeps roles, operators write the dictionary's tables and readers add the variables' values
/// that looking at them prepares; `extraAccess` says who writes the extra tables. Throws DatabaseError.
void openDatabase(std::string address, const std::vector<Table*>& extraTables = {},
                  const std::function<void()>& seed = {}, const AccessRule& extraAccess = {});

namespace DZ81 {

/// Puts `errors`, when there is one, in force for every table on every thread. The dictionary keeps no settings.
void INIT(ErrorClass* errors, INIClass* settings);
/// Closes this thread's connection.
void KILL();

}  // namespace DZ81
}  // namespace qarn1
