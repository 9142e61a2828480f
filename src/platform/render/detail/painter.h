#pragma once
// Internal to the renderer: draws meshes with the surface shader. It keeps one program per variant,
// sets the uniforms of a pass (camera, sun, haze) once per program and those of a material per draw.

#include <unordered_map>
#include <vector>

#include "platform/render/detail/gpu.h"
#include "platform/render/material.h"

namespace tov {

enum Variant : int {
    kSkin = 1,
    kHull = 2,
    kDepth = 4,
    kShadow = 8,
    kUnlit = 16,
    kCutout = 32,
    kRim = 64,
    kTwoBones = 128
};

/// What every draw of one pass shares.
struct PassState {
    Mat4 viewProj{1};
    Vec3 camPos{0};
    Vec3 sunDir{0, -1, 0};
    Vec3 sunColor{1};
    Vec3 ambient{1};
    Vec3 fogColor{1};
    Vec3 fog{100, 300, 0};  ///< start, end (metres), strength 0..1
    Vec2 viewport{1280, 720};
    Mat4 shadowVP{1};
    GLuint shadowMap = 0;
    float outlineScale = 1;  ///< pixels of outline per pixel asked for: the picture's scale
    float saturation = 1;    ///< the camera's colour grading: 1 leaves colours, 0 grey
    /// A depth of field's lens, when on (w 1): focus distance (metres), the blur far beyond it and
    /// the largest drawn (pixels); opaque surfaces then write their blur into alpha.
    Vec4 focus{0};
    Vec2 clip{0.1f, 400};  ///< near and far planes, metres
    int serial = 0;        ///< raised for each pass, so programs notice a new one
};

/// One thing to draw: a range of a mesh's triangles with a material.
struct DrawItem {
    GLuint vao = 0;
    uint32_t start = 0, count = 0;
    const Material* material = nullptr;
    Mat4 model{1};
    const std::vector<Vec4>* bones = nullptr;  ///< 3 rows per bone; null when rigid
    bool receiveShadows = true;
    float distance = 0;     ///< metres from the eye
    bool twoBones = false;  ///< skinned with two bones a vertex at most
};

class Painter {
public:
    explicit Painter(GpuContext& gpu) : gpu_(gpu) {}
    ~Painter();

    void beginPass(const PassState& pass) { pass_ = pass; }
    /// Draws the item in a variant; kHull draws its outline, kDepth its depth for the sun.
    void draw(const DrawItem& item, int variant);
    /// Leaves the state the interface and the sky expect.
    void reset();

private:
    struct Program {
        GLuint id = 0;
        int serial = -1;
        GLint viewProj, model, normalMat, shadowVP, viewport, outlinePx, bones, tex, shadowMap, base, shade,
            sunDir, sunColor, ambient, emission, camPos, fogColor, outline, fog, rim, softness, alphaCutoff,
            saturation, focus, clip;
    };
    Program& program(int variant);
    void setPass(Program& p);
    void setMaterial(Program& p, const Material& m, int variant);

    GpuContext& gpu_;
    PassState pass_;
    std::unordered_map<int, Program> programs_;
    int queuedTriangles_ = 0;  ///< drawn since the driver was last handed its queue
};

/// Rows of 3x4 affine matrices for the SKIN shader.
void packBones(const std::vector<Mat4>& matrices, std::vector<Vec4>& rows);
inline constexpr int kMaxBones = 64;

}  // namespace tov
