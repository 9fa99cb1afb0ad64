#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/classes/BrowseClass.h"
#include "platform/classes/Level.h"
#include "platform/classes/QueueList.h"
#include "platform/classes/Request.h"
#include "platform/window/LiveWindow.h"
#include "platform/window/Message.h"

namespace qarn1 {

class INIClass;

/// The settings object in which every window keeps its position; null keeps none.
INIClass* settingsInForce();
void setSettingsInForce(INIClass* settings);
/// Where a window keeps a settings file of its own ("CatgFUN.ini"): beside the settings in force, or, where those name
/// no folder, in the user's settings folder.
std::string settingsFileNamed(std::string_view name);

/// What a window holds, for the keys that its help tells.
struct WindowKeys {
  bool enterAccepts = true;   // false without a default button: Enter there works a list or the button with the cursor
  bool hasList = true;        // the keys of a list
  bool hasLocator = true;     // text typed in a list goes to its locator entry, in some order
  bool hasStepping = true;    // a character typed in a list steps to a row that begins with it, in some order
  bool hasTabs = true;        // Ctrl+Tab, where there is a second tab to go to
  bool hasDropList = true;    // letters that pick an entry
  bool hasUpdates = true;     // Ins and Del, where a list inserts or deletes
  bool hasLookUps = true;     // a code typed then Tab, where an entry has its "..."
  bool hasAssistants = true;  // F4, where an entry has its "..." or "C", or where a drop list is
  bool repeatsFields = true;  // Ctrl+', in a form
};

/// What F1 and Alt+F11 show in a window that does not answer them itself: the help of the window of that label and
/// title, with its own lines, and the keys that work there. Null shows nothing.
using HelpShower = void (*)(const std::string& label, const std::string& title, const std::string& text,
                            WindowKeys keys);
void setHelpInForce(HelpShower shower);

/// Runs one window: takes its request, turns the user's inputs into accepted controls, and answers.
/// Its owner says what is particular to the window with the `on…` calls, and then calls `Run`.
class WindowManager {
 public:
  using Action = std::function<void()>;

  /// `label` is the qualified label ("Qarn1:BrwETN"). The request is GlobalRequest as it stands now.
  WindowManager(std::string label, Window structure);
  virtual ~WindowManager();
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

  /// Runs the window until it closes, and leaves the answer in GlobalResponse too.
  Response Run();
  /// Opens another procedure on the window's behalf. A window in view mode opens nothing, and answers cancelled.
  virtual Response Run(WindowProcedure procedure, Request request, WriteAlong along = {});

  const std::string& label() const { return label_; }
  Request request() const { return request_; }
  /// The control of that name, which must exist.
  LiveControl& operator[](std::string_view name);
  LiveWindow& window() { return window_; }

  /// A list over a table, and one over rows held in memory.
  BrowseClass& browse(std::string_view listName, Table& table);
  QueueList& queueList(std::string_view listName);

  /// After the rights check and security, before the lists fill and the window shows. `close` keeps it from showing.
  void onAsk(Action action) { askActions_.push_back(std::move(action)); }
  /// After the window has closed, if it came as far as `onAsk`.
  void onKill(Action action) { killActions_.push_back(std::move(action)); }
  /// A button was pressed (the highlighted rows are then in their buffers), an edited entry was left, or a choice was
  /// made. A control's actions run in the order given, until one refuses.
  void onAccepted(std::string_view name, Action action);
  /// A key in portable spelling ("Alt+F11"), wherever the focus is.
  void onKey(std::string key, Action action) { keyActions_[std::move(key)] = std::move(action); }
  /// The window's own lines of help, which F1 and Alt+F11 show where `onKey` gives them nothing else to do. A window
  /// without any shows no help.
  void helpLines(std::string text) { helpLines_ = std::move(text); }
  /// A button that calls a procedure, and then refreshes the window. A window in view mode opens it in view mode too;
  /// any other, with no request. The pop-up menu of each list offers it too, after the list's own updates.
  void opens(std::string_view buttonName, WindowProcedure procedure);
  /// The buttons of `opens` that can be pressed now, in the order declared.
  std::vector<LiveControl*> openingButtons() const;
  /// Presses a button as a click would, for a menu that offers it.
  void pressButton(LiveControl& button) { press(button); }
  /// A button that starts a run over many rows. Only a press of its own starts it: what is typed during the run is
  /// dropped, and the cursor then leaves the button, so that no key typed ahead runs it twice.
  void runsInBulk(std::string_view buttonName) { bulk_.insert((*this)[buttonName].id()); }

  /// The cursor leaves the focused control for the one that the user moves it to, and what is accepted on the way
  /// does not take it elsewhere.
  bool isLeavingFocus() const { return leaving_; }
  /// Puts the cursor on a control.
  void select(std::string_view name);
  /// Refuses the accept in hand, and puts the cursor on a control: by default the one being accepted.
  void refuse(std::string_view name = {});
  /// Refuses the accept in hand, but does not hold it against the entry: `acceptAll` will let it pass.
  void refuseOnce();
  /// Accepts the pending edit, the entries that were refused and the blank required ones; false if any refuses.
  bool acceptAll();
  /// Refuses to go on without the entry, which is blank, and puts the cursor on it.
  void refuseBlank(LiveControl& entry);
  /// Ends the window once the event in hand is dealt with.
  void close(Response response = Response::Cancelled);

  /// Puts the highlighted row of every list into its buffers.
  void Update();
  /// Reads every list again. Fields need no refreshing: they are shown anew after each event.
  void Reset();
  /// Shows the fields in the middle of a batch. It may be called for every row: it repaints 20 times a second at most.
  void Display();
  /// Whether `Display` would repaint now, for a batch whose progress text is costly to make.
  bool isDisplayDue() const;
  /// `Display` for a batch that may be interrupted: it also takes what the user has done. False once the window closes.
  bool goesOn();

 protected:
  /// Anything but benign means that the window never runs.
  virtual Level Init() { return Level::Benign; }
  /// The window shows, and writes nothing, whatever it was asked to do. For `Init`.
  void runAsView() { request_ = Request::View; }
  /// Whether what the window opens runs in view mode: it does when the window itself runs so.
  virtual bool opensToLook() const { return request_ == Request::View; }
  virtual void Ask();
  virtual void Kill();
  virtual void TakeAccepted(LiveControl& control);

  const std::vector<BrowseClass*>& browses() const { return browses_; }
  /// The label under which errors were reported before this window ran: that of the window that opened it.
  const std::string& callerLabel() const { return caller_; }
  /// That window, whose title captions them; null for none.
  const LiveWindow* callerWindow() const { return callerWindow_; }
  bool wasRefused() const { return refused_; }
  /// The control's field was changed for the user: it is accepted when the cursor leaves it.
  void markEdited(LiveControl& control) { edited_.insert(control.id()); }
  /// Whether the window writes what is typed into it, and so would lose it by closing; and whether it holds any of
  /// that. They are shown with the window, so that whoever closes every window can ask first.
  virtual bool guardsChanges() const { return false; }
  virtual bool holdsChanges() { return false; }
  /// Some text was typed or edited that has not been accepted.
  bool hasPendingEdits() const;
  /// What the window holds, for the keys that its help tells.
  WindowKeys keys() const;

 private:
  void TakeEvent(const Input& input);
  void takeKey(const Input& input);
  bool takeControlKey(LiveControl& control, const Input& input);
  void takeEnter();
  void pickLocated(BrowseClass& list, LiveControl& locator);
  bool locateTyped(BrowseClass& list, LiveControl& locator);
  bool locatesFor(const LiveControl& button);
  void showHelp() const;
  void openAssistant();
  void takeMnemonic(std::string_view letter);
  void takeChoice(LiveControl& control, int choice);
  void turnTab(int step);
  void step(LiveControl& spin, int amount);
  void press(LiveControl& control);
  void runBulk(LiveControl& button);
  void keepTyping();
  void cancel();
  bool accept(LiveControl& control);
  bool acceptPending();
  bool leaveFocus();
  bool moveFocus(LiveControl& target);
  ListController* controllerOf(const LiveControl& control) const;
  void restorePlacement();
  void savePlacement();

  std::string label_;
  std::string caller_;
  const LiveWindow* callerWindow_ = nullptr;
  Request request_;
  Response response_ = Response::Cancelled;
  LiveWindow window_;
  std::vector<std::unique_ptr<ListController>> lists_;
  std::vector<BrowseClass*> browses_;
  std::vector<Action> askActions_;
  std::vector<Action> killActions_;
  std::map<int, std::vector<Action>> acceptActions_;
  std::map<std::string, Action> keyActions_;
  std::string helpLines_;
  std::vector<LiveControl*> openers_;
  std::set<int> edited_;      // to be accepted when they are left
  std::set<int> unaccepted_;  // whose last accept was refused, or never made
  std::set<int> bulk_;        // buttons that start a run over many rows
  bool dropsTyping_ = false;  // such a run is on, or its window is closing after it
  LiveControl* accepting_ = nullptr;
  bool refused_ = false;
  bool selected_ = false;  // an action placed the cursor, so the key that led to it does not move it
  bool leaving_ = false;   // accepting the focused control because the cursor leaves it
  bool asked_ = false;
  bool listsOpen_ = false;
  bool closing_ = false;
  std::chrono::steady_clock::time_point nextDisplay_;
};

}  // namespace qarn1
