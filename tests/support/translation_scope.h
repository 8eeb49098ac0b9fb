// Speaks another language for one test (its windows, tooltips and menus made while it lasts)
// and puts the user's back afterwards.
#pragma once

#include "platform/app/internal/translations.h"

namespace test_support {

class TranslationScope {
 public:
  explicit TranslationScope(const char* locale) {
    forms::internal::InstallTranslationsFor(QLocale(QString::fromLatin1(locale)));
  }
  ~TranslationScope() {
    forms::internal::InstallTranslationsFor(forms::internal::MessagesLocale());
  }
  TranslationScope(const TranslationScope&) = delete;
  TranslationScope& operator=(const TranslationScope&) = delete;
};

}  // namespace test_support
