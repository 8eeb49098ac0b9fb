#include "platform/inspect/inspection.h"

#include <QWidget>

#include "platform/forms/form.h"
#include "platform/forms/internal/insides.h"
#include "platform/forms/internal/surface_observer.h"
#include "platform/inspect/internal/accessible_names.h"
#include "platform/inspect/internal/inspector_window.h"
#include "platform/inspect/internal/surface_accessible.h"
#include "platform/inspect/internal/surface_inspector.h"
#include "platform/inspect/internal/surface_record.h"

namespace inspect {

namespace {

class Inspection : public forms::internal::SurfaceObserver {
 public:
  void SurfaceCreated(QWidget& widget, forms::Surface& surface,
                      forms::internal::SurfaceWidget kind) override {
    forms::internal::InspectSurface(widget, surface, kind);
    // A window is announced with its controls built, so their names can come from it.
    if (auto* form = dynamic_cast<forms::Form*>(&surface)) {
      forms::Form::Impl& impl = forms::internal::Insides::FormOf(*form);
      forms::internal::NameControlsForScreenReaders(impl);
      // A grid drawn on the window is a Tab stop after the controls, for its cell cursor.
      impl.tabOrder.emplace_back(&widget);
      impl.drawingTakesFocus = [form] { return forms::internal::ReadingOf(*form).isTable; };
    }
  }
  // Tooltips, copies and screen readers read the record when asked, so a repaint needs nothing.
  void SurfaceRepainted(forms::Surface&) override {}
};

}  // namespace

void ReadEntityTextWith(void (*build)(std::array<std::string, 256>& table)) {
  forms::internal::SetProgramEntityTable(build);
}

void InstallInspection() {
  static Inspection inspection;
  forms::internal::InstallSurfaceAccessibility();
  forms::internal::ObserveSurfaces(&inspection);
}

}  // namespace inspect
