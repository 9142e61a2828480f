// Kyoko: her figure and motions, the capsule she walks on, her footsteps and where her camera looks.
#include "content/kit/figure.h"
#include "content/kit/motions.h"
#include "content/kit/sounds.h"
#include "content/kit/wardrobe.h"
#include "content/scenes/school/setup.h"
#include "core/names.h"
#include "core/player/player_parts.h"
#include "core/player/vyn_controller.h"
#include "platform/animation/animator.h"
#include "platform/audio/source.h"
#include "platform/physics/character_controller.h"
#include "platform/render/renderers.h"

namespace tov::school {

namespace {

Object& anchor(Object& player, const std::string& name, Vec3 local) {
    Object& a = player.scene().create(name, &player);
    a.setLocalPosition(local);
    return a;
}

void footsteps(Object& player) {
    auto& source = player.add<AudioSource>();
    kit::placeSound(source, "StepDefault1");
    auto& walk = player.add<WalkAudio>();
    walk._audioSource = &source;
    // The catalogue's steps of each floor, shared with every walker: element 0 is the clip the
    // source starts with, and the steps choose among the rest.
    walk._defaultWalk = kit::footsteps("Default");
    walk._grassWalk = kit::footsteps("Grass");
    walk._woodWalk = kit::footsteps("Wood");
    if (auto* a = player.get<Animator>()) a->bindEvent("Walk", [&walk] { walk.Walk(); });
}

}  // namespace

PlayerSetup addPlayer(Scene& s, Vec3 at, float yaw) {
    PlayerSetup out;
    Object& player = s.create("Player");
    player.setTag(names::kPlayer);
    player.setLayer(kPlayerLayer);
    player.setPosition(at);
    player.setRotation(euler(0, yaw, 0));
    kit::FigureOptions options;
    options.ownMaterials = true;  // blood and tints change hers alone
    // Everything the customisation, the store and the locker may put on her is built now, worn
    // or not, so that a change is a switch of which child is active.
    options.allUniforms = true;
    options.clothes = kit::storeOutfits();
    options.hairs = kit::girlHairStyles();
    options.hats = kit::hatItems();
    kit::Figure figure = kit::buildFigure(player, kit::kyokoLook(), options);
    if (figure.bodyRenderer) figure.bodyRenderer->blobShadow = 0.42f;  // where the sun casts no real shadow
    auto& animator = player.add<Animator>();
    animator.setController(kit::playerController());

    auto& capsule = player.add<CharacterController>();
    // The capsule's foot, less the skin it keeps from the floor, is at the figure's soles.
    capsule.radius = 0.23f;
    capsule.height = 1.56f;
    capsule.center = {0, capsule.height / 2 + capsule.skinWidth, 0};
    capsule.stepOffset = 0.3f;

    auto& legs = player.add<VynController>();
    legs.crouchHeight = 1.0f;
    legs.crouchCenterY = legs.crouchHeight / 2 + capsule.skinWidth;
    legs.angle = yaw;
    out.look = &anchor(player, "Camera Look", {0, 1.45f, 0});
    out.lookCrouch = &anchor(player, "Camera Look Crouched", {0, 0.95f, 0});
    // The phone camera's places: her eyes and a point ahead of them; at arm's length and her face.
    out.firstPerson = &anchor(player, "First Person", {0, 1.42f, 0.12f});
    out.firstPersonTarget = &anchor(player, "First Person Target", {0, 1.42f, 2.0f});
    out.selfie = &anchor(player, "Selfie", {0, 1.45f, 0.6f});
    out.selfieTarget = &anchor(player, "Selfie Target", {0, 1.45f, 0});
    // Footsteps are read from the floor under the player's child 8, the figure's foot ray.
    player.add<PlayerHeadIk>();
    footsteps(player);
    out.player = &player;
    return out;
}

}  // namespace tov::school
