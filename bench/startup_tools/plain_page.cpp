// plain_page: the floor for a program that paints text, a plain Qt Widgets window of a given
// client size in pixels with an END button, painting a line in each face the sample page's
// names resolve to with QPainter::drawText. Beside bare_window it shows what any Qt program
// pays at start for fontconfig, the toolkit's font database and its first faces.
//
// Usage: plain_page WIDTH HEIGHT
#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPushButton>
#include <QWidget>
#include <cstdlib>

namespace {

struct Line {
  const char* family;
  int pixels;
  int y;
  const char16_t* text;
};

constexpr Line kLines[] = {
    {"Liberation Serif", 21, 30, u"Wingdings: "},
    {"Liberation Mono", 21, 60, u"KQ63 AJ742"},
    {"IPAPGothic", 21, 90, u"\u30AB\u30FC\u30C9"},
    {"Standard Symbols PS", 25, 120, u"\u2660\u2665\u2666\u2663"},
    {"Symbola", 21, 150, u"\U0001F4ED\u229E"},
};

class Page : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    for (const Line& line : kLines) {
      QFont font(QString::fromLatin1(line.family));
      font.setPixelSize(line.pixels);
      painter.setFont(font);
      painter.drawText(15, line.y, QString::fromUtf16(line.text));
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc < 3) return 2;
  Page window;
  window.setFixedSize(std::atoi(argv[1]), std::atoi(argv[2]));
  QPushButton end(QStringLiteral("END"), &window);
  end.setGeometry(window.width() - 100, window.height() - 40, 90, 30);
  window.show();
  return QApplication::exec();
}
