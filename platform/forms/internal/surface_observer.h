// Platform-internal: the one way a part beside the forms runtime hears of its surfaces, so the
// runtime knows nothing of who listens (inspection attaches here).
#pragma once

class QWidget;

namespace forms {
class Surface;
}  // namespace forms

namespace forms::internal {

enum class SurfaceWidget {
  kWindow,      // the client area: the surface starts at the widget's top left
  kPictureBox,  // the surface lies inside the widget's border
};

class SurfaceObserver {
 public:
  virtual ~SurfaceObserver() = default;
  // `widget` shows `surface` from now on. A form's window is announced once its controls are
  // built and placed, after its picture boxes.
  virtual void SurfaceCreated(QWidget& widget, Surface& surface, SurfaceWidget kind) = 0;
  // Something was painted on `surface`, or it was resized; its widget repaints soon.
  virtual void SurfaceRepainted(Surface& surface) = 0;
};

// The observer of every surface made from now on; null for none. It must outlive them.
void ObserveSurfaces(SurfaceObserver* observer);

// For the runtime's own widgets: tell the observer, if there is one.
void AnnounceSurface(QWidget& widget, Surface& surface, SurfaceWidget kind);
void AnnounceRepaint(Surface& surface);

}  // namespace forms::internal
