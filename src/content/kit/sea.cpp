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

// Two crossing swells and a short chop, each a travelling sine: its height is
// weight * sin(k * dot(dir, p) - speed * t).
struct Wave {
    Vec2 dir;
    float k, speed, weight;
};
const Wave* waves() {
    static const Wave made[3] = {{glm::normalize(Vec2(0.9f, 0.25f)), 0.16f, 0.7f, 1},
                                 {glm::normalize(Vec2(-0.35f, 0.8f)), 0.23f, 0.9f, 0.6f},
                                 {glm::normalize(Vec2(0.6f, -0.7f)), 0.55f, 1.6f, 0.25f}};
    return made;
}
constexpr float kWaveSum = 1 + 0.6f + 0.25f;  // the most the weights can add up to

// The foam's edge lies `reach` metres from the shore, 1.2 m give or take 0.6 m as it pulses, and
// fades out over 0.9 m beyond: farther than this from the shore no foam ever shows.
constexpr float kFoamMost = 1.2f + 0.6f + 0.9f;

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
    still_.clear();
    surf_.clear();
    auto xs = graded(x0, x1, 0.6f, 1.09f), zs = graded(z0, z1, 0.8f, 1.06f);
    float mostRise = 0;
    for (float z : zs)
        for (float x : xs) {
            auto index = uint32_t(mesh_->positions.size());
            mesh_->positions.push_back({x, level, z});
            float d = shoreDistance({x, z});
            Still st;
            // Calm in the lee of the quay, fading out far off where the waves would only shimmer.
            st.rise = swell * std::min(1.0f, 0.3f + d / 25) * (1 - std::clamp((d - 150) / 250, 0.0f, 1.0f));
            st.water =
                d < 40 ? lerp(nearColor, deepColor, d / 40) : lerp(deepColor, horizonColor, (d - 40) / 300);
            for (int i = 0; i < 3; ++i) {
                float phase = waves()[i].k * glm::dot(waves()[i].dir, Vec2{x, z});
                st.sin0[i] = std::sin(phase);
                st.cos0[i] = std::cos(phase);
            }
            mostRise = std::max(mostRise, st.rise);
            still_.push_back(st);
            if (d < kFoamMost) {
                float phase = (x + z) * 0.15f;
                surf_.push_back({index, d, std::sin(phase), std::cos(phase)});
            }
        }
    mesh_->normals.assign(mesh_->positions.size(), kUp);
    mesh_->colors.resize(mesh_->positions.size());
    // Away from the shore the colour never changes, so it is set once here.
    for (size_t i = 0; i < still_.size(); ++i) mesh_->colors[i] = still_[i].water;
    mesh_->uvs.assign(mesh_->positions.size(), Vec2{0});
    auto cols = uint32_t(xs.size());
    for (uint32_t r = 0; r + 1 < zs.size(); ++r)
        for (uint32_t c = 0; c + 1 < cols; ++c) {
            uint32_t a = r * cols + c, b = a + 1, d = a + cols, e = d + 1;
            // Clockwise seen from above: +z is "up" the picture, +x to its right.
            mesh_->indices.insert(mesh_->indices.end(), {a, d, e, a, e, b});
        }
    // The box the waves can never leave, so it need not be measured again as they move.
    float reach = mostRise * kWaveSum;
    mesh_->bounds = Bounds({x0, level - reach, z0}, {x1, level + reach, z1});
    shape(0);
}

void SeaSurface::shape(double seconds) {
    if (!mesh_) return;
    float t = float(std::fmod(seconds, 3600.0));
    // Each wave's phase is its phase at time 0 turned back by speed * t: with that angle's sine
    // and cosine worked out once for the frame, every vertex needs only products and sums.
    float turnSin[3], turnCos[3], weight[3], slopeX[3], slopeZ[3];
    for (int i = 0; i < 3; ++i) {
        const Wave& w = waves()[i];
        turnSin[i] = std::sin(w.speed * t);
        turnCos[i] = std::cos(w.speed * t);
        weight[i] = w.weight;
        // The slopes are steepened for the light, so the swells read as moving bands of light and
        // shade even where they are only centimetres high.
        slopeX[i] = -6 * w.weight * w.k * w.dir.x;
        slopeZ[i] = -6 * w.weight * w.k * w.dir.y;
    }
    Vec2 drift{t * 0.015f, t * 0.025f};
    Vec3* positions = mesh_->positions.data();
    Vec3* normals = mesh_->normals.data();
    Vec2* uvs = mesh_->uvs.data();
    const Still* still = still_.data();
    const size_t n = still_.size();
    for (size_t v = 0; v < n; ++v) {
        const Still& st = still[v];
        float height = 0, dx = 0, dz = 0;
        for (int i = 0; i < 3; ++i) {
            // sin(a - b) and cos(a - b) from the sines and cosines of a and b.
            float s = st.sin0[i] * turnCos[i] - st.cos0[i] * turnSin[i];
            float c = st.cos0[i] * turnCos[i] + st.sin0[i] * turnSin[i];
            height += weight[i] * s;
            dx += slopeX[i] * c;
            dz += slopeZ[i] * c;
        }
        Vec3& p = positions[v];
        p.y = level + st.rise * height;
        normals[v] = normalized(Vec3{st.rise * dx, 1, st.rise * dz});
        uvs[v] = Vec2{p.x * 0.2f, p.z * 0.2f} + drift;
    }
    // The foam: a line at the shore that swells and draws back with the waves.
    float pulseSin = std::sin(t * 1.3f), pulseCos = std::cos(t * 1.3f);
    for (const Surf& s : surf_) {
        float reach = 1.2f + 0.6f * (pulseSin * s.cos0 + pulseCos * s.sin0);
        float foam = 1 - std::clamp((s.distance - reach) / 0.9f, 0.0f, 1.0f);
        mesh_->colors[s.vertex] = lerp(still[s.vertex].water, foamColor, foam * 0.95f);
    }
    mesh_->touchVertices();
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
