#pragma once

#include <string>
#include <string_view>
#include <vector>

// What a window asks of the system framework before it shows. The readers throw DatabaseError: a read that failed
// must never pass for "allowed". Labels, tables and control names match in any case.

namespace qarn1 {

/// Whether the user may run the procedure. KPW:A_ADI, A_MOD, A_BOR and A_VERONLY are left with the user's rights in
/// it, all 0 after a refusal.
bool O_VERIFI(std::string_view user, std::string_view application, std::string_view label);

/// The table's label in 18 characters, and its three switches ('1' or '0'): the field settings apply, they are kept
/// by group, its form is closed.
std::string LEERSFL(std::string_view table, int reserved = 0);

/// A field's prompt in 20 characters, and its five switches: disabled, not required, required, hidden, disabled in
/// a change.
std::string LEERSFC(std::string_view table, std::string_view control, std::string_view group);

/// "1" when the procedure has control settings, else "0".
std::string LEERSPR(std::string_view application, std::string_view label);

/// Two characters: "1D" disabled, "1 " hidden, "2D" disabled in a change, "0 " free.
std::string LEERSCC(std::string_view application, std::string_view label, std::string_view control,
                    std::string_view group);

/// An entry of a form: its control's name, and its table's label.
struct SecuredField {
  std::string NOMBRECAMPO;
  std::string ARCHIVO;
};

/// The dialog that defines the security of the procedure in KPW:PROCESO, for those who may run "KPW045".
/// It reports its own failures.
void KPW045(const std::vector<std::string>& controls, const std::vector<SecuredField>& fields);

}  // namespace qarn1
