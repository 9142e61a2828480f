// The tray, the phone and the basketball: their meshes, and where each gesture has them in hand.
#include "content/kit/held_things.h"

#include <cmath>
#include <map>
#include <mutex>

#include "content/kit/builder.h"
#include "platform/log/log.h"
#include "platform/render/renderers.h"

namespace tov::kit {

namespace {

Color hex(const char* h) { return Color::hex(h); }

/// A flat tray of pale wood with a raised rim, and four cupcakes on it in pastel papers, each
/// with a swirl of icing and a cherry. Built about the middle of its underside, +Y up, its long
/// side across X.
MeshBuilder tray() {
    MeshBuilder m;
    const Color wood = hex("#E8C99A"), rim = hex("#D9B27E");
    const float w = 0.36f, d = 0.26f, t = 0.012f, lip = 0.02f, edge = 0.012f;
    m.box({-w / 2, 0, -d / 2}, {w / 2, t, d / 2}, {wood, 1, 0}, true);
    m.box({-w / 2, t, -d / 2}, {w / 2, t + lip, -d / 2 + edge}, {rim, 1, 0});
    m.box({-w / 2, t, d / 2 - edge}, {w / 2, t + lip, d / 2}, {rim, 1, 0});
    m.box({-w / 2, t, -d / 2 + edge}, {-w / 2 + edge, t + lip, d / 2 - edge}, {rim, 1, 0});
    m.box({w / 2 - edge, t, -d / 2 + edge}, {w / 2, t + lip, d / 2 - edge}, {rim, 1, 0});
    const Color papers[] = {hex("#F9C1D4"), hex("#A9D8F0"), hex("#F6E08A"), hex("#B9E3B0")};
    const Color icings[] = {hex("#FFF4F8"), hex("#F7A8C8"), hex("#FFF4F8"), hex("#C9A5E8")};
    for (int i = 0; i < 4; ++i) {
        Vec3 at{(float(i % 2) - 0.5f) * 0.15f, t, (float(i / 2) - 0.5f) * 0.11f};
        m.cylinder(at, 0.026f, 0.034f, 0.04f, 10, papers[i]);
        m.blob(at + Vec3{0, 0.05f, 0}, {0.037f, 0.027f, 0.037f}, 0.12f, uint32_t(i + 3), icings[i], 6, 10);
        m.blob(at + Vec3{0, 0.077f, 0}, {0.011f, 0.011f, 0.011f}, 0, 1, hex("#D6283F"), 4, 6);
    }
    return m;
}

/// A phone in a pink case, its screen lit a pale blue: built about its middle, the screen toward
/// +Z, its length along Y.
MeshBuilder phone() {
    MeshBuilder m;
    const float w = 0.07f, h = 0.145f, t = 0.009f;
    m.box({-w / 2, -h / 2, -t / 2}, {w / 2, h / 2, t / 2}, {hex("#F0568F"), 1, 0}, true);
    const float b = 0.005f, z = t / 2 + 0.0008f;
    m.quad({-w / 2 + b, -h / 2 + b * 2, z}, {w / 2 - b, -h / 2 + b * 2, z}, {w / 2 - b, h / 2 - b * 2, z},
           {-w / 2 + b, h / 2 - b * 2, z}, kForward, {hex("#BFE4F7"), 1, 0});
    // The camera's lens on the back, which shows in a selfie.
    m.disc({-w / 2 + 0.014f, h / 2 - 0.016f, -t / 2 - 0.0008f}, -kForward, 0.006f, 8, hex("#33243A"));
    return m;
}

/// An orange basketball with its dark seams: one round the middle and one over the top, built
/// about its centre.
MeshBuilder basketball() {
    MeshBuilder m;
    const float r = 0.12f;
    m.blob({0, 0, 0}, {r, r, r}, 0, 1, hex("#E9803A"), 12, 18);
    const int n = 28;
    auto seam = [&](Vec3 a, Vec3 b) {
        for (int i = 0; i < n; ++i) {
            float u0 = 2 * kPi * float(i) / n, u1 = 2 * kPi * float(i + 1) / n;
            Vec3 p0 = (a * std::cos(u0) + b * std::sin(u0)) * (r * 1.01f),
                 p1 = (a * std::cos(u1) + b * std::sin(u1)) * (r * 1.01f);
            m.beam(p0, p1, 0.006f, hex("#5A2E1A"));
        }
    };
    seam({1, 0, 0}, {0, 0, 1});
    seam({1, 0, 0}, {0, 1, 0});
    seam({0, 0, 1}, {0, 1, 0});
    return m;
}

/// Where the thing sits at the right grip point in each gesture that holds it, fitted to the
/// gesture's key pose (the grip frame's axes are the hand's, which each pose turns its own way).
struct Place {
    const char* gesture;
    HeldThing thing;
    Vec3 at;
    Quat turn;  ///< w, x, y, z
};
const Place kPlaces[] = {
    // Level on the flat of the upturned hand, the near right corner over the palm and the left
    // hand steadying its left half.
    {"Tray", HeldThing::Tray, {0.0486f, -0.0640f, 0.0445f}, {0.5448f, 0.5304f, 0.6120f, -0.2178f}},
    // Upright in the fist, its lower end in the palm, the screen turned up to her bent head.
    {"Phone", HeldThing::Phone, {0.0343f, -0.0049f, 0.0287f}, {0.6099f, -0.0744f, -0.0082f, -0.7889f}},
    // Held high at arm's length, the screen (and the camera over it) turned to her face.
    {"Selfie", HeldThing::Phone, {0.0409f, -0.0099f, 0.0270f}, {0.4759f, -0.0752f, -0.5075f, -0.7143f}},
    // Between both palms, its middle halfway from the one to the other.
    {"Hold", HeldThing::Basketball, {-0.1178f, -0.0645f, 0.0830f}, {0.6875f, 0.6323f, 0.3559f, -0.0293f}},
};

}  // namespace

const char* heldThingName(HeldThing thing) {
    switch (thing) {
        case HeldThing::Tray:
            return "Tray";
        case HeldThing::Phone:
            return "Phone";
        case HeldThing::Basketball:
            return "Basketball";
    }
    return "";
}

const char* heldThingClip(HeldThing thing) {
    switch (thing) {
        case HeldThing::Tray:
            return "Tray";
        case HeldThing::Phone:
            return "Phone";
        case HeldThing::Basketball:
            return "Hold";
    }
    return "";
}

MeshPtr heldThingMesh(HeldThing thing) {
    static std::mutex lock;
    static std::map<HeldThing, MeshPtr> cache;
    std::lock_guard<std::mutex> hold(lock);
    MeshPtr& mesh = cache[thing];
    if (mesh) return mesh;
    MeshBuilder b = thing == HeldThing::Tray ? tray() : thing == HeldThing::Phone ? phone() : basketball();
    mesh = b.build(heldThingName(thing));
    return mesh;
}

Object* holdThing(Object& figure, HeldThing thing, std::string_view gesture) {
    if (gesture.empty()) gesture = heldThingClip(thing);
    const Place* place = nullptr;
    for (const Place& p : kPlaces)
        if (p.thing == thing && gesture == p.gesture) place = &p;
    if (!place) {
        log::error("held things: no {} held in '{}'", heldThingName(thing), gesture);
        return nullptr;
    }
    Object* grip = gripOf(figure, Hand::Right);
    if (!grip) return nullptr;
    dropHeld(figure, Hand::Right);
    Object& o = figure.scene().create(heldThingName(thing), grip);
    o.setLocalPosition(place->at);
    o.setLocalRotation(glm::normalize(place->turn));
    auto& r = o.add<MeshRenderer>();
    r.mesh = heldThingMesh(thing);
    auto material = std::make_shared<Material>(heldThingName(thing));
    material->outline = true;  // held things are outlined like figures
    material->setFloat("rim", 0.25f);
    r.materials = {material};
    return &o;
}

}  // namespace tov::kit
