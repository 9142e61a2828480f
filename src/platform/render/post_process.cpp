/*
 * Finds a camera's picture settings and does the lens and colour arithmetic for them.
 * circleOfConfusionMm turns metres into a blur diameter on the sensor, and blurRadiusPixels halves
 * it, scales it to the picture and gives it a sign; saturate works separately, from luminance.
 */
#include "platform/render/post_process.h"

#include <algorithm>
#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/scene/object.h"

namespace tov {

PostProcessVolume* PostProcessVolume::of(const Camera& camera) {
    auto* v = camera.object().get<PostProcessVolume>();
    return v && v->activeAndEnabled() ? v : nullptr;
}

float circleOfConfusionMm(const DepthOfField& dof, float distance) {
    float f = std::max(dof.focalLength, 1.0f);
    float n = std::max(dof.aperture, 0.1f);
    // A lens cannot focus nearer than its focal length; just beyond it the blur grows without bound.
    float focus = std::max(dof.focusDistance * 1000, f * 1.01f);
    float at = std::max(distance * 1000, 1.0f);
    // With the default lens (50 mm, f/5.6, focused at 10 m), a point at 20 m gives 2500 / (5.6 *
    // 9950) * 0.5, about 0.022 mm.
    return f * f / (n * (focus - f)) * std::abs(at - focus) / at;
}

float blurRadiusPixels(const DepthOfField& dof, float distance, int pictureHeight) {
    float r = circleOfConfusionMm(dof, distance) * 0.5f / kSensorHeightMm * float(pictureHeight);
    return distance < dof.focusDistance ? -r : r;
}

float luminance(Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

Color saturate(Color c, float saturation) {
    float y = luminance(c), k = 1 + std::clamp(saturation, -100.0f, 100.0f) / 100;
    auto channel = [&](float v) { return std::clamp(y + (v - y) * k, 0.0f, 1.0f); };
    return {channel(c.r), channel(c.g), channel(c.b), c.a};
}

}  // namespace tov
