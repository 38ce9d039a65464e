#pragma once
// A colour grade over a picture of ours (the world's), worked out on its pixels in one pass: SDL's software
// blend passes cost several times more on a full screen (a grey fill, a multiply by the shade, a gain). A GPU
// blends them for next to nothing, and reading its pixels back would cost more: there the passes stay.
#include <cstdint>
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

// SDL's software renderer: its pictures are in memory, and reading them costs a copy.
bool drawsInSoftware(SDL_Renderer* renderer);

class ColorGradePass {
public:
    // Grades the renderer's target texture in place, only inside `boxes` (its pixels) when given; false
    // (nothing changed) when the renderer draws on the window or on a GPU, or the pixels cannot be read or
    // written back.
    bool apply(SDL_Renderer* renderer, const GradeTerms& terms, const std::vector<SDL_Rect>* boxes = nullptr);
    // Makes what the first apply() on a width x height picture would make (its buffers, the vignette's
    // weights), so that one only grades.
    void prepare(int width, int height, const GradeTerms& terms);

private:
    // Grades `area` of a width x height picture whose pixels `pixels` holds, row by row.
    void shade(Uint32* pixels, const SDL_Rect& area, int width, const GradeTerms& terms) const;

    std::vector<Uint32> pixels_;
    std::vector<Uint8> keep_;  // vignetteKeep as bytes, for keepFor_
    struct KeepKey {
        int width = 0, height = 0;
        float vignette = -1;
        bool operator==(const KeepKey&) const = default;
    } keepFor_;
};

}  // namespace engine
