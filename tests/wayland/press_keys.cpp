// A keyboard for the Wayland checks that presses keys as a physical keyboard would: a virtual
// keyboard with the standard XKB keymap of the given layouts (evdev rules, first group
// active), pressing keys named by their position (XKB key names: AD06 is the key that bears
// Y and Н, LALT the left Alt). The compositor passes the keycodes and modifier state on to the
// focused window, so the window sees exactly what the key at that position sends.
//
// Usage: press_keys LAYOUTS [VARIANTS]   e.g. press_keys us,ru   or   press_keys us,ru ,phonetic
// Each line read is a list of chords (LALT+AD06 AE02 RTRN): each chord's keys go down in
// order, then up in reverse order. "done" is written once the compositor has them all. One
// keyboard serves all lines: compositors settle a new keyboard in their own time, and keys
// sent meanwhile can be lost.
#include "virtual-keyboard-unstable-v1-client-protocol.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Globals {
  wl_seat *seat = nullptr;
  zwp_virtual_keyboard_manager_v1 *manager = nullptr;
};

void OnGlobal(void *data, wl_registry *registry, uint32_t name, const char *interface,
              uint32_t /*version*/) {
  auto *globals = static_cast<Globals *>(data);
  if (std::strcmp(interface, wl_seat_interface.name) == 0 && !globals->seat) {
    globals->seat = static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
  } else if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0) {
    globals->manager = static_cast<zwp_virtual_keyboard_manager_v1 *>(
        wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
  }
}

void OnGlobalRemove(void *, wl_registry *, uint32_t) {}

const wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemove};

int Fail(const std::string &message) {
  std::fprintf(stderr, "press_keys: %s\n", message.c_str());
  return 1;
}

// The keymap as text in an anonymous file, which is how a keymap travels over Wayland.
int KeymapFile(const std::string &text) {
  const int fd = memfd_create("keymap", MFD_CLOEXEC);
  if (fd < 0)
    return -1;
  // The size sent includes the terminating zero, as compositors send it.
  if (write(fd, text.c_str(), text.size() + 1) != static_cast<ssize_t>(text.size() + 1)) {
    close(fd);
    return -1;
  }
  return fd;
}

struct Keyboard {
  zwp_virtual_keyboard_v1 *device;
  xkb_state *state;
  uint32_t time = 0;

  // Like a compositor: the key, then the modifier state the key leaves.
  void Key(xkb_keycode_t keycode, bool down) {
    zwp_virtual_keyboard_v1_key(
        device, time += 10, keycode - 8,
        down ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
    xkb_state_update_key(state, keycode, down ? XKB_KEY_DOWN : XKB_KEY_UP);
    zwp_virtual_keyboard_v1_modifiers(
        device, xkb_state_serialize_mods(state, XKB_STATE_MODS_DEPRESSED),
        xkb_state_serialize_mods(state, XKB_STATE_MODS_LATCHED),
        xkb_state_serialize_mods(state, XKB_STATE_MODS_LOCKED),
        xkb_state_serialize_layout(state, XKB_STATE_LAYOUT_EFFECTIVE));
  }
};

// The keycodes of the chords on a line, or the name of a key the keymap lacks.
struct Chords {
  std::vector<std::vector<xkb_keycode_t>> keys;
  std::string unknown;
};

Chords ParseLine(xkb_keymap *keymap, const std::string &line) {
  Chords chords;
  std::istringstream words(line);
  for (std::string word; words >> word;) {
    std::vector<xkb_keycode_t> chord;
    std::istringstream names(word);
    for (std::string name; std::getline(names, name, '+');) {
      const xkb_keycode_t keycode = xkb_keymap_key_by_name(keymap, name.c_str());
      if (keycode == XKB_KEYCODE_INVALID) {
        chords.unknown = name;
        return chords;
      }
      chord.push_back(keycode);
    }
    chords.keys.push_back(chord);
  }
  return chords;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 2 && argc != 3)
    return Fail("usage: press_keys LAYOUTS [VARIANTS], then lines of chords on its input");

  using ContextPtr = std::unique_ptr<xkb_context, decltype(&xkb_context_unref)>;
  using KeymapPtr = std::unique_ptr<xkb_keymap, decltype(&xkb_keymap_unref)>;
  using StatePtr = std::unique_ptr<xkb_state, decltype(&xkb_state_unref)>;
  ContextPtr context(xkb_context_new(XKB_CONTEXT_NO_FLAGS), xkb_context_unref);
  const xkb_rule_names names = {"evdev", "pc105", argv[1], argc == 3 ? argv[2] : "", ""};
  KeymapPtr keymap(
      context ? xkb_keymap_new_from_names(context.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS)
              : nullptr,
      xkb_keymap_unref);
  if (!keymap)
    return Fail(std::string("no keymap for the layouts ") + argv[1]);

  wl_display *display = wl_display_connect(nullptr);
  if (!display)
    return Fail("cannot connect to the Wayland display");
  Globals globals;
  wl_registry *registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &kRegistryListener, &globals);
  wl_display_roundtrip(display);
  if (!globals.seat || !globals.manager) {
    wl_display_disconnect(display);
    return Fail("the compositor offers no seat or no virtual keyboard");
  }

  std::unique_ptr<char, decltype(&std::free)> text(
      xkb_keymap_get_as_string(keymap.get(), XKB_KEYMAP_FORMAT_TEXT_V1), std::free);
  const int fd = KeymapFile(text.get());
  if (fd < 0) {
    wl_display_disconnect(display);
    return Fail("cannot write the keymap");
  }
  StatePtr state(xkb_state_new(keymap.get()), xkb_state_unref);
  Keyboard keyboard{
      zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(globals.manager, globals.seat),
      state.get()};
  zwp_virtual_keyboard_v1_keymap(keyboard.device, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd,
                                 static_cast<uint32_t>(std::strlen(text.get()) + 1));
  close(fd);

  int status = wl_display_roundtrip(display) < 0 ? Fail("the compositor refused the keymap") : 0;
  for (std::string line; status == 0 && std::getline(std::cin, line);) {
    const Chords chords = ParseLine(keymap.get(), line);
    if (!chords.unknown.empty()) {
      status = Fail("no key named " + chords.unknown);
      break;
    }
    for (const auto &chord : chords.keys) {
      for (const xkb_keycode_t keycode : chord)
        keyboard.Key(keycode, true);
      for (auto key = chord.rbegin(); key != chord.rend(); ++key)
        keyboard.Key(*key, false);
      if (wl_display_roundtrip(display) < 0) {
        status = Fail("the compositor refused the keys");
        break;
      }
      // A person's pace: the window handles a key before the next one comes.
      std::this_thread::sleep_for(std::chrono::milliseconds(15));
    }
    if (status == 0)
      std::cout << "done" << std::endl;
  }

  zwp_virtual_keyboard_v1_destroy(keyboard.device);
  zwp_virtual_keyboard_manager_v1_destroy(globals.manager);
  wl_seat_destroy(globals.seat);
  wl_registry_destroy(registry);
  wl_display_roundtrip(display);
  wl_display_disconnect(display);
  return status;
}
