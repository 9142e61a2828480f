/*
 * Builds a coloured dome and optional hill rings as one mesh on the CPU, and draws it with a
 * single call around the eye. The constructor makes the program and the cloud texture once; the
 * mesh is filled on the first draw and again when the environment differs from the one it was
 * built from. Colours are baked into the vertices, while cloud drift, tint, cover and saturation
 * go in as uniforms on each draw. Depth is tested but not written, so within the mesh the order of
 * the indices decides what covers what.
 */
#include "platform/render/detail/sky.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/detail/shaders.h"

namespace tov {

namespace {
constexpr float kRadius = 50;  // metres; drawn at the far plane whatever its size
constexpr int kSegments = 48, kRings = 14;

// Unsigned arithmetic lets the products wrap without undefined behaviour; the low 16 bits give 0
// to 1, both ends included.
float hash(int x, int y) {
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float(h & 0xffffu) / 65535.0f;
}

// Value noise that tiles every `period` cells.
float noise(float x, float y, int period) {
    int xi = int(std::floor(x)), yi = int(std::floor(y));
    float fx = smoothStep(x - float(xi)), fy = smoothStep(y - float(yi));
    auto at = [&](int a, int b) {
        // The second modulo brings negative cells into range: with a period of 4, cell -1 reads 3
        // and cell 4 reads 0.
        return hash(((a % period) + period) % period, ((b % period) + period) % period);
    };
    return lerp(lerp(at(xi, yi), at(xi + 1, yi), fx), lerp(at(xi, yi + 1), at(xi + 1, yi + 1), fx), fy);
}

ImagePtr cloudPicture() {
    const int n = 256;
    auto img = std::make_shared<Image>(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float v = 0, amp = 0.55f, f = 4;
            // Each octave spans f cells across the picture and tiles at that same f (4, 8, 16,
            // 32), so opposite edges meet. The weights add up to about 1.03.
            for (int o = 0; o < 4; ++o, amp *= 0.5f, f *= 2)
                v += amp * noise(float(x) / n * f, float(y) / n * f, int(f));
            img->set(x, y, {v, v, v, 1});
        }
    return img;
}

// How high the hills rise at an azimuth (radians), as the sine of the elevation.
float hillHeight(float azimuth, float scale, int seed) {
    // A full turn is 12 cells, or 36 at triple frequency, matching the periods below, so the ridge
    // closes on itself.
    float t = azimuth / (2 * kPi) * 12;
    float h =
        noise(t + float(seed) * 7.3f, float(seed), 12) * 0.7f + noise(t * 3, float(seed) + 3, 36) * 0.3f;
    return scale * (0.35f + h);
}

// Appends a closed strip of 97 columns, the last repeating the first, each with a bottom vertex
// and then a top one. The indices rely on that order.
void addHills(Mesh& m, float scale, int seed, Color color) {
    // Indices start after whatever the mesh already holds, here the dome.
    auto base = uint32_t(m.positions.size());
    for (int i = 0; i <= kSegments * 2; ++i) {
        float az = 2 * kPi * float(i) / float(kSegments * 2);
        Vec3 dir{std::cos(az), 0, std::sin(az)};
        float top = hillHeight(az, scale, seed);
        for (float y : {-0.3f, top}) {
            m.positions.push_back(normalized(dir + Vec3{0, y, 0}) * kRadius * (seed ? 0.95f : 0.97f));
            m.colors.push_back(y < 0 ? shade(color, 0.92f) : color);
            m.uvs.push_back({0, 0});
        }
    }
    for (uint32_t i = 0; i < uint32_t(kSegments * 2); ++i) {
        uint32_t a = base + i * 2;
        m.indices.insert(m.indices.end(), {a, a + 1, a + 2, a + 2, a + 1, a + 3});
    }
}
}  // namespace

Sky::Sky(GpuContext& gpu) : gpu_(gpu) {
    program_ = gl::program("", shaders::kSkyVertex, shaders::kSkyFragment, "sky");
    viewProj_ = glGetUniformLocation(program_, "uViewProj");
    camPos_ = glGetUniformLocation(program_, "uCamPos");
    drift_ = glGetUniformLocation(program_, "uDrift");
    cloud_ = glGetUniformLocation(program_, "uCloud");
    clouds_ = glGetUniformLocation(program_, "uClouds");
    saturation_ = glGetUniformLocation(program_, "uSaturation");
    tex_ = glGetUniformLocation(program_, "uTex");
    cloudTexture_ = makeTexture(cloudPicture(), true, true);
    mesh_ = std::make_shared<Mesh>();
}

Sky::~Sky() { glDeleteProgram(program_); }

void Sky::build(const Environment& env) {
    Mesh& m = *mesh_;
    m.positions.clear(), m.colors.clear(), m.uvs.clear(), m.indices.clear();
    for (int r = 0; r <= kRings; ++r) {
        // Rings crowd near the horizon, where the gradient changes fastest; the last dips below.
        float t = float(r) / float(kRings), elevation = (t * t) * (kPi / 2) - (r == 0 ? 0.6f : 0.0f);
        float y = std::sin(elevation);
        // The test also keeps a negative y out of pow, which would give NaN.
        Color c = y <= 0 ? env.fogColor : lerp(env.skyHorizon, env.skyTop, std::pow(y, 0.55f));
        for (int s = 0; s <= kSegments; ++s) {
            float az = 2 * kPi * float(s) / float(kSegments);
            Vec3 d{std::cos(elevation) * std::cos(az), y, std::cos(elevation) * std::sin(az)};
            m.positions.push_back(d * kRadius);
            m.colors.push_back(c);
            // Projects the direction onto a flat layer overhead; the 0.12 keeps the division
            // finite at the horizon, where the coordinates reach 1.5 from the centre.
            m.uvs.push_back(Vec2{d.x, d.z} / (std::max(d.y, 0.0f) + 0.12f) * 0.18f);
        }
    }
    for (int r = 0; r < kRings; ++r)
        for (int s = 0; s < kSegments; ++s) {
            // Each ring holds 49 vertices, so the first quad uses 0, 49, 1 and 50.
            auto i = uint32_t(r * (kSegments + 1) + s), row = uint32_t(kSegments + 1);
            m.indices.insert(m.indices.end(), {i, i + row, i + 1, i + 1, i + row, i + row + 1});
        }
    // Hills follow the dome, and the paler ring comes first, so that the later one paints over it.
    if (env.hills) {
        addHills(m, 0.075f, 1, lerp(env.hillColor, env.skyHorizon, 0.55f));
        addHills(m, 0.045f, 0, lerp(env.hillColor, env.fogColor, 0.3f));
    }
    m.touch();
    built_ = env;
    hasBuilt_ = true;
}

void Sky::draw(const Environment& env, const Mat4& viewProj, Vec3 eye, double seconds, float saturation) {
    if (!program_) return;
    if (!hasBuilt_ || !(built_ == env)) build(env);
    const GpuMesh* g = gpu_.mesh(mesh_);
    if (!g) return;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glUseProgram(program_);
    glUniformMatrix4fv(viewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3f(camPos_, eye.x, eye.y, eye.z);
    // The remainder is taken in double before narrowing, so the drift stays smooth after long
    // running times.
    float drift = float(std::fmod(seconds * env.cloudSpeed, 1000.0));
    glUniform2f(drift_, drift * 0.004f, drift * 0.0015f);
    glUniform4f(cloud_, env.cloudColor.r, env.cloudColor.g, env.cloudColor.b, env.cloudColor.a);
    glUniform1f(clouds_, env.cloudCover * 2);
    glUniform1f(saturation_, saturation);
    glUniform1i(tex_, 0);
    glActiveTexture(GL_TEXTURE0);
    gpu_.texture(cloudTexture_.get());
    glBindVertexArray(g->vao);
    glDrawElements(GL_TRIANGLES, g->indexCount, GL_UNSIGNED_INT, nullptr);
    gpu_.drawCalls++;
    glBindVertexArray(0);
    // Depth writes must come back on, since clearing the depth buffer obeys this mask too. Culling
    // stays off and the comparison stays GL_LEQUAL on return.
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace tov
