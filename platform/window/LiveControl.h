#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/values/Picture.h"
#include "platform/window/Scene.h"

namespace qarn1 {

/// A control of an open window: what may change about it, and the way between its field and its text.
class LiveControl {
 public:
  LiveControl(const Control& description, ControlKind kind, int id, std::string name, LiveControl* parent);

  /// For a prompt, that of the control that it labels.
  const Control& description() const { return *description_; }
  ControlKind kind() const { return kind_; }
  int id() const { return id_; }
  const std::string& name() const { return name_; }
  LiveControl* parent() const { return parent_; }
  Field* field() const { return kind_ == ControlKind::Prompt ? nullptr : description_->field; }
  bool takesText() const;
  /// Which tab of its sheet, or which radio of its option, it is, from 1.
  int position() const { return position_; }

  /// Its prompt is hidden with it.
  void hide(bool hidden = true);
  void disable(bool disabled = true) { disabled_ = disabled; }
  void enable(bool enabled = true) { disabled_ = !enabled; }
  void require(bool required = true) { required_ = required; }
  void setReadOnly(bool readOnly = true) { readOnly_ = readOnly; }
  void setText(std::string caption) { caption_ = std::move(caption); }
  void setPrompt(std::string caption);

  const Picture& picture() const { return picture_; }
  bool isHidden() const { return hidden_; }
  bool isDisabled() const { return disabled_; }
  bool isRequired() const { return required_; }
  bool isReadOnly() const { return readOnly_; }
  /// Neither it nor anything around it is hidden or disabled, though it may lie on a tab that is not current.
  bool isUsable() const;
  /// Usable, and on the current tab of every sheet around it.
  bool isReachable() const;
  const std::string& text() const { return caption_; }

  /// What it holds: its field's value, or a locator's own.
  Value value() const;
  void setValue(const Value& value);
  /// The current tab, chosen radio or drop-list entry, from 1; 0 when there is none.
  int choice() const;
  void choose(int choice);
  int choiceCount() const;
  bool isChecked() const;

  /// Text that the user typed and that has not reached the field.
  const std::optional<std::string>& typed() const { return typed_; }
  /// A one-line control takes the text without its line breaks.
  void type(std::string text);
  void discardTyped() { typed_.reset(); }
  /// Writes the typed text into the field. False, keeping it as typed, when it does not fit the picture, or is a
  /// number that the field would keep as another.
  bool storeTyped();
  /// The decimals that a number typed here keeps: those of the picture, and no more than the field holds.
  int decimals() const;

  ListState& list() { return list_; }
  PaperState& paper() { return paper_; }
  ControlState state() const;

 private:
  friend class LiveWindow;
  std::vector<std::string> choiceValues() const;

  const Control* description_;
  ControlKind kind_;
  int id_;
  std::string name_;
  LiveControl* parent_;
  LiveControl* prompt_ = nullptr;
  int position_ = 0;  // among the tabs of its sheet or the radios of its option, from 1
  std::string caption_;
  Picture picture_;
  bool hidden_;
  bool disabled_;
  bool required_;
  bool readOnly_;
  int currentTab_ = 1;
  Value locatorValue_;
  std::optional<std::string> typed_;
  ListState list_;
  PaperState paper_;
};

}  // namespace qarn1
