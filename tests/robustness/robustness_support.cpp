#include "robustness_support.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

#include <malloc.h>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/gdi/gdi.h"
#include "support/form_driver.h"

#if defined(__SANITIZE_ADDRESS__)
#define CODEPAGE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CODEPAGE_ASAN 1
#endif
#endif
#ifdef CODEPAGE_ASAN
// The sanitizer runtime's own count (declared here: GCC installs no header for it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace robustness {

void ClickAndSettle(const forms::Form& form, const QString& objectName) {
  test_support::Click(form, objectName);
  ProcessEvents();
}

void ProcessEvents() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

size_t AllocatedBytes() {
#ifdef CODEPAGE_ASAN
  // The sanitizer's allocator replaces malloc, so glibc's figures would not move.
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;  // small blocks in the arenas, large ones mapped apart
#endif
}

void SetSwitches(forms::Form& form, int bits) {
  for (int16_t n = 0; n < 4; ++n) {
    form.Get<forms::OptionButton>((bits >> n) & 1 ? "optY" : "optN", n).SetValue(true);
  }
}

size_t LiveGdiObjects() { return gdi::diagnostics::LiveObjectCount(); }

}  // namespace robustness
