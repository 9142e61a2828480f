/*
 * Turns a list of 2D quads into textured, blended triangles and draws them over what the bound
 * framebuffer holds. draw sets the GL state once, then walks the quads in list order: textureOf
 * picks a picture, add appends six vertices to batch_, and flush uploads and draws the batch when
 * the picture or clip rectangle changes. Because the order is kept, later quads paint over earlier
 * ones. flush relies on the program, vertex array and buffer that draw has bound.
 */
#include "platform/render/detail/overlay.h"

#include "platform/render/detail/gpu.h"

namespace tov {

namespace {
// Positions are window pixels counted from the bottom left: in a window 1280 wide, x = 0 maps to
// -1, 640 to 0 and 1280 to 1.
const char* kVertex = R"(
layout(location=0) in vec2 aPos; layout(location=1) in vec2 aUv; layout(location=2) in vec4 aColor;
layout(location=3) in vec2 aLocal; layout(location=4) in vec2 aHalf; layout(location=5) in float aRadius;
uniform vec2 uScreen;
out vec2 vUv; out vec4 vColor; out vec2 vLocal; flat out vec2 vHalf; flat out float vRadius;
void main() {
    vUv = aUv; vColor = aColor; vLocal = aLocal; vHalf = aHalf; vRadius = aRadius;
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
})";
// The rounded box's distance gives its edge a one-pixel soft fall-off at any radius.
const char* kFragment = R"(
in vec2 vUv; in vec4 vColor; in vec2 vLocal; flat in vec2 vHalf; flat in float vRadius;
uniform sampler2D uTex; out vec4 outColor;
void main() {
    vec4 c = texture(uTex, vUv) * vColor;
    if (vRadius > 0.0) {
        vec2 q = abs(vLocal) - vHalf + vRadius;
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vRadius;
        c.a *= clamp(0.5 - d, 0.0, 1.0);
    }
    outColor = c;
})";
}  // namespace

Overlay2D::Overlay2D(GpuContext& gpu) : gpu_(gpu) {
    program_ = gl::program("", kVertex, kFragment, "interface");
    screenLoc_ = glGetUniformLocation(program_, "uScreen");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    auto at = [](size_t o) { return reinterpret_cast<void*>(o); };
    GLsizei stride = sizeof(Vertex);
    // A row's index is its attribute location in kVertex, so the two orders must agree.
    const std::pair<int, size_t> layout[] = {{2, offsetof(Vertex, pos)},   {2, offsetof(Vertex, uv)},
                                             {4, offsetof(Vertex, color)}, {2, offsetof(Vertex, local)},
                                             {2, offsetof(Vertex, half)},  {1, offsetof(Vertex, radius)}};
    for (GLuint i = 0; i < 6; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, layout[i].first, GL_FLOAT, GL_FALSE, stride, at(layout[i].second));
    }
    glBindVertexArray(0);
}

Overlay2D::~Overlay2D() {
    glDeleteProgram(program_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

// Bit 0 of k chooses the right side and bit 1 the top. Only pos is rotated; local stays in the
// box's own axes, so the shader's rounding turns with the quad.
void Overlay2D::add(const Quad2D& q) {
    Vec2 c = q.rect.center(), half{q.rect.w / 2, q.rect.h / 2};
    // The radius stops at half the shorter side: 30 asked of a 100 by 20 rect becomes 10, which
    // gives round ends.
    float r = std::min({q.cornerRadius, half.x, half.y});
    float a = q.rotation * kDeg2Rad, ca = std::cos(a), sa = std::sin(a);
    bool flip = q.renderTarget >= 0;  // camera pictures have their first row at the bottom
    Vertex v[4];
    for (int k = 0; k < 4; ++k) {
        Vec2 local{(k & 1) ? half.x : -half.x, (k & 2) ? half.y : -half.y};
        Vec2 p = c + Vec2{local.x * ca - local.y * sa, local.x * sa + local.y * ca};
        float u = q.uv.x + ((k & 1) ? q.uv.w : 0);
        float t = q.uv.y + ((k & 2) ? 0 : q.uv.h);  // the top of the rect shows the image's top
        if (flip) t = 1 - t;
        v[k] = {{p.x, p.y},         {u, t},           {q.color.r, q.color.g, q.color.b, q.color.a},
                {local.x, local.y}, {half.x, half.y}, r};
    }
    batch_.insert(batch_.end(), {v[0], v[1], v[2], v[2], v[1], v[3]});
}

// A render target takes precedence over an image. White leaves the vertex colour unchanged when
// multiplied, so plain quads need no shader of their own.
GLuint Overlay2D::textureOf(const Quad2D& q) {
    if (q.renderTarget >= 0) {
        GLuint t = gpu_.renderTargetTexture(q.renderTarget);
        return t ? t : gpu_.white();
    }
    return q.image ? gpu_.image(q.image) : gpu_.white();
}

void Overlay2D::flush(GLuint texture, const Rect& clip, IVec2 window) {
    if (batch_.empty()) return;
    // A clip width of zero or less means no clipping, but a positive width with no height hides
    // the batch. The height is held at 0 because glScissor rejects negative sizes.
    if (clip.w > 0) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(GLint(std::floor(clip.x)), GLint(std::floor(clip.y)), GLsizei(std::ceil(clip.w)),
                  GLsizei(std::ceil(std::max(clip.h, 0.0f))));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(batch_.size() * sizeof(Vertex)), batch_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(batch_.size()));
    gpu_.drawCalls++;
    batch_.clear();
}

void Overlay2D::draw(const DrawList2D& list, IVec2 window) {
    if (list.quads.empty() || !program_) return;
    glViewport(0, 0, window.x, window.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that it adds up as coverage: 0.5 over 0.5 gives 0.75, where the
    // colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glUniform2f(screenLoc_, float(window.x), float(window.y));
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    GLuint current = 0;
    Rect clip;
    for (const Quad2D& q : list.quads) {
        GLuint tex = textureOf(q);
        // What is waiting belongs to the previous picture and clip, so it must be drawn before
        // this quad joins. Pictures A, A, B, A under one clip take three draws.
        if (!batch_.empty() && (tex != current || !(q.clip == clip))) flush(current, clip, window);
        current = tex, clip = q.clip;
        add(q);
    }
    // The loop draws a group only when the next one begins, so the last is still waiting here.
    flush(current, clip, window);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace tov
