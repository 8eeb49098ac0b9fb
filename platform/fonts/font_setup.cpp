#include "platform/fonts/font_setup.h"

#include <fontconfig/fontconfig.h>

#include <QByteArray>
#include <QFile>

namespace fonts {

namespace {

constexpr char kSubstitutionResource[] = ":/codepage-demos/codepage-demos-fonts.conf";

}  // namespace

bool InstallFontSubstitutions() {
  static const bool installed = [] {
    QFile file(QString::fromLatin1(kSubstitutionResource));
    // A resource is memory: the read cannot block, and a missing one means a broken build.
    QByteArray rules = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    FcConfig* config = FcConfigGetCurrent();
    // constData() is NUL-terminated, as fontconfig's parser wants.
    if (config == nullptr || rules.isEmpty() ||
        !FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rules.constData()),
                                        FcTrue)) {
      return false;
    }
    // Our rules add substitutions only, but a config that was never built has no font set yet.
    if (FcConfigGetFonts(config, FcSetSystem) == nullptr) FcConfigBuildFonts(config);
    return true;
  }();
  return installed;
}

}  // namespace fonts
