// Progress bars and rings: an image shown only in part.

#include <cmath>

#include "platform/ui/graphic.h"

namespace tov {

namespace {
constexpr int kRadialSteps = 256;

// The picture with everything outside the swept angle made clear. The sweep starts at the top
// and runs clockwise (counter-clockwise when reversed).
ImagePtr sweep(const Image& src, float amount, bool reversed) {
    auto out = std::make_shared<Image>(src.width, src.height);
    out->pixels = src.pixels;
    float cx = src.width / 2.0f, cy = src.height / 2.0f;
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            float dx = x + 0.5f - cx, dy = cy - (y + 0.5f);
            float t = std::atan2(dx, dy) / (2 * kPi);
            if (t < 0) t += 1;
            if (reversed) t = 1 - t;
            if (t > amount) out->pixels[(size_t(y) * size_t(src.width) + size_t(x)) * 4 + 3] = 0;
        }
    return out;
}
}  // namespace

void UiImage::paintFilled(const UiPaint& p) {
    float amount = clamp01(fillAmount);
    if (amount <= 0) return;
    Quad2D q;
    q.color = shownColor(p.alpha);
    q.rect = p.rect;
    q.image = image;
    if (fillMethod == FillMethod::Horizontal) {
        q.rect.w = p.rect.w * amount;
        q.uv = {fillReversed ? 1 - amount : 0, 0, amount, 1};
        if (fillReversed) q.rect.x = p.rect.x + p.rect.w - q.rect.w;
    } else if (fillMethod == FillMethod::Vertical) {
        q.rect.h = p.rect.h * amount;
        // From the bottom: the picture's lower rows, which have the larger v.
        q.uv = {0, fillReversed ? 0 : 1 - amount, 1, amount};
        if (fillReversed) q.rect.y = p.rect.y + p.rect.h - q.rect.h;
    } else {
        static const ImagePtr square = std::make_shared<Image>(64, 64, Color{1, 1, 1, 1});
        ImagePtr src = image ? image : square;
        int step = int(std::lround(amount * kRadialSteps));
        if (step != radialStep_ || fillReversed != radialReversed_ || src != radialSource_ ||
            src->version != radialVersion_) {
            radialMasked_ =
                step >= kRadialSteps ? src : sweep(*src, float(step) / kRadialSteps, fillReversed);
            radialSource_ = src;
            radialVersion_ = src->version;
            radialStep_ = step;
            radialReversed_ = fillReversed;
        }
        q.image = radialMasked_;
    }
    q.cornerRadius = std::min(cornerRadius * p.scale, std::min(q.rect.w, q.rect.h) / 2);
    p.add(std::move(q));
}

}  // namespace tov
