/*
 * Draws items one at a time, each with the surface shader variant it needs. draw settles the
 * variant bits from the item and its material, program finds or builds the matching program,
 * setPass uploads the pass's uniforms if that program lacks them, and setMaterial uploads the
 * material's. beginPass must come first with a new serial, since programs outlive a pass and
 * compare serials to notice stale uniforms. packBones prepares the rows that a skinned item points
 * to.
 */
#include "platform/render/detail/painter.h"

#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "platform/log/log.h"
#include "platform/render/detail/shaders.h"

namespace tov {

namespace {
// A software rasterizer starts on the triangles queued for it only when they are handed over (a
// flush), else at the frame's end, all at once, while this thread waits. Handing them over every
// so many lets its threads draw one part of the frame while this one prepares the next.
constexpr int kHandOverTriangles = 16000;

void set3(GLint at, Vec3 v) { glUniform3f(at, v.x, v.y, v.z); }
void setColor3(GLint at, Color c) { glUniform3f(at, c.r, c.g, c.b); }
}  // namespace

// glm indexes by column, so m[0][r] to m[3][r] is row r, with the translation last. The fourth row
// of an affine matrix is 0 0 0 1 and is left out. Bone 5 fills rows 15 to 17, where the shader's
// index times 3 finds it.
void packBones(const std::vector<Mat4>& matrices, std::vector<Vec4>& rows) {
    static bool warned = false;
    if (matrices.size() > size_t(kMaxBones) && !warned) {
        log::error("a skinned mesh has {} bones; the shader takes {}", matrices.size(), kMaxBones);
        warned = true;
    }
    // Matrices past the limit are dropped: 64 bones of 3 rows make 192, the size of uBones in the
    // shader.
    size_t n = std::min(matrices.size(), size_t(kMaxBones));
    rows.resize(n * 3);
    for (size_t i = 0; i < n; ++i)
        for (int r = 0; r < 3; ++r) {
            const Mat4& m = matrices[i];
            rows[i * 3 + size_t(r)] = {m[0][r], m[1][r], m[2][r], m[3][r]};
        }
}

Painter::~Painter() {
    for (auto& [key, p] : programs_) glDeleteProgram(p.id);
}

// Builds on first use and caches by variant. An id of 0 is cached too, so a failed build is not
// repeated for each draw. The returned reference survives later insertions, as unordered_map does
// not move its elements.
Painter::Program& Painter::program(int variant) {
    auto it = programs_.find(variant);
    if (it != programs_.end()) return it->second;
    std::string defines;
    const std::pair<int, const char*> names[] = {
        {kSkin, "SKIN"},   {kHull, "HULL"},     {kDepth, "DEPTH"}, {kShadow, "SHADOW"},
        {kUnlit, "UNLIT"}, {kCutout, "CUTOUT"}, {kRim, "RIM"},     {kTwoBones, "TWO_BONES"}};
    for (auto [bit, name] : names)
        if (variant & bit) defines += std::string("#define ") + name + "\n";
    Program p;
    p.id = gl::program(defines, shaders::kSurfaceVertex, shaders::kSurfaceFragment, "surface");
    // A uniform the variant does not use has location -1, which glUniform calls ignore, so the
    // setters need not ask which variant they serve.
    auto at = [&](const char* n) { return glGetUniformLocation(p.id, n); };
    p.viewProj = at("uViewProj"), p.model = at("uModel"), p.normalMat = at("uNormalMat");
    p.shadowVP = at("uShadowVP"), p.viewport = at("uViewport"), p.outlinePx = at("uOutlinePx");
    p.bones = at("uBones"), p.tex = at("uTex"), p.shadowMap = at("uShadowMap"), p.base = at("uBase");
    p.shade = at("uShade"), p.sunDir = at("uSunDir"), p.sunColor = at("uSunColor"),
    p.ambient = at("uAmbient");
    p.emission = at("uEmission"), p.camPos = at("uCamPos"), p.fogColor = at("uFogColor");
    p.outline = at("uOutline"), p.fog = at("uFog"), p.rim = at("uRim"), p.softness = at("uSoftness");
    p.alphaCutoff = at("uAlphaCutoff"), p.saturation = at("uSaturation");
    p.focus = at("uFocus"), p.clip = at("uClip");
    return programs_.emplace(variant, p).first->second;
}

// Uniform values stay with their program, so one upload per pass is enough. The program must
// already be in use, because glUniform calls act on the current one. A new program's serial of -1
// differs from a pass serial counted up from 0.
void Painter::setPass(Program& p) {
    if (p.serial == pass_.serial) return;
    p.serial = pass_.serial;
    glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(pass_.viewProj));
    glUniformMatrix4fv(p.shadowVP, 1, GL_FALSE, glm::value_ptr(pass_.shadowVP));
    glUniform2f(p.viewport, pass_.viewport.x, pass_.viewport.y);
    set3(p.camPos, pass_.camPos);
    set3(p.sunDir, pass_.sunDir);
    set3(p.sunColor, pass_.sunColor);
    set3(p.ambient, pass_.ambient);
    set3(p.fogColor, pass_.fogColor);
    set3(p.fog, pass_.fog);
    glUniform1f(p.saturation, pass_.saturation);
    glUniform4f(p.focus, pass_.focus.x, pass_.focus.y, pass_.focus.z, pass_.focus.w);
    glUniform2f(p.clip, pass_.clip.x, pass_.clip.y);
    glUniform1i(p.tex, 0);
    glUniform1i(p.shadowMap, 1);
}

void Painter::setMaterial(Program& p, const Material& m, int variant) {
    glUniform4f(p.base, m.baseColor.r, m.baseColor.g, m.baseColor.b, m.baseColor.a);
    setColor3(p.shade, m.shadeColor);
    setColor3(p.emission, m.getColor("emission"));
    glUniform1f(p.rim, m.getFloat("rim"));
    // smoothstep is undefined when its two edges are equal, so a softness of 0 becomes edges at
    // -0.001 and 0.001.
    glUniform1f(p.softness, std::max(m.getFloat("softness"), 1e-3f));
    glUniform1f(p.alphaCutoff, m.getFloat("alphaCutoff"));
    if (variant & kHull) {
        Color o = m.resolvedOutlineColor();
        glUniform4f(p.outline, o.r, o.g, o.b, o.a);
        // Never thinner than a pixel of the picture, or a scaled-down picture breaks it into dots.
        glUniform1f(p.outlinePx, std::max(m.getFloat("outlineWidth") * pass_.outlineScale, 1.0f));
    }
    // draw leaves unit 1 active after binding the shadow map; the material's picture belongs on
    // unit 0, which uTex reads.
    glActiveTexture(GL_TEXTURE0);
    gpu_.texture(m.texture.get());
}

// Adds what the item and material call for to the caller's bits. With kShadow passed in, a lit
// material with a cutoff and a rim ends as 8 + 32 + 64 = 104; the same material unlit ends as 16 +
// 32 = 48. kUnlit must be settled before the rim test, which reads it.
void Painter::draw(const DrawItem& item, int variant) {
    if (!item.vao || !item.count || !item.material) return;
    const Material& m = *item.material;
    if (item.bones) variant |= item.twoBones ? kSkin | kTwoBones : kSkin;
    if (m.unlit && !(variant & (kHull | kDepth))) variant |= kUnlit;
    if (!(variant & (kHull | kDepth)) && m.getFloat("alphaCutoff") > 0) variant |= kCutout;
    if (!(variant & (kHull | kDepth | kUnlit)) && m.getFloat("rim") > 0) variant |= kRim;
    // Unlit, hull and depth fragments do not read the shadow map, so keeping the bit there would
    // only build more programs and cost vertex work.
    if ((variant & kShadow) && (!item.receiveShadows || m.unlit || (variant & (kHull | kDepth))))
        variant &= ~kShadow;
    Program& p = program(variant);
    if (!p.id) return;
    glUseProgram(p.id);
    setPass(p);
    if (variant & kShadow) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, pass_.shadowMap);
    }
    glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(item.model));
    // The inverse transpose keeps normals square to the surface under uneven scale: a model
    // stretched by 2 along x halves a normal's x.
    Mat3 normal = glm::transpose(glm::inverse(Mat3(item.model)));
    glUniformMatrix3fv(p.normalMat, 1, GL_FALSE, glm::value_ptr(normal));
    // The size counts rows, not bones. An empty list has no first element to point to.
    if (item.bones && !item.bones->empty())
        glUniform4fv(p.bones, GLsizei(item.bones->size()), glm::value_ptr((*item.bones)[0]));
    if (!(variant & kDepth)) setMaterial(p, m, variant);
    glBindVertexArray(item.vao);
    // start counts indices while GL wants bytes: with 32-bit indices, start 300 is offset 1200.
    glDrawElements(GL_TRIANGLES, GLsizei(item.count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(size_t(item.start) * 4));
    gpu_.drawCalls++;
    gpu_.triangles += int(item.count / 3);
    queuedTriangles_ += int(item.count / 3);
    // The count runs on across passes and frames, since only a flush here sets it back.
    if (queuedTriangles_ >= kHandOverTriangles) {
        glFlush();
        queuedTriangles_ = 0;
    }
}

void Painter::reset() {
    glBindVertexArray(0);
    glUseProgram(0);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace tov
