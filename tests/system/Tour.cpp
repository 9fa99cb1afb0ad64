/*
 * Takes a test or tool through the procedures of kProcedures. tour() pairs each label with the
 * table that its form updates and its category word, visit() puts sample rows into the table
 * buffers and opens the procedure, and leave() closes windows until the driver has a response. The
 * samples are read from the database, so enterDemonstration() has to run before the first visit. A
 * label missing from kForms counts as no form, which decides its usual request and whether an
 * insertion is primed.
 */
#include "tests/system/Tour.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

#include "host/demo/Demonstration.h"
#include "platform/classes/FileManager.h"
#include "qarn1/Procedures.h"
#include "suite/dictionary/Dictionary.h"
#include "suite/dictionary/Globals.h"
#include "suite/framework/Session.h"
#include "tests/driver/Suite.h"

namespace qarn1 {
namespace {

/// The row that a buffer holds when a procedure is opened: the first that meets the condition.
struct Sample {
  std::string_view table;
  std::string_view condition = "1 = 1";
};

constexpr std::string_view kOfItem = "ARTICULO = 'PT001'";
constexpr std::string_view kOfFormulation = "ARTICULO = 'PT001' AND TIPO = 'I'";
constexpr std::string_view kOfCustomer = "IDTERCERO = 'C002'";
// Shared by LIV, ARTL and SAIL, so that their three buffers speak of one lot, the item's highest.
constexpr std::string_view kOfLot = "LOTENROINTERNO = (SELECT MAX(LOTENROINTERNO) FROM ARTL WHERE ARTICULO = 'PT001')";

constexpr Sample kSamples[] = {
    {"BDG"},
    {"CAI"},
    {"AAT", "AGRUPACION = 'DOLO'"},
    {"AAI", "AGRUPACION = 'DOLO'"},
    {"VSS"},
    {"UNI", "UND = 'KG'"},
    {"UNC", "UND = 'KG'"},
    {"GSI"},
    {"FFO"},
    {"ETN"},
    {"UEP"},
    {"DES"},
    {"RDC", kOfItem},
    {"ART", kOfItem},
    {"PRO", kOfCustomer},
    {"PCU", kOfCustomer},
    {"SCE", kOfCustomer},
    {"FUN"},
    {"CLA"},
    {"DCT"},
    {"GSA", "UPG = 'AC'"},
    {"GSAP", "UPG = 'AC'"},
    {"LIV", kOfLot},
    {"ARTL", kOfLot},
    {"SAIL", kOfLot},
    {"POCO", kOfFormulation},
    {"POCI", kOfFormulation},
    {"TRA", "TRANS = 'SP'"},
    {"TRR", "TRANS = 'SP'"},
    {"PORC", "PROCESO = 'DESPACHO'"},
    {"PORE", "PROCESO = 'DESPACHO'"},
    {"PORP", "PROCESO = 'DESPACHO'"},
    {"PORA", kOfItem},
    {"VGSD", "IDENTIFICADOR = 'PT001'"},
    {"LIP"},
    {"MND"},
    {"RLP", "CODIGO_ITEM = 'PT001'"},
    {"DSC"},
};

Table& tableNamed(std::string_view label) {
  const std::vector<Table*> tables = allTables();
  return **std::ranges::find(tables, label, &Table::label);
}

/// Any row will do once a test has changed or deleted the sample.
void load(const Sample& sample) {
  Table& table = tableNamed(sample.table);
  std::string order;
  for (const Field* field : table.identity().fields())
    order += fmt::format("{}{}", order.empty() ? "" : ", ", field->label());
  FileManager& rows = Access(table);
  // The condition only sorts: rows that meet it get 0 and come first, the others 1. With UND =
  // 'KG' gone, the first unit by identity is taken instead. The identity fields also settle ties,
  // which keeps the choice steady from run to run.
  rows.sendSql(fmt::format("SELECT * FROM {} ORDER BY CASE WHEN {} THEN 0 ELSE 1 END, {} LIMIT 1", sample.table,
                           sample.condition, order));
  // When no row comes, the buffer stays as fillBuffers cleared it.
  if (rows.Next() == Level::Benign) rows.Fetch(table.identity());
}

// Order matters: clearing wipes what the last visit left, the common samples follow, and the
// special rows then replace some of them, as P001 does C002 in PRO. Priming comes after the
// loading, which would otherwise overwrite it.
void fillBuffers(const Stop& stop, Request request) {
  for (Table* table : allTables()) table->clear();
  for (const Sample& sample : kSamples) load(sample);
  if (stop.label.ends_with("VGSDPRO")) {
    load({"PRO", "IDTERCERO = 'P001'"});
    load({"VGSD", "IDENTIFICADOR = 'P001'"});
  }
  if (stop.label == "FrmVGSDTRA") load({"VGSD", "IDENTIFICADOR = 'SP'"});
  if (stop.isForm() && request == Request::Insert) tableNamed(stop.table).prime();

  GLO.ARTICULO = "PT001";
  GLO.UND = "KG";
  GLO.COPIA = "ART";
  GLO.STRING = stop.category;
  GLO.FILTRADO.clear();
  QCL.get(1);
}

}  // namespace

// FrmART gives QARN1:FRMART, so whoever compares it must put the driver's label in capitals too.
std::string Stop::window() const { return upper(fmt::format("Qarn1:{}", label)); }

// The table is asked first, so BrwUNCf changes like a form in spite of its prefix; SlcPORC
// selects, and BrwPORC gets no request.
Request Stop::usualRequest() const {
  if (isForm()) return Request::Change;
  return label.starts_with("Slc") ? Request::Select : Request::None;
}

namespace {

/// The table that each form updates.
constexpr std::pair<std::string_view, std::string_view> kForms[] = {
    {"FrmBDG", "BDG"},      {"FrmCAI", "CAI"},      {"FrmAAT", "AAT"},      {"FrmAAI", "AAI"},   {"FrmVSS", "VSS"},
    {"FrmUNI", "UNI"},      {"FrmUNC", "UNC"},      {"BrwUNCf", "UNC"},     {"FrmGSI", "GSI"},   {"FrmFFO", "FFO"},
    {"FrmETN", "ETN"},      {"FrmUEP", "UEP"},      {"FrmDES", "DES"},      {"FrmRDC", "RDC"},   {"FrmART", "ART"},
    {"FrmARTFLA", "ART"},   {"FrmFUN", "FUN"},      {"FrmCLA", "CLA"},      {"FrmDCT", "DCT"},   {"FrmGSA", "GSA"},
    {"FrmGSAGSAP", "GSAP"}, {"FrmPCU", "PCU"},      {"FrmSCE", "SCE"},      {"FrmLIV", "LIV"},   {"FrmLIVFLA", "LIV"},
    {"FrmARTL", "ARTL"},    {"FrmLIVARTL", "LIV"},  {"FrmPOCO", "POCO"},    {"FrmPOCI", "POCI"}, {"FrmTRA", "TRA"},
    {"FrmTRR", "TRR"},      {"FromPORC", "PORC"},   {"FrmPORE", "PORE"},    {"FrmPORP", "PORP"}, {"FrmPORA", "PORA"},
    {"FrmVGSDTRA", "VGSD"}, {"FrmVGSDART", "VGSD"}, {"FrmVGSDPRO", "VGSD"}, {"FrmLIP", "LIP"},   {"FrmMND", "MND"},
    {"FrmRLP", "RLP"},      {"FrmDSC", "DSC"},
};

/// The category word that a list of one kind of party expects.
constexpr std::pair<std::string_view, std::string_view> kCategories[] = {{"SlcPROcatg", "Proveedor"},
                                                                         {"SlcFUNcatg", "Comprador"}};

// A label without a pair gives an empty view, which Stop::isForm() reads as no table.
std::string_view lookUp(std::span<const std::pair<std::string_view, std::string_view>> pairs, std::string_view label) {
  const auto found = std::ranges::find(pairs, label, &std::pair<std::string_view, std::string_view>::first);
  return found == pairs.end() ? std::string_view() : found->second;
}

}  // namespace

const std::vector<Stop>& tour() {
  // Built at the first call and kept, so the reference stays good for the rest of the run.
  static const std::vector<Stop> stops = [] {
    std::vector<Stop> all;
    for (const ProcedureEntry& procedure : kProcedures) {
      all.push_back({procedure.label, lookUp(kForms, procedure.label), lookUp(kCategories, procedure.label)});
    }
    return all;
  }();
  return stops;
}

void enterDemonstration(const std::string& address) {
  openSuiteDatabase(address, fillDemonstration);
  enterSuite(address);
}

void visit(WindowDriver& driver, const Stop& stop, Request request) {
  // The buffers are filled before any window opens, the ones that merely lead to the wanted one
  // included. Only the last branch passes the request on; the three detours open without it.
  driver.run([&] { fillBuffers(stop, request); });
  if (stop.label == "BrwVGSDTRA") {  // the only one that is not exported
    driver.open("WinDatTRA").press("?Button7");
  } else if (stop.label == "FrmQCL") {  // edits a row of its caller's queue
    driver.open("wincla").press("?Button2");
  } else if (stop.label == "RptPOCI") {  // prints the formulation that was last exploded
    driver.open("WinTreePOCO").close().openReport("PT001", 0, 1, 1).press("?OK");
  } else {
    driver.open(stop.label, request);
  }
}

void leave(WindowDriver& driver) {
  constexpr int kMostWindows = 50;
  // A response ends the loop, at once if it is already there. A window that refuses to go would
  // keep it running for ever, so after fifty closings the next pass throws and names it.
  for (int closed = 0; !driver.response(); ++closed) {
    if (closed == kMostWindows) throw DriverError(driver.top() + " does not close");
    driver.close();
  }
}

}  // namespace qarn1
