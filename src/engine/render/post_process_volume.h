#pragma once
// The scene's colour grade. The profile is swapped at run time by assigning another grade asset; the backend
// applies whatever `grade()` returns on its next frame.
#include <string>

#include "engine/core/registry.h"
#include "engine/core/component.h"
#include "engine/render/color_grade.h"

namespace engine {

class PostProcessVolume : public Component {
public:
    AssetRef<ColorGrade> profile;

    // The grade in force, or nullptr when no profile is set or it cannot be read (logged once per file).
    const ColorGrade* grade() const;

private:
    mutable std::string failedPath_;
};

}  // namespace engine
