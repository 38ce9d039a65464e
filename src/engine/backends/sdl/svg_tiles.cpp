#include "engine/backends/sdl/svg_tiles.h"

#include <SDL_image.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <functional>
#include <fstream>
#include <iterator>
#include <regex>
#include <mutex>
#include <sstream>
#include <thread>

namespace engine {
namespace {

// The root element's opening tag: [begin, end) of the text.
std::optional<std::pair<std::size_t, std::size_t>> rootTag(const std::string& svg) {
    std::size_t begin = svg.find("<svg");
    while (begin != std::string::npos && begin + 4 < svg.size() && !std::isspace(static_cast<unsigned char>(svg[begin + 4])))
        begin = svg.find("<svg", begin + 4);
    if (begin == std::string::npos) return std::nullopt;
    const std::size_t end = svg.find('>', begin);
    if (end == std::string::npos) return std::nullopt;
    return std::pair{begin, end + 1};
}

std::optional<std::string> attribute(const std::string& tag, const char* name) {
    const std::regex pattern(std::string("\\s") + name + "\\s*=\\s*[\"']([^\"']*)[\"']");
    std::smatch match;
    if (!std::regex_search(tag, match, pattern)) return std::nullopt;
    return match[1].str();
}

std::string number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", double(v));
    return text;
}

// A few threads shared by every tile grid: a thread (and a heap arena) per tile would cost more memory
// than the tiles save.
class Workers {
public:
    Workers() {
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
        for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { work(); });
    }
    ~Workers() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
    }
    std::future<SDL_Surface*> run(std::function<SDL_Surface*()> job) {
        std::packaged_task<SDL_Surface*()> task(std::move(job));
        std::future<SDL_Surface*> result = task.get_future();
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(task));
        }
        wake_.notify_one();
        return result;
    }

private:
    void work() {
        for (;;) {
            std::packaged_task<SDL_Surface*()> task;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
                if (queue_.empty()) return;
                task = std::move(queue_.front());
                queue_.pop_front();
            }
            task();
        }
    }
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::packaged_task<SDL_Surface*()>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

Workers& workers() {
    static Workers shared;
    return shared;
}

}  // namespace

std::optional<SvgViewBox> svgViewBox(const std::string& svg) {
    const auto at = rootTag(svg);
    if (!at) return std::nullopt;
    const std::string tag = svg.substr(at->first, at->second - at->first);
    SvgViewBox box;
    if (const auto text = attribute(tag, "viewBox")) {
        std::string spaced = *text;
        std::replace(spaced.begin(), spaced.end(), ',', ' ');
        std::istringstream in(spaced);
        if (in >> box.x >> box.y >> box.width >> box.height && box.width > 0 && box.height > 0) return box;
        return std::nullopt;
    }
    // Without a view box the drawing is in pixels of the stated size.
    const auto w = attribute(tag, "width"), h = attribute(tag, "height");
    if (!w || !h) return std::nullopt;
    box.width = std::strtof(w->c_str(), nullptr);
    box.height = std::strtof(h->c_str(), nullptr);
    if (!(box.width > 0 && box.height > 0)) return std::nullopt;
    return box;
}

std::optional<std::string> svgShowingPart(const std::string& svg, const SvgViewBox& part) {
    const auto at = rootTag(svg);
    if (!at) return std::nullopt;
    std::string tag = svg.substr(at->first, at->second - at->first);
    static const std::regex sizing(R"(\s(width|height|viewBox|preserveAspectRatio)\s*=\s*("[^"]*"|'[^']*'))");
    tag = std::regex_replace(tag, sizing, "");
    const std::string placed = " width=\"" + number(part.width) + "\" height=\"" + number(part.height) + "\" viewBox=\"" +
                               number(part.x) + ' ' + number(part.y) + ' ' + number(part.width) + ' ' + number(part.height) +
                               "\" preserveAspectRatio=\"none\"";
    tag.insert(4, placed);
    return svg.substr(0, at->first) + tag + svg.substr(at->second);
}

std::unique_ptr<SvgTiles> SvgTiles::open(const std::string& file, int width, int height) {
    std::ifstream in(file, std::ios::binary);
    if (!in || width <= 0 || height <= 0) return nullptr;
    std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto box = svgViewBox(svg);
    if (!box) return nullptr;
    // Fitted inside the asked size with the drawing's own shape, as a whole raster would be.
    const float scale = std::min(float(width) / box->width, float(height) / box->height);
    const int fittedW = std::max(1, int(box->width * scale + 0.5f)), fittedH = std::max(1, int(box->height * scale + 0.5f));
    return std::unique_ptr<SvgTiles>(new SvgTiles(std::move(svg), *box, fittedW, fittedH));
}

SvgTiles::~SvgTiles() {
    for (auto& [cell, work] : work_) SDL_FreeSurface(work.get());
}

SDL_Rect SvgTiles::tileRect(int column, int row) const {
    const int x = column * kTileSide, y = row * kTileSide;
    return {x, y, std::min(kTileSide, width_ - x), std::min(kTileSide, height_ - y)};
}

void SvgTiles::prepare(int column, int row) {
    if (column < 0 || row < 0 || column >= columns() || row >= rows() || work_.count({column, row})) return;
    const SDL_Rect tile = tileRect(column, row);
    work_.emplace(std::pair{column, row}, workers().run([this, tile] { return rasterise(tile); }));
}

SurfacePtr SvgTiles::take(int column, int row) {
    prepare(column, row);
    auto it = work_.find({column, row});
    if (it == work_.end()) return nullptr;
    SurfacePtr surface(it->second.get());
    work_.erase(it);
    return surface;
}

// Runs on a worker: touches only the SVG text, which nothing changes after opening.
SDL_Surface* SvgTiles::rasterise(SDL_Rect tile) const {
    const float unitsPerPixelX = box_.width / float(width_), unitsPerPixelY = box_.height / float(height_);
    const SvgViewBox part{box_.x + float(tile.x) * unitsPerPixelX, box_.y + float(tile.y) * unitsPerPixelY,
                          float(tile.w) * unitsPerPixelX, float(tile.h) * unitsPerPixelY};
    const auto text = svgShowingPart(svg_, part);
    if (!text) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(text->data(), int(text->size()));
    if (!rw) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, tile.w, tile.h);
    SDL_RWclose(rw);
    return surface;
}

}  // namespace engine
