// The "Face" mesh every figure of a build shares: the head with the face picture on it, and the
// lids, brows and mouth lying on it with the blend shapes that move them.
#include <map>
#include <mutex>

#include "content/kit/face_parts.h"

namespace tov::kit {

MeshPtr headMesh(Build build, int level) {
    static std::mutex lock;
    static std::map<std::pair<Build, int>, MeshPtr> cache;
    level = std::clamp(level, 0, kFigureLevels - 1);
    std::lock_guard<std::mutex> hold(lock);
    MeshPtr& mesh = cache[{build, level}];
    if (mesh) return mesh;
    std::vector<BlendShape> shapes(kFaceShapeCount);
    for (int s = 0; s < kFaceShapeCount; ++s) shapes[size_t(s)].name = expressionName(s);
    mesh = loftPiece("Face", build, level, [&shapes](FigureMeshBuilder& b, const PartContext& c) {
        addHead(b, c);
        // Far off the lids are too small to see, but brows and mouth still tell the mood; a few
        // metres off a blink still shows.
        if (b.detail() > 0.3f) addLids(b, c, shapes);
        addBrows(b, c, shapes);
        addMouth(b, c, shapes);
    });
    // Every shape covers every vertex, so any of them can be mixed with any other.
    for (BlendShape& s : shapes) s.positions.resize(mesh->positions.size(), Vec3{0});
    mesh->blendShapes = std::move(shapes);
    return mesh;
}

}  // namespace tov::kit
