// Eyelids: thin sheets of skin over each eye, gathered along the upper lash while the eye is open
// and drawn down to the lower lash by the "Blink" blend shape, closing on a dark line.
#include "content/kit/face.h"
#include "content/kit/figure_parts.h"

namespace tov::kit {
namespace {

/// The point of the face at (x, y) millimetres from the head's middle at the eye line, found by
/// narrowing a search over the front half of the head.
Vec3 facePoint(const PartContext& c, float x, float y, Vec2& lonLat) {
    Vec3 target = Vec3{x, y, 0} * 0.001f * c.k;
    Vec2 best{0, 0};
    float span = 90;
    for (int pass = 0; pass < 5; ++pass, span /= 6) {
        Vec2 from = best;
        float bestError = 1e9f;
        for (int i = -6; i <= 6; ++i)
            for (int j = -6; j <= 6; ++j) {
                Vec2 ll = from + Vec2{float(i), float(j)} * (span / 6);
                Vec3 d = headPoint(c, ll.x, ll.y) - headCenter(c) - target;
                float error = d.x * d.x + d.y * d.y;
                if (error < bestError) bestError = error, best = ll;
            }
    }
    lonLat = best;
    return headPoint(c, best.x, best.y);
}

float archTop(float u) { return 17 - 5 * u * u; }      // mm: the upper lash, u -1..1 across
float archBottom(float u) { return -16 + 5 * u * u; }  // mm: the lower lash

}  // namespace

void addLids(FigureMeshBuilder& b, const PartContext& c, std::vector<std::pair<uint32_t, Vec3>>& closing) {
    const int cols = b.scaled(7, 4);
    const float rows[] = {0, 0.5f, 0.86f, 1};  // down the closed lid; its last band is the lash
    const Color lash = c.look.lash;
    for (float eye : {-37.0f, 37.0f}) {
        uint32_t first = b.vertexCount();
        for (float t : rows)
            for (int q = 0; q < cols; ++q) {
                float u = -1 + 2 * float(q) / float(cols - 1), x = eye + 22 * u;
                Vec2 open, shut;
                Vec3 top = facePoint(c, x, archTop(u), open);
                Vec3 down = facePoint(c, x, glm::mix(archTop(u), archBottom(u), t), shut);
                const float lift = 0.0012f * c.k;
                Vec3 at = top + headNormal(c, open.x, open.y) * lift;
                uint32_t v = t > 0.9f ? b.vertex(at, lash, rigid(Head), kPlainUv)
                                      : b.vertex(at, c.look.skin, rigid(Head), kSkinUv);
                b.mesh().normals[v] = headNormal(c, shut.x, shut.y);
                closing.push_back({v, down + headNormal(c, shut.x, shut.y) * lift - at});
            }
        // Rows run down and columns toward +X, so the grid faces out of the face as it is.
        b.grid(first, cols, int(std::size(rows)), false);
    }
}

}  // namespace tov::kit
