// Program start and the event loop.
//
// Layer platform/app: the program start (command line, display check, identity), which builds
// the application and installs inspection. Uses platform/inspect, platform/forms and
// platform/fonts, and Qt Widgets inside only. Public: application.h; it holds no Qt type.
// Internal (this part and the tests): platform/app/internal/.
#pragma once

#include <memory>
#include <optional>

#include "platform/forms/form.h"

namespace forms {

class Application {
 public:
  // Loads the platform's face substitutions, then starts the toolkit.
  Application(int& argc, char** argv);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Loads the form (Form_Load, then Show) and handles events until the program ends.
  int Run(Form& form);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Before the toolkit starts: the command line (--help, --version, --codepage N, and the
// toolkit's own options) and a check that there is a display to show the window on. Gives the
// exit code when the program ends here (help, version, a refused command line, no display).
std::optional<int> StartProgram(int argc, char** argv);

template <class MainForm>
int RunProgram(int argc, char** argv) {
  if (const std::optional<int> ended = StartProgram(argc, argv)) return *ended;
  Application application(argc, argv);
  MainForm form;
  return application.Run(form);
}

}  // namespace forms
