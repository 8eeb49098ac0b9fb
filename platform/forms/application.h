// Program start and the event loop.
//
// Part platform/forms: the forms runtime (windows, controls, surfaces, program start). Uses
// platform/gdi and platform/codepage, and Qt Widgets inside only. Public: application.h,
// controls.h, drawing_surface.h, form.h, runtime.h, std_font.h, surface.h; none holds a Qt type.
// Internal (this part and the tests): platform/forms/internal/.
#pragma once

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
  Impl* impl_;
};

template <class MainForm>
int RunProgram(int argc, char** argv) {
  Application application(argc, argv);
  MainForm form;
  return application.Run(form);
}

}  // namespace forms
