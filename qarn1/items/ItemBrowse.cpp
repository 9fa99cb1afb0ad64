#include "qarn1/items/ItemBrowse.h"

#include "platform/classes/Attempt.h"
#include "platform/classes/RelationManager.h"
#include "qarn1/frame/Frame.h"
#include "qarn1/items/ItemList.h"
#include "suite/dictionary/Catalogues.h"

namespace qarn1 {
namespace {

/// The number of the alternate description that mirrors the item's own.
constexpr int kOwnDescription = 1;

/// Alternate description 01 takes the description of the item in the buffer. It needs no removing when the item is
/// deleted: the relation does that, in the deletion's own transaction.
bool mirrorDescription() {
  RDC.clear();
  Relate(ART).keyChild(RDC);
  RDC.DESCRIP = kOwnDescription;
  const Level found = Access(RDC).TryFetch(RDC.RDCLLAVE, Lock::Rows);
  if (found == Level::Fatal) return false;
  RDC.DESCRIPCION = ART.DESCRIPCION;
  return (found == Level::Benign ? Access(RDC).Update() : Access(RDC).Insert()) == Level::Benign;
}

/// Another clerk may define it at the same moment, and then it is there.
bool defineOwnDescription() {
  DES.clear();
  primeScope(DES);
  DES.DESCRIP = kOwnDescription;
  const Level found = Access(DES).TryFetch(DES.DESLLAVE);
  if (found != Level::Notify) return found == Level::Benign;
  DES.DESCRIPCION = "Defincion 01 de Descripciones de Articulos";  // misspelt, and cut by the field, as it always was
  if (Access(DES).TryInsert() != Level::Fatal) return true;
  reported(DES, Level::Fatal);
  return false;
}

}  // namespace

void setUpItemBrowse(Procedure& window, ItemBrowseLocals& locals, WindowProcedure form) {
  GLO.COPIA = "ART";
  const auto noteItem = [] { GLO.ARTICULO = ART.ARTICULO; };

  BrowseClass& items = browseItems(window, mainItemOrders(), locals.kindWord).updatesWith(form);
  items.onNewSelection(noteItem);
  items.onAsk([&locals](Request) {
    locals.formerDescription = ART.DESCRIPCION;
    return true;
  });
  // In the item's own transaction, so that an item is never kept without its description, nor one without the other.
  items.writesAlong([&locals](Request request) {
    if (request == Request::Delete || ART.DESCRIPCION == locals.formerDescription) return true;
    return mirrorDescription() && defineOwnDescription();
  });
  browseBalances(window, items, locals.stock);

  window.onAccepted("?Button15", noteItem);
  window.opens("?Button15", WinDatART);
}

}  // namespace qarn1
