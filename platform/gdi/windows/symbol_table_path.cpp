// A symbol face that the system lacks (GDI then draws its codes in whatever face it picked) is
// drawn through the face's code table instead, as on Linux: each code's Unicode character from
// the first of a few Unicode faces that has it.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/codepage/codepage.h"
#include "platform/fonts/internal/face_table.h"
#include "platform/gdi/internal/windows_objects.h"

namespace gdi::internal {

namespace {

// Windows' own symbol face first, then the families the Linux build draws the tables from.
constexpr std::array<std::string_view, 5> kUnicodeSymbolFamilies = {
    "Segoe UI Symbol", "Symbola", "Noto Sans Symbols2", "Noto Sans Symbols", "DejaVu Sans"};

// The same size and style in a Unicode face; null where the system has no such face.
::HFONT FamilyFont(::HDC dc, const gdi::LOGFONTA& record, std::string_view family) {
  ::LOGFONTW wanted{};
  wanted.lfHeight = record.lfHeight;
  wanted.lfWidth = record.lfWidth;
  wanted.lfWeight = record.lfWeight;
  wanted.lfItalic = record.lfItalic;
  wanted.lfUnderline = record.lfUnderline;
  wanted.lfStrikeOut = record.lfStrikeOut;
  wanted.lfCharSet = DEFAULT_CHARSET;
  const int length = ::MultiByteToWideChar(CP_UTF8, 0, family.data(), int(family.size()),
                                           wanted.lfFaceName, LF_FACESIZE - 1);
  wanted.lfFaceName[length > 0 ? length : 0] = L'\0';
  ::HFONT font = ::CreateFontIndirectW(&wanted);
  if (font == nullptr) return nullptr;
  ::HGDIOBJ before = ::SelectObject(dc, font);
  const bool present = fonts::internal::SameFaceName(RealizedFaceName(dc), family);
  ::SelectObject(dc, before);
  if (present) return font;
  ::DeleteObject(font);
  return nullptr;
}

}  // namespace

std::shared_ptr<SymbolTablePath> TablePathOf(::HDC dc, FontState& font) {
  if (font.tablePath) return *font.tablePath;
  font.tablePath = std::shared_ptr<SymbolTablePath>();
  fonts::internal::SymbolFace face;
  if (font.record.lfCharSet != SYMBOL_CHARSET ||
      !fonts::internal::SymbolFaceByName(font.faceAsked, &face))
    return nullptr;
  if (fonts::internal::SameFaceName(RealizedFaceName(dc), font.faceAsked)) return nullptr;
  auto path = std::make_shared<SymbolTablePath>();
  path->face = face;
  for (std::string_view family : kUnicodeSymbolFamilies) {
    if (::HFONT made = FamilyFont(dc, font.record, family)) {
      path->families.push_back(made);
      path->familyNames.emplace_back(family);
    }
  }
  font.tablePath = path;
  return path;
}

void DeleteTablePath(FontState& font) {
  if (!font.tablePath || !*font.tablePath) return;
  for (::HFONT family : (*font.tablePath)->families) ::DeleteObject(family);
  (*font.tablePath)->families.clear();
}

}  // namespace gdi::internal
