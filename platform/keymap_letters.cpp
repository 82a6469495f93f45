/*
 * Looks up which Cyrillic letter a key bears by reading the window system's keymap afresh on each
 * call. Without AYURTEST_WITH_XKB the lookup gives nothing, so a caller needs its own fallback.
 * With it, the platform picks the source: X11 is asked for the core keyboard's keymap, while on
 * Wayland a short-lived seat and keyboard receive it as text through listener callbacks that fill
 * one shared request. The keymap's layouts are then tried in order, and the first one judged
 * Cyrillic answers for the key.
 */
#include "keymap_letters.h"

#ifndef AYURTEST_WITH_XKB

std::optional<QChar> CyrillicLetterInKeymap(quint32) {
  return std::nullopt;
}

#else

#include <qpa/qplatformnativeinterface.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <QGuiApplication>
#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include "window_placement.h"

namespace {

using Context = std::unique_ptr<xkb_context, decltype(&xkb_context_unref)>;
using Keymap = std::unique_ptr<xkb_keymap, decltype(&xkb_keymap_unref)>;

// The deleter is a function pointer, so even an empty Keymap must be given one; it is not called
// for null.
Keymap NoKeymap() {
  return Keymap(nullptr, xkb_keymap_unref);
}

// The connection is borrowed from Qt and must not be closed here. The XKB extension has to be set
// up on it before the device can be asked for. A keymap that fails to load comes back as an empty
// Keymap, like the other failures.
Keymap X11Keymap(xkb_context *context) {
  const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
  if (!connection || !xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION,
                                                  XKB_X11_MIN_MINOR_XKB_VERSION,
                                                  XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr,
                                                  nullptr, nullptr, nullptr)) {
    return NoKeymap();
  }
  const int32_t device = xkb_x11_get_core_keyboard_device_id(connection);
  if (device == -1) {
    return NoKeymap();
  }
  return Keymap(
      xkb_x11_keymap_new_from_device(context, connection, device, XKB_KEYMAP_COMPILE_NO_FLAGS),
      xkb_keymap_unref);
}

// On Wayland the compositor hands each keyboard object of a client the keymap as text in a
// file; a keyboard object of our own, on an event queue of our own beside Qt's, gets it too.
struct WaylandKeymapRequest {
  // Borrowed: the caller keeps it alive while the callbacks run.
  xkb_context *context;
  Keymap keymap = NoKeymap();
  wl_seat *seat = nullptr;
  uint32_t seatVersion = 0;
  uint32_t capabilities = 0;
};

constexpr uint32_t kLargestKeymap = 1 << 20;  // real ones are some 60 KB

void OnGlobal(void *data, wl_registry *registry, uint32_t name, const char *interface,
              uint32_t version) {
  auto *request = static_cast<WaylandKeymapRequest *>(data);
  // Only the first seat announced is bound; later ones are ignored.
  if (!request->seat && std::strcmp(interface, wl_seat_interface.name) == 0) {
    // The listeners below cover the events up to version 5, so a seat offered at 7 is bound at 5,
    // and one offered at 2 stays at 2.
    request->seatVersion = std::min<uint32_t>(version, 5);
    request->seat = static_cast<wl_seat *>(
        wl_registry_bind(registry, name, &wl_seat_interface, request->seatVersion));
  }
}
// The handlers with empty bodies must stay: libwayland aborts the program when an event arrives
// whose listener entry is null.
void OnGlobalRemoved(void *, wl_registry *, uint32_t) {}
const wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemoved};

void OnCapabilities(void *data, wl_seat *, uint32_t capabilities) {
  static_cast<WaylandKeymapRequest *>(data)->capabilities = capabilities;
}
void OnSeatName(void *, wl_seat *, const char *) {}
const wl_seat_listener kSeatListener = {OnCapabilities, OnSeatName};

void OnKeymap(void *data, wl_keyboard *, uint32_t format, int32_t fd, uint32_t size) {
  auto *request = static_cast<WaylandKeymapRequest *>(data);
  if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 && size > 0 && size <= kLargestKeymap) {
    void *text = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (text != MAP_FAILED) {
      const char *chars = static_cast<const char *>(text);
      // The length stops at the terminating NUL, or at size if there is none. Text that does not
      // compile leaves the keymap null.
      request->keymap.reset(
          xkb_keymap_new_from_buffer(request->context, chars, strnlen(chars, size),
                                     XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS));
      munmap(text, size);
    }
  }
  // The descriptor belongs to the receiver, so it is closed even when the format or size was
  // refused; otherwise each lookup would leak one.
  close(fd);
}
void OnEnter(void *, wl_keyboard *, uint32_t, wl_surface *, wl_array *) {}
void OnLeave(void *, wl_keyboard *, uint32_t, wl_surface *) {}
void OnKey(void *, wl_keyboard *, uint32_t, uint32_t, uint32_t, uint32_t) {}
void OnModifiers(void *, wl_keyboard *, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {}
void OnRepeatInfo(void *, wl_keyboard *, int32_t, int32_t) {}
const wl_keyboard_listener kKeyboardListener = {OnKeymap, OnEnter,     OnLeave,
                                                OnKey,    OnModifiers, OnRepeatInfo};

// Blocks for up to three round trips, each needing what the one before brought: the seat, its
// capabilities, the keymap. If one brings nothing, the later steps are passed over and the result
// is empty.
Keymap WaylandKeymap(xkb_context *context) {
  QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
  auto *display = native ? static_cast<wl_display *>(native->nativeResourceForIntegration(
                               QByteArrayLiteral("wl_display")))
                         : nullptr;
  if (!display) {
    return NoKeymap();
  }
  WaylandKeymapRequest request{context};
  wl_event_queue *queue = wl_display_create_queue(display);
  // Objects made through the wrapper start out on the private queue, so none of their events can
  // land in Qt's, and the queue of Qt's own display object is left alone.
  auto *wrapper = static_cast<wl_display *>(wl_proxy_create_wrapper(display));
  wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(wrapper), queue);
  wl_registry *registry = wl_display_get_registry(wrapper);
  wl_registry_add_listener(registry, &kRegistryListener, &request);
  wl_display_roundtrip_queue(display, queue);
  if (request.seat) {
    wl_seat_add_listener(request.seat, &kSeatListener, &request);
    wl_display_roundtrip_queue(display, queue);
    // Asking a seat that has no keyboard for one is an error that would end the connection.
    if (request.capabilities & WL_SEAT_CAPABILITY_KEYBOARD) {
      wl_keyboard *keyboard = wl_seat_get_keyboard(request.seat);
      wl_keyboard_add_listener(keyboard, &kKeyboardListener, &request);
      wl_display_roundtrip_queue(display, queue);
      // Release tells the compositor too, but exists only from version 3 for keyboards and 5 for
      // seats; older objects can only be destroyed on this side.
      if (request.seatVersion >= WL_KEYBOARD_RELEASE_SINCE_VERSION) {
        wl_keyboard_release(keyboard);
      } else {
        wl_keyboard_destroy(keyboard);
      }
    }
    if (request.seatVersion >= WL_SEAT_RELEASE_SINCE_VERSION) {
      wl_seat_release(request.seat);
    } else {
      wl_seat_destroy(request.seat);
    }
  }
  wl_registry_destroy(registry);
  wl_proxy_wrapper_destroy(wrapper);
  wl_display_flush(display);
  // The queue goes last, after every object attached to it.
  wl_event_queue_destroy(queue);
  return std::move(request.keymap);
}

// The Cyrillic letter, capital, that `keycode` gives unshifted in `layout`; a null QChar for
// none.
QChar CyrillicLetterIn(xkb_keymap *keymap, xkb_keycode_t keycode, xkb_layout_index_t layout) {
  const xkb_keysym_t *symbols = nullptr;
  // Level 0 is the unshifted one. A key giving no symbol or several there counts as having no
  // letter.
  if (xkb_keymap_key_get_syms_by_level(keymap, keycode, layout, 0, &symbols) != 1) {
    return QChar();
  }
  const char32_t c = xkb_keysym_to_utf32(symbols[0]);
  // The range is Unicode's Cyrillic block: й, U+0439, passes and becomes Й, U+0419, while a Latin
  // y, U+0079, gives null.
  return c >= 0x400 && c <= 0x4FF ? QChar(static_cast<char16_t>(c)).toUpper() : QChar();
}

// A layout counts as Cyrillic when most of the letter keys give Cyrillic letters in it.
bool IsCyrillicLayout(xkb_keymap *keymap, xkb_layout_index_t layout) {
  int cyrillic = 0;
  // The three rows of letter keys: Q to ], A to ', Z to /; the X11 keycodes count from 8.
  for (const auto &[first, last] :
       {std::pair{24u, 35u}, std::pair{38u, 48u}, std::pair{52u, 61u}}) {
    for (xkb_keycode_t keycode = first; keycode <= last; ++keycode) {
      cyrillic += !CyrillicLetterIn(keymap, keycode, layout).isNull();
    }
  }
  // The ranges hold 12 + 11 + 10 = 33 keys, so 20 leaves room for layouts that put punctuation on
  // some of them.
  return cyrillic >= 20;
}

}  // namespace

// The two empty answers differ: nullopt lets the caller's value_or fall back to the standard
// Russian keyboard, while a null QChar inside the optional means the layout is known and this key
// has no letter, which ends the search there.
std::optional<QChar> CyrillicLetterInKeymap(quint32 nativeScanCode) {
  const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
  if (!x11 && !OnWayland()) {
    return std::nullopt;
  }
  const Context context(xkb_context_new(XKB_CONTEXT_NO_DEFAULT_INCLUDES), xkb_context_unref);
  if (!context) {
    return std::nullopt;
  }
  // Read at each use: the user may add or change layouts while the program runs.
  const Keymap keymap = x11 ? X11Keymap(context.get()) : WaylandKeymap(context.get());
  if (!keymap) {
    return std::nullopt;
  }
  for (xkb_layout_index_t layout = 0; layout < xkb_keymap_num_layouts(keymap.get()); ++layout) {
    if (IsCyrillicLayout(keymap.get(), layout)) {
      return CyrillicLetterIn(keymap.get(), nativeScanCode, layout);
    }
  }
  return std::nullopt;
}

#endif
