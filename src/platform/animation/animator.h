#pragma once
// The Animator: runs a controller's state machine on a figure (or any object) and poses the bones
// under it, which are found by path from the Animator's object. While it runs it is the pose
// driver of the bones it moves; switched off, it leaves the pose as it is and lets them go.

#include <string>
#include <vector>

#include "platform/animation/controller.h"
#include "platform/animation/events.h"
#include "platform/animation/look_at.h"
#include "platform/animation/pose.h"
#include "platform/scene/component.h"

namespace tov {

/// Where a layer is: its state and how far through it (1 = one length; past 1 after a loop or at
/// the end of a clip that does not loop).
struct StateInfo {
    std::string name;  ///< empty when there is none
    double normalizedTime = 0;
    float length = 0;  ///< seconds
    bool loop = false;
};

class Animator : public Component {
public:
    /// Playback speed. A game component keeps it equal to the game's time scale.
    float speed = 1;
    /// Head look-at: the bones it turns and the natural limits of the turn.
    LookAtRig lookAt;
    /// Switched back on (or its object made active again), an animator starts its layers over in
    /// their entry states, so a banner that is shown again slides in again. Set to carry on instead.
    /// Parameter values and layer weights are kept either way.
    bool keepStateOnDisable = false;

    /// Replaceable at any time. Parameters whose name and type the new controller shares keep
    /// their values; layers restart in their entry states.
    void setController(ControllerRef controller);
    const ControllerRef& controller() const { return controller_; }

    // Parameters. An unknown name or a wrong type logs an error.
    void setBool(const std::string& name, bool value);
    void setInt(const std::string& name, int value);
    void setFloat(const std::string& name, float value);
    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    bool getBool(const std::string& name) const;
    int getInt(const std::string& name) const;
    float getFloat(const std::string& name) const;
    bool hasParameter(const std::string& name) const;

    // Layers. The first layer is always at full weight.
    int layerCount() const { return int(runs_.size()); }
    float layerWeight(int layer) const;
    void setLayerWeight(int layer, float weight);

    StateInfo currentState(int layer = 0) const;
    /// The state a cross-fade leads to; empty outside one.
    StateInfo nextState(int layer = 0) const;
    bool isInTransition(int layer = 0) const;
    bool isInState(const std::string& state, int layer = 0) const;
    /// Jumps to a state at once. `layer` -1: the first layer that has one of this name.
    void play(const std::string& state, int layer = -1, float normalizedTime = 0);
    /// Fades into a state over `seconds`.
    void crossFade(const std::string& state, float seconds, int layer = -1);

    /// Calls `handler` each time a played clip passes an event of this name.
    template <class F>
    void bindEvent(const std::string& name, F handler) {
        events_.bind(name, std::move(handler));
    }
    /// Lets an event pass unhandled without an error.
    void ignoreEvent(const std::string& name) { events_.ignore(name); }

    /// Set during onLookAt: how much (0..1) the head turns toward the look-at position this frame.
    /// It falls back to 0 after each look-at pass, so it is set each frame it is wanted.
    void setLookAtWeight(float weight) { lookWeight_ = clamp01(weight); }
    void setLookAtPosition(Vec3 worldPosition) { lookTarget_ = worldPosition; }

    /// Advances by `seconds` of animation time and poses the bones. The animation system calls it.
    void evaluate(float seconds);
    /// Turns the head toward the look-at position; the animation system calls it after onLookAt.
    void solveLookAt();
    /// Finds the bones again (after bones were added or replaced), keeping their rest values.
    void rebind();

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    struct Run {
        int state = -1;
        double time = 0;
        bool fresh = true;  // not yet stepped: its start still counts for events
        int next = -1;
        double nextTime = 0;
        bool nextFresh = true;
        float fade = 0, fadeLength = 0;  // seconds of the cross-fade so far and in all
        float weight = 1;
        // A fade cut short by another holds the blend it showed, still, as the pose it leaves.
        bool frozen = false;
        Pose held;
    };
    int findParameter(const std::string& name, ParamType type, const char* use) const;
    int layerOf(const std::string& state, int layer) const;
    void restart();
    void ensureBound();
    void bindLayers();
    // The state machine.
    void stepLayer(int layer, float seconds);
    double advance(int layer, int state, double& time, bool& fresh, float seconds, float weight);
    bool exitReached(int layer, const Transition& t, double before) const;
    bool conditionsHold(const Transition& t) const;
    bool tryTransitions(int layer, double before);
    void startTransition(int layer, int to, float seconds);
    // The pose.
    float stateLength(const State& s) const;
    bool stateLoops(const State& s) const;
    void sampleState(int layer, int state, double time, Pose& out, const Pose& below);
    /// The layer's own pose now: its state, or the blend of its fade.
    void sampleLayer(int layer, Pose& out);
    void sampleClip(const ClipRef& clip, double time, bool additive, Pose& out);
    void poseLayers();

    ControllerRef controller_;
    std::vector<Parameter> values_;
    std::vector<Run> runs_;
    Rig rig_;
    bool bound_ = false;
    bool wasDisabled_ = false;
    std::vector<unsigned char> writeParts_, writeValues_;
    std::vector<std::vector<float>> layerBones_, layerValues_;
    Pose pose_, layerPose_, scratch_[3];
    EventRelay events_;
    float lookWeight_ = 0;
    Vec3 lookTarget_{0};
};

}  // namespace tov
