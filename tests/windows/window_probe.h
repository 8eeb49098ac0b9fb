// What a test asks of a form's native windows under Wine, kept apart from the tests so that
// they see the platform's names, not <windows.h>'s macros of the same names.
#pragma once

#include <string>
#include <string_view>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace windows_test {

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

// Lets the window handle what is waiting (painting above all).
void ProcessEvents();
std::string TitleOf(forms::Form& form);
Size ClientSizeOf(forms::Form& form);
// Clicks a command button as the system does when the user presses it.
void Click(forms::Control& button);
// Types one character into a control, as the keyboard would.
void Type(forms::Control& control, char32_t character);
// Writes the window's client area as the screen shows it to a BMP file; false if it could not.
bool WritePicture(forms::Form& form, const std::string& path);
// How many different colours the screen shows in the window's client area.
int ColoursShown(forms::Form& form);
int ColoursShown(forms::Control& control);

}  // namespace windows_test
