// FrameRenderer::drawChanged: a frame drawn again only inside the boxes it damaged (see FrameDamage).
//
// Inside a box every request that meets it is drawn again in order, clipped to the box, so the box comes out
// as the whole drawing has it as long as no clip cuts a copy that SDL's software renderer would then scale
// or turn otherwise: unscaled copies, fills and the grade's own pass give each pixel the same value cut or
// whole; other copies are held whole in one box (the damage grows to hold them). The world picture is
// stretched onto the window box by box, on blocks that its nearest-pixel stretch maps exactly.
#include <cmath>
#include <numeric>

#include "engine/backends/sdl/frame_renderer.h"
#include "engine/frame/frame_signature.h"

namespace engine {
namespace {

// Blocks of `window` window pixels show `picture` picture pixels along one axis; false when SDL's 16.16
// stepping over a block is not exact (a box would then sample other pixels than the whole stretch).
bool stretchBlocks(int pictureSide, int windowSide, int& picture, int& window) {
    if (pictureSide <= 0 || windowSide <= 0) return false;
    const int common = std::gcd(pictureSide, windowSide);
    picture = pictureSide / common;
    window = windowSide / common;
    constexpr int kLargestBlock = 64;
    return window <= kLargestBlock && ((std::int64_t(picture) << 16) % window) == 0;
}

SDL_FRect toSdl(const DrawRect& r) { return {r.x, r.y, r.w, r.h}; }

bool isPicture(const DrawRequest& r) { return r.kind == DrawKind::Picture || r.kind == DrawKind::TiledPicture; }

// Copies at exactly `size` pixels whichever way the painter places the rectangle (see Painter::drawQuad).
bool landsUnscaled(const DrawRect& rect, SDL_FPoint scale, SDL_Point size) {
    auto axis = [](float at, float side, float perUnit, int pixels) {
        return std::lround(side * perUnit) == pixels && std::lround((at + side) * perUnit) - std::lround(at * perUnit) == pixels;
    };
    return axis(rect.x, rect.w, scale.x, size.x) && axis(rect.y, rect.h, scale.y, size.y);
}

}  // namespace

bool FrameRenderer::cutBadly(const DrawFrame& frame, const DrawRequest& r, SDL_FPoint worldPixels) {
    const SDL_FPoint scale = r.layer == DrawLayer::World ? worldPixels : renderScale(renderer_);
    switch (r.kind) {
        case DrawKind::Fill:
        case DrawKind::ColorGrade: return false;
        case DrawKind::Light: return !Painter::lightUnscaled(r.rect.w, scale.y);
        // Its runs land on whole pixels at their own size (see TextRenderer::draw).
        case DrawKind::Text: return false;
        case DrawKind::Particles:
            for (uint32_t d = r.index; d < r.index + r.count && d < frame.dots.size(); ++d)
                if (!Painter::dotUnscaled(frame.dots[d].radius, scale.y)) return true;
            return false;
        case DrawKind::Picture:
        case DrawKind::TiledPicture: break;
    }
    const QuadStyle& style = r.style;
    if (r.texture.empty() || style.rotationDegrees != 0 || style.flipX || style.flipY ||
        (style.fill != FillMethod::None && style.fillAmount < 1))
        return true;
    const auto [rasterW, rasterH] = TextureCache::rasterSize(r, scale.y);
    if (r.kind == DrawKind::TiledPicture)
        if (SvgTiles* tiles = textures_->tiles(r.texture, rasterW, rasterH))
            return !(std::lround(r.rect.w * scale.x) == tiles->width() && std::lround(r.rect.h * scale.y) == tiles->height());
    SDL_Texture* texture = textures_->held(r.texture, rasterW, rasterH);
    SDL_Point size{0, 0};
    if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y) != 0) return true;
    return !landsUnscaled(r.rect, scale, size);
}

void FrameRenderer::traceVisibleParts(const DrawRequest& r, SDL_FPoint at, PixelScale window, FrameTrace& trace,
                                      RequestTrace& t) {
    const auto [rasterW, rasterH] = TextureCache::rasterSize(r, at.y);
    SDL_Texture* texture = textures_->held(r.texture, rasterW, rasterH);
    SDL_Point size{0, 0};
    if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y) != 0) return;
    const std::vector<SDL_Rect> parts = TextureCache::visibleParts(texture);
    if (parts.size() == 1 && parts[0].w == size.x && parts[0].h == size.y) return;  // its rectangle says as much
    // Where its pixels land: on whole pixels of the layer, at its own size (see Painter::drawQuad).
    const float left = std::round(r.rect.x * at.x), top = std::round(r.rect.y * at.y);
    t.firstPart = uint32_t(trace.parts.size());
    t.parts = uint32_t(parts.size());
    for (const SDL_Rect& p : parts) {
        const DrawRect placed{(left + float(p.x)) / at.x, (top + float(p.y)) / at.y, float(p.w) / at.x, float(p.h) / at.y};
        trace.parts.push_back(clampTo(rectReach(placed, r.layer, window), trace.screen));
    }
}

bool FrameRenderer::traceOf(const DrawFrame& frame, float pictureScale, FrameTrace& trace, SDL_Point& block) {
    if (!drawsInSoftware(renderer_) || SDL_GetRenderTarget(renderer_)) return false;
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    // Letterbox margins move every copy by a fraction SDL's truncation sees otherwise.
    if (viewport.x != 0 || viewport.y != 0) return false;
    const SDL_FPoint window = renderScale(renderer_);
    const PixelScale s{window.x, window.y};
    trace.screen = screenPixels(frame, s);
    const SDL_Point pixels{trace.screen.right, trace.screen.bottom};
    if (pixels.x <= 0 || pixels.y <= 0) return false;
    SDL_FPoint worldPixels = window;
    block = {1, 1};
    if (pictureScale > 0) {
        const SDL_Point size{std::max(1, int(std::lround(screen_.x * pictureScale))), std::max(1, int(std::lround(screen_.y * pictureScale)))};
        SDL_ScaleMode mode = SDL_ScaleModeLinear;
        if (!worldPictureDrawn_ || !worldPicture_ || size.x != worldPictureSize_.x || size.y != worldPictureSize_.y ||
            SDL_GetTextureScaleMode(worldPicture_.get(), &mode) != 0 || mode != SDL_ScaleModeNearest)
            return false;
        // The whole stretch lands on exactly the window's pixels, in blocks that step exactly.
        SDL_Point picture{1, 1};
        if (int(screen_.x * window.x) != pixels.x || int(screen_.y * window.y) != pixels.y ||
            !stretchBlocks(size.x, pixels.x, picture.x, block.x) || !stretchBlocks(size.y, pixels.y, picture.y, block.y) ||
            pixels.x % block.x != 0 || pixels.y % block.y != 0)
            return false;
        worldPixels = {float(size.x) / screen_.x, float(size.y) / screen_.y};
        // Frames drawn in parts put the world back from its stretched copy once there is one.
        if (keepsShownWorld() && !shownWorldDrawn_) return false;
    }
    trace.key = {frame.scene, frame.screen.x, frame.screen.y, frame.renderScale, window.x, window.y, frame.hasWorld};
    trace.requests.resize(frame.requests.size());
    bool worldEnded = false;
    for (std::size_t i = 0; i < frame.requests.size(); ++i) {
        const DrawRequest& r = frame.requests[i];
        RequestTrace& t = trace.requests[i];
        t.hidden = hidden_[i];
        if (t.hidden) {
            t.fingerprint = requestSignature(frame, r);
            continue;
        }
        // Rain over the grade is drawn on the window, at its scale.
        t.cutBadly = cutBadly(frame, r, overGrade_[i] ? window : worldPixels);
        worldEnded = worldEnded || endsWorldPicture(r);
        t.overPicture = pictureScale > 0 && (worldEnded || overGrade_[i]);
        FrameSignature print;
        if (isPicture(r) && !t.cutBadly) {
            // Copied unscaled onto whole pixels: it looks the same wherever its rectangle rounds to the same
            // pixels, so a slow drift changes nothing until it crosses one.
            const SDL_FPoint at = r.layer == DrawLayer::World ? worldPixels : window;
            print.addBits(requestSignature(frame, r, {std::round(r.rect.x * at.x), std::round(r.rect.y * at.y),
                                                      std::round(r.rect.w * at.x), std::round(r.rect.h * at.y)}));
        } else {
            print.addBits(requestSignature(frame, r));
        }
        if (isPicture(r) && !r.texture.empty()) {
            // A picture drawn from another raster than before (its exact one, made meanwhile) looks otherwise.
            const SDL_Point shown = TextureCache::shownSize(r, windowScale_, worldPixels.y);
            const SDL_Point raster = textures_->rasterFor(r.texture, shown.x, shown.y);
            print.addAll(raster.x, raster.y, textures_->held(r.texture, shown.x, shown.y) != nullptr);
        }
        t.fingerprint = print.value();
        if (r.kind == DrawKind::Text) {
            const DrawText& text = frame.texts[r.index];
            const std::optional<SDL_FRect> extent = text_.extent(*text.lines, toSdl(r.rect), text.style);
            t.reach = extent ? clampTo(rectReach({extent->x, extent->y, extent->w, extent->h}, r.layer, s), trace.screen) : PixelBox{};
        } else {
            t.reach = clampTo(reachOf(frame, r, s, trace.screen), trace.screen);
        }
        if (r.kind == DrawKind::Picture && !t.cutBadly) traceVisibleParts(r, r.layer == DrawLayer::World ? worldPixels : window, s, trace, t);
        if (r.kind == DrawKind::Particles) t.reach = {};  // its dots are its parts
        if (r.kind == DrawKind::Particles && r.index + r.count <= frame.dots.size()) {
            t.firstPart = uint32_t(trace.parts.size());
            t.parts = r.count;
            for (uint32_t d = r.index; d < r.index + r.count; ++d) {
                const DrawDot& dot = frame.dots[d];
                PixelBox reach = dotReach(dot, r.layer, s);
                if (overGrade_[i] && !t.cutBadly) {
                    // Copied unscaled onto the window: exactly these pixels.
                    const SDL_Rect at = Painter::dotPixels({dot.centre.x, dot.centre.y}, dot.radius, window);
                    reach = {at.x, at.y, at.x + at.w, at.y + at.h};
                }
                trace.parts.push_back(clampTo(reach, trace.screen));
            }
        }
    }
    hideDotsUnderOpaqueParts(frame, window, trace);
    return true;
}

void FrameRenderer::hideDotsUnderOpaqueParts(const DrawFrame& frame, SDL_FPoint window, FrameTrace& trace) {
    struct Opaque {
        std::size_t at;
        PixelBox box;
    };
    std::vector<Opaque> opaque;
    for (std::size_t i = 0; i < frame.requests.size(); ++i) {
        const DrawRequest& r = frame.requests[i];
        const RequestTrace& t = trace.requests[i];
        if (r.kind != DrawKind::Picture || r.layer != DrawLayer::Screen || t.hidden || t.cutBadly || r.texture.empty() ||
            r.style.tint.a < 1 || r.style.blend != BlendMode::Alpha)
            continue;
        const auto [rasterW, rasterH] = TextureCache::rasterSize(r, window.y);
        // Copied unscaled onto whole pixels (see traceVisibleParts).
        const int left = int(std::round(r.rect.x * window.x)), top = int(std::round(r.rect.y * window.y));
        for (const SDL_Rect& p : TextureCache::opaqueParts(textures_->held(r.texture, rasterW, rasterH)))
            opaque.push_back({i, {left + p.x, top + p.y, left + p.x + p.w, top + p.y + p.h}});
    }
    if (opaque.empty()) return;
    for (std::size_t i = 0; i < frame.requests.size(); ++i) {
        const RequestTrace& t = trace.requests[i];
        if (frame.requests[i].kind != DrawKind::Particles || t.hidden) continue;
        for (uint32_t p = t.firstPart; p < t.firstPart + t.parts; ++p)
            for (const Opaque& o : opaque)
                if (o.at > i && o.box.contains(trace.parts[p])) {
                    trace.parts[p] = {};
                    break;
                }
    }
}

void FrameRenderer::drawBoxes(const DrawFrame& frame, const std::vector<SDL_Rect>& boxes, bool ownPicture) {
    const std::size_t count = frame.requests.size();
    std::size_t i = 0;
    auto fillBlack = [this](const std::vector<SDL_Rect>& rects) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        atPixelScale(renderer_, [&] { SDL_RenderFillRects(renderer_, rects.data(), int(rects.size())); });
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    };
    auto drawUpTo = [&](auto stop) {
        for (; i < count && !stop(frame.requests[i]); ++i) drawOrKeepAsked(frame, i);
    };
    painter_.clipTo(&clip_);
    text_.clipTo(&clip_);
    worldScale_ = windowScale_;
    if (ownPicture) {
        const SDL_Point window = windowPixels();
        std::vector<SDL_Rect> inPicture;
        for (const SDL_Rect& b : boxes) {
            // The boxes lie on whole blocks, so these products divide exactly.
            const int left = b.x * worldPictureSize_.x / window.x, top = b.y * worldPictureSize_.y / window.y;
            const int right = (b.x + b.w) * worldPictureSize_.x / window.x, bottom = (b.y + b.h) * worldPictureSize_.y / window.y;
            inPicture.push_back({left, top, right - left, bottom - top});
        }
        targetWorldPicture();
        worldScale_ = float(worldPictureSize_.y) / screen_.y;
        // Where only what lies over it changed, the world's picture holds this frame's world already: its
        // requests only keep their pictures asked for.
        if (damage_.onlyOverPicture()) {
            clip_.set({});
        } else {
            fillBlack(inPicture);
            clip_.set(inPicture);
        }
        drawUpTo(endsWorldPicture);
        clip_.clear();
        SDL_SetTextureBlendMode(worldPicture_.get(), SDL_BLENDMODE_NONE);
        if (shownWorldDrawn_) {
            if (!damage_.onlyOverPicture()) stretchIntoShownWorld(&boxes, &inPicture);
            SDL_SetRenderTarget(renderer_, nullptr);
            SDL_SetTextureBlendMode(shownWorld_.get(), SDL_BLENDMODE_NONE);
            atPixelScale(renderer_, [&] {
                for (const SDL_Rect& b : boxes) SDL_RenderCopy(renderer_, shownWorld_.get(), &b, &b);
            });
        } else {
            SDL_SetRenderTarget(renderer_, nullptr);
            atPixelScale(renderer_, [&] {
                for (std::size_t b = 0; b < boxes.size(); ++b) SDL_RenderCopy(renderer_, worldPicture_.get(), &inPicture[b], &boxes[b]);
            });
        }
        clip_.set(boxes);
        drawOverGrade(frame);
    } else {
        fillBlack(boxes);
        clip_.set(boxes);
    }
    drawUpTo([](const DrawRequest&) { return false; });
    clip_.clear();
    painter_.clipTo(nullptr);
    text_.clipTo(nullptr);
}

}  // namespace engine
