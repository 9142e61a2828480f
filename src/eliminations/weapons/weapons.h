#pragma once
// The player carries at most three weapons, in the slots "Right", "Back" and "Left", and selects
// one of them or the empty "Hand". A weapon on the floor is taken with a hold of "Y"; it then stays
// hidden where it lay and its hand model stands in the slot list (state.WeaponInventory._weapons).
// Holding a slot's input drops its weapon again. The inventory publishes every frame whether she is
// armed and with what kind of weapon.

#include <string>

#include "platform/image/image.h"
#include "platform/scene/component.h"

namespace tov {

class Animator;
class Slider;
class UiImage;
class Weapon;

/// On the player.
class WeaponInventory : public Component {
public:
    Ref<Animator> anim;              ///< the player's, found at creation
    ImagePtr up, right, back, left;  ///< scene: the selection picture for "Hand", "Right", "Back", "Left"
    Ref<UiImage> rightImg, backImg, leftImg;  ///< scene: the three slot icons
    Ref<UiImage> _image;  ///< scene: the selection image; its animator has the bool "Show"
    Ref<UiImage> _imageMobile, rightImgMobile, backImgMobile, leftImgMobile;  ///< scene: touch copies
    std::string _weaponString = "Hand";                                       ///< the selected slot
    float WaitHide = 3;  ///< seconds of real time the display stays after a selection
    Ref<Object> _chainsawObject, _guitarObject, _axeObject, _shovelObject;  ///< scene: the hand models

    /// Hides every hand model and slot icon and, on desktop, flashes the display for WaitHide.
    void DoAnim();
    /// The touch layout's slot buttons: "Hand", "Right", "Back" or "Left", without the flash.
    void MobileChange(const std::string& InvName);
    /// Puts the weapon away, as the carry, the tray, the class, Senpai, the pause menu and the phone
    /// do: "Hand" selected, DoAnim, the `up` picture. Nothing when already on "Hand".
    void PutAway();

protected:
    void onCreate() override;
    void onFrame() override;

private:
    /// Numbers the slots and shows their icons.
    void WeaponInv();
    /// Hides every hand model and the three slot icons.
    void DisableWeapon();
    /// Hides the display WaitHide seconds of real time later.
    Sequence Wait();

    SequenceId wait_;
};

/// On each weapon lying in the school, tagged "Weapon", with its PromptLook.
class Weapon : public Component {
public:
    Ref<Object> _handWeapon;    ///< scene: the matching hand model on the player
    bool isTake = false;        ///< it is in the inventory
    int InvInt = 0;             ///< its slot number, 1 to 3
    float dropW = 0;            ///< drop hold progress, 0..1
    Ref<Slider> _sliderprompt;  ///< the fill bar of its prompt, taken from the widget
    bool isChainsaw = false;    ///< scene

    /// The pick-up hold step, each frame "Y" is held on it; refused with three weapons held.
    void ActivePrompt();
    /// Lights its prompt widget.
    void LightPrompt();
    void TakeWeapon();
    void DropWeapon();

protected:
    /// Its colliders ignore the player's.
    void onCreate() override;
    void onFrame() override;
    /// The fill bar falls by the step time.
    void onPhysicsStep() override;
};

/// On each hand model: tells its weapon the slot it was last numbered.
class WeaponIcon : public Component {
public:
    ImagePtr _sprite;           ///< scene: its slot icon
    Ref<Weapon> _weaponScript;  ///< scene: its weapon in the world
    int InventoryInt = 0;

protected:
    void onFrame() override;
};

}  // namespace tov
