/*
 * Keeps up to one prompt and one triangle for its object, chosen by tag and by distance to the
 * player. The frame pass works out the anchor, moves live widgets to it and destroys them once the
 * object leaves the camera's view; the late pass builds, labels and removes them by range. A
 * widget built late is therefore first placed in the next frame's pass. With ranges of 3 m and 6
 * m, a living student 2 m away has a prompt, one at 5 m a triangle, and one at 7 m neither.
 */
#include "core/config/config_game.h"
#include "core/names.h"
#include "core/state.h"
#include "core/students/npc_main.h"
#include "core/targeting/targeting.h"
#include "core/targeting/widgets.h"
#include "eliminations/kill/kill.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/ui/graphic.h"

namespace tov {

namespace {

bool isDeadStudent(const Object& o) {
    auto* k = o.get<KillScriptSolo>();
    return k && k->isDead;
}

std::string studentName(const Object& o) {
    auto* npc = o.get<NpcMain>();
    return npc ? npc->_name : std::string{};
}

}  // namespace

void PromptLook::onFirstFrame() {
    _player = scene().findOneWithTag(names::kPlayer);
    // Relies on the order of the children: the pelvis must stay second under a student's root.
    if (!notStudant) pelvis = object().child(1);
    _objectInCameraView = get<ObjectInCameraView>();
    if (!_objectInCameraView) _objectInCameraView = &object().add<ObjectInCameraView>();
}

void PromptLook::LightPrompt() {
    if (_promptObject) widgets::tint(*_promptObject, widgets::kLit);
}

void PromptLook::onPhysicsStep() {
    if (_promptObject) widgets::tint(*_promptObject, widgets::kDimmed);
}

void PromptLook::onFrame() {
    const Object& self = object();
    // A dead student is anchored to the hips, not the root. If the hips are not found, pos keeps
    // its last value.
    Object* hips = pelvis ? pelvis->child(0) : nullptr;
    bool dead = isDeadStudent(self);
    if (self.compareTag(names::kWeapon)) {
        pos = self.position() + Vec3{0, 0.3f, 0} + offset;
    } else if (self.compareTag(names::kStudent)) {
        // With no offset, a living student standing at height 0 gets the anchor at 1.8 m; dead,
        // with the hips at 0.2 m, it drops to 1.0 m.
        if (!dead)
            pos = self.position() + Vec3{0, 1.8f, 0} + offset;
        else if (hips)
            pos = hips->position() + Vec3{0, 0.8f, 0} + offset;
    } else if (self.compareTag(names::kDead)) {
        pos = self.position() + Vec3{0, 0.3f, 0} + offset;
    }

    // Weapons are left out, so their prompt keeps the button name its template came with.
    if (_promptObject && !self.compareTag(names::kWeapon)) {
        if (auto* button = _promptObject->getInChildren<CheckPromptButton>(true)) {
            if (self.compareTag(names::kDead))
                button->_inputButtonName = names::kY;
            else if (self.compareTag(names::kStudent))
                button->_inputButtonName =
                    !dead && state.WeaponInventory.isArmed ? names::kKill : names::kInteract;
        }
    }

    Camera* cam = _objectInCameraView ? _objectInCameraView->cam.get() : nullptr;
    // A null camera gives false here, which is what makes the dereference of cam in the loop below
    // valid.
    bool visible = ObjectInCameraView::IsVisible(cam, &self);
    for (Ref<Object>* w : {&_promptObject, &_triangleObject}) {
        if (!*w) continue;
        if (visible)
            widgets::place(**w, *cam, pos);
        else
            widgets::remove(*w);
    }
}

void PromptLook::onLateFrame() {
    if (!_player) return;
    Object& self = object();
    Camera* cam = _objectInCameraView ? _objectInCameraView->cam.get() : nullptr;
    // Without this return, widgets would be rebuilt here for an object out of view, only for the
    // next frame pass to destroy them again.
    if (!ObjectInCameraView::IsVisible(cam, &self)) return;
    const float promptRange = state.ConfigGame.DistancePromptInteract;
    const float markerRange = state.ConfigGame.DistanceTriangleInteract;
    Vec3 player = _player->position();
    // Does nothing while a prompt is live, so it can be called every frame. If no widget can be
    // made, for want of a template or a canvas, both references stay empty and the next late pass
    // tries again.
    auto makePrompt = [&] {
        if (_promptObject) return;
        _promptObject = widgets::make(scene(), _promptTemplate);
        _text = _promptObject ? _promptObject->getInChildren<Label>(true) : nullptr;
    };
    auto makeTriangle = [&] {
        if (!_triangleObject) _triangleObject = widgets::make(scene(), _triangleTemplate);
    };

    if (self.compareTag(names::kWeapon)) {
        float d = distance(player, self.position());
        auto* collider = get<Collider>();
        // A weapon whose collider is switched off offers no prompt, however near the player is.
        if (collider && !collider->enabled()) {
            widgets::remove(_promptObject);
        } else if (d <= promptRange) {
            // Must be read before makePrompt fills the reference. The weapon's label is fixed
            // text, so it is written only when the widget is new.
            bool fresh = !_promptObject;
            makePrompt();
            if (fresh && _text) _text->text = _textToShow;
            widgets::remove(_triangleObject);
        } else {
            widgets::remove(_promptObject);
            if (d <= markerRange)
                makeTriangle();
            else
                widgets::remove(_triangleObject);
        }
    } else if (self.compareTag(names::kStudent)) {
        bool dead = isDeadStudent(self);
        float toRoot = distance(player, self.position());
        // Bodies cannot be carried or dragged yet: a body's "Drag" prompt and marker come with
        // the carry, so only the living show them for now.
        bool prompt = !dead && toRoot <= promptRange;
        if (prompt) {
            makePrompt();
            // Rewritten every frame, unlike a weapon's label, because the player may arm or disarm
            // while the prompt is up.
            if (_text) {
                const std::string name = studentName(self);
                // Serving a cupcake and the rooftop push come with their own labels later.
                if (state.WeaponInventory.isArmed)
                    _text->text = "Kill " + name;
                else
                    _text->text = "Talk to " + name;
            }
            widgets::remove(_triangleObject);
        } else {
            widgets::remove(_promptObject);
            if (!_triangleObject && !dead && toRoot <= markerRange) makeTriangle();
            if (toRoot > markerRange) widgets::remove(_triangleObject);
        }
    } else if (self.compareTag(names::kDead)) {
        float d = distance(player, self.position());
        bool carrying = state.ConfigGame.isCarry;
        // While something is carried, no body part shows a prompt, and none gets a new triangle
        // below.
        if (d <= promptRange && !carrying) {
            makePrompt();
            if (_text) _text->text = "Carry";
            widgets::remove(_triangleObject);
        } else {
            widgets::remove(_promptObject);
            if (!_triangleObject && !carrying && d <= markerRange) makeTriangle();
            if (d > markerRange) widgets::remove(_triangleObject);
        }
    }
}

// The widgets hang under the canvas, not under this object, so they would stay on screen if they
// were not removed here.
void PromptLook::onDisable() {
    widgets::remove(_promptObject);
    widgets::remove(_triangleObject);
}

// Harmless after onDisable has run, since remove empties the reference and skips an empty one.
void PromptLook::onDestroy() {
    widgets::remove(_promptObject);
    widgets::remove(_triangleObject);
}

}  // namespace tov
