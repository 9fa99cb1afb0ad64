#include "platform/database/View.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <span>

#include "platform/database/Driver.h"
#include "platform/database/Filter.h"
#include "platform/database/Scale.h"
#include "platform/database/Sql.h"

namespace qarn1 {
namespace {

bool isDate(const Field& field) { return field.type() == FieldType::Date; }

/// Texts that differ in their trailing blanks are equal values, but other stored texts.
bool isSame(const Value& one, const Value& other) {
  return one.isText() && other.isText() ? one.textView() == other.textView() : one == other;
}

}  // namespace

/// Writes and runs the view's statements.
class View::Query {
 public:
  explicit Query(const View& view) : view_(view) {
    for (const Table* table : view.tables())
      fields_.insert(fields_.end(), table->fields().begin(), table->fields().end());
  }

  /// The conditions of the range and the filter.
  std::vector<Sql> limits() const {
    std::vector<Sql> conditions;
    for (std::size_t index = 0; index < view_.range_.size(); ++index) {
      const Field& field = *view_.range_[index].field;
      conditions.push_back(Sql::anyOf(column(field), field, view_.stored_.at(index)));
    }
    if (!isBlank(view_.filter_)) {
      conditions.push_back(translateFilter(view_.filter_, [this](std::string_view name) { return resolve(name); }));
    }
    return conditions;
  }

  /// Adds the conditions that the first `count` fields have those values.
  void addEqual(std::vector<Sql>& conditions, const Fields& fields, const Row& values, std::size_t count) const {
    for (std::size_t index = 0; index < count; ++index) {
      conditions.push_back(Sql::equal(column(*fields[index]), *fields[index], values[index]));
    }
  }

  /// The conditions, nearest rows first, for what lies beyond some values of adjacent order fields.
  std::vector<Sql> beyond(std::span<const Field* const> fields, std::span<const Value> values, bool forwards,
                          bool inclusive) const {
    std::vector<Sql> columns;
    std::vector<Sql> parameters;
    for (std::size_t index = 0; index < fields.size(); ++index) {
      columns.push_back(column(*fields[index]));
      parameters.push_back(Sql::parameter(*fields[index], values[index]));
    }
    const Sql comparison = "(" + Sql::joined(columns, ", ") + (forwards ? ") >" : ") <") + (inclusive ? "= (" : " (") +
                           Sql::joined(parameters, ", ") + ")";
    if (!isDate(*fields[0])) return {comparison};

    const Sql blanks = columns[0] + " IS NULL";
    if (values[0].integer() > 0) return forwards ? std::vector{comparison} : std::vector{comparison, blanks};
    std::vector<Sql> conditions;
    if (inclusive) conditions.push_back(blanks);
    if (forwards) conditions.push_back(columns[0] + " >= " + earliestDate);
    return conditions;
  }

  std::vector<Row> read(const std::vector<Sql>& conditions, const Fields& order, bool forwards, int count) const {
    std::vector<std::string> columns;
    for (const Field* field : fields_) columns.push_back(qualified(*field));
    Sql sql = fmt::format("SELECT {} FROM ", fmt::join(columns, ", ")) + source();
    if (!conditions.empty()) sql += " WHERE " + Sql::joined(conditions, " AND ");

    std::vector<std::string> terms;
    for (const Field* field : order) terms.push_back(orderTerm(column(*field), *field, forwards));
    if (!terms.empty()) sql += fmt::format(" ORDER BY {}", fmt::join(terms, ", "));
    const PlannedByKey byKey;
    return (sql + fmt::format(" LIMIT {}", std::max(count, 0))).read(fields_);
  }

  /// The stored row with the identity of `row`, if it meets the conditions.
  std::optional<Row> find(const Row& row, std::vector<Sql> conditions) const {
    const Fields identity = view_.identityFields();
    addEqual(conditions, identity, view_.valuesOf(identity, row), identity.size());
    std::vector<Row> rows = read(conditions, {}, true, 1);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
  }

 private:
  static std::string qualified(const Field& field) {
    return fmt::format("{}.{}", field.owner()->prefix(), field.label());
  }

  /// The field's column, blank where an outer join found no row.
  std::string column(const Field& field) const {
    const bool mayBeMissing = std::ranges::any_of(view_.joins_, [&](const Joined& joined) {
      return joined.kind == Join::Outer && &joined.key->table() == field.owner();
    });
    if (!mayBeMissing || isDate(field)) return qualified(field);
    return fmt::format("COALESCE({}, {})", qualified(field), field.isText() ? "''" : "0");
  }

  Sql source() const {
    Sql sql = fmt::format("{} AS {}", view_.table_->sqlName(), view_.table_->label());
    for (const Joined& joined : view_.joins_) {
      std::vector<Sql> conditions;
      for (std::size_t index = 0; index < joined.from.size(); ++index) {
        const Field& to = *joined.key->fields().at(index);
        const Field& from = *joined.from[index];
        if (contains(fields_, &from)) {
          conditions.push_back(qualified(to) + (isDate(to) ? " IS NOT DISTINCT FROM " : " = ") + qualified(from));
        } else {
          conditions.push_back(Sql::equal(qualified(to), to, from.value()));
        }
      }
      const Table& other = joined.key->table();
      const std::string_view join =
          joined.kind == Join::Inner ? connection().driver().dialect().innerJoin : "LEFT JOIN";
      sql += fmt::format(" {} {} AS {} ON ", join, other.sqlName(), other.label()) + Sql::joined(conditions, " AND ");
    }
    return sql;
  }

  std::optional<FilterName> resolve(std::string_view name) const {
    const auto isNamed = [&](const Field* field) { return equalsIgnoringCase(field->name(), name); };
    if (const auto own = std::ranges::find_if(fields_, isNamed); own != fields_.end())
      return FilterName{*own, column(**own)};
    if (const auto bound = std::ranges::find_if(view_.bound_, isNamed); bound != view_.bound_.end()) {
      return FilterName{*bound, std::nullopt};
    }
    return std::nullopt;
  }

  const View& view_;
  Fields fields_;
};

View::View(Table& table) : table_(&table) {}

void View::setOrder(std::vector<Field*> fields) { order_ = std::move(fields); }

bool operator==(const RangeValue& one, const RangeValue& other) {
  return one.field == other.field && isSame(one.value, other.value) && one.asStored == other.asStored;
}

void View::setRange(std::vector<RangeValue> equal) {
  range_ = std::move(equal);
  stored_.clear();
}

void View::setFilter(std::string_view text) { filter_ = text; }

void View::bind(const Field& field) { bound_ = extended(bound_, {&field}); }

void View::join(const Key& other, std::vector<Field*> from, Join kind) {
  joins_.push_back({&other, std::move(from), kind});
}

std::vector<Row> View::first(int count) const {
  resolveRange();
  return seek({}, count, true, true);
}

std::vector<Row> View::last(int count) const {
  resolveRange();
  return seek({}, count, false, true);
}

std::vector<Row> View::after(const Row& position, int count, bool inclusive) const {
  resolveRange();
  return seek(valuesOf(freeOrder(), position), count, true, inclusive);
}

std::vector<Row> View::before(const Row& position, int count, bool inclusive) const {
  resolveRange();
  return seek(valuesOf(freeOrder(), position), count, false, inclusive);
}

std::vector<Row> View::locate(const Field& orderField, const Value& value, int count) const {
  resolveRange();
  Row start;
  for (const Field* field : freeOrder()) {
    start.push_back(field == &orderField ? storable(value) : field->value());
    if (field == &orderField) return seek(start, count, true, true);
  }
  return first(count);
}

void View::load(const Row& row) const {
  for (Table* table : tables()) table->load(valuesOf(fieldsOf(table->fields()), row));
}

Row View::current() const {
  Row row;
  for (const Table* table : tables()) {
    const Row& stored = table->lastRead();
    std::size_t column = 0;
    for (const Field* field : table->fields()) {
      // A value that the field had to cut is still the row's place in the order.
      const bool asStored = column < stored.size() && field->value() == field->converted(stored[column]);
      row.push_back(asStored ? stored[column] : field->value());
      ++column;
    }
  }
  return row;
}

std::optional<Row> View::reread(const Row& row) const { return Query(*this).find(row, {}); }

bool View::sameRecord(const Row& one, const Row& other) const {
  const Fields identity = identityFields();
  return valuesOf(identity, one) == valuesOf(identity, other);
}

bool View::inRange(const Row& row) const {
  resolveRange();
  const Query query(*this);
  return query.find(row, query.limits()).has_value();
}

std::optional<std::size_t> View::indexOf(const Field& field) const {
  std::size_t offset = 0;
  for (const Table* table : tables()) {
    if (field.owner() == table) return offset + table->indexOf(field);
    offset += table->fields().size();
  }
  return std::nullopt;
}

/// Looks up which stored texts each value of the range stands for. Rows come and go, so this is done at each
/// reading. Each step is one prepared seek on an index, for the next stored text between the value and the value
/// padded to past the field's width, in code point order: a value that nobody padded costs two, and each padding one
/// more. The seeks go through every combination of the earlier fields' texts, which is one but where some are padded.
void View::resolveRange() const {
  stored_.clear();
  std::vector<std::vector<Sql>> combinations(1);
  for (const auto& [field, value, asStored] : range_) {
    std::vector<Value>& stored = stored_.emplace_back();
    const auto column = [target = field](const Value& text) { return Sql::equal(target->label(), *target, text); };
    if (asStored || !field->isText()) {
      stored.push_back(asStored ? value : storable(value));
      for (std::vector<Sql>& conditions : combinations) conditions.push_back(column(stored.front()));
      continue;
    }
    const std::string text = clip(field->converted(value).text());
    const Value highest(padded(text, std::max(field->width() + 1, characterCount(text))));
    std::vector<std::vector<Sql>> longer;
    for (const std::vector<Sql>& conditions : combinations) {
      Value from(text);
      for (bool first = true;; first = false) {
        std::vector<Sql> seek = conditions;
        seek.push_back(Sql(field->label()) + (first ? " >= " : " > ") + Sql::parameter(from) + " AND " +
                       field->label() + " <= " + Sql::parameter(highest));
        const std::vector<Row> next = (fmt::format("SELECT {} FROM {} WHERE ", field->label(), table_->sqlName()) +
                                       Sql::joined(seek, " AND ") + fmt::format(" ORDER BY {} LIMIT 1", field->label()))
                                          .readPrepared({field});
        if (next.empty()) break;
        from = next[0][0];
        if (clip(from.textView()) != text) continue;  // such as a tab after the code
        if (std::ranges::none_of(stored, [&](const Value& each) { return isSame(each, from); })) {
          stored.push_back(from);
        }
        longer.push_back(conditions);
        longer.back().push_back(column(from));
      }
    }
    if (stored.empty()) {
      stored.emplace_back(text);
      for (std::vector<Sql>& conditions : combinations) conditions.push_back(column(stored.front()));
    } else {
      combinations = std::move(longer);
    }
  }
}

/// What the first and the last row share at the start of the order, and the scale of the field in which they differ.
struct View::Spread {
  Row shared;
  Scale scale;
};

std::optional<View::Spread> View::spread() const {
  const std::vector<Row> top = first(1);
  const std::vector<Row> bottom = last(1);
  if (top.empty() || bottom.empty()) return std::nullopt;

  const Row low = valuesOf(freeOrder(), top.front());
  const Row high = valuesOf(freeOrder(), bottom.front());
  const auto [inLow, inHigh] = std::ranges::mismatch(low, high);
  if (inLow == low.end()) return std::nullopt;
  return Spread{Row(low.begin(), inLow), Scale(*inLow, *inHigh)};
}

double View::fractionOf(const Row& row) const {
  const std::optional<Spread> found = spread();
  return found ? found->scale.fractionOf(valuesOf(freeOrder(), row)[found->shared.size()]) : 0;
}

std::vector<Row> View::atFraction(double fraction, int count) const {
  std::optional<Spread> found = fraction > 0 ? spread() : std::nullopt;
  if (!found) return first(count);
  Row start = std::move(found->shared);
  start.push_back(found->scale.valueAt(std::min(fraction, 1.0)));
  const std::vector<Row> rows = fraction < 1 ? seek(start, count, true, true) : std::vector<Row>();
  return rows.empty() ? last(1) : rows;
}

std::vector<Table*> View::tables() const {
  std::vector<Table*> all{table_};
  for (const Joined& joined : joins_) all.push_back(&joined.key->table());
  return all;
}

/// What tells the view's rows apart: the table's identity, and that of each join which can find several rows.
Fields View::identityFields() const {
  Fields identity = fieldsOf(table_->identity().fields());
  for (const Joined& joined : joins_) {
    if (joined.key->isUnique() && joined.from.size() == joined.key->fields().size()) continue;
    identity = extended(identity, fieldsOf(joined.key->table().identity().fields()));
  }
  return identity;
}

/// The whole order, without the fields that the range fixes. A field of the range that stands for several stored
/// texts comes last, so that the rows of each lie among the others in the order that the user sees.
Fields View::freeOrder() const {
  Fields order = extended(fieldsOf(order_), identityFields());
  Fields several;
  for (std::size_t index = 0; index < range_.size(); ++index) {
    std::erase(order, range_[index].field);
    if (index < stored_.size() && stored_[index].size() > 1) several.push_back(range_[index].field);
  }
  return extended(order, several);
}

Row View::valuesOf(const Fields& fields, const Row& row) const {
  Row values;
  values.reserve(fields.size());
  for (const Field* field : fields) values.push_back(row.at(indexOf(*field).value()));
  return values;
}

/// Reads on from `start`, which holds values for the first fields of the free order.
///
/// A comparison of several columns at once walks an index on both databases, but cannot span a date, which may be
/// NULL, nor two tables. So the order is cut into runs at those, and the rows beyond the last run come first.
std::vector<Row> View::seek(const Row& start, int count, bool forwards, bool inclusive) const {
  const Query query(*this);
  const Fields order = freeOrder();
  if (start.empty()) return inclusive ? query.read(query.limits(), order, forwards, count) : std::vector<Row>();

  const auto continuesRun = [&](std::size_t index) {
    return !isDate(*order[index]) && !isDate(*order[index - 1]) && order[index]->owner() == order[index - 1]->owner();
  };
  std::vector<Row> rows;
  for (std::size_t end = start.size(); end > 0; inclusive = false) {
    std::size_t begin = end - 1;
    while (begin > 0 && continuesRun(begin)) --begin;

    for (const Sql& beyond :
         query.beyond({&order[begin], end - begin}, {&start[begin], end - begin}, forwards, inclusive)) {
      std::vector<Sql> conditions = query.limits();
      query.addEqual(conditions, order, start, begin);
      conditions.push_back(beyond);
      std::ranges::move(query.read(conditions, order, forwards, count - static_cast<int>(rows.size())),
                        std::back_inserter(rows));
      if (std::ssize(rows) >= count) return rows;
    }
    end = begin;
  }
  return rows;
}

}  // namespace qarn1
