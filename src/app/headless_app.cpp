#include "app/headless_app.h"

#include <fstream>
#include <iostream>

#include "app/data_folder.h"
#include "app/runner.h"
#include "app/script_driver.h"
#include "engine/backends/headless/headless_backend.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"

namespace app {

int runHeadless(const Options& options) {
    std::string error;
    const std::optional<DataFolder> data = DataFolder::open(options.dataDir, error);
    if (!data) {
        std::cerr << "lookout: " << error << std::endl;
        return 1;
    }
    data->openLog();

    std::ifstream scriptFile;
    if (!options.script.empty() && options.script != "-") {
        scriptFile.open(options.script);
        if (!scriptFile) {
            std::cerr << "lookout: cannot open script '" << options.script << "'" << std::endl;
            return ScriptDriver::kBadScript;
        }
    }

    engine::HeadlessBackend backend(options.dt);
    engine::Engine engine;
    Runner runner(backend, engine);
    try {
        engine.loadSceneNow(options.scene);
    } catch (const engine::LoadError& e) {
        std::cerr << "lookout: " << e.what() << std::endl;
        return 1;
    }

    if (options.script.empty()) {
        const uint64_t ran = runner.runUntilQuit(kHeadlessFrameLimit);
        engine::log().info("headless run ended after {} frames", ran);
        return 0;
    }
    ScriptDriver driver(runner, *data, std::cout, std::cerr);
    return driver.run(options.script == "-" ? std::cin : scriptFile);
}

}  // namespace app
