/*
 * Drives and reads native windows through Win32 calls, so tests can work with forms and controls
 * alone. Input is sent straight to a control's window, while ProcessEvents pumps the calling
 * thread's message queue. Picture writing and colour counting share one path: ClientPixels
 * repaints the window, pumps messages, then copies its rectangle from the screen. Whatever covers
 * the window there is therefore captured too.
 */
#include "window_probe.h"

#include <cstdint>
#include <fstream>
#include <set>
#include <vector>

#include "platform/forms/internal/windows_forms.h"

namespace windows_test {

namespace {

::HWND WindowOf(forms::Form& form) { return forms::internal::Insides::FormOf(form).window; }

// The client area's pixels as 32-bit BGRX rows, top row first.
Size ClientSizeOfWindow(::HWND window) {
  ::RECT client{};
  ::GetClientRect(window, &client);
  return {client.right - client.left, client.bottom - client.top};
}

std::vector<uint32_t> ClientPixels(::HWND window, Size* size) {
  // What the screen shows once every window has painted what it holds.
  ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  // Pumping comes before measuring, so a resize handled here is reflected in both the size and the
  // buffer.
  ProcessEvents();
  *size = ClientSizeOfWindow(window);
  // Rows of 32-bit pixels need no padding, so width times height elements hold the whole image.
  std::vector<uint32_t> pixels(size_t(size->width) * size_t(size->height));
  if (pixels.empty()) return pixels;
  // Read from the screen itself, as a screenshot is: the window with its children on top.
  ::POINT corner{0, 0};
  ::ClientToScreen(window, &corner);
  ::HDC screen = ::GetDC(nullptr);
  ::HDC copy = ::CreateCompatibleDC(screen);
  ::HBITMAP bitmap = ::CreateCompatibleBitmap(screen, size->width, size->height);
  ::HGDIOBJ before = ::SelectObject(copy, bitmap);
  ::BitBlt(copy, 0, 0, size->width, size->height, screen, corner.x, corner.y, SRCCOPY);
  ::SelectObject(copy, before);
  ::BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = size->width;
  // A negative height asks for the top row first; a positive one would deliver the image bottom
  // row first.
  info.bmiHeader.biHeight = -size->height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  ::GetDIBits(copy, bitmap, 0, ::UINT(size->height), pixels.data(), &info, DIB_RGB_COLORS);
  // The fourth byte is unused on screen; readers of the file take it as opacity.
  for (uint32_t& pixel : pixels) pixel |= 0xFF000000u;
  ::DeleteObject(bitmap);
  ::DeleteDC(copy);
  ::ReleaseDC(nullptr, screen);
  return pixels;
}

}  // namespace

int ColoursOfWindow(::HWND window);

void ProcessEvents() {
  // All 50 rounds run even when the queue is empty, about half a second in total, so messages that
  // arrive late are still handled.
  for (int round = 0; round < 50; ++round) {
    ::MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&message);
      ::DispatchMessageW(&message);
    }
    ::Sleep(10);
  }
}

std::string TitleOf(forms::Form& form) {
  wchar_t title[256] = {};
  ::GetWindowTextW(WindowOf(form), title, 256);
  return forms::internal::Utf8(title);
}

Size ClientSizeOf(forms::Form& form) { return ClientSizeOfWindow(WindowOf(form)); }

// SendMessageW returns only after the click has been handled, but painting it caused may still be
// waiting for ProcessEvents.
void Click(forms::Control& button) {
  ::SendMessageW(forms::internal::Insides::Of(button).window, BM_CLICK, 0, 0);
}

void Type(forms::Control& control, char32_t character) {
  ::SendMessageW(forms::internal::Insides::Of(control).window, WM_CHAR, ::WPARAM(character), 1);
}

bool WritePicture(forms::Form& form, const std::string& path) {
  Size size;
  const std::vector<uint32_t> pixels = ClientPixels(WindowOf(form), &size);
  if (pixels.empty()) return false;
  const uint32_t imageBytes = uint32_t(pixels.size() * 4);
  ::BITMAPFILEHEADER file{};
  ::BITMAPINFOHEADER header{};
  file.bfType = 0x4D42;  // "BM"
  // Pixels follow the headers directly, with no palette: 14 + 40 = 54 bytes.
  file.bfOffBits = sizeof file + sizeof header;
  file.bfSize = file.bfOffBits + imageBytes;
  header.biSize = sizeof header;
  header.biWidth = size.width;
  header.biHeight = -size.height;
  header.biPlanes = 1;
  header.biBitCount = 32;
  header.biCompression = BI_RGB;
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof file);
  out.write(reinterpret_cast<const char*>(&header), sizeof header);
  out.write(reinterpret_cast<const char*>(pixels.data()), imageBytes);
  // A failed open leaves the stream failed through the writes, so this also reports a path that
  // could not be opened.
  return bool(out);
}

int ColoursShown(forms::Form& form) { return ColoursOfWindow(WindowOf(form)); }

int ColoursShown(forms::Control& control) {
  return ColoursOfWindow(forms::internal::Insides::Of(control).window);
}

// An empty client area gives 0 and a single flat colour gives 1.
int ColoursOfWindow(::HWND window) {
  Size size;
  const std::vector<uint32_t> pixels = ClientPixels(window, &size);
  std::set<uint32_t> colours;
  for (uint32_t pixel : pixels) colours.insert(pixel & 0xFFFFFF);
  return int(colours.size());
}

}  // namespace windows_test
