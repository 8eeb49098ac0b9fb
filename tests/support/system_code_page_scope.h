// Switches the system code page for one test and puts the previous one back afterwards.
#pragma once

#include "platform/codepage/codepage.h"

namespace codepage {

class SystemCodePageScope {
 public:
  explicit SystemCodePageScope(int codePage) : saved_(SystemCodePage()) {
    SetSystemCodePageForTesting(codePage);
  }
  ~SystemCodePageScope() { SetSystemCodePageForTesting(saved_); }
  SystemCodePageScope(const SystemCodePageScope&) = delete;
  SystemCodePageScope& operator=(const SystemCodePageScope&) = delete;

 private:
  int saved_;
};

}  // namespace codepage
