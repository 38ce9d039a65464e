#include "engine/base/log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>
#include <unordered_set>

namespace engine {
namespace {
std::shared_ptr<spdlog::logger> makeLogger() {
    auto logger = std::make_shared<spdlog::logger>("lookout", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    logger->set_pattern("[%l] %v");
    logger->set_level(spdlog::level::info);
    return logger;
}
std::shared_ptr<spdlog::sinks::sink> fileSink;
// Ours replaces spdlog's default logger before main(), so spdlog::info() and engine::log() are one stream,
// and it writes to stderr: standard output belongs to the script driver's dumps.
[[maybe_unused]] const bool installed = [] {
    spdlog::set_default_logger(makeLogger());
    return true;
}();
}  // namespace

spdlog::logger& log() { return *spdlog::default_logger_raw(); }

void openLogFile(const std::string& path) {
    auto& sinks = log().sinks();
    if (fileSink) sinks.erase(std::remove(sinks.begin(), sinks.end(), fileSink), sinks.end());
    try {
        fileSink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, true);
        fileSink->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
        sinks.push_back(fileSink);
    } catch (const spdlog::spdlog_ex& e) {
        fileSink.reset();
        log().warn("cannot open log file {}: {}", path, e.what());
    }
}

void warnOnce(const std::string& text) {
    static std::mutex mutex;
    static std::unordered_set<std::string> seen;
    {
        std::lock_guard lock(mutex);
        if (!seen.insert(text).second) return;
    }
    log().warn("{}", text);
}

}  // namespace engine
