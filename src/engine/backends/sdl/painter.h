#pragma once
// Drawing primitives over an SDL_Renderer, in the renderer's logical coordinates (y down).
#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/backends/sdl/clip_boxes.h"
#include "engine/backends/sdl/color_grade_pass.h"
#include "engine/backends/sdl/sdl_handles.h"
#include "engine/render/color_grade.h"
#include "engine/render/quad_style.h"

namespace engine {

// Real pixels per drawing unit under the renderer's scale: pictures are rasterised at shown size times this.
float pixelsPerDrawingUnit(SDL_Renderer* renderer);
// Real pixels per drawing unit along each axis.
SDL_FPoint renderScale(SDL_Renderer* renderer);

// Whether every pixel of the surface is fully opaque (a surface without alpha is).
bool hasOnlyOpaquePixels(const SDL_Surface* surface);
// A texture marked opaque replaces what lies under it, so an untinted copy of it needs no blending.
void markOpaque(SDL_Texture* texture);
bool isOpaque(SDL_Texture* texture);
// A picture's coverage map travels with its texture, so a copy of it at its own size draws only the parts
// the map says show. The caller keeps the map alive as long as the texture (TextureCache holds both in one
// entry). A texture carries a map or the opaque mark, never both.
class PictureCoverage;
void attachCoverage(SDL_Texture* texture, const PictureCoverage* coverage);
const PictureCoverage* coverageOf(SDL_Texture* texture);

// A soft disc of light added onto what is drawn: colour times intensity (clamped at full), radius in drawing units.
struct Light {
    SDL_FPoint centre{0, 0};
    float radius = 0;
    Color color;
    float intensity = 1;
};

// The colour (0..1) a pixel of `color` at `at` comes out with once `lights` and `added` (fills laid on in
// additive blending) are added to it and `terms` grade it where the vignette keeps `keep`; alpha is kept.
Color litAndGraded(Color color, SDL_FPoint at, std::span<const Light> lights, Color added, const GradeTerms& terms, float keep);

class Painter {
public:
    explicit Painter(SDL_Renderer* renderer) : renderer_(renderer) {}

    // `onWholePixels`: the shown rectangle's edges are moved to the nearest whole pixels of the target, so
    // pictures laid edge to edge (a picture's tiles) meet with neither a gap nor an overlap at any scale.
    void drawQuad(SDL_Texture* texture, const SDL_FRect& rect, const QuadStyle& style = {}, bool onWholePixels = false);
    void fillRect(const SDL_FRect& rect, Color color, BlendMode blend = BlendMode::Alpha);
    void drawLight(const Light& light);
    // A round dot with a soft rim, blended over what is drawn (particles).
    void drawDot(SDL_FPoint centre, float radius, Color color);
    // Whether a dot of that radius is copied from a picture of its own size onto whole pixels, so that a
    // clip cuts it as it cuts any unscaled copy; a larger one is scaled from the largest.
    static bool dotUnscaled(float radius, float pixelsPerUnit) { return dotSide(radius, pixelsPerUnit) <= kLargestDot; }
    // The target pixels such a dot is copied onto at `scale` pixels per drawing unit.
    static SDL_Rect dotPixels(SDL_FPoint centre, float radius, SDL_FPoint scale);
    // Over the whole drawing area; draw it last. On a picture of ours (the world's) in one pass over its pixels,
    // which also adds `lightsFirst`: the same as drawLight for each of them and then the grade.
    void drawColorGrade(const ColorGrade& grade, std::span<const Light> lightsFirst = {});
    // Make what the first drawLight (or drawColorGrade adding it) of that light at `pixelsPerUnit` real pixels
    // per drawing unit, and the first drawColorGrade over a width x height picture in software, would make, so
    // those only draw.
    void prepareLight(const Light& light, float pixelsPerUnit);
    void prepareColorGrade(const ColorGrade& grade, int width, int height);
    // Light discs held, one per side in pixels.
    std::size_t lightDiscs() const { return discs_.size(); }
    // Light discs held tinted for the grade's own pass, one per side and tint.
    std::size_t tintedLightDiscs() const { return gradePass_.tintedDiscs(); }
    // Whether a light of that radius is added from a disc of its own size, pixel for pixel.
    static bool lightUnscaled(float radius, float pixelsPerUnit) { return discSide(radius, pixelsPerUnit) <= kLargestDisc; }
    // While `boxes` is set, every drawing call is limited to the boxes it meets (see ClipBoxes); the colour
    // grade is worked out on the boxes alone.
    void clipTo(ClipBoxes* boxes) { clip_ = boxes; }

private:
    void drawRadial(SDL_Texture* texture, const SDL_FRect& rect, const QuadStyle& style, float amount);
    // A large upright copy that is scaled and blended (or tinted), in software: scaled first into a picture
    // kept for it, then laid over unscaled. SDL's software renderer scales it into a temporary of its own
    // that it makes, clears and lets go for every copy, which for a large picture costs more than the copy;
    // and an unscaled copy comes out the same cut by a clip as whole (see ClipBoxes). False: not such a copy.
    bool copyScaledBlended(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst);
    // Shown pixels from which a scaled copy goes through copyScaledBlended.
    static constexpr long kLargeScaledCopy = 128 * 128;
    TexturePtr stretched_;
    SDL_Point stretchedSize_{0, 0};
    Uint32 stretchedFormat_ = 0;
    SDL_FRect screenRect() const;
    // Narrows src and dst to what lies inside the drawing area; false when nothing does.
    bool cropToView(SDL_Rect& src, SDL_FRect& dst, bool flipX, bool flipY) const;
    // The upright, unflipped copy of src onto dst (on the target's pixels, one pixel for one), part by part
    // as the map says: false, and nothing drawn, when src and dst do not match pixel for pixel.
    bool copyCoveredParts(SDL_Texture* texture, const PictureCoverage& map, const SDL_Rect& src, const SDL_FRect& dst,
                          SDL_FPoint scale, const QuadStyle& style);

    template <class Draw>
    void issue(const SDL_FRect& reach, Draw draw) {
        if (clip_) return clip_->each(reach, draw);
        draw();
    }

    SDL_Renderer* renderer_;
    ClipBoxes* clip_ = nullptr;
    // A white picture of that side whose alpha is alphaAt(radialDistance), from `held` (by side) or made.
    SDL_Texture* radialOfSide(std::map<int, TexturePtr>& held, int side, float (*alphaAt)(float));
    // Light discs by their side in pixels; a larger light is scaled from the largest.
    SDL_Texture* discOfSide(int side);
    // Where and how a light's disc is added: its side, its top-left pixel when shown unscaled, its tint.
    struct PlacedLight {
        int side;
        SDL_Point corner;
        SDL_Color tint;
    };
    std::optional<PlacedLight> place(const Light& light, float pixelsPerUnit) const;
    // The side in pixels of the disc a light of that radius is shown with: drawLight and prepareLight agree.
    static int discSide(float radius, float pixelsPerUnit);
    static constexpr int kLargestDisc = 1024;
    static constexpr std::size_t kDiscSizesKept = 8;
    std::map<int, TexturePtr> discs_;
    std::vector<AddedDisc> added_;  // the lights of a grade in its pass
    static int dotSide(float radius, float pixelsPerUnit);
    static constexpr int kLargestDot = 64;
    SDL_Texture* dotOfSide(int side);
    std::map<int, TexturePtr> dots_;  // by side, as discs_
    // Tint, darkening and vignette multiply every pixel: one picture of the screen's size holds their
    // product, made again only when the grade or the size changes, and is laid over in one pass.
    TexturePtr shade_;
    struct ShadeKey {
        int width = 0, height = 0;
        Color factor;
        float vignette = -1;
        bool operator==(const ShadeKey&) const = default;
    } shadeKey_;
    SDL_Texture* shade(int width, int height, Color factor, float vignette);
    ColorGradePass gradePass_;
};

}  // namespace engine
