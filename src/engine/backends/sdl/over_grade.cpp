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
        if (r.kind == DrawKind::Light) underLights_.push_back({{r.rect.x, r.rect.y}, r.rect.w, r.style.tint, r.intensity});
        if (r.kind == DrawKind::Fill) {
            const Color c = r.style.tint;
            underAdded_ = {underAdded_.r + clamp01(c.r) * c.a, underAdded_.g + clamp01(c.g) * c.a, underAdded_.b + clamp01(c.b) * c.a, 0};
        }
    }
}

void FrameRenderer::drawOverGrade(const DrawFrame& frame) {
    if (gradeAt_ == kNoGrade || hidden_[gradeAt_]) return;
    const GradeTerms terms = gradeTerms(frame.grades[frame.requests[gradeAt_].index]);
    const SDL_FPoint scale = renderScale(renderer_);
    const int width = std::max(1, int(std::lround(screen_.x * scale.x))), height = std::max(1, int(std::lround(screen_.y * scale.y)));
    for (std::size_t i = 0; i < gradeAt_; ++i) {
        if (!overGrade_[i] || hidden_[i]) continue;
        const DrawRequest& r = frame.requests[i];
        for (uint32_t d = r.index; d < r.index + r.count && d < frame.dots.size(); ++d) {
            const DrawDot& dot = frame.dots[d];
            // The light the pixel at its centre gets, as a light's disc adds it (see lightFalloff).
            Color lit{dot.color.r + underAdded_.r, dot.color.g + underAdded_.g, dot.color.b + underAdded_.b, dot.color.a};
            for (const Light& light : underLights_) {
                if (!(light.radius > 0) || !(light.intensity > 0)) continue;
                const float distance = std::hypot(dot.centre.x - light.centre.x, dot.centre.y - light.centre.y) / light.radius;
                const float near = 1 - std::min(1.0f, distance), weight = near * near * light.color.a;
                lit.r += clamp01(light.color.r * light.intensity) * weight;
                lit.g += clamp01(light.color.g * light.intensity) * weight;
                lit.b += clamp01(light.color.b * light.intensity) * weight;
            }
            lit = {clamp01(lit.r), clamp01(lit.g), clamp01(lit.b), lit.a};
            const int x = std::clamp(int(dot.centre.x * scale.x), 0, width - 1), y = std::clamp(int(dot.centre.y * scale.y), 0, height - 1);
            const float keep = terms.vignette > 0 ? vignetteKeep(x, y, width, height, terms.vignette) : 1.0f;
            painter_.drawDot({dot.centre.x, dot.centre.y}, dot.radius, gradedColor(terms, lit, keep));
        }
    }
}

}  // namespace engine
