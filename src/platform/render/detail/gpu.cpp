/*
 * Keeps the card's copies of meshes and pictures, keyed by id, and refreshes one when its version
 * differs from the source's. mesh() finds or makes an entry and has upload() pack the arrays into
 * two vertex streams; texture() goes through image() and then sets the sampling. Entries hold only
 * weak references to their sources, and sweep() deletes those whose source is gone. Picture memory
 * released after an upload is counted in letGo_, which returnFreedMemory() checks before trimming
 * the heap.
 */
#include "platform/render/detail/gpu.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <unordered_map>

#include "platform/log/log.h"
#include "platform/render/detail/overlay.h"

namespace tov {

namespace {
// The second stream, packed: colour and weights as bytes, bones as byte indices.
struct Stream1 {
    uint8_t color[4];
    float uv[2];
    float smooth[3];
    uint8_t bones[4];
    uint8_t weights[4];
};

// Rounds to the nearest step: 0.5 becomes 127.5 and is stored as 128.
uint8_t byte(float v) { return uint8_t(std::lround(clamp01(v) * 255.0f)); }

// For each vertex, the first vertex at the same place (to a tenth of a millimetre).
std::vector<uint32_t> samePlaces(const Mesh& m) {
    struct Key {
        int x, y, z;
        bool operator==(const Key& o) const { return x == o.x && y == o.y && z == o.z; }
    };
    struct Hash {
        size_t operator()(const Key& k) const {
            return size_t(uint32_t(k.x)) * 73856093u ^ size_t(uint32_t(k.y)) * 19349663u ^
                   size_t(uint32_t(k.z)) * 83492791u;
        }
    };
    std::unordered_map<Key, uint32_t, Hash> first;
    first.reserve(m.positions.size());
    std::vector<uint32_t> out(m.positions.size());
    for (size_t i = 0; i < m.positions.size(); ++i) {
        Vec3 p = m.positions[i];
        // Rounding to whole steps makes near-equal floats compare equal: 0.50001 and 0.50004 both
        // give 5000, while 0.50006 gives 5001 and counts as another place.
        Key k{int(std::lround(p.x * 1e4f)), int(std::lround(p.y * 1e4f)), int(std::lround(p.z * 1e4f))};
        // emplace leaves an existing entry alone, so the lowest index at a place stands for all
        // its vertices, and out[i] is never above i.
        out[i] = first.emplace(k, uint32_t(i)).first->second;
    }
    return out;
}

// Normals averaged over every vertex at the same place, so that an outline hull pushed along them
// stays closed at hard edges.
std::vector<Vec3> smoothNormals(const Mesh& m, const std::vector<uint32_t>& samePlace) {
    // Sums gather only in the slot of each place's first vertex; the second loop reads that slot
    // back for every vertex there. A vertex without a normal adds nothing.
    std::vector<Vec3> sum(m.positions.size(), Vec3{0});
    for (size_t i = 0; i < m.positions.size(); ++i)
        sum[samePlace[i]] += i < m.normals.size() ? m.normals[i] : Vec3{0};
    std::vector<Vec3> out(m.positions.size());
    for (size_t i = 0; i < m.positions.size(); ++i) out[i] = normalized(sum[samePlace[i]]);
    return out;
}

// The share of a vertex beyond its first two bones that may be dropped unseen: a hundredth of a
// bone's movement, under a millimetre on a figure.
constexpr float kNegligibleShare = 0.01f;

bool fitsTwoBones(const Mesh& m) {
    if (m.boneWeights.empty()) return false;
    for (const Vec4& w : m.boneWeights)
        if (w.z + w.w > kNegligibleShare * (w.x + w.y + w.z + w.w)) return false;
    return true;
}

// The caller must have its vertex array bound: the attribute pointers are recorded there, together
// with the buffer bound at that moment. A vertex is six floats, 24 bytes, with the normal after
// the first 12.
void bindStream0(GLuint buffer) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glEnableVertexAttribArray(kAttrPosition);
    glVertexAttribPointer(kAttrPosition, 3, GL_FLOAT, GL_FALSE, 24, nullptr);
    glEnableVertexAttribArray(kAttrNormal);
    glVertexAttribPointer(kAttrNormal, 3, GL_FLOAT, GL_FALSE, 24, reinterpret_cast<void*>(12));
}

void bindStream1(GLuint buffer) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    auto at = [](size_t offset) { return reinterpret_cast<void*>(offset); };
    GLsizei stride = sizeof(Stream1);
    glEnableVertexAttribArray(kAttrColor);
    glVertexAttribPointer(kAttrColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(Stream1, color)));
    glEnableVertexAttribArray(kAttrUv);
    glVertexAttribPointer(kAttrUv, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Stream1, uv)));
    glEnableVertexAttribArray(kAttrSmoothNormal);
    glVertexAttribPointer(kAttrSmoothNormal, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Stream1, smooth)));
    glEnableVertexAttribArray(kAttrBones);
    // Bones are not normalised, so byte 3 reaches the shader as 3.0; colours and weights are, so
    // 255 arrives as 1.0.
    glVertexAttribPointer(kAttrBones, 4, GL_UNSIGNED_BYTE, GL_FALSE, stride, at(offsetof(Stream1, bones)));
    glEnableVertexAttribArray(kAttrWeights);
    glVertexAttribPointer(kAttrWeights, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(Stream1, weights)));
}
}  // namespace

// The overlay is constructed before this body runs, when white_ is still 0, so its constructor
// cannot use the white texture yet.
GpuContext::GpuContext() : overlay_(std::make_unique<Overlay2D>(*this)) {
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    uint32_t pixel = 0xffffffff;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GpuContext::~GpuContext() {
    // The overlay was built with a reference to this context, so it goes first, while everything
    // it may refer to still exists.
    overlay_.reset();
    for (auto& [id, g] : meshes_) {
        glDeleteVertexArrays(1, &g.vao);
        GLuint b[] = {g.stream0, g.stream1, g.ibo};
        glDeleteBuffers(3, b);
    }
    for (auto& [id, t] : textures_) glDeleteTextures(1, &t.id);
    glDeleteTextures(1, &white_);
    release(picture_);
    release(resolved_);
    release(sampled_);
    for (auto& [id, t] : targets_) release(t);
}

// Fills or refreshes the card's copy. The first upload does not keep samePlace, so the second is a
// full one that stores it, and from the third on a change with the same layout and counts is
// written in place.
void GpuContext::upload(GpuMesh& g, const Mesh& m) {
    size_t n = m.positions.size();
    // Only the vertices' values changed: the buffers are rewritten in place, the triangles stay.
    bool again = g.vao != 0;
    // The in-place path never sends the indices, so a mesh whose triangles change must also change
    // its layout or its counts to have them uploaded.
    bool inPlace = again && g.layout == m.layout && g.vertexCount == int(n) &&
                   g.indexCount == int(m.indices.size()) && g.samePlace.size() == n;
    std::vector<uint32_t> found;
    if (!inPlace) found = samePlaces(m);
    // In place, the stored grouping is reused even though positions have moved: corners that began
    // together go on sharing a normal. This must come before `found` is moved from below.
    std::vector<Vec3> smooth = smoothNormals(m, inPlace ? g.samePlace : found);
    // A mesh that changed once is likely to change again: it keeps what lies together. One drawn
    // as it was made does not hold that memory.
    if (again && !inPlace) g.samePlace = std::move(found);
    std::vector<float> s0(n * 6);
    std::vector<Stream1> s1(n);
    for (size_t i = 0; i < n; ++i) {
        Vec3 nr = i < m.normals.size() ? m.normals[i] : kUp;
        float* v = &s0[i * 6];
        v[0] = m.positions[i].x, v[1] = m.positions[i].y, v[2] = m.positions[i].z;
        v[3] = nr.x, v[4] = nr.y, v[5] = nr.z;
        Color c = i < m.colors.size() ? m.colors[i] : Color{};
        Vec2 uv = i < m.uvs.size() ? m.uvs[i] : Vec2{0};
        Stream1& o = s1[i];
        // Without bone data a vertex follows bone 0 with full weight, 255 being 1.0 once
        // normalised.
        o = {{byte(c.r), byte(c.g), byte(c.b), byte(c.a)},
             {uv.x, uv.y},
             {smooth[i].x, smooth[i].y, smooth[i].z},
             {0, 0, 0, 0},
             {255, 0, 0, 0}};
        if (i < m.boneIndices.size())
            for (int k = 0; k < 4; ++k) o.bones[k] = m.boneIndices[i][size_t(k)];
        if (i < m.boneWeights.size())
            for (int k = 0; k < 4; ++k) o.weights[k] = byte(m.boneWeights[i][k]);
    }
    g.version = m.version;
    g.twoBones = fitsTwoBones(m);
    // The sizes match the existing storage, and the vertex array already points at these buffers,
    // so it need not be bound.
    if (inPlace) {
        glBindBuffer(GL_ARRAY_BUFFER, g.stream0);
        glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(s0.size() * 4), s0.data());
        glBindBuffer(GL_ARRAY_BUFFER, g.stream1);
        glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(s1.size() * sizeof(Stream1)), s1.data());
        return;
    }
    // Names are made once and kept when the layout changes; glBufferData below then replaces the
    // storage behind them.
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        GLuint b[3];
        glGenBuffers(3, b);
        g.stream0 = b[0], g.stream1 = b[1], g.ibo = b[2];
    }
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.stream0);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(s0.size() * 4), s0.data(), GL_STATIC_DRAW);
    bindStream0(g.stream0);
    glBindBuffer(GL_ARRAY_BUFFER, g.stream1);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(s1.size() * sizeof(Stream1)), s1.data(), GL_STATIC_DRAW);
    bindStream1(g.stream1);
    // The index buffer binding belongs to the bound vertex array, so it is set before the array is
    // unbound; unbinding then keeps later index bindings from altering it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m.indices.size() * 4), m.indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    g.indexCount = int(m.indices.size());
    g.vertexCount = int(n);
    g.layout = m.layout;
}

// The pointer leads into the map: adding other meshes leaves it valid, but it dangles once sweep()
// erases the entry.
const GpuMesh* GpuContext::mesh(const MeshPtr& m) {
    if (!m) return nullptr;
    // A mesh already on the card is drawn from there even when its arrays have been let go since
    // (the renderer's merged scenery keeps no copy of its own); a touched one must have them again.
    if (auto it = meshes_.find(m->id);
        it != meshes_.end() && it->second.vao && it->second.version == m->version)
        return &it->second;
    // A mesh with a new version but empty arrays also ends here: nothing is drawn for it, and its
    // older copy stays in the map.
    if (m->indices.empty() || m->positions.empty()) return nullptr;
    GpuMesh& g = meshes_[m->id];
    {
        g.owner = m;
        upload(g, *m);
    }
    return &g;
}

// The context keeps no record of this vertex array, so deleting it is up to the caller. `stream0`
// must have the 24-byte layout of bindStream0, with its vertices in the mesh's order.
GLuint GpuContext::vaoWithPositions(const GpuMesh& mesh, GLuint stream0) {
    GLuint vao = 0;
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    bindStream0(stream0);
    bindStream1(mesh.stream1);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.ibo);
    glBindVertexArray(0);
    return vao;
}

// Whichever way it returns, the texture it names is bound to the active unit; texture() relies on
// that.
GLuint GpuContext::image(const ImagePtr& picture) {
    if (!picture || picture->width <= 0 || picture->height <= 0) {
        glBindTexture(GL_TEXTURE_2D, white_);
        return white_;
    }
    Image& img = *picture;
    GpuTexture& g = textures_[img.id];
    if (!g.id || g.version != img.version) {
        // On failure the version is not stored, so the next call tries again.
        if (!img.ensurePixels()) {
            log::error("a picture of {}x{} has no pixels to draw", img.width, img.height);
            glBindTexture(GL_TEXTURE_2D, white_);
            return white_;
        }
        if (!g.id) glGenTextures(1, &g.id);
        glBindTexture(GL_TEXTURE_2D, g.id);
        // Rows are packed without gaps. Three pixels take 12 bytes, which an alignment of 8 left
        // by other code would read as 16.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, img.width, img.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     img.pixels.data());
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        g.version = img.version;
        g.owner = picture;
        // The size is read before the release, and counted only if the pixels really went: a
        // picture may keep them.
        size_t held = img.pixels.size();
        img.releasePixels();
        if (img.pixels.empty()) letGo(held);
    }
    glBindTexture(GL_TEXTURE_2D, g.id);
    return g.id;
}

GLuint GpuContext::texture(const Texture* t) {
    if (!t) return image(nullptr);
    GLuint id = image(t->image);
    // The white pixel is shared by everything without a picture, so its sampling is left alone.
    if (id == white_) return id;
    // Sampling state belongs to the GL texture, and several Textures may share one picture, so it
    // is set anew on every call.
    GLint wrap = t->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, t->smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, t->smooth ? GL_LINEAR : GL_NEAREST);
    return id;
}

// A picture whose pixels never came has no owner and id 0; it is erased here too, since GL ignores
// deleting 0.
void GpuContext::sweep() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (!it->second.owner.expired()) {
            ++it;
            continue;
        }
        glDeleteVertexArrays(1, &it->second.vao);
        GLuint b[] = {it->second.stream0, it->second.stream1, it->second.ibo};
        glDeleteBuffers(3, b);
        it = meshes_.erase(it);
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (!it->second.owner.expired()) {
            ++it;
            continue;
        }
        glDeleteTextures(1, &it->second.id);
        it = textures_.erase(it);
    }
}

void GpuContext::returnFreedMemory() {
    // A few megabytes are not worth a walk over the whole heap; a load's pictures and meshes are.
    constexpr size_t kWorthIt = size_t(4) << 20;
    if (letGo_ < kWorthIt) return;
    // The count restarts even where there is no malloc_trim, so each round needs another 4 MiB
    // (4194304 bytes).
    letGo_ = 0;
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace tov
