/*
 * Turns a colour grade into a few terms and applies them to the pixels of a software render
 * target. For each area, apply() reads a band of rows, adds the soft lights, shades every pixel
 * and writes the band back. The vignette weights and tinted discs are kept between calls and made
 * again only when their inputs change. apply() has to prepare both before any band is worked on,
 * because the row code indexes them directly.
 */
#include "engine/backends/sdl/color_grade_pass.h"

#include <algorithm>
#include <cmath>

namespace engine {

GradeTerms gradeTerms(const ColorGrade& grade) {
    GradeTerms terms;
    const float saturation = std::isfinite(grade.saturation) ? clamp01(grade.saturation) : 1.0f;
    // Halved, so a saturation of 0 lays grey over at about half strength and does not remove the
    // colour entirely.
    terms.greyAlpha = toByte((1 - saturation) * 0.5f);
    const float b = std::isfinite(grade.brightness) ? std::clamp(grade.brightness, 0.0f, 2.0f) : 1.0f;
    // Brightness is split at one: 0.6 darkens through the factor with no gain, while 1.5 leaves
    // the factor at the tint and puts the extra 0.5 in the gain.
    const float dim = std::min(b, 1.0f);
    terms.factor = {grade.tint.r * dim, grade.tint.g * dim, grade.tint.b * dim, 1};
    terms.vignette = std::isfinite(grade.vignette) ? clamp01(grade.vignette) : 0.0f;
    terms.gain = b > 1 ? toByte(b - 1) : 0;
    return terms;
}

float vignetteKeep(int x, int y, int width, int height, float vignette) {
    const float halfW = float(width) * 0.5f, halfH = float(height) * 0.5f;
    // 0 at the centre, 1 at the corners; dark from about half way out.
    const float dx = (float(x) + 0.5f - halfW) / halfW, dy = (float(y) + 0.5f - halfH) / halfH;
    // The darkening starts at distance 0.45 and follows a smooth step. At 0.725, t is 0.5 and the
    // step is 0.5, so a vignette of 1 keeps half the colour.
    const float t = clamp01((std::sqrt((dx * dx + dy * dy) * 0.5f) - 0.45f) / 0.55f);
    return 1 - vignette * t * t * (3 - 2 * t);
}

float radialDistance(int x, int y, int side) {
    const float half = float(side) * 0.5f;
    const float dx = (float(x) + 0.5f - half) / half, dy = (float(y) + 0.5f - half) / half;
    return std::sqrt(dx * dx + dy * dy) / std::sqrt(2.0f);
}

float lightFalloff(float distance) {
    // radialDistance() is 1 at the corners, so the middle of a side lies at 1 / sqrt(2). Scaling
    // makes r reach 1 there, and the corners beyond it get nothing. Half way to the rim the light
    // is 0.25.
    const float r = std::min(1.0f, distance * std::sqrt(2.0f));
    return (1 - r) * (1 - r);
}

bool drawsInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // A renderer that cannot be queried counts as not software.
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void ColorGradePass::prepare(int w, int h, const GradeTerms& terms) {
    if (w <= 0 || h <= 0) return;
    // Sized for bands of the full width, so the narrower areas of a pass with boxes fit too.
    pixels_.resize(std::size_t(w) * kBandRows);
    const KeepKey key{w, h, terms.vignette};
    // Without a vignette the weights are neither made nor read; the old table and its key stay,
    // ready for the same vignette to return.
    if (terms.vignette > 0 && !(key == keepFor_)) {
        keep_.resize(std::size_t(w) * std::size_t(h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) keep_[std::size_t(y) * std::size_t(w) + std::size_t(x)] = toByte(vignetteKeep(x, y, w, h, terms.vignette));
        keepFor_ = key;
    }
}

bool ColorGradePass::worksOn(SDL_Renderer* renderer) {
    if (!drawsInSoftware(renderer)) return false;
    // Null when drawing goes to the window itself, which is not worked on.
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    int w = 0, h = 0;
    Uint32 format = 0;
    // Both keep red, green and blue in the same bytes; the top byte is left as it is.
    return target && SDL_QueryTexture(target, &format, nullptr, &w, &h) == 0 && w > 0 && h > 0 &&
           (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888);
}

namespace {

// What SDL's additive copy of a white pixel of that alpha, tinted, adds to each channel, in its whole steps:
// alpha * tint.a / 255, then each channel tint * that / 255. The top byte is zero.
Uint32 addedBy(SDL_Color tint, Uint8 discAlpha) {
    // Every division drops its remainder, and the order matters for matching. Disc alpha 255 with
    // tint alpha 128 gives 128; a red of 200 then adds 200 * 128 / 255 = 100.
    const Uint32 alpha = Uint32(discAlpha) * tint.a / 255;
    return (tint.r * alpha / 255) << 16 | (tint.g * alpha / 255) << 8 | (tint.b * alpha / 255);
}

Uint8 discAlpha(int x, int y, int side) { return toByte(lightFalloff(radialDistance(x, y, side))); }

// Each byte of row plus the same byte of added, at most 255: on bytes, so the compiler adds many at once.
void addClamped(Uint32* row, const Uint32* added, std::size_t count) {
    // The added top byte is zero, so the row's own top byte passes through unchanged.
    auto* to = reinterpret_cast<Uint8*>(row);
    const auto* from = reinterpret_cast<const Uint8*>(added);
    for (std::size_t i = 0; i < count * 4; ++i) to[i] = Uint8(std::min(255, int(to[i]) + int(from[i])));
}

// Built twice where the compiler can, and the wider one chosen when the program loads on a processor that
// has it: twice the pixels per step, with the same arithmetic (no fused multiply-add), so the same result.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define WIDER_WHERE_AVAILABLE __attribute__((target_clones("avx2", "default")))
#else
#define WIDER_WHERE_AVAILABLE
#endif

// The grade's arithmetic on each channel, with no table and no branch, so the compiler works on several
// pixels at once: c -> (c * (1 - a) + grey * a) * factor * gain * keep.
struct Shade {
    explicit Shade(const GradeTerms& terms) {
        // The divisions by 255 below cancel the keep weight, which arrives as 0..255; a keep of
        // 255 therefore means no darkening.
        const float a = float(terms.greyAlpha) / 255, gain = 1 + float(terms.gain) / 255;
        grey = 128 * a;
        kept = 1 - a;
        r = terms.factor.r * gain / 255;
        g = terms.factor.g * gain / 255;
        b = terms.factor.b * gain / 255;
    }
    Uint32 pixel(Uint32 p, float keep) const {
        auto channel = [&](int shift, float factor) {
            const float c = float((p >> shift) & 0xFF);
            // The half rounds to the nearest step, and the limit of 255 is applied before the
            // shift so that a bright channel cannot spill into its neighbour.
            return Uint32(std::min(255.0f, (c * kept + grey) * factor * keep + 0.5f)) << shift;
        };
        return (p & 0xFF000000u) | channel(16, r) | channel(8, g) | channel(0, b);
    }
    float grey, kept, r, g, b;
};

}  // namespace

// Uses the same terms as the pixel pass, but stays in floats without rounding to bytes. Here keep
// is 0..1, hence the extra 255 to match the scale Shade expects.
Color gradedColor(const GradeTerms& terms, Color color, float keep) {
    const Shade shade(terms);
    auto channel = [&](float c, float factor) { return std::min(255.0f, (c * 255 * shade.kept + shade.grey) * factor * keep * 255) / 255; };
    return {channel(color.r, shade.r), channel(color.g, shade.g), channel(color.b, shade.b), color.a};
}

namespace {

// `keep`: the vignette's weight of each pixel, 255 for all when null.
WIDER_WHERE_AVAILABLE void shadeRow(const Shade& shade, Uint32* row, std::size_t count, const Uint8* keep) {
    if (keep)
        for (std::size_t x = 0; x < count; ++x) row[x] = shade.pixel(row[x], float(keep[x]));
    else
        for (std::size_t x = 0; x < count; ++x) row[x] = shade.pixel(row[x], 255.0f);
}

// The corner is left out on purpose: equal discs in different places share one table.
bool sameDisc(int side, SDL_Color tint, const AddedDisc& d) {
    return side == d.side && tint.r == d.tint.r && tint.g == d.tint.g && tint.b == d.tint.b && tint.a == d.tint.a;
}

}  // namespace

void ColorGradePass::prepareDisc(const AddedDisc& disc) {
    // A disc of the largest held side takes 1024 * 1024 * 4 bytes, which is the whole of
    // kHeldBytes by itself.
    if (disc.side < 1 || disc.side > kLargestHeld) return;
    if (std::any_of(tinted_.begin(), tinted_.end(), [&](const TintedDisc& t) { return sameDisc(t.side, t.tint, disc); })) return;
    TintedDisc made{disc.side, disc.tint, std::vector<Uint32>(std::size_t(disc.side) * std::size_t(disc.side))};
    for (int y = 0; y < disc.side; ++y)
        for (int x = 0; x < disc.side; ++x)
            made.added[std::size_t(y) * std::size_t(disc.side) + std::size_t(x)] = addedBy(disc.tint, discAlpha(x, y, disc.side));
    tinted_.push_back(std::move(made));
}

// Makes missing tables, drops unused ones, and only then takes pointers, since both adding and
// erasing can move the elements of tinted_. The pointers keep the order of discs, because
// addDiscs() looks them up by the same index.
void ColorGradePass::holdTintedDiscs(std::span<const AddedDisc> discs) {
    for (const AddedDisc& disc : discs) prepareDisc(disc);
    std::size_t bytes = 0;
    for (const TintedDisc& t : tinted_) bytes += t.added.size() * sizeof(Uint32);
    // Tables this pass needs stay even when they alone exceed the limit.
    if (bytes > kHeldBytes)
        std::erase_if(tinted_, [&](const TintedDisc& t) {
            return std::none_of(discs.begin(), discs.end(), [&](const AddedDisc& d) { return sameDisc(t.side, t.tint, d); });
        });
    tintedOf_.clear();
    for (const AddedDisc& disc : discs) {
        const auto held = std::find_if(tinted_.begin(), tinted_.end(), [&](const TintedDisc& t) { return sameDisc(t.side, t.tint, disc); });
        tintedOf_.push_back(held != tinted_.end() ? &*held : nullptr);
    }
}

void ColorGradePass::addDiscs(Uint32* row, int y, int left, int width, std::span<const AddedDisc> discs) {
    for (std::size_t i = 0; i < discs.size(); ++i) {
        const AddedDisc& disc = discs[i];
        const int dy = y - disc.corner.y;
        // The part of the disc inside the row's span, in target pixels. With left 100, width 50,
        // and a disc of side 20 at x = 90, it runs from 100 to 110 and starts at the disc's column
        // 10.
        const int from = std::max(left, disc.corner.x), to = std::min(left + width, disc.corner.x + disc.side);
        if (dy < 0 || dy >= disc.side || from >= to) continue;
        const Uint32* added = nullptr;
        if (const TintedDisc* held = tintedOf_[i]) {
            added = held->added.data() + std::size_t(dy) * std::size_t(disc.side) + std::size_t(from - disc.corner.x);
        } else {
            // No table is held for this side, so just the visible part of the row is worked out.
            discRow_.resize(std::size_t(to - from));
            for (int x = from; x < to; ++x) discRow_[std::size_t(x - from)] = addedBy(disc.tint, discAlpha(x - disc.corner.x, dy, disc.side));
            added = discRow_.data();
        }
        addClamped(row + (from - left), added, std::size_t(to - from));
    }
}

bool ColorGradePass::apply(SDL_Renderer* renderer, const GradeTerms& terms, std::span<const AddedDisc> discs,
                           const std::vector<SDL_Rect>* boxes) {
    if (!worksOn(renderer)) return false;
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    int w = 0, h = 0;
    Uint32 format = 0;
    SDL_QueryTexture(target, &format, nullptr, &w, &h);
    prepare(w, h, terms);
    holdTintedDiscs(discs);
    const SDL_Rect whole{0, 0, w, h};
    bool changed = false, failed = false;
    for (const SDL_Rect& box : boxes ? std::span<const SDL_Rect>(*boxes) : std::span<const SDL_Rect>(&whole, 1)) {
        SDL_Rect area;
        // A box wholly outside the picture is skipped and counts as neither a change nor a
        // failure.
        if (!SDL_IntersectRect(&box, &whole, &area)) continue;
        if (applyTo(renderer, target, format, w, area, terms, discs))
            changed = true;
        else
            failed = true;
    }
    // Once some pixels are changed the answer is true even if another box failed, as false would
    // have the caller grade the changed ones a second time. Having nothing to do is also a
    // success.
    return changed || !failed;
}

bool ColorGradePass::applyTo(SDL_Renderer* renderer, SDL_Texture* target, Uint32 format, int width, const SDL_Rect& area,
                             const GradeTerms& terms, std::span<const AddedDisc> discs) {
    const Shade shade(terms);
    const int pitch = area.w * 4;
    bool changed = false;
    // The last band may be shorter: an area 40 rows high is done as 16, 16 and 8.
    for (int top = area.y; top < area.y + area.h; top += kBandRows) {
        const SDL_Rect band{area.x, top, area.w, std::min(kBandRows, area.y + area.h - top)};
        if (SDL_RenderReadPixels(renderer, &band, format, pixels_.data(), pitch) != 0) break;
        for (int y = band.y; y < band.y + band.h; ++y) {
            Uint32* row = pixels_.data() + std::size_t(y - band.y) * std::size_t(area.w);
            // Lights go in before the shading, so they are graded along with the picture.
            addDiscs(row, y, area.x, area.w, discs);
            // The weights are laid out over the whole picture, while the row buffer holds only the
            // area's columns, so the two need different offsets.
            const std::size_t keepAt = std::size_t(y) * std::size_t(width) + std::size_t(area.x);
            shadeRow(shade, row, std::size_t(area.w), terms.vignette > 0 ? keep_.data() + keepAt : nullptr);
        }
        if (SDL_UpdateTexture(target, &band, pixels_.data(), pitch) != 0) break;
        // Set only after a band is written back; a failed read or write ends the loop, with the
        // earlier bands already graded.
        changed = true;
    }
    return changed;
}

}  // namespace engine
