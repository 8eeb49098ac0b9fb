// Platform-internal: what the rest of the platform (the forms runtime and inspection) reads of
// gdi, and the one gdi header they include: the glyph record of each surface, and the device
// context that draws into a surface's picture. Everything else under gdi/internal stays gdi's.
#pragma once

#include "platform/gdi/internal/glyph_record.h"
#ifdef _WIN32
#include "platform/gdi/internal/memory_dc.h"
#else
#include "platform/gdi/internal/image_dc.h"
#endif
