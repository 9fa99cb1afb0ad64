#include "qarn1/costing/FormulationTree.h"
#include "qarn1/costing/Windows.h"
#include "qarn1/frame/Frame.h"

namespace qarn1 {
namespace {

/// The next matching row below the highlight. At the end, the user may start again below the product.
std::optional<int> BuscarEnArbol(QueueList& tree, const std::string& text, bool exact) {
  while (true) {
    if (const auto row = findRow(tree.rows(), tree.current() + 1, text, exact)) return row;
    const std::string question = "'" + text + "' not found.\n\nContinue search from beginning?";  // always in English
    if (ask(question, "Search results", {Answer::Yes, Answer::No}, Answer::Yes) != Answer::Yes) return std::nullopt;
    tree.highlight(0);
  }
}

}  // namespace

void WinTreePOCO() {
  TreeLocals locals;
  String<255> find{"LOC:FIND"};
  Byte exact{"LOC:EXACT"};
  Procedure window("WinTreePOCO", Qarn1038(locals, find, exact));
  window.help(
      "Todo lo que lleva un lote del producto, nivel por nivel. Escriba un texto y pulse Intro para buscarlo debajo "
      "de la fila marcada, y otra vez para hallar el siguiente; con la casilla de al lado, la fila entera debe ser "
      "igual. "
      "«Detallado» imprime también la imagen y las instrucciones.");
  FormulationTree tree(window, FormulationTree::Kind::Formulation, locals.DETALLE);
  QueueList& rows = tree.list();

  const auto takeRowText = [&](int row) { find = rows.rows()[row].cells.front(); };
  // A match leaves its whole row in the entry. While that stands, Enter goes on with the text that found it.
  std::string sought;
  std::optional<std::string> matched;
  rows.onNewSelection([&](int row) {
    takeRowText(row);
    matched.reset();
  });
  window.onAccepted("?LOC:FIND", [&] {
    if (!exact.isBlank() || find.text() != matched) sought = find.text();
    if (const auto row = BuscarEnArbol(rows, sought, !exact.isBlank())) {
      rows.highlight(*row);
      takeRowText(*row);
      matched = find.text();
    } else if (find.text() != matched) {
      matched.reset();
    }
  });
  window.Run();
}

}  // namespace qarn1
