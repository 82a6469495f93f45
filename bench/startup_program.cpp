// The program's own start-up, exactly as main() runs it, ending after the first frame.
#include "application.h"
#include "first_frame.h"
#include "unit2.h"

int main(int argc, char **argv) {
  static char fallbackName[] = "startup_program";
  return RunApplication(argc > 0 && argv[0] ? argv[0] : fallbackName,
                        [](TForm2 &form) { new TQuitAfterFirstFrame(&form); });
}
