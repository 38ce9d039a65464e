#pragma once
// One logger for the whole program (spdlog's default logger): plain lines to stderr, and to a log file once
// the app opens one.
#include <spdlog/spdlog.h>

#include <string>

namespace engine {

spdlog::logger& log();
// Adds a file sink (the data folder's log). Safe to call more than once; the last file wins.
void openLogFile(const std::string& path);
// Logs a warning only the first time this exact text is seen, for faults that would repeat every frame.
void warnOnce(const std::string& text);

}  // namespace engine
