#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/classes/ListController.h"
#include "platform/classes/Request.h"
#include "platform/database/View.h"

namespace qarn1 {

class WindowManager;

/// One field of a list's range, and what it must equal: a fixed value, or whatever another field holds at each reset.
struct RangeTerm {
  RangeTerm(Field& rangeField, const Field& follows) : field(&rangeField), source(&follows) {}
  RangeTerm(Field& rangeField, Value equals) : field(&rangeField), fixed(std::move(equals)) {}

  /// What the field must equal now: a field of a table's row stands for that row's key as it is stored.
  RangeValue value() const;

  Field* field;
  const Field* source = nullptr;
  Value fixed;
};

/// While it lives, the first list of the thread that opens to select, in the first window that opens, takes the order
/// that locates by `code` when the order that it would open in does not: a code typed for a look-up is sought among
/// the codes, even in a list that opens by name. Another tab gives the other orders as ever.
class OpeningAt {
 public:
  explicit OpeningAt(const Field& code);
  ~OpeningAt();
  OpeningAt(const OpeningAt&) = delete;
  OpeningAt& operator=(const OpeningAt&) = delete;

  /// The field, once: the window that opens first uses it up.
  static const Field* take();

 private:
  const Field* outer_;
};

/// A list over a table, read a page at a time. Whenever it is done with an event, its highlighted row is in the
/// table's buffer, and what `onSetQueueRecord` computes for that row is in place.
class BrowseClass : public ListController {
 public:
  using Action = std::function<void()>;

  BrowseClass(WindowManager& window, LiveControl& control, Table& table);

  /// Every list needs one. Adds the order of the next tab of "?CURRENTTAB", in the order of the tabs; a tab beyond the
  /// last order uses the first. `locator` names its locator entry. Without one, a character typed in the list steps to
  /// the next row that begins with it. A locator whose field is not in the order seeks in the first field that the
  /// range leaves free.
  BrowseClass& order(const Key& key, std::string_view locator = {});
  BrowseClass& order(std::vector<Field*> fields, std::string_view locator = {});
  /// In the order just added, a character typed in the list steps although the order has a locator entry.
  BrowseClass& stepping();
  /// Limits the rows, and primes those fields of a new record.
  BrowseClass& range(std::vector<RangeTerm> terms);
  /// A range through the relation to `parent`, on the row that its buffer holds at each reset.
  BrowseClass& relatedTo(Table& parent);
  /// Is read again whenever the highlight of `parent` moves. Under an empty parent it is empty and takes no insert.
  BrowseClass& follows(BrowseClass& parent);
  /// Follows `parent`, and is related to its table.
  BrowseClass& childOf(BrowseClass& parent);
  /// A filter that the database applies; it takes effect at the next reset.
  BrowseClass& SetFilter(std::string_view filter);
  /// Opens on the row that the buffer names, as every list does in select mode, and shows that code in its locator.
  /// A list that follows another does so the first time that it is read.
  BrowseClass& startAtBuffer();

  /// The select button. It shows, and Enter and a double click pick, only when the window was opened to select.
  BrowseClass& selects(std::string_view buttonName = "?Select:2");
  /// The update form. Its buttons are "?Insert", "?Change" and "?Delete" with `suffix` behind, those that exist.
  BrowseClass& updatesWith(WindowProcedure form, std::string_view suffix = ":3");
  BrowseClass& updatesWith(WindowProcedure form, std::string_view insert, std::string_view change,
                           std::string_view remove);
  BrowseClass& withoutPopup();

  /// Whether the row in the buffer belongs in the list. A filter is faster, where one can say it.
  BrowseClass& onValidateRecord(std::function<bool()> belongs);
  /// Computes the columns of the row in the buffer that are not its own fields.
  BrowseClass& onSetQueueRecord(Action compute);
  /// The highlight moved, or the list was read again.
  BrowseClass& onNewSelection(Action action);
  /// The form is about to open, however it was asked for, with the row in the buffer. False keeps it closed.
  BrowseClass& onAsk(std::function<bool(Request)> action);
  /// Rows that go with each row that the form saves or deletes, written in its transaction (see WriteAlong).
  BrowseClass& writesAlong(WriteAlong write);
  /// The form has returned, and the buffer is as it left it. The list is read again afterwards.
  BrowseClass& onResetFromAsk(std::function<void(Request, Response)> action);

  /// Chooses an order (from 1) for good: the tabs no longer do.
  void SetSort(int order);
  /// Inserts, changes or deletes through the form, as the list's buttons do.
  void Ask(Request request);
  bool isEmpty() const { return page_.empty(); }
  bool hasForm() const { return form_ != nullptr; }
  bool isChild() const { return parent_ != nullptr; }
  /// The window was opened to select, and the list picks its row with Enter.
  bool isSelecting() const;
  /// Hands the highlighted row back, as its select button does.
  void pick();
  /// What Enter and a double click do: go on to the list that holds the rest of the choice, pick, or change through
  /// the form; false when it does none of these.
  bool activate();
  /// Where another list that picks ranges over this one's row and shows some, the cursor goes on to it, which holds
  /// the rest of the choice: its highlighted row was never chosen. False where there is none, or where the look-up
  /// that opened the window seeks a code of this list's own table.
  bool leadsOn();
  /// Follows a list that leads on to it, and opened at the code that the look-up which opened the window seeks: the
  /// choice ends here, so the cursor starts here, at that code.
  bool opensAtTheCode() const;
  bool isLocatedBy(const LiveControl& locator) const { return currentOrder().locator == &locator; }
  /// The highlighted row holds in the locator's field just what the locator holds.
  bool showsLocated(const LiveControl& locator) const;
  /// The locator last accepted found a row at or after its text, and the list highlights it.
  bool locatedARow() const { return locatedARow_; }
  /// The button picks, changes or deletes the highlighted row.
  bool actsOnRow(const LiveControl& button) const;
  Table& table() const { return table_; }
  View& view() { return view_; }

  /// The button of an update; null when the list has none, or no longer offers it.
  LiveControl* updateButton(Request request) const;
  /// Whether text typed in the list goes to a locator entry in some order, and whether a character steps in some other.
  bool locates() const;
  bool steps() const;
  /// Takes an update away from its button, key, double click and menu alike.
  void withdraw(Request request);

  LiveControl& control() override { return control_; }
  void open() override;
  void Reset() override;
  void UpdateBuffer() override;
  bool TakeEvent(const Input& input) override;
  void TakeAccepted(LiveControl& other) override;

 private:
  struct Order {
    std::vector<Field*> fields;
    LiveControl* locator = nullptr;
    bool steps = false;
  };
  enum class Direction { Forwards, Backwards };

  const Order& currentOrder() const { return orders_[order_]; }
  static bool stepsIn(const Order& order);
  const Field* firstFreeField() const { return firstFreeField(currentOrder()); }
  const Field* firstFreeField(const Order& order) const;
  void takeOrderOf(const Field* code);
  bool applyOrder();
  bool applyRange();
  bool hasParentRow() const { return !parent_ || !parent_->isEmpty(); }
  bool offers(Request request) const;

  bool belongs(const Row& row);
  void prepare(const Row& row);
  std::vector<Row> collect(Direction direction, const Row* from, bool inclusive, int count);
  void fill(const Row* anchor, int slot);
  void fillAtEnd();
  void setPage(std::vector<Row> rows, int current, bool atTop, bool atEnd);
  void fillFrom(const std::vector<Row>& found);
  void fillAtBuffer();
  void refill();
  void highlight(int slot);
  void announce();
  void primeRange();

  void move(int rows, bool keepSlot);
  void scrollTo(double position);
  void showInLocator();
  void stepTo(const std::string& character);
  bool takeKey(const Input& input);
  const Field& soughtBy(const LiveControl& locator) const;
  bool reread();
  void offerMenu();
  /// Picks, and shows rows where the cursor can reach them.
  bool takesTheChoiceOn() const;

  WindowManager& window_;
  LiveControl& control_;
  Table& table_;
  View view_;
  std::vector<Order> orders_;
  std::size_t order_ = 0;
  LiveControl* sheet_;
  std::vector<RangeTerm> range_;
  std::vector<RangeValue> rangeValues_;
  BrowseClass* parent_ = nullptr;
  std::vector<BrowseClass*> children_;
  bool startAtBuffer_ = false;
  bool hasBeenRead_ = false;
  bool picksOwnRow_ = false;       // the look-up that opened it seeks this table's code
  bool seeksAnotherCode_ = false;  // the look-up that opened it seeks a code of the lists that follow it
  bool openedAtCode_ = false;      // first read at a code that the buffer held
  bool popup_ = true;
  bool locatedARow_ = false;

  LiveControl* selectButton_ = nullptr;
  WindowProcedure form_ = nullptr;
  std::vector<std::pair<Request, LiveControl*>> updateButtons_;

  std::function<bool()> validate_;
  Action compute_;
  Action newSelection_;
  std::function<bool(Request)> beforeForm_;
  std::function<void(Request, Response)> afterForm_;
  WriteAlong writeAlong_;

  std::vector<Row> page_;
  int current_ = -1;
  int pageSize_;
};

}  // namespace qarn1
