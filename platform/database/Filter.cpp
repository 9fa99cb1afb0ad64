/*
 * Translates a filter by recursive descent, in one pass and without a syntax tree. Each level of
 * Parser, from disjunction down to operand, takes text off the front of rest_ and returns a Term:
 * a constant, a typed piece of SQL or a finished condition. Constants stay apart from the SQL
 * until they meet a column or INSTRING, so two constants are compared here and the others can be
 * bound with the type of the other side. Errors leave through fail, which quotes the whole filter.
 */
#include "platform/database/Filter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "platform/database/Driver.h"

namespace qarn1 {
namespace {

using Resolver = std::function<std::optional<FilterName>(std::string_view)>;

// Bounds the recursion, so a long run of parentheses ends in an error and not in an exhausted
// stack. The outermost level counts too: 99 nested parentheses pass and the hundredth fails.
constexpr int deepestNesting = 100;

/// A part of a filter: a constant, an SQL value of some field's type, or else an SQL condition.
struct Term {
  std::optional<Value> constant = {};
  Sql sql = {};
  const Field* type = nullptr;

  bool isCondition() const { return !constant && !type; }
};

struct Comparison {
  std::string_view sign;
  bool (*holds)(std::partial_ordering);
};

// The longer signs come first, as they start like the shorter ones.
constexpr Comparison comparisons[] = {{"<>", std::is_neq}, {"<=", std::is_lteq}, {">=", std::is_gteq},
                                      {"=", std::is_eq},   {"<", std::is_lt},    {">", std::is_gt}};

// Carries neither constant nor type, so the answer counts as a condition: 'A' = 'B' becomes 1 = 0.
Term truth(bool holds) { return {.sql = holds ? "1 = 1" : "1 = 0"}; }

class Parser {
 public:
  Parser(std::string_view filter, const Resolver& resolve) : filter_(filter), rest_(filter), resolve_(resolve) {}

  Sql parse() {
    const Term term = disjunction();
    skipBlanks();
    if (!rest_.empty()) fail("Sobra texto al final");
    return "(" + condition(term) + ")";
  }

 private:
  Term disjunction() {
    if (++depth_ > deepestNesting) fail("Hay demasiados paréntesis");
    Term term = conjunction();
    while (takeWord("OR")) term = {.sql = "(" + condition(term) + " OR " + condition(conjunction()) + ")"};
    --depth_;
    return term;
  }

  // The chain needs no parentheses of its own: AND binds tighter than OR, and negation puts its
  // own around whatever it negates.
  Term conjunction() {
    Term term = negation();
    while (takeWord("AND")) term = {.sql = condition(term) + " AND " + condition(negation())};
    return term;
  }

  Term negation() {
    // Repeated NOTs are counted in a loop, so they use no stack, and a pair cancels out. NOT binds
    // looser than a comparison: NOT A = 1 negates the whole of A = 1.
    bool negated = false;
    while (takeWord("NOT")) negated = !negated;
    const Term term = comparison();
    return negated ? Term{.sql = "NOT (" + condition(term) + ")"} : term;
  }

  Term comparison() {
    // Takes one comparison at most. In A = B = C the second sign is left over, and the caller
    // stops at it.
    Term left = operand();
    for (const Comparison& comparison : comparisons) {
      if (take(comparison.sign)) return compare(left, comparison, operand());
    }
    return left;
  }

  Term operand() {
    if (take("(")) return closed(disjunction());
    if (take("'")) return {.constant = literal()};
    // These words are tried before the resolver, so a field with exactly such a name cannot be
    // reached.
    if (takeWord("UPPER")) return textFunction("UPPER", upper);
    if (takeWord("CLIP")) return textFunction("RTRIM", clip);
    if (takeWord("INSTRING")) return position();

    const std::string_view word = nextWord();
    rest_.remove_prefix(word.size());
    if (word.empty()) fail("Falta un valor");
    if (isNumber(word)) return {.constant = toNumber(word)};
    const std::optional<FilterName> name = resolve_(word);
    if (!name) fail(fmt::format("No se conoce el nombre {}", word));
    if (!name->column) return {.constant = name->field->value()};
    if (name->field->type() != FieldType::Date) return {.sql = *name->column, .type = name->field};
    // A null date counts as the earliest date, which is also what valueAs makes of day numbers up
    // to 0. Without this, a comparison with 0 would miss the null rows.
    return {.sql = fmt::format("COALESCE({}, {})", *name->column, earliestDate), .type = name->field};
  }

  // Starts after the opening quote, which operand has taken. For 'O''BRIEN' the first round adds
  // O, sees a second quote and keeps one; the next adds BRIEN and ends, giving O'BRIEN.
  std::string literal() {
    std::string text;
    while (true) {
      const std::size_t quote = rest_.find('\'');
      if (quote == std::string_view::npos) fail("Falta cerrar una comilla");
      text += rest_.substr(0, quote);
      rest_.remove_prefix(quote + 1);
      if (!rest_.starts_with('\'')) return sanitized(text);
      text += '\'';
      rest_.remove_prefix(1);
    }
  }

  Term textFunction(const char* sqlName, std::string (*function)(std::string_view)) {
    expect("(");
    const Term argument = closed(disjunction());
    // A constant is converted here, and stays a constant that can still be compared or bound.
    if (argument.constant) return {.constant = function(argument.constant->text())};
    return {.sql = Sql(sqlName) + "(" + text(argument) + ")", .type = argument.type};
  }

  Term position() {
    // Static because the returned Term keeps a pointer to it. It tells valueAs that the result is
    // a number.
    static const Long wholeNumber;
    expect("(");
    const Sql sought = text(disjunction());
    expect(",");
    const Sql searched = text(disjunction());
    for (const std::string_view sign : {",", "1", ",", "1", ")"}) expect(sign);
    // The order is swapped: INSTRING names the sought text first, the SQL function the searched
    // one.
    return {.sql = Sql(connection().driver().dialect().position) + "(" + searched + ", " + sought + ")",
            .type = &wholeNumber};
  }

  Term compare(const Term& left, const Comparison& comparison, const Term& right) const {
    if (left.isCondition() || right.isCondition()) fail("Una condición no se puede comparar");
    if (left.constant && right.constant) return truth(comparison.holds(*left.constant <=> *right.constant));
    // Neither side is a condition, and not both are constants: one has a type.
    const Field& type = left.type ? *left.type : *right.type;  // NOLINT(clang-analyzer-core.NullDereference)
    return {.sql = valueAs(type, left) + fmt::format(" {} ", comparison.sign) + valueAs(type, right)};
  }

  Sql valueAs(const Field& type, const Term& term) const {
    const bool isDate = type.type() == FieldType::Date;
    if (term.constant) {
      return isDate && term.constant->integer() <= 0 ? Sql(earliestDate)
                                                     : Sql::parameter(type, storable(*term.constant));
    }
    // Only text against non-text and date against non-date are refused; two numeric fields of
    // different types may be compared.
    if (term.type->isText() != type.isText() || (term.type->type() == FieldType::Date) != isDate) {
      fail("Se comparan campos de distinto tipo");
    }
    // Other programs leave texts padded with blanks, which a field never holds: texts compare without them.
    return type.isText() ? "RTRIM(" + term.sql + ")" : term.sql;
  }

  Sql text(const Term& term) const {
    if (term.constant) return Sql::parameter(term.constant->text());
    if (!term.type || !term.type->isText()) fail("Se esperaba un texto");
    return term.sql;
  }

  // A bare value becomes a comparison with a blank one. It goes through compare, so a constant is
  // settled at once and a column lends its type to the blank.
  Sql condition(const Term& term) const {
    return term.isCondition() ? term.sql : compare(term, {"<>", std::is_neq}, {.constant = Value()}).sql;
  }

  Term closed(Term term) {
    expect(")");
    return term;
  }

  // With nothing but blanks left the search returns npos, which min cuts to the length, as
  // remove_prefix must not go beyond it.
  void skipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\r\n"), rest_.size())); }

  /// The name, keyword or number that comes next; it is not taken.
  std::string_view nextWord() {
    skipBlanks();
    // A minus sign belongs to the word only at its start, so -5 is one word.
    const auto end =
        std::find_if_not(rest_.begin() + (rest_.starts_with('-') ? 1 : 0), rest_.end(),
                         [](unsigned char c) { return std::isalnum(c) || c == '_' || c == ':' || c == '.'; });
    return {rest_.begin(), end};
  }

  bool takeWord(std::string_view word) {
    // Compares the whole word, so a name such as ORDEN is not taken for OR.
    if (!equalsIgnoringCase(nextWord(), word)) return false;
    rest_.remove_prefix(word.size());
    return true;
  }

  bool take(std::string_view sign) {
    skipBlanks();
    if (!rest_.starts_with(sign)) return false;
    rest_.remove_prefix(sign.size());
    return true;
  }

  void expect(std::string_view sign) {
    if (!take(sign)) fail(fmt::format("Falta \"{}\"", sign));
  }

  [[noreturn]] void fail(std::string_view reason) const {
    throw DatabaseError(Failure::Filter, sanitized(fmt::format("{}: {}", reason, filter_)));
  }

  std::string_view filter_;
  std::string_view rest_;
  // Only a reference: the resolver must outlive the parser, which translateFilter ensures by using
  // it within one expression.
  const Resolver& resolve_;
  int depth_ = 0;
};

}  // namespace

Sql translateFilter(std::string_view filter, const Resolver& resolve) { return Parser(filter, resolve).parse(); }

}  // namespace qarn1
