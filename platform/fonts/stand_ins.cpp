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
  // Faces of one package share a row, so the package is named once: Arial after Microsoft Sans
  // Serif gives "Microsoft Sans Serif, Arial" for fonts-liberation2.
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
    // A face with no candidates, such as MS Mincho, is left out even when it is missing.
    if (standIns.empty() || IsInstalled(face.name)) continue;
    bool drawable = false;
    // One candidate is enough: DejaVu Sans alone keeps Wingdings out of the report.
    for (std::string_view family : standIns) drawable = drawable || IsInstalled(family);
    if (!drawable) AddFace(missing, face.name, face.package);
  }
  return missing;
}

void ReportMissingStandIns(std::string_view program) {
  const std::vector<MissingStandIn> missing = MissingStandIns();
  if (missing.empty()) return;
  std::string faces, packages;
  for (const MissingStandIn& row : missing) {
    // Semicolons part the rows because commas already part the faces within one, as in "Verdana
    // (fonts-dejavu-core); Symbol (fonts-urw-base35)".
    faces += (faces.empty() ? "" : "; ") + row.faces;
    if (!row.package.empty()) {
      faces += " (" + row.package + ")";
      packages += (packages.empty() ? "" : " ") + row.package;
    }
  }
  // All three texts go into one arg() call, which fills the places in a single pass, so a "%2"
  // inside the program's name stays as it is.
  const QString line =
      QCoreApplication::translate("MissingFaces",
                                  "%1: no stand-in face is installed for %2, so their text shows "
                                  "in other faces or as boxes; install the Debian packages %3\n")
          .arg(QString::fromUtf8(program.data(), qsizetype(program.size())),
               QString::fromStdString(faces), QString::fromStdString(packages));
  std::fputs(line.toLocal8Bit().constData(), stderr);
}

}  // namespace fonts::internal
