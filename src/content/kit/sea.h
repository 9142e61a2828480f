#pragma once
// The sea: a sheet of water whose vertices rise and fall in slow crossing swells, whose ripples
// scroll, which pales toward the horizon and breaks in a pulsing line of foam along the shore.

#include <vector>

#include "content/kit/architecture.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace tov::kit {

/// Moves its object's sea mesh every frame. The water's colours, its calm near the quay and the
/// waves' phases at each vertex are worked out once by layOut(), so the fields below must be set
/// before it is called.
class SeaSurface : public Component {
public:
    float level = -0.45f;      ///< metres, the water's middle height
    float swell = 0.09f;       ///< metres the waves rise above it out at sea
    std::vector<Shore> shore;  ///< where the foam breaks
    Color nearColor = Color::hex("#6CCBD8"), deepColor = Color::hex("#3F95CF");
    Color horizonColor = Color::hex("#A9D7F2"), foamColor = Color::hex("#FFFFFF");

    /// Lays the mesh out over the rectangle [x0,x1] x [z0,z1], finer near the shore, and shapes it
    /// for time 0.
    void layOut(float x0, float x1, float z0, float z1);
    /// Shapes the mesh as it stands at `seconds` (the scene's clock).
    void shape(double seconds);
    const MeshPtr& mesh() const { return mesh_; }

private:
    void onFrame() override;
    float shoreDistance(Vec2 p) const;
    MeshPtr mesh_;
    /// What each vertex keeps from layOut(): its swell height, its colour without foam, and the
    /// sine and cosine of each wave's phase (and of the foam's) there at time 0, so that a frame
    /// turns them by the clock with products alone.
    struct Still {
        float rise;
        Color water;
        float sin0[3], cos0[3];
    };
    std::vector<Still> still_;
    /// The vertices near enough the shore for the foam to reach them, with the foam's phase.
    struct Surf {
        uint32_t vertex;
        float distance, sin0, cos0;
    };
    std::vector<Surf> surf_;
};

/// A sea over a rectangle of the world, its shore along the given stretches.
Object& addSea(Scene& scene, Object* parent, Vec2 min, Vec2 max, const std::vector<Shore>& shore);
/// The stone edge of a quay from `a` to `b` (on the ground), dropping to below the water at
/// `waterLevel`, with bollards along it; the water lies to the right looking from `a` to `b`.
void quayEdge(Sitework& w, Vec3 a, Vec3 b, float waterLevel);

}  // namespace tov::kit
