#pragma once
// A scene: the objects of one place, the systems that simulate and draw them, and the frame.
//
// A frame, in order:
//   input (the engine) and the interface's pointer events            SystemPhase::Input
//   first frames of components that have none yet
//   physics steps of 0.02 s of game time: onPhysicsStep, then        SystemPhase::PhysicsStep
//     (simulation and trigger calls)
//   onFrame
//   sequences
//   agents, animation                                                SystemPhase::Agents, ::Animation
//   onLookAt, then the look-at solve                                 SystemPhase::LookAt
//   onLateFrame, then the camera rig and listeners                   SystemPhase::Late
//   drawing                                                          SystemPhase::Draw
//   end-of-frame sequences, destructions, a requested scene load.
// Within a pass components run in the order they were created.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/scene/object.h"

namespace tov {

enum class SystemPhase { Input, PhysicsStep, Agents, Animation, LookAt, Late, Draw };

/// A per-scene service (physics world, navigation, animation, drawing) stepped by the frame.
class SceneSystem {
public:
    explicit SceneSystem(Scene& scene) : scene_(scene) {}
    virtual ~SceneSystem() = default;
    /// Called in each phase of every frame; PhysicsStep once per step with the step length.
    virtual void update(SystemPhase phase, float dt) {}
    /// Called before the scene's objects are torn down.
    virtual void unload() {}
    Scene& scene() const { return scene_; }

private:
    Scene& scene_;
};

/// Something to build an object from, many times over: a name and a builder that fills the root.
struct Template {
    std::string name;
    std::function<void(Object& root)> build;
    explicit operator bool() const { return bool(build); }
};

class Scene {
public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return engine_; }
    const std::string& name() const { return name_; }
    const Time& time() const;

    /// A new object at the root (or under `parent`), active.
    Object& create(const std::string& name, Object* parent = nullptr);
    /// Builds an object from a template at a pose. Its components wake once the builder is done.
    Object& instantiate(const Template& t, Vec3 position = Vec3{0}, Quat rotation = kIdentity,
                        Object* parent = nullptr);
    /// Runs `build` with waking held back, so every component it adds wakes after its fields are set.
    void batch(const std::function<void()>& build);
    void destroy(Object& o) { o.destroy(); }

    // Look-ups. They see active objects only, in creation order; an object marked for destruction
    // is already gone to them, whether asked by name, tag or type.
    Object* find(const std::string& name) const;
    /// An object by a path from the root, "Canvas/Panel/Button".
    Object* findPath(const std::string& path) const;
    std::vector<Object*> findWithTag(const std::string& tag) const;
    Object* findOneWithTag(const std::string& tag) const;
    /// Components of exactly type T on active objects.
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> out;
        auto it = byType_.find(typeid(T));
        if (it == byType_.end()) return out;
        for (Component* c : it->second)
            if (seen(*c)) out.push_back(static_cast<T*>(c));
        return out;
    }
    template <class T>
    T* findFirst() const {
        auto it = byType_.find(typeid(T));
        if (it == byType_.end()) return nullptr;
        for (Component* c : it->second)
            if (seen(*c)) return static_cast<T*>(c);
        return nullptr;
    }
    /// Components of type T or derived from it, active or not when asked. Slower: scans everything.
    template <class T>
    std::vector<T*> findAllDerived(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : components_)
            if (includeInactive ? !c->destroying_ : seen(*c))
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }
    /// Every object, active or not, in creation order.
    const std::vector<Object*>& objects() const { return objects_; }
    const std::vector<Object*>& roots() const { return roots_; }

    /// The scene's system of type T, made on first use.
    template <class T>
    T& system() {
        auto it = systemIndex_.find(typeid(T));
        if (it != systemIndex_.end()) return static_cast<T&>(*it->second);
        auto s = std::make_unique<T>(*this);
        T& ref = *s;
        systemIndex_[typeid(T)] = s.get();
        systems_.push_back(std::move(s));
        return ref;
    }
    template <class T>
    T* findSystem() const {
        auto it = systemIndex_.find(typeid(T));
        return it == systemIndex_.end() ? nullptr : static_cast<T*>(it->second);
    }

    /// One frame of this scene. The engine calls it; tests may too.
    void frame();
    /// Calls onFocus on every active, enabled component.
    void focusChanged(bool focused);
    /// True once the frame has asked for another scene: no further physics steps are taken.
    bool leaving() const { return leaving_; }
    void setLeaving() { leaving_ = true; }
    /// Opens the scene: wakes everything built so far. The engine calls it once loading ends.
    void open();
    /// Tears everything down: onDisable and onDestroy, creating nothing.
    void close();
    bool isOpen() const { return open_; }
    bool closing() const { return closing_; }

    // Sequences, for Component::start().
    SequenceId startSequence(Component& owner, Sequence s);
    void stopSequence(SequenceId id);
    void stopSequencesOf(const Component& owner);
    int sequenceCount() const { return int(sequences_.size()); }

private:
    friend class Object;
    friend class Component;

    struct Running {
        SequenceId id;
        Ref<Component> owner;
        Ref<Object> object;
        Sequence::Handle handle;
        bool stopped = false;
    };
    enum class SeqPass { Frame, EndOfFrame };

    /// Whether type look-ups see this component: not being destroyed, on an active object that is not.
    static bool seen(const Component& c) {
        return !c.destroying_ && c.object().active() && !c.object().destroying();
    }

    void registerComponent(Component& c, const std::type_info& type);
    void wake(Component& c);
    void wakePending();
    void enableComponent(Component& c);
    void disableComponent(Component& c);
    void tagChanged(Object& o, const std::string& oldTag);
    void runFirstFrames();
    void stepSequences(SeqPass pass);
    bool stepHandle(Sequence::Handle h, SeqPass pass);
    void armWait(seq::Wait& w);
    void runDestructions();
    void destroyNow(Object& o);
    void destroyComponentNow(Component& c);
    // The per-frame hooks, each with the components that may want it, in creation order.
    enum Hook { kPhysicsStepHook, kFrameHook, kLookAtHook, kLateFrameHook, kHookCount };
    template <class Call>
    void forEachLive(Hook hook, Call call);
    void updateSystems(SystemPhase phase, float dt);

    Engine& engine_;
    std::string name_;
    long long nextSerial_ = 1;
    std::vector<Object*> objects_;
    std::vector<Object*> roots_;
    std::unordered_map<Object*, std::unique_ptr<Object>> owned_;
    std::vector<Component*> components_;
    std::vector<Component*> hooked_[kHookCount];
    std::unordered_map<std::type_index, std::vector<Component*>> byType_;
    std::unordered_map<std::string, std::vector<Object*>> byTag_;
    std::vector<std::unique_ptr<SceneSystem>> systems_;
    std::unordered_map<std::type_index, SceneSystem*> systemIndex_;
    std::vector<Component*> pendingWake_;
    std::vector<Component*> pendingStart_;
    std::vector<Object*> pendingDestroy_;
    std::vector<Component*> pendingDestroyComponents_;
    std::vector<Running> sequences_;
    long long nextSequence_ = 1;
    int batchDepth_ = 0;
    bool open_ = false;
    bool closing_ = false;
    bool leaving_ = false;
    double physicsDebt_ = 0;
};

}  // namespace tov
