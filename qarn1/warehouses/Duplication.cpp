#include "qarn1/warehouses/Duplication.h"

#include <fmt/core.h>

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
    try {
      const bool hadRows = walk(step, [&] {
        warehouse = target_;
        if (copies.add() != Level::Benign) throw lastError();
      });
      if (copies.finish() != Level::Benign) throw lastError();
      return hadRows;
    } catch (const TableError&) {
      copies.finish();  // what was copied before the failure stays
      throw;
    }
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
};

}  // namespace

void DuplicarSegunCopia(WindowManager& window, Field& progressText) {
  try {
    Duplication(window, progressText).run(upper(GLO.COPIA.text()));
  } catch (const TableError& error) {
    stopWithSqlError(error);
  }
}

}  // namespace qarn1
