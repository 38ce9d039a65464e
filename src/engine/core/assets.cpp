/*
 * Resolves resource paths against one root folder and keeps the loaded templates and the scene
 * build list. Templates are cached by path and shared between callers, while the build list is
 * read again when the root has changed. Loading a template can lead back into loadTemplate for
 * templates it holds, so paths in progress are tracked.
 */
#include "engine/core/assets.h"

#include <filesystem>
#include <map>
#include <set>

#include "engine/base/json_text.h"
#include "engine/core/loader.h"
#include "engine/core/registry.h"

namespace engine {
namespace {
std::string& rootFolder() {
    static std::string root = LOOKOUT_ASSET_DIR;
    return root;
}
std::map<std::string, std::shared_ptr<Template>, std::less<>>& cache() {
    static std::map<std::string, std::shared_ptr<Template>, std::less<>> c;
    return c;
}
const Json& buildList() {
    static std::string loadedFrom;
    static Json list;
    // The list is tied to the root it came from, so clearCache does not reload it. loadedFrom is
    // set last: after a failed read or a wrong type, the next call tries again.
    if (loadedFrom != rootFolder()) {
        list = readJsonFile(Assets::fullPath("Scenes/build.json"));
        if (!list.is_array()) throw LoadError(Assets::fullPath("Scenes/build.json") + ": expected a list of scene paths");
        loadedFrom = rootFolder();
    }
    return list;
}
}  // namespace

void Assets::setRoot(std::string folder) {
    // Cached templates are keyed by relative path, so entries from the former folder must go or
    // they would answer for the new one.
    rootFolder() = std::move(folder);
    clearCache();
}
const std::string& Assets::root() { return rootFolder(); }

std::string Assets::fullPath(std::string_view resourcePath) {
    return (std::filesystem::path(rootFolder()) / std::string(resourcePath)).string();
}

bool Assets::exists(std::string_view resourcePath) {
    // Any ".." is refused, even inside a name such as "a..b".
    if (resourcePath.empty() || resourcePath.find("..") != std::string_view::npos) return false;
    std::error_code ec;
    const std::string full = fullPath(resourcePath);
    return std::filesystem::is_regular_file(full, ec) || std::filesystem::is_regular_file(full + ".json", ec);
}

int Assets::sceneCount() { return static_cast<int>(buildList().size()); }

bool Assets::hasScene(int buildIndex) {
    const Json& list = buildList();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) return false;
    const Json& entry = list[static_cast<size_t>(buildIndex)];
    return entry.is_string() && exists(entry.get<std::string>());
}

std::string Assets::scenePath(int buildIndex) {
    const Json& list = buildList();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size()) || !list[static_cast<size_t>(buildIndex)].is_string())
        throw LoadError("no scene with build number " + std::to_string(buildIndex) + " in Scenes/build.json");
    return list[static_cast<size_t>(buildIndex)].get<std::string>();
}

std::shared_ptr<Template> Assets::loadTemplate(const std::string& resourcePath) {
    auto& c = cache();
    if (auto it = c.find(resourcePath); it != c.end()) return it->second;
    if (resourcePath.find("..") != std::string::npos) throw LoadError("bad template path '" + resourcePath + "'");
    // A template that holds itself, directly or through others, would recurse until the stack runs out.
    static std::set<std::string, std::less<>> loading;
    // If A holds B and B holds A, the second request for A finds it still in the set and throws.
    if (!loading.insert(resourcePath).second)
        throw LoadError("template '" + resourcePath + "' contains itself");
    std::shared_ptr<Template> tmpl;
    try {
        tmpl = std::make_shared<Template>(resourcePath, loadTemplateFile(fullPath(resourcePath + ".json")));
    } catch (...) {
        // Without this, a later attempt after a failed load would be reported as a template
        // containing itself.
        loading.erase(resourcePath);
        throw;
    }
    loading.erase(resourcePath);
    // Reached only after a successful load, so a failure leaves no entry.
    c.emplace(resourcePath, tmpl);
    return tmpl;
}

void Assets::clearCache() { cache().clear(); }

template <>
std::shared_ptr<Template> loadAsset<Template>(const std::string& path) {
    return Assets::loadTemplate(path);
}

}  // namespace engine
