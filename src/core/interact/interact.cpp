/*
 * Lets the player use objects by coming near them, with markers that show what is usable.
 * UniversalInteract and Basketball work in two stages chosen by Trigger: outside the volume a
 * triangle shows within range, and inside it an interact widget takes its place. The trigger
 * callbacks switch the stage and make the widget, while onFrame places it or removes it when the
 * object leaves the view. Progress of a held button lives in state.Prompt, shared by all prompts:
 * Basketball adds to it and both display it. IconHead, the doors and TriggerEventScript use
 * simpler forms of the same nearness checks.
 */
#include "core/interact/interact.h"

#include "core/names.h"
#include "core/state.h"
#include "core/targeting/targeting.h"
#include "core/targeting/widgets.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphic.h"

namespace tov {

namespace {

/// Whether the collider is part of something tagged `tag`: its own object or one it hangs under
/// (a student's colliders sit on the bones under her root).
bool partOf(const Collider& c, const char* tag) {
    for (const Object* o = &c.object(); o; o = o->parent())
        if (o->compareTag(tag)) return true;
    return false;
}

/// Whether the collider belongs to `player`: her own or one of her children.
bool belongsTo(const Collider& c, const Ref<Object>& player) {
    if (!player) return false;
    // Compares the object itself, not its tag as partOf does, so nothing else tagged as a player
    // can match.
    for (const Object* o = &c.object(); o; o = o->parent())
        if (o == player.get()) return true;
    return false;
}

// Null when there is no view test or the test has no camera.
Camera* cameraOf(const Ref<ObjectInCameraView>& view) { return view ? view->cam.get() : nullptr; }

/// Keeps a live widget over `anchor` while its object is in view, and removes it otherwise.
void keepInView(Ref<Object>& widget, const Ref<ObjectInCameraView>& view, const Object& self, Vec3 anchor) {
    if (!widget) return;
    Camera* cam = cameraOf(view);
    // The camera may be null at this point and is dereferenced only in the visible branch. This
    // helper never makes a widget, so one removed here stays gone until its owner makes it again.
    if (ObjectInCameraView::IsVisible(cam, &self))
        widgets::place(*widget, *cam, anchor);
    else
        widgets::remove(widget);
}

/// The triangle marker of something usable while the player is outside its volume: within the
/// marker range it is made and kept in view, beyond it removed.
void keepTriangle(Scene& scene, Ref<Object>& triangle, const Template& t, const Ref<ObjectInCameraView>& view,
                  const Object& self, const Object& player, Vec3 anchor) {
    // Range is measured between the two objects' positions, not from the anchor. With the range at
    // 6, a player at exactly 6 still sees the marker and one at 6.1 does not.
    if (distance(player.position(), self.position()) > state.ConfigGame.DistanceTriangleInteract) {
        widgets::remove(triangle);
        return;
    }
    Camera* cam = cameraOf(view);
    if (!ObjectInCameraView::IsVisible(cam, &self)) {
        widgets::remove(triangle);
        return;
    }
    if (!triangle) triangle = widgets::make(scene, t);
    // Tested again because making the widget may yield nothing.
    if (triangle) widgets::place(*triangle, *cam, anchor);
}

void showProgress(const Ref<Object>& widget, float value) {
    if (!widget) return;
    // Set without notifying, so that showing progress does not set off the slider's own callbacks.
    if (auto* slider = widget->getInChildren<Slider>(true)) slider->setValueWithoutNotify(value);
}

/// Each of these adds a camera-view test of its own.
ObjectInCameraView& ownView(Object& o) { return o.add<ObjectInCameraView>(); }

}  // namespace

// --- UniversalInteract --------------------------------------------------------------------------

void UniversalInteract::onFirstFrame() {
    _player = scene().findOneWithTag(names::kPlayer);
    inCamView = &ownView(object());
    // The anchor sits one unit above the object plus its offset, and stays fixed unless isDynamic
    // is set.
    pos = object().position() + Vec3{0, 1, 0} + offSet;
}

void UniversalInteract::onTriggerStay(Collider& other) {
    if (!partOf(other, names::kPlayer)) return;
    Trigger = true;
    // The triangle gives way to the interact widget, so the two are not shown together.
    widgets::remove(_triangleObject);
    // Also rebuilds the widget after onFrame has removed it for being out of view.
    if (!_interactObject) {
        _interactObject = widgets::make(scene(), _interactTemplate);
        _text = _interactObject ? _interactObject->getInChildren<Label>(true) : nullptr;
        // The label is written once, when the widget is made.
        if (_text) _text->text = _textToShow;
    }
    if (_interactObject) widgets::tint(*_interactObject, widgets::kLit);
    // No hold time is counted here. The actions run in every call that finds the button down, so
    // an action meant to happen once must see to that itself.
    if (!input().button(names::kInteract)) return;
    // Copied: an action may switch this interactable off or change its list.
    std::vector<std::function<void()>> actions = EventsToDo;
    for (auto& action : actions) {
        // Checked before each action, so one that switches this component off also stops those
        // after it.
        if (!activeAndEnabled()) break;
        if (action) action();
    }
}

void UniversalInteract::onTriggerExit(Collider& other) {
    if (!partOf(other, names::kPlayer)) return;
    // Clearing the flag lets onFrame bring the triangle back if the player is still in range.
    Trigger = false;
    widgets::remove(_interactObject);
}

void UniversalInteract::onFrame() {
    Object& self = object();
    keepInView(_interactObject, inCamView, self, pos);
    if (!Trigger) {
        if (_player)
            keepTriangle(scene(), _triangleObject, _triangleTemplate, inCamView, self, *_player, pos);
        else
            widgets::remove(_triangleObject);
    } else {
        showProgress(_interactObject, state.Prompt._promptFloat);
    }
    // Updated after the widgets are placed, so on a moving object they use the anchor of the frame
    // before.
    if (isDynamic) pos = self.position() + Vec3{0, 1, 0} + offSet;
}

void UniversalInteract::onDisable() {
    // A disabled component may miss the player's exit. Clearing the flag makes it start again as
    // if she were outside, until the next stay call sets it.
    Trigger = false;
    widgets::remove(_interactObject);
    widgets::remove(_triangleObject);
}

void UniversalInteract::onDestroy() { onDisable(); }

// --- TriggerEventScript -------------------------------------------------------------------------

void TriggerEventScript::onTriggerEnter(Collider& other) {
    if (!partOf(other, names::kPlayer)) return;
    // Copied so that an action may change EventsToDo while the loop runs. Unlike
    // UniversalInteract, this needs no button and does not stop when the component is switched off
    // midway.
    std::vector<std::function<void()>> actions = EventsToDo;
    for (auto& action : actions)
        if (action) action();
}

// --- IconHead -----------------------------------------------------------------------------------

void IconHead::onFirstFrame() { _inCameraView = get<ObjectInCameraView>(); }

void IconHead::onFrame() {
    Object& self = object();
    keepInView(_spriteObject, _inCameraView, self, _iconPosition);
    // The icon's own range, whatever the interaction distances are set to.
    constexpr float kIconRange = 3;
    // Leaving the range removes the icon even if it is in view, so this test has to follow
    // keepInView, which may just have placed it.
    if (!_player || distance(_player->position(), self.position()) > kIconRange) {
        widgets::remove(_spriteObject);
        return;
    }
    Camera* cam = cameraOf(_inCameraView);
    if (!ObjectInCameraView::IsVisible(cam, &self)) {
        widgets::remove(_spriteObject);
        return;
    }
    if (!_spriteObject) _spriteObject = widgets::make(scene(), _spriteTemplate);
    if (_spriteObject) widgets::place(*_spriteObject, *cam, _iconPosition);
}

// --- DoorInteract -------------------------------------------------------------------------------

void DoorInteract::OpenClose() {
    // Calls during the one-second lock are dropped, not queued.
    if (delay) return;
    isOpen = !isOpen;
    // The colliders go off while the door is open so that it does not block the way, and come back
    // as soon as closing starts.
    if (doorObject)
        for (Collider* c : doorObject->getAll<Collider>()) c->setEnabled(!isOpen);
    start(lockAfterToggle());
}

Sequence DoorInteract::lockAfterToggle() {
    delay = true;
    co_await seconds(1);
    delay = false;
}

void DoorInteract::onFrame() {
    if (!doorObject) return;
    Quat from = doorObject->localRotation();
    Quat to = euler(isOpen ? openRot : closeRot);
    // A quaternion and its negative are the same rotation, but blending toward the farther one
    // would swing the door the long way. With the dot product no longer negative, the blend below
    // also cannot be zero, so it can be normalized.
    if (glm::dot(from, to) < 0) to = -to;  // the shorter way round
    // Covers a share of the remaining angle, so the door slows as it nears its end: a frame of
    // 0.02 s gives 0.1 of the way left. The clamp makes frames of 0.2 s or longer land exactly on
    // the target instead of overshooting.
    const float t = clamp01(time().delta * 5);
    Quat q = glm::normalize(from * (1 - t) + to * t);
    doorObject->setLocalRotation(q);
}

// --- DoorScript ---------------------------------------------------------------------------------

void DoorScript::onFirstFrame() {
    _player = scene().findOneWithTag(names::kPlayer);
    _animator.clear();
    // Collected once, so animators added below the door later are not driven.
    for (Animator* a : object().getAllInChildren<Animator>(true)) _animator.emplace_back(a);
}

void DoorScript::onTriggerStay(Collider& other) {
    if (partOf(other, names::kStudent) || partOf(other, names::kPlayer)) open = true;
}

void DoorScript::onTriggerExit(Collider& other) {
    // Anyone leaving clears the flag; if somebody else is still inside, the next stay call sets it
    // again.
    if (partOf(other, names::kStudent) || partOf(other, names::kPlayer)) open = false;
}

void DoorScript::onFrame() {
    for (const Ref<Animator>& a : _animator)
        if (a) a->setBool("Open", open);
}

// --- Basketball ---------------------------------------------------------------------------------

namespace {

/// The ball's solid sphere, as opposed to the trigger volume around it.
SphereCollider* solidSphere(const Object& ball) {
    // Returns the first sphere that is not a trigger, or null when there is none, which callers
    // check.
    for (SphereCollider* c : ball.getAll<SphereCollider>())
        if (!c->isTrigger) return c;
    return nullptr;
}

}  // namespace

void Basketball::onFirstFrame() {
    _player = scene().findOneWithTag(names::kPlayer);
    inCamView = &ownView(object());
    if (_player) {
        SphereCollider* ball = solidSphere(object());
        Collider* body = _player->get<Collider>();
        // Keeps the ball from pushing against her body. Only this pair is ignored; the trigger
        // volume around the ball is a separate collider.
        if (ball && body) physics().ignoreCollision(*ball, *body);
    }
}

void Basketball::onFrame() {
    Object& self = object();
    // A held ball has its anchor closer, 0.3 above it instead of 1. It is worked out every frame
    // because the ball moves.
    if (isTaken) {
        pos = self.position() + Vec3{0, 0.3f, 0};
        heldStep();
    } else {
        pos = self.position() + Vec3{0, 1, 0};
    }
    keepInView(_interactObject, inCamView, self, pos);
    if (Trigger) {
        showProgress(_interactObject, state.Prompt._promptFloat);
        // Inside the volume the interact widget is in charge, so the triangle is not considered.
        return;
    }
    if (_player)
        keepTriangle(scene(), _triangleObject, _triangleTemplate, inCamView, self, *_player, pos);
    else
        widgets::remove(_triangleObject);
}

void Basketball::heldStep() {
    Object& self = object();
    if (_rightHand) self.setPosition(_rightHand->position() + Vec3{0, 0.12f, 0.1f});
    // The body is still simulated while held, so speed left over or gained from contacts is
    // cleared each frame; otherwise it would pull the ball off the hand.
    if (auto* body = get<Rigidbody>()) {
        body->setVelocity(Vec3{0});
        body->setAngularVelocity(Vec3{0});
    }
    // Picking up sets isInteracting, which closes the button path in onTriggerStay. The hold that
    // leads to the throw is therefore counted here, and not twice in a frame.
    if (input().button(names::kInteract) && !TimeDelay) holdStep();
    // onTriggerStay dims the widget while isInteracting is set; for the held ball itself it must
    // be lit again, since throwing is possible.
    if (_interactObject) widgets::tint(*_interactObject, widgets::kLit);
}

void Basketball::onTriggerStay(Collider& other) {
    if (!belongsTo(other, _player)) return;
    Trigger = true;
    widgets::remove(_triangleObject);
    if (!_interactObject) {
        _interactObject = widgets::make(scene(), _interactTemplate);
        _text = _interactObject ? _interactObject->getInChildren<Label>(true) : nullptr;
    }
    // Rewritten on every call because the same widget serves both actions.
    if (_text) _text->text = isTaken ? "Throw" : "Pick up";
    // While she is busy with anything, including another ball, the prompt is dimmed and the button
    // ignored here.
    if (!state.ConfigGame.isInteracting) {
        if (_interactObject) widgets::tint(*_interactObject, widgets::kLit);
        if (input().button(names::kInteract) && !TimeDelay) holdStep();
    } else if (_interactObject) {
        widgets::tint(*_interactObject, widgets::kDimmed);
    }
}

void Basketball::onTriggerExit(Collider& other) {
    if (!belongsTo(other, _player)) return;
    Trigger = false;
    widgets::remove(_interactObject);
}

void Basketball::holdStep() {
    state.Prompt._promptBool = true;
    // With PromptSpeed at 1 the progress grows by 1.5 a second, so a hold from 0 takes about 0.67
    // s.
    state.Prompt._promptFloat += state.ConfigGame.PromptSpeed * 1.5f * time().delta;
    if (state.Prompt._promptFloat < 1) return;
    // Locks the button for a second; without it, a button still held after the pickup would go on
    // to throw the ball.
    TimeDelay = true;
    start(releaseLock());
    SphereCollider* sphere = solidSphere(object());
    auto* body = get<Rigidbody>();
    Animator* anim = _player ? _player->get<Animator>() : nullptr;
    if (!isTaken) {
        isTaken = true;
        // Only the solid sphere goes off, so the carried ball does not bump into things while the
        // trigger volume stays on.
        if (sphere) sphere->setEnabled(false);
        if (body) body->useGravity = false;
        state.ConfigGame.isInteracting = true;
        if (anim) anim->setBool("Hold", true);
    } else {
        isTaken = false;
        if (sphere) sphere->setEnabled(true);
        if (body) {
            body->useGravity = true;
            if (_player && _playerHips) {
                // Thrown from her feet toward her hips; where the hips stand almost over the feet,
                // as they do when she stands up straight, the way she faces is the throw's way.
                Vec3 off = flat(_playerHips->position() - _player->position());
                // Hips 0.2 ahead of the feet give their own direction; at 0.03, under the 0.05
                // limit, her facing is used. Either way the length is dropped, so the strength of
                // the throw does not depend on the pose.
                Vec3 along =
                    glm::length(off) > 0.05f ? normalized(off) : normalized(flat(_player->forward()));
                // A zero direction, possible if her facing has no horizontal part, gives no
                // impulse and the ball just falls.
                if (along != Vec3{0}) body->addImpulse(along * 10.0f);
            }
        }
        // Cleared only once the ball is let go, so for the whole carry other code sees her as
        // interacting.
        state.ConfigGame.isInteracting = false;
        if (anim) anim->setBool("Hold", false);
    }
    showProgress(_interactObject, 0);
}

Sequence Basketball::releaseLock() {
    co_await seconds(1);
    TimeDelay = false;
}

}  // namespace tov
