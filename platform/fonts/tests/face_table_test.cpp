// The face table is the one owner of the facts about faces: the fontconfig substitution file
// must say what it says, and names are compared one way everywhere.
#include <gtest/gtest.h>

#include <QFile>
#include <QXmlStreamReader>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/fonts/internal/face_table.h"
#include "platform/fonts/internal/symbol_tables.h"

namespace {

using Substitutions = std::map<std::string, std::vector<std::string>>;

// Each rule of the file: the family it tests and the families it puts after it, in the order
// fontconfig ends up with (every "append" goes right after the tested name, so the last edit
// comes first).
Substitutions ReadSubstitutionFile() {
  Substitutions rules;
  QFile file(QStringLiteral(CODEPAGE_FONTS_CONF));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << CODEPAGE_FONTS_CONF;
  QXmlStreamReader xml(&file);
  std::string tested;
  std::string element;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      if (xml.name() == u"test" || xml.name() == u"edit")
        element = xml.name().toString().toStdString();
      if (xml.name() == u"match") tested.clear();
      if (xml.name() == u"string") {
        const std::string value = xml.readElementText().toStdString();
        if (element == "test") tested = value;
        if (element == "edit") {
          std::vector<std::string>& families = rules[tested];
          families.insert(families.begin(), value);
        }
      }
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return rules;
}

TEST(FaceTable, TheSubstitutionFileSaysWhatTheTableSays) {
  const Substitutions rules = ReadSubstitutionFile();
  ASSERT_FALSE(rules.empty());
  for (const fonts::internal::FaceEntry& face : fonts::internal::Faces()) {
    const std::string name(face.name);
    SCOPED_TRACE(name);
    std::vector<std::string> expected;
    if (face.symbol) {
      if (!face.codeStandIn.empty()) expected.emplace_back(face.codeStandIn);
      for (std::string_view family : fonts::internal::kSymbolFamilies)
        expected.emplace_back(family);
    } else if (!face.standIn.empty()) {
      expected.emplace_back(face.standIn);
    }
    const auto rule = rules.find(name);
    if (expected.empty()) {
      EXPECT_EQ(rule, rules.end()) << "a rule for a face without a stand-in";
      continue;
    }
    ASSERT_NE(rule, rules.end());
    EXPECT_EQ(rule->second, expected);
  }
  for (const auto& [tested, families] : rules) {
    EXPECT_NE(fonts::internal::FindFace(tested), nullptr) << tested << " is not in the face table";
  }
}

// A face's stand-in comes with the package that installs it (named when it is missing), and the
// project installs that package.
TEST(FaceTable, EveryStandInComesFromAPackageTheProjectInstalls) {
  std::set<std::string> listed;
  std::ifstream list(CODEPAGE_PACKAGE_LIST);
  ASSERT_TRUE(list) << CODEPAGE_PACKAGE_LIST;
  for (std::string line; std::getline(list, line);) listed.insert(line);
  for (const fonts::internal::FaceEntry& face : fonts::internal::Faces()) {
    SCOPED_TRACE(std::string(face.name));
    const bool hasStandIn = face.symbol || !face.standIn.empty();
    EXPECT_EQ(!face.package.empty(), hasStandIn);
    if (hasStandIn) {
      EXPECT_EQ(listed.count(std::string(face.package)), 1u) << face.package;
    }
  }
}

}  // namespace
