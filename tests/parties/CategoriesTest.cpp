/*
 * Checks how a bracketed list of category words is split and how a window offers those words for
 * marking. The fixture makes a folder of its own the current one and puts settings in force that
 * lie in a config folder within it, where the list file is looked for too. Most tests write that
 * file, open the window on a held category text, drive it, and compare both the text it returns
 * and the file's exact content. The last test reaches the same window through the employee form,
 * which has its own refusals when a pick brings nothing.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/classes/INIClass.h"
#include "platform/classes/WindowManager.h"
#include "qarn1/parties/CategoryList.h"
#include "tests/support/WindowTest.h"

namespace qarn1 {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

// A word needs a comma or closing parenthesis after it: "(Uno,Dos" gives only Uno, whereas
// "Uno,Dos)" gives both although nothing opens it. Blanks around a word are kept, and ten words
// come out of a list of twelve.
TEST(CategoryWords, ComeFromBetweenTheDelimitersOfAnyList) {
  const std::pair<std::string, Texts> cases[] = {
      {"(Uno)", {"Uno"}},
      {"(Uno, Dos ,Ñu)", {"Uno", " Dos ", "Ñu"}},
      {"(1,2,3,4,5,6,7,8,9,10,11,12)", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
      {"", {}},
      {"(Uno", {}},
      {"Uno,Dos)", {"Uno", "Dos"}},
      {"(Uno,Dos", {"Uno"}},
      {"((Uno))", {"(Uno", ""}},
      {"(Uno),(Dos)", {"Uno)", "(Dos"}},
      {"Uno,Dos)(", {}},
  };
  for (const auto& [list, words] : cases) EXPECT_EQ(categoryWords(list), words) << list;
}

/// Works in a folder of its own, whose path is well over a hundred characters long, with the settings in a folder
/// within it.
class Categories : public WindowTest {
 protected:
  // The folders are made first because current_path throws for a folder that does not exist. The
  // members are initialised before this body runs, so before_ and earlierSettings_ already hold
  // the state to return to.
  Categories() {
    fs::create_directories(kept().parent_path());
    fs::current_path(folder_);
    setSettingsInForce(&settings_);
  }
  // settings_ is destroyed after this body, so the earlier pointer must be in force again by then.
  ~Categories() override {
    setSettingsInForce(earlierSettings_);
    fs::current_path(before_);
  }

  // The temporary stream closes at the end of the statement, so the text is in the file when a
  // window opens it next.
  static void write(const std::string& text, const fs::path& file) { std::ofstream(file) << text; }
  void write(const std::string& text) { write(text, kept()); }
  void writeList(const std::string& list) { write("[Categorias]\nFuncionarios=" + list + "\n"); }
  // Returns the whole file, line ends included; a missing file reads as an empty string.
  std::string read() {
    std::ifstream file(kept());
    return {std::istreambuf_iterator<char>(file), {}};
  }
  fs::path kept() const { return folder_ / "config" / "CatgFUN.ini"; }
  /// Where earlier versions kept it.
  fs::path former() const { return folder_ / "CatgFUN.ini"; }
  Texts filesInTheCurrentFolder() const {
    Texts names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
      names.push_back(entry.path().filename().string());
    }
    // The iterator gives entries in no specified order, so they are sorted to make exact
    // comparisons possible.
    std::ranges::sort(names);
    return names;
  }

  WindowDriver& openFor(const std::string& held) { return driver.set("FUN:CATEGORIA", held).open("winCatgFUN"); }
  /// Those that the list shows as marked, which its second column must confirm.
  Texts marked() {
    const ShownControl list = driver.control("?LIST1");
    Texts words;
    for (std::size_t row = 0; row < list.rows.size(); ++row) {
      EXPECT_EQ(list.rows[row][1], list.marks[row] ? "1" : "0");
      if (list.marks[row]) words.push_back(list.rows[row][0]);
    }
    return words;
  }
  // The result is read from CatgLista, not from the field that openFor() filled, and only after
  // the button has completed the window.
  std::string resultOf(std::string_view button) {
    EXPECT_EQ(driver.press(button).response(), Response::Completed);
    EXPECT_EQ(driver.get("GLO:TREG"), "0");
    return driver.get("CatgLista");
  }

 private:
  // The order of these members matters: settings_ is built from folder_, and before_ must be read
  // before the constructor changes the current folder.
  fs::path before_ = fs::current_path();
  fs::path folder_ = fs::path(database.folder()) / std::string(120, 'c');
  INIClass settings_{(folder_ / "config" / "Qarn1.INI").string()};
  INIClass* earlierSettings_ = settingsInForce();
};

TEST_F(Categories, TheFirstRunOffersTheDefaultListAndStoresItWithTheSettings) {
  // The held "(cobradores)" is neither spelled nor capitalised like the listed word, yet it marks
  // Cobrador, and the result comes back in the list's own spelling.
  openFor("(cobradores)");
  EXPECT_THAT(driver.column("?LIST1", 1), ElementsAre("Vendedor", "Cobrador", "Comprador", "Encargado"));
  EXPECT_THAT(marked(), ElementsAre("Cobrador"));
  EXPECT_EQ(resultOf("?Button3"), "(Cobrador)");
  EXPECT_EQ(read(), "[Categorias]\nFuncionarios=(Vendedor,Cobrador,Comprador,Encargado)\n");
  EXPECT_THAT(filesInTheCurrentFolder(), ElementsAre("config"));
}

/// Earlier versions kept the list in the folder that the program was started from: it is taken from there once.
TEST_F(Categories, TheListThatWasKeptInTheCurrentFolderIsTakenOver) {
  write("; mía\n[Categorias]\nFuncionarios=(Uno,Dos)\n", former());
  openFor("(Dos)");
  EXPECT_THAT(marked(), ElementsAre("Dos"));
  driver.press("?Close");
  // The comment line comes over with the list, and the former file stays where it was.
  EXPECT_EQ(read(), "; mía\n[Categorias]\nFuncionarios=(Uno,Dos)\n");
  EXPECT_THAT(filesInTheCurrentFolder(), ElementsAre("CatgFUN.ini", "config"));

  // From now on the file beside the settings exists, so a later edit of the former one has no
  // effect.
  write("[Categorias]\nFuncionarios=(Tres)\n", former());
  openFor("");
  EXPECT_THAT(driver.column("?LIST1", 1), ElementsAre("Uno", "Dos"));
}

TEST_F(Categories, RowsAreMarkedByMouseSpaceBarAndButtons) {
  // Row 2 is marked at the start. Space marks row 1, the two clicks clear row 2 and mark row 3,
  // then Down and Space mark row 4.
  openFor("(Cobrador)").key("Space").choose("?LIST1", 2).choose("?LIST1", 3).key("Down").key("Space");
  EXPECT_THAT(marked(), ElementsAre("Vendedor", "Comprador", "Encargado"));
  // Space clears row 4, leaving rows 1 and 3 marked; ?Button2 then swaps marked and unmarked,
  // which gives rows 2 and 4.
  driver.key("Space").press("?Button2");
  EXPECT_THAT(marked(), ElementsAre("Cobrador", "Encargado"));
  EXPECT_EQ(resultOf("?Button3"), "(Cobrador,Encargado)");

  openFor("(Cobrador)");
  EXPECT_EQ(resultOf("?Button4"), "(Vendedor,Cobrador,Comprador,Encargado)");
  openFor("(Cobrador)").press("?Button1");
  EXPECT_THAT(marked(), IsEmpty());
  // With nothing marked the result is an empty string, not "()".
  EXPECT_EQ(resultOf("?Button3"), "");
}

TEST_F(Categories, AHandEditedFileIsUsedAsItStandsAndNeverShortened) {
  // Each pair is a list in the file and what ?Button4 returns for it. The long word comes back as
  // its first 19 characters and "Dos " loses its trailing blank, while " Dos" keeps its leading
  // one. The word of 5000 characters ends the list, so Tres is missing too.
  const std::pair<std::string, std::string> cases[] = {
      {"(Uno, Dos)", "(Uno, Dos)"},
      {"(Señalización de las vías,Dos )", "(Señalización de las,Dos)"},
      {"(Uno," + std::string(5000, 'x') + ",Tres)", "(Uno)"},
      {"Uno,Dos))(", ""},
  };
  for (const auto& [list, all] : cases) {
    // The comment, the blanks around the equals signs and the second section would show up any
    // rewriting of the file in the comparison at the end.
    const std::string file = "; mío\n[Categorias]\nOtra = 1\nFuncionarios = " + list + "\n[Otra]\nA=b\n";
    write(file);
    openFor("");
    if (all.empty()) {
      EXPECT_EQ(driver.message(), "Categorias no definidas");
      EXPECT_EQ(driver.answer().response(), Response::Cancelled);
    } else {
      EXPECT_EQ(resultOf("?Button4"), all);
    }
    EXPECT_EQ(read(), file);
  }

  writeList("(Uno)");
  openFor("");
  // The file changes while the window is open, so closing must not write back the list that was
  // read on opening.
  writeList("(Uno,Dos)");
  driver.press("?Close");
  EXPECT_THAT(read(), testing::HasSubstr("(Uno,Dos)"));
}

TEST_F(Categories, ARefusedUserWritesNoFile) {
  setRights(std::nullopt);
  openFor("");
  if (driver.messageBox()) driver.answer();
  EXPECT_FALSE(fs::exists(kept()));
  EXPECT_THAT(filesInTheCurrentFolder(), ElementsAre("config"));
}

TEST_F(Categories, TheEmployeeFormTakesOnlyAPickThatBringsSomething) {
  sql("INSERT INTO FUN (IDFUNCIONARIO, CATEGORIA) VALUES ('1', '(Cobrador)')");
  // A failed ASSERT_EQ leaves only this lambda, which is enough to keep messageBox() from being
  // dereferenced when another text, or none, is shown.
  const auto expectRefusal = [&](std::string_view text, std::string_view caption) {
    ASSERT_EQ(driver.message(), text);
    EXPECT_EQ(driver.messageBox()->caption, caption);
    EXPECT_EQ(driver.answer().focus(), "?BUTTON4");
    EXPECT_EQ(driver.text("?FUN:CATEGORIA"), "(Cobrador)");
  };
  driver.open("BrwFUN").press("?Change:3");
  EXPECT_TRUE(driver.isReadOnly("?FUN:CATEGORIA"));

  driver.press("?Button4").press("?Close");
  expectRefusal("Categoria No Seleccionada ", "Seleccion Cancelada ");
  // ?Button4 on the form opens the window; there ?Button1 clears the marks and ?Button3 returns an
  // empty pick, which the form refuses with a text other than the one for closing.
  driver.press("?Button4").press("?Button1").press("?Button3");
  expectRefusal("Categoria No Definida ", "Verifique Categoria");
  writeList("");
  EXPECT_EQ(driver.press("?Button4").message(), "Categorias no definidas");
  // Two messages follow each other: the window's own about the empty list, then the form's
  // refusal.
  driver.answer();
  expectRefusal("Categoria No Seleccionada ", "Seleccion Cancelada ");

  writeList("(Cobrador,Chofer)");
  driver.press("?Button4").press("?Button4").press("?Cancel");
  EXPECT_EQ(queryValue("SELECT CATEGORIA FROM FUN"), "(Cobrador)");
  // Cobrador is marked already from the stored value, so clicking row 2 adds Chofer to it.
  driver.press("?Change:3").press("?Button4").choose("?LIST1", 2).press("?Button3").press("?OK");
  EXPECT_EQ(queryValue("SELECT CATEGORIA FROM FUN"), "(Cobrador,Chofer)");
}

}  // namespace
}  // namespace qarn1
