#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qarn1/frame/Procedure.h"

namespace qarn1 {

/// What a form says that it is doing.
struct ModeTexts {
  std::string insert;
  std::string change;
  bool asTitle = false;  // in place of the status bar
  std::string view = "View Record";
};

/// For a form that has one text, as its title, whatever it is doing.
ModeTexts titled(const std::string& text);

/// The form that inserts, changes, deletes or shows the record in one table's buffer.
/// Unless it answers completed, it leaves the buffer as it found it.
class UpdateForm : public Procedure {
 public:
  UpdateForm(std::string_view name, Window structure, Table& table, ModeTexts texts);

  /// Gives a new record its defaults, after what its list primed.
  void onPrimeFields(Action action) { primes_.push_back(std::move(action)); }
  /// A new record gets the current company and warehouse.
  void primesScope();
  /// A check box of a new record that is never touched leaves its field blank, where other programs read a blank
  /// flag apart from an unticked one.
  void leavesUntouchedBoxesBlank() { blankBoxes_ = true; }
  /// "Aceptar" was pressed and every entry has passed: the last word on the record, which may be a refusal.
  void onCompleted(Action action) { completions_.push_back(std::move(action)); }
  /// Stands in for `Save`, for a form that writes more than its record. False leaves the form open.
  void saveWith(std::function<bool()> save) { save_ = std::move(save); }
  /// Writes the record, and reports a refusal.
  bool Save();
  /// The row that is being changed, as it was stored when the form opened.
  const Row& stored() const { return stored_; }

  /// The entries that field security covers, where they are not just those of the form's own table.
  void securedFields(std::vector<std::string> names) { securedNames_ = std::move(names); }
  void withoutFieldSecurity() { securedFields({}); }
  /// The word that field security knows the table by, where it is not the table's label.
  void securedUnder(std::string tableWord) { tableWord_ = std::move(tableWord); }

 private:
  Table* record() const override { return &table_; }
  Level prepare() override;
  void Kill() override;
  bool guardsChanges() const override { return isUpdating(); }
  bool holdsChanges() override;
  void TakeAccepted(LiveControl& control) override;

  bool isUpdating() const { return request() == Request::Insert || request() == Request::Change; }
  void PrimeFields();
  void storeWhatChoicesShow();
  void readStored();
  void DeleteAction();
  Level applyFieldSecurity();
  void showMode();
  void TakeCompleted();
  LiveControl* blankCode();
  void selectRefused(const TableError& refusal);
  void RestoreField();
  bool writeWholly(const std::function<bool()>& write);

  Table& table_;
  std::string tableWord_{table_.label()};
  ModeTexts texts_;
  Row found_;
  Row stored_;
  std::optional<Row> shown_;  // the buffer when the form first waited for the user
  bool completed_ = false;
  bool blankBoxes_ = false;
  std::vector<Action> primes_;
  std::vector<Action> completions_;
  std::function<bool()> save_;
  WriteAlong along_ = takeWriteAlong();
  std::optional<std::vector<std::string>> securedNames_;
};

}  // namespace qarn1
