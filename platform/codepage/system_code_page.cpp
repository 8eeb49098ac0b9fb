// The system code page on Linux: the ANSI_CODEPAGE setting, or the command line's choice.
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/codepage/codepage.h"
#include "platform/codepage/internal/code_page_setting.h"
#include "platform/codepage/internal/code_page_table.h"

namespace codepage {
namespace {

std::atomic<int> systemCodePage{kDefaultSystemCodePage};
// Set by the command line before the first use; then the environment is not read.
std::atomic<int> chosenCodePage{0};

// Decimal digits only: "1252". Anything else is unusable.
int ParseCodePage(std::string_view value) {
  if (value.empty() || value.size() > 5) return 0;
  int codePage = 0;
  for (char c : value) {
    if (c < '0' || c > '9') return 0;
    codePage = codePage * 10 + (c - '0');
  }
  return codePage;
}

// The value as one printable line, whatever the variable holds.
std::string Printable(std::string_view value) {
  std::string shown(value.substr(0, 40));
  for (char& c : shown) {
    if (!std::isprint(static_cast<unsigned char>(c))) c = '?';
  }
  return value.size() > 40 ? shown + "..." : shown;
}

int ReadFromEnvironment() {
  if (const int chosen = chosenCodePage.load()) return chosen;
  const char* value = std::getenv("ANSI_CODEPAGE");
  if (!value || !*value) return kDefaultSystemCodePage;
  std::string complaint;
  const int codePage = internal::CodePageOfSetting(value, &complaint);
  if (codePage != 0) return codePage;
  std::fprintf(stderr, "%s\n", complaint.c_str());
  return kDefaultSystemCodePage;
}

// A function-local static rather than std::call_once: its guard is one load, and the decoder
// asks for the code page once per character.
void ReadEnvironmentOnce() {
  static const bool read = [] {
    systemCodePage.store(ReadFromEnvironment());
    return true;
  }();
  (void)read;
}

}  // namespace

namespace internal {

int CodePageOfSetting(std::string_view value, std::string* complaint) {
  const int codePage = ParseCodePage(value);
  if (IsUsableAsSystemCodePage(codePage)) return codePage;
  *complaint = "ANSI_CODEPAGE=\"" + Printable(value) +
               "\" is not a code page this platform supports (" + SupportedCodePageList() +
               "); using " + std::to_string(kDefaultSystemCodePage);
  return 0;
}

}  // namespace internal

int SystemCodePage() {
  ReadEnvironmentOnce();
  return systemCodePage.load(std::memory_order_relaxed);
}

std::string UsableSystemCodePages() { return internal::SupportedCodePageList(); }

bool UseSystemCodePage(int codePage) {
  if (!internal::IsUsableAsSystemCodePage(codePage)) return false;
  chosenCodePage.store(codePage);
  systemCodePage.store(codePage);
  return true;
}

void SetSystemCodePageForTesting(int codePage) {
  ReadEnvironmentOnce();
  systemCodePage.store(internal::IsUsableAsSystemCodePage(codePage) ? codePage
                                                                    : kDefaultSystemCodePage);
}

}  // namespace codepage
