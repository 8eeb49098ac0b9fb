/*
 * Gives each control that has a widget an accessible name for screen readers to speak.
 * NameControlsForScreenReaders walks the form's controls once and passes each name straight to the
 * widget. Picture boxes are named by searching the same list for a text box with the same index.
 * The other controls take their name from their own caption, the caption of the frame around them,
 * or both, and the object name stands in when these give nothing.
 */
#include "platform/inspect/internal/accessible_names.h"

#include <QCoreApplication>
#include <string>

#include "platform/forms/internal/conversions.h"
#include "platform/forms/internal/form_impl.h"
#include "platform/forms/internal/insides.h"

namespace forms::internal {

namespace {

// A caption as it is read: mnemonic marks gone ("&&" is "&"), the padding trimmed.
std::string Spoken(std::string_view caption) {
  std::string text;
  for (size_t i = 0; i < caption.size(); ++i) {
    // The index moves on inside the test, so the character after a mark is copied unexamined:
    // "&Cut && Paste" becomes "Cut & Paste", and a mark at the very end adds nothing.
    if (caption[i] == '&' && ++i == caption.size()) break;
    text.push_back(caption[i]);
  }
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string NameOf(Control& control, const Control* frame) {
  const std::string frameCaption = frame != nullptr ? Spoken(frame->Caption()) : std::string();
  const std::string own = Spoken(control.Caption());
  switch (control.Kind()) {
    case ControlKind::kCommandButton:
    case ControlKind::kFrame:
      return own;
    case ControlKind::kOptionButton:
      // An option means little without its group: frame "Size" and caption "Small" give "Size
      // Small". If either is empty the other stands alone.
      return frameCaption.empty() ? own : own.empty() ? frameCaption : frameCaption + " " + own;
    case ControlKind::kTextBox:  // its caption is its text, which is no name
    case ControlKind::kListBox:
      return frameCaption;
    case ControlKind::kPictureBox:
      return {};
  }
  return {};
}

// A picture box is named by the half of the window it belongs to: the frame of the text box
// with its index ("Input Byte Sequence" gives "Byte sequence picture").
std::string PictureName(Form::Impl& form, int16_t index) {
  // The first text box with this index decides. If it is not directly in a frame, the role stays
  // empty and the name is plain "Picture".
  std::string role;
  for (const auto& made : form.controls) {
    if (made == nullptr || made->Kind() != ControlKind::kTextBox || made->Index() != index)
      continue;
    const Control* frame = Insides::Of(*made).container;
    if (frame != nullptr && frame->Kind() == ControlKind::kFrame) role = Spoken(frame->Caption());
    break;
  }
  constexpr std::string_view kInput = "Input ";
  if (role.rfind(kInput, 0) == 0) role.erase(0, kInput.size());
  // Starts at 1 so the first letter keeps its capital; later words lose theirs, for A to Z only.
  for (size_t i = 1; i < role.size(); ++i) {
    if (role[i - 1] == ' ' && role[i] >= 'A' && role[i] <= 'Z') role[i] = char(role[i] - 'A' + 'a');
  }
  if (role.empty()) return QCoreApplication::translate("ScreenReader", "Picture").toStdString();
  return QCoreApplication::translate("ScreenReader", "%1 picture")
      .arg(QString::fromStdString(role))
      .toStdString();
}

}  // namespace

void NameControlsForScreenReaders(Form::Impl& form) {
  for (const auto& made : form.controls) {
    Control* control = made.get();
    if (control == nullptr || Insides::Of(*control).widget == nullptr) continue;
    const Control* container = Insides::Of(*control).container;
    const Control* frame =
        container != nullptr && container->Kind() == ControlKind::kFrame ? container : nullptr;
    std::string name = control->Kind() == ControlKind::kPictureBox
                           ? PictureName(form, control->Index())
                           : NameOf(*control, frame);
    if (name.empty()) name = control->ObjectName();
    Insides::Of(*control).widget->setAccessibleName(ToQString(name));
  }
}

}  // namespace forms::internal
