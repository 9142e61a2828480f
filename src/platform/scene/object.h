#pragma once
// A thing in a scene: a name, a tag, a layer, a place in the hierarchy, a transform and components.

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace tov {

class Object : public Living {
public:
    Object(Scene& scene, std::string name, long long serial);
    ~Object() override;

    Scene& scene() const { return *scene_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(const std::string& tag);
    bool compareTag(const std::string& tag) const { return tag_ == tag; }
    /// Collision and culling layer, 0..31.
    int layer() const { return layer_; }
    void setLayer(int layer);
    /// Creation order within the scene.
    long long serial() const { return serial_; }

    // Activation.
    bool activeSelf() const { return activeSelf_; }
    /// Active itself and all its parents.
    bool active() const { return activeInHierarchy_; }
    void setActive(bool on);
    /// Destroyed at the end of the frame; until then it stays as it is.
    void destroy();
    bool destroying() const { return destroying_; }

    // Hierarchy.
    Object* parent() const { return parent_; }
    /// Moves under `parent` (null: the scene's root), keeping the world pose unless told not to.
    void setParent(Object* parent, bool keepWorld = true);
    const std::vector<Object*>& children() const { return children_; }
    int childCount() const { return int(children_.size()); }
    /// The child at `index`, or null.
    Object* child(int index) const;
    /// A descendant by name, or by a path of names "Arm/Hand"; null when there is none.
    Object* find(const std::string& path) const;
    /// Descendant with this name at any depth, searched breadth first.
    Object* findDeep(const std::string& name) const;
    Object* root();
    int siblingIndex() const;
    void setSiblingIndex(int index);

    // Transform, local to the parent.
    Vec3 localPosition() const { return localPos_; }
    Quat localRotation() const { return localRot_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p);
    void setLocalRotation(Quat q);
    void setLocalScale(Vec3 s);
    Vec3 localEuler() const { return tov::eulerAngles(localRot_); }
    void setLocalEuler(Vec3 degrees) { setLocalRotation(euler(degrees)); }
    // Transform in the world.
    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const { return tov::eulerAngles(rotation()); }
    Vec3 lossyScale() const;
    void setPosition(Vec3 p);
    void setRotation(Quat q);
    void setEuler(Vec3 degrees) { setRotation(euler(degrees)); }
    void setPositionAndRotation(Vec3 p, Quat q);
    Vec3 forward() const { return forwardOf(rotation()); }
    Vec3 right() const { return rightOf(rotation()); }
    Vec3 up() const { return upOf(rotation()); }
    const Mat4& worldMatrix() const;
    Mat4 worldToLocal() const;
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    Vec3 transformDirection(Vec3 local) const { return rotation() * local; }
    void translate(Vec3 worldDelta) { setPosition(position() + worldDelta); }
    /// Turns so that forward points at `target`.
    void lookAt(Vec3 target, Vec3 up = kUp);
    /// Counts changes of the world pose (its own or a parent's), so that systems notice teleports.
    unsigned long long poseVersion() const;
    /// What drives this object's pose each frame (an animator, a clip player), or null. A ragdoll
    /// bone simulates only while nothing drives it.
    const void* poseDriver() const { return poseDriver_; }
    void setPoseDriver(const void* driver) { poseDriver_ = driver; }

    // Components.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c), typeid(T));
        return ref;
    }
    /// The first component of type T (exactly, or derived from it) on this object, or null.
    template <class T>
    T* get() const {
        // Rules ask their own objects for the same few types every frame, and a cast that walks
        // the class tree costs more than a look in the answers kept since the components changed.
        const void* key = &LookupKey<T>::key;
        for (const Lookup& l : lookups_)
            if (l.key == key) return static_cast<T*>(l.found);
        T* found = nullptr;
        for (auto& c : components_)
            if (!c->destroying_)
                if (auto* t = dynamic_cast<T*>(c.get())) {
                    found = t;
                    break;
                }
        if (lookups_.size() < kMaxLookups) lookups_.push_back({key, found});
        return found;
    }
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroying_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    /// On this object or a descendant, depth first; inactive ones only when asked.
    template <class T>
    T* getInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = get<T>()) return t;
        for (auto* ch : children_)
            if (auto* t = ch->getInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getAllInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collect<T>(out, includeInactive);
        return out;
    }
    /// On this object or one of its parents.
    template <class T>
    T* getInParent() const {
        for (const Object* o = this; o; o = o->parent_)
            if (auto* t = o->get<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    void destroy(Component& c);

private:
    friend class Scene;
    friend class Component;
    template <class T>
    void collect(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* t : getAll<T>()) out.push_back(t);
        for (auto* ch : children_) ch->collect<T>(out, includeInactive);
    }
    void attach(std::unique_ptr<Component> c, const std::type_info& type);
    /// Forgets the answers of get(): a component came, went or is on its way out.
    void componentsChanged() { lookups_.clear(); }

    // One address per component type, to key the answers of get() by.
    template <class T>
    struct LookupKey {
        static inline const char key = 0;
    };
    struct Lookup {
        const void* key;
        void* found;  // already cast to the type asked for, or null when there is none
    };
    static constexpr size_t kMaxLookups = 16;
    void markPoseDirty();
    void updateWorld() const;
    void refreshActive(bool parentActive);

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    long long serial_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::vector<Lookup> lookups_;

    Vec3 localPos_{0};
    Quat localRot_{1, 0, 0, 0};
    Vec3 localScale_{1};
    mutable Mat4 world_{1};
    mutable bool worldDirty_ = true;
    unsigned long long poseVersion_ = 1;
    // Whether this object's or a descendant's pose version was read since it last counted a
    // change; a reading marks its parents too, so an unmarked object has no readers below it.
    mutable bool poseSeen_ = false;
    const void* poseDriver_ = nullptr;
};

template <class T>
T* Component::get() const {
    return object_->get<T>();
}

}  // namespace tov
