#include "platform/fonts/font_setup.h"

#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace fonts {

namespace {

constexpr const char* kSubstitutionFile = "codepage-demos-fonts.conf";

std::filesystem::path ExecutableFolder() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::filesystem::current_path(error);
  return exe.parent_path();
}

}  // namespace

std::string DataDirectory() {
  const std::filesystem::path folder = ExecutableFolder() / ".." / "share" / "codepage-demos";
  return folder.lexically_normal().string();
}

bool InstallFontSubstitutions() {
  static const bool installed = [] {
    const std::string file = DataDirectory() + "/" + kSubstitutionFile;
    FcConfig* config = FcConfigGetCurrent();
    if (config == nullptr ||
        !FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(file.c_str()), FcTrue)) {
      std::fprintf(stderr, "codepage-demos: cannot load the font substitutions %s\n", file.c_str());
      return false;
    }
    // Our file adds rules only, but a config that was never built has no font set yet.
    if (FcConfigGetFonts(config, FcSetSystem) == nullptr) FcConfigBuildFonts(config);
    return true;
  }();
  return installed;
}

}  // namespace fonts
