// The font records handed to CreateFontIndirectA while a FontRecords lives.
#pragma once

#include <vector>

#include "platform/gdi/gdi.h"

namespace test_support {

// The observer captures `this`, so the object must stay where it was built: the deleted copies
// rule out moves too, and the destructor unhooks the observer before the vector goes.
class FontRecords {
 public:
  FontRecords() {
    gdi::diagnostics::SetCreateFontObserver(
        [this](const gdi::LOGFONTA& record) { records_.push_back(record); });
  }
  ~FontRecords() { gdi::diagnostics::SetCreateFontObserver(nullptr); }
  FontRecords(const FontRecords&) = delete;
  FontRecords& operator=(const FontRecords&) = delete;

  const std::vector<gdi::LOGFONTA>& Records() const { return records_; }
  void Clear() { records_.clear(); }

  // Copies the matches in the order they were recorded, so the result outlives Clear and the
  // object itself.
  template <class Predicate>
  std::vector<gdi::LOGFONTA> Where(Predicate keep) const {
    std::vector<gdi::LOGFONTA> kept;
    for (const gdi::LOGFONTA& record : records_) {
      if (keep(record)) kept.push_back(record);
    }
    return kept;
  }

 private:
  std::vector<gdi::LOGFONTA> records_;
};

}  // namespace test_support
