#pragma once
// A student built the way the school builds one for killing: her capsule on the root, a body and
// an armature below it with the hips bone two levels down, her clips and effects; and the player
// with her legs, her weapon list and the spot where a victim is held.

#include "core/sight/npc_fov.h"
#include "core/students/npc_main.h"
#include "eliminations/blood/blood.h"
#include "eliminations/kill/kill.h"
#include "platform/render/effects.h"
#include "scene_parts.h"

namespace tov::testing {

inline AudioClipPtr sound(const std::string& name) {
    return AudioClip::fromSamples(std::vector<float>(480, 0.0f), 1, 48000, name);
}

struct Victim {
    Object* root = nullptr;
    Object* hips = nullptr;
    Object* spine = nullptr;
    KillScriptSolo* death = nullptr;
    NpcMain* npc = nullptr;
    Animator* anim = nullptr;
    ClipPlayer* clips = nullptr;
    Ref<Object> spray, chainsawSpray;
    Ragdoll* ragdoll = nullptr;

    /// As a figure's: the bones follow the animation until a rule lets the body fall.
    void asleep() const { ragdoll->setSimulated(false); }
};

/// The knife kill's victim clip lasts this long; the kill's animation 0.4 s less.
inline constexpr float kDeathClipSeconds = 3.4f;

inline Victim makeVictim(Scene& s, Object& player, Vec3 at, int id, const std::string& name = "Aoi") {
    Victim v;
    Object& root = s.create(name);
    v.root = &root;
    root.setTag(names::kStudent);
    root.setPosition(at);
    auto& capsule = root.add<CapsuleCollider>();
    capsule.radius = 0.25f;
    capsule.height = 1.6f;
    capsule.center = {0, 0.8f, 0};
    v.anim = &root.add<Animator>();
    v.anim->setController(studentController());
    v.clips = &root.add<ClipPlayer>();
    root.add<AudioSource>();
    s.create("Body", &root);
    Object& armature = s.create("Armature", &root);
    v.hips = &s.create("Hips", &armature);
    v.hips->setLocalPosition({0, 0.9f, 0});
    v.hips->add<HipsNpc>();
    v.spine = &s.create("Spine2", v.hips);
    v.spine->setLocalPosition({0, 0.3f, 0});
    // Two bones of a ragdoll, asleep on the bones until the body goes limp.
    auto& ragdoll = root.add<Ragdoll>();
    RagdollBone hips;
    hips.bone = v.hips;
    hips.shape = RagdollShape::Box;
    hips.size = {0.3f, 0.2f, 0.2f};
    hips.joint = RagdollJoint::None;
    RagdollBone spine;
    spine.bone = v.spine;
    spine.parent = 0;
    spine.shape = RagdollShape::Box;
    spine.size = {0.3f, 0.3f, 0.2f};
    ragdoll.bones = {hips, spine};
    ragdoll.mass = 40;
    v.ragdoll = &ragdoll;
    v.spray = &s.create("Spray", &root);
    v.spray->add<ParticleSystem>();
    v.chainsawSpray = &s.create("Chainsaw spray", &root);
    v.chainsawSpray->add<ParticleSystem>();
    v.chainsawSpray->setActive(false);
    Object& splashAt = s.create("Splash point", &root);
    splashAt.setLocalPosition({0, 1.2f, 0.1f});

    v.npc = &root.add<NpcMain>();
    v.npc->_name = name;
    v.npc->studantId = id;
    v.npc->Spine2 = v.spine;
    root.add<NpcFov>();
    root.add<OptimizeNpc>();
    root.add<NpcHeadIk>();

    auto& d = root.add<KillScriptSolo>();
    v.death = &d;
    d.Player = &player;
    d._audioClips = {sound("voice a"), sound("voice b"), sound("voice c"), sound("kill")};
    d._killaudioClips = {sound("stab")};
    d._bloodPos = {&splashAt};
    d._bloodTemplate = {Template{"Unused splash", [](Object&) {}},
                        Template{"Splash", [](Object& o) { o.add<ParticleSystem>(); }}};
    d.BloodPoolTemplate = {"Pool", [](Object&) {}};
    d._bloodSpray = v.spray;
    d._chainsawBloodSpray = v.chainsawSpray;
    d._brokenHeart = {"Broken heart", [](Object&) {}};
    d._knifeKillClip = std::make_shared<Clip>("f01_punch_21_p", 3.0f);
    d._knifeDeathClip = std::make_shared<Clip>("f01_down_22", kDeathClipSeconds);
    return v;
}

struct Killer {
    Object* root = nullptr;
    VynController* legs = nullptr;
    Animator* anim = nullptr;
    ClipPlayer* clips = nullptr;
    WeaponBloody* list = nullptr;
    WeaponBloody* blade = nullptr;
    Object* killSpot = nullptr;
};

inline Killer makeKiller(Scene& s, Object& camera, Vec3 at) {
    Killer k;
    k.root = &makePlayer(s, at);
    k.anim = k.root->get<Animator>();
    k.clips = k.root->get<ClipPlayer>();
    k.legs = &k.root->add<VynController>();
    k.legs->cam = &camera;
    Object& blade = s.create("Blade in hand", k.root);
    k.blade = &blade.add<WeaponBloody>();
    k.blade->weaponTextures = {makeTexture(nullptr), makeTexture(nullptr), makeTexture(nullptr)};
    k.list = &k.root->add<WeaponBloody>();
    k.list->isPlayer = true;
    k.list->weapons = {&blade};
    k.killSpot = &s.create("Kill spot", k.root);
    k.killSpot->setTag(names::kKillPosPlayer);
    k.killSpot->setLocalPosition({0, 0, 0.6f});
    return k;
}

}  // namespace tov::testing
