#include "platform/classes/BrowseClass.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/classes/RelationManager.h"
#include "platform/classes/WindowManager.h"

namespace qarn1 {
namespace {

/// Until the screen tells how many rows fit.
constexpr int kFirstPageSize = 15;
/// Rows that the list leaves out make it read in growing batches, up to this many.
constexpr int kLargestBatch = 2000;

thread_local const Field* openingAt = nullptr;

}  // namespace

OpeningAt::OpeningAt(const Field& code) : outer_(std::exchange(openingAt, &code)) {}

OpeningAt::~OpeningAt() { openingAt = outer_; }

const Field* OpeningAt::take() { return std::exchange(openingAt, nullptr); }

RangeValue RangeTerm::value() const {
  if (!source) return {field, field->converted(fixed)};
  if (const auto* table = dynamic_cast<const Table*>(source->owner())) {
    if (std::optional<Value> stored = table->storedOf(*source)) return {field, std::move(*stored), true};
  }
  return {field, field->converted(source->value())};
}

BrowseClass::BrowseClass(WindowManager& window, LiveControl& control, Table& table)
    : window_(window),
      control_(control),
      table_(table),
      view_(table),
      sheet_(window.window().find("?CURRENTTAB")),
      pageSize_(kFirstPageSize) {
  control_.list().paged = true;
}

// Declaring

BrowseClass& BrowseClass::order(const Key& key, std::string_view locator) { return order(key.fields(), locator); }

BrowseClass& BrowseClass::order(std::vector<Field*> fields, std::string_view locator) {
  orders_.push_back({std::move(fields), locator.empty() ? nullptr : &window_[locator]});
  return *this;
}

BrowseClass& BrowseClass::stepping() {
  orders_.back().steps = true;
  return *this;
}

bool BrowseClass::stepsIn(const Order& order) { return !order.locator || !order.locator->takesText() || order.steps; }

bool BrowseClass::locates() const { return !std::ranges::all_of(orders_, stepsIn); }

bool BrowseClass::steps() const { return std::ranges::any_of(orders_, stepsIn); }

BrowseClass& BrowseClass::range(std::vector<RangeTerm> terms) {
  range_ = std::move(terms);
  return *this;
}

BrowseClass& BrowseClass::relatedTo(Table& parent) {
  range_.clear();
  for (const auto& [parentField, field] : Relate(parent).linkTo(table_)) range_.emplace_back(*field, *parentField);
  if (range_.empty()) throw std::logic_error(std::string(table_.label()) + " is no child of the table given");
  return *this;
}

BrowseClass& BrowseClass::follows(BrowseClass& parent) {
  parent_ = &parent;
  parent.children_.push_back(this);
  return *this;
}

BrowseClass& BrowseClass::childOf(BrowseClass& parent) { return follows(parent).relatedTo(parent.table_); }

BrowseClass& BrowseClass::SetFilter(std::string_view filter) {
  view_.setFilter(filter);
  return *this;
}

BrowseClass& BrowseClass::startAtBuffer() {
  startAtBuffer_ = true;
  return *this;
}

BrowseClass& BrowseClass::selects(std::string_view buttonName) {
  selectButton_ = &window_[buttonName];
  if (window_.request() != Request::Select) selectButton_->hide();
  return *this;
}

BrowseClass& BrowseClass::updatesWith(WindowProcedure form, std::string_view suffix) {
  const std::string behind(suffix);
  return updatesWith(form, "?Insert" + behind, "?Change" + behind, "?Delete" + behind);
}

BrowseClass& BrowseClass::updatesWith(WindowProcedure form, std::string_view insert, std::string_view change,
                                      std::string_view remove) {
  form_ = form;
  for (const auto& [request, name] :
       {std::pair{Request::Insert, insert}, {Request::Change, change}, {Request::Delete, remove}}) {
    if (LiveControl* button = window_.window().find(name)) updateButtons_.emplace_back(request, button);
  }
  return *this;
}

BrowseClass& BrowseClass::withoutPopup() {
  popup_ = false;
  return *this;
}

BrowseClass& BrowseClass::onValidateRecord(std::function<bool()> belongs) {
  validate_ = std::move(belongs);
  return *this;
}

BrowseClass& BrowseClass::onSetQueueRecord(Action compute) {
  compute_ = std::move(compute);
  return *this;
}

BrowseClass& BrowseClass::onNewSelection(Action action) {
  newSelection_ = std::move(action);
  return *this;
}

BrowseClass& BrowseClass::onAsk(std::function<bool(Request)> action) {
  beforeForm_ = std::move(action);
  return *this;
}

BrowseClass& BrowseClass::writesAlong(WriteAlong write) {
  writeAlong_ = std::move(write);
  return *this;
}

BrowseClass& BrowseClass::onResetFromAsk(std::function<void(Request, Response)> action) {
  afterForm_ = std::move(action);
  return *this;
}

LiveControl* BrowseClass::updateButton(Request request) const {
  const auto found = std::ranges::find(updateButtons_, request, &std::pair<Request, LiveControl*>::first);
  return found == updateButtons_.end() ? nullptr : found->second;
}

void BrowseClass::withdraw(Request request) {
  std::erase_if(updateButtons_, [&](const auto& each) { return each.first == request; });
}

void BrowseClass::SetSort(int order) {
  sheet_ = nullptr;
  order_ = order - 1;
  view_.setOrder(currentOrder().fields);
}

// Order and range

const Field* BrowseClass::firstFreeField(const Order& order) const {
  for (const Field* field : order.fields) {
    if (std::ranges::find(range_, field, &RangeTerm::field) == range_.end()) return field;
  }
  return order.fields.back();
}

/// Turns the sheet to the order that locates by `code`, unless the order in force already does.
void BrowseClass::takeOrderOf(const Field* code) {
  if (!code || code->isBlank() || !sheet_ || firstFreeField() == code) return;
  const auto found = std::ranges::find(orders_, code, [this](const Order& order) { return firstFreeField(order); });
  if (found == orders_.end()) return;
  sheet_->choose(static_cast<int>(found - orders_.begin()) + 1);
  applyOrder();
}

/// Answers whether the tab chose another order.
bool BrowseClass::applyOrder() {
  if (orders_.empty()) throw std::logic_error(control_.name() + " has no order");
  const std::size_t before = order_;
  if (sheet_) order_ = sheet_->choice() <= std::ssize(orders_) ? sheet_->choice() - 1 : 0;
  view_.setOrder(currentOrder().fields);
  return order_ != before;
}

/// Answers whether the range is another now.
bool BrowseClass::applyRange() {
  if (parent_) parent_->UpdateBuffer();
  std::vector<RangeValue> values;
  for (const RangeTerm& term : range_) values.push_back(term.value());
  if (values == rangeValues_) return false;
  rangeValues_ = std::move(values);
  view_.setRange(rangeValues_);
  return true;
}

/// A new row of the list gets its range, and a parent's key as that is stored.
void BrowseClass::primeRange() {
  for (const auto& [field, value, asStored] : rangeValues_) {
    if (asStored) {
      table_.takeStored(*field, value);
    } else {
      *field = value;
    }
  }
}

// Reading

bool BrowseClass::belongs(const Row& row) {
  if (!validate_) return true;
  view_.load(row);
  return validate_();
}

void BrowseClass::prepare(const Row& row) {
  view_.load(row);
  if (validate_) validate_();  // it may read what the columns show
  if (compute_) compute_();
}

/// Up to `count` of the list's rows, nearest first. Without `from` it starts at the end that the direction leaves.
std::vector<Row> BrowseClass::collect(Direction direction, const Row* from, bool inclusive, int count) {
  const bool forwards = direction == Direction::Forwards;
  std::vector<Row> rows;
  std::optional<Row> position;
  if (from) position = *from;
  for (int batch = count; hasParentRow(); batch = std::max(count, std::min(batch * 4, kLargestBatch))) {
    std::vector<Row> read;
    if (position) {
      read = forwards ? view_.after(*position, batch, inclusive) : view_.before(*position, batch, inclusive);
    } else {
      read = forwards ? view_.first(batch) : view_.last(batch);
    }
    const bool exhausted = std::ssize(read) < batch;
    if (!exhausted) position = read.back();
    inclusive = false;
    for (Row& row : read) {
      if (belongs(row)) rows.push_back(std::move(row));
      if (std::ssize(rows) == count) return rows;
    }
    if (exhausted) break;
  }
  return rows;
}

/// Highlights the first row at or after `anchor` (null: the first of all), as near to `slot` as a full page allows.
void BrowseClass::fill(const Row* anchor, int slot) {
  std::vector<Row> below = collect(Direction::Forwards, anchor, true, pageSize_ + 1);
  const int wantedAbove = std::max(std::clamp(slot, 0, pageSize_ - 1), pageSize_ - static_cast<int>(below.size()));
  std::vector<Row> rows;
  if (anchor) rows = collect(Direction::Backwards, anchor, false, wantedAbove + 1);

  const bool atTop = std::ssize(rows) <= wantedAbove;
  if (!atTop) rows.pop_back();
  std::ranges::reverse(rows);
  const int above = static_cast<int>(rows.size());
  const bool atEnd = std::ssize(below) <= pageSize_ - above;
  if (!atEnd) below.resize(pageSize_ - above);
  std::ranges::move(below, std::back_inserter(rows));
  setPage(std::move(rows), below.empty() ? above - 1 : above, atTop, atEnd);
}

void BrowseClass::fillAtEnd() {
  std::vector<Row> rows = collect(Direction::Backwards, nullptr, false, pageSize_ + 1);
  const bool atTop = std::ssize(rows) <= pageSize_;
  if (!atTop) rows.pop_back();
  std::ranges::reverse(rows);
  const int last = static_cast<int>(rows.size()) - 1;
  setPage(std::move(rows), last, atTop, true);
}

void BrowseClass::fillFrom(const std::vector<Row>& found) {
  if (found.empty()) return fillAtEnd();
  fill(&found.front(), 0);
}

/// At the row that the buffer names by the order's first free field, which the locator then shows.
void BrowseClass::fillAtBuffer() {
  const Field& code = *firstFreeField();
  if (code.isBlank()) return fill(nullptr, 0);
  const Value sought = code.value();
  if (LiveControl* locator = currentOrder().locator) locator->setValue(sought);
  fillFrom(view_.locate(code, sought, 1));
}

void BrowseClass::refill() { fill(page_.empty() ? nullptr : &page_[current_], current_); }

void BrowseClass::setPage(std::vector<Row> rows, int current, bool atTop, bool atEnd) {
  auto shown = std::make_shared<std::vector<ListRow>>();
  for (const Row& row : rows) {
    prepare(row);
    shown->emplace_back().cells = cellsOf(control_.description());
  }
  ListState& list = control_.list();
  list.position = atTop ? 0 : atEnd ? 1 : view_.fractionOf(rows[rows.size() / 2]);
  list.rows = std::move(shown);
  list.atTop = atTop;
  list.atEnd = atEnd;
  page_ = std::move(rows);
  highlight(current);
}

void BrowseClass::highlight(int slot) {
  control_.list().current = current_ = slot;
  announce();
}

void BrowseClass::announce() {
  for (BrowseClass* child : children_) child->Reset();
  UpdateBuffer();
  if (newSelection_) newSelection_();
}

void BrowseClass::UpdateBuffer() {
  if (!page_.empty()) return prepare(page_[current_]);
  table_.clear();
  primeRange();
  if (compute_) compute_();
}

void BrowseClass::open() {
  if (window_.request() == Request::View) {
    for (const auto& [request, button] : std::exchange(updateButtons_, {})) button->disable();
  }
  if (parent_) return;

  applyOrder();
  applyRange();
  hasBeenRead_ = true;
  if (!startAtBuffer_ && !isSelecting()) return fill(nullptr, 0);
  // Opened at a code of the lists that follow it, the locator shows that code as it was typed, not this row's: they
  // read their rows into the buffer that holds it.
  std::optional<Value> typed;
  if (isSelecting()) {
    const Field* sought = OpeningAt::take();
    // A caller that looks up a code of this list's own table takes its row; the lists that follow it only show.
    picksOwnRow_ = sought && std::ranges::count(table_.fields(), sought) > 0;
    seeksAnotherCode_ = sought && !picksOwnRow_;
    if (seeksAnotherCode_ && !sought->isBlank()) typed = sought->value();
    takeOrderOf(sought);
  }
  fillAtBuffer();
  LiveControl* const locator = currentOrder().locator;
  if (typed && locator && locator->takesText()) locator->setValue(*typed);
}

void BrowseClass::Reset() {
  applyOrder();
  if (applyRange()) {
    // A list that follows another is first read as that one opens, with the caller's buffer still in place.
    if (startAtBuffer_ && !std::exchange(hasBeenRead_, true)) {
      openedAtCode_ = !firstFreeField()->isBlank();
      return fillAtBuffer();
    }
    fill(nullptr, 0);
  } else if (const std::optional<Row> stored = page_.empty() ? std::nullopt : view_.reread(page_[current_])) {
    // The row may have been changed, and have another place in the order.
    fill(&*stored, current_);
  } else {
    refill();
  }
  showInLocator();
}

// Moving

void BrowseClass::move(int rows, bool keepSlot) {
  if (page_.empty()) return refill();
  const ListState& list = control_.list();
  const int last = static_cast<int>(page_.size()) - 1;
  const int target = current_ + rows;
  if ((rows < 0 ? list.atTop : list.atEnd) || (!keepSlot && target >= 0 && target <= last)) {
    const int slot = std::clamp(target, 0, last);
    if (slot != current_) highlight(slot);
    return;
  }
  const std::vector<Row> passed =
      collect(rows < 0 ? Direction::Backwards : Direction::Forwards, &page_[current_], false, std::abs(rows));
  if (passed.empty()) return refill();
  fill(&passed.back(), keepSlot ? current_ : std::clamp(target, 0, last));
}

void BrowseClass::scrollTo(double position) {
  if (position <= 0) return fill(nullptr, 0);
  if (position >= 1) return fillAtEnd();
  const std::vector<Row> found = view_.atFraction(position, 1);
  if (found.empty()) return fillAtEnd();
  fill(&found.front(), pageSize_ / 2);
}

void BrowseClass::stepTo(const std::string& character) {
  if (page_.empty()) return;
  const Field& field = *firstFreeField();
  const auto begins = [&](const Row& row) { return row[*view_.indexOf(field)].text().starts_with(character); };
  if (begins(page_[current_])) {
    const std::vector<Row> next = collect(Direction::Forwards, &page_[current_], false, 1);
    if (!next.empty() && begins(next.front())) return move(1, false);
  }
  fillFrom(view_.locate(field, field.converted(character), 1));
}

bool BrowseClass::TakeEvent(const Input& input) {
  const bool onRow = input.index >= 0 && input.index < std::ssize(page_);
  switch (input.kind) {
    case Input::Kind::Key:
      return takeKey(input);
    case Input::Kind::PageSize:
      if (std::exchange(pageSize_, std::max(input.index, 1)) != pageSize_) refill();
      break;
    case Input::Kind::Scroll:
      if (input.index != 0) move(input.index, true);
      showInLocator();
      break;
    case Input::Kind::ScrollTo:
      scrollTo(input.position);
      showInLocator();
      break;
    case Input::Kind::Choose:
    case Input::Kind::DoubleClick:
    case Input::Kind::Popup:
      if (onRow && input.index != current_) highlight(input.index);
      showInLocator();
      if (onRow && input.kind == Input::Kind::DoubleClick) activate();
      if (input.kind == Input::Kind::Popup) offerMenu();
      break;
    default:
      return false;
  }
  return true;
}

bool BrowseClass::takeKey(const Input& input) {
  const std::string& key = input.key;
  if (key == "Enter") return activate();
  if (key == "Up" || key == "Down") {
    move(key == "Up" ? -1 : 1, false);
    showInLocator();
  } else if (key == "PgUp" || key == "PgDown") {
    move(key == "PgUp" ? -pageSize_ : pageSize_, true);
    showInLocator();
  } else if (key == "Home" || key == "Ctrl+Home" || key == "End" || key == "Ctrl+End") {
    scrollTo(key.ends_with("Home") ? 0 : 1);
    showInLocator();
  } else if (key == "Ins" || key == "Del") {
    Ask(key == "Ins" ? Request::Insert : Request::Delete);
  } else if (key == "Menu" || key == "Shift+F10") {
    offerMenu();
  } else if (isBlank(input.text) || static_cast<unsigned char>(input.text.front()) < ' ') {
    return false;
  } else if (LiveControl* locator = currentOrder().locator; !stepsIn(currentOrder())) {
    if (!locator->isReachable()) return false;
    locator->type(input.text);
    window_.select(locator->name());
  } else {
    stepTo(input.text);
  }
  return true;
}

void BrowseClass::TakeAccepted(LiveControl& other) {
  if (&other == sheet_) {
    if (applyOrder()) refill();
    if (orders_.size() > 1 && window_.window().focus() != sheet_) window_.select(control_.name());
  } else if (isLocatedBy(other)) {
    if (!page_.empty()) view_.load(page_[current_]);
    const Field& sought = soughtBy(other);
    const std::vector<Row> found = view_.locate(sought, sought.converted(other.value()), 1);
    fillFrom(found);
    locatedARow_ = !found.empty();
    // Enter or an arrow lead into the list; Tab and the others go where they go, as from any entry.
    if (other.takesText() && !window_.isLeavingFocus()) window_.select(control_.name());
  } else if (&other == selectButton_) {
    pick();
  }
  for (const Request request : {Request::Insert, Request::Change, Request::Delete}) {
    if (&other == updateButton(request)) Ask(request);
  }
}

/// The locator's own field where the order has it, or else the first that the range leaves free.
const Field& BrowseClass::soughtBy(const LiveControl& locator) const {
  const Field* own = locator.field();
  return own && std::ranges::count(currentOrder().fields, own) > 0 ? *own : *firstFreeField();
}

/// Once the clerk moves through the rows, or the list is read again, the locator shows the highlighted row's code: the
/// code that it showed before names another row, and a list that follows this one shows the highlighted row's, not that
/// code's.
/// An order without a locator of its own has the first order's, which the window may still seek by: it shows the
/// code of its own field.
void BrowseClass::showInLocator() {
  LiveControl* locator = currentOrder().locator;
  const Field* shown = locator ? &soughtBy(*locator) : nullptr;
  if (!locator) {
    const auto located = std::ranges::find_if(orders_, [](const Order& order) { return order.locator; });
    if (located == orders_.end()) return;
    locator = located->locator;
    shown = locator->field();
  }
  if (!shown || !locator->takesText() || locator->typed() || page_.empty()) return;
  const std::optional<std::size_t> column = view_.indexOf(*shown);
  if (column) locator->setValue(page_[current_][*column]);
}

bool BrowseClass::showsLocated(const LiveControl& locator) const {
  if (page_.empty()) return false;
  const Field& sought = soughtBy(locator);
  const std::optional<std::size_t> column = view_.indexOf(sought);
  return column && page_[current_][*column] == sought.converted(locator.value());
}

// Picking and updating

bool BrowseClass::actsOnRow(const LiveControl& button) const {
  return &button == selectButton_ || &button == updateButton(Request::Change) ||
         &button == updateButton(Request::Delete);
}

bool BrowseClass::isSelecting() const { return selectButton_ && window_.request() == Request::Select; }

bool BrowseClass::offers(Request request) const {
  if (request == Request::Select) return isSelecting() && selectButton_->isUsable() && !page_.empty();
  const LiveControl* button = updateButton(request);
  return button && button->isUsable() && (request == Request::Insert ? hasParentRow() : !page_.empty());
}

/// What Enter and a double click do.
bool BrowseClass::activate() {
  if (leadsOn()) return true;
  if (isSelecting()) {
    pick();
  } else if (updateButton(Request::Change)) {
    Ask(Request::Change);
  } else {
    return false;
  }
  return true;
}

/// Puts the highlighted row into the buffer as it is stored now.
bool BrowseClass::reread() {
  if (const std::optional<Row> stored = view_.reread(page_[current_])) {
    prepare(*stored);
    return true;
  }
  message("Otro usuario borró este registro.", table_.title(), MessageIcon::Warning);
  refill();
  return false;
}

bool BrowseClass::takesTheChoiceOn() const { return isSelecting() && !isEmpty() && control_.isReachable(); }

bool BrowseClass::leadsOn() {
  if (!isSelecting() || picksOwnRow_) return false;
  const auto step = std::ranges::find_if(children_, [](const BrowseClass* child) { return child->takesTheChoiceOn(); });
  if (step == children_.end()) return false;
  window_.select((*step)->control_.name());
  return true;
}

bool BrowseClass::opensAtTheCode() const {
  return openedAtCode_ && parent_ && parent_->isSelecting() && parent_->seeksAnotherCode_ && takesTheChoiceOn();
}

void BrowseClass::pick() {
  if (offers(Request::Select) && reread()) window_.close(Response::Completed);
}

void BrowseClass::Ask(Request request) {
  if (!offers(request)) return;
  window_.select(control_.name());
  window_.Update();
  // The row that it acts on shows behind its form or question, also when a code typed in the locator found it.
  window_.window().display();
  if (parent_) parent_->UpdateBuffer();
  if (request == Request::Insert) {
    Access(table_).PrimeRecord();
    Access(table_).setLastRead({});
    primeRange();
  } else if (!reread()) {
    return;
  }
  if (beforeForm_ && !beforeForm_(request)) return UpdateBuffer();

  const Response response = window_.Run(form_, request, writeAlong_);
  const bool saved = response == Response::Completed && request != Request::Delete;
  const Row position = view_.current();
  if (afterForm_) afterForm_(request, response);

  const std::optional<Row> stored = saved ? view_.reread(position) : std::nullopt;
  if (stored && view_.inRange(*stored)) {
    fill(&*stored, current_);
  } else {
    refill();
  }
  // What Del and the buttons act on next is the row highlighted now, whose code the locator shows.
  showInLocator();
  for (BrowseClass* above = parent_; above; above = above->parent_) above->UpdateBuffer();
}

void BrowseClass::offerMenu() {
  if (!popup_) return;
  std::vector<Request> requests;
  std::vector<std::string> items;
  for (const auto& [request, text] : {std::pair{Request::Select, "&Seleccionar"},
                                      {Request::Insert, "&Insertar"},
                                      {Request::Change, "&Cambiar"},
                                      {Request::Delete, "&Borrar"}}) {
    if (!offers(request)) continue;
    requests.push_back(request);
    items.emplace_back(text);
  }
  // Then what the window's buttons open, which the keyboard reaches from the list this way too.
  const std::vector<LiveControl*> buttons = window_.openingButtons();
  for (const LiveControl* button : buttons) items.push_back(button->text());
  if (items.empty()) return;
  // It stands at the row that it acts on, also when asked for from the locator, where the cursor goes back if the
  // clerk takes nothing.
  LiveControl* const from = window_.window().focus();
  window_.window().setFocus(control_);
  window_.window().display();
  const std::optional<int> chosen = popupMenu(std::move(items));
  if (!chosen) {
    if (from) window_.window().setFocus(*from);
    return;
  }
  const auto entry = static_cast<std::size_t>(*chosen);
  if (entry >= requests.size()) return window_.pressButton(*buttons.at(entry - requests.size()));
  if (requests.at(entry) == Request::Select) return pick();
  Ask(requests[entry]);
}

}  // namespace qarn1
