/*
 * Builds the lists of parties and employees that several windows share, and carries a category
 * word from a form to its picker. categoryLookUp leaves the word in GLO.STRING; the picker then
 * calls takeCategoryWord, which turns it into a title and a filter on its list.
 */
#include "qarn1/parties/PartyLists.h"

#include <fmt/core.h>

#include <algorithm>

#include "suite/business/FNSQLFMT.h"
#include "suite/dictionary/Globals.h"
#include "suite/dictionary/Parties.h"

namespace qarn1 {

BrowseClass& browseParties(Procedure& window, std::string_view selectButton) {
  return window.browse("?BROWSE:1", PRO)
      .order(PRO.PROLLAVE, "?PRO:IDTERCERO")
      .order(PRO.PROLLAVE1, "?PRO:RAZONSOCIAL")
      .selects(selectButton);
}

BrowseClass& browseEmployees(Procedure& window) {
  return window.browse("?BROWSE:1", FUN)
      .order(FUN.FUNLLAVE, "?FUN:IDFUNCIONARIO")
      .order(FUN.FUNLLAVE1, "?FUN:NOMBRE")
      .selects();
}

// A filter, so that the database skips the rows: a rare category would otherwise bring the whole table over.
void limitToCategory(BrowseClass& list, const Field& categories, std::string_view word) {
  list.SetFilter(fmt::format("INSTRING(UPPER({}), UPPER({}), 1, 1)", FNSQLFMT(word), categories.name()));
}

void takeCategoryWord(Procedure& window, BrowseClass& list, const Field& categories, std::span<const Category> known,
                      std::string_view generalTitle) {
  const std::string word = GLO.STRING.text();
  if (word.empty()) return;
  // The whole word must match, in any case: "vendedor" finds "Vendedor", but "Vendedores" finds
  // nothing and leaves the list unfiltered.
  const auto category =
      std::ranges::find_if(known, [&](const auto& each) { return equalsIgnoringCase(each.word, word); });
  if (category == known.end()) {
    window.window().setTitle(std::string(generalTitle));
    GLO.STRING.clear();
  } else {
    window.window().setTitle(std::string(category->title));
    limitToCategory(list, categories, category->word);
  }
}

LookUp& categoryLookUp(Procedure& form, Field& code, std::string_view buttonName, std::string_view word) {
  // The handler runs long after this call returns, so it owns a copy of the word instead of the
  // caller's view.
  const auto leaveWord = [word = std::string(word)] { GLO.STRING = word; };
  form.onAccepted("?" + code.name(), leaveWord);
  if (!buttonName.empty()) form.onAccepted(buttonName, leaveWord);
  return form.lookUp(code, buttonName);
}

}  // namespace qarn1
