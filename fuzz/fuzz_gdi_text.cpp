// Arbitrary font records and arbitrary bytes through the text calls of the drawing layer: any
// record is either refused or realized, any text is drawn and measured without reading or
// writing out of bounds, and every object made is gone again afterwards.
#include <QGuiApplication>
#include <QImage>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/fonts/font_setup.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/internal/image_dc.h"

namespace {

struct Target {
  QImage image{64, 40, QImage::Format_ARGB32_Premultiplied};
  gdi::HDC dc = nullptr;
};

Target* target = nullptr;

// The input: a LOGFONTA record as raw bytes (its face name need not hold a NUL), one byte of
// switches, the pen position, then the text.
struct Input {
  gdi::LOGFONTA font;
  uint8_t switches = 0;
  int16_t x = 0;
  int16_t y = 0;
  std::string text;
};

bool Split(const uint8_t* data, size_t size, Input* input) {
  const size_t head = sizeof(gdi::LOGFONTA) + 1 + 2 * sizeof(int16_t);
  if (size < head) return false;
  std::memcpy(&input->font, data, sizeof(gdi::LOGFONTA));
  size_t at = sizeof(gdi::LOGFONTA);
  input->switches = data[at++];
  std::memcpy(&input->x, data + at, sizeof(int16_t));
  std::memcpy(&input->y, data + at + 2, sizeof(int16_t));
  at += 4;
  input->text.assign(reinterpret_cast<const char*>(data + at), size - at);
  return true;
}

void DrawAndMeasure(gdi::HDC dc, const Input& in) {
  const char* bytes = in.text.c_str();  // NUL-terminated, for the count -1 of DrawTextA
  const int length = int(in.text.size());
  gdi::SetBkMode(dc, (in.switches & 1) ? gdi::OPAQUE : gdi::TRANSPARENT);
  gdi::TextOutA(dc, in.x, in.y, bytes, (in.switches & 2) ? -length - 1 : length);

  gdi::RECT rect;
  const int height =
      gdi::DrawTextA(dc, bytes, (in.switches & 4) ? -1 : length, &rect, gdi::DT_CALCRECT);
  if (height < 0 || rect.right < rect.left || rect.bottom < rect.top) __builtin_trap();

  gdi::SIZE extent;
  gdi::GetTextExtentPoint32A(dc, bytes, length, &extent);
  // The same bytes as Unicode text, valid UTF-8 or not, as TextOutW and as the forms runtime's
  // Print (through the system code page) hand it.
  gdi::TextOutU8(dc, in.x, in.y, in.text);
  gdi::GetTextExtentPointU8(dc, in.text, &extent);
  gdi::PrintTextU8(dc, in.x, in.y, in.text);
  gdi::GetPrintTextExtentU8(dc, in.text, &extent);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  fonts::InstallFontSubstitutions();
  new QGuiApplication(*argc, *argv);
  target = new Target;
  target->dc = gdi::internal::CreateImageDC(&target->image);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Input input;
  if (!Split(data, size, &input)) return 0;
  const size_t liveBefore = gdi::diagnostics::LiveObjectCount();

  gdi::HFONT font = gdi::CreateFontIndirectA(&input.font);
  gdi::HGDIOBJ previous = gdi::SelectObject(target->dc, font);
  DrawAndMeasure(target->dc, input);
  if (previous) gdi::SelectObject(target->dc, previous);
  if (font && !gdi::DeleteObject(font)) __builtin_trap();
  // A handle once deleted is refused from then on.
  if (font && (gdi::DeleteObject(font) || gdi::SelectObject(target->dc, font))) __builtin_trap();

  if (gdi::diagnostics::LiveObjectCount() != liveBefore) __builtin_trap();
  return 0;
}
