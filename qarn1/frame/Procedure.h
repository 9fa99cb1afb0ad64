#pragma once

#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/classes/WindowManager.h"
#include "qarn1/frame/LookUp.h"
#include "suite/framework/Rights.h"
#include "suite/framework/Security.h"

namespace qarn1 {

/// The window of one of this library's procedures: it checks the user's rights, applies control security, and
/// answers the help and security keys. Lists and special windows use it as it is; forms use UpdateForm.
class Procedure : public WindowManager {
 public:
  /// `name` is the procedure's ("BrwETN"), or its whole qualified label where that is irregular.
  Procedure(std::string_view name, Window structure);

  using WindowManager::Run;
  /// For a user with none of the four rights, every request becomes a view.
  Response Run(WindowProcedure procedure, Request request, WriteAlong along = {}) override;

  /// The procedure's own lines in the help window.
  void help(std::string text) { help_ = std::move(text); }

  /// The look-up of the entry of `field`, with its "..." button if it has one.
  LookUp& lookUp(Field& field, std::string_view buttonName = {});
  /// A look-up that only a button opens: the entry takes any code.
  LookUp& lookUpButton(Field& field, std::string_view buttonName);
  /// A "C" button: it sets `day` from the calendar.
  void calendarButton(std::string_view buttonName, Field& day);
  /// A button that writes in bulk: it is disabled in view mode, and without that right in this procedure. It runs
  /// only from a press of its own (see `runsInBulk`).
  void requireRight(std::string_view buttonName, bool Rights::*right);

  /// The buffers whose rows the window shows, but for `table`: its own record's, and those of its look-ups.
  std::vector<Table*> shownBuffers(const Table& table) const;

  /// The user's rights in this procedure, from `onAsk` on.
  const Rights& rights() const { return rights_; }
  /// The rights byte is not 0.
  bool hasAnyRight() const { return rights_.add || rights_.change || rights_.remove || rights_.viewOnly; }

 protected:
  Level Init() override;
  /// A window that may not write opens its other windows to look, and so does one in view mode.
  bool opensToLook() const override;
  /// The table whose record a form edits.
  virtual Table* record() const { return nullptr; }
  /// What a form does between the rights check and control security.
  virtual Level prepare() { return Level::Benign; }
  /// Security takes an entry away together with the button that would fill it.
  void bar(LiveControl& control, bool hide);

  /// KPWQUEUECMP: the entries that field security covers.
  std::vector<SecuredField> securedFields_;

 private:
  void hideButtonsWithoutRight();
  void applyControlSecurity();
  void withdrawUpdates();
  void showHelp();
  void defineSecurity();

  Rights rights_{};
  std::string help_;
  std::list<LookUp> lookUps_;
};

}  // namespace qarn1
