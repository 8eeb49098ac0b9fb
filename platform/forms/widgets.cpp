#include "platform/forms/internal/widgets.h"

#include <QtWidgets/qdrawutil.h>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <algorithm>
#include <vector>

#include "platform/codepage/codepage.h"
#include "platform/codepage/utf8.h"
#include "platform/forms/internal/conversions.h"
#include "platform/forms/internal/form_impl.h"
#include "platform/forms/internal/surface_image.h"

namespace forms::internal {

namespace {

// The classic 3-D edges in the system's colours (Windows 10 values): Qt's Windows-style edge
// painters read them from these palette roles.
QPalette EdgeColours() {
  QPalette palette;
  palette.setColor(QPalette::Light, QColor(0xFF, 0xFF, 0xFF));  // 3-D highlight
  palette.setColor(QPalette::Midlight, ToQColor(SystemColor(gdi::COLOR_3DLIGHT)));
  palette.setColor(QPalette::Button, ToQColor(SystemColor(gdi::COLOR_3DLIGHT)));
  palette.setColor(QPalette::Dark, QColor(0xA0, 0xA0, 0xA0));    // 3-D shadow
  palette.setColor(QPalette::Shadow, QColor(0x69, 0x69, 0x69));  // 3-D dark shadow
  return palette;
}

bool ShowsFocusCue(const QWidget& widget) { return widget.hasFocus() && FocusCuesShown(widget); }

}  // namespace

// The classic focus rectangle: every other pixel of the outline inverted, as a checkerboard
// pattern XORed onto what lies under it.
void DrawFocusCue(QPainter& painter, const QRect& rect, const QColor& under) {
  if (rect.width() < 1 || rect.height() < 1) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(QColor::fromRgb(under.rgb() ^ 0x00FFFFFFu), 0));
  const auto dot = [&painter](int x, int y) {
    if (((x + y) & 1) == 0) painter.drawPoint(x, y);
  };
  for (int x = rect.left(); x <= rect.right(); ++x) {
    dot(x, rect.top());
    if (rect.bottom() != rect.top()) dot(x, rect.bottom());
  }
  for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
    dot(rect.left(), y);
    if (rect.right() != rect.left()) dot(rect.right(), y);
  }
  painter.restore();
}

// ---- the window ----

FormWindow::FormWindow(Form::Impl& owner) : owner_(owner) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  WatchKeysOf(this);
}

void FormWindow::WatchKeysOf(QWidget* control) { control->installEventFilter(this); }

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  if (!focusCuesShown_) {
    focusCuesShown_ = true;
    for (QWidget* child : findChildren<QWidget*>()) child->update();
  }
  // Qt moves between option buttons by where they lie and stops at the last one; Windows goes
  // round the group in its order.
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  const bool previous = key->key() == Qt::Key_Left || key->key() == Qt::Key_Up;
  const bool next = key->key() == Qt::Key_Right || key->key() == Qt::Key_Down;
  if (!previous && !next) return false;
  return owner_.MoveInOptionGroup(qobject_cast<QRadioButton*>(watched), next);
}

bool FocusCuesShown(const QWidget& widget) {
  const auto* window = dynamic_cast<const FormWindow*>(widget.window());
  return window != nullptr && window->FocusCuesShown();
}

bool FormWindow::focusNextPrevChild(bool next) { return owner_.MoveFocus(next); }

// Controls that fill their own background are cut out of the region to paint, which is then
// no rectangle. Qt copies an image under such a clip span by span, handing the spans to a pool
// of threads, which costs more than the page's text. So the picture is copied one rectangle of
// the region at a time, each a plain copy; only what the picture does not cover is filled.
void FormWindow::paintEvent(QPaintEvent* event) {
  owner_.repaintPending = false;
  QPainter painter(this);
  const QImage& image = SurfaceImage(owner_.form);
  const QRect picture(QPoint(0, 0), image.deviceIndependentSize().toSize());
  const QRegion& region = event->region();
  for (const QRect& part : region) {
    painter.setClipRect(part);
    painter.drawImage(QPoint(0, 0), image);
  }
  const QRegion uncovered = region.subtracted(picture);
  if (uncovered.isEmpty()) return;
  painter.setClipRegion(uncovered);
  painter.fillRect(rect(), ToQColor(owner_.form.BackColor()));
}

void FormWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  owner_.WindowClosed();
}

void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  owner_.ClientResized(width(), height());
}

// ---- picture boxes ----

PictureArea::PictureArea(PictureBox& box, QWidget* parent) : QFrame(parent), box_(box) {
  setFrameStyle(QFrame::WinPanel | QFrame::Sunken);  // two pixels all round
}

void PictureArea::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  qDrawWinPanel(&painter, rect(), EdgeColours(), true);
  const QRect inside = contentsRect();
  painter.setClipRect(inside);
  painter.fillRect(inside, ToQColor(box_.Surface::BackColor()));
  painter.drawImage(inside.topLeft(), SurfaceImage(box_));
  if (ShowsFocusCue(*this)) {
    DrawFocusCue(painter, inside.adjusted(1, 1, -2, -2), ToQColor(box_.Surface::BackColor()));
  }
}

void PictureArea::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  box_.ResizePixels(contentsRect().width(), contentsRect().height());
}

// ---- command buttons ----

// The focused button is the default one, drawn as BS_DEFPUSHBUTTON: a one-pixel frame in the
// window-frame colour round the raised edge, which moves in by that pixel.
void CommandButtonWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool sunken = isDown();
  const QBrush face = palette().brush(QPalette::Button);
  QRect edge = rect();
  if (hasFocus() && width() > 2 && height() > 2) {
    painter.setPen(ToQColor(gdi::GetSysColor(gdi::COLOR_WINDOWFRAME)));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    edge = rect().adjusted(1, 1, -1, -1);
  }
  qDrawWinButton(&painter, edge, EdgeColours(), sunken, &face);

  constexpr int kInset = 4;
  QRect textRect = rect().adjusted(kInset, kInset, -kInset, -kInset);
  if (sunken) textRect.translate(1, 1);
  style()->drawItemText(&painter, textRect, Qt::AlignCenter | Qt::TextShowMnemonic, palette(),
                        isEnabled(), text(), QPalette::ButtonText);
  if (ShowsFocusCue(*this)) {
    DrawFocusCue(painter, rect().adjusted(kInset - 1, kInset - 1, 1 - kInset, 1 - kInset),
                 face.color());
  }
}

void CommandButtonWidget::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

// ---- option buttons ----

void OptionButtonWidget::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.state &= ~QStyle::State_HasFocus;
  painter.drawControl(QStyle::CE_RadioButton, option);
  if (!ShowsFocusCue(*this)) return;
  // The style's rectangle hugs the caption; the classic one leaves it a pixel of room.
  const QRect caption = style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &option, this);
  DrawFocusCue(painter, caption.adjusted(-1, 0, 1, 0) & rect(), palette().color(backgroundRole()));
}

// ---- frames ----

void ClassicFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QFontMetrics metrics(font());
  const int lineTop = metrics.height() / 2;
  const QRect line(0, lineTop, width() - 2, height() - lineTop - 2);
  painter.setPen(QColor(0xA0, 0xA0, 0xA0));
  painter.drawRect(line);
  painter.setPen(QColor(0xFF, 0xFF, 0xFF));
  painter.drawRect(line.translated(1, 1));

  if (title().isEmpty()) return;
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextSingleLine;
  const QSize size = metrics.size(flags, title());
  const QRect caption(kCaptionLeft, 0, std::min(size.width(), width() - kCaptionLeft),
                      metrics.height());
  painter.fillRect(caption, palette().color(backgroundRole()));
  style()->drawItemText(&painter, caption, flags, palette(), isEnabled(), title(),
                        QPalette::WindowText);
}

// ---- list boxes ----

namespace {

// Draws an entry as the classic list box does: one text cell high, its text on the cell's
// baseline, the selected entry in the highlight colour across the whole width. The text is cut
// at the box's edge, never shortened.
class ListEntryDelegate : public QStyledItemDelegate {
 public:
  explicit ListEntryDelegate(ListBoxWidget& list) : QStyledItemDelegate(&list), list_(list) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const int textWidth = option.fontMetrics.horizontalAdvance(index.data().toString());
    return QSize(kTextLeft + textWidth, list_.EntryHeight());
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    const QRect entry(0, option.rect.top(), list_.viewport()->width(), option.rect.height());
    if (selected) painter->fillRect(entry, option.palette.color(QPalette::Highlight));
    painter->save();
    painter->setFont(option.font);
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(QPoint(entry.left() + kTextLeft, entry.top() + list_.EntryAscent()),
                      index.data().toString());
    painter->restore();
  }

 private:
  static constexpr int kTextLeft = 2;
  ListBoxWidget& list_;
};

}  // namespace

ListBoxWidget::ListBoxWidget(QWidget* parent) : QListWidget(parent) {
  // Qt draws this frame shape with qDrawWinPanel, two pixels wide, from the palette's edge roles.
  setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  QPalette colours = palette();
  const QPalette edges = EdgeColours();
  for (const auto role : {QPalette::Light, QPalette::Midlight, QPalette::Dark, QPalette::Shadow}) {
    colours.setColor(role, edges.color(role));
  }
  setPalette(colours);
  setItemDelegate(new ListEntryDelegate(*this));
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
}

void ListBoxWidget::SetEntryCell(int height, int ascent) {
  entryHeight_ = std::max(1, height);
  entryAscent_ = std::clamp(ascent, 0, entryHeight_);
  doItemsLayout();
}

int ListBoxWidget::WholeEntriesHeight(int height) const {
  const int inner = height - 2 * kBorder;
  if (entryHeight_ <= 0 || inner < entryHeight_) return height;  // too small to round
  return 2 * kBorder + inner / entryHeight_ * entryHeight_;
}

void ListBoxWidget::focusInEvent(QFocusEvent* event) {
  QListWidget::focusInEvent(event);
  // Qt makes the first entry current on focus; with nothing selected there is no current
  // entry, so the first Down arrow selects entry 0 rather than entry 1.
  if (selectedItems().isEmpty() && selectionModel() != nullptr) {
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  }
}

// The focus cue sits round the current entry; with none, round the first entry (or, in an
// empty list, the place of one).
void ListBoxWidget::paintEvent(QPaintEvent* event) {
  QListWidget::paintEvent(event);
  if (!ShowsFocusCue(*this)) return;
  QModelIndex focused = currentIndex();
  if (!focused.isValid() && count() > 0) focused = model()->index(0, 0);
  const QRect place = focused.isValid() ? visualRect(focused) : QRect(0, 0, 1, entryHeight_);
  const bool selected = focused.isValid() && selectionModel()->isSelected(focused);
  QPainter painter(viewport());
  DrawFocusCue(painter, QRect(0, place.top(), viewport()->width(), place.height()),
               palette().color(selected ? QPalette::Highlight : QPalette::Base));
}

void ListBoxWidget::ClearSelectionByProgram() {
  clearingByProgram_ = true;
  clearSelection();
  setCurrentRow(-1, QItemSelectionModel::NoUpdate);
  clearingByProgram_ = false;
}

// ---- KeyPress ----

namespace {

constexpr int16_t kEnter = 13;
constexpr int16_t kBackspace = 8;

int16_t CodeOfCharacter(char32_t character) {
  if (character == U'\r' || character == U'\n') return kEnter;
  return codepage::AscOfCharacter(character);
}

QString TextOfCode(int16_t code) {
  if (code == kEnter) return QStringLiteral("\r");
  // Double-byte codes come as negative 16-bit values.
  return ToQString(codepage::Chr(int32_t(uint16_t(code))));
}

}  // namespace

KeyPressFilter::KeyPressFilter(QWidget* box, Deliver deliver)
    : QObject(box), box_(box), deliver_(std::move(deliver)) {
  box->installEventFilter(this);
}

bool KeyPressFilter::eventFilter(QObject*, QEvent* event) {
  if (replaying_) return false;
  if (event->type() == QEvent::KeyPress) return OnKeyPress(static_cast<QKeyEvent*>(event));
  if (event->type() == QEvent::InputMethod) {
    return OnInputMethod(static_cast<QInputMethodEvent*>(event));
  }
  return false;
}

// Keys that make no character (arrows, Delete, Tab, which moves the focus) reach the box as
// they are. For each character the handler may keep the code, change it or zero it; only if
// it changed anything does the box get the changed characters instead of the key.
bool KeyPressFilter::OnKeyPress(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Delete) return false;
  QString text = event->text();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) text = QStringLiteral("\r");
  if (text.isEmpty()) return false;

  std::vector<int16_t> codes;
  bool changed = false;
  for (char32_t character : text.toUcs4()) {
    const int16_t typed = CodeOfCharacter(character);
    int16_t code = typed;
    if (!deliver_(code)) return true;  // the program has ended: nothing more happens
    changed = changed || code != typed;
    codes.push_back(code);
  }
  if (!changed) return false;
  Replay(codes);
  return true;
}

// Text committed by an input method counts as typed, one character after another.
bool KeyPressFilter::OnInputMethod(QInputMethodEvent* event) {
  const QString committed = event->commitString();
  if (committed.isEmpty()) return false;
  QString kept;
  for (char32_t character : committed.toUcs4()) {
    const int16_t typed = CodeOfCharacter(character);
    int16_t code = typed;
    if (!deliver_(code)) return true;
    if (code == typed) {
      kept += QString::fromUcs4(&character, 1);
    } else if (code != 0) {
      kept += TextOfCode(code);
    }
  }
  if (kept != committed) {
    event->setCommitString(kept.replace(QLatin1Char('\r'), QLatin1Char('\n')),
                           event->replacementStart(), event->replacementLength());
  }
  return false;
}

// Types the codes the handler left, as keys the box handles as usual.
void KeyPressFilter::Replay(const std::vector<int16_t>& codes) {
  replaying_ = true;
  for (int16_t code : codes) {
    if (code == 0) continue;
    const int key = code == kEnter ? Qt::Key_Return : code == kBackspace ? Qt::Key_Backspace : 0;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, TextOfCode(code));
    QCoreApplication::sendEvent(box_, &press);
  }
  replaying_ = false;
}

}  // namespace forms::internal
