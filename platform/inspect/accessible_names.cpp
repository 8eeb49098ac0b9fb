#include "platform/inspect/internal/accessible_names.h"

#include <string>

#include "platform/forms/internal/forms_internal.h"

namespace forms::internal {

namespace {

// A caption as it is read: mnemonic marks gone ("&&" is "&"), the padding trimmed.
std::string Spoken(std::string_view caption) {
  std::string text;
  for (size_t i = 0; i < caption.size(); ++i) {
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
      return frameCaption.empty() ? own : own.empty() ? frameCaption : frameCaption + " " + own;
    case ControlKind::kTextBox:  // its caption is its text, which is no name
    case ControlKind::kListBox:
      return frameCaption;
    case ControlKind::kPictureBox:
      return {};
  }
  return {};
}

}  // namespace

void NameControlsForScreenReaders(Form::Impl& form) {
  for (const auto& made : form.controls) {
    Control* control = made.get();
    if (control == nullptr || Insides::Of(*control).widget == nullptr) continue;
    const Control* container = Insides::Of(*control).container;
    const Control* frame =
        container != nullptr && container->Kind() == ControlKind::kFrame ? container : nullptr;
    std::string name = NameOf(*control, frame);
    if (name.empty()) name = control->ObjectName();
    Insides::Of(*control).widget->setAccessibleName(ToQString(name));
  }
}

}  // namespace forms::internal
