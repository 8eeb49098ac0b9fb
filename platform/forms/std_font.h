// The runtime's font object: what a surface or control writes text in.
//
// Layer platform/forms: the forms runtime (windows, controls, surfaces, events). Uses
// platform/gdi and platform/codepage, and Qt Widgets inside only; knows nothing of inspection.
// Public: controls.h, drawing_surface.h, entity_names.h, form.h, runtime.h, std_font.h,
// surface.h; none holds a Qt type. Internal (this part, the parts above it and the tests):
// platform/forms/internal/.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace forms {

class StdFont {
 public:
  StdFont() = default;
  StdFont(std::string name, float size, int32_t weight = 400, uint8_t charset = 0);

  const std::string& Name() const { return name_; }
  // Setting the face also sets the charset to the face's own (0 for Western faces, 128 for
  // "ＭＳ Ｐゴシック", 136 for "MingLiU", 2 for the symbol faces), as the real font object does.
  void SetName(std::string name);
  float Size() const { return size_; }
  void SetSize(float points);  // kept as given
  int32_t Weight() const { return weight_; }
  void SetWeight(int32_t weight);
  bool Bold() const { return weight_ >= 700; }
  void SetBold(bool bold);  // weight 700 or 400
  bool Italic() const { return italic_; }
  void SetItalic(bool on);
  bool Underline() const { return underline_; }
  void SetUnderline(bool on);
  bool Strikethrough() const { return strikethrough_; }
  void SetStrikethrough(bool on);
  uint8_t Charset() const { return charset_; }
  void SetCharset(uint8_t charset);

  // The owner hears of every change (a surface re-selects its device context's font).
  void SetChangeListener(std::function<void()> listener) { onChange_ = std::move(listener); }

  static uint8_t CharsetOfFace(const std::string& face);

 private:
  void Changed();

  std::string name_ = "Microsoft Sans Serif";
  float size_ = 8.25f;
  int32_t weight_ = 400;
  bool italic_ = false;
  bool underline_ = false;
  bool strikethrough_ = false;
  uint8_t charset_ = 0;
  std::function<void()> onChange_;
};

}  // namespace forms
