// The two ways a user names the system code page, with any value: the ANSI_CODEPAGE setting and
// the command line's --codepage N (both spellings). A value is either a usable code page or
// refused with one printable line; it is never a crash, and a refused value changes nothing.
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/app/internal/command_line.h"
#include "platform/app/internal/program_identity.h"
#include "platform/codepage/codepage.h"
#include "platform/codepage/internal/code_page_setting.h"
#include "platform/codepage/internal/code_page_table.h"

namespace {

void ReadSetting(std::string_view value) {
  std::string complaint;
  const int codePage = codepage::internal::CodePageOfSetting(value, &complaint);
  if (codePage != 0) {
    if (!codepage::internal::IsUsableAsSystemCodePage(codePage) || !complaint.empty())
      __builtin_trap();
    return;
  }
  if (complaint.empty() || complaint.find('\n') != std::string::npos) __builtin_trap();
  for (char c : complaint) {
    if (static_cast<unsigned char>(c) < 0x20) __builtin_trap();
  }
}

void ReadOption(const QStringList& arguments) {
  static const forms::internal::ProgramIdentity program = forms::internal::IdentityOf("fuzz");
  const int before = codepage::SystemCodePage();
  forms::internal::CommandLine read;
  const std::optional<int> ended = forms::internal::ReadCommandLine(arguments, program, &read);
  if (ended.has_value() && codepage::SystemCodePage() != before) __builtin_trap();
  if (!codepage::internal::IsUsableAsSystemCodePage(codepage::SystemCodePage())) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view value(reinterpret_cast<const char*>(data), size);
  ReadSetting(value);
  const QString option = QString::fromUtf8(value.data(), qsizetype(value.size()));
  ReadOption({QStringLiteral("fuzz"), QStringLiteral("--codepage"), option});
  ReadOption({QStringLiteral("fuzz"), QStringLiteral("--codepage=") + option});
  return 0;
}
