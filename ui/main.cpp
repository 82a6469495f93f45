#include "application.h"

int main(int argc, char **argv) {
  // The program takes no arguments; only its name is passed on.
  static char fallbackName[] = "ayurtest";
  return RunApplication(argc > 0 && argv[0] ? argv[0] : fallbackName);
}
