#pragma once
// Small pieces of a school scene that the kill, weapon, blood and targeting tests share: a main
// camera, the screen canvas with its widget layer, the prompt and marker templates, the player on
// her capsule, and a student with a ragdoll of two bones.

#include "../core/school/fixture.h"
#include "core/config/config_game.h"
#include "core/names.h"
#include "core/player/vyn_controller.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/source.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect.h"

namespace tov::testing {

/// The main camera at `at`, looking at `target`.
inline Camera& mainCamera(Scene& s, Vec3 at, Vec3 target) {
    Object& o = s.create("Main Camera");
    o.setTag(names::kMainCamera);
    o.setPosition(at);
    o.lookAt(target);
    return o.add<Camera>();
}

/// The screen canvas; its first child is the layer floating widgets go on.
inline Object& screenCanvas(Scene& s) {
    Object& canvas = s.create("Canvas");
    canvas.add<UiRect>();
    canvas.add<Canvas>();
    Object& layer = s.create("Widgets", &canvas);
    layer.add<UiRect>().stretch();
    return layer;
}

/// A prompt: the button's icon, one label and a fill slider.
inline Template promptTemplate() {
    return {"Prompt", [](Object& root) {
                root.add<UiRect>().sizeDelta = {200, 60};
                Scene& s = root.scene();
                Object& icon = s.create("Icon", &root);
                icon.add<UiRect>();
                icon.add<UiImage>();
                icon.add<CheckPromptButton>()._inputButtonName = names::kY;
                s.create("Text", &root).add<Label>();
                s.create("Fill", &root).add<Slider>();
            }};
}

/// The small triangle over something usable in marker range.
inline Template markerTemplate() {
    return {"Triangle", [](Object& root) {
                root.add<UiRect>();
                root.add<UiImage>();
            }};
}

/// Every live object called `name`.
inline int countNamed(Scene& s, const std::string& name) {
    int n = 0;
    for (Object* o : s.objects())
        if (o->name() == name && !o->destroying() && o->active()) ++n;
    return n;
}

/// The player's animator: every switch the kill and the weapons set.
inline ControllerRef playerController() {
    auto c = std::make_shared<AnimatorController>("Player");
    for (const char* b : {"Walk", "Run", "Crouch", "Shy", "Kill", "GuitarAttack", "CloseHand", "HeavyWeapon",
                          "Chainsaw", "Drag", "Carry"})
        c->addBool(b);
    c->addInt("ChainsawKill");
    c->addLayer("Base").addState("Idle", std::make_shared<Clip>("Idle", 1.0f, true));
    return c;
}

/// A student's animator with the switches a death sets.
inline ControllerRef studentController() {
    auto c = std::make_shared<AnimatorController>("Student");
    for (const char* b : {"Sit", "Scary", "Scary2", "Dead", "Hi", "Compliment", "Carry", "Throwing"})
        c->addBool(b);
    c->addFloat("Move");
    c->addFloat("Chat");
    c->addInt("ChainsawKill");
    c->addLayer("Base").addState("Idle", std::make_shared<Clip>("Idle", 1.0f, true));
    return c;
}

/// The player tagged "Player" on her capsule at `at`, with her animator and clip player.
inline Object& makePlayer(Scene& s, Vec3 at) {
    Object& p = s.create("Player");
    p.setTag(names::kPlayer);
    p.setPosition(at);
    // Her capsule stands on her feet, as the player's own does.
    auto& legs = p.add<CharacterController>();
    legs.center = {0, 0.83f, 0};
    legs.radius = 0.23f;
    legs.height = 1.56f;
    p.add<Animator>().setController(playerController());
    p.add<ClipPlayer>();
    return p;
}

/// Level ground under everything.
inline void ground(Scene& s) {
    Object& g = s.create("Ground");
    g.add<BoxCollider>().size = {200, 1, 200};
    g.setPosition({0, -0.5f, 0});
}

}  // namespace tov::testing
