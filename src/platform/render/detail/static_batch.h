#pragma once
// Internal to the renderer: scenery that never moves, merged into a few buffers by material, layer
// and cell of the floor plan, so that a school of thousands of pieces costs a few draws per room
// and whole cells drop out of view at once. Each cell keeps its details (small pieces) and its
// large triangles (floors, long walls) apart from the rest: details can be left out far away, and
// the box around the rest stays the size of what is in the cell.

#include <unordered_set>
#include <vector>

#include "platform/render/detail/gpu.h"
#include "platform/render/renderers.h"

namespace tov {

class StaticBatches {
public:
    struct Batch {
        MaterialPtr material;
        MeshPtr mesh;
        Bounds bounds;
        int layer = 0;
        bool castShadows = true, receiveShadows = true;
        bool fine = false;  ///< only small pieces: details that need not be drawn far away
    };
    /// Merges again when the set of static renderers differs from the last one merged, and then
    /// puts the merged meshes on the card and lets their arrays go: only the card draws them, and
    /// the school's scenery would otherwise be held twice. True when it merged again.
    /// `cell` is the cells' width and height (0: one band, however high).
    bool refresh(const std::vector<MeshRenderer*>& statics, Vec2 cell, GpuContext& gpu);
    void invalidate() { signature_.clear(); }
    bool merged(const MeshRenderer* r) const { return members_.count(r) > 0; }
    const std::vector<Batch>& batches() const { return batches_; }
    int memberCount() const { return int(members_.size()); }

private:
    void rebuild(const std::vector<MeshRenderer*>& statics, Vec2 cell);
    std::vector<Batch> batches_;
    std::unordered_set<const MeshRenderer*> members_;
    std::vector<const void*> signature_;
};

}  // namespace tov
