// The broken heart: a plump pink heart in two halves along a jagged crack, over a head.
#include <cmath>

#include "content/kit/effects.h"
#include "content/kit/solids.h"
#include "platform/render/camera.h"
#include "platform/render/renderers.h"
#include "platform/scene/object.h"

namespace tov::kit {

namespace {

constexpr float kUnit = 0.3f / 32;  ///< metres per unit of the heart's curve: 0.3 m across

// A point of the heart's outline in its own units: t = 0 is the notch at (0, 5), t = pi the bottom
// point at (0, -17), with the right side between them and the left side from pi to 2 pi.
Vec2 curve(float t) {
    float s = std::sin(t);
    return Vec2{16 * s * s * s,
                13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t)};
}

// The crack from the notch at the top down to the point, zigzagging.
std::vector<Vec2> crack() {
    Vec2 top = curve(0), bottom = curve(kPi);
    std::vector<Vec2> out;
    // The two ends are left out because each half's outline already holds them; the five points
    // between swing to x = 2.2 and -2 in turn.
    for (int i = 1; i < 6; ++i) {
        float t = float(i) / 6;
        out.push_back(lerp(Vec3(top, 0), Vec3(bottom, 0), t));
        out.back().x = (i % 2 ? 2.2f : -2.0f);
    }
    return out;
}

}  // namespace

MeshPtr heartHalf(int half) {
    // Built on first use and then shared by every heart, so a caller must not alter the mesh it
    // gets.
    static MeshPtr made[2];
    half = half == 0 ? 0 : 1;
    if (made[half]) return made[half];
    std::vector<Vec2> line;
    auto zig = crack();
    const int steps = 14;
    // Both outlines run the same way round: the left climbs from the point to the notch and comes
    // down the crack, the right goes down its side and back up the crack reversed. The same crack
    // points in both make the halves fit.
    if (half == 0) {
        for (int i = 0; i <= steps; ++i) line.push_back(curve(kPi + kPi * float(i) / float(steps)));
        line.insert(line.end(), zig.begin(), zig.end());
    } else {
        for (int i = 0; i <= steps; ++i) line.push_back(curve(kPi * float(i) / float(steps)));
        line.insert(line.end(), zig.rbegin(), zig.rend());
    }
    for (Vec2& p : line) p *= kUnit;
    MeshBuilder m;
    Vec2 centre = Vec2{half == 0 ? -7.0f : 7.0f, 2.0f} * kUnit;
    plate(m, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, line, centre, std::vector<float>(line.size(), 0.07f),
          {1, 1, 1, 1});
    made[half] = m.build(half == 0 ? "Heart left" : "Heart right");
    return made[half];
}

void HeartBreak::onLateFrame() {
    age_ += time().delta;
    if (age_ >= gone) {
        object().destroy();
        return;
    }
    if (Camera* cam = Camera::main(scene())) {
        Vec3 eye = cam->object().position(), at = object().position();
        object().lookAt(at + flat(eye - at));
    }
    // Pops up with a little overshoot, bobs, then the halves part, tip and fall.
    float pop = std::min(1.0f, age_ / 0.3f);
    // Overshoots to 1.15 at 0.3 s, then settles to 1 about 0.17 s later.
    float grow = pop < 1 ? smoothStep(pop) * 1.15f : 1 + 0.15f * std::max(0.0f, 1 - (age_ - 0.3f) * 6);
    // Shrinking starts 0.8 s after the crack and reaches nothing at 1.3 s; with the defaults that
    // is 0.9 + 1.3 = 2.2, just when the object is destroyed, so change `crackAt` and `gone`
    // together.
    float fall = std::max(0.0f, age_ - crackAt), shrink = std::clamp(1 - (fall - 0.8f) * 2, 0.0f, 1.0f);
    for (int i = 0; i < 2 && i < object().childCount(); ++i) {
        // Child order decides the side: brokenHeart creates the left half first.
        Object* h = object().child(i);
        float side = i == 0 ? -1.0f : 1.0f;
        h->setLocalPosition({side * (0.02f * std::min(fall * 20, 1.0f) + 0.22f * fall),
                             0.03f * std::sin(age_ * 6) * (fall > 0 ? 0 : 1) - 1.8f * fall * fall, 0});
        h->setLocalRotation(euler(0, 0, -side * 55 * fall));
        h->setLocalScale(Vec3(grow * shrink));
    }
}

Object& brokenHeart(Scene& scene, Object& head, float above) {
    Object& o = scene.create("Broken heart", &head);
    o.setLocalPosition({0, above, 0});
    auto m = std::make_shared<Material>("Heart", Color::hex("#F0568F"));
    m->outline = true;
    m->setColor("emission", Color::hex("#3A0A1C"));
    for (int i = 0; i < 2; ++i) {
        Object& h = scene.create(i == 0 ? "Left half" : "Right half", &o);
        // Starts tiny so that a half isn't seen at full size before the first update sets its
        // scale.
        h.setLocalScale(Vec3(0.01f));
        auto& r = h.add<MeshRenderer>();
        r.mesh = heartHalf(i);
        r.materials = {m};
        r.castShadows = false;
    }
    o.add<HeartBreak>();
    return o;
}

}  // namespace tov::kit
