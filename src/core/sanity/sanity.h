#pragma once
// The player's sanity, 0 to 100 %: it falls while she kills, carries or drags a body, and rises
// while she laughs, near a calm spot, and at once to 100 when she plants flowers. Low sanity shows
// on her head in three stages, an extra animation layer, a paler picture and slower music.

#include <vector>

#include "platform/scene/component.h"

namespace tov {

class Animator;
class AudioSource;
class Collider;
class GameOver;
class Label;
class PostProcessVolume;
class UniversalInteract;
class VynController;

/// On the player.
class Sanity : public Component {
public:
    float sanityFloat = 100;  ///< clamped to 0..100 every frame; 100 on the first frame
    int sanityInt = 0;        ///< sanityFloat cut to a whole number, what the label, music and beds read
    float Tweight = 0;        ///< weight of the player animator's layer 6, 0..maxTweight
    float maxTweight = 0.3f;
    int _saturationPhase = 0;  ///< stage of low sanity, 0 (80 or more) to 3
    Ref<Label> _sanityText;    ///< scene: shows sanityInt and "%"
    Ref<Animator> _anim;       ///< the player's own, found on the first frame
    Ref<PostProcessVolume>
        ppVolume;  ///< the main camera's, found on the first frame: its saturation is driven

    /// The colour saturation each low-sanity stage moves the picture toward.
    static float saturationTarget(int phase);

protected:
    void onFirstFrame() override;
    void onFrame() override;
    /// Gives the picture its colour back.
    void onDisable() override;
};

/// On the player: "RB" or Left Control laughs, which calms her while she stands still.
class PlayerLaugh : public Component {
public:
    Ref<Animator> animator;            ///< the player's own, found on the first frame
    Ref<VynController> vynController;  ///< the player's own, found on the first frame
    Ref<Sanity> sanity;                ///< the player's own, found on the first frame
    Ref<Object> _pauseMenu;            ///< scene: the pause panel
    bool isLaugh = false;              ///< read by the food tray, which she drops while laughing

    void StartLaugh();
    void StopLaugh();

protected:
    void onFirstFrame() override;
    void onFrame() override;

private:
    /// She may laugh only standing still, upright, free, not dragging and with the pause panel shut.
    bool mayLaugh() const;
};

/// A calm spot: within 2 m the player's sanity rises.
class SanityDistanceMore : public Component {
public:
    Ref<Object> _player;  ///< the object tagged "Player", found on the first frame

protected:
    void onFirstFrame() override;
    void onFrame() override;
};

/// On the school music's source: the lower her sanity, the slower the music.
class SanitySoundtrack : public Component {
public:
    Ref<AudioSource> soundtrack;   ///< that source, found on the first frame
    Ref<GameOver> gameOverScript;  ///< scene: the game over sets its own pitch
    Ref<Sanity> sanityScript;      ///< scene

    /// The pitch the music moves toward at a sanity, or -1 at 60 and 20 exactly, where it stays.
    static float targetPitch(int sanity);

protected:
    void onFirstFrame() override;
    void onFrame() override;
};

/// A flower bed, with a UniversalInteract whose action calls PlantFlowerInteract. Once a day.
class PlayerPlantFlowerScript : public Component {
public:
    Ref<UniversalInteract> universalInteract;  ///< the bed's own, found on the first frame
    Ref<Sanity> sanityScript;                  ///< scene
    Ref<Object> flowerGround;                  ///< scene: the bare bed
    Ref<Object> flowerPlanted;                 ///< scene: the flowers
    Ref<Object> blackScreen;                   ///< scene
    std::vector<Ref<Collider>> boxColliders;   ///< the bed's own colliders, found on the first frame
    bool isPlantDone = false;

    /// The bed's action: plants when her sanity is below 100 and she is free.
    void PlantFlowerInteract();

protected:
    void onFirstFrame() override;
    /// Labels the bed's prompt "Plant flowers" or "Sanity is high".
    void onFrame() override;

private:
    /// The black screen, sanity 100 and the flowers in the bed.
    Sequence PlantFlowersIE();
};

}  // namespace tov
