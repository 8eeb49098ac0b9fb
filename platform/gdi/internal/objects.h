// Platform-internal: the objects behind the handles, and their lookup.
#pragma once

#include <QImage>
#include <memory>

#include "platform/gdi/internal/handle_table.h"
#include "platform/gdi/internal/realization.h"

namespace gdi::internal {

class GlyphRecordStore;

class FontObject : public GdiObject {
 public:
  static constexpr Kind kKind = Kind::kFont;
  explicit FontObject(const LOGFONTA& record, bool stock = false)
      : GdiObject(kKind), record_(record), stock_(stock) {}
  const LOGFONTA& Record() const { return record_; }
  bool IsStock() const { return stock_; }
  // Realized at first use, so fonts can be made before the toolkit starts.
  const Realization& Realized() const;
  const std::shared_ptr<const Realization>& SharedRealization() const;

  int selections = 0;  // device contexts that hold this font now

 private:
  LOGFONTA record_;
  bool stock_;
  mutable std::shared_ptr<const Realization> realization_;
};

class DeviceContext : public GdiObject {
 public:
  static constexpr Kind kKind = Kind::kDeviceContext;
  DeviceContext(QImage* image, uintptr_t font);
  ~DeviceContext() override;

  QImage* image = nullptr;
  COLORREF textColor = RGB(0, 0, 0);
  COLORREF backgroundColor = RGB(255, 255, 255);
  int backgroundMode = OPAQUE;
  uintptr_t font = 0;  // always a live font: the selected one or the stock font
  std::shared_ptr<GlyphRecordStore> record;  // what the surface shows (glyph_record.h)

  FontObject& Font() const;
};

DeviceContext* FindDC(HDC dc);
FontObject* FindFont(HGDIOBJ font);
uintptr_t StockFont();

}  // namespace gdi::internal
