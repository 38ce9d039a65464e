#include "engine/render/sprite.h"

#include <fstream>
#include <regex>
#include <sstream>

#include "engine/core/assets.h"
#include "engine/render/asset_helpers.h"
#include "engine/core/registry.h"

namespace engine {
namespace {

float svgLength(const std::string& text, const char* attribute) {
    std::regex re(std::string("\\b") + attribute + "\\s*=\\s*\"([0-9.]+)(px)?\"");
    std::smatch m;
    return std::regex_search(text, m, re) ? std::stof(m[1].str()) : 0.0f;
}

}  // namespace

std::shared_ptr<Sprite> loadSpriteFile(const std::string& resourcePath) {
    const std::string file = Assets::fullPath(resourcePath);
    std::ifstream in(file, std::ios::binary);
    if (!in) throw LoadError(file + ": cannot open the picture");
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string data = ss.str();
    int w = 0, h = 0;
    if (data.size() >= 24 && data.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) {
        auto be32 = [&](size_t at) {
            return (static_cast<unsigned char>(data[at]) << 24) | (static_cast<unsigned char>(data[at + 1]) << 16) |
                   (static_cast<unsigned char>(data[at + 2]) << 8) | static_cast<unsigned char>(data[at + 3]);
        };
        w = be32(16);
        h = be32(20);
    } else if (data.find("<svg") != std::string::npos) {
        const std::string head = data.substr(data.find("<svg"), 600);
        w = static_cast<int>(svgLength(head, "width"));
        h = static_cast<int>(svgLength(head, "height"));
        std::smatch m;
        if ((w <= 0 || h <= 0) &&
            std::regex_search(head, m, std::regex("viewBox\\s*=\\s*\"[-0-9.]+[ ,]+[-0-9.]+[ ,]+([0-9.]+)[ ,]+([0-9.]+)\""))) {
            w = static_cast<int>(std::stof(m[1].str()));
            h = static_cast<int>(std::stof(m[2].str()));
        }
    } else {
        throw LoadError(file + ": not an SVG or PNG picture");
    }
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) throw LoadError(file + ": picture has no usable size");
    return std::make_shared<Sprite>(resourcePath, w, h);
}

template <>
std::shared_ptr<Sprite> loadAsset<Sprite>(const std::string& path) {
    return cachedAsset<Sprite>(path, loadSpriteFile);
}

}  // namespace engine
