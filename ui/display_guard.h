// Start-up without a display: Qt would print several lines and abort; the program instead
// says in one line that it needs a graphical session and ends with status 1.
#pragma once

// The one line printed, in Russian and English.
inline constexpr char kNoDisplayLine[] =
    "ayurtest: нужен графический сеанс, а дисплей недоступен (DISPLAY, WAYLAND_DISPLAY) / "
    "ayurtest needs a graphical session, but no display could be reached\n";

// Stands by while the application object is made, which is when Qt connects to the display.
// Qt's messages are held back meanwhile: if the platform cannot start because the display cannot
// be reached, only the line above is printed; otherwise they are passed on, in order, when the
// guard goes or just before any other fatal error.
class TDisplayGuard {
 public:
  TDisplayGuard();
  ~TDisplayGuard();
  TDisplayGuard(const TDisplayGuard &) = delete;
  TDisplayGuard &operator=(const TDisplayGuard &) = delete;
};
