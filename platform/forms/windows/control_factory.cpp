// Builds a form's controls as native child windows of the form.
#include <algorithm>
#include <memory>

#include "platform/codepage/codepage.h"
#include "platform/codepage/utf8.h"
#include "platform/forms/internal/windows_forms.h"

#include <commctrl.h>

namespace forms::internal {

namespace {

// Turns one design row into a control object and the native child window that shows it.
// ControlFactory::Make registers the picture class, fills a Control::Impl from the row, wraps it
// in the class for its kind and then creates the window. Picture boxes have a window class of
// their own, while frames and text boxes keep the system's class with a subclass procedure in
// front. Each of the three window procedures reaches its control through a pointer stored once the
// window exists.
template <class Base>
struct Made final : Base {
  explicit Made(std::unique_ptr<Control::Impl> impl) : Base(std::move(impl)) {}
};

struct MadePicture final : PictureBox {
  MadePicture(std::unique_ptr<Control::Impl> impl, int width, int height)
      : PictureBox(std::move(impl), width, height) {}
};

constexpr wchar_t kPictureClass[] = L"CodepageDemosPicture";

// A picture box shows its surface's picture, kept in a memory bitmap, whenever it is uncovered.
::LRESULT CALLBACK PictureProc(::HWND window, ::UINT message, ::WPARAM wParam, ::LPARAM lParam) {
  auto* box = reinterpret_cast<PictureBox*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  switch (message) {
    case WM_PAINT: {
      ::PAINTSTRUCT paint;
      ::HDC dc = ::BeginPaint(window, &paint);
      // The pointer is stored only after CreateWindowExW returns, so it is null for earlier
      // messages. BeginPaint and EndPaint run even then, as they clear the update region that
      // would otherwise bring WM_PAINT again.
      if (box != nullptr) {
        if (::HDC picture = SurfacePicture(*box)) {
          ::BitBlt(dc, 0, 0, box->PixelWidth(), box->PixelHeight(), picture, 0, 0, SRCCOPY);
        }
      }
      ::EndPaint(window, &paint);
      return 0;
    }
    // Reports the background as erased, since the picture is copied over it; erasing first would
    // flicker.
    case WM_ERASEBKGND:
      return 1;
    case WM_LBUTTONDOWN:
      ::SetFocus(window);  // a picture box is a tab stop, and a click gives it the focus
      return 0;
    default:
      return ::DefWindowProcW(window, message, wParam, lParam);
  }
}

void RegisterPictureClass() {
  // A static local is initialized once, so only the first call registers the class, however many
  // controls are made.
  static const bool registered = [] {
    ::WNDCLASSEXW picture{};
    picture.cbSize = sizeof picture;
    picture.lpfnWndProc = PictureProc;
    picture.hInstance = ::GetModuleHandleW(nullptr);
    picture.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<const wchar_t*>(IDC_ARROW));
    picture.lpszClassName = kPictureClass;
    return ::RegisterClassExW(&picture) != 0;
  }();
  (void)registered;
}

// A text box reports each typed character before it inserts it; the handler may change it,
// or zero it to drop it. The code is the character's code in the system code page.
::LRESULT CALLBACK TextBoxProc(::HWND window, ::UINT message, ::WPARAM wParam, ::LPARAM lParam,
                               ::UINT_PTR, ::DWORD_PTR data) {
  // Control characters below 0x20, such as backspace, go straight to the edit control; Enter
  // arrives as '\r' and is reported.
  if (message == WM_CHAR && (wParam >= 0x20 || wParam == '\r')) {
    auto* control = reinterpret_cast<Control*>(data);
    Control::Impl& impl = Insides::Of(*control);
    const char32_t typed = char32_t(wParam);
    int16_t key = typed < 0x80 ? int16_t(typed) : codepage::AscOfCharacter(typed);
    const int16_t before = key;
    if (impl.form != nullptr &&
        Insides::FormOf(*impl.form).DeliverKeyPress(impl.name, impl.index, key)) {
      if (key == 0) return 0;
      // An unchanged key leaves wParam as typed, without a trip through the code page. If 'a'
      // comes in as 97 and the handler makes it 65, Chr gives "A" and the box inserts that.
      if (key != before) {
        const std::wstring replaced = Wide(codepage::Chr(key));
        if (replaced.empty()) return 0;
        wParam = replaced.front();
      }
    }
  }
  return ::DefSubclassProc(window, message, wParam, lParam);
}

// A group box draws only its frame and caption, so the form's picture is put behind it first.
::LRESULT CALLBACK FrameProc(::HWND window, ::UINT message, ::WPARAM wParam, ::LPARAM lParam,
                             ::UINT_PTR, ::DWORD_PTR data) {
  if (message != WM_PAINT && message != WM_ERASEBKGND)
    return ::DefSubclassProc(window, message, wParam, lParam);
  if (message == WM_ERASEBKGND) return 1;
  auto* control = reinterpret_cast<Control*>(data);
  Control::Impl& impl = Insides::Of(*control);
  ::PAINTSTRUCT paint;
  ::HDC dc = ::BeginPaint(window, &paint);
  const ::RECT place = impl.PixelRect();
  if (impl.form != nullptr) {
    // The picture is in form coordinates, so the copy starts at the frame's own corner: a frame at
    // 20, 30 takes the pixels from 20, 30 on. WM_PRINTCLIENT then has the group box draw itself on
    // top, into the same device context.
    if (::HDC picture = SurfacePicture(*impl.form)) {
      ::BitBlt(dc, 0, 0, place.right - place.left, place.bottom - place.top, picture, place.left,
               place.top, SRCCOPY);
    }
  }
  ::DefSubclassProc(window, WM_PRINTCLIENT, reinterpret_cast<::WPARAM>(dc), PRF_CLIENT);
  ::EndPaint(window, &paint);
  return 0;
}

struct NativeKind {
  const wchar_t* className;
  ::DWORD style;
  ::DWORD extendedStyle;
};

NativeKind NativeKindOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::kCommandButton:
      // Without BS_NOTIFY the button would send no BN_SETFOCUS or BN_KILLFOCUS, by which the form
      // tracks its default button.
      return {L"BUTTON", BS_PUSHBUTTON | BS_NOTIFY | WS_TABSTOP, 0};
    case ControlKind::kOptionButton:
      // No WS_TABSTOP here: the form's constructor adds it to the first button of each option
      // group.
      return {L"BUTTON", BS_AUTORADIOBUTTON, 0};
    case ControlKind::kFrame:
      return {L"BUTTON", BS_GROUPBOX, WS_EX_TRANSPARENT};
    case ControlKind::kTextBox:
      // ES_WANTRETURN makes Enter a line break in the box instead of a press of the default
      // button.
      return {L"EDIT", ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_TABSTOP,
              WS_EX_CLIENTEDGE};
    case ControlKind::kListBox:
      return {L"LISTBOX", LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE};
    case ControlKind::kPictureBox:
      return {kPictureClass, WS_TABSTOP, WS_EX_CLIENTEDGE};
  }
  // MakeControl returns null for a kind not listed above, so Make has returned before it could get
  // here.
  return {L"STATIC", 0, 0};
}

std::unique_ptr<Control::Impl> ImplOf(Form& form, const ControlRow& design) {
  auto impl = std::make_unique<Control::Impl>();
  impl->name = std::string(design.name);
  impl->index = design.index;
  impl->kind = design.kind;
  impl->form = &form;
  if (!design.container.empty()) {
    // The search covers only the controls already made, so a container's row must come before the
    // rows of its contents. If it is not found, container stays null and the control is placed
    // from the form's corner.
    impl->container = Insides::FormOf(form).FindControl(design.container, design.containerIndex);
    impl->inFrame = impl->container != nullptr;
  }
  impl->left = design.left;
  impl->top = design.top;
  impl->width = design.width;
  impl->height = design.height;
  impl->caption = std::string(design.caption);
  impl->backColor =
      design.backColor == kDefaultColor ? DefaultBackColor(design.kind) : design.backColor;
  ApplyFontDesign(impl->font, design.font);
  return impl;
}

std::unique_ptr<Control> MakeControl(std::unique_ptr<Control::Impl> impl,
                                     const ControlRow& design) {
  switch (design.kind) {
    case ControlKind::kCommandButton:
      return std::make_unique<Made<CommandButton>>(std::move(impl));
    case ControlKind::kOptionButton:
      return std::make_unique<Made<OptionButton>>(std::move(impl));
    case ControlKind::kFrame:
      return std::make_unique<Made<Frame>>(std::move(impl));
    case ControlKind::kTextBox:
      return std::make_unique<Made<TextBox>>(std::move(impl));
    case ControlKind::kListBox:
      return std::make_unique<Made<ListBox>>(std::move(impl));
    case ControlKind::kPictureBox: {
      // The surface covers only the area inside the border, which takes its share on both sides; a
      // design smaller than the two borders gives 0, not a negative size.
      const int width = std::max(0, PixelsFromTwips(design.width) - 2 * kPictureBorder);
      const int height = std::max(0, PixelsFromTwips(design.height) - 2 * kPictureBorder);
      // Read before the move below, which leaves impl null.
      const gdi::COLORREF back = impl->backColor;
      auto box = std::make_unique<MadePicture>(std::move(impl), width, height);
      box->SetBackColor(back);
      box->SetForeColor(SystemColor(COLOR_BTNTEXT));
      ApplyFontDesign(box->Font(), design.font);
      return box;
    }
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<Control> ControlFactory::Make(Form& form, const ControlRow& design, ::HWND parent,
                                              int id) {
  RegisterPictureClass();
  std::unique_ptr<Control> control = MakeControl(ImplOf(form, design), design);
  if (control == nullptr) return nullptr;
  Control::Impl& made = Insides::Of(*control);
  made.id = id;
  const NativeKind native = NativeKindOf(design.kind);
  const ::RECT rect = made.PixelRect();
  made.window = ::CreateWindowExW(native.extendedStyle, native.className, L"",
                                  WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | native.style, rect.left,
                                  rect.top, rect.right - rect.left, rect.bottom - rect.top, parent,
                                  reinterpret_cast<::HMENU>(static_cast<::INT_PTR>(id)),
                                  ::GetModuleHandleW(nullptr), nullptr);
  // A control without a window is still returned, so the form can find it by name.
  if (made.window == nullptr) return control;
  // The control stays at the same address when its unique_ptr is moved into the form's list, so
  // the window may keep a plain pointer to it.
  if (design.kind == ControlKind::kPictureBox) {
    ::SetWindowLongPtrW(made.window, GWLP_USERDATA, reinterpret_cast<::LONG_PTR>(control.get()));
  }
  if (design.kind == ControlKind::kFrame) {
    ::SetWindowSubclass(made.window, FrameProc, 1, reinterpret_cast<::DWORD_PTR>(control.get()));
  }
  if (design.kind == ControlKind::kTextBox) {
    ::SetWindowSubclass(made.window, TextBoxProc, 1, reinterpret_cast<::DWORD_PTR>(control.get()));
  }
  made.ShowCaption();
  if (design.kind != ControlKind::kPictureBox) {
    // For a list box this also sets the entry height and places the window again, as it was
    // created with the default entry height.
    made.ShowFont();
    // The listener refers to the Impl that owns the font, so later font changes reach the window
    // through ShowFont.
    made.font.SetChangeListener([&made] { made.ShowFont(); });
  }
  // Checks this window alone and clears no other button, so a table should mark at most one option
  // per container.
  if (design.kind == ControlKind::kOptionButton && design.value)
    ::SendMessageW(made.window, BM_SETCHECK, BST_CHECKED, 0);
  made.Place();
  return control;
}

}  // namespace forms::internal
