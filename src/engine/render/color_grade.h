#pragma once
// A post-processing look: a small JSON file {"tint": [r, g, b] or "#RRGGBB", "brightness": 1, "saturation": 1,
// "vignette": 0}. Missing keys keep these neutral values. Brightness and saturation multiply; vignette is the
// darkening at the corners, 0..1.
#include <memory>
#include <string>

#include "engine/base/asset_ref.h"
#include "engine/base/math.h"

namespace engine {

struct ColorGrade {
    std::string path;
    Color tint{1, 1, 1, 1};
    float brightness = 1;
    float saturation = 1;
    float vignette = 0;
};

// Throws LoadError for a missing file, bad JSON, an unknown key or a value out of range.
std::shared_ptr<ColorGrade> loadColorGradeFile(const std::string& resourcePath);

}  // namespace engine
