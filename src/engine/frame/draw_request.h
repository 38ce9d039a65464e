#pragma once
// One frame as a list of draw requests, back to front, in drawing coordinates (the input model's screen
// size, y down). The engine fills it from what is shown; a backend only executes it, resolving each texture
// key to a picture of its own. The list is also what tells two frames apart (see frameSignature).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/color_grade.h"
#include "engine/render/quad_style.h"
#include "engine/text/text_style.h"

namespace engine {

// World requests are drawn into a picture at the render scale, which then covers the screen; screen
// requests are drawn at full resolution over it.
enum class DrawLayer : uint8_t { World, Screen };

enum class DrawKind : uint8_t {
    Picture,       // the texture on `rect`, as `style` says
    TiledPicture,  // a world picture: one far larger than the screen may be drawn from the tiles in view
    Fill,          // `rect` in style.tint, blended by style.blend
    Text,          // texts[index] set in `rect`
    Particles,     // dots[index .. index + count)
    Light,         // a soft disc of style.tint times `intensity`, centred on (rect.x, rect.y), radius rect.w
    ColorGrade,    // grades[index] over the whole drawing area
};

struct DrawRect {
    float x = 0, y = 0, w = 0, h = 0;
};

struct DrawRequest {
    DrawKind kind = DrawKind::Picture;
    DrawLayer layer = DrawLayer::World;
    DrawRect rect;
    QuadStyle style;
    std::string texture;  // a picture's resource path; empty: plain white
    // The raster a picture is asked for; 0 x 0: its shown size in real pixels.
    int rasterWidth = 0, rasterHeight = 0;
    float intensity = 1;
    uint32_t index = 0, count = 0;
};

struct DrawText {
    const std::vector<TextLine>* lines = nullptr;  // valid until the next frame step
    TextStyle style;
};

struct DrawDot {
    Vec2 centre;
    float radius = 0;
    Color color;
};

struct DrawFrame {
    Vec2 screen;
    float renderScale = 1;
    bool hasWorld = false;  // a camera shows the world: the world picture is made even if nothing is in it
    const void* scene = nullptr;  // which scene's pictures these are: a new one lets the last one's go
    std::vector<DrawRequest> requests;
    std::vector<DrawText> texts;
    std::vector<DrawDot> dots;
    std::vector<ColorGrade> grades;
    std::vector<std::vector<TextLine>> ownLines;  // lines no component holds (immediate buttons' labels)

    void clear();
    DrawRequest& add(DrawKind kind, DrawLayer layer, DrawRect rect);
};

// Equal for two frames that draw the same picture: an unchanged frame need not be drawn and shown again.
uint64_t frameSignature(const DrawFrame& frame);
// The part of it one request gives: equal when the request draws the same.
uint64_t requestSignature(const DrawFrame& frame, const DrawRequest& request);
// The same with the request's rectangle given as `placed` (where a backend puts it, on whole pixels).
uint64_t requestSignature(const DrawFrame& frame, const DrawRequest& request, const DrawRect& placed);

}  // namespace engine
