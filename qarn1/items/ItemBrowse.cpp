#include "qarn1/items/ItemBrowse.h"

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
void mirrorDescription() {
  RDC.clear();
  Relate(ART).keyChild(RDC);
  RDC.DESCRIP = kOwnDescription;
  const Level found = Access(RDC).TryFetch(RDC.RDCLLAVE);
  RDC.DESCRIPCION = ART.DESCRIPCION;
  if (found == Level::Benign) Access(RDC).Update();
  if (found == Level::Notify) Access(RDC).Insert();
}

void defineOwnDescription() {
  DES.clear();
  primeScope(DES);
  DES.DESCRIP = kOwnDescription;
  if (Access(DES).TryFetch(DES.DESLLAVE) != Level::Notify) return;
  DES.DESCRIPCION = "Defincion 01 de Descripciones de Articulos";  // misspelt, and cut by the field, as it always was
  Access(DES).Insert();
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
  items.onResetFromAsk([&locals](Request request, Response response) {
    const bool saved = response == Response::Completed && request != Request::Delete;
    if (!saved || ART.DESCRIPCION == locals.formerDescription) return;
    mirrorDescription();
    defineOwnDescription();
  });
  browseBalances(window, items, locals.stock);

  window.onAccepted("?Button15", noteItem);
  window.opens("?Button15", WinDatART);
}

}  // namespace qarn1
