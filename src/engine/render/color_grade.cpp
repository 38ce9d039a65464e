/*
 * Reads a colour grade from a JSON object, checking each key's value and range, and serves it to
 * the asset system through a cache keyed by full file name.
 */
#include "engine/render/color_grade.h"


#include "engine/core/assets.h"
#include "engine/render/asset_helpers.h"
#include "engine/core/codecs.h"
#include "engine/core/loader.h"

namespace engine {

std::shared_ptr<ColorGrade> loadColorGradeFile(const std::string& resourcePath) {
    const std::string file = Assets::fullPath(resourcePath);
    const Json doc = readJsonFile(file);
    LoadContext ctx;
    ctx.file = file;
    if (!doc.is_object()) ctx.fail("a colour grade is {\"tint\", \"brightness\", \"saturation\", \"vignette\"}");
    auto grade = std::make_shared<ColorGrade>();
    grade->path = resourcePath;
    auto number = [&](const char* key, float& out, float min, float max) {
        ctx.field = key;
        FieldCodec<float>::read(doc[key], out, ctx);
        // Written as a negated test so that NaN, which fails every comparison, is refused too.
        if (!(out >= min && out <= max))
            ctx.fail("a number from " + std::to_string(min) + " to " + std::to_string(max), doc[key]);
    };
    // Goes through the keys present, so a key left out keeps ColorGrade's own default, and
    // doc[key] in `number` looks up only keys that exist.
    for (auto& [key, value] : doc.items()) {
        if (key == "tint") {
            ctx.field = key;
            FieldCodec<Color>::read(value, grade->tint, ctx);
        } else if (key == "brightness") {
            number("brightness", grade->brightness, 0, 10);
        } else if (key == "saturation") {
            number("saturation", grade->saturation, 0, 10);
        } else if (key == "vignette") {
            number("vignette", grade->vignette, 0, 1);
        } else {
            // Cleared so that the error is not pinned to the field read before this key.
            ctx.field.clear();
            ctx.fail("unknown key '" + key + "'");
        }
    }
    return grade;
}

template <>
std::shared_ptr<ColorGrade> loadAsset<ColorGrade>(const std::string& path) {
    return cachedAsset<ColorGrade>(path, loadColorGradeFile);
}

}  // namespace engine
