#include "platform/codepage/code_page_table.h"

namespace codepage::detail {

const CodePageTable* CodePageTable::For(int codePage) {
  for (const CodePageTable& table : GeneratedCodePageTables()) {
    if (table.codePage == codePage) return &table;
  }
  return nullptr;
}

}  // namespace codepage::detail
