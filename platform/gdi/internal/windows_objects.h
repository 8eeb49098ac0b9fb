// Platform-internal, Windows only: what our wrappers keep beside the real GDI objects. The
// wrappers know their own fonts and device contexts, so that an unknown or deleted handle is
// refused as on Linux, a selected font cannot be deleted, and each device context keeps the
// record of what its surface shows.
#pragma once

// Ours first: <windows.h> defines macros under the names gdi.h declares.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/fonts/internal/symbol_tables.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/internal/glyph_record.h"

#include <windows.h>

namespace gdi::internal {

class WindowsGlyphStore;

// A symbol face the system does not have is drawn through its code table, each code's
// character taken from the first of a few Unicode faces that has it.
struct SymbolTablePath {
  fonts::internal::SymbolFace face = fonts::internal::SymbolFace::kSymbol;
  std::vector<::HFONT> families;  // same size and style; deleted with the font
  std::vector<std::string> familyNames;
};

struct FontState {
  gdi::LOGFONTA record;
  std::string faceAsked;  // UTF-8
  int selections = 0;
  // Decided when the font is first drawn with: whether the system has the symbol face asked.
  std::optional<std::shared_ptr<SymbolTablePath>> tablePath;
};

struct DeviceContextState {
  ::HBITMAP bitmap = nullptr;
  ::HGDIOBJ firstBitmap = nullptr;
  ::HGDIOBJ firstFont = nullptr;
  int width = 0;
  int height = 0;
  ::HFONT font = nullptr;  // ours, or the stock font the context was made with
  std::shared_ptr<WindowsGlyphStore> record;
};

class Objects {
 public:
  static Objects& Instance();
  FontState* Font(::HFONT font);
  DeviceContextState* Context(::HDC dc);
  std::unordered_map<::HFONT, FontState> fonts;
  std::unordered_map<::HDC, DeviceContextState> contexts;
};

inline ::HDC Native(gdi::HDC dc) { return reinterpret_cast<::HDC>(dc); }
inline ::HFONT NativeFont(gdi::HGDIOBJ font) { return reinterpret_cast<::HFONT>(font); }
inline gdi::HGDIOBJ Ours(::HGDIOBJ object) { return reinterpret_cast<gdi::HGDIOBJ>(object); }

// The table path of the font selected in `dc`, or null where the system has the face.
std::shared_ptr<SymbolTablePath> TablePathOf(::HDC dc, FontState& font);
void DeleteTablePath(FontState& font);

// A string of the system code page as UTF-8 (through our tables).
std::string SystemBytesToUtf8(std::string_view bytes);
// The face the system realized for the font selected in `dc`, UTF-8.
std::string RealizedFaceName(::HDC dc);

}  // namespace gdi::internal
