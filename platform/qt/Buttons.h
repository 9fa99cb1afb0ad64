#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

#include "platform/qt/ControlView.h"

namespace qarn1 {

/// A push button; a small one when its caption is "..." or a single letter.
class ButtonView : public WidgetView<QPushButton> {
 public:
  ButtonView(const Control& control, Link link);

  void apply(const ControlState& state) override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
};

/// A check box that only a scene ticks.
class CheckView : public WidgetView<QCheckBox> {
 public:
  CheckView(const Control& control, Link link);

  void apply(const ControlState& state) override;

 protected:
  void nextCheckState() override {}
};

/// One radio of an option, which ticks it and tells of its clicks.
class RadioView : public WidgetView<QRadioButton> {
 public:
  RadioView(const Control& control, Link link);

  void apply(const ControlState& state) override;

 protected:
  void nextCheckState() override {}
};

/// A group of radios: in a row if they are short, and framed if the group has a title.
class OptionView : public WidgetView<QGroupBox> {
 public:
  OptionView(const Control& control, Link link, std::vector<RadioView*> radios);

  void apply(const ControlState& state) override;
  void takeFocus() override;
  const std::vector<RadioView*>& radios() const { return radios_; }

 private:
  std::vector<RadioView*> radios_;
};

}  // namespace qarn1
