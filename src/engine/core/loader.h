#pragma once
// Scene and template files. Both hold object entries:
//   {"name", "tag", "layer", "active", "position", "rotation", "scale", "template", "components", "children"}
// See docs/scene-format.md. Loading is all or nothing: on any fault a LoadError names the file, the object path
// and the field, and nothing of the file is left behind.
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/scene.h"

namespace engine {

Json readJsonFile(const std::string& file);
// Fills `scene` (which must be empty and not live) from a scene file.
void loadSceneFile(const std::string& file, Scene& scene);
std::unique_ptr<GameObject> loadTemplateFile(const std::string& file);

}  // namespace engine
