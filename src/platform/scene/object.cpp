/*
 * Holds an object's place in the scene tree and works out its world pose on demand. Setters store
 * local values and mark the pose dirty down the tree; a later read pulls the matrix through the
 * parents and caches it. Activation also flows downward, enabling or disabling components through
 * the scene, which keeps the lists of roots, tags and pending destructions. Destruction is only
 * queued here and carried out by the scene.
 */
#include "platform/scene/object.h"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "platform/log/log.h"
#include "platform/scene/scene.h"

namespace tov {

Object::Object(Scene& scene, std::string name, long long serial)
    : scene_(&scene), name_(std::move(name)), serial_(serial) {}

Object::~Object() = default;

void Object::setTag(const std::string& tag) {
    if (tag == tag_) return;
    std::string old = tag_;
    tag_ = tag;
    // Comes after the assignment: the scene files the object under its present tag() and needs the
    // old one to find the list it leaves.
    scene_->tagChanged(*this, old);
}

void Object::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        log::error("object '{}': layer {} is outside 0..31", name_, layer);
        return;
    }
    layer_ = layer;
}

void Object::setActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

// Stops where the effective state stays the same, as nothing below changes then. The flag is set
// before the callbacks because the scene checks active() before it enables a component.
void Object::refreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (now) {
        for (auto& c : components_) scene_->enableComponent(*c);
    } else {
        for (auto& c : components_) scene_->disableComponent(*c);
    }
    // Walks a copy, since a component callback may add or reparent children meanwhile.
    for (Object* ch : std::vector<Object*>(children_)) ch->refreshActive(now);
}

void Object::destroy() {
    if (destroying_) return;
    destroying_ = true;
    scene_->pendingDestroy_.push_back(this);
}

void Object::destroy(Component& c) {
    if (c.destroying_) return;
    c.destroying_ = true;
    componentsChanged();
    scene_->pendingDestroyComponents_.push_back(&c);
}

void Object::setParent(Object* parent, bool keepWorld) {
    if (parent == parent_) return;
    for (Object* p = parent; p; p = p->parent_)
        if (p == this) {
            log::error("object '{}' cannot be put under its own descendant", name_);
            return;
        }
    // Read before relinking, because these three walk the present parent chain.
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossyScale();
    auto& from = parent_ ? parent_->children_ : scene_->roots_;
    from.erase(std::remove(from.begin(), from.end(), this), from.end());
    parent_ = parent;
    (parent_ ? parent_->children_ : scene_->roots_).push_back(this);
    if (keepWorld) {
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1};
        // A world scale of 2 under a parent scaled by 4 becomes 0.5 locally; the floor avoids
        // dividing by a zero scale.
        localScale_ = ws / glm::max(ps, Vec3{1e-6f});
        markPoseDirty();
        setPosition(wp);
        setRotation(wr);
    } else {
        markPoseDirty();
    }
    refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

Object* Object::child(int index) const {
    if (index < 0 || index >= int(children_.size())) return nullptr;
    return children_[size_t(index)];
}

Object* Object::find(const std::string& path) const {
    const Object* at = this;
    size_t start = 0;
    // For "Arm/Hand" the first pass looks for Arm among the children, then start moves to 4 and
    // the second looks for Hand below it. Only the first live match on a level is followed.
    while (at && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Object* next = nullptr;
        for (Object* ch : at->children_)
            if (ch->name_ == part && !ch->destroying_) {
                next = ch;
                break;
            }
        at = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Object*>(at == this ? nullptr : at);
}

Object* Object::findDeep(const std::string& name) const {
    std::vector<Object*> frontier(children_.begin(), children_.end());
    // Goes by index because the list grows inside the loop; children joining at the end give the
    // breadth-first order.
    for (size_t i = 0; i < frontier.size(); ++i) {
        Object* o = frontier[i];
        if (o->name_ == name && !o->destroying_) return o;
        frontier.insert(frontier.end(), o->children_.begin(), o->children_.end());
    }
    return nullptr;
}

Object* Object::root() {
    Object* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

int Object::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find(list.begin(), list.end(), this);
    return int(it - list.begin());
}

void Object::setSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // Clamped after the removal, so among three siblings the highest index is 2, the last place.
    index = std::clamp(index, 0, int(list.size()));
    list.insert(list.begin() + index, this);
}

void Object::markPoseDirty() {
    // Already waiting for its world pose, and no version below read since: then everything below
    // waits too and has counted a change since anyone looked. An animated skeleton sets every bone
    // each frame, and would otherwise walk the bones under each one again.
    if (worldDirty_ && !poseSeen_) return;
    worldDirty_ = true;
    poseSeen_ = false;
    ++poseVersion_;
    for (Object* ch : children_) ch->markPoseDirty();
}

// Without the mark left by a reading, markPoseDirty would return early on a pose that is still
// dirty, and the next change would go uncounted.
unsigned long long Object::poseVersion() const {
    // Marks the way up as looked at, as far as it is not marked already.
    for (const Object* o = this; o && !o->poseSeen_; o = o->parent_) o->poseSeen_ = true;
    return poseVersion_;
}

void Object::setLocalPosition(Vec3 p) {
    localPos_ = p;
    markPoseDirty();
}
void Object::setLocalRotation(Quat q) {
    localRot_ = glm::normalize(q);
    markPoseDirty();
}
void Object::setLocalScale(Vec3 s) {
    localScale_ = s;
    markPoseDirty();
}

// Asking the parent for its matrix cleans the whole way up, so a clean object has clean parents.
// That is why markPoseDirty has to reach the descendants.
void Object::updateWorld() const {
    if (!worldDirty_) return;
    Mat4 local = trs(localPos_, localRot_, localScale_);
    world_ = parent_ ? parent_->worldMatrix() * local : local;
    worldDirty_ = false;
}

const Mat4& Object::worldMatrix() const {
    updateWorld();
    return world_;
}

Mat4 Object::worldToLocal() const { return glm::inverse(worldMatrix()); }

Vec3 Object::position() const { return Vec3(worldMatrix()[3]); }

// Multiplies local rotations up the chain rather than reading the matrix, whose axes also carry
// scale.
Quat Object::rotation() const {
    Quat q = localRot_;
    for (const Object* p = parent_; p; p = p->parent_) q = p->localRot_ * q;
    return q;
}

Vec3 Object::lossyScale() const {
    Vec3 s = localScale_;
    for (const Object* p = parent_; p; p = p->parent_) s *= p->localScale_;
    return s;
}

void Object::setPosition(Vec3 p) {
    // Under an unrotated parent at x 10 scaled by 2, world x 14 becomes local x 2.
    if (parent_) p = Vec3(glm::inverse(parent_->worldMatrix()) * Vec4(p, 1));
    setLocalPosition(p);
}

void Object::setRotation(Quat q) {
    if (parent_) q = glm::inverse(parent_->rotation()) * q;
    setLocalRotation(q);
}

void Object::setPositionAndRotation(Vec3 p, Quat q) {
    setPosition(p);
    setRotation(q);
}

Vec3 Object::transformPoint(Vec3 local) const { return Vec3(worldMatrix() * Vec4(local, 1)); }

Vec3 Object::inverseTransformPoint(Vec3 world) const {
    return Vec3(glm::inverse(worldMatrix()) * Vec4(world, 1));
}

void Object::lookAt(Vec3 target, Vec3 up) {
    Vec3 d = target - position();
    if (glm::length(d) < kEpsilon) return;
    setRotation(lookRotation(d, up));
}

void Object::attach(std::unique_ptr<Component> c, const std::type_info& type) {
    // The owner and an emptied lookup cache must be in place before registering, which may run
    // onCreate at once.
    c->object_ = this;
    Component& ref = *c;
    components_.push_back(std::move(c));
    componentsChanged();
    scene_->registerComponent(ref, type);
}

}  // namespace tov
