#pragma once

#include <span>
#include <string_view>

#include "qarn1/frame/Procedure.h"

// What the lists of third parties and of employees have in common. Each is "?BROWSE:1".

namespace qarn1 {

/// Every third party, by code on the first tab and by name on the second.
BrowseClass& browseParties(Procedure& window, std::string_view selectButton = "?Select:2");
/// Every employee, by code on the first tab and by name on the second.
BrowseClass& browseEmployees(Procedure& window);

/// The category test: leaves in the list the rows in whose `categories` the word occurs, in any case, even inside a
/// longer word.
void limitToCategory(BrowseClass& list, const Field& categories, std::string_view word);

/// A word that a category look-up knows, and the title that it gives the window.
struct Category {
  std::string_view word;
  std::string_view title;
};

/// Titles the window and limits its list after the word in GLO:STRING. A blank word does nothing. One that is not
/// `known` is erased, and the list stays whole under `generalTitle`.
void takeCategoryWord(Procedure& window, BrowseClass& list, const Field& categories, std::span<const Category> known,
                      std::string_view generalTitle);

/// The look-up of `code`, which leaves `word` in GLO:STRING for its picker, whether or not that opens. The button
/// name may be blank.
LookUp& categoryLookUp(Procedure& form, Field& code, std::string_view buttonName, std::string_view word);

}  // namespace qarn1
