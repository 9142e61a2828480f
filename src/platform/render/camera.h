#pragma once
// A point of view. Its math works without a window, because the game's rules use it every frame:
// where a student stands on screen, whether a body is in view, what the pointer points at.

#include <array>
#include <cstdint>

#include "platform/render/bounds.h"
#include "platform/scene/component.h"

namespace tov {

/// A half-line in the world, metres; `direction` has length 1.
struct ViewRay {
    Vec3 origin{0};
    Vec3 direction{kForward};
    Vec3 at(float distance) const { return origin + direction * distance; }
};

/// The main camera carries this tag.
inline constexpr const char* kMainCameraTag = "MainCamera";

/// The six planes of a camera's view (inward normals), for testing many boxes against one view.
struct Frustum {
    std::array<Vec4, 6> planes;
    explicit Frustum(const Mat4& viewProjection);
    bool contains(const Bounds& box) const;
    bool contains(Vec3 center, float radius) const;
};

class Camera : public Component {
public:
    enum class Clear { Sky, Color, DepthOnly, Nothing };

    float fieldOfView = 60;  ///< vertical, degrees
    float nearClip = 0.1f;   ///< metres
    float farClip = 400;     ///< metres
    Clear clear = Clear::Sky;
    Color clearColor{0.56f, 0.8f, 0.95f, 1};
    /// The layers it draws, one bit each (bit n for layer n).
    uint32_t cullingMask = 0xffffffffu;
    /// Cameras draw in this order, lower first; a higher one draws over a lower one.
    float depth = 0;
    /// Part of the screen (or target) it draws into, 0..1 from the bottom left.
    Rect viewport{0, 0, 1, 1};
    /// >= 0: draws into that picture for the interface (Quad2D::renderTarget) instead of the screen.
    int targetTexture = -1;
    IVec2 targetSize{512, 512};  ///< pixels, for a target texture

    /// The first enabled camera tagged kMainCameraTag in the scene, or null.
    static Camera* main(Scene& scene);

    /// Pixels of the picture it draws (the screen, or its target), before the viewport.
    IVec2 pixelSize() const;
    /// The viewport in pixels.
    Rect pixelRect() const;
    float aspect() const;
    Mat4 view() const;
    Mat4 projection() const;
    Mat4 viewProjection() const { return projection() * view(); }

    /// Screen pixels from the bottom left; z is the distance in front in metres (negative behind).
    Vec3 worldToScreen(Vec3 world) const;
    /// Viewport coordinates 0..1 from the bottom left, z as worldToScreen's.
    Vec3 worldToViewport(Vec3 world) const;
    /// The ray from the eye through a screen point (pixels from the bottom left).
    ViewRay screenPointToRay(Vec2 screen) const;
    /// Whether any part of the box may be seen (within the near and far planes).
    bool inFrustum(const Bounds& world) const;
    bool inFrustum(Vec3 center, float radius) const;
    /// The planes of the view, worked out once for many tests in a frame.
    Frustum frustum() const;
    /// How much of the picture's height an object `height` metres tall at `world` fills (0..).
    float screenHeightOf(Vec3 world, float height) const;

private:
    void onEnable() override;
};

}  // namespace tov
