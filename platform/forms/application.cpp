#include "platform/forms/application.h"

#include <QApplication>
#include <QEventLoop>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include "platform/fonts/font_setup.h"
#include "platform/forms/internal/forms_internal.h"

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

}  // namespace

struct Application::Impl {
  Impl(int& argc, char** argv) : application(argc, argv) {}
  QApplication application;
};

Application::Application(int& argc, char** argv) {
  // fontconfig must know the stand-in faces before Qt asks it for the first font.
  fonts::InstallFontSubstitutions();
  impl_ = new Impl(argc, argv);
  // The program ends with its window, which the event loop of Run hears of itself.
  QApplication::setQuitOnLastWindowClosed(false);
  // The desktop finds the program's entry (its name and icon) under the program's own name.
  QGuiApplication::setDesktopFileName(QCoreApplication::applicationName());
  UseClassicLook(impl_->application);
}

Application::~Application() { delete impl_; }

int Application::Run(Form& form) { return internal::RunForm(form); }

int internal::RunForm(Form& form) {
  form.Load();
  if (form.Ended()) return 0;
  QEventLoop loop;
  internal::Insides::FormOf(form).onEnded = [&loop] { loop.quit(); };
  loop.exec();
  internal::Insides::FormOf(form).onEnded = nullptr;
  return 0;
}

}  // namespace forms
