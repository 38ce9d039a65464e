// Any bytes as a scene file: loading either builds the scene or refuses it with a LoadError, never crashes,
// and a refused file leaves nothing behind.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/loader.h"
#include "engine/core/registry.h"
#include "scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ScratchFolder folder;
    static const std::string file = (folder.path() / "scene.json").string();
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::Engine eng;
    engine::Scene scene(eng, 0, "fuzz");
    try {
        engine::loadSceneFile(file, scene);
    } catch (const engine::LoadError&) {
        if (!scene.roots().empty()) std::abort();
    }
    return 0;
}
