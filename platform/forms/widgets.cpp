#include "platform/forms/internal/widgets.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <vector>

#include "platform/codepage/codepage.h"
#include "platform/codepage/utf8.h"
#include "platform/forms/internal/forms_internal.h"
#include "platform/forms/internal/surface_image.h"

namespace forms::internal {

// ---- the window ----

FormWindow::FormWindow(Form::Impl& owner) : owner_(owner) { setAttribute(Qt::WA_OpaquePaintEvent); }

void FormWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setClipRegion(event->region());
  const QImage& image = SurfaceImage(owner_.form);
  painter.fillRect(rect(), ToQColor(owner_.form.BackColor()));
  painter.drawImage(QPoint(0, 0), image);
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
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(kBorder);
}

void PictureArea::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  const QRect inside = contentsRect();
  painter.setClipRect(inside);
  painter.fillRect(inside, ToQColor(box_.Surface::BackColor()));
  painter.drawImage(inside.topLeft(), SurfaceImage(box_));
}

void PictureArea::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  box_.ResizePixels(contentsRect().width(), contentsRect().height());
}

// ---- graphical command buttons ----

namespace {

// The classic two-line 3-D edge: light above and left, dark below and right (swapped when
// sunken), in the system's 3-D colours.
void DrawEdge(QPainter& painter, const QRect& rect, bool sunken) {
  const QColor highlight(0xFF, 0xFF, 0xFF);
  const QColor light(0xE3, 0xE3, 0xE3);
  const QColor shadow(0xA0, 0xA0, 0xA0);
  const QColor darkShadow(0x69, 0x69, 0x69);
  const auto edge = [&](const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
  };
  const QRect inner = rect.adjusted(1, 1, -1, -1);
  if (sunken) {
    edge(rect, darkShadow, highlight);
    edge(inner, shadow, light);
  } else {
    edge(rect, highlight, darkShadow);
    edge(inner, light, shadow);
  }
}

}  // namespace

void GraphicalButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool sunken = isDown();
  painter.fillRect(rect(), palette().color(QPalette::Button));
  DrawEdge(painter, rect(), sunken);

  constexpr int kInset = 4;
  QRect textRect = rect().adjusted(kInset, kInset, -kInset, -kInset);
  if (sunken) textRect.translate(1, 1);
  style()->drawItemText(&painter, textRect, Qt::AlignCenter | Qt::TextShowMnemonic, palette(),
                        isEnabled(), text(), QPalette::ButtonText);
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect().adjusted(kInset - 1, kInset - 1, 1 - kInset, 1 - kInset);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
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

void ListBoxWidget::focusInEvent(QFocusEvent* event) {
  QListWidget::focusInEvent(event);
  // Qt makes the first entry current on focus; with nothing selected there is no current
  // entry, so the first Down arrow selects entry 0 rather than entry 1.
  if (selectedItems().isEmpty() && selectionModel() != nullptr) {
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  }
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
