#pragma once
// Where data files live and the cache of loaded templates. Resource paths are relative to the asset folder;
// a template "Prefabs/UI/bag" is the file "Prefabs/UI/bag.json". Scenes are addressed by build number through
// the build list "Scenes/build.json" (an array of scene resource paths, index = build number).
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/asset_ref.h"
#include "engine/core/object.h"

namespace engine {

// A loaded template: a prototype object tree that never runs; copies of it do.
class Template {
public:
    Template(std::string path, std::unique_ptr<GameObject> root) : path_(std::move(path)), root_(std::move(root)) {}
    const std::string& path() const { return path_; }
    const GameObject& root() const { return *root_; }

private:
    std::string path_;
    std::unique_ptr<GameObject> root_;
};

class Assets {
public:
    static void setRoot(std::string folder);
    static const std::string& root();
    static std::string fullPath(std::string_view resourcePath);
    // True when the resource exists as a file, or as a template file (".json" appended).
    static bool exists(std::string_view resourcePath);
    static std::string scenePath(int buildIndex);
    static int sceneCount();
    // The build list names a scene file for the number and the file is there.
    static bool hasScene(int buildIndex);
    // Throws LoadError for a missing or bad file; a bad file is not cached.
    static std::shared_ptr<Template> loadTemplate(const std::string& resourcePath);
    static void clearCache();
};

}  // namespace engine
