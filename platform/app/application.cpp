#include "platform/app/application.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/app/internal/command_line.h"
#include "platform/app/internal/display_check.h"
#include "platform/app/internal/program_identity.h"
#include "platform/app/internal/translations.h"
#include "platform/fonts/font_setup.h"
#include "platform/fonts/internal/stand_ins.h"
#include "platform/forms/internal/conversions.h"
#include "platform/forms/internal/form_impl.h"
#include "platform/inspect/inspection.h"

namespace forms {

namespace {

// The controls look the same on every desktop: one style, and the system colours of the
// platform the programs were made for, not a desktop theme's (a dark theme would put light
// text on the programs' light backgrounds).
void UseClassicLook(QApplication& application) {
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
    QApplication::setStyle(fusion);
  }
  using internal::ToQColor;
  QPalette palette = QApplication::style()->standardPalette();
  const QColor face = ToQColor(SystemColor(gdi::COLOR_BTNFACE));
  const QColor window = ToQColor(SystemColor(gdi::COLOR_WINDOW));
  const QColor text = ToQColor(SystemColor(gdi::COLOR_WINDOWTEXT));
  palette.setColor(QPalette::Window, face);
  palette.setColor(QPalette::Button, face);
  palette.setColor(QPalette::Base, window);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::ButtonText, ToQColor(SystemColor(gdi::COLOR_BTNTEXT)));
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Highlight, QColor(0x00, 0x78, 0xD7));
  palette.setColor(QPalette::HighlightedText, window);
  application.setPalette(palette);
}

// A resource is memory, so this means a broken build, never a broken machine.
void ReportNoSubstitutions(const QString& command) {
  const QString line = QCoreApplication::translate(
                           "MissingFaces",
                           "%1: fontconfig did not take the face substitutions; the named faces "
                           "are drawn in whatever faces it finds\n")
                           .arg(command);
  std::fputs(line.toLocal8Bit().constData(), stderr);
}

// A standard stream the program was started without (`>&-`) would be the next file the program
// opens, and the help meant for standard output would go into that. A placeholder holds its
// place, opened for reading only, so that writing to it fails as writing to a closed stream does.
void HoldClosedStandardStreams() {
  for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int placeholder = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (placeholder >= 0 && placeholder != fd) {
      dup2(placeholder, fd);
      close(placeholder);
    }
  }
}

}  // namespace

std::optional<int> StartProgram(int argc, char** argv) {
  constexpr int kNoDisplay = 1;
  HoldClosedStandardStreams();
  // Translations are installed into an application, and the command-line parser words its own
  // lines as it reads; so a bare one stands while the command line is read and the display
  // checked. It costs a start next to nothing: the toolkit's first application pays the set-up
  // that the real one would otherwise pay.
  char unnamed[] = "";
  int bareCount = 1;
  char* bareArguments[] = {argc > 0 && argv[0] != nullptr ? argv[0] : unnamed, nullptr};
  const QCoreApplication bare(bareCount, bareArguments);
  internal::InstallTranslations();
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const internal::ProgramIdentity program = internal::IdentityOf(argc > 0 ? argv[0] : nullptr);
  internal::CommandLine read;
  if (const std::optional<int> ended = internal::ReadCommandLine(arguments, program, &read))
    return ended;
  const internal::DisplayChoice display =
      internal::ChooseDisplay({read.platform, read.display}, program.command);
  if (!display.problem.isEmpty()) {
    std::fprintf(stderr, "%s: %s\n", program.command.toLocal8Bit().constData(),
                 display.problem.toLocal8Bit().constData());
    return kNoDisplay;
  }
  if (!display.platform.isEmpty()) qputenv("QT_QPA_PLATFORM", display.platform.toLatin1());
  return std::nullopt;
}

struct Application::Impl {
  Impl(int& argc, char** argv) : application(argc, argv) {}
  QApplication application;
};

Application::Application(int& argc, char** argv) {
  // fontconfig must know the stand-in faces before Qt asks it for the first font.
  const bool substituted = fonts::InstallFontSubstitutions();
  impl_ = std::make_unique<Impl>(argc, argv);
  internal::InstallTranslations();
  const internal::ProgramIdentity program = internal::IdentityOf(argc > 0 ? argv[0] : nullptr);
  // These only report, so they wait for the application whose translations they speak in.
  if (!substituted) ReportNoSubstitutions(program.command);
  fonts::internal::ReportMissingStandIns(program.command.toStdString());
  // The program ends with its window, which the event loop of Run hears of itself.
  QApplication::setQuitOnLastWindowClosed(false);
  // The desktop finds the program's entry (its name and icon) under the id it is installed as.
  QGuiApplication::setDesktopFileName(program.id);
  UseClassicLook(impl_->application);
  inspect::InstallInspection();
}

Application::~Application() = default;

int Application::Run(Form& form) { return internal::RunForm(form); }

}  // namespace forms
