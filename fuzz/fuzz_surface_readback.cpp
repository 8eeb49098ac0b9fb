// What users touch, driven by the input: a window's surface is drawn on with a sequence of
// operations (the surface's font, font records of any bytes, TextOutA at any point, Print of
// any UTF-8 at any pen, Cls) under the system code page the first byte picks, and then asked
// everything a user or a screen reader can ask of it: its glyph record, its text, bytes, entity
// text and HTML, the glyph, the tooltip and the inspector at any point, and the accessible
// table's cells, headers and children at any index. fuzz/run also runs it with no font installed at
// all.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QWidget>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/entity_table.h"
#include "platform/app/application.h"
#include "platform/codepage/codepage.h"
#include "platform/forms/entity_names.h"
#include "platform/forms/form.h"
#include "platform/forms/internal/surface_image.h"
#include "platform/gdi/gdi.h"
#include "platform/inspect/internal/glyph_facts.h"
#include "platform/inspect/internal/inspector_window.h"
#include "platform/inspect/internal/surface_reading.h"
#include "platform/inspect/internal/surface_record.h"

namespace {

constexpr int kCodePages[] = {932, 950, 1252};
constexpr const char* kFaces[] = {"Arial",    "Courier New", "ＭＳ Ｐゴシック", "MingLiU",
                                  "Symbol",   "Wingdings",   "Wingdings 2",     "Wingdings 3",
                                  "Webdings", "Verdana",     "no such face",    ""};

// The window of a program that draws on its own client area, as samplepage does.
constexpr forms::FormDesign kWindow{.title = "fuzz",
                                    .clientWidth = 8805,
                                    .clientHeight = 6315,
                                    .border = forms::BorderStyle::kSizable};

struct Session {
  forms::Application* application = nullptr;
  forms::Form* form = nullptr;
  QWidget* window = nullptr;
  core::EntityTable names;
};

Session* session = nullptr;

// The input, read from the front; past its end every read gives zeros.
class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool AtEnd() const { return at_ >= size_; }
  uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  int16_t Int16() { return int16_t(Byte() | (Byte() << 8)); }
  std::string Bytes(size_t count) {
    const size_t taken = std::min(count, size_ - std::min(at_, size_));
    std::string bytes(reinterpret_cast<const char*>(data_ + at_), taken);
    at_ += taken;
    return bytes;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

void SetSurfaceFont(forms::Form& form, Reader& in) {
  form.SetFontName(kFaces[in.Byte() % std::size(kFaces)]);
  form.SetFontSize(float(in.Byte()) / 4);  // 0 to 63.75 points, 0 among them
  const uint8_t style = in.Byte();
  form.SetFontBold(style & 1);
  form.SetFontItalic(style & 2);
  form.SetFontUnderline(style & 4);
  form.Font().SetStrikethrough(style & 8);
}

void TextOutWithRecord(forms::Form& form, Reader& in) {
  gdi::LOGFONTA record;
  const std::string bytes = in.Bytes(sizeof record);
  std::memset(&record, 0, sizeof record);
  std::memcpy(&record, bytes.data(), bytes.size());
  const int16_t x = in.Int16(), y = in.Int16();
  const std::string text = in.Bytes(in.Byte());
  const gdi::HDC dc = form.hDC();
  const gdi::HFONT font = gdi::CreateFontIndirectA(&record);
  const gdi::HGDIOBJ previous = gdi::SelectObject(dc, font);
  gdi::TextOutA(dc, x, y, text.data(), int(text.size()));
  if (previous != nullptr) gdi::SelectObject(dc, previous);
  if (font != nullptr && !gdi::DeleteObject(font)) __builtin_trap();
}

void TextOutAtPoint(forms::Form& form, Reader& in) {
  const int16_t x = in.Int16(), y = in.Int16();
  const std::string text = in.Bytes(in.Byte());
  gdi::TextOutA(form.hDC(), x, y, text.data(), int(text.size()));
}

void PrintAtPen(forms::Form& form, Reader& in) {
  const uint8_t how = in.Byte();
  form.SetScaleMode((how & 1) ? forms::ScaleMode::kTwips : forms::ScaleMode::kPixels);
  form.SetCurrentX(in.Int16());
  form.SetCurrentY(in.Int16());
  const std::string text = in.Bytes(in.Byte());
  if (how & 2) {
    form.PrintLine(text);
  } else {
    form.Print(text);
  }
}

// A screen reader's questions, at indices the input gives, inside the table or not.
void AskAccessible(QAccessibleInterface* node, Reader& in, int depth) {
  if (node == nullptr || depth > 3) return;
  (void)node->text(QAccessible::Name);
  (void)node->text(QAccessible::Description);
  (void)node->rect();
  if (QAccessibleTextInterface* text = node->textInterface()) {
    const int count = text->characterCount();
    (void)text->text(in.Int16() % (count + 1), count);
  }
  if (QAccessibleTableInterface* table = node->tableInterface()) {
    const int row = in.Int16(), column = in.Int16();
    (void)table->rowCount();
    (void)table->columnCount();
    (void)table->rowDescription(row);
    (void)table->columnDescription(column);
    if (QAccessibleInterface* cell = table->cellAt(row, column)) {
      (void)cell->text(QAccessible::Description);
      (void)cell->rect();
    }
    if (QAccessibleInterface* cell = table->cellAt(row % 17, column % 17)) {
      (void)cell->text(QAccessible::Name);
      if (QAccessibleTableCellInterface* place = cell->tableCellInterface()) {
        (void)place->rowHeaderCells();
        (void)place->columnHeaderCells();
      }
    }
  }
  const int children = node->childCount();
  const int pick = in.Int16();
  (void)node->child(pick);
  for (int i = 0; i < children && i < 4; ++i) AskAccessible(node->child(i), in, depth + 1);
}

void AskAtPoint(Session& s, Reader& in) {
  const QPoint point(in.Int16(), in.Int16());
  const forms::internal::SurfaceReading reading = forms::internal::ReadingOf(*s.form);
  const int glyph = forms::internal::GlyphAt(reading, point.x(), point.y());
  if (glyph >= int(reading.glyphs.size())) __builtin_trap();
  (void)forms::internal::TooltipAt(*s.form, point);
  if (glyph >= 0) {
    // The inspector's text and picture of the glyph, and its window showing them.
    const forms::internal::EntityNames* names = forms::internal::EntityNamesOf(*s.form);
    (void)forms::internal::FactsOf(reading, size_t(glyph), names);
    (void)forms::internal::EnlargedGlyph(reading.glyphs[size_t(glyph)]);
    forms::internal::InspectGlyph(reading, size_t(glyph), names);
  }
  AskAccessible(QAccessible::queryAccessibleInterface(s.window), in, 0);
}

// Everything read back at once, as the copy menu and the tooltips do.
void ReadEverything(const forms::Form& form) {
  const forms::internal::SurfaceReading reading = forms::internal::ReadingOf(form);
  (void)forms::internal::TextOf(reading);
  (void)forms::internal::HexOf(reading);
  (void)forms::internal::HtmlOf(reading);
  if (const forms::internal::EntityNames* names = forms::internal::EntityNamesOf(form))
    (void)forms::internal::EntityTextOf(reading, *names);
  for (size_t glyph = 0; glyph < reading.glyphs.size(); ++glyph)
    (void)forms::internal::DescriptionOf(reading, glyph);
  (void)forms::internal::PictureOf(form);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  session = new Session;
  // As a program starts: faces, toolkit, inspection.
  session->application = new forms::Application(*argc, *argv);
  core::BuildEntityTable(session->names);
  session->form = new forms::Form(kWindow, {});
  session->form->Show();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible()) session->window = window;
  }
  if (session->window == nullptr) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Reader in(data, size);
  codepage::SetSystemCodePageForTesting(kCodePages[in.Byte() % std::size(kCodePages)]);
  forms::Form& form = *session->form;
  form.SetFontName("Arial");
  form.SetFontSize(12);
  form.Cls();
  forms::UseEntityNames(form, session->names);
  const size_t liveBefore = gdi::diagnostics::LiveObjectCount();
  for (int step = 0; step < 64 && !in.AtEnd(); ++step) {
    switch (in.Byte() % 6) {
      case 0:
        SetSurfaceFont(form, in);
        break;
      case 1:
        TextOutWithRecord(form, in);
        break;
      case 2:
        TextOutAtPoint(form, in);
        break;
      case 3:
        PrintAtPen(form, in);
        break;
      case 4:
        form.Cls();
        break;
      default:
        AskAtPoint(*session, in);
        break;
    }
  }
  ReadEverything(form);
  QApplication::processEvents();  // paints, and lets go of screen-reader cells gone stale
  // The surface's own font is remade as its record changes; nothing else may be left.
  if (gdi::diagnostics::LiveObjectCount() > liveBefore + 1) __builtin_trap();
  return 0;
}
