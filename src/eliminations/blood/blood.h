#pragma once
// Blood on the player and on her weapons, and the sink that washes both. The player's blood level
// (state.BloodManager._blood) is the evidence that witnesses react to, that Senpai punishes at 2
// and that the police find; it shows as bloodier textures on her body, face and hair. Materials are
// shared between scenes, so they are always left clean when a scene ends.

#include <vector>

#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace tov {

class Label;
class ObjectInCameraView;

/// On the player: her textures by blood level.
class BloodManager : public Component {
public:
    std::vector<MaterialPtr> _playerMaterials;    ///< scene: her body's materials
    std::vector<TexturePtr> _playerTextures;      ///< scene: by blood level, 0 clean
    MaterialPtr _facePlayerMaterial;              ///< scene
    std::vector<TexturePtr> _facePlayerTextures;  ///< scene: 0 clean, 1 bloody
    MaterialPtr _hairPlayerMaterial;              ///< scene
    std::vector<TexturePtr> _hairPlayerTextures;  ///< scene: by blood level, 0 clean

protected:
    void onCreate() override;
    void onFrame() override;
    /// Leaves every material clean and the level at 0.
    void onDisable() override;
};

/// On the player, the list of her weapon models; on each weapon model, its textures by stage.
class WeaponBloody : public Component {
public:
    bool isPlayer = false;                   ///< scene: this is the player's list
    std::vector<Ref<Object>> weapons;        ///< scene, player's: the weapon models it manages
    std::vector<TexturePtr> weaponTextures;  ///< scene, weapon's: by blood stage, 0 clean
    MaterialPtr weaponMaterial;              ///< scene, weapon's
    int bloodyStage = 0;

    /// One stage bloodier for the weapon in her hand.
    void UpdateWeaponTexture();
    /// Every weapon clean.
    void ResetMaterial();

protected:
    void onCreate() override;
    void onFrame() override;
};

/// A sink: holding "Interact" in its volume washes the player and her weapons at once.
class WashHands : public Component {
public:
    Template _interactTemplate;   ///< scene: the hold prompt (fill slider and label)
    Template _triangleTemplate;   ///< scene: the triangle marker
    Ref<Object> _interactObject;  ///< the live widget, or none
    Ref<Object> _triangleObject;  ///< the live marker, or none
    Ref<Object> _player;          ///< the object tagged "Player", found at creation
    Ref<Label> _text;
    Ref<WeaponBloody> weaponBloodyScript;  ///< scene: the player's weapon list
    Ref<ObjectInCameraView> inCamView;     ///< added to the sink at creation
    bool Trigger = false;                  ///< the player is inside the volume
    Vec3 pos{0};                           ///< the widgets' anchor: the sink raised by 1.2 m

    /// The wash: blood 0, every weapon clean.
    void InteractWashHands();

protected:
    void onCreate() override;
    void onFrame() override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

}  // namespace tov
