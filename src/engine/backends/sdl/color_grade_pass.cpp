#include "engine/backends/sdl/color_grade_pass.h"

#include <algorithm>
#include <cmath>

namespace engine {

GradeTerms gradeTerms(const ColorGrade& grade) {
    GradeTerms terms;
    const float saturation = std::isfinite(grade.saturation) ? clamp01(grade.saturation) : 1.0f;
    terms.greyAlpha = toByte((1 - saturation) * 0.5f);
    const float b = std::isfinite(grade.brightness) ? std::clamp(grade.brightness, 0.0f, 2.0f) : 1.0f;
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
    const float t = clamp01((std::sqrt((dx * dx + dy * dy) * 0.5f) - 0.45f) / 0.55f);
    return 1 - vignette * t * t * (3 - 2 * t);
}

bool ColorGradePass::apply(SDL_Renderer* renderer, const GradeTerms& terms) {
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    int w = 0, h = 0;
    Uint32 format = 0;
    if (!target || SDL_QueryTexture(target, &format, nullptr, &w, &h) != 0 || format != SDL_PIXELFORMAT_ARGB8888 || w <= 0 || h <= 0)
        return false;
    pixels_.resize(std::size_t(w) * std::size_t(h));
    const int pitch = w * 4;
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), pitch) != 0) return false;

    const KeepKey key{w, h, terms.vignette};
    if (terms.vignette > 0 && !(key == keepFor_)) {
        keep_.resize(pixels_.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) keep_[std::size_t(y) * std::size_t(w) + std::size_t(x)] = toByte(vignetteKeep(x, y, w, h, terms.vignette));
        keepFor_ = key;
    }
    // The grey fill as a table over one channel's values, the rest as multipliers in 1/256ths.
    const unsigned a = terms.greyAlpha;
    unsigned greyed[256];
    for (unsigned c = 0; c < 256; ++c) greyed[c] = (128 * a + c * (255 - a)) / 255;
    const float gain = 1 + float(terms.gain) / 255;
    auto multiplier = [&](float f) { return unsigned(std::lround(std::clamp(f * gain, 0.0f, 2.0f) * 256)); };
    const unsigned mr = multiplier(terms.factor.r), mg = multiplier(terms.factor.g), mb = multiplier(terms.factor.b);
    const bool vignetted = terms.vignette > 0;
    constexpr unsigned kScale = 255 * 256;
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        const Uint32 p = pixels_[i];
        const unsigned k = vignetted ? keep_[i] : 255;
        const unsigned r = std::min(255u, (greyed[(p >> 16) & 0xFF] * mr * k + kScale / 2) / kScale);
        const unsigned g = std::min(255u, (greyed[(p >> 8) & 0xFF] * mg * k + kScale / 2) / kScale);
        const unsigned b = std::min(255u, (greyed[p & 0xFF] * mb * k + kScale / 2) / kScale);
        pixels_[i] = (p & 0xFF000000u) | (r << 16) | (g << 8) | b;
    }
    return SDL_UpdateTexture(target, nullptr, pixels_.data(), pitch) == 0;
}

}  // namespace engine
