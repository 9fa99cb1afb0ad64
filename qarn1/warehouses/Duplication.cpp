#include "qarn1/warehouses/Duplication.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/classes/BulkInsert.h"
#include "qarn1/frame/KeptBuffers.h"
#include "qarn1/frame/SqlReport.h"
#include "suite/business/FNSQLFMT.h"
#include "suite/dictionary/Catalogues.h"
#include "suite/dictionary/Globals.h"
#include "suite/dictionary/Items.h"
#include "suite/dictionary/Parties.h"
#include "suite/dictionary/Prices.h"
#include "suite/dictionary/Transactions.h"
#include "suite/dictionary/Warehouses.h"

namespace qarn1 {
namespace {

/// What a table's rows are called in the account of a run, and whether the word is feminine.
struct Noun {
  std::string_view label;
  std::string_view plural;
  bool isFeminine;
};

constexpr Noun kNouns[] = {
    {"ART", "Artículos", false},
    {"RLP", "Precios", false},
    {"DES", "Descripciones", true},
    {"RDC", "Descripciones de artículos", true},
    {"UEP", "Unidades de empaque", true},
    {"GSI", "Clases de artículos", true},
    {"GSA", "Grupos de suministro", false},
    {"GSAP", "Proveedores de grupos de suministro", false},
    {"CAI", "Períodos", false},
    {"VSS", "Parámetros de solicitudes", false},
};

/// The rows of one table that a run read from the source, and those of them that went into the target.
struct Tally {
  const Table* table;
  std::int64_t read = 0;
  std::int64_t copied = 0;

  std::string line(const std::string& target) const {
    const auto noun = std::ranges::find(kNouns, table->label(), &Noun::label);
    const std::string plural = noun == std::end(kNouns) ? std::string(table->label()) : std::string(noun->plural);
    const bool isFeminine = noun != std::end(kNouns) && noun->isFeminine;
    std::string line = fmt::format("{}: {} copiad{}{}", plural, copied, isFeminine ? 'a' : 'o', copied == 1 ? "" : "s");
    if (read > copied)
      line += fmt::format(", {} ya estaba{} en la bodega {}", read - copied, read - copied == 1 ? "" : "n", target);
    return line;
  }
};

/// One pass over some rows of a table.
struct Step {
  Table& table;
  std::string counted;   // the count statement, from behind the table's name
  std::string selected;  // likewise the select statement
  std::string_view caption;
  std::vector<const Field*> progressKey;
};

/// One run of the duplication. The steps that answer say whether the source had any rows.
class Duplication {
 public:
  Duplication(WindowManager& window, Field& progressText) : window_(window), progressText_(progressText) {}

  /// What the run did, table by table, in the order they were copied.
  const std::vector<Tally>& tallies() const { return tallies_; }

  void run(const std::string& word) {
    if (word == "ART") DuplicarART();
    if (word == "TRA") DuplicarTRA();
    if (word == "UEP") DuplicarUEP();
    if (word == "LIP") DuplicarListas();
    if (word == "DES") DuplicarDES();
    if (word == "CAI") DuplicarCAI();
    if (word == "GSI") DuplicarGSI();
    if (word == "GSA") DuplicarGSA();
    if (word == "VSS") DuplicarVSS();
  }

 private:
  void DuplicarART() {
    if (!copyWarehouse(ART, " Duplicando  Articulos ", {&ART.ARTICULO})) return;
    DuplicarListas();
    DuplicarDES();
    DuplicarRDC();
    DuplicarUEP();
    DuplicarGSI();
    DuplicarGSA();
  }

  void DuplicarDES() { copyWarehouse(DES, " Descripciones  ", {&DES.DESCRIP}); }
  /// Only the descriptions of items that the target holds: an item added while the copy runs is missing there, and
  /// its descriptions with it.
  void DuplicarRDC() {
    const std::string ofSource = fmt::format("  WHERE RDC.COMPANIA = {} AND RDC.BODEGA   = {}", company_, source_);
    const std::string ofItemsCopied = fmt::format(
        "{} AND EXISTS (SELECT 1 FROM ART WHERE ART.COMPANIA = RDC.COMPANIA AND ART.BODEGA = {} AND ART.ARTICULO = "
        "RDC.ARTICULO)",
        ofSource, FNSQLFMT(target_));
    copy({RDC, ofSource, ofItemsCopied, " Duplicando Descripciones  ", {&RDC.ARTICULO}}, RDC.BODEGA);
  }
  void DuplicarUEP() { copyWarehouse(UEP, " Unidades de Empaque  ", {&UEP.UND_EPQ}); }
  void DuplicarGSI() { copyWarehouse(GSI, " Duplicando Clase de Articulos  ", {&GSI.SINONIMO}); }
  void DuplicarCAI() { copyWarehouse(CAI, " Duplicando Calendarios  ", {&CAI.ANO, &CAI.MES}); }
  void DuplicarGSAP() { copyWarehouse(GSAP, " Duplicando Grupos de Suministro Proveedor ", {&GSAP.UPG}); }

  void DuplicarGSA() {
    if (copyWarehouse(GSA, " Duplicando Grupos de Suministro  ", {&GSA.UPG}, " WHERE")) DuplicarGSAP();
  }

  void DuplicarVSS() {
    const std::string where = "  WHERE VSS.BODEGA   = " + source_;
    copy({VSS, where, where, " Duplicando VARIABLES POR USO ", {&VSS.BODEGA}}, VSS.BODEGA);
  }

  /// The lists themselves are shared by all warehouses: only their prices are copied.
  void DuplicarListas() {
    const std::string where = "  WHERE LIP.IDENTIFICADOR = " + FNSQLFMT("Bodega");
    walk({LIP, where, where, " Listas  ", {&LIP.LISTA_PRECIOS}}, [this] { DuplicarRLP(); });
  }

  /// The count takes in the prices of every warehouse, so the bar may stop short of its end.
  void DuplicarRLP() {
    const std::string ofList =
        fmt::format("  WHERE RLP.CNSLIP = {} AND RLP.LISTA_PRECIOS   = {} AND RLP.IDENTIFICADOR = {}",
                    FNSQLFMT(LIP.CNSLIP), FNSQLFMT(LIP.LISTA_PRECIOS), FNSQLFMT("Bodega"));
    const std::string ofSource = ofList + " AND RLP.CODIGO_IDENTIFICADOR   = " + source_;
    copy({RLP, ofList, ofSource, " Duplicando Listas de Precios  ", {&RLP.CODIGO_IDENTIFICADOR}},
         RLP.CODIGO_IDENTIFICADOR);
  }

  /// Transaction types belong to the company, so every warehouse has them already.
  void DuplicarTRA() {
    const std::string ofCompany = "  WHERE TRA.COMPANIA = " + company_ + " ORDER BY TRA.TRANS";
    walk({TRA, "", ofCompany, " Transacciones  ", {&TRA.TRANS}}, [] {});
  }

  bool copyWarehouse(Table& table, std::string_view caption, std::vector<const Field*> progressKey,
                     std::string_view where = "  WHERE") {
    const std::string condition =
        fmt::format("{0} {1}.COMPANIA = {2} AND {1}.BODEGA   = {3}", where, table.label(), company_, source_);
    return copy({table, condition, condition, caption, std::move(progressKey)}, table.column("BODEGA"));
  }

  bool copy(const Step& step, Field& warehouse) {
    BulkInsert copies(step.table);
    Tally& tally = tallyOf(step.table);
    const std::int64_t copiedBefore = tally.copied;
    try {
      const bool hadRows = walk(step, [&] {
        ++tally.read;
        warehouse = target_;
        if (copies.add() != Level::Benign) throw lastError();
      });
      const Level finished = copies.finish();
      tally.copied = copiedBefore + copies.inserted();
      if (finished != Level::Benign) throw lastError();
      return hadRows;
    } catch (const TableError&) {
      copies.finish();  // what was copied before the failure stays
      tally.copied = copiedBefore + copies.inserted();
      throw;
    }
  }

  Tally& tallyOf(const Table& table) {
    const auto found = std::ranges::find(tallies_, &table, &Tally::table);
    return found != tallies_.end() ? *found : tallies_.emplace_back(Tally{.table = &table});
  }

  /// A count or a select that fails only ends its own step. A fetch that fails throws its TableError.
  bool walk(const Step& step, const std::function<void()>& takeRow) {
    processed_ = total_ = 0;
    GLO.TREG = 0;
    send(WDUM, fmt::format("Select Count(*) from {}{}", step.table.label(), step.counted),
         [this] { total_ = WDUM.C1.integer(); });
    if (total_ < 1) return false;

    const KeptBuffers guard{&step.table};  // the window that asked for the copy may be working on its row
    send(step.table, fmt::format("Select * from {}{}", step.table.label(), step.selected), [&] {
      advance(step);
      takeRow();
    });
    return true;
  }

  static void send(Table& table, const std::string& statement, const std::function<void()>& takeRow) {
    FileManager& rows = Access(table);
    if (rows.sendSql(statement) != Level::Benign) return stopWithSqlError();
    Level fetched;
    while ((fetched = rows.TryNext()) == Level::Benign) takeRow();
    if (fetched == Level::Fatal) throw lastError();
  }

  void advance(const Step& step) {
    ++processed_;
    GLO.TREG = total_ > 0 ? processed_ * 100 / total_ : 0;
    if (!window_.isDisplayDue()) return;
    std::string key;
    for (const Field* field : step.progressKey) key += (key.empty() ? "" : " ") + field->text();
    progressText_ = std::string(step.caption) + key;
    window_.Display();
  }

  WindowManager& window_;
  Field& progressText_;
  // Taken once, since another window may change the current warehouse meanwhile. The first two are SQL literals.
  const std::string company_ = FNSQLFMT(GLO.CIAUSR);
  const std::string source_ = FNSQLFMT(GLO.BODEGA);
  const Value target_ = GLO.BODEGA_C;
  // One pair for the whole run: the prices of a list overwrite that of the walk over the lists.
  std::int64_t processed_ = 0;
  std::int64_t total_ = 0;
  std::vector<Tally> tallies_;
};

}  // namespace

std::string DuplicarSegunCopia(WindowManager& window, Field& progressText) {
  const std::string source = GLO.BODEGA.text();
  const std::string target = GLO.BODEGA_C.text();
  Duplication duplication(window, progressText);
  bool isCutShort = false;
  try {
    duplication.run(upper(GLO.COPIA.text()));
  } catch (const TableError& error) {
    stopWithSqlError(error);
    isCutShort = true;
  }

  std::vector<std::string> lines;
  for (const Tally& tally : duplication.tallies()) {
    if (tally.read > 0) lines.push_back(tally.line(target));
  }
  if (isCutShort) {
    lines.insert(lines.begin(),
                 fmt::format("La copia a la bodega {} se interrumpió; lo copiado queda allí, y repetirla "
                             "la completa.",
                             target));
  } else if (lines.empty()) {
    lines.push_back(fmt::format("Terminado: la bodega {} no tiene nada que copiar.", source));
  } else {
    lines.insert(lines.begin(), fmt::format("Terminada la copia de la bodega {} a la bodega {}:", source, target));
  }
  return fmt::format("{}", fmt::join(lines, "\n"));
}

}  // namespace qarn1
