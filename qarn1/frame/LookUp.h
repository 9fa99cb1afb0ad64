#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/classes/WindowManager.h"

namespace qarn1 {

class Procedure;

/// A code entry that is checked against another table, and its "..." button.
///
/// An accepted code that the table lacks opens the picker, at that code and in the order of the codes; without a pick
/// the entry is refused. A blank code passes unless the entry is required, as an entry of a text code that identifies
/// the form's record is. The button, or F4 in the entry, opens the picker at once. Either way the key's company and
/// warehouse are the current ones, and the window's lists are read again afterwards. After a pick the cursor goes on
/// to the control after the code and its button, so that what is typed next lands there.
///
/// Whatever the picker opens, the window shows afterwards what it showed before, but for the code and its row: the
/// picker's lists may pass over rows of the form's own table, or of the tables that name its other codes.
class LookUp {
 public:
  using Action = std::function<void()>;

  /// Either name may be blank.
  LookUp(Procedure& window, Field& field, std::string_view entryName, std::string_view buttonName);

  /// The key to read by, its field that takes the code, and the values of any other fields that it has.
  LookUp& in(const Key& key, Field& code, std::vector<RangeTerm> others = {});
  /// The picker opens on the window's behalf: in view mode for a user without rights, and not from a view.
  LookUp& pickWith(WindowProcedure picker);
  /// The picker opens to select, whatever the window's mode and the user's rights in it.
  LookUp& pickDirectlyWith(WindowProcedure picker);
  /// Runs first, each time. It may set what the picker reads, or choose the key and the picker anew.
  LookUp& before(Action action);
  /// The row has been found or picked, and is in its buffer. The action may refuse it.
  LookUp& onFound(Action action);
  /// Takes more than the code from a row that was picked, not typed. It runs before `onFound`.
  LookUp& onPicked(Action action);
  /// Without a pick the cursor goes back to the entry, but the unknown code may then be saved.
  LookUp& lenient();
  /// Without a pick an unknown code leaves the table's buffer blank, and so does a blank code, so that what is shown
  /// beside the entry is no other code's. For a buffer that nothing else of the window's caller reads while the window
  /// is open.
  LookUp& blankWhenUnknown();

  /// The table that the code is looked up in; null until `in` is given.
  Table* table() const { return key_ ? &key_->table() : nullptr; }

 private:
  void takeEntry(const LiveControl& entry);
  void takeButton();
  void prime();
  bool pick();
  Response runPicker();
  void goOn();

  Procedure& window_;
  Field& field_;
  const LiveControl* entry_ = nullptr;
  const LiveControl* button_ = nullptr;
  const Key* key_ = nullptr;
  Field* code_ = nullptr;
  std::vector<RangeTerm> others_;
  WindowProcedure picker_ = nullptr;
  bool direct_ = false;
  bool lenient_ = false;
  bool blankWhenUnknown_ = false;
  Action before_;
  Action found_;
  Action picked_;
  Row earlier_;  // the look-up table's buffer before it was primed
};

}  // namespace qarn1
