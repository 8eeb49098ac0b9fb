// A window of the forms runtime. Each program's Form1 derives from it, passes its window
// properties and its control table, and registers its handlers under their own names.
//
// Layer platform/forms: the forms runtime (windows, controls, surfaces, events). Uses
// platform/gdi and platform/codepage, and Qt Widgets inside only; knows nothing of inspection.
// Public: controls.h, drawing_surface.h, entity_names.h, form.h, runtime.h, std_font.h,
// surface.h; none holds a Qt type. Internal (this part, the parts above it and the tests):
// platform/forms/internal/.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/forms/controls.h"
#include "platform/forms/surface.h"

namespace forms {

enum class BorderStyle { kFixedSingle, kSizable };

struct FormDesign {
  std::string_view title;
  int32_t clientWidth = 0;                         // twips
  int32_t clientHeight = 0;                        // twips
  BorderStyle border = BorderStyle::kFixedSingle;  // Sizable brings minimize and maximize boxes
  gdi::COLORREF backColor = SystemColor(gdi::COLOR_3DLIGHT);
  FontDesign font;
  std::string_view icon;  // the icon compiled into the program, by its folder: "samplepage"
};

// The outer frame the runtime reports around the client area, as Windows' sizable frame: the
// client area lies 60 twips from the left and 345 from the top of the window; Width and
// Height are the outer size.
inline constexpr int32_t kFrameSideTwips = 60;
inline constexpr int32_t kFrameTopTwips = 345;

class Form : public Surface {
 public:
  Form(const FormDesign& design, std::span<const ControlRow> controls);
  ~Form() override;

  // Program start: runs Form_Load, then shows the window if Form_Load did not.
  void Load();
  virtual void Form_Load() {}

  void Show();  // centred on the screen; modeless
  void End();   // the program ends at once: the window closes and no handler runs after it
  bool Ended() const;

  int32_t Width() const;  // outer width, twips
  void SetWidth(int32_t twips);
  int32_t Height() const;
  const std::string& Caption() const;

  Control& ControlNamed(std::string_view name, int16_t index = kNoIndex);
  template <class T>
  T& Get(std::string_view name, int16_t index = kNoIndex) {
    return dynamic_cast<T&>(ControlNamed(name, index));
  }

  // Handlers get the element's index (kNoIndex for a single control). A Click comes from a
  // button press, an option button becoming selected by the user, or a list selection changed
  // by mouse or keys. A KeyPress comes for each character typed into a text box, before the box
  // inserts it (Enter is 13); the handler may change or zero the code.
  using Handler = std::function<void(int16_t index)>;
  using KeyHandler = std::function<void(int16_t index, int16_t& keyAscii)>;
  void OnClick(std::string_view name, Handler handler);
  void OnKeyPress(std::string_view name, KeyHandler handler);

  struct Impl;

 protected:
  void Changed() override;

 private:
  friend struct internal::Insides;
  std::unique_ptr<Impl> formImpl_;
};

}  // namespace forms
