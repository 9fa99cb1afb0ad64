/*
 * Builds the help window: an optional text about the topic above a list of the keys that work in
 * the calling window. Texts are kept by topic in one store shared by all threads. The public
 * functions choose a topic, a title and a place, and showHelp filters the key table by that place
 * and by what the caller says its window holds.
 */
#include "suite/framework/Help.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <ranges>

#include "platform/classes/StandardControls.h"
#include "platform/classes/WindowManager.h"

namespace qarn1 {
namespace {

/// Where a key does what its row says.
enum class Where { Everywhere, InWindows, InTheMenu };

/// What else the window must hold for the key to do anything.
enum class Needs {
  Nothing,
  List,
  Updates,
  Locator,
  Stepping,
  // This need and the next exclude each other, so a list with a locator shows one of the two rows
  // about a typed code, never both.
  LocatedUpdates,
  LocatedNoUpdates,
  Tabs,
  DropList,
  LookUp,
  Assistant,
  Repeat
};

// The keys as shown, their effect and the conditions for listing them. A row that gives no need
// depends on its place alone.
struct KeyRow {
  const char* keys;
  const char* effect;
  Where where;
  Needs needs = Needs::Nothing;
};

// Rows are compared with this pointer, not with its letters. The Enter row must therefore use this
// constant, since another "Enter" literal might have a different address.
constexpr const char* kEnter = "Enter";
constexpr int kTextWidth = 84;  // of the window's own lines

// Rows appear in the window in this order. The same keys may occur more than once with different
// places or needs, as "Flechas" does for the menu and for lists.
constexpr KeyRow kKeys[] = {
    {"Tab, Mayús+Tab", "Pasa al campo siguiente o al anterior", Where::InWindows},
    {"Flechas", "Pasan de una opción a otra", Where::InTheMenu},
    {kEnter, "", Where::Everywhere},  // by the window: see enterMeaning
    {"Esc", "Sale sin guardar", Where::InWindows},
    {"Alt+letra", "Va al campo o pulsa el botón que tiene esa letra subrayada", Where::InWindows},
    {"Alt+letra", "Abre el menú que tiene esa letra subrayada", Where::InTheMenu},
    {"Código y Tab", "Un código que no existe abre su búsqueda en ese código", Where::InWindows, Needs::LookUp},
    {"F4", "Abre la búsqueda («...») o el calendario («C») del campo, o una lista desplegable", Where::InWindows,
     Needs::Assistant},
    {"Letras",
     "En una lista desplegable, eligen la opción que empieza así; si ninguna empieza así, van al campo siguiente",
     Where::InWindows, Needs::DropList},
    {"Ins, Supr", "En una lista, inserta un registro o borra el resaltado", Where::InWindows, Needs::Updates},
    {"Flechas", "En una lista, pasan al registro anterior o al siguiente", Where::InWindows, Needs::List},
    {"RePág, AvPág", "En una lista, pasan a la página anterior o a la siguiente", Where::InWindows, Needs::List},
    {"Inicio, Fin", "En una lista, van al primer registro o al último", Where::InWindows, Needs::List},
    {"Letras y números",
     "En una lista con campo de búsqueda, buscan el registro que empieza así; Enter en una búsqueda toma ese código",
     Where::InWindows, Needs::Locator},
    {"Letra o número",
     "En una lista sin campo de búsqueda, pasa al primer registro que empieza así, o al siguiente si el resaltado ya "
     "empieza así; cada tecla busca sola, sin las anteriores",
     Where::InWindows, Needs::Stepping},
    {"Código y Supr",
     "En una lista, Supr, el menú o un botón del registro buscan antes el código escrito y actúan sobre el hallado",
     Where::InWindows, Needs::LocatedUpdates},
    {"Código y Alt+letra",
     "En una lista, el menú o un botón del registro buscan antes el código escrito y actúan sobre el hallado",
     Where::InWindows, Needs::LocatedNoUpdates},
    {"Mayús+F10, Menú", "En una lista, abre su menú de opciones en el registro resaltado", Where::InWindows,
     Needs::List},
    {"Ctrl+Tab", "Pasa a la pestaña siguiente", Where::InWindows, Needs::Tabs},
    {"Ctrl+'",
     "Repite en el campo el valor del último registro que guardó este formulario desde que se eligió en el menú la "
     "ventana que lo abrió",
     Where::InWindows, Needs::Repeat},
    {"F1, Alt+F11", "Muestra esta ayuda", Where::InWindows},
    {"F1", "Muestra esta ayuda", Where::InTheMenu},
    {"Alt+F12", "Define la seguridad de la ventana (administradores)", Where::InWindows},
    {"Ctrl+Q", "Sale del programa", Where::InTheMenu},
};

// Composes the effect of Enter, which depends on the window. The menu is settled first and ignores
// the window's keys; otherwise the part about lists is added only if there is a list.
std::string enterMeaning(Where where, const WindowKeys& keys) {
  if (where == Where::InTheMenu) return "Abre la opción resaltada";
  const std::string inAList = keys.hasList ? "; en una lista, cambia o selecciona el registro" : "";
  if (keys.enterAccepts) return "Acepta la ventana; sobre un botón, lo pulsa" + inAList;
  return "Sobre un botón, lo pulsa" + inAList + ". No acepta esta ventana";
}

// The store of help texts. Every access takes the mutex, because one instance serves all threads.
class Topics {
 public:
  void add(const std::string& topic, std::string text) {
    const std::lock_guard lock(mutex_);
    // Topics are stored in upper case, so case does not matter in a search. Adding a topic again
    // replaces its text.
    texts_[upper(topic)] = std::move(text);
  }

  std::string textOf(std::string_view topic) {
    const std::lock_guard lock(mutex_);
    const auto found = texts_.find(upper(clip(topic)));
    // Returns a copy, which stays valid after the lock is released even if another thread replaces
    // the text. An unknown topic gives an empty string.
    return found == texts_.end() ? std::string() : found->second;
  }

 private:
  std::mutex mutex_;
  std::map<std::string, std::string> texts_;
};

Topics& topics() {
  // Built on the first call, so texts can be added even while other static objects are still being
  // initialised.
  static Topics all;
  return all;
}

// Tells whether a row is to be listed: first the place must fit, then the window must hold what
// the row needs. A new need requires a case here, or its rows would be listed without a check.
bool works(const KeyRow& row, Where where, const WindowKeys& keys) {
  if (row.where != Where::Everywhere && row.where != where) return false;
  switch (row.needs) {
    case Needs::Nothing:
      return true;
    case Needs::List:
      return keys.hasList;
    case Needs::Updates:
      return keys.hasList && keys.hasUpdates;
    case Needs::Locator:
      return keys.hasList && keys.hasLocator;
    case Needs::Stepping:
      return keys.hasList && keys.hasStepping;
    case Needs::LocatedUpdates:
      return keys.hasList && keys.hasLocator && keys.hasUpdates;
    case Needs::LocatedNoUpdates:
      return keys.hasList && keys.hasLocator && !keys.hasUpdates;
    case Needs::Tabs:
      return keys.hasTabs;
    case Needs::DropList:
      return keys.hasDropList;
    case Needs::LookUp:
      return keys.hasLookUps;
    case Needs::Assistant:
      return keys.hasAssistants;
    case Needs::Repeat:
      return keys.repeatsFields;
  }
  return true;
}

/// The lines that a text takes, wrapped at blanks, in a box `width` characters wide; a little narrower than the box,
/// since wide letters take more room than the usual ones.
int wrappedLines(std::string_view text, int width) {
  // For a width of 84 the division gives 5, so 79 characters are counted per line.
  const int room = width - width / 16;
  int lines = 0;
  for (const auto paragraph : std::views::split(text, '\n')) {
    int used = 0;
    // Counted before looking at the words, so that an empty paragraph still takes a line: "a\n\nb"
    // gives 3.
    ++lines;
    for (const auto word : std::views::split(paragraph, ' ')) {
      const int length = characterCount(std::string_view(word.begin(), word.end()));
      // The 1 is the blank before the word. With room for 79 and 74 used, a word of 4 still fits,
      // but one of 5 makes 80 and starts a new line. Testing used > 0 keeps a word longer than the
      // room from leaving an empty line before it.
      if (used > 0 && used + 1 + length > room) {
        ++lines;
        used = length;
      } else {
        used += (used > 0 ? 1 : 0) + length;
      }
    }
  }
  return lines;
}

// Collects the rows that apply, sizes the window to them, then fills and runs it. A topic without
// text is no error: the key list is shown alone.
void showHelp(std::string_view topic, std::string_view title, Where where, const WindowKeys& keys) {
  CString<8001> text{"TEXTO"};
  CString<21> key;
  CString<101> effect;
  text = topics().textOf(topic);

  std::vector<ListRow> rows;
  int widest = 0;
  for (const KeyRow& row : kKeys) {
    if (!works(row, where, keys)) continue;
    const std::string meaning = row.keys == kEnter ? enterMeaning(where, keys) : row.effect;
    // The longest effect sets both the column's picture and the list's width: 60 characters give
    // "@s60" and a list 84 wide.
    widest = std::max(widest, characterCount(meaning));
    rows.emplace_back().cells = {row.keys, meaning};
  }
  // The window must be described before the rows are moved into the list below, since its height
  // is taken from rows.size(). The text box gets 2 to 7 lines: an empty text counts 0 and is
  // raised to 2, a long one is held at 7.
  WindowManager help(
      "KPW81:O_TRAERTF",
      window("Ayuda de " + trim(title),
             {textBox(text).readOnly().size(kTextWidth, std::clamp(wrappedLines(trim(text.text()), kTextWidth), 2, 7)),
              list("?TECLAS", {column("Tecla", key, "@s18"), column("Qué hace", effect, "@s" + std::to_string(widest))})
                  .size(widest + 24, static_cast<int>(rows.size())),
              line({spring(), closeButton().asDefault()})}));
  help["?TEXTO"].hide(text.isBlank());
  help.queueList("?TECLAS").show(std::move(rows));
  help.onAsk([&] { help.select("?Close"); });
  help.Run();
}

}  // namespace

void addHelp(const std::string& topic, std::string text) { topics().add(topic, std::move(text)); }

// Help for a window that brings its own text. The text is stored again on each call, so the latest
// one is shown. Colons in the label become underscores: "KPW81:O_CALENDAR" is kept as topic
// "KPW81_O_CALENDAR". A blank title is replaced by the label as it was passed.
void showWindowHelp(const std::string& label, const std::string& title, const std::string& text, WindowKeys keys) {
  std::string topic = label;
  std::ranges::replace(topic, ':', '_');
  addHelp(topic, text);
  showHelp(topic, isBlank(title) ? label : title, Where::InWindows, keys);
}

// Shows a topic stored earlier through addHelp; the application and library arguments have no
// effect.
void O_TRAERTF(std::string_view topic, std::string_view /*application*/, std::string_view /*library*/,
               std::string_view title, WindowKeys keys) {
  showHelp(topic, title, Where::InWindows, keys);
}

void helpOnTheMenu(std::string_view topic, std::string_view title) {
  // The value of enterAccepts does not alter the result here, since enterMeaning answers for the
  // menu before reading it and the menu's rows have no needs.
  showHelp(topic, title, Where::InTheMenu, {.enterAccepts = false});
}

}  // namespace qarn1
