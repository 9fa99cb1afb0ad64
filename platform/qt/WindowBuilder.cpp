/*
 * Turns a tree of control descriptions into nested widgets with their layouts. `build` makes one
 * view and enters it by id; for a container, `makeView` goes on to `fillStack`, `fillLine`,
 * `makeSheet` or `makeOption`, which build the children in turn, so the tree is walked from the
 * top down. Stacks and lines ask `makePrompt` for a child's prompt separately, since `build`
 * leaves it out. The predicates at the top read only the descriptions, and decide from them who
 * gets spare width and height.
 */
#include "platform/qt/WindowBuilder.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QStackedWidget>
#include <algorithm>

#include "platform/qt/Buttons.h"
#include "platform/qt/Choosers.h"
#include "platform/qt/Containers.h"
#include "platform/qt/Displays.h"
#include "platform/qt/Editors.h"
#include "platform/qt/ListView.h"
#include "platform/qt/PaperView.h"

namespace qarn1 {
namespace {

using enum ControlKind;

// In pixels. Stacks derive their spacing from it: 8 between columns, 5 between rows.
constexpr int kGap = 6;

std::vector<const Control*> childrenOf(const Control& control) {
  // The pointers lead into `control.children`, so they hold only while the description stays
  // unchanged.
  std::vector<const Control*> children;
  for (const Control& child : control.children) children.push_back(&child);
  return children;
}

bool isFramed(const Control& control) {
  return control.kind == Box || control.kind == Sheet || (control.kind == Option && !control.text.empty());
}

/// It may be given more room than it asks for.
bool isElastic(const Control& control) {
  return control.kind == Stack || control.kind == Line || control.kind == Progress || isFramed(control) ||
         stretches(control);
}

/// It wants the spare room of its line.
bool widens(const Control& control) {
  // A spring is looked for in lines only: inside a stack it takes height, not width.
  return control.kind == Spring || control.kind == Progress || stretches(control) ||
         (control.kind == Line && std::ranges::any_of(control.children, widens));
}

/// It is higher than a line of text, so its prompt stands by its top.
bool isTall(const Control& control) {
  if (control.kind == Line) return std::ranges::any_of(control.children, isTall);
  return control.kind == Stack || control.kind == Calendar || isFramed(control) || stretches(control);
}

void setHeightPolicy(QWidget& widget, QSizePolicy::Policy policy) {
  widget.setSizePolicy(widget.sizePolicy().horizontalPolicy(), policy);
}

void setWidthPolicy(QWidget& widget, QSizePolicy::Policy policy) {
  widget.setSizePolicy(policy, widget.sizePolicy().verticalPolicy());
}

/// The room that the prompts inside a stack or box take.
int promptsWidth(const QFontMetrics& metrics, const Control& stack) {
  int widest = 0;
  for (const Control& child : stack.children) {
    const Control* labelled = &child;
    // Goes down the first children of lines as `makePrompt` does, because such a prompt ends up in
    // the box's own prompt column: for a line whose first entry is prompted "Name", it is "Name"
    // that counts.
    while (labelled->promptText.empty() && labelled->kind == Line && !labelled->children.empty()) {
      labelled = &labelled->children.front();
    }
    widest = std::max(widest, metrics.size(Qt::TextShowMnemonic, QString::fromStdString(labelled->promptText)).width());
  }
  return widest;
}

/// Boxes that stand in a column line their entries up, and share the column's height so that it ends level with its
/// neighbours.
void alignBoxes(QGridLayout& column, std::span<const Control* const> boxes) {
  int prompts = 0;
  for (const Control* box : boxes) {
    prompts = std::max(prompts, promptsWidth(column.parentWidget()->fontMetrics(), *box));
  }
  for (int row = 0; row < std::ssize(boxes); ++row) {
    // Relies on `fillStack`: without springs and prompts, box number `row` stands in that very row
    // at column 0, and has a grid as its layout. If the widest prompts of two boxes take 40 and 70
    // pixels, both grids reserve 70.
    QWidget& box = *column.itemAtPosition(row, 0)->widget();
    static_cast<QGridLayout*>(box.layout())->setColumnMinimumWidth(0, prompts);
    // Replaces the fixed height set by `fillStack`, which would keep the box from growing with its
    // row.
    setHeightPolicy(box, QSizePolicy::Preferred);
  }
}

}  // namespace

bool stretches(const Control& control) {
  // One list at any depth makes every container around it stretch, so that spare height is passed
  // down to it. `WindowView` also lets a window be resized by this answer.
  return control.kind == List || control.kind == TextBox || control.kind == Image || control.kind == Paper ||
         std::ranges::any_of(control.children, stretches);
}

QWidget* WindowBuilder::build(const Control& control) {
  QWidget* widget = enter(control.id, makeView(control));
  // The tag makes Qt treat the tip as rich text, which wraps when long; escaping keeps a "<" in
  // the text from being read as markup.
  if (!control.tipText.empty()) widget->setToolTip("<qt>" + QString::fromStdString(control.tipText).toHtmlEscaped());
  return widget;
}

QWidget* WindowBuilder::enter(int id, ControlView* view) {
  // A negative id means that there is nothing to enter; a repeated id replaces the earlier view.
  if (id >= 0) views_[id] = view;
  return view->widget();
}

ControlView* WindowBuilder::makeView(const Control& control) {
  switch (control.kind) {
    case Stack:
    case Tab:
    case Spring: {
      auto* panel = new PanelView(control, link_);
      fillStack(*panel, childrenOf(control), 0);
      return panel;
    }
    case Line: {
      auto* panel = new PanelView(control, link_);
      fillLine(*panel, control);
      return panel;
    }
    case Box: {
      auto* frame = new BoxView(control, link_);
      fillStack(*frame, childrenOf(control), kGap);
      return frame;
    }
    case Sheet:
      return makeSheet(control);
    case Prompt:
      return new PromptView(control, link_);
    case Display:
      return new DisplayView(control, link_);
    case Progress:
      return new ProgressView(control, link_);
    case Image:
      return new ImageView(control, link_);
    case Entry:
      return new EntryView(control, link_);
    case Spin:
      return new SpinView(control, link_);
    case TextBox:
      return new TextBoxView(control, link_);
    case Calendar:
      return new CalendarView(control, link_);
    case Check:
      return new CheckView(control, link_);
    case Option:
      return makeOption(control);
    case Radio:
      return new RadioView(control, link_);
    case DropList:
      return new DropListView(control, link_);
    case Button:
      return new ButtonView(control, link_);
    case Paper:
      return new PaperView(control, link_);
    case List:
      // Leaves the switch so that the function ends in a return whatever the kind.
      break;
  }
  return new ListView(control, link_);
}

ControlView* WindowBuilder::makeOption(const Control& control) {
  std::vector<RadioView*> radios;
  for (const Control& child : control.children) {
    // The cast holds because `makeView` makes a `RadioView` for this kind, and requires that its
    // `widget()` is the view itself.
    if (child.kind == Radio) radios.push_back(static_cast<RadioView*>(build(child)));
  }
  return new OptionView(control, link_, std::move(radios));
}

ControlView* WindowBuilder::makeSheet(const Control& control) {
  auto* view = new SheetView(control, link_);
  std::vector<const Control*> shared;
  bool pagesAreEmpty = true;
  bool pagesStretch = false;
  for (const Control& child : control.children) {
    if (child.kind != Tab) {
      // Whatever is not a tab is shared by the pages and goes below them, even if it is described
      // before a tab.
      shared.push_back(&child);
      continue;
    }
    fillStack(*enter(child.id, view->addTab(child)), childrenOf(child), 0);
    pagesAreEmpty = pagesAreEmpty && child.children.empty();
    pagesStretch = pagesStretch || stretches(child);
  }
  if (shared.empty()) return view;

  auto* below = new QWidget;
  fillStack(*below, shared, 0);
  view->addShared(below);
  // If only the pages stretch, the shared part is fixed. Otherwise the pages are, but when both
  // stretch the next statement lets the pages expand again, so the order matters.
  setHeightPolicy(pagesStretch && std::ranges::none_of(shared, [](auto* each) { return stretches(*each); })
                      ? *below
                      : view->pages(),
                  QSizePolicy::Fixed);
  if (pagesStretch) setHeightPolicy(view->pages(), QSizePolicy::Expanding);
  if (pagesAreEmpty) view->pages().hide();
  return view;
}

QWidget* WindowBuilder::makePrompt(const Control& control) {
  if (control.promptId >= 0) return enter(control.promptId, new PromptView(control, link_));
  // Hands a line's first prompt to the line's holder; `fillLine` skips that same prompt, so the
  // two conditions must change together.
  return control.kind == Line && !control.children.empty() ? makePrompt(control.children.front()) : nullptr;
}

void WindowBuilder::fillStack(QWidget& stack, Children children, int margin) {
  auto* grid = new QGridLayout(&stack);
  grid->setContentsMargins(margin, margin, margin, margin);
  grid->setHorizontalSpacing(kGap + 2);
  grid->setVerticalSpacing(kGap - 1);
  grid->setColumnStretch(1, 1);

  const bool anyStretches = std::ranges::any_of(children, [](const Control* child) { return stretches(*child); });
  const bool onlyButtons = std::ranges::all_of(
      children, [](const Control* child) { return child->kind == Button || child->kind == Spring; });
  bool hasSpring = false;
  int row = 0;
  for (const Control* child : children) {
    if (child->kind == Spring) {
      // Beside a stretching child a spring gets no row, or it would take part of that child's
      // height.
      if (!anyStretches) grid->setRowStretch(row++, 1);
      hasSpring = true;
      continue;
    }
    QWidget* prompt = makePrompt(*child);
    QWidget* widget = build(*child);
    setHeightPolicy(*widget, stretches(*child) ? QSizePolicy::Expanding : QSizePolicy::Fixed);
    // No alignment means filling the cell, so buttons in a column of their own all become equally
    // wide.
    const Qt::Alignment alignment = isElastic(*child) || onlyButtons ? Qt::Alignment() : Qt::AlignLeft;
    if (prompt) {
      if (isTall(*child)) prompt->setContentsMargins(0, 4, 0, 0);
      grid->addWidget(prompt, row, 0, isTall(*child) ? Qt::AlignTop : Qt::AlignVCenter);
      grid->addWidget(widget, row, 1, alignment);
    } else {
      grid->addWidget(widget, row, 0, 1, 2, alignment);
    }
    ++row;
  }
  if (anyStretches || hasSpring) return;
  const auto isPlainBox = [](const Control* child) { return child->kind == Box && child->promptId < 0; };
  // Springs have returned above, so rows and children match one to one, as `alignBoxes` needs.
  if (row > 1 && std::ranges::all_of(children, isPlainBox)) return alignBoxes(*grid, children);
  // `row` is now one past the last child: this empty row takes the spare height and keeps the
  // children at the top.
  grid->setRowStretch(row, 1);
}

void WindowBuilder::fillLine(QWidget& line, const Control& control) {
  auto* layout = new QHBoxLayout(&line);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(kGap);

  const bool anyWidens = std::ranges::any_of(control.children, widens);
  const bool anyFramed = std::ranges::any_of(control.children, isFramed);
  const Qt::Alignment level = isTall(control) ? Qt::AlignTop : Qt::AlignVCenter;
  for (const Control& child : control.children) {
    if (child.kind == Spring) {
      layout->addStretch();
      continue;
    }
    // A first child's prompt goes before the whole line, unless the line has one of its own.
    const bool first = &child == &control.children.front();
    QWidget* prompt = first && control.promptId < 0 ? nullptr : makePrompt(child);
    if (prompt) {
      prompt->setContentsMargins(first ? 0 : kGap, isTall(control) ? 4 : 0, 0, 0);
      setWidthPolicy(*prompt, QSizePolicy::Fixed);
      layout->addWidget(prompt, 0, level);
    }
    QWidget* widget = build(child);
    // Added to the layout's spacing, this sets the stack 6 + 6 = 12 pixels off its neighbour.
    if (child.kind == Stack && !first) widget->layout()->setContentsMargins(kGap, 0, 0, 0);
    // Frames share the spare room that nothing else wants, so that their edges line up with their neighbours'.
    const bool grows = anyWidens ? widens(child) : isFramed(child);
    // `Maximum` holds a child to its preferred width, leaving the rest to those that grow.
    setWidthPolicy(*widget, grows ? QSizePolicy::Expanding : QSizePolicy::Maximum);
    layout->addWidget(widget, 0, isElastic(child) ? Qt::Alignment() : level);
  }
  // With nobody to take the spare width, this keeps the controls together at the left.
  if (!anyWidens && !anyFramed) layout->addStretch();
}

}  // namespace qarn1
