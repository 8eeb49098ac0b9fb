// Platform-internal: the names screen readers say for a form's controls, built from each
// control's caption or from the frame around it ("Input Byte Sequence" for a text box in that
// frame, "Bold ON" for an option button). Object names stay as they are, for tests.
#pragma once

#include "platform/forms/form.h"

namespace forms::internal {

void NameControlsForScreenReaders(Form::Impl& form);

}  // namespace forms::internal
