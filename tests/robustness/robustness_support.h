// Shared by the robustness tests: finding a program's widgets, watching memory and objects,
// and reading pictures.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace forms {
class Form;
}

namespace robustness {

// The widget of the shown window with this object name ("cmdDo(1)", "Box"), or null.
QWidget* FindWidget(const QString& objectName);
// Clicks it as a user would and lets the toolkit handle what follows; false if not found.
bool Click(const QString& objectName);
void ProcessEvents();
// The four style switches of bytelab and charsetgrid (optY(n) and optN(n)): bit n picks Yes.
void SetSwitches(forms::Form& form, int bits);

// Bytes the process has allocated now (the allocator's own count), and the drawing layer's
// live objects. Together they show whether something is left behind.
size_t AllocatedBytes();
size_t LiveGdiObjects();

// True if the region holds more than one colour: something was painted on its background.
bool HasInk(const QImage& image, const QRect& region);

// A picture that a program's start and first actions must have painted, and where.
struct Painted {
  std::string what;
  QImage image;
  QRect region;
};

// One per program: creates its window, loads it, drives every action that paints (picking each
// face, each show button) and returns copies of the pictures to check. `afterEach` runs after
// each action, while the window is still there.
using AfterEach = std::function<void()>;
std::vector<Painted> StartAndPaintBytelab(const AfterEach& afterEach = {});
std::vector<Painted> StartAndPaintSamplepage(const AfterEach& afterEach = {});
std::vector<Painted> StartAndPaintCharsetgrid(const AfterEach& afterEach = {});
std::vector<Painted> StartAndPaintPlaingrid(const AfterEach& afterEach = {});
std::vector<Painted> StartAndPaintSymbolgrid(const AfterEach& afterEach = {});

}  // namespace robustness
