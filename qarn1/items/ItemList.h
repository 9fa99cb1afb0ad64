#pragma once

#include <string_view>
#include <vector>

#include "qarn1/frame/Procedure.h"
#include "suite/dictionary/Items.h"

// What the lists of items have in common, in this subsystem and in others. The list is "?BROWSE:1", and its order
// follows the tabs of "?CURRENTTAB".

namespace qarn1 {

/// "Unico" for "U", "Compuesto" for "C" and "Indefinido" for anything else, a lower-case letter included.
std::string_view itemKindWord(const Value& kind);

enum class ItemOrder { Code, Description, Presentation, AlternateDescription, AlternateId };

/// The windows word their tabs in one of two ways.
enum class ItemWording {
  Enquiry,  ///< "Por Articulo" with "&Articulo :", and "Por Id. Alterna"
  Master    ///< "Por Artículo" with "&Artículo:", and "Por Identificacion Alterna"
};

using ItemOrders = std::vector<ItemOrder>;

/// The code and the description.
ItemOrders mainItemOrders();
/// All five, as they are declared.
ItemOrders allItemOrders();

/// A tab with its locator for each order, named "?TAB:1" and so on. `onFirstTab` stands beside the first locator.
Controls itemTabs(const ItemOrders& orders, ItemWording wording, Controls onFirstTab = {});

/// The two alternate texts of an item under one heading, "ALTERNAS".
Column alternateDescriptionColumn();
Column alternateIdColumn();
Column lastTransactionColumn();

/// Sets up the list of the current warehouse's items, with "?Select:2". For each row it puts the kind in words into
/// `kindWord`, and then runs `computeMore`.
BrowseClass& browseItems(Procedure& window, const ItemOrders& orders, Field& kindWord,
                         BrowseClass::Action computeMore = {});

/// Sets up "?LIST", the monthly balances (SAI) of the highlighted item. `stock` gets each row's stock at the month's
/// end, as exactly as its type can hold it.
BrowseClass& browseBalances(Procedure& window, BrowseClass& items, Field& stock);

}  // namespace qarn1
