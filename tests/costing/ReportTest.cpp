/*
 * Prints the bakery's formulation from the WinTreePOCO window to each destination and checks the
 * preview, the files left behind and the messages on failure. print() fills in the destination
 * form, and contentsOf() reads the resulting file from the test's own folder, which is the working
 * directory meanwhile. One test at the end has no report and cancels a batch in a small window of
 * its own.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/classes/PrintPreview.h"
#include "platform/classes/WindowManager.h"
#include "tests/costing/Bakery.h"

namespace qarn1 {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr const char* kPreview = "Qarn1:RptPOCI:Preview";
// The numbers are the rows of ?KPW:DESTINO, counted from 1, so the order must match that list.
enum Destination { Printer = 1, Disk, CommaSeparated, Metafile, Email };

// A file that is missing gives an empty string, just as an empty one does.
std::string contentsOf(const std::string& path) {
  return (std::ostringstream() << std::ifstream(path, std::ios::binary).rdbuf()).str();
}

/// The files go to the test's own folder, under a base name that a shell would take apart.
class FormulationReport : public Bakery<WindowTest> {
 protected:
  FormulationReport() { std::filesystem::current_path(database.folder()); }
  // Working directory and PATH belong to the whole process, so they are restored for the tests
  // that follow.
  ~FormulationReport() override {
    std::filesystem::current_path(directory_);
    setenv("PATH", path_.c_str(), 1);
  }

  // Opens the report window only if none is open, so a test can print several times. The detail
  // box is pressed, not set: a later call without detail leaves it as it was.
  void print(Destination destination, bool detail = false, const std::string& baseName = "a $b") {
    if (driver.windows().empty()) driver.open("WinTreePOCO");
    if (detail) driver.press("?LOC:DETALLE");
    driver.press("?Button5").choose("?KPW:DESTINO", destination).type("?KPW:TMPFILE", baseName).press("?OK");
  }

 private:
  // Initialised before the constructor's body changes the directory, so it still holds the former
  // one.
  std::filesystem::path directory_ = std::filesystem::current_path();
  std::string path_ = std::getenv("PATH");
};

TEST_F(FormulationReport, ThePreviewTurnsPagesAndZoomsFromTheKeyboard) {
  addManyLines(90);
  print(Printer);
  ASSERT_EQ(driver.top(), kPreview);
  EXPECT_EQ(driver.text("?Paginas"), "de 3");
  EXPECT_THAT(driver.text("?Hoja"), HasSubstr("03\t===> HARINA\tHarina\t2.50\tKG\tKilos\n"));
  EXPECT_THAT(driver.key("PgDown").text("?Hoja"), HasSubstr("Pagina    2"));
  // PgDown on the last page has to stay there.
  EXPECT_THAT(driver.key("End").key("PgDown").text("?Hoja"),
              testing::AllOf(HasSubstr("Pagina    3"), HasSubstr("X90")));
  // The instructions belong to the detail, which was not asked for.
  EXPECT_THAT(driver.text("?Hoja"), Not(HasSubstr("Amasar")));
  EXPECT_EQ(driver.keys("++-").text("?ZOOM"), "125 %");

  EXPECT_EQ(driver.key("Esc").top(), "Qarn1:WinTreePOCO");
  driver.set("KPW:LANDSCAPE", 1);
  print(Printer);
  EXPECT_EQ(driver.text("?Paginas"), "de 4");
  // The zoom outlives the preview in which it was chosen.
  EXPECT_EQ(driver.text("?ZOOM"), "125 %");
  // Puts the setting back, since print() does not touch it.
  driver.set("KPW:LANDSCAPE", 0);
}

TEST_F(FormulationReport, TheDestinationAndThePreviewShowTheirHelp) {
  driver.open("WinTreePOCO").press("?Button5");
  for (const char* key : {"F1", "Alt+F11"}) {
    EXPECT_EQ(driver.key(key).title(), "Ayuda de Destino del Reporte") << key;
    EXPECT_THAT(driver.text("?TEXTO"), HasSubstr("adónde va el reporte"));
    driver.key("Esc");
  }
  driver.press("?OK");
  ASSERT_EQ(driver.top(), kPreview);
  EXPECT_THAT(driver.key("F1").title(), StartsWith("Ayuda de Vista previa - "));
  EXPECT_THAT(driver.text("?TEXTO"), HasSubstr("página por página"));
}

TEST_F(FormulationReport, APreviewOfNoPageSaysSoAndShowsNone) {
  bool printed = false;
  driver.start([&] { previewPages(kPreview, "Vacío", {}, [&] { return printed = true; }); }).settle();
  EXPECT_EQ(driver.message(), "El reporte no tiene páginas.");
  EXPECT_TRUE(driver.answer().windows().empty());
  EXPECT_FALSE(printed);
}

TEST_F(FormulationReport, LongInstructionsAreWrappedAndLoseNothing) {
  // Neither run of characters has a blank to break at, so the wrapping must cut inside the word.
  // The counts show that no character is lost at a cut, and the missing run of 100 shows that the
  // cuts were made.
  sql("UPDATE POCO SET INSTRUCCIONES = '" + std::string(300, '|') + "\n\n" + std::string(200, '@') + "'");
  print(Printer, true);
  const std::string page = driver.text("?Hoja");
  EXPECT_EQ(std::ranges::count(page, '|'), 300);
  EXPECT_EQ(std::ranges::count(page, '@'), 200);
  EXPECT_THAT(page, Not(HasSubstr(std::string(100, '@'))));
}

TEST_F(FormulationReport, EachLogoSettingPrintsOnceAndWritesOneLine) {
  sql("INSERT INTO VSV (IDVARIABLE) VALUES ('RPT:LOGO')");
  print(CommaSeparated, true);
  // There is one line per printing, not one per component. It carries the last component of the
  // explosion, the salt on level 3, whose 0.125 is rounded to .13.
  const std::string line =
      "PAN,Tajado,000000000010.00,Pan de año,31,Kilos,000000000000003,===> SAL,000000000000.13,KG,Sal,Hornear,"
      "Amasar\nHornear,\r\n";
  EXPECT_EQ(contentsOf("a $b.syt"), line + line);
  // The second printing begins right after the instructions of the first, on the same page.
  EXPECT_THAT(driver.text("?Hoja"), HasSubstr("Amasar\nHornear\nPAN\t"));

  sql("DELETE FROM VSV");
  driver.press("?Close");
  print(CommaSeparated);
  EXPECT_EQ(driver.message(), "No hay registros para procesar.");
  EXPECT_EQ(driver.answer().top(), "Qarn1:WinTreePOCO");
  // The lines of the first run must be gone, even though there was nothing to print.
  EXPECT_EQ(contentsOf("a $b.syt"), "");
}

TEST_F(FormulationReport, DiscoLeavesAPdf) {
  addManyLines(50);
  print(Disk);
  // Single quotes keep the shell from expanding $b. The test needs pdftotext on the machine.
  ASSERT_EQ(std::system("pdftotext -layout 'a $b.pdf' text"), 0);
  const std::string text = contentsOf("text");
  EXPECT_THAT(text, testing::AllOf(HasSubstr("Formulaciones de Articulos"), HasSubstr("Pan de año"), HasSubstr("X50")));
  // pdftotext ends each page with a form feed, so this means two pages.
  EXPECT_EQ(std::ranges::count(text, '\f'), 2);
  EXPECT_EQ(driver.press("?Imprimir").top(), "Qarn1:WinTreePOCO");

  EXPECT_EQ(driver.press("?Button5").text("?KPW:TMPFILE"), "a $b");  // the next destination has its own ending
  // A name that already has the ending, in either case, must not get a second one.
  driver.type("?KPW:TMPFILE", "c.PDF").press("?OK");
  EXPECT_THAT(contentsOf("c.PDF"), StartsWith("%PDF"));
}

TEST_F(FormulationReport, MetaFileLeavesWellFormedPagesAndTheirList) {
  addManyLines(50);
  print(Metafile);
  EXPECT_EQ(contentsOf("a $b.wsy"),
            "#REPORT,AT(250,1260,7948,9052),PAPER(PAPER:LETTER)#DETAIL,AT(,,,208)\r\na $b001.wmf\r\na $b002.wmf\r\n");

  const std::string page = contentsOf("a $b002.wmf");
  // Reads a 16-bit little-endian word by its index in words. The cast keeps bytes from 0x80 up
  // from turning negative where char is signed.
  const auto word = [&](std::size_t at) {
    return std::uint8_t(page.at(2 * at)) + 256u * std::uint8_t(page.at(2 * at + 1));
  };
  const auto size = [&](std::size_t at) { return word(at) + 65536 * word(at + 1); };
  unsigned checksum = 0;
  // The eleventh word of a placeable header is the exclusive or of the ten before it, so all
  // eleven together give zero.
  for (int at = 0; at < 11; ++at) checksum ^= word(at);
  EXPECT_EQ(size(0), 0x9AC6CDD7);
  EXPECT_EQ(checksum, 0);
  // The metafile header follows those 11 words, and its size field, at word 3 of it, counts words:
  // hence the factor of 2.
  EXPECT_EQ(2 * (11 + size(14)), page.size());
  // The first record comes after 11 + 9 header words. Each one starts with its own length in
  // words, followed by its function. The walk ends at function 0, or at a length of 0, which would
  // never advance.
  std::size_t record = 20;
  while (word(record + 2) != 0 && size(record) > 0) record += size(record);
  // The closing record is three words long and must be the last thing in the file.
  EXPECT_EQ(2 * (record + 3), page.size());
}

TEST_F(FormulationReport, EmailHandsTheListAndItsPagesToTheMailProgramOrSaysThereIsNone) {
  // With only the test's folder on the PATH, no mail program can be found.
  setenv("PATH", database.folder().c_str(), 1);
  print(Email);
  EXPECT_THAT(driver.message(), StartsWith("No hay un programa de correo"));
  driver.answer().press("?Close");

  // Stands in for the mail program and writes each argument on its own line, which shows that
  // names with a blank and a dollar sign arrive whole. It needs nothing from the reduced PATH, as
  // printf is built into the shell.
  std::ofstream("xdg-email") << "#!/bin/sh\nprintf '%s\\n' \"$@\" > arguments\n";
  std::filesystem::permissions("xdg-email", std::filesystem::perms::owner_all);
  print(Email);
  EXPECT_EQ(driver.top(), kPreview);
  const std::string base = std::filesystem::current_path() / "a $b";
  EXPECT_THAT(contentsOf("arguments"),
              testing::EndsWith("--attach\n" + base + ".wsy\n--attach\n" + base + "001.wmf\n"));
}

TEST_F(FormulationReport, AFileThatCannotBeCreatedOrWrittenIsReported) {
  // /dev/full can be opened, but every write to it fails as on a full disk. The folder "no" does
  // not exist, so there the creation itself fails.
  for (const char* name : {"lleno.pdf", "lleno.syt", "lleno001.wmf"})
    std::filesystem::create_symlink("/dev/full", name);
  for (const Destination destination : {Disk, CommaSeparated, Email}) {
    for (const auto& [baseName, failure] :
         {std::pair{"no/existe", "No se pudo crear"}, {"lleno", "No se pudo escribir"}}) {
      print(destination, false, baseName);
      ASSERT_THAT(driver.message(), StartsWith(failure)) << destination;
      // Each failure is reported once, with no second message behind it.
      EXPECT_EQ(driver.answer().message(), "");
      if (driver.top() == kPreview) driver.press("?Close");
    }
  }
  // The list of pages must not be left behind when a page could not be written.
  EXPECT_FALSE(std::filesystem::exists("lleno.wsy"));
}

TEST_F(FormulationReport, ANameTooLongIsRefusedAndCancellingPrintsNothing) {
  // One character over the limit of 60.
  print(CommaSeparated, false, std::string(61, 'n'));
  EXPECT_EQ(driver.message(), "El nombre base admite hasta 60 caracteres.");
  EXPECT_EQ(driver.answer().focus(), "?KPW:TMPFILE");
  EXPECT_EQ(driver.type("?KPW:TMPFILE", "corto").press("?Cancel").top(), "Qarn1:WinTreePOCO");
  EXPECT_FALSE(std::filesystem::exists("corto.syt"));
}

TEST_F(FormulationReport, ALongBatchCanBeCancelledWhileItWorks) {
  bool cancelled = false;
  driver.run([&] {
    WindowManager batch("Batch", window("Lote", {button("?Start", "Empezar"), button("?Cancel", "Cancel").asCancel()}));
    batch.onAccepted("?Start", [&] {
      // The time limit only ends the test if the cancelling fails. Otherwise the loop stops as
      // soon as goesOn() answers false.
      const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      while (!cancelled && std::chrono::steady_clock::now() < limit) cancelled = !batch.goesOn();
    });
    batch.Run();
  });
  // Enter starts the batch, Tab moves on to the cancel button and the second Enter presses it,
  // while the handler is still in its loop.
  driver.keys("\n\t\n");
  EXPECT_TRUE(cancelled);
}

}  // namespace
}  // namespace qarn1
