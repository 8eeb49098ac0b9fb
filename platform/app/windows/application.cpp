// Program start on Windows: the system's controls, then the form's message loop. The programs
// read no command-line options here (a GUI program has no console to answer --help on, and
// the system code page is the system's own).
#include <optional>

#include "platform/app/application.h"
#include "platform/forms/internal/windows_forms.h"

#include <commctrl.h>

namespace forms {

struct Application::Impl {};

Application::Application(int&, char**) : impl_(std::make_unique<Impl>()) {
  ::INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  ::InitCommonControlsEx(&controls);
}

Application::~Application() = default;

int Application::Run(Form& form) { return internal::RunForm(form); }

std::optional<int> StartProgram(int, char**) { return std::nullopt; }

}  // namespace forms
