#pragma once
// A whole headless run: data folder and log, the first scene, then the script or the plain frame loop.
#include "app/command_line.h"

namespace app {

// Without a script the run stops on quit or after this many frames (a minute at the default step), so an
// unattended run always ends.
constexpr unsigned kHeadlessFrameLimit = 3600;

// Returns the process exit code: 0 done, 1 the run could not start, 2 a bad script.
int runHeadless(const Options& options);

}  // namespace app
