/*
 * Hooks a string-backed spdlog sink into the shared engine logger for one scope: the constructor
 * appends it, the destructor removes that same pointer, and the accessors read what was logged in
 * between.
 */
#pragma once
// Copies the engine's log lines into a string while it lives.
#include <spdlog/sinks/ostream_sink.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>

#include "engine/base/log.h"

namespace testing_support {

class LogCapture {
public:
    LogCapture() : sink_(std::make_shared<spdlog::sinks::ostream_sink_st>(text_)) {
        // Only the bare message is kept; spdlog still ends each with a newline, which lines()
        // counts.
        sink_->set_pattern("%v");
        engine::log().sinks().push_back(sink_);
    }
    ~LogCapture() {
        auto& sinks = engine::log().sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::string text() const { return text_.str(); }
    void clear() { text_.str(""); }
    int lines() const {
        const std::string t = text();
        return static_cast<int>(std::count(t.begin(), t.end(), '\n'));
    }

private:
    // Declared before sink_, which holds a reference to it and so must be destroyed first.
    std::ostringstream text_;
    std::shared_ptr<spdlog::sinks::ostream_sink_st> sink_;
};

}  // namespace testing_support
