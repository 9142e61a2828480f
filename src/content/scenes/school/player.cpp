// Kyoko: her figure and motions, the capsule she walks on, her footsteps and where her camera looks.
#include "content/kit/effects.h"
#include "content/kit/face.h"
#include "content/kit/figure.h"
#include "content/kit/icons.h"
#include "content/kit/motions.h"
#include "content/kit/sounds.h"
#include "content/kit/wardrobe.h"
#include "content/kit/weapons.h"
#include "content/scenes/school/setup.h"
#include "core/names.h"
#include "core/player/player_parts.h"
#include "core/player/vyn_controller.h"
#include "core/sanity/sanity.h"
#include "core/targeting/targeting.h"
#include "eliminations/blood/blood.h"
#include "eliminations/weapons/weapons.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/source.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/physics/character_controller.h"
#include "platform/render/renderers.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect.h"

namespace tov::school {

namespace {

Object& anchor(Object& player, const std::string& name, Vec3 local) {
    Object& a = player.scene().create(name, &player);
    a.setLocalPosition(local);
    return a;
}

std::vector<TexturePtr> textures(const std::vector<ImagePtr>& pictures, bool repeat = true) {
    std::vector<TexturePtr> out;
    for (const ImagePtr& p : pictures) out.push_back(makeTexture(p, repeat, true));
    return out;
}

/// Her blood shows on her clothes, her face and her hair, stage by stage; a sink washes it off.
void blood(Object& player, const kit::Figure& figure, const kit::FigureLook& look) {
    auto& blood = player.add<BloodManager>();
    // Every outfit she may wear is drawn with her one cloth material, so one list covers them all.
    MaterialPtr cloth, hair;
    for (auto* r : player.getAllInChildren<SkinnedMeshRenderer>(true))
        for (const MaterialPtr& m : r->materials) {
            if (!m) continue;
            if (!cloth && m->name == "Clothes") cloth = m;
            if (!hair && m->name.rfind("Hair ", 0) == 0) hair = m;
        }
    if (cloth) blood._playerMaterials = {cloth};
    blood._playerTextures = textures(kit::clothesStainPictures());
    blood._facePlayerMaterial = figure.faceMaterial;
    blood._facePlayerTextures = {makeTexture(kit::faceImage(look, 512, 0), false, true),
                                 makeTexture(kit::faceImage(look, 512, 1), false, true)};
    blood._hairPlayerMaterial = hair;
    blood._hairPlayerTextures =
        textures(kit::hairStainPictures(look.hairColor, look.hairHighlight, look.hairTie));
}

/// The weapon she may carry, as models in her right fist, hidden until she holds one. Each keeps
/// its own material, so its blood is its own.
void handWeapons(Object& player) {
    Object* grip = kit::gripOf(player, kit::Hand::Right);
    if (!grip) return;
    auto& list = player.add<WeaponBloody>();
    list.isPlayer = true;
    for (kit::WeaponKind kind : {kit::WeaponKind::Knife, kit::WeaponKind::Guitar, kit::WeaponKind::Axe,
                                 kit::WeaponKind::Shovel, kit::WeaponKind::Chainsaw}) {
        Object& hand = kit::addWeapon(player.scene(), grip, kind);
        hand.setLayer(kPlayerLayer);
        const kit::WeaponModel& model = kit::weaponModel(kind);
        auto& stains = hand.add<WeaponBloody>();
        stains.weaponTextures = model.bloodStages;
        stains.weaponMaterial = hand.get<MeshRenderer>()->materials.front();
        list.weapons.emplace_back(&hand);
        hand.setActive(false);
    }
}

}  // namespace

void addFootsteps(Object& walker, float volume) {
    auto& source = walker.add<AudioSource>();
    kit::placeSound(source, "StepDefault1");
    source.volume = volume;
    auto& walk = walker.add<WalkAudio>();
    walk._audioSource = &source;
    // The catalogue's steps of each floor, shared with every walker: element 0 is the clip the
    // source starts with, and the steps choose among the rest.
    walk._defaultWalk = kit::footsteps("Default");
    walk._grassWalk = kit::footsteps("Grass");
    walk._woodWalk = kit::footsteps("Wood");
    if (auto* a = walker.get<Animator>()) a->bindEvent("Walk", [&walk] { walk.Walk(); });
}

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
    const kit::FigureLook look = kit::kyokoLook();
    kit::Figure figure = kit::buildFigure(player, look, options);
    if (figure.bodyRenderer) figure.bodyRenderer->blobShadow = 0.42f;  // where the sun casts no real shadow
    auto& animator = player.add<Animator>();
    animator.setController(kit::playerController());

    auto& capsule = player.add<CharacterController>();
    // The capsule's foot, less the skin it keeps from the floor, is at the figure's soles.
    capsule.radius = 0.23f;
    capsule.height = 1.56f;
    capsule.center = {0, capsule.height / 2 + capsule.skinWidth, 0};
    capsule.stepOffset = 0.3f;
    // The crowd makes room for her as for one of its own, a little more than her body takes, so
    // that classmates step round her in a doorway instead of walking into her.
    auto& room = player.add<NavObstacle>();
    room.radius = 0.4f;
    room.height = capsule.height;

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
    addFootsteps(player);
    blood(player, figure, look);
    handWeapons(player);
    out.player = &player;
    return out;
}

void addPlayerRules(Scene& s, const PlayerSetup& p, const Hud& hud) {
    Object& player = *p.player;
    // Floating prompts go on the canvas's first child; until the screen gives one, a bare layer.
    if (!hud.widgetLayer && hud.canvas) {
        Object& layer = s.create("Widgets", hud.canvas);
        layer.add<UiRect>().stretch();
        layer.setSiblingIndex(0);
    }
    auto& fov = player.add<PlayerFOV>();
    // Walls and furniture hide what she targets; people and weapons do not.
    fov.defaultMask = layerBit(kSceneryLayer);
    auto& ray = player.add<PlayerRaycast>();
    ray._interactLayer = layerBit(kWeaponLayer) | layerBit(kPeopleLayer) | layerBit(kBodyLayer);
    ray._playerFov = &fov;

    auto& inventory = player.add<WeaponInventory>();
    inventory.up = hud.selectionHand;
    inventory.right = hud.selectionRight;
    inventory.back = hud.selectionBack;
    inventory.left = hud.selectionLeft;
    inventory._image = hud.weaponSelection;
    inventory.rightImg = hud.weaponRight;
    inventory.backImg = hud.weaponBack;
    inventory.leftImg = hud.weaponLeft;
    inventory._imageMobile = hud.weaponSelectionTouch;
    inventory.rightImgMobile = hud.weaponRightTouch;
    inventory.backImgMobile = hud.weaponBackTouch;
    inventory.leftImgMobile = hud.weaponLeftTouch;
    if (Object* grip = kit::gripOf(player, kit::Hand::Right)) {
        inventory._chainsawObject = grip->find(kit::weaponObjectName(kit::WeaponKind::Chainsaw));
        inventory._guitarObject = grip->find(kit::weaponObjectName(kit::WeaponKind::Guitar));
        inventory._axeObject = grip->find(kit::weaponObjectName(kit::WeaponKind::Axe));
        inventory._shovelObject = grip->find(kit::weaponObjectName(kit::WeaponKind::Shovel));
    }

    // The knife kill is played on her and the victim together: her half is here. As the blade goes
    // in, her controller throws the spurt and plays the stab.
    auto& clips = player.add<ClipPlayer>();
    clips.add(kit::motion(kit::kKnifeKillClip), kit::kKnifeKillClip);
    if (auto* legs = player.get<VynController>()) {
        Object& stab = anchor(player, "Knife stab", {0, 1.1f, 0.4f * kit::kKnifeKillDistance});
        auto& sound = stab.add<AudioSource>();
        kit::placeSound(sound, "KnifeStab");
        sound.clip = kit::sound("KnifeStab");
        legs->_knifeStab = &sound;
        // One spurt kept on her and played again at every stab, so it must outlive its first.
        Object& spurt = kit::bloodBurst(s, &player, stab.position(), player.forward() + Vec3(0, 0.4f, 0));
        spurt.setName("Stab spurt");
        if (auto* lifetime = spurt.get<kit::EffectLifetime>()) spurt.destroy(*lifetime);
        spurt.setActive(false);
        legs->_bloodParticleSystem = &spurt;
        clips.bindEvent(kit::kStabEvent, [legs] { legs->Kill(); });
    }
    // Where a victim is held while the kill plays: at the distance the two clips were made at.
    Object& killPos = anchor(player, "KillPosPlayer", {0, 0, kit::kKnifeKillDistance});
    killPos.setTag(names::kKillPosPlayer);
    Object& voice = anchor(player, "Kyoko Voice", {0, 1.45f, 0});
    voice.setTag(names::kKyokoVoiceSource);
    voice.add<AudioSource>().spatialBlend = 0;

    auto& sanity = player.add<Sanity>();
    sanity._sanityText = hud.sanityLabel;
    player.add<PlayerLaugh>();
}

}  // namespace tov::school
