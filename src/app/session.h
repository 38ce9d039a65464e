#pragma once
// What every run shares, whatever its backend: the data folder and its log, the script file, the first
// scene, then the script or the plain frame loop.
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>

#include "app/command_line.h"
#include "app/data_folder.h"
#include "engine/core/engine.h"
#include "engine/platform/backend.h"

namespace app {

class Session {
public:
    // Nothing, with `exitCode` set and the reason on stderr, when the data folder or script cannot open.
    static std::unique_ptr<Session> open(const Options& options, int& exitCode);

    const DataFolder& data() const { return *data_; }
    // Loads the first scene and runs the script, or frames until quit or `frameLimit`. The exit code.
    int run(engine::Backend& backend, engine::Engine& engine, uint64_t frameLimit);

private:
    Session(const Options& options, DataFolder data) : options_(options), data_(std::move(data)) {}
    Options options_;
    std::optional<DataFolder> data_;
    std::ifstream scriptFile_;
};

}  // namespace app
