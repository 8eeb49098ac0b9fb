#include "platform/forms/internal/surface_observer.h"

namespace forms::internal {

namespace {

// The platform is single-threaded: one observer for the program, set before the first form.
SurfaceObserver* observer = nullptr;

}  // namespace

void ObserveSurfaces(SurfaceObserver* next) { observer = next; }

void AnnounceSurface(QWidget& widget, Surface& surface, SurfaceWidget kind) {
  if (observer != nullptr) observer->SurfaceCreated(widget, surface, kind);
}

void AnnounceRepaint(Surface& surface) {
  if (observer != nullptr) observer->SurfaceRepainted(surface);
}

}  // namespace forms::internal
