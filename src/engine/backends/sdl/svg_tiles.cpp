/*
 * Cuts one SVG into tile surfaces on a small pool of threads and hands each tile over once.
 * prepare() queues cells, start() joins neighbouring cells into bands and gives each band to the
 * pool as one job, and take() waits for the band's future and moves one tile out. The cells of a
 * band share that future through work_, so its pixels last until they are taken or forgotten. A
 * mutex guards the pool's queues, but the grid's own bookkeeping has no lock and belongs to one
 * calling thread; the jobs read only the text, view box and raster size.
 */
#include "engine/backends/sdl/svg_tiles.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <functional>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <mutex>
#include <sstream>
#include <thread>

namespace engine {
namespace {

// The root element's opening tag: [begin, end) of the text.
std::optional<std::pair<std::size_t, std::size_t>> rootTag(const std::string& svg) {
    // White space must follow the name, so a longer element name that starts with the same letters
    // is passed over.
    std::size_t begin = svg.find("<svg");
    while (begin != std::string::npos && begin + 4 < svg.size() && !std::isspace(static_cast<unsigned char>(svg[begin + 4])))
        begin = svg.find("<svg", begin + 4);
    if (begin == std::string::npos) return std::nullopt;
    const std::size_t end = svg.find('>', begin);
    if (end == std::string::npos) return std::nullopt;
    return std::pair{begin, end + 1};
}

std::optional<std::string> attribute(const std::string& tag, const char* name) {
    // The white space demanded before the name keeps stroke-width from answering for width.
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
        // hardware_concurrency() may return 0 when the count is unknown; the clamp then still
        // gives one thread.
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
        for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { work(); });
    }
    ~Workers() {
        {
            // Set under the mutex, or a worker that has just tested the condition and is about to
            // sleep could miss the wake-up and the join would hang.
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
    }
    // An urgent job goes ahead of every job that is not, after the urgent ones already waiting.
    void run(std::function<void()> job, bool urgent) {
        {
            std::lock_guard lock(mutex_);
            (urgent ? urgent_ : queue_).push_back(std::move(job));
        }
        wake_.notify_one();
    }

private:
    void work() {
        for (;;) {
            std::function<void()> task;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !urgent_.empty() || !queue_.empty(); });
                std::deque<std::function<void()>>& from = urgent_.empty() ? queue_ : urgent_;
                // Both queues are empty here only when stopping, so jobs still waiting at shutdown
                // are run before the threads end.
                if (from.empty()) return;
                task = std::move(from.front());
                from.pop_front();
            }
            // Runs without the lock, so other workers can fetch jobs and run() can add them
            // meanwhile. The task is local to the loop body, so what it captured is released
            // before the next wait.
            task();
        }
    }
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> urgent_, queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

Workers& workers() {
    // The threads start at the first call and are joined when statics are destroyed at exit.
    static Workers shared;
    return shared;
}

}  // namespace

void runOnPictureWorkers(std::function<void()> job) { workers().run(std::move(job), false); }

std::optional<SvgViewBox> svgViewBox(const std::string& svg) {
    const auto at = rootTag(svg);
    if (!at) return std::nullopt;
    const std::string tag = svg.substr(at->first, at->second - at->first);
    SvgViewBox box;
    if (const auto text = attribute(tag, "viewBox")) {
        std::string spaced = *text;
        // Commas and spaces both separate the four numbers: "0,0,100,50" reads like "0 0 100 50".
        std::replace(spaced.begin(), spaced.end(), ',', ' ');
        std::istringstream in(spaced);
        if (in >> box.x >> box.y >> box.width >> box.height && box.width > 0 && box.height > 0) return box;
        // A view box that is present but malformed or empty fails the whole call; width and height
        // are not tried instead.
        return std::nullopt;
    }
    // Without a view box the drawing is in pixels of the stated size.
    const auto w = attribute(tag, "width"), h = attribute(tag, "height");
    if (!w || !h) return std::nullopt;
    // strtof stops at the first character that is not part of the number, so "640px" gives 640,
    // and text without a number gives 0, refused below.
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
    // The old attributes go first, since XML does not allow the same attribute twice in one tag.
    tag = std::regex_replace(tag, sizing, "");
    const std::string placed = " width=\"" + number(part.width) + "\" height=\"" + number(part.height) + "\" viewBox=\"" +
                               number(part.x) + ' ' + number(part.y) + ' ' + number(part.width) + ' ' + number(part.height) +
                               "\" preserveAspectRatio=\"none\"";
    // Position 4 is just behind the element's name, where the leading space of the new text
    // separates the two.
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
    // Rounded to the nearest pixel and never below 1. A 400 x 200 drawing asked for at 1000 x 1000
    // has scale 2.5 and becomes 1000 x 500.
    const int fittedW = std::max(1, int(box->width * scale + 0.5f)), fittedH = std::max(1, int(box->height * scale + 0.5f));
    return std::unique_ptr<SvgTiles>(new SvgTiles(std::move(svg), *box, fittedW, fittedH));
}

// One band's tiles, cut from its raster; those not yet taken are freed with it.
struct SvgTiles::Band {
    std::map<Cell, SDL_Surface*> tiles;
    ~Band() {
        for (auto& [cell, surface] : tiles) SDL_FreeSurface(surface);
    }
};

SvgTiles::~SvgTiles() {
    // The workers read this grid's text: every band under way ends first.
    for (auto& [cell, work] : work_) work.wait();
}

SDL_Rect SvgTiles::tileRect(int column, int row) const {
    // A raster 600 pixels wide has three columns; the last starts at 512 and is 88 wide.
    const int x = column * kTileSide, y = row * kTileSide;
    return {x, y, std::min(kTileSide, width_ - x), std::min(kTileSide, height_ - y)};
}

void SvgTiles::prepare(int column, int row, bool inView) {
    if (column < 0 || row < 0 || column >= columns() || row >= rows()) return;
    // The insert comes first on purpose: it marks the cell as wanted even when its band is already
    // under way, which keeps forgetUnasked() from dropping it.
    if (!wanted_.insert({column, row}).second || work_.count({column, row})) return;
    asked_.push_back({column, row});
    if (!inView) askedAround_.insert({column, row});
}

bool SvgTiles::pending(int column, int row) const {
    return work_.count({column, row}) || std::find(asked_.begin(), asked_.end(), Cell{column, row}) != asked_.end();
}

bool SvgTiles::made(int column, int row) const {
    const auto it = work_.find({column, row});
    // A wait of zero seconds only polls the future.
    return it != work_.end() && it->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void SvgTiles::forgetUnasked() {
    for (auto it = work_.begin(); it != work_.end();) {
        const bool made = it->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (wanted_.count(it->first) || !made) {
            ++it;
            continue;
        }
        // The tile is freed out of the band itself, because neighbouring cells may still hold the
        // band and would keep its pixels alive.
        if (auto& tiles = it->second.get()->tiles; tiles.count(it->first)) {
            SDL_FreeSurface(tiles[it->first]);
            tiles.erase(it->first);
        }
        it = work_.erase(it);
    }
    wanted_.clear();
}

// A frame asks for the tiles in view before those around it: bands start in the order of their first tile,
// each of tiles in view only or around it only.
void SvgTiles::start() {
    // The set holds the cells not yet in a band and also swallows duplicates in asked_.
    std::set<Cell> asked(asked_.begin(), asked_.end());
    for (const Cell& cell : asked_) {
        if (!asked.count(cell)) continue;  // already in a band
        const int row = cell.second;
        const bool around = askedAround_.count(cell) > 0;
        auto joins = [&](int column) { return asked.count({column, row}) && askedAround_.count({column, row}) == (around ? 1u : 0u); };
        // Grows to the left first, then to the right, up to kBandTiles. With columns 0 to 5 asked
        // for and column 3 first in the list, the bands are 0 to 3 and then 4 to 5.
        int first = cell.first, end = cell.first + 1;
        while (end - first < kBandTiles && joins(first - 1)) --first;
        while (end - first < kBandTiles && joins(end)) ++end;
        for (int column = first; column < end; ++column) asked.erase({column, row});
        startBand(row, first, end, !around);
    }
    asked_.clear();
    askedAround_.clear();
}

void SvgTiles::startBand(int row, int firstColumn, int endColumn, bool inView) {
    const SDL_Rect first = tileRect(firstColumn, row), last = tileRect(endColumn - 1, row);
    const SDL_Rect area{first.x, first.y, last.x + last.w - first.x, first.h};
    std::vector<Cell> cells;
    for (int column = firstColumn; column < endColumn; ++column) cells.push_back({column, row});
    ++parsed_;
    // std::function needs a callable it can copy and a packaged_task can only be moved, hence the
    // shared pointer. The job captures this, which is why the destructor waits for the bands.
    auto task = std::make_shared<std::packaged_task<std::shared_ptr<Band>()>>([this, area, cells] {
        auto made = std::make_shared<Band>();
        SurfacePtr raster(rasterise(area));
        if (raster) SDL_SetSurfaceBlendMode(raster.get(), SDL_BLENDMODE_NONE);  // copied as is, alpha included
        for (const Cell& cell : cells) {
            if (!raster) {
                // A failed raster still leaves an entry for each cell, so take() returns null for
                // it instead of waiting or trying again.
                made->tiles[cell] = nullptr;
                continue;
            }
            SDL_Rect from = tileRect(cell.first, cell.second);
            // tileRect() is in whole-picture pixels, while the raster starts at the band's corner.
            from.x -= area.x;
            from.y -= area.y;
            SDL_Surface* tile = SDL_CreateRGBSurfaceWithFormat(0, from.w, from.h, 32, raster->format->format);
            if (tile) SDL_BlitSurface(raster.get(), &from, tile, nullptr);
            made->tiles[cell] = tile;
        }
        return made;
    });
    const std::shared_future<std::shared_ptr<Band>> band = task->get_future().share();
    // In view: ahead of the frame's other pictures, in the order asked for, as a background is drawn first.
    workers().run([task] { (*task)(); }, inView);
    for (const Cell& cell : cells) work_.emplace(cell, band);
}

SurfacePtr SvgTiles::take(int column, int row) {
    prepare(column, row);
    start();
    auto it = work_.find({column, row});
    if (it == work_.end()) return nullptr;
    // This copy keeps the band alive when the erase below drops the last future that refers to it.
    const std::shared_ptr<Band> band = it->second.get();
    work_.erase(it);
    SurfacePtr surface;
    if (auto tile = band->tiles.find({column, row}); tile != band->tiles.end()) {
        surface.reset(tile->second);
        // Ownership has moved to the caller; an entry left here would be freed a second time by
        // ~Band().
        band->tiles.erase(tile);
    }
    return surface;
}

// Runs on a worker: touches only the SVG text, which nothing changes after opening.
SDL_Surface* SvgTiles::rasterise(SDL_Rect area) const {
    // With a view box 1000 wide and a raster of 4000 pixels, a pixel is 0.25 units, so a band at x
    // 1024 and 1024 wide shows units 256 to 512.
    const float unitsPerPixelX = box_.width / float(width_), unitsPerPixelY = box_.height / float(height_);
    const SvgViewBox part{box_.x + float(area.x) * unitsPerPixelX, box_.y + float(area.y) * unitsPerPixelY,
                          float(area.w) * unitsPerPixelX, float(area.h) * unitsPerPixelY};
    const auto text = svgShowingPart(svg_, part);
    if (!text) return nullptr;
    // SDL reads this memory in place, so text has to outlive rw. The loader does not close rw,
    // which is done by hand below.
    SDL_RWops* rw = SDL_RWFromConstMem(text->data(), int(text->size()));
    if (!rw) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, area.w, area.h);
    SDL_RWclose(rw);
    return surface;
}

}  // namespace engine
