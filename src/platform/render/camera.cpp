/*
 * Turns a camera's pose, lens and viewport into matrices, and uses them to go between world and
 * screen and to test what is in view. Sizes flow from pixelSize through pixelRect and aspect into
 * the projection, so a change of window, target or viewport shows in the next call. Nothing is
 * cached here: each inFrustum call builds the planes anew, so many tests against one view should
 * share a single Frustum.
 */
#include "platform/render/camera.h"

#include <array>

#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace tov {

// The planes in the order left, right, bottom, top, near, far.
Frustum::Frustum(const Mat4& m) {
    // GLM stores columns, so the transpose makes t[0] to t[3] the rows. A point is inside when -w
    // <= x <= w, hence row 3 plus or minus row 0, and likewise for y and z.
    Mat4 t = glm::transpose(m);
    planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    // With normals of length 1 the plane equation gives metres, which the comparisons with `reach`
    // and `radius` need.
    for (Vec4& q : planes) q /= glm::length(Vec3(q));
}

bool Frustum::contains(const Bounds& box) const {
    if (!box.valid()) return false;
    Vec3 c = box.center(), e = box.extents();
    for (const Vec4& p : planes) {
        // The box's half-size along the plane's normal: extents (1, 2, 0) and normal (0.6, 0.8, 0)
        // give 2.2. A box is rejected only if wholly behind one plane, so one just outside a
        // corner of the view may still pass.
        float reach = e.x * std::abs(p.x) + e.y * std::abs(p.y) + e.z * std::abs(p.z);
        if (glm::dot(Vec3(p), c) + p.w < -reach) return false;
    }
    return true;
}

bool Frustum::contains(Vec3 center, float radius) const {
    for (const Vec4& p : planes)
        if (glm::dot(Vec3(p), center) + p.w < -radius) return false;
    return true;
}

Frustum Camera::frustum() const { return Frustum(viewProjection()); }

void Camera::onEnable() { scene().system<RenderSystem>(); }

Camera* Camera::main(Scene& scene) {
    for (Object* o : scene.findWithTag(kMainCameraTag))
        if (auto* c = o->get<Camera>(); c && c->activeAndEnabled()) return c;
    return nullptr;
}

IVec2 Camera::pixelSize() const {
    // At least one pixel each way, so a window of size zero does not reach the divisions that
    // follow.
    if (targetTexture >= 0) return glm::max(targetSize, IVec2{1});
    return glm::max(engine().screenSize(), IVec2{1});
}

Rect Camera::pixelRect() const {
    Vec2 s = pixelSize();
    return {viewport.x * s.x, viewport.y * s.y, viewport.w * s.x, viewport.h * s.y};
}

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.h > 0 ? r.w / r.h : 1.0f;
}

Mat4 Camera::view() const {
    // The eye's pose without scale: a scaled parent must not squash the picture.
    return glm::inverse(trs(object().position(), object().rotation(), Vec3{1}));
}

Mat4 Camera::projection() const {
    return glm::perspective(fieldOfView * kDeg2Rad, aspect(), nearClip, farClip);
}

Vec3 Camera::worldToViewport(Vec3 world) const {
    Vec4 clip = viewProjection() * Vec4(world, 1);
    float ahead = glm::dot(world - object().position(), object().forward());
    // Keeps the division finite in the plane of the eye. Behind it w is negative and x and y come
    // out mirrored, so check z before using them.
    float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, ahead};
}

Vec3 Camera::worldToScreen(Vec3 world) const {
    Vec3 v = worldToViewport(world);
    Rect r = pixelRect();
    return {r.x + v.x * r.w, r.y + v.y * r.h, v.z};
}

ViewRay Camera::screenPointToRay(Vec2 screen) const {
    Rect r = pixelRect();
    Vec2 ndc{(screen.x - r.x) / std::max(r.w, 1.0f) * 2 - 1, (screen.y - r.y) / std::max(r.h, 1.0f) * 2 - 1};
    Mat4 inv = glm::inverse(viewProjection());
    // Depth -1 is the near plane and 1 the far one. The ray thus starts on the near plane, and
    // distances along it count from there, not from the eye.
    Vec4 a = inv * Vec4(ndc, -1, 1), b = inv * Vec4(ndc, 1, 1);
    Vec3 nearPoint = Vec3(a) / a.w, farPoint = Vec3(b) / b.w;
    return {nearPoint, normalized(farPoint - nearPoint)};
}

bool Camera::inFrustum(const Bounds& box) const { return frustum().contains(box); }

bool Camera::inFrustum(Vec3 center, float radius) const { return frustum().contains(center, radius); }

float Camera::screenHeightOf(Vec3 world, float height) const {
    // Held at the near plane, so a point beside or behind the eye gives a large positive share
    // instead of a negative or infinite one. At 60 degrees and 10 m the view is about 11.5 m high,
    // so 2 m fills about 0.17.
    float ahead = std::max(glm::dot(world - object().position(), object().forward()), nearClip);
    return height / (2 * ahead * std::tan(fieldOfView * kDeg2Rad * 0.5f));
}

}  // namespace tov
