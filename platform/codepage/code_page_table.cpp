#include "platform/codepage/internal/code_page_table.h"

namespace codepage::internal {

const CodePageTable* CodePageTable::For(int codePage) {
  for (const CodePageTable& table : GeneratedCodePageTables()) {
    if (table.codePage == codePage) return &table;
  }
  return nullptr;
}

}  // namespace codepage::internal
