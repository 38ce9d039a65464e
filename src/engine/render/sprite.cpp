/*
 * Finds a picture's pixel size without decoding the picture. The whole file is read into memory
 * and recognised by its content, not its extension: a PNG gives its size from fixed header
 * positions, an SVG from the attributes of its start tag. Both then pass the same size check, and
 * asset loads reach this reader through the cache.
 */
#include "engine/render/sprite.h"

#include <fstream>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "engine/core/assets.h"
#include "engine/render/asset_helpers.h"
#include "engine/core/registry.h"

namespace engine {
namespace {

// The value of attribute `name` in an SVG start tag, e.g. width="640" or width="640px".
std::string attributeValue(const std::string& tag, const std::string& name) {
    for (size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
        // The name must follow white space, so the "width" inside "stroke-width" is passed over
        // and the search goes on.
        const bool wordStart = at == 0 || std::isspace(static_cast<unsigned char>(tag[at - 1]));
        size_t p = at + name.size();
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
        if (!wordStart || p >= tag.size() || tag[p] != '=') continue;
        ++p;
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
        if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) continue;
        const size_t end = tag.find(tag[p], p + 1);
        // A value whose closing quote is absent counts as empty, which later reads as size 0.
        if (end == std::string::npos) return {};
        return tag.substr(p + 1, end - p - 1);
    }
    return {};
}

float leadingNumber(const std::string& text) {
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    // strtof stops at the first character that is not part of a number: "640px" gives 640, and
    // text with no leading number gives 0.
    return end == text.c_str() ? 0.0f : v;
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
    // 24 bytes cover the signature and the two big-endian sizes at offsets 16 and 20; the bytes 0,
    // 0, 2, 128 give 640. A size with its top bit set turns negative and fails the check below.
    if (data.size() >= 24 && data.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) {
        auto be32 = [&](size_t at) {
            return (static_cast<unsigned char>(data[at]) << 24) | (static_cast<unsigned char>(data[at + 1]) << 16) |
                   (static_cast<unsigned char>(data[at + 2]) << 8) | static_cast<unsigned char>(data[at + 3]);
        };
        w = be32(16);
        h = be32(20);
    } else if (data.find("<svg") != std::string::npos) {
        const size_t open = data.find("<svg");
        const std::string head = data.substr(open, data.find('>', open) - open);
        w = static_cast<int>(leadingNumber(attributeValue(head, "width")));
        h = static_cast<int>(leadingNumber(attributeValue(head, "height")));
        // If either side is unusable, both come from the viewBox, so the proportions stay
        // consistent. Commas become spaces for the stream: "0,0,64,32" gives 64 by 32.
        if (w <= 0 || h <= 0) {
            std::istringstream box(attributeValue(head, "viewBox"));
            float x = 0, y = 0, bw = 0, bh = 0;
            std::string all = box.str();
            std::replace(all.begin(), all.end(), ',', ' ');
            std::istringstream(all) >> x >> y >> bw >> bh;
            w = static_cast<int>(bw);
            h = static_cast<int>(bh);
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
