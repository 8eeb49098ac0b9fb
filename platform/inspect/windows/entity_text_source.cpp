// On Windows the inspector, which reads a glyph's entity text, is not built yet: the program's
// table builder is kept for it, and nothing is built until something asks.
#include <array>
#include <string>

#include "platform/inspect/inspection.h"

namespace inspect {

namespace {

void (*entityTableBuilder)(std::array<std::string, 256>& table) = nullptr;

}  // namespace

void ReadEntityTextWith(void (*build)(std::array<std::string, 256>& table)) {
  entityTableBuilder = build;
}

}  // namespace inspect
