// Registers the stand-in faces of the face table under the Windows face names in Wine's font
// replacements (HKCU\Software\Wine\Fonts\Replacements), so that a Wine prefix draws "Arial"
// in Liberation Sans as the Linux build does. Symbol faces are left out: the system lacking
// them is what the drawing layer's code tables are for. Run by scripts/wine-run in a build's
// prefix; no part of the programs.
#include <string>

#include "platform/fonts/internal/face_table.h"

#include <windows.h>

namespace {

std::wstring Wide(std::string_view utf8) {
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
  std::wstring wide(size_t(length > 0 ? length : 0), L'\0');
  if (length > 0)
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), wide.data(), length);
  return wide;
}

}  // namespace

int main() {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Wine\\Fonts\\Replacements", 0, nullptr, 0,
                      KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
    return 1;
  int failed = 0;
  for (const fonts::internal::FaceEntry& face : fonts::internal::Faces()) {
    if (face.standIn.empty() || face.symbol) continue;
    const std::wstring name = Wide(face.name), standIn = Wide(face.standIn);
    const auto* data = reinterpret_cast<const BYTE*>(standIn.c_str());
    const DWORD size = DWORD((standIn.size() + 1) * sizeof(wchar_t));
    if (RegSetValueExW(key, name.c_str(), 0, REG_SZ, data, size) != ERROR_SUCCESS) ++failed;
  }
  RegCloseKey(key);
  return failed == 0 ? 0 : 1;
}
