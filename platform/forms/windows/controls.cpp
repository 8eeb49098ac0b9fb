// The standard controls as the system's own: BUTTON (push, auto radio, group box), EDIT,
// LISTBOX, and a window of our own class for a picture box.
#include <algorithm>
#include <climits>

#include "platform/forms/internal/windows_forms.h"
#include "platform/forms/runtime.h"

namespace forms {

using internal::PixelsFromTwips;

Control::Impl::~Impl() {
  if (nativeFont != nullptr) ::DeleteObject(nativeFont);
  if (brush != nullptr) ::DeleteObject(brush);
}

// Frames are no windows of their own on Windows (a group box is drawn by its parent), so a
// control in a frame is placed from the frame's corner.
::RECT Control::Impl::PixelRect() const {
  int x = PixelsFromTwips(left), y = PixelsFromTwips(top);
  if (container != nullptr) {
    const ::RECT outer = internal::Insides::Of(*container).PixelRect();
    x += outer.left;
    y += outer.top;
  }
  return {x, y, x + PixelsFromTwips(width), y + PixelsFromTwips(height)};
}

void Control::Impl::Place() {
  if (window == nullptr) return;
  const ::RECT rect = PixelRect();
  // A list box with integral height rounds itself down to whole entries.
  ::SetWindowPos(window, nullptr, rect.left, rect.top, rect.right - rect.left,
                 rect.bottom - rect.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Control::Impl::ShowCaption() {
  if (window == nullptr || kind == ControlKind::kListBox || kind == ControlKind::kPictureBox)
    return;
  std::string shown = caption;
  if (kind == ControlKind::kTextBox) {
    // The box shows line breaks as the system writes them, CR LF.
    std::string lines;
    for (size_t i = 0; i < shown.size(); ++i) {
      if (shown[i] == '\n' && (i == 0 || shown[i - 1] != '\r')) lines += '\r';
      lines += shown[i];
    }
    shown = lines;
  }
  ::SetWindowTextW(window, internal::Wide(shown).c_str());
}

void Control::Impl::ShowFont() {
  if (window == nullptr) return;
  ::HFONT made = internal::NativeFontOf(font);
  ::SendMessageW(window, WM_SETFONT, reinterpret_cast<::WPARAM>(made), TRUE);
  if (nativeFont != nullptr) ::DeleteObject(nativeFont);
  nativeFont = made;
  if (kind == ControlKind::kListBox) {
    // An entry is exactly the text cell of the list's font, as the drawing layer realizes it.
    const internal::TextCell cell = internal::TextCellOf(font);
    if (cell.height > 0) ::SendMessageW(window, LB_SETITEMHEIGHT, 0, cell.height);
    Place();
  }
}

Control::Control(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Control::~Control() {
  if (impl_ != nullptr && impl_->window != nullptr && ::IsWindow(impl_->window))
    ::DestroyWindow(impl_->window);
}

const std::string& Control::Name() const { return impl_->name; }
int16_t Control::Index() const { return impl_->index; }

std::string Control::ObjectName() const {
  if (impl_->index == kNoIndex) return impl_->name;
  return impl_->name + "(" + std::to_string(impl_->index) + ")";
}

ControlKind Control::Kind() const { return impl_->kind; }

namespace {

bool InPixels(const Control::Impl& impl) {
  return !impl.inFrame && impl.form != nullptr && impl.form->GetScaleMode() == ScaleMode::kPixels;
}

int32_t InScale(const Control::Impl& impl, int32_t twips) {
  return InPixels(impl) ? CLng(double(twips) / kTwipsPerPixel) : twips;
}

}  // namespace

int32_t Control::Left() const { return InScale(*impl_, impl_->left); }

void Control::SetLeft(int32_t left) {
  const int64_t twips = InPixels(*impl_) ? int64_t(left) * kTwipsPerPixel : left;
  impl_->left = int32_t(std::clamp<int64_t>(twips, INT32_MIN, INT32_MAX));
  impl_->Place();
}

int32_t Control::Top() const { return InScale(*impl_, impl_->top); }
int32_t Control::Width() const { return InScale(*impl_, impl_->width); }

int32_t Control::Height() const {
  if (impl_->kind != ControlKind::kListBox || impl_->window == nullptr)
    return InScale(*impl_, impl_->height);
  ::RECT shown;
  ::GetWindowRect(impl_->window, &shown);
  return InScale(*impl_, (shown.bottom - shown.top) * kTwipsPerPixel);
}

const std::string& Control::Caption() const { return impl_->caption; }

void Control::SetCaption(std::string caption) {
  impl_->caption = std::move(caption);
  impl_->ShowCaption();
}

StdFont& Control::ControlFont() {
  if (auto* surface = dynamic_cast<Surface*>(this)) return surface->Font();
  return impl_->font;
}

gdi::COLORREF Control::BackColor() const {
  if (const auto* surface = dynamic_cast<const Surface*>(this)) return surface->BackColor();
  return impl_->backColor;
}

void Control::SetFocus() {
  if (impl_->window != nullptr) ::SetFocus(impl_->window);
}

bool Control::HasFocus() const { return impl_->window != nullptr && ::GetFocus() == impl_->window; }

bool OptionButton::Value() const {
  return impl_->window != nullptr &&
         ::SendMessageW(impl_->window, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// Selecting one clears the others of its container; the program may also clear them all.
void OptionButton::SetValue(bool selected) {
  if (impl_->window == nullptr) return;
  if (selected && impl_->form != nullptr) {
    for (const auto& other : internal::Insides::FormOf(*impl_->form).controls) {
      const Control::Impl& theirs = internal::Insides::Of(*other);
      if (other.get() != this && theirs.kind == ControlKind::kOptionButton &&
          theirs.container == impl_->container && theirs.window != nullptr)
        ::SendMessageW(theirs.window, BM_SETCHECK, BST_UNCHECKED, 0);
    }
  }
  ::SendMessageW(impl_->window, BM_SETCHECK, selected ? BST_CHECKED : BST_UNCHECKED, 0);
}

std::string TextBox::Text() const {
  if (impl_->window == nullptr) return {};
  const int length = ::GetWindowTextLengthW(impl_->window);
  std::wstring text(size_t(length) + 1, L'\0');
  ::GetWindowTextW(impl_->window, text.data(), length + 1);
  text.resize(size_t(length));
  return internal::Utf8(text);
}

void TextBox::SetText(std::string_view text) {
  impl_->caption = std::string(text);
  impl_->ShowCaption();
}

void ListBox::AddItem(std::string_view item) {
  if (impl_->window == nullptr) return;
  ::SendMessageW(impl_->window, LB_ADDSTRING, 0,
                 reinterpret_cast<::LPARAM>(internal::Wide(item).c_str()));
}

std::string ListBox::Text() const { return List(ListIndex()); }

std::string ListBox::List(int index) const {
  if (impl_->window == nullptr || index < 0 || index >= ListCount()) return {};
  const ::LRESULT length = ::SendMessageW(impl_->window, LB_GETTEXTLEN, index, 0);
  if (length == LB_ERR) return {};
  std::wstring text(size_t(length) + 1, L'\0');
  ::SendMessageW(impl_->window, LB_GETTEXT, index, reinterpret_cast<::LPARAM>(text.data()));
  text.resize(size_t(length));
  return internal::Utf8(text);
}

int ListBox::ListCount() const {
  return impl_->window != nullptr ? int(::SendMessageW(impl_->window, LB_GETCOUNT, 0, 0)) : 0;
}

int ListBox::ListIndex() const {
  if (impl_->window == nullptr) return -1;
  const ::LRESULT index = ::SendMessageW(impl_->window, LB_GETCURSEL, 0, 0);
  return index == LB_ERR ? -1 : int(index);
}

// A change of selection is a Click, as the runtime raises it; the system sends no
// notification for a selection the program makes, so it is raised here.
void ListBox::SetListIndex(int index) {
  if (impl_->window == nullptr || index < -1 || index >= ListCount()) return;
  if (index == ListIndex()) return;
  ::SendMessageW(impl_->window, LB_SETCURSEL, index, 0);
  if (impl_->form != nullptr)
    internal::Insides::FormOf(*impl_->form).DeliverClick(impl_->name, impl_->index);
}

PictureBox::PictureBox(std::unique_ptr<Control::Impl> impl, int widthPixels, int heightPixels)
    : Control(std::move(impl)), Surface(widthPixels, heightPixels) {}

void PictureBox::Changed() {
  if (Control::impl_->window != nullptr) ::InvalidateRect(Control::impl_->window, nullptr, FALSE);
}

}  // namespace forms
