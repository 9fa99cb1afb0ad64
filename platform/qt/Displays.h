#pragma once

#include <QImage>
#include <QLabel>
#include <QProgressBar>

#include "platform/qt/ControlView.h"

namespace qarn1 {

/// A caption, alone or before the control that it labels.
class PromptView : public WidgetView<QLabel> {
 public:
  PromptView(const Control& control, Link link);

  void apply(const ControlState& state) override;
};

/// A plain text on one line, that ends in "…" where it has no room.
class ElidedLabel : public QLabel {
 public:
  ElidedLabel();
  QSize minimumSizeHint() const override;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

/// A value that is only shown.
class DisplayView : public WidgetView<ElidedLabel> {
 public:
  DisplayView(const Control& control, Link link);

  void apply(const ControlState& state) override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
};

/// How far a batch has come.
class ProgressView : public WidgetView<QProgressBar> {
 public:
  ProgressView(const Control& control, Link link);

  void apply(const ControlState& state) override;
};

/// A picture file, scaled to fit.
class ImageView : public WidgetView<QFrame> {
 public:
  ImageView(const Control& control, Link link);

  void apply(const ControlState& state) override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return {64, 64}; }
  /// The file that it shows; empty when it shows none.
  std::string shownFile() const { return image_.isNull() ? std::string() : path_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::string path_;
  QImage image_;
  QImage scaled_;
};

}  // namespace qarn1
