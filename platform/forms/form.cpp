/*
 * Builds a window from a design and a table of control rows, and runs it until it ends. The
 * constructor makes the window, then the controls as its children, then sorts them into containers
 * and option groups, and last works out the tab order, which depends on those groups. Clicks and
 * keys arrive through the Deliver methods, which look up a handler by control name; Tab and the
 * arrow keys walk the shared `tabOrder` list. The `ended` flag is final: once End or WindowClosed
 * sets it, no handler is started and Load and Show do nothing.
 */
#include "platform/forms/form.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QScreen>
#include <algorithm>
#include <map>
#include <stdexcept>

#include "platform/forms/internal/control_factory.h"
#include "platform/forms/internal/control_impl.h"
#include "platform/forms/internal/conversions.h"
#include "platform/forms/internal/font_cell.h"
#include "platform/forms/internal/form_impl.h"
#include "platform/forms/internal/insides.h"
#include "platform/forms/internal/surface_observer.h"
#include "platform/forms/internal/widgets.h"

namespace forms {

namespace {

// Beyond this a window would not fit any screen, and its backing image would not fit memory.
constexpr int kLargestClientPixels = 8192;

int ClientPixels(int32_t twips) {
  return std::clamp(internal::PixelsFromTwips(twips), 0, kLargestClientPixels);
}

// The frame that the window reports around its client area, in pixels.
constexpr int kFrameSidePixels = kFrameSideTwips / kTwipsPerPixel;
constexpr int kFrameTopPixels = kFrameTopTwips / kTwipsPerPixel;

// CustomizeWindowHint turns off Qt's default title bar hints, so the window gets just the buttons
// named here.
Qt::WindowFlags FlagsFor(BorderStyle border) {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (border == BorderStyle::kSizable) flags |= Qt::WindowMinMaxButtonsHint;
  return flags;
}

// The icon as the build rendered it from its drawing: the pixels of a few sizes, uncompressed,
// in a folder named for the icon (":/codepage-demos/icons/samplepage/16.argb", ...). The image
// is laid over the compiled-in bytes as they stand, so nothing is decoded or copied to read it.
QIcon LoadIcon(const QString& folder) {
  QIcon icon;
  const QDir sizes(folder);
  for (const QString& name : sizes.entryList(QDir::Files)) {
    bool isSize = false;
    const int side = QStringView(name).chopped(5).toInt(&isSize);  // "16.argb"
    const QResource pixels(sizes.filePath(name));
    // The image below reads side * side * 4 bytes straight from the resource, so a file of another
    // length must be skipped. "16.argb" has to hold 1024 bytes; the 64-bit product keeps a huge
    // number in a name from overflowing.
    if (!isSize || side <= 0 || pixels.compressionAlgorithm() != QResource::NoCompression ||
        pixels.size() != qint64(side) * side * 4)
      continue;
    const QImage image(pixels.data(), side, side, side * 4, QImage::Format_ARGB32);
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

void SetIcon(QWidget& window, std::string_view icon) {
  if (icon.empty()) return;
  // The icons are compiled into the program, beside its other data.
  const QString folder = QStringLiteral(":/codepage-demos/icons/") + internal::ToQString(icon);
  // Each icon is read once per process. The cache is never destroyed: icons must not outlive
  // the toolkit.
  static auto* const loaded = new std::map<QString, QIcon>;
  auto found = loaded->find(folder);
  if (found == loaded->end()) {
    QIcon read = LoadIcon(folder);
    // A failed read is not cached, so the next window asking for this icon tries again.
    if (read.isNull()) return;
    found = loaded->emplace(folder, std::move(read)).first;
  }
  window.setWindowIcon(found->second);
}

void CentreOnScreen(QWidget& window) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect available = screen->availableGeometry();
  // The frame is not known before the window is shown; the one the runtime reports stands in.
  const QSize outer(window.width() + 2 * kFrameSidePixels,
                    window.height() + kFrameTopPixels + kFrameSidePixels);
  // QWidget::move places the corner of the outer frame, not of the client area, hence the frame in
  // `outer`.
  window.move(available.center() - QPoint(outer.width() / 2, outer.height() / 2));
}

// The order in which Tab visits the controls: by tab index, table order where none is given.
std::vector<Control*> TabOrder(const std::vector<std::unique_ptr<Control>>& controls,
                               std::span<const ControlRow> rows) {
  std::vector<std::pair<int, Control*>> keyed;
  for (size_t row = 0; row < controls.size(); ++row) {
    if (controls[row] == nullptr) continue;
    const int16_t tab = rows[row].tabIndex;
    // Rows without a tab index use their row number as key, in the same scale as given indexes:
    // tab indexes 2, none, 0 become keys 2, 1, 0. Equal keys keep table order through the stable
    // sort.
    keyed.emplace_back(tab >= 0 ? tab : int(row), controls[row].get());
  }
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Control*> order;
  for (const auto& [key, control] : keyed) order.push_back(control);
  return order;
}

bool TakesFocus(const Control& control) {
  const QWidget* widget = internal::Insides::Of(control).widget;
  return widget != nullptr && (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled();
}

}  // namespace

// ---- Form::Impl ----

void Form::Impl::DeliverClick(const std::string& name, int16_t index) {
  // A click can still arrive after the program has ended; it is dropped here.
  if (ended) return;
  const auto found = clickHandlers.find(name);
  if (found == clickHandlers.end()) return;
  const Handler handler = found->second;  // the handler may register others while it runs
  handler(index);
}

// The result is false only when the form has ended, even if the handler itself ended it. With no
// handler registered the result is true and `keyAscii` keeps its value.
bool Form::Impl::DeliverKeyPress(const std::string& name, int16_t index, int16_t& keyAscii) {
  if (ended) return false;
  const auto found = keyHandlers.find(name);
  if (found != keyHandlers.end()) {
    const KeyHandler handler = found->second;
    handler(index, keyAscii);
  }
  return !ended;
}

// The `ended` guard is shared with End, so whichever comes first calls `onEnded` and the other
// does nothing.
void Form::Impl::WindowClosed() {
  if (ended) return;
  ended = true;
  if (onEnded) onEnded();
}

// Each twips value is replaced only if it no longer maps to the reported pixels. A resize made by
// ApplyClientSize therefore keeps the exact twips the program asked for, instead of rounding them
// to whole pixels.
void Form::Impl::ClientResized(int widthPixels, int heightPixels) {
  // The user resized a sizable window: its size in twips follows the pixels.
  if (ClientPixels(clientWidth) != widthPixels) clientWidth = widthPixels * kTwipsPerPixel;
  if (ClientPixels(clientHeight) != heightPixels) clientHeight = heightPixels * kTwipsPerPixel;
  form.ResizePixels(widthPixels, heightPixels);
}

void Form::Impl::ApplyClientSize() {
  const QSize size(ClientPixels(clientWidth), ClientPixels(clientHeight));
  if (border == BorderStyle::kFixedSingle) {
    window->setFixedSize(size);
  } else {
    window->resize(size);
  }
  // Qt holds back the resize event of a hidden window until it is shown, so the drawing surface is
  // resized here directly.
  form.ResizePixels(size.width(), size.height());
}

// ---- Form ----

Form::Form(const FormDesign& design, std::span<const ControlRow> controls)
    : Surface(ClientPixels(design.clientWidth), ClientPixels(design.clientHeight),
              design.backColor),
      formImpl_(std::make_unique<Impl>(*this)) {
  Impl& impl = *formImpl_;
  impl.title = std::string(design.title);
  impl.clientWidth = std::max(0, design.clientWidth);
  impl.clientHeight = std::max(0, design.clientHeight);
  impl.border = design.border;
  SetForeColor(SystemColor(gdi::COLOR_WINDOWTEXT));
  internal::ApplyFontDesign(Font(), design.font);

  auto window = std::make_unique<internal::FormWindow>(impl);
  window->setWindowFlags(FlagsFor(design.border));
  window->setWindowTitle(internal::ToQString(design.title));
  window->setObjectName(QStringLiteral("Form1"));
  SetIcon(*window, design.icon);
  // Taken before the move because `impl.window` is a plain QWidget pointer, while WatchKeysOf and
  // AnnounceSurface below are given the FormWindow.
  internal::FormWindow& shown = *window;
  impl.window = std::move(window);
  impl.ApplyClientSize();

  // A null result would still take its slot, so `controls[i]` matches row i; the two calls after
  // the loop index both lists together.
  for (const ControlRow& row : controls) {
    impl.controls.push_back(internal::ControlFactory::Make(*this, row, impl.window.get()));
  }
  impl.PlaceInContainers(controls);
  impl.ChainTabOrder(controls);
  for (const auto& control : impl.controls) {
    if (control != nullptr && internal::Insides::Of(*control).widget != nullptr) {
      shown.WatchKeysOf(internal::Insides::Of(*control).widget);
    }
  }
  internal::AnnounceSurface(shown, *this, internal::SurfaceWidget::kWindow);
}

Form::~Form() {
  // The widgets go first, so that nothing they do on the way out reaches a control.
  formImpl_->onEnded = nullptr;
  // Left to member order, `controls`, declared after `window`, would be destroyed before it.
  // Deleting the window also deletes its child widgets, and the QPointers to them turn null.
  formImpl_->window.reset();
}

void Form::Impl::PlaceInContainers(std::span<const ControlRow> rows) {
  Impl& impl = *this;
  std::map<QWidget*, QButtonGroup*> groups;
  for (size_t row = 0; row < rows.size(); ++row) {
    Control* control = impl.controls[row].get();
    if (control == nullptr) continue;
    Control::Impl& made = internal::Insides::Of(*control);
    if (!rows[row].container.empty()) {
      // All controls exist by now, so a row may name a container that comes later in the table.
      Control* container = FindControl(rows[row].container, rows[row].containerIndex);
      // A row naming a container the table does not hold stays on the window.
      if (container != nullptr && container != control) {
        // The new parent comes before Place because the position is relative to the container. Qt
        // hides a widget whose parent changes, so it is shown again at the end.
        made.widget->setParent(internal::Insides::Of(*container).widget);
        made.inFrame = true;
        made.container = container;
        made.Place();
        made.widget->show();
      }
    }
    if (rows[row].kind == ControlKind::kOptionButton) {
      // The parent is read after any move into a frame, so options are grouped by where they ended
      // up: two on the window and two in a frame make two groups, each with its own selection.
      QWidget* parent = made.widget->parentWidget();
      QButtonGroup*& group = groups[parent];
      if (group == nullptr) group = new QButtonGroup(parent);
      group->addButton(qobject_cast<QAbstractButton*>(made.widget));
    }
  }
}

void Form::Impl::ChainTabOrder(std::span<const ControlRow> rows) {
  tabOrder.clear();
  QWidget* lastStop = nullptr;
  for (Control* control : TabOrder(controls, rows)) {
    QWidget* widget = internal::Insides::Of(*control).widget;
    if (widget == nullptr) continue;
    // Widgets that take no focus are listed too, so that PlaceInTabOrder can find a starting point
    // at them; only real stops are linked into Qt's own chain.
    tabOrder.emplace_back(widget);
    if (!TakesFocus(*control)) continue;
    if (lastStop != nullptr) QWidget::setTabOrder(lastStop, widget);
    lastStop = widget;
  }
  // With no starting widget the search begins at the first entry, so this must wait until the list
  // is full.
  firstFocus = NextTabStop(nullptr, true);
}

namespace {

QButtonGroup* OptionGroupOf(const QWidget* widget) {
  const auto* button = qobject_cast<const QAbstractButton*>(widget);
  return button != nullptr ? button->group() : nullptr;
}

// The button of an option group that Tab stops at: the selected one, else the first in the tab
// order.
bool IsGroupStop(const QWidget* widget, QButtonGroup* group,
                 const std::vector<QPointer<QWidget>>& order) {
  if (QAbstractButton* selected = group->checkedButton()) return widget == selected;
  for (const QPointer<QWidget>& stop : order) {
    if (stop != nullptr && OptionGroupOf(stop) == group) return widget == stop;
  }
  return false;
}

// Visibility is asked relative to the window, not the screen, so the answer also holds in the
// constructor, before the window is shown.
bool IsTabStop(const QWidget* widget, const QWidget& window) {
  return widget != nullptr && (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() &&
         widget->isVisibleTo(&window);
}

}  // namespace

// Climbs the parents, so focus in an inner child of a control counts as that control's place.
int Form::Impl::PlaceInTabOrder(const QWidget* from) const {
  for (const QWidget* widget = from; widget != nullptr; widget = widget->parentWidget()) {
    const auto found = std::find(tabOrder.begin(), tabOrder.end(), widget);
    if (found != tabOrder.end()) return int(found - tabOrder.begin());
  }
  return -1;
}

QWidget* Form::Impl::NextTabStop(QWidget* from, bool forward) const {
  const int count = int(tabOrder.size());
  const int at = PlaceInTabOrder(from);
  QButtonGroup* leaving = at >= 0 ? OptionGroupOf(tabOrder[size_t(at)]) : nullptr;
  for (int step = 1; step <= count; ++step) {
    // Without a place, forward starts at entry 0 and backward at the last. Otherwise the index
    // wraps, adding `count` because % keeps the sign: from 0 back by one among 4 gives (-1 + 4) %
    // 4 = 3. The last step returns to the start, which may itself be the answer.
    const int index = at < 0 ? (forward ? step - 1 : count - step)
                             : ((at + (forward ? step : -step)) % count + count) % count;
    QWidget* candidate = tabOrder[size_t(index)];
    if (candidate != nullptr && candidate == window.get()) {
      if (drawingTakesFocus && drawingTakesFocus()) return candidate;
      continue;
    }
    if (!IsTabStop(candidate, *window)) continue;
    if (QButtonGroup* group = OptionGroupOf(candidate)) {
      // Other buttons of the group being left are passed over, so one Tab leaves the whole group.
      if (group == leaving || !IsGroupStop(candidate, group, tabOrder)) continue;
    }
    return candidate;
  }
  return nullptr;
}

bool Form::Impl::MoveInOptionGroup(QWidget* from, bool forward) {
  QButtonGroup* group = OptionGroupOf(from);
  if (group == nullptr) return false;
  std::vector<QAbstractButton*> buttons;
  for (const QPointer<QWidget>& widget : tabOrder) {
    auto* button = qobject_cast<QAbstractButton*>(widget.data());
    // `from` is kept even if disabled or hidden, since its position is the starting point. From
    // the last of three buttons, forward gives 3 % 3 = 0, the first.
    if (button != nullptr && button->group() == group &&
        (button == from || (button->isEnabled() && button->isVisibleTo(window.get()))))
      buttons.push_back(button);
  }
  const auto found = std::find(buttons.begin(), buttons.end(), from);
  if (found == buttons.end()) return false;
  const int count = int(buttons.size());
  const int at = int(found - buttons.begin());
  QAbstractButton* next = buttons[size_t(((at + (forward ? 1 : -1)) % count + count) % count)];
  // Focus moves before the click, so a handler run by the click finds it on the new button.
  next->setFocus(Qt::OtherFocusReason);
  next->click();
  return true;
}

bool Form::Impl::MoveFocus(bool forward) {
  // With nothing focused, the search starts from either end of the order.
  QWidget* next = NextTabStop(window->focusWidget(), forward);
  if (next == nullptr) return false;
  next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

// A form loads once; loading it again only shows it.
void Form::Load() {
  if (formImpl_->ended) return;
  if (!formImpl_->loaded) {
    // Set before the call, so a Load from inside Form_Load does not run it again.
    formImpl_->loaded = true;
    Form_Load();
  }
  // Form_Load may already have shown the form or ended it, so both are checked again.
  if (!formImpl_->ended && !formImpl_->shown) Show();
}

void Form::Show() {
  Impl& impl = *formImpl_;
  if (impl.ended) return;
  if (!impl.shown) {
    CentreOnScreen(*impl.window);
    // Qt remembers a focus set on a hidden window and applies it once the window is shown and
    // active. Later calls to Show leave position and focus alone.
    if (impl.firstFocus != nullptr) impl.firstFocus->setFocus(Qt::ActiveWindowFocusReason);
    impl.shown = true;
  }
  impl.window->show();
  impl.window->activateWindow();
}

void Form::End() {
  Impl& impl = *formImpl_;
  if (impl.ended) return;
  // Set before hiding, so anything the hide sets off already finds the form ended.
  impl.ended = true;
  impl.window->hide();
  if (impl.onEnded) impl.onEnded();
}

bool Form::Ended() const { return formImpl_->ended; }

int32_t Form::Width() const { return formImpl_->clientWidth + 2 * kFrameSideTwips; }

void Form::SetWidth(int32_t twips) {
  // The 64-bit subtraction cannot overflow for very negative widths. SetWidth(3120) leaves a
  // client width of 3000; SetWidth(100) leaves 0, and Width then reports 120.
  formImpl_->clientWidth = std::max<int64_t>(0, int64_t(twips) - 2 * kFrameSideTwips);
  formImpl_->ApplyClientSize();
}

int32_t Form::Height() const { return formImpl_->clientHeight + kFrameTopTwips + kFrameSideTwips; }

const std::string& Form::Caption() const { return formImpl_->title; }

// If two controls share name and index, the earlier table row wins.
Control* Form::Impl::FindControl(std::string_view name, int16_t index) {
  for (const auto& control : controls) {
    if (control != nullptr && control->Name() == name && control->Index() == index) {
      return control.get();
    }
  }
  return nullptr;
}

Control& Form::ControlNamed(std::string_view name, int16_t index) {
  Control* control = formImpl_->FindControl(name, index);
  if (control == nullptr) {
    // The runtime's "control array element does not exist": a fault of the program.
    throw std::out_of_range("no control " + std::string(name) +
                            (index == kNoIndex ? "" : "(" + std::to_string(index) + ")"));
  }
  return *control;
}

// Registering a name again replaces its handler; all elements of a control array share one and are
// told apart by index.
void Form::OnClick(std::string_view name, Handler handler) {
  formImpl_->clickHandlers.insert_or_assign(std::string(name), std::move(handler));
}

void Form::OnKeyPress(std::string_view name, KeyHandler handler) {
  formImpl_->keyHandlers.insert_or_assign(std::string(name), std::move(handler));
}

void Form::Changed() {
  // There is no window early in the constructor or once the destructor has deleted it.
  if (formImpl_ == nullptr || formImpl_->window == nullptr) return;
  // Announced before the pending check, so observers hear of each change even while repaints are
  // being merged.
  internal::AnnounceRepaint(*this);
  if (formImpl_->repaintPending) return;
  QWidget& window = *formImpl_->window;
  window.update();
  // A hidden window ignores the request; it is painted whole when it is shown.
  formImpl_->repaintPending = window.isVisible() && window.updatesEnabled();
}

int internal::RunForm(Form& form) {
  form.Load();
  // If Form_Load ended the form, nothing would be left to quit the loop, so it is never started.
  if (form.Ended()) return 0;
  QEventLoop loop;
  internal::Insides::FormOf(form).onEnded = [&loop] { loop.quit(); };
  loop.exec();
  // The callback refers to the local `loop`, so it must be gone before this function returns.
  internal::Insides::FormOf(form).onEnded = nullptr;
  return 0;
}

}  // namespace forms
