// The system code page on Windows: the system's own (GetACP), which the user sets in the
// region settings. Neither the environment nor the command line can change it here, since the
// system's own text output, which the programs set beside ours, goes through it.
#include <windows.h>

#include <atomic>
#include <string>

#include "platform/codepage/codepage.h"
#include "platform/codepage/internal/code_page_table.h"

namespace codepage {
namespace {

// A system code page we have no table for is read as the Western one, as the conversions read
// every code page they do not know.
int ReadSystemCodePage() {
  const int codePage = static_cast<int>(GetACP());
  return internal::IsUsableAsSystemCodePage(codePage) ? codePage : 1252;
}

std::atomic<int>& Current() {
  static std::atomic<int> codePage{ReadSystemCodePage()};
  return codePage;
}

}  // namespace

int SystemCodePage() { return Current().load(std::memory_order_relaxed); }

std::string UsableSystemCodePages() { return std::to_string(ReadSystemCodePage()); }

bool UseSystemCodePage(int codePage) { return codePage == ReadSystemCodePage(); }

void SetSystemCodePageForTesting(int codePage) {
  Current().store(internal::IsUsableAsSystemCodePage(codePage) ? codePage : ReadSystemCodePage());
}

}  // namespace codepage
