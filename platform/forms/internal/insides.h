// Platform-internal: the runtime's own way to the state behind its public objects, kept out of
// their headers.
#pragma once

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/internal/control_impl.h"
#include "platform/forms/internal/form_impl.h"
#include "platform/forms/surface.h"

namespace forms::internal {

// The state behind the public objects, kept out of their headers.
struct Insides {
  static Control::Impl& Of(Control& control) { return *control.impl_; }
  static const Control::Impl& Of(const Control& control) { return *control.impl_; }
  static Form::Impl& FormOf(Form& form) { return *form.formImpl_; }
  static Surface::Impl& SurfaceOf(Surface& surface) { return *surface.impl_; }
  static const Surface::Impl& SurfaceOf(const Surface& surface) { return *surface.impl_; }
};

}  // namespace forms::internal
