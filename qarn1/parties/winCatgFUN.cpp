/*
 * Shows a marking list of categories and answers with the chosen ones as a parenthesised list. The
 * words go from the settings file to CatgLista, then to the QBR queue, and from there to the rows
 * on screen; marks travel back to QBR, which the processing buttons read. CatgLista first holds
 * the offered list and later the answer, so a caller must use it only after Response::Completed.
 */
#include <algorithm>

#include "platform/classes/INIClass.h"
#include "qarn1/frame/Frame.h"
#include "qarn1/parties/CategoryList.h"
#include "qarn1/parties/Windows.h"

namespace qarn1 {
namespace {

constexpr std::string_view kSection = "Categorias";
constexpr std::string_view kEntry = "Funcionarios";
constexpr std::string_view kDefaultList = "(Vendedor,Cobrador,Comprador,Encargado)";

/// Offers the categories of "CatgFUN.ini" for the employee in the buffer, and answers in CatgLista.
class CategoryPicker : public Procedure {
 public:
  CategoryPicker() : Procedure("winCatgFUN", Qarn1081()) {
    help(
        "Marque las categorías del funcionario con el ratón o la barra espaciadora y pulse «Procesar Marcados». "
        "Se ofrecen las diez primeras de la entrada «Funcionarios» del archivo " +
        file_.path() + ", que puede editarse.");
    onAsk([this] { load(); });
    // Only a missing entry is written, so what the user has saved meanwhile stays.
    onKill([this] { file_.Update(kSection, kEntry, file_.Fetch(kSection, kEntry, listRead_)); });

    // Screen rows count from 0 and queue positions from 1: marking row 0 updates QBR entry 1.
    list_.onMarked([this](int row) {
      QBR.get(row + 1);
      QBR.MARCA = list_.rows()[row].marked;
      QBR.put();
      showRows();
    });
    onAccepted("?Button1", [this] {
      for (CategoryRow& row : QBR) row.MARCA = 0;
      showRows();
    });
    onAccepted("?Button2", [this] {
      for (CategoryRow& row : QBR) row.MARCA = row.MARCA.isBlank();
      showRows();
    });
    onAccepted("?Button3", [this] { ProcesarCategorias(Rows::Marked); });
    onAccepted("?Button4", [this] { ProcesarCategorias(Rows::All); });
  }

 private:
  enum class Rows { All, Marked };

  void load() {
    // Without an entry in the file this yields the default list, which the closing handler then
    // writes, giving the user something to edit.
    listRead_ = file_.Fetch(kSection, kEntry, kDefaultList);
    CatgLista = listRead_;
    CargarCategorias();
    if (QBR.empty()) {
      message("Categorias no definidas", "", MessageIcon::Question);
      return close();
    }
    showRows();
    select("?LIST1");
  }

  static void CargarCategorias() {
    const std::string held = upper(FUN.CATEGORIA.text());
    QBR.free();
    for (const std::string& word : categoryWords(CatgLista.text())) {
      QBR.CATEGORIA = word;
      // An empty word would be found in any text, hence the blank test. The search is by
      // substring, so "Cobrador" is also marked for an employee who holds "Cobradores".
      QBR.MARCA = !QBR.CATEGORIA.isBlank() && held.find(upper(QBR.CATEGORIA.text())) != std::string::npos;
      QBR.add();
    }
  }

  void showRows() {
    std::vector<ListRow> rows;
    // The loop ends when get finds no entry at the position, one past the last.
    for (int position = 1; QBR.get(position); ++position) {
      rows.push_back(list_.rowFromFields());
      rows.back().marked = QBR.MARCA == 1;
    }
    list_.show(std::move(rows));
  }

  void ProcesarCategorias(Rows wanted) {
    // The count is taken before the walk, which clears the marks as it goes. With none marked the
    // answer is blank, yet still Completed.
    const int count = wanted == Rows::All ? QBR.size() : ContarMarcados();
    CatgLista = count == 0 ? "" : "(";
    RecorrerCategorias(wanted, count);
    GLO.TREG = 0;
    close(Response::Completed);
  }

  static int ContarMarcados() {
    return static_cast<int>(std::ranges::count_if(QBR, [](const CategoryRow& row) { return row.MARCA == 1; }));
  }

  void RecorrerCategorias(Rows wanted, int toAppend) {
    int walked = 0;
    for (CategoryRow& row : QBR) {
      // Percentage of the queue walked: four rows give 25, 50, 75 and 100.
      GLO.TREG = ++walked * 100 / QBR.size();
      Display();
      if (wanted == Rows::Marked) {
        if (row.MARCA != 1) continue;
        row.MARCA = 0;
      }
      // Skipped rows do not reach the countdown, so it hits 0 on the last appended word. With
      // Vendedor and Comprador marked, CatgLista grows from "(" to "(Vendedor," and then
      // "(Vendedor,Comprador)".
      AgregarCategoria(row, --toAppend == 0);
    }
  }

  static void AgregarCategoria(const CategoryRow& row, bool last) {
    CatgLista = CatgLista.text() + row.CATEGORIA.text() + (last ? ")" : ",");
  }

  QueueList& list_ = queueList("?LIST1");
  const INIClass file_{settingsFileNamed("CatgFUN.ini"), formerSettingsFile("CatgFUN.ini")};
  std::string listRead_;  // whole, where CatgLista holds only its first 255 characters
};

}  // namespace

void winCatgFUN() { CategoryPicker().Run(); }

}  // namespace qarn1
