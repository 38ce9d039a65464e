#include "engine/backends/sdl/frame_renderer.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "engine/backends/sdl/occlusion.h"
#include "engine/base/log.h"

namespace engine {
namespace {

SDL_FRect toSdl(const DrawRect& r) { return {r.x, r.y, r.w, r.h}; }

// Whether the requests after `at` up to a colour grade are all lights.
bool onlyLightsUntilGrade(const DrawFrame& frame, std::size_t at) {
    for (std::size_t i = at + 1; i < frame.requests.size(); ++i)
        if (frame.requests[i].kind != DrawKind::Light) return frame.requests[i].kind == DrawKind::ColorGrade;
    return false;
}

}  // namespace

Light FrameRenderer::lightOf(const DrawRequest& r) { return {{r.rect.x, r.rect.y}, r.rect.w, r.style.tint, r.intensity}; }

FrameRenderer::FrameRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), painter_(renderer), textures_(std::make_unique<TextureCache>(renderer)), text_(renderer), clip_(renderer) {}

// The world gets a picture of its own at the render scale, or at the window's when its colour grade is
// worked out on its pixels (in software).
FrameRenderer::WorldPicture FrameRenderer::worldPictureOf(const DrawFrame& frame) const {
    const float window = pixelsPerDrawingUnit(renderer_);
    const auto firstScreen = std::find_if(frame.requests.begin(), frame.requests.end(),
                                          [](const DrawRequest& r) { return r.layer == DrawLayer::Screen; });
    const bool graded = firstScreen != frame.requests.end() && firstScreen->kind == DrawKind::ColorGrade &&
                        drawsInSoftware(renderer_);
    const float pictureScale = frame.renderScale < 1 ? frame.renderScale : graded ? window : 0;
    if (!(frame.hasWorld && pictureScale > 0 && frame.screen.y > 0)) return {0, window};
    return {pictureScale, float(std::max(1L, std::lround(frame.screen.y * pictureScale))) / frame.screen.y};
}

void FrameRenderer::prepareOpening(const DrawFrame& opening) {
    if (opening.scene != openingScene_ || !opening_) {
        // Two scenes' pictures at once would raise the peak: the shown one keeps only its loading screen.
        textures_->dropUnusedByLastFrame();
        opening_ = std::make_unique<TextureCache>(renderer_);
        openingScene_ = opening.scene;
    } else if (!drewSincePrepare_) {
        textures_->clear();
        // The heap keeps what the pictures freed; handed back now, the opening's pictures do not add to it.
        malloc_trim(0);
    }
    drewSincePrepare_ = false;
    const auto [pictureScale, world] = worldPictureOf(opening);
    opening_->beginFrame(opening, pixelsPerDrawingUnit(renderer_), world);
    for (const DrawRequest& r : opening.requests) {
        // What the painter makes on first use: light discs at their shown size, the grade's weights.
        if (r.kind == DrawKind::Light) painter_.prepareLight(lightOf(r), world);
        if (r.kind == DrawKind::ColorGrade && pictureScale > 0)
            painter_.prepareColorGrade(opening.grades[r.index], int(std::lround(opening.screen.x * pictureScale)),
                                       int(std::lround(opening.screen.y * pictureScale)));
        if (r.kind != DrawKind::TiledPicture || r.texture.empty() || r.style.rotationDegrees != 0) continue;
        const auto [rasterW, rasterH] = TextureCache::rasterSize(r, world);
        SvgTiles* tiles = opening_->tiles(r.texture, rasterW, rasterH);
        if (!tiles) continue;
        const TileSpan span = tilesInView(*tiles, toSdl(r.rect), r.style, opening.screen);
        for (int row = span.first.y; row < span.end.y; ++row)
            for (int column = span.first.x; column < span.end.x; ++column) opening_->prepareTile(*tiles, column, row);
        tiles->start();
        for (int row = span.first.y; row < span.end.y; ++row)
            for (int column = span.first.x; column < span.end.x; ++column) opening_->keepTileIfMade(*tiles, column, row);
    }
    opening_->adoptFinished();
}

void FrameRenderer::prepareShownSoon(const DrawFrame& soon) {
    // Only for the scene on screen: a scene drawn next starts from its own pictures.
    if (soon.requests.empty() || soon.scene != drawnScene_) return;
    textures_->prefetch(soon, windowScale_, worldScale_);
    textures_->adoptFinished();
}

void FrameRenderer::draw(const DrawFrame& frame) { drawFrame(frame, false); }

FrameRenderer::Drawn FrameRenderer::drawChanged(const DrawFrame& frame) { return drawFrame(frame, true); }

FrameRenderer::Drawn FrameRenderer::drawFrame(const DrawFrame& frame, bool inParts) {
    // A new scene shows other pictures: the last scene's go rather than wait for the budget to push them out,
    // and those got ready for it while it waited take their place.
    if (frame.scene != drawnScene_) {
        if (frame.scene == openingScene_ && opening_)
            textures_ = std::move(opening_);
        else if (drawnScene_)
            textures_->clear();
        opening_.reset();
        openingScene_ = nullptr;
        lastPlace_.clear();
        shownWorld_.reset();
        shownWorldDrawn_ = false;
        drawnScene_ = frame.scene;
    }
    screen_ = frame.screen;
    lightsBeforeGrade_.clear();  // a grade left undrawn does not take them to the next frame
    windowScale_ = pixelsPerDrawingUnit(renderer_);
    const auto [pictureScale, worldScale] = worldPictureOf(frame);
    const bool ownPicture = pictureScale > 0;
    worldScale_ = worldScale;  // what beginWorldPicture will set, for rasterising the world's pictures
    textures_->beginFrame(frame, windowScale_, worldScale_);
    windowPixelScale_ = renderScale(renderer_);
    SDL_RenderGetViewport(renderer_, &windowViewport_);
    hidden_ = hiddenUnderCovers(frame, windowPixelScale_.x, windowPixelScale_.y, [this](const DrawRequest& r) { return isCover(r); });
    // A world wholly hidden is not drawn at all: the cleared window is what its cleared picture would show.
    bool worldShown = false;
    for (std::size_t i = 0; i < frame.requests.size() && !worldShown; ++i)
        worldShown = frame.requests[i].layer == DrawLayer::World && !hidden_[i];
    const bool worldInPicture = ownPicture && worldShown;
    placeOverGrade(frame);
    FrameTrace trace;
    SDL_Point block{1, 1};
    if (inParts && traceOf(frame, worldInPicture ? pictureScale : 0, trace, block)) {
        if (std::optional<std::vector<PixelBox>> boxes = damage_.compare(std::move(trace), block)) {
            Drawn drawn{false, {}};
            for (const PixelBox& b : *boxes) drawn.boxes.push_back({b.left, b.top, b.right - b.left, b.bottom - b.top});
            // With no box, nothing is drawn, but the pictures are still asked for: tiles a frame does not ask
            // for go. A frame that changed nothing leaves the screen standing still (see prepareOpening).
            drawBoxes(frame, drawn.boxes, worldInPicture);
            drewSincePrepare_ = drewSincePrepare_ || !drawn.boxes.empty();
            return drawn;
        }
    } else {
        damage_.forget();
    }
    drewSincePrepare_ = true;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    bool inWorldPicture = worldInPicture && beginWorldPicture(pictureScale);
    worldPictureDrawn_ = inWorldPicture;
    if (!inWorldPicture) worldScale_ = windowScale_;
    for (std::size_t i = 0; i < frame.requests.size(); ++i) {
        if (inWorldPicture && endsWorldPicture(frame.requests[i])) {
            endWorldPicture();
            inWorldPicture = false;
            drawOverGrade(frame);
        }
        drawOrKeepAsked(frame, i);
    }
    if (inWorldPicture) {
        endWorldPicture();
        drawOverGrade(frame);
    }
    return {};
}

bool FrameRenderer::endsWorldPicture(const DrawRequest& r) {
    // The colour grade right after the world shades only the world: it is worked out in the world's picture.
    return r.layer == DrawLayer::Screen && r.kind != DrawKind::ColorGrade;
}

void FrameRenderer::drawOrKeepAsked(const DrawFrame& frame, std::size_t i) {
    const DrawRequest& r = frame.requests[i];
    if (overGrade_[i]) return;
    if (!hidden_[i]) {
        drawRequest(frame, r);
        // Drawn on the window, the grade is followed by what falls over it; in the world's picture, that
        // comes once the picture is laid over the window.
        if (i == gradeAt_ && !SDL_GetRenderTarget(renderer_)) drawOverGrade(frame);
        return;
    }
    // Its tiles stay asked for, so they are here when what hides them goes.
    if (r.kind == DrawKind::TiledPicture) drawPicture(r, true, false);
}

void FrameRenderer::drawRequest(const DrawFrame& frame, const DrawRequest& r) {
    switch (r.kind) {
        case DrawKind::Picture: drawPicture(r, false, true); break;
        case DrawKind::TiledPicture: drawPicture(r, true, true); break;
        case DrawKind::Fill: painter_.fillRect(toSdl(r.rect), r.style.tint, r.style.blend); break;
        case DrawKind::Text: {
            const DrawText& text = frame.texts[r.index];
            text_.draw(*text.lines, toSdl(r.rect), text.style);
            break;
        }
        case DrawKind::Particles:
            for (uint32_t d = r.index; d < r.index + r.count; ++d) {
                const DrawDot& dot = frame.dots[d];
                painter_.drawDot({dot.centre.x, dot.centre.y}, dot.radius, dot.color);
            }
            break;
        case DrawKind::Light:
            // The lights right before the grade are added in its own pass over the world's pixels.
            if (onlyLightsUntilGrade(frame, std::size_t(&r - frame.requests.data())))
                lightsBeforeGrade_.push_back(lightOf(r));
            else
                painter_.drawLight(lightOf(r));
            break;
        case DrawKind::ColorGrade:
            painter_.drawColorGrade(frame.grades[r.index], lightsBeforeGrade_);
            lightsBeforeGrade_.clear();
            break;
    }
}

bool FrameRenderer::isCover(const DrawRequest& r) {
    const QuadStyle& style = r.style;
    if (r.kind != DrawKind::Picture || r.texture.empty() || style.rotationDegrees != 0 || style.flipX || style.flipY ||
        style.tint.a < 1 || style.blend != BlendMode::Alpha || (style.fill != FillMethod::None && style.fillAmount < 1))
        return false;
    const auto [rasterW, rasterH] = TextureCache::rasterSize(r, windowScale_);
    // Only a picture already made: one still on its way is drawn, and covers from the next frame on.
    return isOpaque(textures_->held(r.texture, rasterW, rasterH));
}

void FrameRenderer::drawPicture(const DrawRequest& request, bool tileable, bool shown) {
    const SDL_FRect rect = toSdl(request.rect);
    if (request.texture.empty()) return painter_.drawQuad(white(), rect, request.style);
    const float scale = request.layer == DrawLayer::World ? worldScale_ : windowScale_;
    const auto [rasterW, rasterH] = TextureCache::rasterSize(request, scale);
    if (tileable && request.style.rotationDegrees == 0) {
        if (SvgTiles* tiles = textures_->tiles(request.texture, rasterW, rasterH)) return drawTiled(*tiles, rect, request.style, shown);
    }
    if (!shown) return;
    // A cover lands on whole pixels, so that it hides exactly the pixels the occlusion test counted on.
    painter_.drawQuad(textures_->get(request.texture, rasterW, rasterH), rect, request.style,
                      request.layer == DrawLayer::Screen && isCover(request));
}

FrameRenderer::TileSpan FrameRenderer::tilesInView(const SvgTiles& tiles, const SDL_FRect& rect, const QuadStyle& style,
                                                  Vec2 screen) {
    const float perX = rect.w / float(tiles.width()), perY = rect.h / float(tiles.height());
    if (!(perX > 0 && perY > 0)) return {};
    // The raster pixels [first, last) that the drawing area covers along one axis, as tile indices.
    auto span = [](float at, float per, float screen, int size, bool flipped) {
        float from = (0 - at) / per, to = (screen - at) / per;
        if (flipped) std::tie(from, to) = std::pair(float(size) - to, float(size) - from);
        const int side = SvgTiles::kTileSide, count = (size + side - 1) / side;
        const int first = std::clamp(int(std::floor(from / float(side))), 0, count);
        const int last = std::clamp(int(std::ceil(to / float(side))), 0, count);
        return std::pair{first, last};
    };
    const auto [firstColumn, endColumn] = span(rect.x, perX, screen.x, tiles.width(), style.flipX);
    const auto [firstRow, endRow] = span(rect.y, perY, screen.y, tiles.height(), style.flipY);
    return {{firstColumn, firstRow}, {endColumn, endRow}};
}

void FrameRenderer::drawTiled(SvgTiles& tiles, const SDL_FRect& rect, const QuadStyle& style, bool shown) {
    const float perX = rect.w / float(tiles.width()), perY = rect.h / float(tiles.height());
    if (!(perX > 0 && perY > 0)) return;
    const TileSpan span = tilesInView(tiles, rect, style, screen_);
    const int firstColumn = span.first.x, endColumn = span.end.x, firstRow = span.first.y, endRow = span.end.y;
    for (int row = firstRow; row < endRow; ++row)
        for (int column = firstColumn; column < endColumn; ++column) textures_->prepareTile(tiles, column, row);
    // The tiles the view moves towards are prepared: a pan of up to a tile finds them made or under way. A
    // view at rest makes none beyond its own. Those made within kKeptAround tiles of the view stay (a pan
    // that turns back finds them); farther ones go (TextureCache keeps a tile only while a frame asks for it).
    for (int row = firstRow - kKeptAround; row < endRow + kKeptAround; ++row)
        for (int column = firstColumn - kKeptAround; column < endColumn + kKeptAround; ++column)
            textures_->keepTileIfMade(tiles, column, row);
    const auto last = lastPlace_.find(&tiles);
    if (last != lastPlace_.end()) {
        // The picture moves against the view; a flipped picture's tiles run the other way.
        auto ahead = [](float moved, bool flipped, int first, int end) {
            const float towardsEnd = flipped ? moved : -moved;
            return towardsEnd > 0 ? std::pair{first, end + 1} : towardsEnd < 0 ? std::pair{first - 1, end} : std::pair{first, end};
        };
        const auto [fromColumn, toColumn] = ahead(rect.x - last->second.x, style.flipX, firstColumn, endColumn);
        const auto [fromRow, toRow] = ahead(rect.y - last->second.y, style.flipY, firstRow, endRow);
        for (int row = fromRow; row < toRow; ++row)
            for (int column = fromColumn; column < toColumn; ++column) textures_->prepareTile(tiles, column, row, false);
    }
    lastPlace_[&tiles] = rect;
    if (!shown) return;
    // The grid's lines on the target's whole pixels: neighbours share their edges exactly, and while the
    // camera pans (the corner moves by whole pixels) each tile keeps its size.
    const SDL_FPoint scale = renderScale(renderer_);
    const float cornerX = std::round(rect.x * scale.x), cornerY = std::round(rect.y * scale.y);
    // A raster of the shown size puts one raster pixel on each target pixel, so every tile is copied unscaled.
    auto step = [](float shownPixels, int raster) { return std::lround(shownPixels) == raster ? 1.0f : shownPixels / float(raster); };
    const float stepX = step(rect.w * scale.x, tiles.width()), stepY = step(rect.h * scale.y, tiles.height());
    auto lineX = [&](int at) { return cornerX + std::round(float(at) * stepX); };
    auto lineY = [&](int at) { return cornerY + std::round(float(at) * stepY); };
    for (int row = firstRow; row < endRow; ++row)
        for (int column = firstColumn; column < endColumn; ++column) {
            const SDL_Rect cell = tiles.tileRect(column, row);
            const int x = style.flipX ? tiles.width() - cell.x - cell.w : cell.x;
            const int y = style.flipY ? tiles.height() - cell.y - cell.h : cell.y;
            const float left = lineX(x), right = lineX(x + cell.w), top = lineY(y), bottom = lineY(y + cell.h);
            SDL_Texture* texture = textures_->tile(tiles, column, row);
            const SDL_FRect shown{left / scale.x, top / scale.y, (right - left) / scale.x, (bottom - top) / scale.y};
            painter_.drawQuad(texture, shown, style, true);
        }
}

SDL_Texture* FrameRenderer::white() {
    if (!white_) {
        // Fills crop whole source pixels: a larger picture keeps a plain bar's fill fine-grained.
        constexpr int kSide = 128;
        SurfacePtr plain(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888));
        if (!plain) return nullptr;
        SDL_FillRect(plain.get(), nullptr, 0xFFFFFFFFu);
        white_.reset(SDL_CreateTextureFromSurface(renderer_, plain.get()));
    }
    return white_.get();
}

bool FrameRenderer::beginWorldPicture(float scale) {
    const SDL_Point size{std::max(1, int(std::lround(screen_.x * scale))), std::max(1, int(std::lround(screen_.y * scale)))};
    if (!worldPicture_ || size.x != worldPictureSize_.x || size.y != worldPictureSize_.y) {
        // In the window's own format where that has no alpha to keep: laying the picture over the window is
        // then a plain copy of its rows, not a conversion of every pixel.
        SDL_Window* window = SDL_RenderGetWindow(renderer_);
        const Uint32 format = window && SDL_GetWindowPixelFormat(window) == SDL_PIXELFORMAT_RGB888 ? SDL_PIXELFORMAT_RGB888
                                                                                                   : SDL_PIXELFORMAT_ARGB8888;
        worldPicture_.reset(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
        worldPictureSize_ = size;
        if (!worldPicture_) {
            warnOnce(std::string("cannot draw the world at a lower render scale: ") + SDL_GetError());
            return false;
        }
    }
    if (!targetWorldPicture()) return false;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    return true;
}

bool FrameRenderer::targetWorldPicture() {
    if (SDL_SetRenderTarget(renderer_, worldPicture_.get()) != 0) return false;
    SDL_RenderSetScale(renderer_, float(worldPictureSize_.x) / screen_.x, float(worldPictureSize_.y) / screen_.y);
    return true;
}

void FrameRenderer::endWorldPicture() {
    SDL_SetTextureBlendMode(worldPicture_.get(), SDL_BLENDMODE_NONE);
    shownWorldDrawn_ = keepsShownWorld() && stretchIntoShownWorld(nullptr, nullptr);
    if (!shownWorldDrawn_) shownWorld_.reset();
    // Back on the window, whose logical scaling SDL restores.
    SDL_SetRenderTarget(renderer_, nullptr);
    if (shownWorldDrawn_) {
        SDL_SetTextureBlendMode(shownWorld_.get(), SDL_BLENDMODE_NONE);
        return atPixelScale(renderer_, [&] { SDL_RenderCopy(renderer_, shownWorld_.get(), nullptr, nullptr); });
    }
    const SDL_FRect whole{0, 0, screen_.x, screen_.y};
    SDL_RenderCopyF(renderer_, worldPicture_.get(), nullptr, &whole);
}

SDL_Point FrameRenderer::windowPixels() const {
    return {int(std::lround(screen_.x * windowPixelScale_.x)), int(std::lround(screen_.y * windowPixelScale_.y))};
}

bool FrameRenderer::keepsShownWorld() const {
    if (gradeAt_ == kNoGrade || !drawsInSoftware(renderer_)) return false;
    const SDL_Rect& viewport = windowViewport_;
    const SDL_FPoint scale = windowPixelScale_;
    const SDL_Point window = windowPixels();
    // Laid over unscaled, it must land on the very pixels the stretch would have.
    return viewport.x == 0 && viewport.y == 0 && int(screen_.x * scale.x) == window.x && int(screen_.y * scale.y) == window.y &&
           !(window.x == worldPictureSize_.x && window.y == worldPictureSize_.y);
}

bool FrameRenderer::stretchIntoShownWorld(const std::vector<SDL_Rect>* boxes, const std::vector<SDL_Rect>* inPicture) {
    const SDL_Point size = windowPixels();
    if (!shownWorld_ || shownWorldSize_.x != size.x || shownWorldSize_.y != size.y) {
        Uint32 format = SDL_PIXELFORMAT_ARGB8888;
        SDL_QueryTexture(worldPicture_.get(), &format, nullptr, nullptr, nullptr);
        shownWorld_.reset(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
        shownWorldSize_ = size;
    }
    if (!shownWorld_ || SDL_SetRenderTarget(renderer_, shownWorld_.get()) != 0) return false;
    if (!boxes) return SDL_RenderCopy(renderer_, worldPicture_.get(), nullptr, nullptr) == 0;
    for (std::size_t b = 0; b < boxes->size(); ++b) SDL_RenderCopy(renderer_, worldPicture_.get(), &(*inPicture)[b], &(*boxes)[b]);
    return true;
}

}  // namespace engine
