/*
 * Lets a user who holds the right to define security edit what the user groups may do in one
 * procedure: their rights, control settings and field settings. KPW045 checks that right and runs
 * a SecurityDialog, whose constructor reads the settings into drafts before the window is shown.
 * An accepted field goes into a draft through one of the take methods, and show then fills the
 * window again from the drafts, so the drafts hold the state and the fields are a view of it.
 * "?OK" writes the drafts that differ from what was stored, in one transaction, through the
 * setters in Rights.cpp.
 */
#include <fmt/format.h>

#include <map>

#include "platform/classes/ErrorClass.h"
#include "platform/classes/StandardControls.h"
#include "platform/classes/WindowManager.h"
#include "platform/database/Database.h"
#include "suite/dictionary/Globals.h"
#include "suite/framework/Rights.h"
#include "suite/framework/Security.h"

namespace qarn1 {
namespace {

/// In the order of ControlSetting.
const std::vector<std::string> kControlSettingWords = {"Libre", "Deshabilitado", "Oculto", "Deshabilitado al cambiar"};

/// A setting as it is stored, and as the user has it now. Only what differs is written, so a group goes on
/// following its rights for every procedure until they are changed here.
template <class Setting>
struct Draft {
  // `stored` is declared first, so it copies the argument before `edited` moves it away. With the
  // members swapped, `stored` would copy a moved-from value.
  explicit Draft(Setting setting) : stored(setting), edited(std::move(setting)) {}
  // An edit that is undone counts as no change: a field's box ticked and then cleared leaves both
  // values equal, and save writes nothing for it.
  bool changed() const { return edited != stored; }

  Setting stored;
  Setting edited;
};

// `controls` and `fields` run parallel to the dialog's controls_ and fields_: entry i belongs to
// name i, and the list rows use the same numbers.
struct GroupDraft {
  Draft<std::optional<Rights>> rights;
  std::vector<Draft<ControlSetting>> controls;
  std::vector<Draft<FieldSetting>> fields;
};

// Joins the settings that are on, in the order of the boxes on the tab: hidden and required give
// "Oculto, Requerido", and a setting with none on gives an empty text.
std::string summaryOf(const FieldSetting& setting) {
  std::vector<std::string_view> words;
  if (setting.hidden) words.push_back("Oculto");
  if (setting.disabled) words.push_back("Deshabilitado");
  if (setting.notRequired) words.push_back("Opcional");
  if (setting.required) words.push_back("Requerido");
  if (setting.disabledOnChange) words.push_back("Fijo al cambiar");
  return fmt::format("{}", fmt::join(words, ", "));
}

/// Edits one procedure's security for any of the groups. Nothing is stored before "Aceptar", and then all at once.
class SecurityDialog {
 public:
  SecurityDialog(std::string label, const std::vector<std::string>& controls, const std::vector<SecuredField>& fields)
      : label_(std::move(label)),
        controls_(controls),
        fields_(fields),
        table_(fields.empty() ? std::string() : fields.front().ARCHIVO),
        switches_(tableSwitches(table_)),
        groupChoices_(readGroups()),
        window_("KPW81:KPW045", structure()),
        controlList_(window_.queueList("?CONTROLES")),
        fieldList_(window_.queueList("?CAMPOS")) {
    // readGroups has read this group whether KPWGRP lists it or not, so the first show finds its
    // draft.
    group_ = KPW.GRUPO;
    applies_ = switches_.stored.applies;
    byGroup_ = switches_.stored.byGroup;
    closed_ = switches_.stored.closed;
    window_["?TABCONTROLES"].hide(controls_.empty());
    // Without fields table_ is empty as well. Hiding the tab keeps its switches from being edited,
    // so save has no row to write for a nameless table.
    window_["?TABCAMPOS"].hide(fields_.empty());
    connect();
    show();
  }

  void run() { window_.Run(); }

 private:
  /// Reads the settings of every group, and answers the groups as the entries of a drop list.
  std::vector<Choice> readGroups() {
    std::vector<Choice> choices;
    for (const Row& row : connection().query("SELECT GRUPO, DESCRIPCION FROM KPWGRP ORDER BY GRUPO")) {
      choices.push_back({fmt::format("{} - {}", row[0].text(), row[1].text()), row[0].text()});
      readGroup(row[0].text());
    }
    // KPW.GRUPO may be missing from KPWGRP, yet the dialog opens on it and group() throws where
    // there is no draft. If it was listed, emplace in readGroup keeps the draft already there.
    readGroup(KPW.GRUPO.text());
    readGroup("");  // holds the field settings that serve all groups
    return choices;
  }

  // groupRights falls back on the group's row for every procedure, so the stored rights may be
  // inherited ones, for which the group has no row under this label.
  void readGroup(const std::string& group) {
    GroupDraft draft{Draft(groupRights(group, label_)), {}, {}};
    for (const std::string& control : controls_) draft.controls.emplace_back(controlSetting(group, label_, control));
    for (const SecuredField& field : fields_) {
      draft.fields.emplace_back(fieldSetting(group, field.ARCHIVO, field.NOMBRECAMPO));
    }
    drafts_.emplace(group, std::move(draft));
  }

  // Runs while window_ is being constructed, so whatever it binds or reads has to be declared
  // above window_.
  Window structure() {
    Control groups = dropList(group_, "").prompt("&Grupo:").hint("Grupo de usuarios cuya seguridad se define");
    groups.choices = groupChoices_;
    return window("Seguridad de " + label_,
                  {groups.showingUnlisted(), sheet("?HOJA", {rightsTab(), controlsTab(), fieldsTab()}),
                   line({spring(), acceptButton("?OK").asDefault(), closeButton()})});
  }

  Control rightsTab() {
    return tab("?TABDERECHOS", "&Derechos",
               {check(run_, "Puede &ejecutar el procedimiento"),
                box("En él puede", {check(add_, "&Insertar"), check(change_, "Ca&mbiar"), check(remove_, "&Borrar"),
                                    check(viewOnly_, "Sólo &ver")}),
                label("Sin ningún derecho, los formularios se abren sólo para verlos."), spring()});
  }

  Control controlsTab() {
    // The size before each push is the number of the setting: "Libre" stores 0 and "Deshabilitado
    // al cambiar" stores 3, the numbers that takeControl casts to ControlSetting.
    Controls radios;
    for (const std::string& word : kControlSettingWords)
      radios.push_back(radio(word).stores(std::to_string(radios.size())));
    return tab("?TABCONTROLES", "Con&troles",
               {list("?CONTROLES", {column("Control", nameCell_, "@s32"), column("Ajuste", settingCell_, "@s26")})
                    .size(0, 8)
                    .message("Enter pasa al ajuste siguiente"),
                option(controlSetting_, "Ajuste del control resaltado", std::move(radios))});
  }

  Control fieldsTab() {
    return tab(
        "?TABCAMPOS", "Cam&pos",
        {box("Tabla " + table_ + ", para todos los grupos",
             {line({check(applies_, "Ap&licar los ajustes"), check(byGroup_, "Distintos por gr&upo"),
                    check(closed_, "Cerrar el &formulario")})}),
         list("?CAMPOS", {column("Campo", nameCell_, "@s26"), column("Texto", promptCell_, "@s20"),
                          column("Ajustes", settingCell_, "@s32")})
             .size(0, 8)
             .message("Enter pasa a los ajustes del campo"),
         box("Ajustes del campo resaltado",
             {entry(prompt_, "@s20").prompt("Te&xto:").hint("Reemplaza el texto que acompaña al campo"),
              line({check(hidden_, "&Oculto"), check(disabled_, "Des&habilitado"), check(notRequired_, "Opcio&nal"),
                    check(required_, "&Requerido"), check(disabledOnChange_, "Fi&jo al cambiar")})})});
  }

  // A control is called "?" and its field's name, so a field renamed below must also be renamed
  // where its control is written out, as in showRights. show follows the take because one edit can
  // change other controls: clearing "?EJECUTAR" empties and disables four more.
  void onEdited(std::initializer_list<const Field*> fields, void (SecurityDialog::*take)()) {
    for (const Field* field : fields) {
      window_.onAccepted("?" + field->name(), [this, take] {
        (this->*take)();
        show();
      });
    }
  }

  void connect() {
    // The edits of the group being left are already in its draft, so changing groups takes no more
    // than showing the other draft.
    window_.onAccepted("?GRUPO", [this] { show(); });
    window_.onAccepted("?HOJA", [this] { enterTab(); });
    onEdited({&run_, &add_, &change_, &remove_, &viewOnly_}, &SecurityDialog::takeRights);
    onEdited({&controlSetting_}, &SecurityDialog::takeControl);
    onEdited({&applies_, &byGroup_, &closed_}, &SecurityDialog::takeSwitches);
    onEdited({&prompt_, &hidden_, &disabled_, &notRequired_, &required_, &disabledOnChange_},
             &SecurityDialog::takeField);

    controlList_.onNewSelection([this](int) { showHighlighted(); }).onActivated([this](int) {
      // Steps to the next setting and wraps after the last: 3 + 1 = 4, and 4 % 4 = 0, which is
      // "Libre" again.
      controlSetting_ = (controlSetting_.integer() + 1) % std::ssize(kControlSettingWords);
      takeControl();
      show();
    });
    fieldList_.onNewSelection([this](int) { showHighlighted(); }).onActivated([this](int) {
      window_.select("?TEXTO");
    });
    window_.onAccepted("?OK", [this] {
      // The three steps run in this order and the first that fails leaves the window open, so a
      // refused confirmation or a failed save loses none of the edits.
      if (window_.acceptAll() && confirmClosing() && save()) window_.close(Response::Completed);
    });
  }

  /// Puts the cursor where the tab's work begins, unless the user is walking the tabs with the arrows.
  void enterTab() {
    LiveControl& sheet = window_["?HOJA"];
    if (window_.window().focus() == &sheet) return;
    // In the order of the tabs in structure(), since the sheet's choice counts from 1. A tab that
    // is added or moved there needs the same change here.
    constexpr const char* kFirstControls[] = {"?EJECUTAR", "?CONTROLES", "?CAMPOS"};
    window_.select(kFirstControls[sheet.choice() - 1]);
  }

  // Throws for a group without a draft; readGroups makes one for each entry of the drop list and
  // for KPW.GRUPO.
  GroupDraft& group() { return drafts_.at(group_.text()); }
  // Follows the switch as edited, not as stored, so ticking "Distintos por grupo" shows the
  // group's own settings at once. With it off, whatever group is chosen, the draft under "" is
  // shown and edited.
  std::vector<Draft<FieldSetting>>& fieldsOfGroup() {
    return drafts_.at(switches_.edited.byGroup ? group_.text() : "").fields;
  }

  static bool isOn(const Field& check) { return !check.isBlank(); }

  // Without the right to run there are no rights at all, so clearing "?EJECUTAR" drops the other
  // four; ticking it again starts from none of them. Running with all four off is still a grant,
  // and differs from nullopt.
  void takeRights() {
    group().rights.edited.reset();
    if (isOn(run_)) group().rights.edited = Rights{isOn(add_), isOn(change_), isOn(remove_), isOn(viewOnly_)};
  }

  void takeControl() {
    group().controls.at(controlList_.current()).edited = static_cast<ControlSetting>(controlSetting_.integer());
  }

  void takeSwitches() { switches_.edited = {isOn(applies_), isOn(byGroup_), isOn(closed_)}; }

  // The values are given by position, in the order of FieldSetting, where `hidden` comes after
  // `required` and not first as on the tab. They are all bool, so a swapped pair would compile and
  // store the wrong setting.
  void takeField() {
    fieldsOfGroup().at(fieldList_.current()).edited = {prompt_.text(),  isOn(disabled_), isOn(notRequired_),
                                                       isOn(required_), isOn(hidden_),   isOn(disabledOnChange_)};
  }

  // Builds both lists anew from the drafts, and ends with showHighlighted so that the fields
  // beside them match the highlighted rows.
  void show() {
    showRights();
    std::vector<ListRow> controlRows(controls_.size());
    for (std::size_t i = 0; i < controls_.size(); ++i) {
      controlRows[i].cells = {controls_[i], kControlSettingWords[static_cast<int>(group().controls[i].edited)]};
    }
    controlList_.show(std::move(controlRows));

    std::vector<ListRow> fieldRows(fields_.size());
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      const FieldSetting& setting = fieldsOfGroup()[i].edited;
      fieldRows[i].cells = {fields_[i].NOMBRECAMPO, setting.prompt, summaryOf(setting)};
    }
    fieldList_.show(std::move(fieldRows));
    showHighlighted();
  }

  void showRights() {
    const std::optional<Rights>& rights = group().rights.edited;
    const Rights granted = rights.value_or(Rights{});
    run_ = rights.has_value();
    add_ = granted.add;
    change_ = granted.change;
    remove_ = granted.remove;
    viewOnly_ = granted.viewOnly;
    // takeRights would discard these four while the procedure may not be run, so they can be
    // ticked only once it may.
    for (const char* name : {"?INSERTAR", "?CAMBIAR", "?BORRAR", "?VER"}) window_[name].enable(rights.has_value());
    // This dialog is reached only through the procedure's window, so administrators must keep their way in.
    window_["?EJECUTAR"].disable(group_ == kAdministrators && rights);
  }

  // A negative row means that nothing is highlighted; the fields then keep what they show.
  void showHighlighted() {
    if (const int row = controlList_.current(); row >= 0) {
      controlSetting_ = static_cast<int>(group().controls[row].edited);
    }
    if (const int row = fieldList_.current(); row >= 0) {
      const FieldSetting& setting = fieldsOfGroup()[row].edited;
      prompt_ = setting.prompt;
      hidden_ = setting.hidden;
      disabled_ = setting.disabled;
      notRequired_ = setting.notRequired;
      required_ = setting.required;
      disabledOnChange_ = setting.disabledOnChange;
    }
    // Settings that are not in force are not offered, or the user would store them to no effect.
    for (const char* name : {"?PORGRUPO", "?TEXTO", "?OCULTO", "?DESHABILITADO", "?OPCIONAL", "?REQUERIDO", "?FIJO"}) {
      window_[name].enable(switches_.edited.applies);
    }
  }

  // Asks only when this save would close a table that was stored as open. One that is closed
  // already, or is being opened, passes without a question. The default answer is No.
  bool confirmClosing() const {
    if (!switches_.edited.closed || switches_.stored.closed) return true;
    return ask(fmt::format("Nadie podrá abrir el formulario de {}, tampoco los administradores, hasta que se borre "
                           "su fila de la tabla KPWSFL.\n¿Desea cerrarlo?",
                           table_),
               "Seguridad", {Answer::Yes, Answer::No}, Answer::No, MessageIcon::Warning) == Answer::Yes;
  }

  // The setters open transactions of their own inside this one, which covers the switches and all
  // the groups. A DatabaseError is reported here and answered with false, which keeps the dialog
  // open for another try.
  bool save() const {
    try {
      Transaction transaction;
      if (switches_.changed()) setTableSwitches(table_, switches_.edited);
      for (const auto& [group, draft] : drafts_) saveGroup(group, draft);
      transaction.commit();
      return true;
    } catch (const DatabaseError& error) {
      reportError(error.what());
      return false;
    }
  }

  void saveGroup(const std::string& group, const GroupDraft& draft) const {
    // Writing unchanged rights would give the group its own row for this procedure, and later
    // changes to its row for every procedure would no longer reach it.
    if (draft.rights.changed()) setGroupRights(group, label_, draft.rights.edited);
    for (std::size_t i = 0; i < controls_.size(); ++i) {
      if (draft.controls[i].changed()) setControlSetting(group, label_, controls_[i], draft.controls[i].edited);
    }
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      if (draft.fields[i].changed()) {
        setFieldSetting(group, fields_[i].ARCHIVO, fields_[i].NOMBRECAMPO, draft.fields[i].edited);
      }
    }
  }

  const std::string label_;
  // Borrowed from the caller of KPW045, which has to keep both lists alive until run returns.
  const std::vector<std::string>& controls_;
  const std::vector<SecuredField>& fields_;
  const std::string table_;  // a form secures the fields of its own table only
  Draft<TableSwitches> switches_;
  // By group, with "" for the field settings shared by all groups. It must stay above
  // groupChoices_, whose initializer fills it through readGroups.
  std::map<std::string, GroupDraft> drafts_;
  const std::vector<Choice> groupChoices_;

  // The name given to each field here becomes the name of its control, which the code above spells
  // with a leading "?".
  String<4> group_{"GRUPO"};
  Byte run_{"EJECUTAR"};
  Byte add_{"INSERTAR"};
  Byte change_{"CAMBIAR"};
  Byte remove_{"BORRAR"};
  Byte viewOnly_{"VER"};
  Byte controlSetting_{"AJUSTE"};
  Byte applies_{"APLICAR"};
  Byte byGroup_{"PORGRUPO"};
  Byte closed_{"CERRADO"};
  String<20> prompt_{"TEXTO"};
  Byte hidden_{"OCULTO"};
  Byte disabled_{"DESHABILITADO"};
  Byte notRequired_{"OPCIONAL"};
  Byte required_{"REQUERIDO"};
  Byte disabledOnChange_{"FIJO"};
  // These three serve to define the list columns and are never assigned here; the texts shown come
  // from the cells that show builds.
  String<41> nameCell_;
  String<20> promptCell_;
  String<80> settingCell_;

  // Declared after the fields that its controls are bound to, and before the two lists, which are
  // references obtained from it.
  WindowManager window_;
  QueueList& controlList_;
  QueueList& fieldList_;
};

}  // namespace

// A user without the right sees nothing open. O_VERIFI also puts the answer in KPW.A_ADI and its
// companions, so afterwards these hold the rights to define security. The catch serves that check
// and the reads of the constructor, as save reports its own errors.
void KPW045(const std::vector<std::string>& controls, const std::vector<SecuredField>& fields) {
  try {
    if (O_VERIFI(KPW.USUARIO.text(), KPW.APLICACION.text(), kSecurityDefinition)) {
      SecurityDialog(KPW.PROCESO.text(), controls, fields).run();
    }
  } catch (const DatabaseError& error) {
    reportError(error.what());
  }
}

}  // namespace qarn1
