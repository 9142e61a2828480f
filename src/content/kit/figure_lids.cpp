// Eyelids: thin sheets of skin over each eye. An upper lid is gathered along the top of the eye
// while it is open and drawn down toward the lower lash, its edge a heavy dark lash; a lower lid
// is gathered along the bottom and pushed up (a smile's cheek, a happy closed eye).
#include "content/kit/face_parts.h"

namespace tov::kit {
namespace {

float eyeTop(float o) { return 27 - 9 * o * o; }      // mm above the eye line, o -1..1 across
float eyeBottom(float o) { return -21 + 7 * o * o; }  // mm
float across(const float (&v)[3], float o) {          // inner, middle, outer through o
    return v[1] + 0.5f * (v[2] - v[0]) * o + (0.5f * (v[2] + v[0]) - v[1]) * o * o;
}

/// One lid's rows at one column, from its gathered edge toward the moving one: how far each row
/// has come (mm), with a band of `lash` mm at the moving edge. The band's inner row is doubled,
/// once in skin and once in the lash's colour, so each band keeps one colour.
constexpr int kLidRows = 5;
std::array<float, kLidRows> lidRows(float travel, float lash) {
    float band = std::min(lash, std::max(travel, 0.0f)), body = travel - band;
    return {0, 0.5f * body, body, body, travel};
}

Feature lid(const PartContext& c, float eye, int cols, bool upper) {
    return [&c, eye, cols, upper](const FacePose& p) {
        std::vector<FeaturePoint> out(size_t(cols) * kLidRows);
        for (int q = 0; q < cols; ++q) {
            float u = -1 + 2 * float(q) / float(cols - 1), o = u * (eye > 0 ? 1.0f : -1.0f);
            // The outer half reaches further, past the picture's lash flick, so a shut eye hides it.
            float x = eye + u * (o > 0 ? 34.0f : 25.0f), top = eyeTop(o), bottom = eyeBottom(o),
                  height = top - bottom;
            float share = across(upper ? p.upper : p.lower, o);
            // The upper lash is heaviest toward the outer corner; the lower one is fine.
            // The lashes end at the eye's corners, past which the lid is only skin: the upper one
            // at its lid's ends, so that it still hides the drawn lash's flick, the lower one at the
            // corners of the eye itself, so that a raised lower lid draws no crease beyond them.
            float ends = upper ? clamp01((1 - std::abs(o)) / 0.28f) : clamp01((20 - std::abs(x - eye)) / 5);
            auto rows = lidRows(share * height, ends * (upper ? 2.8f + 1.4f * std::max(o, 0.0f) : 0.9f));
            for (int r = 0; r < kLidRows; ++r) {
                // Rows run down the face: the upper lid from its top, the lower from its moving edge.
                int k = upper ? r : kLidRows - 1 - r;
                float y = upper ? top - rows[size_t(k)] : bottom + rows[size_t(k)];
                FeaturePoint f = onFace(c, x, y, upper ? 1.5f : 1.1f);
                f.uv = k >= 3 ? lashUv() : kSkinUv;
                out[size_t(r * cols + q)] = f;
            }
        }
        return out;
    };
}

}  // namespace

void addLids(FigureMeshBuilder& b, const PartContext& c, std::vector<BlendShape>& shapes) {
    const int cols = b.scaled(7, 5);
    for (float eye : {-kEyeX, kEyeX})
        // The doubled row is the band's inner edge: third from the top on an upper lid, second on
        // a lower one, whose rows run from its moving edge down.
        for (bool upper : {true, false})
            // A few metres off only the upper lids are kept: enough to blink with.
            if (upper || b.detail() >= 1)
                addFeature(b, shapes, cols, kLidRows, lid(c, eye, cols, upper), upper ? 1u << 2 : 1u << 1);
}

}  // namespace tov::kit
