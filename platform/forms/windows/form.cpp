// A form on Windows: a top-level window of its own class whose client area shows the form's
// surface, with the controls as native child windows. Keyboard handling is the system's
// dialog manager (IsDialogMessage): Tab and the arrow keys in option groups, Enter for the
// default button, which is the focused command button.
#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

#include "platform/forms/internal/windows_forms.h"

namespace forms {

namespace {

// Creates a form's window and controls from the design tables and turns window messages into calls
// of the program's handlers. The constructor makes the window, has ControlFactory make a control
// for each row and then arranges the child windows in tab order. RunForm loads the form and pumps
// messages until it ends; FormProc finds the Form::Impl in the window's user data and passes
// messages to its Handle, which paints, colors, resizes and delivers clicks. The ended flag is
// shared by all of this: once End sets it, no handler is called and the loop stops.
constexpr wchar_t kFormClass[] = L"CodepageDemosForm";
// Starts above IDOK (1) and IDCANCEL (2), which the dialog manager sends by itself for Enter and
// Escape.
constexpr int kFirstControlId = 100;

::DWORD StyleOf(BorderStyle border) {
  // WS_CLIPCHILDREN keeps the form's own painting, a copy of the whole picture, from covering the
  // controls.
  if (border == BorderStyle::kSizable) return WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
  return WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
}

::LRESULT CALLBACK FormProc(::HWND window, ::UINT message, ::WPARAM wParam, ::LPARAM lParam) {
  // The last argument of CreateWindowExW, the Form::Impl, arrives here and is kept for the
  // messages that follow.
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const ::CREATESTRUCTW*>(lParam);
    ::SetWindowLongPtrW(window, GWLP_USERDATA,
                        reinterpret_cast<::LONG_PTR>(create->lpCreateParams));
  }
  auto* impl = reinterpret_cast<Form::Impl*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  // The window member is set only when CreateWindowExW returns, so messages sent during creation,
  // the first WM_SIZE among them, get the default handling.
  if (impl == nullptr || impl->window == nullptr)
    return ::DefWindowProcW(window, message, wParam, lParam);
  return impl->Handle(message, wParam, lParam);
}

void RegisterFormClass() {
  static const bool registered = [] {
    ::WNDCLASSEXW form{};
    form.cbSize = sizeof form;
    form.lpfnWndProc = FormProc;
    form.hInstance = ::GetModuleHandleW(nullptr);
    form.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<const wchar_t*>(IDC_ARROW));
    form.hIcon = ::LoadIconW(nullptr, reinterpret_cast<const wchar_t*>(IDI_APPLICATION));
    form.lpszClassName = kFormClass;
    return ::RegisterClassExW(&form) != 0;
  }();
  (void)registered;
}

// The table's order, and then the tab order: the system's dialog manager moves the focus in
// the windows' order.
std::vector<size_t> TabOrder(std::span<const ControlRow> rows) {
  std::vector<size_t> order(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    // A row with a negative tabIndex uses its own position instead, and the stable sort keeps ties
    // in table order. Tab indexes 1, -1, 0 become the keys 1, 1, 0, which gives the order 2, 0, 1.
    const int ta = rows[a].tabIndex < 0 ? int(a) : rows[a].tabIndex;
    const int tb = rows[b].tabIndex < 0 ? int(b) : rows[b].tabIndex;
    return ta < tb;
  });
  return order;
}

bool IsOption(const Control* control) {
  return control != nullptr && control->Kind() == ControlKind::kOptionButton;
}

}  // namespace

Form::Impl::~Impl() {
  // Each control destroys its own child window, so the controls go first, while the form's window
  // still exists.
  controls.clear();
  if (window != nullptr && ::IsWindow(window)) ::DestroyWindow(window);
  if (brush != nullptr) ::DeleteObject(brush);
}

// The design sizes are those of the client area; AdjustWindowRectEx adds the borders and caption
// before the window is created.
Form::Form(const FormDesign& design, std::span<const ControlRow> rows)
    : Surface(internal::PixelsFromTwips(design.clientWidth),
              internal::PixelsFromTwips(design.clientHeight), design.backColor),
      formImpl_(std::make_unique<Impl>(*this)) {
  Impl& impl = *formImpl_;
  impl.title = std::string(design.title);
  impl.clientWidth = design.clientWidth;
  impl.clientHeight = design.clientHeight;
  impl.border = design.border;
  internal::ApplyFontDesign(Font(), design.font);
  RegisterFormClass();
  ::RECT outer{0, 0, internal::PixelsFromTwips(design.clientWidth),
               internal::PixelsFromTwips(design.clientHeight)};
  ::AdjustWindowRectEx(&outer, StyleOf(design.border), FALSE, 0);
  impl.window = ::CreateWindowExW(0, kFormClass, internal::Wide(impl.title).c_str(),
                                  StyleOf(design.border), CW_USEDEFAULT, CW_USEDEFAULT,
                                  outer.right - outer.left, outer.bottom - outer.top, nullptr,
                                  nullptr, ::GetModuleHandleW(nullptr), &impl);
  int id = kFirstControlId;
  for (const ControlRow& row : rows) {
    // A null result is stored too, so that controls[i] belongs to rows[i]; the tab order below
    // indexes both. Adding each control at once also lets later rows find it as their container.
    impl.controls.push_back(internal::ControlFactory::Make(*this, row, impl.window, id++));
  }
  // The windows in tab order; an option group is one stop, opened by its first button. Frames
  // lie beneath everything, as they hold controls but are no windows the focus goes to.
  ::HWND after = HWND_TOP;
  const Control* previous = nullptr;
  std::vector<size_t> order = TabOrder(rows);
  // Moves the frames behind all other controls and keeps the tab order within both parts.
  std::stable_partition(order.begin(), order.end(), [&](size_t i) {
    return impl.controls[i] == nullptr || impl.controls[i]->Kind() != ControlKind::kFrame;
  });
  for (size_t i : order) {
    Control* control = impl.controls[i].get();
    if (control == nullptr) continue;
    Control::Impl& made = internal::Insides::Of(*control);
    if (made.window == nullptr) continue;
    ::SetWindowPos(made.window, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // The next window goes directly beneath this one, so the stacking order from the top becomes
    // the tab order.
    after = made.window;
    // A group begins at each control except an option button that follows another one of the same
    // container. For a command button, options A and B in one frame and option C in another, all
    // but B open a group.
    const bool opensGroup = !IsOption(control) || !IsOption(previous) ||
                            internal::Insides::Of(*previous).container != made.container;
    ::LONG_PTR style = ::GetWindowLongPtrW(made.window, GWL_STYLE);
    if (opensGroup) style |= WS_GROUP;
    // Only the first button of a group is made a tab stop; the arrow keys reach the others.
    if (opensGroup && IsOption(control)) style |= WS_TABSTOP;
    ::SetWindowLongPtrW(made.window, GWL_STYLE, style);
    previous = control;
  }
}

Form::~Form() = default;

// Handlers are found by name alone, so controls that share a name share one handler and are told
// apart by the index it receives.
void Form::Impl::DeliverClick(const std::string& name, int16_t index) {
  if (ended) return;
  auto found = clickHandlers.find(name);
  if (found != clickHandlers.end()) found->second(index);
}

// The handler changes keyAscii in place. False means that no handler ran, and the text box then
// inserts the character as typed.
bool Form::Impl::DeliverKeyPress(const std::string& name, int16_t index, int16_t& keyAscii) {
  if (ended) return false;
  auto found = keyHandlers.find(name);
  if (found == keyHandlers.end()) return false;
  found->second(index, keyAscii);
  return true;
}

// Also runs while the constructor is still filling the list, and then sees only the controls made
// so far.
Control* Form::Impl::FindControl(std::string_view name, int16_t index) {
  for (const auto& control : controls) {
    if (control != nullptr && control->Name() == name && control->Index() == index)
      return control.get();
  }
  return nullptr;
}

Control* Form::Impl::ControlWithId(int id) {
  for (const auto& control : controls) {
    if (control != nullptr && internal::Insides::Of(*control).id == id) return control.get();
  }
  return nullptr;
}

// Serves the color messages, which name the child by its window and not by its id.
Control* Form::Impl::ControlWithWindow(::HWND child) {
  for (const auto& control : controls) {
    if (control != nullptr && internal::Insides::Of(*control).window == child) return control.get();
  }
  return nullptr;
}

// Sizes the window so that its client area has the stored size. If that changes the size, WM_SIZE
// comes back to Handle, which resizes the surface.
void Form::Impl::ApplyClientSize() {
  ::RECT outer{0, 0, internal::PixelsFromTwips(clientWidth),
               internal::PixelsFromTwips(clientHeight)};
  ::AdjustWindowRectEx(&outer, StyleOf(border), FALSE, 0);
  ::SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

namespace {

// The focused command button is the default button, with the dark outer frame, as on Windows.
void MakeDefault(::HWND button, bool isDefault) {
  ::SendMessageW(button, BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

::HBRUSH BrushOf(Control::Impl& impl) {
  // Made on first use and kept, as the system asks for a brush at each repaint and does not free
  // it; the control's Impl deletes it.
  if (impl.brush == nullptr) impl.brush = ::CreateSolidBrush(ResolveColor(impl.backColor));
  return impl.brush;
}

}  // namespace

::LRESULT Form::Impl::Handle(::UINT message, ::WPARAM wParam, ::LPARAM lParam) {
  // A case that breaks instead of returning leaves its message to DefWindowProcW.
  switch (message) {
    case WM_PAINT: {
      ::PAINTSTRUCT paint;
      ::HDC dc = ::BeginPaint(window, &paint);
      if (::HDC picture = internal::SurfacePicture(form)) {
        ::BitBlt(dc, 0, 0, form.PixelWidth(), form.PixelHeight(), picture, 0, 0, SRCCOPY);
      }
      ::EndPaint(window, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_COMMAND: {
      Control* control = ControlWithId(LOWORD(wParam));
      if (control == nullptr) break;
      Control::Impl& made = internal::Insides::Of(*control);
      const ::WORD code = HIWORD(wParam);
      // Notification codes have a meaning only together with the kind of control that sent them,
      // so both are tested.
      if (control->Kind() == ControlKind::kCommandButton && code == BN_SETFOCUS) {
        if (focusedButton != nullptr && focusedButton != made.window)
          MakeDefault(focusedButton, false);
        focusedButton = made.window;
        MakeDefault(made.window, true);
      } else if (control->Kind() == ControlKind::kCommandButton && code == BN_KILLFOCUS) {
        MakeDefault(made.window, false);
        // Cleared only if it still names this button, so that a newer default button is not lost.
        if (focusedButton == made.window) focusedButton = nullptr;
      } else if (code == BN_CLICKED && control->Kind() != ControlKind::kListBox) {
        // The system clears only the buttons of the same window group, while SetValue clears those
        // of the whole container, even when another control divides them in the tab order. It runs
        // before the handler, which thus sees the new state.
        if (IsOption(control)) static_cast<OptionButton*>(control)->SetValue(true);
        DeliverClick(made.name, made.index);
      } else if (code == LBN_SELCHANGE && control->Kind() == ControlKind::kListBox) {
        DeliverClick(made.name, made.index);
      }
      return 0;
    }
    // The dialog manager asks this when Enter is pressed and then sends a click for the id
    // returned. With no focused button the answer is 0, and the IDOK it sends instead matches no
    // control.
    case DM_GETDEFID:
      if (Control* button = ControlWithWindow(focusedButton))
        return MAKELRESULT(internal::Insides::Of(*button).id, DC_HASDEFID);
      return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX: {
      Control* control = ControlWithWindow(reinterpret_cast<::HWND>(lParam));
      if (control == nullptr) break;
      Control::Impl& made = internal::Insides::Of(*control);
      ::SetBkColor(reinterpret_cast<::HDC>(wParam), ResolveColor(made.backColor));
      // The brush fills the control and SetBkColor colors the cells behind its text; both come
      // from backColor, so the text shows no patches.
      return reinterpret_cast<::LRESULT>(BrushOf(made));
    }
    case WM_SIZE:
      // A minimized window reports a size of 0 by 0, which would shrink the surface to nothing.
      if (wParam != SIZE_MINIMIZED) {
        clientWidth = LOWORD(lParam) * kTwipsPerPixel;
        clientHeight = HIWORD(lParam) * kTwipsPerPixel;
        form.ResizePixels(LOWORD(lParam), HIWORD(lParam));
      }
      return 0;
    case WM_CLOSE:
      // The default handling would destroy the window, but the form owns it until its destructor
      // runs, so End only hides it.
      form.End();
      return 0;
    default:
      break;
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

void Form::Load() {
  if (formImpl_->ended) return;
  if (!formImpl_->loaded) {
    // Set before the call, so that a Load from within Form_Load does not run it a second time.
    formImpl_->loaded = true;
    Form_Load();
  }
  // Form_Load may itself have ended the form or shown it.
  if (!formImpl_->ended && !formImpl_->shown) Show();
}

void Form::Show() {
  Impl& impl = *formImpl_;
  if (impl.ended || impl.window == nullptr) return;
  if (!impl.shown) {
    ::RECT outer, work;
    ::GetWindowRect(impl.window, &outer);
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // Only the first showing centers the window. In a work area of 1920 by 1040 at 0, 0, a window
    // of 400 by 300 goes to 760, 370.
    const int width = outer.right - outer.left, height = outer.bottom - outer.top;
    ::SetWindowPos(impl.window, nullptr, work.left + (work.right - work.left - width) / 2,
                   work.top + (work.bottom - work.top - height) / 2, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER);
    impl.shown = true;
  }
  ::ShowWindow(impl.window, SW_SHOW);
  ::UpdateWindow(impl.window);
  ::SetForegroundWindow(impl.window);
  // The first tab stop has the focus when the window opens.
  if (::HWND first = ::GetNextDlgTabItem(impl.window, nullptr, FALSE)) ::SetFocus(first);
}

void Form::End() {
  Impl& impl = *formImpl_;
  if (impl.ended) return;
  // Set before the window is hidden, so that messages sent by the hiding reach no handler. It also
  // keeps a second call from posting another quit message.
  impl.ended = true;
  if (impl.window != nullptr) ::ShowWindow(impl.window, SW_HIDE);
  ::PostQuitMessage(0);
}

bool Form::Ended() const { return formImpl_->ended; }

// Measures the whole window with its borders, unlike clientWidth.
int32_t Form::Width() const {
  ::RECT outer{};
  ::GetWindowRect(formImpl_->window, &outer);
  return (outer.right - outer.left) * kTwipsPerPixel;
}

// Rounds down to whole pixels, takes a negative width as 0 and keeps the height.
void Form::SetWidth(int32_t twips) {
  ::RECT outer{};
  ::GetWindowRect(formImpl_->window, &outer);
  ::SetWindowPos(formImpl_->window, nullptr, 0, 0, std::max(0, twips / kTwipsPerPixel),
                 outer.bottom - outer.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int32_t Form::Height() const {
  ::RECT outer{};
  ::GetWindowRect(formImpl_->window, &outer);
  return (outer.bottom - outer.top) * kTwipsPerPixel;
}

const std::string& Form::Caption() const { return formImpl_->title; }

// For a caller that relies on the control being there: a missing one throws, with a message such
// as "no control Pick(2)", or just the name for kNoIndex.
Control& Form::ControlNamed(std::string_view name, int16_t index) {
  Control* control = formImpl_->FindControl(name, index);
  if (control == nullptr) {
    throw std::out_of_range("no control " + std::string(name) +
                            (index == kNoIndex ? "" : "(" + std::to_string(index) + ")"));
  }
  return *control;
}

void Form::OnClick(std::string_view name, Handler handler) {
  // A second handler for the same name replaces the first.
  formImpl_->clickHandlers.insert_or_assign(std::string(name), std::move(handler));
}

void Form::OnKeyPress(std::string_view name, KeyHandler handler) {
  formImpl_->keyHandlers.insert_or_assign(std::string(name), std::move(handler));
}

void Form::Changed() {
  // Before the window exists there is nothing to repaint; its first WM_PAINT shows the surface as
  // it then is.
  if (formImpl_ == nullptr || formImpl_->window == nullptr) return;
  ::InvalidateRect(formImpl_->window, nullptr, FALSE);
  // A frame shows the form's picture behind its caption.
  for (const auto& control : formImpl_->controls) {
    // Invalidating the form does not repaint its child windows, so each frame is invalidated as
    // well.
    if (control != nullptr && control->Kind() == ControlKind::kFrame)
      ::InvalidateRect(internal::Insides::Of(*control).window, nullptr, FALSE);
  }
}

int internal::RunForm(Form& form) {
  form.Load();
  ::MSG message;
  // Ended is tested first, as Form_Load may have ended the form already. GetMessageW returns 0 for
  // the quit message and -1 on failure, and both leave the loop.
  while (!form.Ended() && ::GetMessageW(&message, nullptr, 0, 0) > 0) {
    ::HWND window = Insides::FormOf(form).window;
    // A message the dialog manager has handled, such as Tab, must not be dispatched a second time.
    if (window != nullptr && ::IsDialogMessageW(window, &message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  return 0;
}

}  // namespace forms
