// One repaint of the charset grid against two floors: the same picture drawn through the
// drawing layer with a single font, and drawn the way a plain Qt program would.
#include <benchmark/benchmark.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringDecoder>

#include <array>
#include <cstdint>

#include "charsetgrid/Form1.h"
#include "platform/forms/runtime.h"
#include "platform/gdi/gdi.h"

namespace {

constexpr int kArialRow = 1;  // "Arial" in the face list
constexpr int kClientWidth = 9630 / forms::kTwipsPerPixel;
constexpr int kClientHeight = 6105 / forms::kTwipsPerPixel;
constexpr int kCellHeight = 23;  // 14.25 pt x 1.6, rounded, as the painter asks for

// The window as the user leaves it: "Arial" picked, Bold switched on.
class ArialBoldGrid {
 public:
  ArialBoldGrid() {
    form_.Load();
    form_.Get<forms::ListBox>("Box").SetListIndex(kArialRow);
    form_.Get<forms::OptionButton>("optY", 0).SetValue(true);
  }
  charsetgrid::Form1& Window() { return form_; }

 private:
  charsetgrid::Form1 form_;
};

void SetLabelFont(forms::Surface& surface) {
  surface.SetFontName("Courier New");
  surface.SetFontSize(10);
  surface.SetFontBold(false);
  surface.SetFontItalic(false);
  surface.SetFontUnderline(false);
  surface.Font().SetStrikethrough(false);
}

void PrintLabels(forms::Surface& surface) {
  surface.SetCurrentY(10);
  for (int i = 0; i <= 15; ++i) {
    surface.SetCurrentX(float(25 * i + 40));
    surface.Print(forms::Hex(i));
  }
  for (int j = 2; j <= 15; ++j) {
    surface.SetCurrentY(float(25 * j - 12));
    surface.SetCurrentX(10);
    surface.Print(forms::Hex(16 * j));
  }
}

void BM_CharsetGridRepaint(benchmark::State& state) {
  ArialBoldGrid grid;
  for (auto _ : state) grid.Window().Exec();
}
BENCHMARK(BM_CharsetGridRepaint)->Unit(benchmark::kMicrosecond);

// The labels, then the 224 cells with one font made, selected and freed once for all of them.
void BM_CharsetGridRepaint_OneFont(benchmark::State& state) {
  ArialBoldGrid grid;
  charsetgrid::Form1& form = grid.Window();
  gdi::LOGFONTA request;
  request.lfHeight = kCellHeight;
  request.lfWeight = 700;
  request.lfCharSet = gdi::ANSI_CHARSET;
  request.lfClipPrecision = gdi::CLIP_DFA_DISABLE;
  std::copy_n("Arial", 6, request.lfFaceName);
  for (auto _ : state) {
    form.Cls();
    SetLabelFont(form);
    PrintLabels(form);
    gdi::HDC dc = form.hDC();
    gdi::SetBkColor(dc, gdi::GetSysColor(gdi::COLOR_BTNFACE));
    gdi::HFONT font = gdi::CreateFontIndirectA(&request);
    gdi::HGDIOBJ previous = gdi::SelectObject(dc, font);
    for (int j = 2; j <= 15; ++j) {
      for (int i = 0; i <= 15; ++i) {
        const char code = char(16 * j + i);
        gdi::RECT extent;
        gdi::TextOutA(dc, 25 * i + 40, 25 * j - 15, &code, 1);
        gdi::DrawTextA(dc, &code, 1, &extent, gdi::DT_CALCRECT);
        benchmark::DoNotOptimize(extent);
      }
    }
    gdi::SelectObject(dc, previous);
    gdi::DeleteObject(font);
  }
}
BENCHMARK(BM_CharsetGridRepaint_OneFont)->Unit(benchmark::kMicrosecond);

// A Qt program's grid: Unicode text, a new QFont for every cell, drawText and a measurement.
void BM_CharsetGridRepaint_QtDrawText(benchmark::State& state) {
  std::array<QString, 224> cells;
  QStringDecoder cp1252("windows-1252");
  for (int code = 0x20; code <= 0xFF; ++code) {
    const char byte = char(code);
    cells[size_t(code - 0x20)] = cp1252(QByteArrayView(&byte, 1));
  }
  QImage image(kClientWidth, kClientHeight, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont label(QStringLiteral("Courier New"));
    label.setPointSizeF(10);
    painter.setFont(label);
    const int labelAscent = QFontMetrics(label).ascent();
    for (int i = 0; i <= 15; ++i)
      painter.drawText(25 * i + 40, 10 + labelAscent, QString::number(i, 16).toUpper());
    for (int j = 2; j <= 15; ++j) {
      painter.setFont(label);
      painter.drawText(10, 25 * j - 12 + labelAscent, QString::number(16 * j, 16).toUpper());
      for (int i = 0; i <= 15; ++i) {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(kCellHeight);
        font.setBold(true);
        painter.setFont(font);
        const QFontMetrics metrics(font);
        const QString& text = cells[size_t(16 * j + i - 0x20)];
        painter.drawText(25 * i + 40, 25 * j - 15 + metrics.ascent(), text);
        benchmark::DoNotOptimize(metrics.horizontalAdvance(text));
      }
    }
  }
}
BENCHMARK(BM_CharsetGridRepaint_QtDrawText)->Unit(benchmark::kMicrosecond);

}  // namespace
