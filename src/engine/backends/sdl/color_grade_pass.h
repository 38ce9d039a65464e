#pragma once
// A colour grade over a picture of ours (the world's), worked out on its pixels in one pass: SDL's software
// blend passes cost several times more on a full screen (a grey fill, a multiply by the shade, a gain). A GPU
// blends them for next to nothing, and reading its pixels back would cost more: there the passes stay.
// The soft lights drawn just before the grade are added in the same pass, as SDL's additive copies would add
// them, so the picture's pixels are read and written once.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/backends/sdl/sdl_handles.h"
#include "engine/render/color_grade.h"

namespace engine {

// The grade as the passes apply it, in the order: grey laid over at greyAlpha (saturation), times
// factor * vignetteKeep (tint, darkening, vignette), times 1 + gain / 255 (brightness above one).
struct GradeTerms {
    Uint8 greyAlpha = 0;
    Color factor{1, 1, 1, 1};
    float vignette = 0;
    Uint8 gain = 0;
};
GradeTerms gradeTerms(const ColorGrade& grade);
// How much of the colour the vignette keeps at pixel (x, y) of a width x height picture, 0..1.
float vignetteKeep(int x, int y, int width, int height, float vignette);
// A colour (0..1) as the pass grades a pixel of it where the vignette keeps `keep`; alpha is kept.
Color gradedColor(const GradeTerms& terms, Color color, float keep);

// SDL's software renderer: its pictures are in memory, and reading them costs a copy.
bool drawsInSoftware(SDL_Renderer* renderer);

// Pixel (x, y) of a side x side picture: its centre's distance from the picture's, 0 at the centre, 1 at the
// corners.
float radialDistance(int x, int y, int side);
// A light's disc at that distance: full at the centre, falling off quadratically to nothing at the rim, so
// there is no visible edge where lights overlap.
float lightFalloff(float distance);

// A light's disc (a white side x side picture whose alpha is lightFalloff(radialDistance)) copied unscaled
// with its top-left pixel on `corner`, tinted by `tint` (colour and alpha modulation), in SDL's additive
// blending.
struct AddedDisc {
    int side = 0;
    SDL_Point corner{0, 0};
    SDL_Color tint{0, 0, 0, 0};
};

class ColorGradePass {
public:
    // Whether apply() works on what the renderer draws on now: a picture of ours in software.
    static bool worksOn(SDL_Renderer* renderer);
    // Adds the discs to the renderer's target texture and grades it, in place, only inside `boxes` (its
    // pixels; boxes that do not overlap) when given: each pixel comes out as a pass over the whole picture
    // makes it. False when it could not change anything (SDL's passes have to do it): !worksOn(renderer), or
    // the pixels could not be read or written back.
    bool apply(SDL_Renderer* renderer, const GradeTerms& terms, std::span<const AddedDisc> discs = {},
               const std::vector<SDL_Rect>* boxes = nullptr);
    // Makes what the first apply() on a width x height picture would make (its buffers, the vignette's
    // weights), so that one only grades.
    void prepare(int width, int height, const GradeTerms& terms);
    // Makes what the first apply() adding a disc of that side and tint would make.
    void prepareDisc(const AddedDisc& disc);
    // Discs held tinted, one per side and tint.
    std::size_t tintedDiscs() const { return tinted_.size(); }

private:
    // Rows read, worked on and written back at a time: they stay in the cache between the three.
    static constexpr int kBandRows = 16;
    // What a disc adds to each pixel it covers, made once for its side and tint; a larger disc is worked out
    // row by row as it is added. Beyond kHeldBytes, those the pass does not use go (a zoom changes the sides
    // every frame).
    static constexpr int kLargestHeld = 1024;
    static constexpr std::size_t kHeldBytes = std::size_t(4) << 20;
    struct TintedDisc {
        int side;
        SDL_Color tint;
        std::vector<Uint32> added;
    };
    void holdTintedDiscs(std::span<const AddedDisc> discs);
    void addDiscs(Uint32* row, int y, int left, int width, std::span<const AddedDisc> discs);
    // The pass over `area` of a width x height target, inside it; false when nothing was changed.
    bool applyTo(SDL_Renderer* renderer, SDL_Texture* target, Uint32 format, int width, const SDL_Rect& area,
                 const GradeTerms& terms, std::span<const AddedDisc> discs);
    std::vector<Uint32> pixels_;
    std::vector<Uint8> keep_;  // vignetteKeep as bytes, for keepFor_
    struct KeepKey {
        int width = 0, height = 0;
        float vignette = -1;
        bool operator==(const KeepKey&) const = default;
    } keepFor_;
    std::vector<TintedDisc> tinted_;
    std::vector<const TintedDisc*> tintedOf_;  // for each disc of the pass, null when worked out by row
    std::vector<Uint32> discRow_;             // a row of a disc worked out as it is added
};

}  // namespace engine
