// FrameRenderer::placeOverGrade and drawOverGrade: rain drawn over the graded world instead of under its
// lights and grade, in the colours they would have given it.
#include <algorithm>
#include <cmath>

#include "engine/backends/sdl/color_grade_pass.h"
#include "engine/backends/sdl/frame_renderer.h"

namespace engine {

void FrameRenderer::placeOverGrade(const DrawFrame& frame) {
    overGrade_.assign(frame.requests.size(), false);
    gradeAt_ = kNoGrade;
    underLights_.clear();
    underAdded_ = {0, 0, 0, 0};
    // The world's grade is the first screen request, when there is one.
    const auto firstScreen = std::find_if(frame.requests.begin(), frame.requests.end(),
                                          [](const DrawRequest& r) { return r.layer == DrawLayer::Screen; });
    if (!frame.hasWorld || firstScreen == frame.requests.end() || firstScreen->kind != DrawKind::ColorGrade) return;
    const std::size_t grade = std::size_t(firstScreen - frame.requests.begin());
    // Right under it: particles, lights and fills that only add light, in any order.
    std::size_t from = grade;
    for (; from > 0; --from) {
        const DrawRequest& r = frame.requests[from - 1];
        const bool adds = r.kind == DrawKind::Light || (r.kind == DrawKind::Fill && r.style.blend == BlendMode::Additive);
        if (r.layer != DrawLayer::World || !(adds || r.kind == DrawKind::Particles)) break;
    }
    for (std::size_t i = from; i < grade; ++i) {
        const DrawRequest& r = frame.requests[i];
        if (r.kind == DrawKind::Particles) {
            overGrade_[i] = true;
            gradeAt_ = grade;
        }
    }
    if (gradeAt_ == kNoGrade) return;
    for (std::size_t i = from; i < grade; ++i) {
        const DrawRequest& r = frame.requests[i];
        if (r.kind == DrawKind::Light) underLights_.push_back(lightOf(r));
        if (r.kind == DrawKind::Fill) {
            const Color c = r.style.tint;
            underAdded_ = {underAdded_.r + clamp01(c.r) * c.a, underAdded_.g + clamp01(c.g) * c.a, underAdded_.b + clamp01(c.b) * c.a, 0};
        }
    }
}

void FrameRenderer::drawOverGrade(const DrawFrame& frame) {
    if (gradeAt_ == kNoGrade || hidden_[gradeAt_]) return;
    const GradeTerms terms = gradeTerms(frame.grades[frame.requests[gradeAt_].index]);
    // Drawn on the window: its pixels, for the vignette.
    const SDL_FPoint scale = windowPixelScale_;
    const SDL_Point window = windowPixels();
    const int width = std::max(1, window.x), height = std::max(1, window.y);
    for (std::size_t i = 0; i < gradeAt_; ++i) {
        if (!overGrade_[i] || hidden_[i]) continue;
        const DrawRequest& r = frame.requests[i];
        for (uint32_t d = r.index; d < r.index + r.count && d < frame.dots.size(); ++d) {
            const DrawDot& dot = frame.dots[d];
            // In a frame drawn in parts, a drop outside its boxes (one behind the dialogue box) is left out.
            if (!clip_.meets({dot.centre.x - dot.radius, dot.centre.y - dot.radius, 2 * dot.radius, 2 * dot.radius})) continue;
            const int x = std::clamp(int(dot.centre.x * scale.x), 0, width - 1), y = std::clamp(int(dot.centre.y * scale.y), 0, height - 1);
            const float keep = terms.vignette > 0 ? vignetteKeep(x, y, width, height, terms.vignette) : 1.0f;
            const SDL_FPoint centre{dot.centre.x, dot.centre.y};
            painter_.drawDot(centre, dot.radius, litAndGraded(dot.color, centre, underLights_, underAdded_, terms, keep));
        }
    }
}

}  // namespace engine
