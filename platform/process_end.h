// How the program's process ends once its window has closed.
#pragma once

// Ends the process with `status` where tearing the platform down could hang, and returns
// elsewhere. Qt 6.4's Wayland client can deadlock in that teardown: stopping its event threads,
// it waits for one that waits in turn for a read the other will never make (seen about once in
// fifteen exits on a busy machine). The window is already gone then, and the process would stay
// for good. The program keeps nothing to save or flush by then, so on Wayland it ends at once.
void EndBeforePlatformTeardown(int status);
