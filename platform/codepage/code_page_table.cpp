/*
 * Finds code pages by a linear search of the generated tables, which also back the support checks
 * and the list for messages.
 */
#include "platform/codepage/internal/code_page_table.h"

#include <string>

#include "platform/codepage/codepage.h"

namespace codepage::internal {

const CodePageTable* CodePageTable::For(int codePage) {
  for (const CodePageTable& table : GeneratedCodePageTables()) {
    if (table.codePage == codePage) return &table;
  }
  return nullptr;
}

// The symbol "code page" converts, but is no system's.
bool IsUsableAsSystemCodePage(int codePage) {
  // IsSupportedCodePage accepts kSymbol without a table, but Chr dereferences the system code
  // page's table unchecked.
  return codePage != kSymbol && IsSupportedCodePage(codePage);
}

std::string SupportedCodePageList() {
  std::string list;
  // The separator is empty only for the first entry: "932", then "932, 1252".
  for (const CodePageTable& table : GeneratedCodePageTables())
    list += (list.empty() ? "" : ", ") + std::to_string(table.codePage);
  return list;
}

}  // namespace codepage::internal

namespace codepage {

bool IsSupportedCodePage(int codePage) {
  return codePage == kSymbol || internal::CodePageTable::For(codePage) != nullptr;
}

}  // namespace codepage
