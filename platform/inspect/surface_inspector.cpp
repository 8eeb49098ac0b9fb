/*
 * Lets a user point at, walk through, copy and inspect what is drawn on a surface, and tells
 * screen readers when it changes. InspectSurface hangs an event filter on the widget, and the
 * filter turns tooltip, menu, mouse, key, focus and paint events into work on a fresh ReadingOf
 * the surface, so answers follow the current drawing. The cell cursors and the widget-to-surface
 * links live in two process-wide maps without a lock, which ties them to the GUI thread.
 * InspectSurface fills the link map and the widget's destroyed signal clears both, so the lookups
 * at the end find a surface only between those two moments.
 */
#include "platform/inspect/internal/surface_inspector.h"
#include "platform/forms/internal/conversions.h"

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusFrame>
#include <QFrame>
#include <QGuiApplication>
#include <QHash>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <functional>

#include "platform/forms/internal/conversions.h"
#include "platform/forms/internal/surface_image.h"
#include "platform/forms/internal/widgets.h"
#include "platform/inspect/internal/glyph_description.h"
#include "platform/inspect/internal/inspector_window.h"
#include "platform/inspect/internal/surface_accessible.h"
#include "platform/inspect/internal/surface_record.h"

namespace forms::internal {

namespace {

// Never destroyed: widgets may still announce their end while the program exits.
QHash<const QObject*, Surface*>& ShownSurfaces() {
  static auto* const surfaces = new QHash<const QObject*, Surface*>;
  return *surfaces;
}

void CopyText(const std::string& text) { QGuiApplication::clipboard()->setText(ToQString(text)); }

void CopyPicture(const Surface& surface) {
  const QImage picture = PictureOf(surface);
  // The clipboard takes ownership of the mime data, so it is not deleted here. The picture goes in
  // twice, as PNG bytes and as Qt image data, to serve programs that ask for either form.
  auto* data = new QMimeData;
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  data->setData(QStringLiteral("image/png"), png);
  data->setImageData(picture);
  QGuiApplication::clipboard()->setMimeData(data);
}

// Where the cell cursor of a surface stands, keyed by the surface's address. A row below zero is
// read throughout as no cursor. Like the map above it is never destroyed, because the destroyed
// handler may still remove entries at exit.
QHash<const Surface*, CellPlace>& Cursors() {
  static auto* const cursors = new QHash<const Surface*, CellPlace>;
  return *cursors;
}

// The cell cursor's dotted rectangle. A focus frame, so that it is no control of its own to
// the window's layout or to screen readers, and lets the mouse through.
class CellMark : public QFocusFrame {
 public:
  // No widget is ever set on the focus frame, so it does not follow one by itself; PlaceMark sets
  // its geometry by hand.
  CellMark(QWidget& window, const Surface& surface) : QFocusFrame(&window), surface_(surface) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!FocusCuesShown(*parentWidget())) return;
    QPainter painter(this);
    DrawFocusCue(painter, rect().adjusted(0, 0, -1, -1), ToQColor(surface_.BackColor()));
  }

 private:
  const Surface& surface_;
};

class SurfaceInspector : public QObject {
 public:
  // The widget becomes the QObject parent and so deletes the inspector with itself. The surface is
  // held only by reference and must outlive the inspector.
  SurfaceInspector(QWidget& widget, Surface& surface, SurfaceWidget kind)
      : QObject(&widget),
        widget_(widget),
        surface_(surface),
        isPictureBox_(kind == SurfaceWidget::kPictureBox) {}

 protected:
  // Returning true keeps the event from the widget, false lets it go on as usual. Paint, focus and
  // mouse press are only observed and always go on.
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::ToolTip:
        ShowTooltip(static_cast<QHelpEvent*>(event));
        return true;
      case QEvent::ContextMenu:
        return OpenMenu(static_cast<QContextMenuEvent*>(event));
      case QEvent::Paint:
        AnnounceIfRedrawn();
        // A redraw may have moved the table's edges, so a visible mark is placed again from the
        // current reading.
        if (mark_ != nullptr && mark_->isVisible()) PlaceMark();
        return false;
      case QEvent::MouseButtonPress:
        PutCursorAt(static_cast<QMouseEvent*>(event));
        return false;
      case QEvent::MouseButtonDblClick:
        return InspectAt(static_cast<QMouseEvent*>(event)->position().toPoint());
      case QEvent::FocusIn:
        if (!isPictureBox_ && QApplication::focusWidget() == &widget_) EnterGrid();
        return false;
      case QEvent::FocusOut:
        // The focus has already left, so this hides the mark. The place stays in Cursors(), and
        // EnterGrid takes it up again.
        if (mark_ != nullptr) ShowCursor();
        return false;
      case QEvent::KeyPress:
        // A key that a control in the window does not use travels up to the window. The focus test
        // keeps such a key from moving the cell cursor.
        if (!isPictureBox_ && QApplication::focusWidget() == &widget_)
          return MoveCursor(static_cast<QKeyEvent*>(event));
        if (isPictureBox_ && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
          // An empty picture leaves the clipboard as it is.
          const SurfaceReading reading = ReadingOf(surface_);
          if (!reading.glyphs.empty()) CopyText(TextOf(reading));
          return true;
        }
        return false;
      default:
        return false;
    }
  }

 private:
  // ---- the cell cursor of a grid on the window ----

  // The grid's table, read now; empty where the window shows no table.
  SurfaceReading Table() const {
    SurfaceReading reading = ReadingOf(surface_);
    // One column needs two edges, a left and a right one; with fewer there is no cell to stand on.
    if (!reading.isTable || reading.table.columnEdges.size() < 2) reading = {};
    return reading;
  }

  void PutCursorAt(QMouseEvent* event) {
    if (isPictureBox_ || event->button() != Qt::LeftButton ||
        widget_.childAt(event->position().toPoint()) != nullptr)
      return;
    const SurfaceReading reading = Table();
    const QPoint at = event->position().toPoint();
    const CellPlace place = CellAt(reading, at.x(), at.y());
    if (place.row < 0) return;
    // The place is stored before the focus is asked for, because setFocus can lead straight to
    // EnterGrid, which reads it. The other way round, EnterGrid would first show and announce the
    // old cell.
    SetCursor(place);
    widget_.setFocus(Qt::MouseFocusReason);
  }

  // The grid takes the focus (Tab, a click): the cursor stands where it stood, or on the first
  // cell.
  void EnterGrid() {
    const SurfaceReading reading = Table();
    if (!reading.isTable) return;
    CellPlace place = Cursors().value(&surface_);
    // The table may have shrunk since the cursor was stored: row 7 in a table that now has 4 rows
    // falls back to the first cell.
    if (place.row < 0 || size_t(place.row) >= reading.table.cells.size()) place = {0, 0};
    SetCursor(place);
  }

  void SetCursor(CellPlace place) {
    // Stored first, since ShowCursor takes the place from the map and not from the argument.
    Cursors()[&surface_] = place;
    ShowCursor();
    if (QAccessible::isActive()) AnnounceFocusedCell(widget_, place);
  }

  // The arrow keys, Home, End, Page Up and Page Down move the cursor; Enter inspects the cell.
  bool MoveCursor(QKeyEvent* event) {
    const SurfaceReading reading = Table();
    if (!reading.isTable) return false;
    const int rows = int(reading.table.cells.size());
    const int columns = int(reading.table.cells.front().size());
    CellPlace place = Cursors().value(&surface_);
    if (place.row < 0 || place.row >= rows || place.column >= columns) place = {0, 0};
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter: {
        // Enter opens the first glyph of the cell. On an empty cell the key is still used up, but
        // nothing opens.
        const auto& cell = reading.table.cells[size_t(place.row)][size_t(place.column)];
        if (!cell.empty()) InspectGlyph(reading, cell.front(), NamesHere());
        return true;
      }
      case Qt::Key_Right:
        // Past the last column the cursor goes to the start of the next row, and in the last row
        // it stays. With 3 rows and 4 columns, row 0 column 3 leads to row 1 column 0, while row 2
        // column 3 stays where it is.
        if (++place.column == columns)
          place = {std::min(place.row + 1, rows - 1), place.row + 1 < rows ? 0 : columns - 1};
        break;
      case Qt::Key_Left:
        // The mirror of Right: with 4 columns, row 1 column 0 leads to row 0 column 3, and row 0
        // column 0 stays.
        if (--place.column < 0)
          place = {std::max(place.row - 1, 0), place.row > 0 ? columns - 1 : 0};
        break;
      case Qt::Key_Down:
        place.row = std::min(place.row + 1, rows - 1);
        break;
      case Qt::Key_Up:
        place.row = std::max(place.row - 1, 0);
        break;
      case Qt::Key_Home:
        // Home and End stay in the row; with Control they go to the first or last cell of the
        // whole table.
        place = {control ? 0 : place.row, 0};
        break;
      case Qt::Key_End:
        place = {control ? rows - 1 : place.row, columns - 1};
        break;
      case Qt::Key_PageUp:
        place.row = 0;
        break;
      case Qt::Key_PageDown:
        place.row = rows - 1;
        break;
      default:
        return false;
    }
    SetCursor(place);
    return true;
  }

  // The dotted rectangle round the cursor's cell, while the window has the focus there.
  void ShowCursor() {
    // Made when first needed. As a child of the widget it is deleted along with it.
    if (mark_ == nullptr) mark_ = new CellMark(widget_, surface_);
    const bool focused = QApplication::focusWidget() == &widget_;
    if (!focused || Cursors().value(&surface_).row < 0) {
      mark_->hide();
      return;
    }
    PlaceMark();
  }

  void PlaceMark() {
    const SurfaceReading reading = Table();
    const CellPlace place = Cursors().value(&surface_);
    // A cell needs the edge after it as well, so with 5 column edges the columns 0 to 3 pass and
    // column 4 hides the mark.
    if (!reading.isTable || place.row < 0 ||
        size_t(place.row) + 1 >= reading.table.rowEdges.size() ||
        size_t(place.column) + 1 >= reading.table.columnEdges.size()) {
      mark_->hide();
      return;
    }
    const auto& columns = reading.table.columnEdges;
    const auto& rows = reading.table.rowEdges;
    // A QRect built from two points includes both, hence the minus one: edges 10 and 30 give
    // pixels 10 to 29, a width of 20, and the next cell starts at 30.
    const QRect cell(
        QPoint(columns[size_t(place.column)], rows[size_t(place.row)]),
        QPoint(columns[size_t(place.column) + 1] - 1, rows[size_t(place.row) + 1] - 1));
    if (mark_->geometry() != cell) mark_->setGeometry(cell);
    mark_->show();
    mark_->update();
  }

  const EntityNames* NamesHere() const { return EntityNamesOf(surface_); }

  bool InspectAt(QPoint widgetPoint) {
    if (!isPictureBox_ && widget_.childAt(widgetPoint) != nullptr) return false;
    const QPoint at = SurfacePoint(widgetPoint);
    const SurfaceReading reading = ReadingOf(surface_);
    const int glyph = GlyphAt(reading, at.x(), at.y());
    if (glyph < 0) return false;
    InspectGlyph(reading, size_t(glyph), NamesHere());
    return true;
  }

  // A screen reader hears of a new drawing when it reaches the screen, once for all the calls
  // that drew it; without one listening nothing is read.
  void AnnounceIfRedrawn() {
    if (!QAccessible::isActive()) return;
    const uint64_t version = RecordVersionOf(surface_);
    // The version is compared first so that an ordinary repaint does not read the whole text. A
    // new version with the same text is noted but not announced.
    if (version == announcedVersion_) return;
    announcedVersion_ = version;
    const QString now = ToQString(TextOf(ReadingOf(surface_)));
    if (now == announcedText_) return;
    // The announcement needs the old text beside the new one, so announcedText_ is replaced only
    // afterwards.
    AnnounceNewDrawing(widget_, announcedText_, now);
    announcedText_ = now;
  }

  // Moves a point from widget to surface coordinates. In a QFrame the surface starts inside the
  // border: with a border of 2 pixels, (12, 7) becomes (10, 5).
  QPoint SurfacePoint(QPoint widgetPoint) const {
    const auto* frame = dynamic_cast<const QFrame*>(&widget_);
    return frame != nullptr ? widgetPoint - frame->contentsRect().topLeft() : widgetPoint;
  }

  void ShowTooltip(QHelpEvent* event) {
    const bool overControl = !isPictureBox_ && widget_.childAt(event->pos()) != nullptr;
    const QStringList lines =
        overControl ? QStringList() : TooltipAt(surface_, SurfacePoint(event->pos()));
    if (lines.isEmpty()) {
      QToolTip::hideText();
      // Ignoring the event lets Qt offer the tooltip to the parent widget, though the filter keeps
      // it from this one.
      event->ignore();
      return;
    }
    QToolTip::showText(event->globalPos(), lines.join(QLatin1Char('\n')), &widget_);
  }

  // Only on the surface itself: a control on the window keeps its own right click.
  bool OpenMenu(QContextMenuEvent* event) {
    if (!isPictureBox_ && widget_.childAt(event->pos()) != nullptr) return false;
    auto* menu = new QMenu(&widget_);
    menu->setObjectName(QStringLiteral("surfaceMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The actions run after this method has returned, so they capture the surface itself and read
    // it anew: what is copied is the drawing at the moment of the click, not at the opening of the
    // menu.
    Surface& surface = surface_;
    // Nothing drawn, nothing to copy: the entries stay, greyed, and the clipboard keeps what
    // it holds.
    const bool drawn = !ReadingOf(surface).glyphs.empty();
    const auto add = [&](const char* words, std::function<void()> copy) {
      QAction* action = menu->addAction(QCoreApplication::translate("SurfaceMenu", words));
      QObject::connect(action, &QAction::triggered, menu, std::move(copy));
      action->setEnabled(drawn);
      return action;
    };
    add(QT_TRANSLATE_NOOP("SurfaceMenu", "Copy text"),
        [&surface] { CopyText(TextOf(ReadingOf(surface))); });
    add(QT_TRANSLATE_NOOP("SurfaceMenu", "Copy bytes as hex"),
        [&surface] { CopyText(HexOf(ReadingOf(surface))); });
    if (EntityNamesOf(surface) != nullptr) {
      add(QT_TRANSLATE_NOOP("SurfaceMenu", "Copy as entity text"), [&surface] {
        // Asked again on the click, since the names may be gone by then.
        if (const EntityNames* names = EntityNamesOf(surface))
          CopyText(EntityTextOf(ReadingOf(surface), *names));
      });
    }
    add(QT_TRANSLATE_NOOP("SurfaceMenu", "Copy picture"), [&surface] { CopyPicture(surface); });
    add(QT_TRANSLATE_NOOP("SurfaceMenu", "Copy as HTML"),
        [&surface] { CopyText(HtmlOf(ReadingOf(surface))); });
    menu->addSeparator();
    const QPoint at = SurfacePoint(event->pos());
    const bool onGlyph = GlyphAt(ReadingOf(surface), at.x(), at.y()) >= 0;
    QAction* inspect =
        menu->addAction(QCoreApplication::translate("SurfaceMenu", "Inspect glyph…"));
    inspect->setEnabled(onGlyph);
    // The point is captured by value because the event does not live until the click. The glyph is
    // looked up again, as its index belongs to one reading and the surface may have been redrawn
    // meanwhile.
    QObject::connect(inspect, &QAction::triggered, menu, [&surface, at] {
      const SurfaceReading reading = ReadingOf(surface);
      const int glyph = GlyphAt(reading, at.x(), at.y());
      if (glyph >= 0) InspectGlyph(reading, size_t(glyph), EntityNamesOf(surface));
    });
    // popup returns at once, which is why the menu is on the heap and deletes itself on closing.
    menu->popup(event->globalPos());
    return true;
  }

  QWidget& widget_;
  Surface& surface_;
  bool isPictureBox_;
  // Version and text of the last drawing handled for screen readers; both stay unchanged while
  // none is active.
  uint64_t announcedVersion_ = 0;
  QString announcedText_;
  QFocusFrame* mark_ = nullptr;
};

}  // namespace

// The point is in surface coordinates. The list is empty where no glyph lies.
QStringList TooltipAt(const Surface& surface, QPoint point) {
  const SurfaceReading reading = ReadingOf(surface);
  const int glyph = GlyphAt(reading, point.x(), point.y());
  if (glyph < 0) return {};
  QStringList lines;
  for (const std::string& line : TooltipLines(reading, size_t(glyph)))
    lines.push_back(ToQString(line));
  return lines;
}

// The same lines as the tooltip, joined into one text. The glyph must be an index into this very
// reading.
QString DescriptionOf(const SurfaceReading& reading, size_t glyph) {
  QStringList lines;
  for (const std::string& line : TooltipLines(reading, glyph)) lines.push_back(ToQString(line));
  return lines.join(QLatin1Char('\n'));
}

// Cuts the surface's own area out of its image, measured in device pixels: 100 by 50 at a ratio of
// 1.5 gives 150 by 75. With the ratio set on the copy, it still counts as 100 by 50 in logical
// size.
QImage PictureOf(const Surface& surface) {
  const QImage& image = SurfaceImage(surface);
  const qreal ratio = image.devicePixelRatio();
  // A surface larger than every screen keeps only what a screen could show.
  const QRect shown =
      QRect(0, 0, int(surface.PixelWidth() * ratio), int(surface.PixelHeight() * ratio))
          .intersected(image.rect());
  QImage picture = image.copy(shown);
  picture.setDevicePixelRatio(ratio);
  return picture;
}

// Meant to be called once for a widget, as each call installs a further inspector.
void InspectSurface(QWidget& widget, Surface& surface, SurfaceWidget kind) {
  widget.installEventFilter(new SurfaceInspector(widget, surface, kind));
  ShownSurfaces().insert(&widget, &surface);
  // When destroyed is emitted the widget part of the object is already gone, so both pointers
  // serve only as map keys here.
  QObject::connect(&widget, &QObject::destroyed, [key = &widget, &surface] {
    ShownSurfaces().remove(key);
    Cursors().remove(&surface);
  });
}

CellPlace CellCursorOf(const Surface& surface) { return Cursors().value(&surface); }

// True only while the window itself has the focus; a focused control inside it does not count,
// even though the cursor keeps its place.
bool CellCursorFocused(const Surface& surface) {
  const QWidget* focused = QApplication::focusWidget();
  return focused != nullptr && focused->isWindow() && SurfaceShownBy(focused) == &surface &&
         Cursors().value(&surface).row >= 0;
}

// Null for a widget that was never given to InspectSurface or has been destroyed.
Surface* SurfaceShownBy(const QObject* widget) { return ShownSurfaces().value(widget, nullptr); }

}  // namespace forms::internal
