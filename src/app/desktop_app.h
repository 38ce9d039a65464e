#pragma once
// A whole run in a desktop window: as the headless run, but on the desktop backend, until the window is
// closed or the game quits (or the script ends).
#include "app/command_line.h"

namespace app {

// Returns the process exit code: 0 done, 1 the run could not start (no window, no data folder, no scene),
// 2 a bad script.
int runDesktop(const Options& options);

}  // namespace app
