#pragma once
// The base of every behaviour. A component is a small class whose public fields are what a scene
// sets; the scene calls its hooks. It reaches the platform through its own scene.

#include <string>
#include <typeindex>

#include "platform/math/math.h"
#include "platform/scene/ref.h"
#include "platform/scene/sequence.h"
#include "platform/scene/time.h"

namespace tov {

class Object;
class Scene;
class Engine;
class Collider;
class Input;
class Preferences;
class PhysicsWorld;
class Navigation;
class Audio;
class Localization;
class Random;
class Application;

class Component : public Living {
public:
    Component() = default;
    ~Component() override = default;

    Object& object() const { return *object_; }
    Scene& scene() const;
    Engine& engine() const;

    /// Enabled by itself; it runs only while also its object is active.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    /// Enabled and on an active object.
    bool activeAndEnabled() const;
    /// Whether onCreate has run.
    bool created() const { return created_; }

    /// Another component on the same object, or null.
    template <class T>
    T* get() const;

    /// Starts a sequence on this component. It has already run to its first wait.
    SequenceId start(Sequence sequence);
    void stop(SequenceId id);
    void stopAllSequences();

    // The platform, as this component's scene sees it. Each is defined by the module that serves it.
    const Time& time() const;
    Input& input() const;
    Preferences& prefs() const;
    PhysicsWorld& physics() const;
    Navigation& navigation() const;
    Audio& audio() const;
    Localization& strings() const;
    Random& random() const;
    Application& app() const;

    /// The class name, for logs and reports.
    virtual std::string typeName() const;

protected:
    // Hooks, called by the scene. The order of a frame is documented in scene.h.
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onFirstFrame() {}
    // A class that leaves one of these four as it is is not asked again: the scene learns it the
    // first time, as the hook's own body notes it, and passes the component over from then on.
    virtual void onFrame() { idleHooks_ |= kIdleFrame; }
    virtual void onLateFrame() { idleHooks_ |= kIdleLateFrame; }
    virtual void onPhysicsStep() { idleHooks_ |= kIdlePhysicsStep; }
    /// The animation look-at pass, after the pose of this frame is known.
    virtual void onLookAt() { idleHooks_ |= kIdleLookAt; }
    virtual void onTriggerEnter(Collider& other) {}
    virtual void onTriggerStay(Collider& other) {}
    virtual void onTriggerExit(Collider& other) {}
    /// The application gained (true) or lost (false) the focus.
    virtual void onFocus(bool focused) {}

private:
    friend class Object;
    friend class Scene;
    friend struct ComponentCalls;
    Object* object_ = nullptr;
    long long serial_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool enabledCalled_ = false;  // onEnable ran and onDisable has not
    bool started_ = false;        // onFirstFrame ran
    bool destroying_ = false;
    enum : unsigned char { kIdleFrame = 1, kIdleLateFrame = 2, kIdlePhysicsStep = 4, kIdleLookAt = 8 };
    unsigned char idleHooks_ = 0;  // the per-frame hooks this class does not override
};

/// How systems of the platform call a component's hooks.
struct ComponentCalls {
    static void triggerEnter(Component& c, Collider& o) { c.onTriggerEnter(o); }
    static void triggerStay(Component& c, Collider& o) { c.onTriggerStay(o); }
    static void triggerExit(Component& c, Collider& o) { c.onTriggerExit(o); }
    static void lookAt(Component& c) { c.onLookAt(); }
    static void focus(Component& c, bool f) { c.onFocus(f); }
};

}  // namespace tov
