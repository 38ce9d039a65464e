#pragma once
// A picture asset: an SVG or PNG file under the asset folder. Only its size is read here; backends rasterise
// it at the size it is shown. World size = pixel size / pixelsPerUnit.
#include <memory>
#include <string>

#include "engine/base/asset_ref.h"
#include "engine/base/math.h"
#include "engine/render/asset_helpers.h"

namespace engine {

class Sprite {
public:
    Sprite(std::string path, int widthPx, int heightPx) : path_(std::move(path)), width_(widthPx), height_(heightPx) {}
    const std::string& path() const { return path_; }
    int widthPx() const { return width_; }
    int heightPx() const { return height_; }
    Vec2 worldSize() const { return {width_ / pixelsPerUnit, height_ / pixelsPerUnit}; }
    bool isSvg() const { return path_.size() > 4 && path_.compare(path_.size() - 4, 4, ".svg") == 0; }
    static constexpr float pixelsPerUnit = 100.0f;

private:
    std::string path_;
    int width_;
    int height_;
};

// Reads the pixel size of an SVG (width/height attributes, else the viewBox) or PNG file; throws LoadError.
std::shared_ptr<Sprite> loadSpriteFile(const std::string& resourcePath);

// A scene naming a missing picture still loads; the renderer shows nothing for it.
template <>
struct FieldCodec<AssetRef<Sprite>> : LenientAssetCodec<Sprite> {};

}  // namespace engine
