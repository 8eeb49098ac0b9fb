// bare_window: the floor for a program's start-up, a plain Qt Widgets window of a given client
// size in pixels that shows itself and waits.
//
// Usage: bare_window WIDTH HEIGHT
#include <QApplication>
#include <QWidget>
#include <cstdlib>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc < 3) return 2;
  QWidget window;
  window.setFixedSize(std::atoi(argv[1]), std::atoi(argv[2]));
  window.show();
  return QApplication::exec();
}
