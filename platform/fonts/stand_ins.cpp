#include "platform/fonts/internal/stand_ins.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <string_view>
#include <vector>

#include "platform/fonts/internal/face_table.h"
#include "platform/fonts/internal/installed_families.h"

namespace fonts::internal {

namespace {

struct FamilyPackage {
  std::string_view family;
  std::string_view package;
};

// The Debian packages of scripts/debian-packages.txt that install the stand-in families.
constexpr FamilyPackage kPackages[] = {
    {"Liberation Sans", "fonts-liberation2"},
    {"Liberation Mono", "fonts-liberation2"},
    {"Liberation Serif", "fonts-liberation2"},
    {"DejaVu Sans", "fonts-dejavu-core"},
    {"IPAPGothic", "fonts-ipafont-gothic"},
    {"IPAGothic", "fonts-ipafont-gothic"},
    {"AR PL UMing TW", "fonts-arphic-uming"},
    {"Standard Symbols PS", "fonts-urw-base35"},
    {"Symbola", "fonts-symbola"},
    {"Noto Sans Symbols2", "fonts-noto-core"},
    {"Noto Sans Symbols", "fonts-noto-core"},
};

std::string_view PackageOf(std::string_view family) {
  for (const FamilyPackage& row : kPackages) {
    if (row.family == family) return row.package;
  }
  return {};
}

bool IsInstalled(std::string_view family) { return FindInstalled(family) != nullptr; }

// The families that may draw a face in its place, the preferred first: a text face's stand-in;
// a symbol face's clone keyed by its codes, then the families its table is drawn from.
std::vector<std::string_view> StandInsOf(const FaceEntry& face) {
  if (!face.symbol)
    return face.standIn.empty() ? std::vector<std::string_view>{}
                                : std::vector<std::string_view>{face.standIn};
  std::vector<std::string_view> families;
  if (!face.codeStandIn.empty()) families.push_back(face.codeStandIn);
  families.insert(families.end(), kSymbolFamilies.begin(), kSymbolFamilies.end());
  return families;
}

void AddFace(std::vector<MissingStandIn>& missing, std::string_view face,
             std::string_view package) {
  for (MissingStandIn& row : missing) {
    if (row.package == package) {
      row.faces += ", " + std::string(face);
      return;
    }
  }
  missing.push_back({std::string(face), std::string(package)});
}

}  // namespace

std::vector<MissingStandIn> MissingStandIns() {
  std::vector<MissingStandIn> missing;
  for (const FaceEntry& face : Faces()) {
    const std::vector<std::string_view> standIns = StandInsOf(face);
    if (standIns.empty() || IsInstalled(face.name)) continue;
    bool drawable = false;
    std::string_view package;
    for (std::string_view family : standIns) {
      drawable = drawable || IsInstalled(family);
      if (package.empty()) package = PackageOf(family);
    }
    if (!drawable) AddFace(missing, face.name, package);
  }
  return missing;
}

void ReportMissingStandIns(std::string_view program) {
  const std::vector<MissingStandIn> missing = MissingStandIns();
  if (missing.empty()) return;
  std::string faces, packages;
  for (const MissingStandIn& row : missing) {
    faces += (faces.empty() ? "" : "; ") + row.faces;
    if (!row.package.empty()) {
      faces += " (" + row.package + ")";
      packages += (packages.empty() ? "" : " ") + row.package;
    }
  }
  const QString line =
      QCoreApplication::translate("MissingFaces",
                                  "%1: no stand-in face is installed for %2, so their text shows "
                                  "in other faces or as boxes; install the Debian packages %3\n")
          .arg(QString::fromUtf8(program.data(), qsizetype(program.size())),
               QString::fromStdString(faces), QString::fromStdString(packages));
  std::fputs(line.toLocal8Bit().constData(), stderr);
}

}  // namespace fonts::internal
