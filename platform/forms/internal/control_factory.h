// Platform-internal: the one place that builds the controls of a form's table.
#pragma once

#include <QWidget>
#include <memory>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace forms::internal {

// The colour a control kind has when its table row names none.
gdi::COLORREF DefaultBackColor(ControlKind kind);

struct ControlFactory {
  static std::unique_ptr<Control> Make(Form& form, const ControlRow& design, QWidget* parent);
};

}  // namespace forms::internal
