#include "content/kit/sea.h"

#include <cmath>

#include "platform/image/image.h"
#include "platform/render/renderers.h"
#include "platform/scene/object.h"

namespace tov::kit {

namespace {

// Columns that widen with distance from the first edge: fine where the foam and the swell show.
std::vector<float> graded(float from, float to, float first, float growth) {
    std::vector<float> at{from};
    float step = first;
    while (at.back() < to) {
        at.push_back(std::min(to, at.back() + step));
        step *= growth;
    }
    return at;
}

// Two crossing swells and a short chop: height and its slope along X and Z.
Vec3 wave(Vec2 p, float t) {
    const Vec3 waves[3] = {{0.9f, 0.25f, 0.16f}, {-0.35f, 0.8f, 0.23f}, {0.6f, -0.7f, 0.55f}};
    const float speeds[3] = {0.7f, 0.9f, 1.6f}, weights[3] = {1, 0.6f, 0.25f};
    Vec3 out{0};
    for (int i = 0; i < 3; ++i) {
        Vec2 dir = glm::normalize(Vec2(waves[i].x, waves[i].y));
        float k = waves[i].z, phase = k * glm::dot(dir, p) - speeds[i] * t;
        out.x += weights[i] * std::sin(phase);
        out.y += weights[i] * std::cos(phase) * k * dir.x;
        out.z += weights[i] * std::cos(phase) * k * dir.y;
    }
    return out;
}

// Faint ripples on white, so that the water's own colours (in the vertices) show through: crossing
// waves of whole periods, so the picture tiles.
TexturePtr ripples() {
    static TexturePtr made;
    if (made) return made;
    const int size = 128;
    auto img = std::make_shared<Image>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float u = float(x) / size * 2 * kPi, v = float(y) / size * 2 * kPi;
            float n = std::sin(3 * u + std::sin(2 * v) * 1.5f) * 0.5f +
                      std::sin(2 * v - u + std::sin(u) * 1.2f) * 0.5f;
            float k = 0.93f + 0.05f * n + (n > 0.82f ? 0.06f : 0);
            img->set(x, y, {k, k, std::min(1.0f, k + 0.02f), 1});
        }
    made = makeTexture(img);
    return made;
}

}  // namespace

float SeaSurface::shoreDistance(Vec2 p) const {
    float best = 1e9f;
    for (const Shore& s : shore) {
        Vec2 d = s.b - s.a;
        float t = std::clamp(glm::dot(p - s.a, d) / std::max(glm::dot(d, d), 1e-6f), 0.0f, 1.0f);
        best = std::min(best, glm::length(p - (s.a + d * t)));
    }
    return best;
}

void SeaSurface::layOut(float x0, float x1, float z0, float z1) {
    mesh_ = std::make_shared<Mesh>();
    mesh_->name = "Sea";
    auto xs = graded(x0, x1, 0.6f, 1.09f), zs = graded(z0, z1, 0.8f, 1.06f);
    for (float z : zs)
        for (float x : xs) {
            mesh_->positions.push_back({x, level, z});
            toShore_.push_back(shoreDistance({x, z}));
        }
    mesh_->normals.assign(mesh_->positions.size(), kUp);
    mesh_->colors.assign(mesh_->positions.size(), nearColor);
    mesh_->uvs.assign(mesh_->positions.size(), Vec2{0});
    auto cols = uint32_t(xs.size());
    for (uint32_t r = 0; r + 1 < zs.size(); ++r)
        for (uint32_t c = 0; c + 1 < cols; ++c) {
            uint32_t a = r * cols + c, b = a + 1, d = a + cols, e = d + 1;
            // Clockwise seen from above: +z is "up" the picture, +x to its right.
            mesh_->indices.insert(mesh_->indices.end(), {a, d, e, a, e, b});
        }
    shape(0);
}

void SeaSurface::shape(double seconds) {
    if (!mesh_) return;
    float t = float(std::fmod(seconds, 3600.0));
    for (size_t i = 0; i < mesh_->positions.size(); ++i) {
        Vec3& p = mesh_->positions[i];
        float d = toShore_[i];
        // Calm in the lee of the quay, fading out far off where the waves would only shimmer.
        float rise = swell * std::min(1.0f, 0.3f + d / 25) * (1 - std::clamp((d - 150) / 250, 0.0f, 1.0f));
        Vec3 w = wave({p.x, p.z}, t);
        p.y = level + rise * w.x;
        // The slopes are steepened for the light, so the swells read as moving bands of light and
        // shade even where they are only centimetres high.
        mesh_->normals[i] = normalized(Vec3{-rise * w.y * 6, 1, -rise * w.z * 6});
        Color water =
            d < 40 ? lerp(nearColor, deepColor, d / 40) : lerp(deepColor, horizonColor, (d - 40) / 300);
        // The foam: a line at the shore that swells and draws back with the waves.
        float reach = 1.2f + 0.6f * std::sin(t * 1.3f + p.z * 0.15f + p.x * 0.15f);
        float foam = 1 - std::clamp((d - reach) / 0.9f, 0.0f, 1.0f);
        mesh_->colors[i] = lerp(water, foamColor, foam * 0.95f);
        mesh_->uvs[i] = Vec2{p.x * 0.2f + t * 0.015f, p.z * 0.2f + t * 0.025f};
    }
    mesh_->recalculateBounds();
    mesh_->touch();
}

void SeaSurface::onFrame() { shape(time().sceneNow); }

Object& addSea(Scene& scene, Object* parent, Vec2 min, Vec2 max, const std::vector<Shore>& shore) {
    Object& o = scene.create("Sea", parent);
    o.setTag("Water");
    auto& sea = o.add<SeaSurface>();
    sea.shore = shore;
    sea.layOut(min.x, max.x, min.y, max.y);
    auto& r = o.add<MeshRenderer>();
    r.mesh = sea.mesh();
    auto m = std::make_shared<Material>("Sea");
    m->texture = ripples();
    m->shadeColor = Color::hex("#B9C6F0");
    m->setFloat("softness", 0.3f);
    r.materials = {m};
    r.castShadows = false;
    return o;
}

void quayEdge(Sitework& w, Vec3 a, Vec3 b, float waterLevel) {
    Vec3 along = normalized(b - a), out = glm::cross(kUp, along);
    Face stone{Color::hex("#CFC3B2"), 1, 0.15f}, face{Color::hex("#A99E90"), 1, 0.3f};
    // The kerb along the top, then the wall face going down into the water.
    Vec3 o = out * 0.45f, lift{0, 0.12f, 0}, drop{0, waterLevel - 0.8f, 0};
    w.painted.quad(a, b, b + o, a + o, kUp, stone);
    w.painted.quad(a + o + lift, b + o + lift, b + o * 1.8f + lift, a + o * 1.8f + lift, kUp, stone);
    w.painted.quad(a + o * 1.8f + lift, b + o * 1.8f + lift, b + o * 1.8f + drop, a + o * 1.8f + drop, out,
                   face);
    w.painted.quad(a + o, b + o, b + o + lift, a + o + lift, -out, stone);
    float length = glm::length(b - a);
    for (float s = 3; s < length - 1; s += 8) {
        Vec3 p = a + along * s + out * 1.2f + lift;
        w.painted.cylinder(p, 0.16f, 0.14f, 0.45f, 10, Color::hex("#5D6478"));
        w.painted.cylinder(p + Vec3{0, 0.45f, 0}, 0.2f, 0.2f, 0.06f, 10, Color::hex("#5D6478"));
    }
}

}  // namespace tov::kit
