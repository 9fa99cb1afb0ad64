#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace qarn1 {

/// Makes a SQLite file or a postgresql:// address the database of the process. An empty one gets, in a single
/// transaction, the dictionary's tables and the framework's, the standard groups, its creator as administrator, and
/// whatever `seed` writes. Throws DatabaseError.
void openSuiteDatabase(std::string address, const std::function<void()>& seed = {});

/// The login is not among the suite's users, or its role in the database is not that of its group. The text is
/// meant for that person, and tells what an administrator must mend.
class UnknownUser : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Signs in as the database's login (with SQLite, the system's): sets KPW:USUARIO, KPW:GRUPO, KPW:APLICACION,
/// KPW:CNFOPCION and GLO:USUARIO. Throws UnknownUser or DatabaseError.
void signIn();

}  // namespace qarn1
