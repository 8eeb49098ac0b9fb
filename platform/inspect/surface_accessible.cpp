/*
 * Gives screen readers the text and tables that programs draw on a surface. The factory wraps
 * option buttons and the widgets that show a surface: a window gets a FormAccessible with one
 * DrawingAccessible after its controls, another widget a PictureAccessible. Both drawings share
 * DrawnText, which ties each UTF-16 unit of the text to its glyph. DrawingAccessible keeps its
 * reading until the record's version changes, and its cells hold only a place and look the rest up
 * when asked. The announce functions rely on the drawing being the window's last child.
 */
#include "platform/inspect/internal/surface_accessible.h"
#include "platform/forms/internal/conversions.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFrame>
#include <QWidget>
#include <algorithm>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/forms/internal/widgets.h"
#include "platform/inspect/internal/glyph_description.h"
#include "platform/inspect/internal/surface_inspector.h"
#include "platform/inspect/internal/surface_record.h"

namespace forms::internal {

namespace {

// The box is in surface pixels and origin is where the surface starts in the widget. Right and
// bottom are exclusive, so 10 to 18 is 8 wide.
QRect OnScreen(const QWidget* widget, QPoint origin, const gdi::RECT& box) {
  const QPoint topLeft = widget->mapToGlobal(origin + QPoint(box.left, box.top));
  return QRect(topLeft, QSize(box.right - box.left, box.bottom - box.top));
}

// Inside a frame the surface starts after the border; other widgets show it from their corner.
QPoint OriginIn(const QWidget* widget) {
  const auto* frame = dynamic_cast<const QFrame*>(widget);
  return frame != nullptr ? frame->contentsRect().topLeft() : QPoint(0, 0);
}

// The text interface over what a surface shows: its characters in reading order, each where
// its glyph lies on the screen and in the font that drew it.
class DrawnText : public QAccessibleTextInterface {
 public:
  // Returned by value, so a caller that walks the text keeps one reading even if the surface is
  // drawn on meanwhile.
  virtual SurfaceReading ReadingNow() const = 0;
  virtual const QWidget* Shower() const = 0;

  QString DrawnString() const { return Mapped().text; }
  // Drawn text has no selection and no caret, so the selection calls report nothing and change
  // nothing.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int start, int end) const override { return DrawnString().mid(start, end - start); }
  int characterCount() const override { return int(DrawnString().size()); }
  QRect characterRect(int offset) const override {
    const TextMap map = Mapped();
    const int glyph = GlyphOfUnit(map, offset);
    if (glyph < 0) return {};
    return OnScreen(Shower(), OriginIn(Shower()), map.reading.glyphs[size_t(glyph)].box);
  }
  int offsetAtPoint(const QPoint& point) const override {
    const TextMap map = Mapped();
    const QPoint at = Shower()->mapFromGlobal(point) - OriginIn(Shower());
    const int glyph = GlyphAt(map.reading, at.x(), at.y());
    // A glyph of -1 would match the first separator, which carries -1 too, so the result tests
    // glyph before it uses found. A glyph left out of the text, such as a control character, is
    // not found and also gives -1.
    const auto found = std::find(map.glyphOfUnit.begin(), map.glyphOfUnit.end(), glyph);
    return glyph < 0 || found == map.glyphOfUnit.end() ? -1 : int(found - map.glyphOfUnit.begin());
  }
  void scrollToSubstring(int, int) override {}
  // The font of the run of characters drawn alike around `offset`, in the attribute names
  // screen readers know ("font-family:Liberation Sans;font-size:12pt;...").
  QString attributes(int offset, int* start, int* end) const override {
    const TextMap map = Mapped();
    const int count = int(map.glyphOfUnit.size());
    // Outside the text the range is empty and lies at the nearer end: with 10 units, offset 12
    // gives 10 to 10.
    if (offset < 0 || offset >= count) {
      *start = *end = std::clamp(offset, 0, count);
      return {};
    }
    const QString own = AttributesOfUnit(map, offset);
    // The range grows both ways while the attribute string stays equal. A tab or line feed has
    // none, so it ends the run of any glyph beside it.
    int first = offset, last = offset + 1;
    while (first > 0 && AttributesOfUnit(map, first - 1) == own) --first;
    while (last < count && AttributesOfUnit(map, last) == own) ++last;
    *start = first;
    *end = last;
    return own;
  }

 private:
  struct TextMap {
    SurfaceReading reading;
    QString text;
    std::vector<int> glyphOfUnit;  // for each UTF-16 unit of the text; -1 for a separator
  };

  TextMap Mapped() const {
    TextMap map{ReadingNow(), {}, {}};
    for (const TextPiece& piece : TextPiecesOf(map.reading)) {
      const QString unit = ToQString(piece.text);
      map.text += unit;
      // A character beyond U+FFFF takes two units, and both point to its glyph. This keeps
      // glyphOfUnit as long as the text, which offset lookups need.
      map.glyphOfUnit.insert(map.glyphOfUnit.end(), size_t(unit.size()), piece.glyph);
    }
    return map;
  }
  static int GlyphOfUnit(const TextMap& map, int offset) {
    return offset < 0 || size_t(offset) >= map.glyphOfUnit.size() ? -1
                                                                  : map.glyphOfUnit[size_t(offset)];
  }
  static QString AttributesOfUnit(const TextMap& map, int offset) {
    const int glyph = GlyphOfUnit(map, offset);
    if (glyph < 0) return {};
    const gdi::internal::DrawnGlyph& drawn = map.reading.glyphs[size_t(glyph)];
    // The em is in pixels at 96 to the inch, so 16 becomes 12pt. The face asked for stands in
    // where no drawing family is recorded.
    QString attributes = QStringLiteral("font-family:%1;font-size:%2pt;font-weight:%3;")
                             .arg(ToQString(drawn.family.empty() ? drawn.faceAsked : drawn.family))
                             .arg(double(drawn.em) * 72.0 / 96.0)
                             .arg(drawn.weight);
    if (drawn.italic) attributes += QStringLiteral("font-style:italic;");
    if (drawn.underline) attributes += QStringLiteral("text-underline-style:solid;");
    if (drawn.strikeOut) attributes += QStringLiteral("text-line-through-type:single;");
    return attributes;
  }
};

// Cells need only a pointer to the table here; their methods that use it are defined after its
// class.
class DrawingAccessible;

// One cell of the table, or one of its headers.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  CellAccessible(const DrawingAccessible* table, int row, int column, QAccessible::Role role)
      : table_(table), row_(row), column_(column), role_(role) {}

  bool isValid() const override;
  // No QObject stands behind a cell, so Qt finds it by the id Cached registers.
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return role_; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override {
    // Headers do not offer the cell interface, as one of their two indexes is -1.
    return type == QAccessible::TableCellInterface && role_ == QAccessible::Cell
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override;
  QList<QAccessibleInterface*> rowHeaderCells() const override;
  int columnIndex() const override { return column_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override;

 private:
  // Not owned. The table deletes its cells in its destructor, so the pointer holds while they
  // live.
  const DrawingAccessible* table_;
  // A column header has row -1 and a row header column -1.
  int row_, column_;
  QAccessible::Role role_;
};

// The window's drawing, a child of the window.
class DrawingAccessible : public QAccessibleInterface,
                          public DrawnText,
                          public QAccessibleTableInterface {
 public:
  DrawingAccessible(QWidget* window, const Surface& surface) : window_(window), surface_(surface) {}
  // The cells point back here, so they have to go before the table does.
  ~DrawingAccessible() override { Forget(); }

  // The reference is to the cached reading, which a later call may overwrite once the record
  // changes.
  const SurfaceReading& Reading() const {
    const uint64_t version = RecordVersionOf(surface_);
    // read_ forces the first read, when version_ is still 0 and could equal the record's version.
    if (!read_ || version != version_) {
      reading_ = ReadingOf(surface_);
      version_ = version;
      read_ = true;
    }
    return reading_;
  }
  // Whether a cell or header of that place is in the table as it reads now.
  bool Holds(int row, int column, QAccessible::Role role) const {
    const SurfaceReading& reading = Reading();
    if (!reading.isTable) return false;
    const int rows = int(reading.table.cells.size()), columns = int(ColumnsOf(reading));
    // A header is checked along its own axis alone, because its other index is -1.
    if (role == QAccessible::ColumnHeader) return column >= 0 && column < columns;
    if (role == QAccessible::RowHeader) return row >= 0 && row < rows;
    return row >= 0 && column >= 0 && row < rows && column < columns;
  }
  static size_t ColumnsOf(const SurfaceReading& reading) {
    // The first row sets the width of the table; GlyphsOf checks the length of the row it reads.
    return reading.table.cells.empty() ? 0 : reading.table.cells.front().size();
  }
  QWidget* Window() const { return window_; }
  QPoint Origin() const { return OriginIn(window_); }
  const Surface& SurfaceOf() const { return surface_; }

  QAccessibleInterface* Cell(int row, int column) const {
    // Checked before Cached, which would make an object for any place it is given.
    if (!Holds(row, column, QAccessible::Cell)) return nullptr;
    return Cached(row, column, QAccessible::Cell);
  }
  QAccessibleInterface* ColumnHeader(int column) const {
    if (!HasHeaders() || !Holds(-1, column, QAccessible::ColumnHeader)) return nullptr;
    return Cached(-1, column, QAccessible::ColumnHeader);
  }
  QAccessibleInterface* RowHeader(int row) const {
    if (!HasHeaders() || !Holds(row, -1, QAccessible::RowHeader)) return nullptr;
    return Cached(row, -1, QAccessible::RowHeader);
  }
  // Header cells of their own where the table is drawn with labels, or counts in codes.
  bool HasHeaders() const {
    const SurfaceReading& reading = Reading();
    return reading.isTable && !reading.table.cells.empty() &&
           HexHeaders(ColumnLabel(reading, 0), RowLabel(reading, 0));
  }
  static bool HexHeaders(const std::string& column, const std::string& row) {
    // Labels of 1 and 1 are plain counting by place, which the indexes already tell, so they make
    // no header cells; 0 with E0 does.
    return !column.empty() && !row.empty() && !(column == "1" && row == "1");
  }
  // The glyphs of a cell; none for a place outside the table.
  std::vector<size_t> GlyphsOf(int row, int column) const {
    // A row shorter than the first, or a cell that has gone since, gives no glyphs instead of an
    // index past the end.
    const ReadTable& table = Reading().table;
    if (row < 0 || column < 0 || size_t(row) >= table.cells.size() ||
        size_t(column) >= table.cells[size_t(row)].size())
      return {};
    return table.cells[size_t(row)][size_t(column)];
  }
  QString HeaderText(int row, int column) const {
    const SurfaceReading& reading = Reading();
    // A negative row asks for a column's label and a negative column for a row's. HasHeaders is
    // not asked, so a table without header cells still describes its columns by their labels.
    if (row < 0 && Holds(-1, column, QAccessible::ColumnHeader))
      return ToQString(ColumnLabel(reading, size_t(column)));
    if (column < 0 && Holds(row, -1, QAccessible::RowHeader))
      return ToQString(RowLabel(reading, size_t(row)));
    return {};
  }

  // Both interfaces have a text(): the text interface's by offsets, the object's by kind.
  using DrawnText::text;

  // QAccessibleInterface
  bool isValid() const override { return window_ != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return window_->windowHandle(); }
  QAccessibleInterface* childAt(int x, int y) const override {
    // Headers report an empty rectangle and cannot match, so this finds cells only.
    for (int i = 0; i < childCount(); ++i) {
      QAccessibleInterface* cell = child(i);
      if (cell != nullptr && cell->rect().contains(x, y)) return cell;
    }
    return nullptr;
  }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(window_);
  }
  QAccessibleInterface* child(int index) const override {
    const SurfaceReading& reading = Reading();
    if (!reading.isTable || index < 0) return nullptr;
    // Column headers come first, then each row led by its header. With 16 columns and headers, 0
    // to 15 are column headers, 16 heads row 0, 17 is cell 0, 0 and 33 heads row 1.
    const int columns = int(ColumnsOf(reading));
    const int headers = HasHeaders() ? 1 : 0;
    if (index < headers * columns) return ColumnHeader(index);
    index -= headers * columns;
    const int perRow = columns + headers;
    // A table without rows has no columns and no headers, and the division below would be by zero.
    if (perRow == 0) return nullptr;
    const int row = index / perRow, column = index % perRow - headers;
    return column < 0 ? RowHeader(row) : Cell(row, column);
  }
  int childCount() const override {
    const SurfaceReading& reading = Reading();
    if (!reading.isTable) return 0;
    const int rows = int(reading.table.cells.size()), columns = int(ColumnsOf(reading));
    const int headers = HasHeaders() ? 1 : 0;
    // Has to match the numbering in child: 16 rows of 16 columns with headers make 256 + 32 = 288.
    return rows * columns + headers * (rows + columns);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < childCount(); ++i) {
      // Comparing pointers works because Cached returns the same object for a place each time.
      if (this->child(i) == child) return i;
    }
    return -1;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name)
      return Reading().isTable ? QCoreApplication::translate("ScreenReader", "Character table")
                               : QCoreApplication::translate("ScreenReader", "Page");
    if (t == QAccessible::Value) return DrawnString();
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  // Covers the whole window, controls included, since the drawing lies behind them.
  QRect rect() const override { return QRect(window_->mapToGlobal(QPoint(0, 0)), window_->size()); }
  QAccessible::Role role() const override {
    return Reading().isTable ? QAccessible::Table : QAccessible::Document;
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.readOnly = true;
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    // Offered only while the reading is a table; AnnounceNewDrawing tests this to decide on table
    // events.
    if (type == QAccessible::TableInterface && Reading().isTable)
      return static_cast<QAccessibleTableInterface*>(this);
    return nullptr;
  }

  // DrawnText
  SurfaceReading ReadingNow() const override { return Reading(); }
  const QWidget* Shower() const override { return window_; }

  // QAccessibleTableInterface
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override { return Cell(row, column); }
  // Cells can be read but not selected, so the selection calls report none and refuse.
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int column) const override { return HeaderText(-1, column); }
  QString rowDescription(int row) const override { return HeaderText(row, -1); }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return int(ColumnsOf(Reading())); }
  int rowCount() const override { return int(Reading().table.cells.size()); }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  // Nothing to update: Reading notices a new version itself, and cells look up their place again.
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  // One object for each place, kept as long as the table: a screen reader that holds a cell
  // across a repaint asks it again and hears what the place shows now (or that it is gone).
  QAccessibleInterface* Cached(int row, int column, QAccessible::Role role) const {
    // The map adds a missing place with id 0, which marks an object not made yet.
    QAccessible::Id& id = ids_[{row, column, int(role)}];
    if (id == 0) {
      id = QAccessible::registerAccessibleInterface(new CellAccessible(this, row, column, role));
    }
    return QAccessible::accessibleInterface(id);
  }
  void Forget() const {
    for (const auto& [place, id] : ids_) {
      if (QAccessible::accessibleInterface(id) != nullptr)
        QAccessible::deleteAccessibleInterface(id);
    }
    ids_.clear();
  }

  QWidget* window_;
  const Surface& surface_;
  // Mutable because Qt asks through const methods, which refresh the cache and make cells on the
  // way.
  mutable SurfaceReading reading_;
  mutable uint64_t version_ = 0;
  mutable bool read_ = false;
  mutable std::map<std::tuple<int, int, int>, QAccessible::Id> ids_;
};

QAccessibleInterface* CellAccessible::parent() const {
  return const_cast<DrawingAccessible*>(table_);
}
QAccessibleInterface* CellAccessible::table() const { return parent(); }

// A cell turns invalid when the table shrinks past it and valid again if the place returns; it is
// not deleted meanwhile.
bool CellAccessible::isValid() const { return table_->Holds(row_, column_, role_); }

// Each cell can take the cell cursor, and the one under it has the focus while the window does.
QAccessible::State CellAccessible::state() const {
  QAccessible::State state;
  state.readOnly = true;
  if (role_ != QAccessible::Cell) return state;
  state.focusable = true;
  const Surface& surface = table_->SurfaceOf();
  // The cursor can stand on a cell while the window lacks the focus, so both are tested.
  state.focused = CellCursorFocused(surface) && CellCursorOf(surface) == CellPlace{row_, column_};
  return state;
}

QString CellAccessible::text(QAccessible::Text t) const {
  if (role_ != QAccessible::Cell)
    return t == QAccessible::Name ? table_->HeaderText(row_, column_) : QString();
  const std::vector<size_t> glyphs = table_->GlyphsOf(row_, column_);
  const SurfaceReading& reading = table_->Reading();
  if (t == QAccessible::Name || t == QAccessible::Value) {
    // A cell whose character shows no picture (a control, a lead byte alone) is named by its
    // code, never left silent.
    const std::string shown = TextOfGlyphs(reading, glyphs);
    // A cell without glyphs stays empty text, which also makes front below valid.
    if (!shown.empty() || glyphs.empty()) return ToQString(shown);
    // The labels give the code where they can, so a control character in row 10, column F is named
    // 0x1F; otherwise the glyph's own code is used.
    const int code = CodeOfCell(reading, glyphs.front());
    return ToQString(code >= 0 ? HexBytes(std::string(1, char(code)))
                               : CodeOf(reading.glyphs[glyphs.front()]));
  }
  if (t == QAccessible::Description && !glyphs.empty())
    return DescriptionOf(reading, glyphs.front());
  return {};
}

QRect CellAccessible::rect() const {
  const SurfaceReading& reading = table_->Reading();
  if (role_ != QAccessible::Cell) return {};
  const std::vector<size_t> glyphs = table_->GlyphsOf(row_, column_);
  if (glyphs.empty()) return {};
  gdi::RECT box = reading.glyphs[glyphs.front()].box;
  // The union of the boxes: glyphs from 10 to 18 and 18 to 26 make a cell from 10 to 26.
  for (size_t glyph : glyphs) {
    const gdi::RECT& b = reading.glyphs[glyph].box;
    box = {std::min(box.left, b.left), std::min(box.top, b.top), std::max(box.right, b.right),
           std::max(box.bottom, b.bottom)};
  }
  return OnScreen(table_->Window(), table_->Origin(), box);
}

QList<QAccessibleInterface*> CellAccessible::columnHeaderCells() const {
  QAccessibleInterface* header = table_->ColumnHeader(column_);
  return header != nullptr ? QList<QAccessibleInterface*>{header} : QList<QAccessibleInterface*>{};
}

QList<QAccessibleInterface*> CellAccessible::rowHeaderCells() const {
  QAccessibleInterface* header = table_->RowHeader(row_);
  return header != nullptr ? QList<QAccessibleInterface*>{header} : QList<QAccessibleInterface*>{};
}

// The window: its controls, then its drawing.
class FormAccessible : public QAccessibleWidget {
 public:
  // The drawing is registered with Qt and held by its id; window and surface are borrowed and have
  // to outlive it.
  FormAccessible(QWidget* window, const Surface& surface)
      : QAccessibleWidget(window, QAccessible::Window),
        drawing_(QAccessible::registerAccessibleInterface(new DrawingAccessible(window, surface))) {
  }
  // Deleting the drawing here also deletes its cells, through its destructor.
  ~FormAccessible() override { QAccessible::deleteAccessibleInterface(drawing_); }

  int childCount() const override { return QAccessibleWidget::childCount() + 1; }
  QAccessibleInterface* child(int index) const override {
    const int controls = QAccessibleWidget::childCount();
    if (index == controls) return QAccessible::accessibleInterface(drawing_);
    return QAccessibleWidget::child(index);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == QAccessible::accessibleInterface(drawing_)) return QAccessibleWidget::childCount();
    return QAccessibleWidget::indexOfChild(child);
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // Controls lie over the drawing, so they are asked first; then comes a cell, and last the
    // drawing itself for a point between cells.
    QAccessibleInterface* control = QAccessibleWidget::childAt(x, y);
    if (control != nullptr) return control;
    QAccessibleInterface* drawing = QAccessible::accessibleInterface(drawing_);
    QAccessibleInterface* cell = drawing->childAt(x, y);
    return cell != nullptr ? cell : drawing;
  }

 private:
  QAccessible::Id drawing_;
};

// A picture box: its drawn text.
class PictureAccessible : public QAccessibleWidget, public DrawnText {
 public:
  PictureAccessible(QWidget* widget, const Surface& surface)
      : QAccessibleWidget(widget, QAccessible::Graphic), surface_(surface) {}
  // Read afresh on each call; unlike the window's drawing there is no cache.
  SurfaceReading ReadingNow() const override { return ReadingOf(surface_); }
  const QWidget* Shower() const override { return widget(); }
  using DrawnText::text;
  QString text(QAccessible::Text t) const override {
    // Only the value is the drawn text; the name and the rest come from the widget.
    if (t == QAccessible::Value) return DrawnString();
    return QAccessibleWidget::text(t);
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

 private:
  const Surface& surface_;
};

// An option button is a radio button to a screen reader. Qt calls a button that is not
// auto-exclusive a check box; ours are exclusive through their frame's button group instead.
class OptionAccessible : public QAccessibleWidget {
 public:
  explicit OptionAccessible(QAbstractButton* button)
      : QAccessibleWidget(button, QAccessible::RadioButton), button_(button) {}
  QString text(QAccessible::Text t) const override {
    // A name set on the widget goes before the caption, which may say too little without its
    // frame.
    if (t == QAccessible::Name && !widget()->accessibleName().isEmpty())
      return widget()->accessibleName();
    if (t == QAccessible::Name) return button_->text();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = button_->isChecked();
    return state;
  }
  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    // Both actions click the button, so its group and its handlers react as they do to the mouse.
    if (action == pressAction() || action == toggleAction()) {
      button_->click();
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  QAbstractButton* button_;
};

QAccessibleInterface* SurfaceAccessibleFactory(const QString&, QObject* object) {
  if (auto* option = dynamic_cast<OptionButtonWidget*>(object)) return new OptionAccessible(option);
  const Surface* surface = SurfaceShownBy(object);
  auto* widget = qobject_cast<QWidget*>(object);
  // Null leaves the object to other factories and Qt's own interfaces.
  if (surface == nullptr || widget == nullptr) return nullptr;
  if (widget->isWindow()) return new FormAccessible(widget, *surface);
  return new PictureAccessible(widget, *surface);
}

}  // namespace

void AnnounceNewDrawing(QWidget& widget, const QString& before, const QString& now) {
  QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(&widget);
  if (shown == nullptr) return;
  // A window's drawing is its last child, after its controls.
  if (widget.isWindow()) shown = shown->child(shown->childCount() - 1);
  if (shown == nullptr) return;
  // Reported as one replacement from offset 0, with no search for the part that changed.
  QAccessibleTextUpdateEvent text(shown, 0, before, now);
  QAccessible::updateAccessibility(&text);
  // A table also resets its model, so that a screen reader drops what it kept of the old cells.
  if (shown->tableInterface() != nullptr) {
    QAccessibleTableModelChangeEvent reset(shown, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
    QAccessibleEvent visible(shown, QAccessible::VisibleDataChanged);
    QAccessible::updateAccessibility(&visible);
  }
}

void AnnounceFocusedCell(QWidget& window, CellPlace place) {
  QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(&window);
  if (shown == nullptr) return;
  // The window's drawing is its last child, and it answers as a table only while it reads as one.
  QAccessibleInterface* drawing = shown->child(shown->childCount() - 1);
  QAccessibleTableInterface* table = drawing != nullptr ? drawing->tableInterface() : nullptr;
  QAccessibleInterface* cell = table != nullptr ? table->cellAt(place.row, place.column) : nullptr;
  // A place of -1, -1 or one outside the table finds no cell, and nothing is sent.
  if (cell == nullptr) return;
  // The cell's state reads the cursor itself, so the cursor should stand at place before this is
  // called.
  QAccessibleEvent focus(cell, QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
}

void InstallSurfaceAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(SurfaceAccessibleFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace forms::internal
