#pragma once

#include <QFileDialog>
#include <QMenu>
#include <functional>
#include <vector>

#include "platform/qt/Keyboard.h"
#include "platform/window/Scene.h"

class QPushButton;

namespace qarn1 {

/// The window of a question. None runs an event loop of its own, so the other threads' windows stay live.
class QuestionView {
 public:
  using Reply = std::function<void(Input)>;

  QuestionView(const Question& question, Reply reply) : id_(question.id), reply_(std::move(reply)) {}
  virtual ~QuestionView() = default;

  int id() const { return id_; }
  virtual QWidget* widget() = 0;
  virtual void takeKey(const Keystroke& key);
  /// Its close box was clicked.
  virtual void dismiss() { answer(-1); }

 protected:
  /// Only the first answer counts.
  void answer(int index, const QString& text = {});

 private:
  int id_;
  Reply reply_;
};

/// A message box.
class MessageView : public QWidget, public QuestionView {
 public:
  MessageView(const Question& question, Reply reply, QWidget* parent);

  QWidget* widget() override { return this; }
  void takeKey(const Keystroke& key) override;
  void dismiss() override;

  QString text() const;
  /// Null when it has no such button.
  QPushButton* buttonFor(Answer choice) const;

 private:
  void focusButton(int index);

  QWidget* text_;
  std::vector<Answer> answers_;
  std::vector<QPushButton*> buttons_;
  int focus_ = 0;
};

/// A pop-up menu.
class MenuView : public QMenu, public QuestionView {
 public:
  MenuView(const Question& question, Reply reply, QWidget* parent);

  QWidget* widget() override { return this; }

 protected:
  /// It only hides: closing would destroy its native window, and the keys that are already on their way there.
  void closeEvent(QCloseEvent* event) override;
};

/// The chooser of an existing file.
class FileChooserView : public QFileDialog, public QuestionView {
 public:
  FileChooserView(const Question& question, Reply reply, QWidget* parent);

  QWidget* widget() override { return this; }
  void takeKey(const Keystroke& key) override;
};

}  // namespace qarn1
