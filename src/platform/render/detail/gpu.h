#pragma once
// Internal to the renderer: what lives on the graphics card. Copies of meshes and pictures made on
// first use and refreshed when their version changes, the picture the 3D view is drawn into, and
// the pictures that second cameras draw for the interface.

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/detail/gl.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"

namespace tov {

class Overlay2D;

/// Attribute slots shared by every shader.
enum Attribute : GLuint {
    kAttrPosition = 0,
    kAttrNormal = 1,
    kAttrColor = 2,
    kAttrUv = 3,
    kAttrSmoothNormal = 4,
    kAttrBones = 5,
    kAttrWeights = 6
};

/// A mesh on the card: stream 0 holds positions and normals (what blend shapes change), stream 1
/// the rest.
struct GpuMesh {
    GLuint vao = 0, stream0 = 0, stream1 = 0, ibo = 0;
    int indexCount = 0, vertexCount = 0;
    /// Every vertex moves with two bones at most (the rest of its shares are negligible): the
    /// shader may skin it with half the work.
    bool twoBones = false;
    uint32_t version = 0, layout = 0;
    /// Per vertex, the first vertex at the same place: the corners whose normals are averaged for
    /// an outline's hull. Kept while the mesh's layout stays the same.
    std::vector<uint32_t> samePlace;
    std::weak_ptr<Mesh> owner;
};

class GpuContext {
public:
    GpuContext();
    ~GpuContext();
    GpuContext(const GpuContext&) = delete;
    GpuContext& operator=(const GpuContext&) = delete;

    /// The card's copy of a mesh, made or refreshed as needed. Null for an empty mesh.
    const GpuMesh* mesh(const MeshPtr& m);
    /// A vertex array over the mesh's stream 1 and indices with another stream 0 (blended shapes).
    GLuint vaoWithPositions(const GpuMesh& mesh, GLuint stream0);
    /// The card's copy of a texture's picture; a white pixel for none.
    GLuint texture(const Texture* t);
    /// The card's copy of a picture, bound, with its sampling left as it was; white for none.
    GLuint image(const ImagePtr& img);
    GLuint white() const { return white_; }

    /// Binds where the 3D picture is drawn: straight to the window when sizes match, nothing is
    /// multisampled and nothing reads it back (`sampled`), else an off-screen picture that
    /// endPicture() scales to the window.
    void beginPicture(IVec2 size, IVec2 window, int samples, bool sampled = false);
    void endPicture(IVec2 window);
    /// The colour of a picture begun `sampled`, as a texture a later pass reads; a multisampled one
    /// is resolved first.
    struct PictureTexture {
        GLuint color = 0;
        IVec2 size{0};
    };
    PictureTexture resolvePicture();
    /// The framebuffer of a camera's picture for the interface, made or resized on demand.
    GLuint renderTarget(int id, IVec2 size);
    /// Its colour, for the overlay; 0 when the target was never drawn.
    GLuint renderTargetTexture(int id) const;

    Overlay2D& overlay() { return *overlay_; }
    /// Frees copies of meshes and pictures that nothing holds any more.
    void sweep();
    /// Counts memory let go because the card holds the only copy now (pictures that can draw
    /// themselves again, the merged scenery's arrays).
    void letGo(size_t bytes) { letGo_ += bytes; }
    /// At a frame's end: once a good deal has been let go, hands the freed pages back to the
    /// system. Freed memory otherwise stays with the process, and a day's play would carry a
    /// whole load's worth of it.
    void returnFreedMemory();

    int drawCalls = 0;
    int triangles = 0;

private:
    struct Target {
        GLuint fbo = 0, color = 0, depth = 0;
        IVec2 size{0};
        int samples = 0;
        bool texture = false;  ///< colour is a texture the overlay can sample, else a renderbuffer
    };
    void fit(Target& t, IVec2 size, int samples, bool texture);
    void release(Target& t);
    void upload(GpuMesh& g, const Mesh& m);

    std::unordered_map<uint64_t, GpuMesh> meshes_;
    struct GpuTexture {
        GLuint id = 0;
        uint32_t version = 0;
        std::weak_ptr<Image> owner;
    };
    std::unordered_map<uint64_t, GpuTexture> textures_;
    GLuint white_ = 0;
    Target picture_, resolved_, sampled_;
    bool direct_ = true;
    std::unordered_map<int, Target> targets_;
    size_t letGo_ = 0;
    std::unique_ptr<Overlay2D> overlay_;
};

}  // namespace tov
