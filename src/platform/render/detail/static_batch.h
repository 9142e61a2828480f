#pragma once
// Internal to the renderer: scenery that never moves, merged into a few buffers by material and
// layer, each cut into cells of the floor plan, so that a school of thousands of pieces costs a few
// draws and whole cells drop out of view at once. Each cell keeps its details (small pieces) and its
// large triangles (floors, long walls) apart from the rest: details can be left out far away, and
// the box around the rest stays the size of what is in the cell.

#include <unordered_set>
#include <vector>

#include "platform/render/detail/gpu.h"
#include "platform/render/detail/occlusion.h"
#include "platform/render/renderers.h"

namespace tov {

class StaticBatches {
public:
    /// One cell's triangles within its group's buffer.
    struct Cell {
        uint32_t start = 0, count = 0;  ///< indices
        Bounds bounds;
    };
    /// The scenery of one material, layer and shadow flags in one buffer, its cells laid out so that
    /// neighbours lie together: cells in view side by side are drawn as one.
    struct Group {
        MaterialPtr material;
        MeshPtr mesh;
        Bounds bounds;
        int layer = 0;
        bool castShadows = true, receiveShadows = true;
        bool fine = false;  ///< only small pieces: details that need not be drawn far away
        std::vector<Cell> cells;
    };
    /// Merges again when the set of static renderers differs from the last one merged, and then
    /// puts the merged meshes on the card and lets their arrays go: only the card draws them, and
    /// the school's scenery would otherwise be held twice. True when it merged again.
    /// `cell` is the cells' width and height (0: one band, however high).
    bool refresh(const std::vector<MeshRenderer*>& statics, Vec2 cell, GpuContext& gpu);
    void invalidate() { signature_.clear(); }
    bool merged(const MeshRenderer* r) const { return members_.count(r) > 0; }
    const std::vector<Group>& groups() const { return groups_; }
    /// The large opaque triangles, by cell: what hides the rest from a camera.
    const std::vector<OccluderChunk>& occluders() const { return occluders_; }
    int memberCount() const { return int(members_.size()); }

private:
    void rebuild(const std::vector<MeshRenderer*>& statics, Vec2 cell);
    std::vector<Group> groups_;
    std::vector<OccluderChunk> occluders_;
    std::unordered_set<const MeshRenderer*> members_;
    std::vector<const void*> signature_;
};

}  // namespace tov
