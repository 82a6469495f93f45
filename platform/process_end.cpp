#include "process_end.h"

#include <cstdio>
#include <cstdlib>

#include "window_placement.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

void EndBeforePlatformTeardown(int status) {
  if (!OnWayland()) {
    return;
  }
  std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
  // Ending at once skips the leak check that would run at exit: it runs here instead.
  __lsan_do_leak_check();
#endif
  std::_Exit(status);
}
