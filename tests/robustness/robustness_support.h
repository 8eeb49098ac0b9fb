// Shared by the robustness tests: watching memory and objects, and starting each program. Its
// widgets are found, clicked and its pictures read with tests/support.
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

// Clicks the form's control as a user would (test_support::Click) and lets the toolkit handle
// what follows, deferred deletions included.
void ClickAndSettle(const forms::Form& form, const QString& objectName);
void ProcessEvents();
// The four style switches of bytelab and charsetgrid (optY(n) and optN(n)): bit n picks Yes.
void SetSwitches(forms::Form& form, int bits);

// Bytes the process has allocated now (the allocator's own count), and the drawing layer's
// live objects. Together they show whether something is left behind.
size_t AllocatedBytes();
size_t LiveGdiObjects();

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
