#include "suite/framework/Help.h"

#include <map>
#include <mutex>

#include "platform/classes/StandardControls.h"
#include "platform/classes/WindowManager.h"

namespace qarn1 {
namespace {

constexpr std::pair<const char*, const char*> kKeys[] = {
    {"Tab, Mayús+Tab", "Pasa al campo siguiente o al anterior"},
    {"Enter", ""},  // by the window: kEnterAccepts or kEnterStartsNothing
    {"Esc", "Sale sin guardar"},
    {"Alt+letra", "Va al campo o pulsa el botón que tiene esa letra subrayada"},
    {"Ins, Supr", "En una lista, inserta un registro o borra el resaltado"},
    {"Letras y números", "En una lista, buscan el registro que empieza así (Enter termina)"},
    {"Ctrl+Tab", "Pasa a la pestaña siguiente"},
    {"Ctrl+'", "Repite en el campo el valor del último registro guardado"},
    {"F1, Alt+F11", "Muestra esta ayuda"},
    {"Alt+F12", "Define la seguridad de la ventana (administradores)"},
};

constexpr const char* kEnterAccepts = "Acepta la ventana; en una lista, cambia o selecciona el registro";
constexpr const char* kEnterStartsNothing =
    "En una lista, cambia o selecciona el registro; sobre un botón, lo pulsa. No acepta esta ventana";

class Topics {
 public:
  void add(const std::string& topic, std::string text) {
    const std::lock_guard lock(mutex_);
    texts_[upper(topic)] = std::move(text);
  }

  std::string textOf(std::string_view topic) {
    const std::lock_guard lock(mutex_);
    const auto found = texts_.find(upper(clip(topic)));
    return found == texts_.end() ? std::string() : found->second;
  }

 private:
  std::mutex mutex_;
  std::map<std::string, std::string> texts_;
};

Topics& topics() {
  static Topics all;
  return all;
}

}  // namespace

void addHelp(const std::string& topic, std::string text) { topics().add(topic, std::move(text)); }

void O_TRAERTF(std::string_view topic, std::string_view /*application*/, std::string_view /*library*/,
               std::string_view label, bool enterAccepts) {
  CString<8001> text{"TEXTO"};
  CString<21> key;
  CString<81> effect;
  text = topics().textOf(topic);

  WindowManager help("KPW81:O_TRAERTF",
                     window("Ayuda de " + clip(label),
                            {textBox(text).readOnly().size(84, 7),
                             list("?TECLAS", {column("Tecla", key, "@s18"), column("Qué hace", effect, "@s66")})
                                 .size(0, static_cast<int>(std::size(kKeys))),
                             line({spring(), closeButton().asDefault()})}));
  help["?TEXTO"].hide(text.isBlank());

  std::vector<ListRow> rows;
  for (const auto& [keys, meaning] : kKeys) {
    const bool isEnter = std::string_view(keys) == "Enter";
    rows.emplace_back().cells = {keys, isEnter ? (enterAccepts ? kEnterAccepts : kEnterStartsNothing) : meaning};
  }
  help.queueList("?TECLAS").show(std::move(rows));
  help.onAsk([&] { help.select("?Close"); });
  help.Run();
}

}  // namespace qarn1
