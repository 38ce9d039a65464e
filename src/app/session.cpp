#include "app/session.h"

#include <chrono>
#include <filesystem>
#include <iostream>

#include "app/asset_folder.h"
#include "app/runner.h"
#include "app/script_driver.h"
#include "engine/base/log.h"
#include "engine/core/assets.h"
#include "engine/core/registry.h"
#include "engine/platform/desktop_services.h"

namespace app {

std::unique_ptr<Session> Session::open(const Options& options, int& exitCode) {
    std::string error;
    std::optional<DataFolder> data = DataFolder::open(options.dataDir, error);
    if (!data) {
        std::cerr << "lookout: " << error << std::endl;
        exitCode = 1;
        return nullptr;
    }
    data->openLog();
    const std::optional<std::filesystem::path> assets =
        findAssetFolder(options.assetsDir, programFolder(), LOOKOUT_ASSET_DIR, error);
    if (!assets) {
        std::cerr << "lookout: " << error << std::endl;
        exitCode = 1;
        return nullptr;
    }
    engine::Assets::setRoot(assets->string());
    engine::log().info("assets from {}", assets->string());
    // The constructor is private, so std::make_unique could not reach it.
    std::unique_ptr<Session> session(new Session(options, std::move(*data)));
    if (!options.script.empty() && options.script != "-") {
        std::error_code ec;
        // With `ec` given, a missing path yields false instead of an exception, and the open below
        // reports it.
        if (std::filesystem::is_directory(options.script, ec)) {  // it opens, then reads as an empty script
            std::cerr << "lookout: the script '" << options.script << "' is a folder, not a file" << std::endl;
            exitCode = ScriptDriver::kBadScript;
            return nullptr;
        }
        session->scriptFile_.open(options.script);
        if (!session->scriptFile_) {
            std::cerr << "lookout: cannot open script '" << options.script << "'" << std::endl;
            exitCode = ScriptDriver::kBadScript;
            return nullptr;
        }
    }
    return session;
}

int Session::run(engine::Backend& backend, engine::Engine& engine, uint64_t frameLimit) {
    Runner runner(backend, engine);
    engine::installDesktopStandIns(engine);
    // A headless run keeps the engine's fixed seed unless told another, so a script replays exactly.
    if (options_.seed)
        engine.random().seed(*options_.seed);
    else if (!options_.headless)
        engine.random().seed(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    try {
        engine.loadSceneNow(options_.scene);
    } catch (const engine::LoadError& e) {
        std::cerr << "lookout: " << e.what() << std::endl;
        return 1;
    }
    if (options_.script.empty()) {
        const uint64_t ran = runner.runUntilQuit(frameLimit);
        engine::log().info("run ended after {} frames", ran);
        return 0;
    }
    ScriptDriver driver(runner, *data_, std::cout, std::cerr);
    // "-" reads the script from standard input. A script file was opened by Session::open and is
    // read from where it stands, so it serves a single run.
    return driver.run(options_.script == "-" ? std::cin : scriptFile_);
}

}  // namespace app
