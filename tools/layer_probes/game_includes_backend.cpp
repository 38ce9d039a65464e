// Built only by the test that expects this file not to compile: game code cannot see a backend.
#include "engine/backends/headless/headless_backend.h"
