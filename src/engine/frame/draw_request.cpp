/*
 * Collects a frame's draw requests and boils them down to 64-bit signatures. A request holds an
 * index into the frame's texts, dots or grades where its kind needs more data, so its signature is
 * taken together with the frame. frameSignature feeds in the frame's own settings and then each
 * request's signature in list order. A new field that affects drawing must be added here too, or a
 * change in it goes unnoticed.
 */
#include "engine/frame/draw_request.h"

#include "engine/frame/frame_signature.h"

namespace engine {

// The screen size and render scale, which frameSignature also reads, stay as they were.
void DrawFrame::clear() {
    requests.clear();
    texts.clear();
    dots.clear();
    grades.clear();
    ownLines.clear();
    hasWorld = false;
}

// The reference is good only until the next add, which may move the whole list.
DrawRequest& DrawFrame::add(DrawKind kind, DrawLayer layer, DrawRect rect) {
    DrawRequest& r = requests.emplace_back();
    r.kind = kind;
    r.layer = layer;
    r.rect = rect;
    return r;
}

namespace {

void addStyle(FrameSignature& s, const QuadStyle& q) {
    s.addAll(q.rotationDegrees, q.flipX, q.flipY, q.tint, int(q.fill), q.fillAmount, q.fillReversed, int(q.blend));
}

void addText(FrameSignature& s, const DrawText& text) {
    const TextStyle& t = text.style;
    s.addAll(t.pixelSize, int(t.horizontal), int(t.vertical), t.color, t.wrap, t.shrinkToFit, t.minPixelSize);
    // The counts mark where lines and runs end; without them, two lines of one run each would feed
    // in the same values as one line of two runs.
    s.add(int(text.lines->size()));
    for (const TextLine& line : *text.lines) {
        s.add(int(line.runs.size()));
        for (const TextRun& r : line.runs) {
            s.add(r.text);
            // A run without a colour of its own feeds in -1 per channel, which keeps it apart from
            // a run set to white.
            s.add(r.color.value_or(Color{-1, -1, -1, -1}));
        }
    }
}

}  // namespace

uint64_t requestSignature(const DrawFrame& frame, const DrawRequest& r) { return requestSignature(frame, r, r.rect); }

// Uses `placed` in place of r.rect, which is not read here.
uint64_t requestSignature(const DrawFrame& frame, const DrawRequest& r, const DrawRect& placed) {
    FrameSignature s;
    s.addAll(int(r.kind), int(r.layer), placed.x, placed.y, placed.w, placed.h);
    switch (r.kind) {
        case DrawKind::Picture:
        case DrawKind::TiledPicture:
            addStyle(s, r.style);
            s.add(int(r.texture.size()));
            s.add(r.texture);
            s.addAll(r.rasterWidth, r.rasterHeight);
            break;
        case DrawKind::Fill: s.addAll(r.style.tint, int(r.style.blend)); break;
        case DrawKind::Text: addText(s, frame.texts[r.index]); break;
        case DrawKind::Particles:
            // Index 10 with count 3 covers dots 10, 11 and 12.
            for (uint32_t i = r.index; i < r.index + r.count; ++i)
                s.addAll(frame.dots[i].centre.x, frame.dots[i].centre.y, frame.dots[i].radius, frame.dots[i].color);
            break;
        case DrawKind::Light: s.addAll(r.style.tint, r.intensity); break;
        case DrawKind::ColorGrade: {
            const ColorGrade& g = frame.grades[r.index];
            s.addAll(g.tint, g.brightness, g.saturation, g.vignette);
            break;
        }
    }
    return s.value();
}

uint64_t frameSignature(const DrawFrame& frame) {
    FrameSignature s;
    s.addAll(frame.screen.x, frame.screen.y, frame.renderScale, frame.hasWorld);
    for (const DrawRequest& r : frame.requests) s.addBits(requestSignature(frame, r));
    return s.value();
}

}  // namespace engine
