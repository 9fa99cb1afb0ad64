/*
 * Shows a station's question as a message box, a pop-up menu or a file chooser, and sends back one
 * Input with the question's id. The views get their keys through takeKey; clicks, choices and
 * closing arrive as Qt signals or through dismiss, and all of these end in QuestionView::answer,
 * which lets only the first reply through. Message boxes send the chosen Answer as the index,
 * menus the entry's position, and the chooser 0 with the file's path; -1 tells that a menu or
 * chooser was dismissed.
 */
#include "platform/qt/Questions.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

#include "platform/qt/Placing.h"

namespace qarn1 {
namespace {

constexpr QSize kLargestText(560, 420);
constexpr int kNarrowestText = 240;
constexpr int kIconSize = 32;

// The letter after each ampersand is also what MessageView::takeKey compares keys with, so the
// letters must differ among the buttons of one box.
QString captionOf(Answer answer) {
  switch (answer) {
    case Answer::Yes:
      return "&Sí";
    case Answer::No:
      return "&No";
    case Answer::Cancel:
      return "&Cancelar";
    case Answer::Ok:
      break;
  }
  return "&Aceptar";
}

QLabel* makeIcon(MessageIcon icon) {
  const auto standard = icon == MessageIcon::Error      ? QStyle::SP_MessageBoxCritical
                        : icon == MessageIcon::Warning  ? QStyle::SP_MessageBoxWarning
                        : icon == MessageIcon::Question ? QStyle::SP_MessageBoxQuestion
                                                        : QStyle::SP_MessageBoxInformation;
  auto* label = new QLabel;
  label->setPixmap(label->style()->standardIcon(standard).pixmap(kIconSize));
  return label;
}

/// A label, or a box that scrolls for a text that no label could show whole.
QWidget* makeText(const QString& text, const QFontMetrics& metrics) {
  // The rectangle returned can exceed the one passed in, when the text has too many lines or a
  // word too long to wrap. It equals its own bounded size only if the whole text fits into 560 by
  // 420.
  const QSize size = metrics.boundingRect(QRect({}, kLargestText), Qt::TextWordWrap | Qt::TextExpandTabs, text).size();
  if (size.boundedTo(kLargestText) == size) {
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setText(text);
    const int width = std::max(kNarrowestText, size.width() + 4);
    // The height is asked for the final width, since widening a short text to 240 can change its
    // wrapping. It is at least the icon's height.
    label->setFixedSize(width, std::max(kIconSize, label->heightForWidth(width)));
    return label;
  }
  auto* scrolling = new QPlainTextEdit(text);
  scrolling->setReadOnly(true);
  scrolling->setFocusPolicy(Qt::NoFocus);
  // Six spare lines are added, then the size is capped at 560 by 420 and widened to at least 400.
  // A text of 300 by 600 thus gets a box of 400 by 420.
  scrolling->setFixedSize((size + QSize(0, 6 * metrics.lineSpacing())).boundedTo(kLargestText).expandedTo({400, 0}));
  return scrolling;
}

/// Wide enough for the caption in a title bar's bold letters, beside the title bar's icon and its three buttons.
int captionWidth(const QString& caption, QFont font) {
  constexpr int kTitleBarRoom = 120;
  font.setBold(true);
  const int wanted = QFontMetrics(font).horizontalAdvance(caption) + kTitleBarRoom;
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? std::min(wanted, screen->availableGeometry().width()) : wanted;
}

}  // namespace

void QuestionView::takeKey(const Keystroke& key) {
  QKeyEvent event = key.event();
  // sendEvent delivers before it returns, so the event may live on the stack. Without a focused
  // child, the window itself gets the key.
  QApplication::sendEvent(widget()->focusWidget() ? widget()->focusWidget() : widget(), &event);
}

void QuestionView::answer(int index, const QString& text) {
  if (!reply_) return;
  Input input;
  input.kind = Input::Kind::Answer;
  input.target = id_;
  input.index = index;
  input.text = text.toStdString();
  // reply_ is emptied before the call, so an answer given during the reply or after it finds
  // nothing to call.
  std::exchange(reply_, nullptr)(std::move(input));
}

// The QWidget base is built before the members, which is why fontMetrics() can already be used for
// text_. Without any buttons the box gets Ok, so answers_ is never empty.
MessageView::MessageView(const Question& question, Reply reply, QWidget* parent)
    : QWidget(parent, Qt::Dialog),
      QuestionView(question, std::move(reply)),
      text_(makeText(QString::fromStdString(question.text), fontMetrics())),
      answers_(question.buttons.empty() ? std::vector{Answer::Ok} : question.buttons) {
  // Qt sets this once the keyboard has moved the focus. Set from the start, it lets styles that
  // heed it show the focus frame on the first button at once.
  setAttribute(Qt::WA_KeyboardFocusChange);
  setWindowTitle(QString::fromStdString(question.caption));

  auto* top = new QHBoxLayout;
  if (question.icon != MessageIcon::None) top->addWidget(makeIcon(question.icon), 0, Qt::AlignTop);
  top->addWidget(text_);
  top->addStretch();

  auto* bottom = new QHBoxLayout;
  bottom->setSpacing(6);
  bottom->addStretch();
  for (const Answer choice : answers_) {
    auto* button = new QPushButton(captionOf(choice));
    // Keeps clicks and Qt's Tab handling from moving the focus; setFocus() in focusButton works
    // regardless of the policy.
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumSize(88, fontMetrics().height() + 13);
    connect(button, &QPushButton::clicked, this, [this, choice] { answer(static_cast<int>(choice)); });
    bottom->addWidget(button);
    buttons_.push_back(button);
  }

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 16, 16, 12);
  layout->setSpacing(14);
  layout->addLayout(top);
  layout->addLayout(bottom);
  // A default that is not among the answers gives the index past the end, which focusButton wraps
  // to the first button: with two buttons, (2 + 2) % 2 is 0.
  focusButton(static_cast<int>(std::ranges::find(answers_, question.defaultButton) - answers_.begin()));
  setFixedSize(sizeHint().expandedTo({captionWidth(windowTitle(), font()), 0}));
  place(*this);
}

void MessageView::focusButton(int index) {
  const int count = static_cast<int>(buttons_.size());
  buttons_[focus_]->setDefault(false);
  // Adding count keeps the step back from the first button positive: with three buttons, -1
  // becomes 2, and 3 becomes 0.
  focus_ = (index + count) % count;
  buttons_[focus_]->setDefault(true);
  buttons_[focus_]->setFocus();
}

void MessageView::takeKey(const Keystroke& key) {
  const std::string name = key.name();
  if (name == "Esc") {
    dismiss();
  } else if (name == "Enter" || name == "Space") {
    buttons_[focus_]->click();
  } else if (name == "Tab" || name == "Right" || name == "Down") {
    focusButton(focus_ + 1);
  } else if (name == "Shift+Tab" || name == "Left" || name == "Up") {
    focusButton(focus_ - 1);
  } else if (name == "Ctrl+C") {
    QApplication::clipboard()->setText(text());
  } else if ((key.modifiers & Qt::AltModifier) || (key.types() && (key.key == Qt::Key_S || key.key == Qt::Key_N))) {
    for (QPushButton* button : buttons_) {
      // The mnemonic of "&Sí" is Alt+S, whose key() is plain S, so it matches with or without Alt.
      // Without Alt only S and N get this far; the other captions need it.
      if (QKeySequence::mnemonic(button->text())[0].key() == key.key) button->click();
    }
  }
}

// Closing counts as the last button, so the order of question.buttons decides what Esc and the
// close box answer.
void MessageView::dismiss() { buttons_.back()->click(); }

QString MessageView::text() const {
  const auto* label = qobject_cast<QLabel*>(text_);
  // makeText returns either a label or a plain text box, and the cast relies on that.
  return label ? label->text() : static_cast<QPlainTextEdit*>(text_)->toPlainText();
}

QPushButton* MessageView::buttonFor(Answer choice) const {
  const auto found = std::ranges::find(answers_, choice);
  // buttons_ is filled in the order of answers_, so a position in one holds for the other.
  return found == answers_.end() ? nullptr : buttons_[found - answers_.begin()];
}

// Each action keeps its own copy of the index. When an entry is chosen, the dismissal delayed by
// the timer arrives after that answer and is ignored; when the menu just hides, it sends -1.
MenuView::MenuView(const Question& question, Reply reply, QWidget* parent)
    : QMenu(parent), QuestionView(question, std::move(reply)) {
  for (int index = 0; const std::string& item : question.items) {
    connect(addAction(QString::fromStdString(item)), &QAction::triggered, this, [this, index] { answer(index); });
    ++index;
  }
  // A menu hides before it tells what was chosen.
  connect(this, &QMenu::aboutToHide, this, [this] { QTimer::singleShot(0, this, [this] { dismiss(); }); });
}

void MenuView::closeEvent(QCloseEvent* event) {
  event->ignore();
  // Hiding still emits aboutToHide, so a menu closed this way is answered as dismissed.
  hide();
}

namespace {

/// The file system's own model shows sizes and dates as the machine's locale has them: these show them as every other
/// window does, dates as they are typed.
class FileColumns final : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    enum { Size = 1, Modified = 3 };
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    // Other roles and columns, and any source that is not a file system model, pass through
    // unchanged.
    if (role != Qt::DisplayRole || !files || (index.column() != Size && index.column() != Modified)) {
      return QIdentityProxyModel::data(index, role);
    }
    const QFileInfo file = files->fileInfo(mapToSource(index));
    if (index.column() == Modified) return QLocale().toString(file.lastModified(), "dd.MM.yyyy HH:mm");
    // Folders show no size. Units are of 1024 with one decimal, so 1536 bytes count as one and a
    // half kilobytes.
    return file.isDir() ? QString() : QLocale().formattedDataSize(file.size(), 1, QLocale::DataSizeTraditionalFormat);
  }
};

}  // namespace

FileChooserView::FileChooserView(const Question& question, Reply reply, QWidget* parent)
    : QFileDialog(parent), QuestionView(question, std::move(reply)) {
  // The proxy model and the tree looked up below exist only in Qt's own dialog, so this comes
  // first.
  setOption(DontUseNativeDialog);
  setProxyModel(new FileColumns(this));
  // The name is internal to Qt's dialog; if no such tree is found, the columns keep their usual
  // widths.
  if (auto* details = findChild<QTreeView*>("treeView")) {
    details->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < 4; ++column)
      details->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
  setOption(ReadOnly);
  setFileMode(ExistingFile);
  setWindowTitle(QString::fromStdString(question.caption));
  QStringList filters;
  for (const std::string& filter : question.items) filters << QString::fromStdString(filter);
  if (!filters.isEmpty()) setNameFilters(filters);

  const QFileInfo start(QString::fromStdString(question.text));
  // A folder is opened as it is. For a file, its folder is opened, and the file is selected if it
  // exists. With an empty text or a missing folder, the dialog starts where it would by itself.
  if (start.isDir()) {
    setDirectory(start.absoluteFilePath());
  } else if (!question.text.empty() && start.dir().exists()) {
    setDirectory(start.absolutePath());
    if (start.exists()) selectFile(start.fileName());
  }
  connect(this, &QFileDialog::fileSelected, this, [this](const QString& file) { answer(0, file); });
  connect(this, &QDialog::rejected, this, [this] { dismiss(); });
}

void FileChooserView::takeKey(const Keystroke& key) {
  // Qt's own widgets know the main Enter key better.
  QuestionView::takeKey(key.is(Qt::Key_Enter) ? Keystroke{Qt::Key_Return, key.modifiers, key.text} : key);
}

}  // namespace qarn1
