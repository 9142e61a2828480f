/*
 * Lets the player pick up weapons, choose one of three slots and drop what she carries. A filled
 * prompt makes Weapon put its hand model on the shared list in state.WeaponInventory, and
 * WeaponInventory shows the model whose place in the list matches the chosen slot. It also numbers
 * the icons, and WeaponIcon passes each number back to its Weapon, which uses it to know the key
 * that drops it. The weapon flags that the kill code reads are worked out anew each frame from the
 * models that are showing.
 */
#include "eliminations/weapons/weapons.h"

#include "core/names.h"
#include "core/state.h"
#include "core/targeting/targeting.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/physics/physics.h"
#include "platform/render/renderers.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphic.h"

namespace tov {

namespace {

// "Hand" means empty hands. The other three stand for places 0, 1 and 2 of the held list, in the
// order Right, Back, Left, which onFrame, WeaponInv and Weapon::onFrame all rely on.
constexpr const char* kSlotHand = "Hand";
constexpr const char* kSlotRight = "Right";
constexpr const char* kSlotBack = "Back";
constexpr const char* kSlotLeft = "Left";

// The player's animator may lack a switch in a stripped-down scene; such a switch is skipped.
void setAnimBool(Animator* a, const char* name, bool value) {
    if (a && a->hasParameter(name)) a->setBool(name, value);
}

bool isActive(const Ref<Object>& o) { return o && o->active(); }

// A held weapon stays where it lay, hidden and switched out of the physics; dropping it brings
// all of that back.
void setWorldWeaponShown(Object& weapon, bool shown) {
    // Only the parts are switched and the object itself stays active, because Weapon::onFrame has
    // to go on reading the drop key while the weapon is held.
    if (auto* body = weapon.get<Rigidbody>()) body->useGravity = shown;
    if (auto* collider = weapon.get<Collider>()) collider->setEnabled(shown);
    for (auto* r : weapon.getAllInChildren<MeshRenderer>(true)) r->setEnabled(shown);
    if (Object* first = weapon.child(0)) first->setActive(shown);
}

}  // namespace

// ---- Inventory --------------------------------------------------------------------------------

void WeaponInventory::onCreate() {
    _weaponString = kSlotHand;
    state.WeaponInventory.isArmed = false;
    // Held weapons never pass from one scene to the next.
    state.WeaponInventory._weapons.clear();
    // The list is already empty here, so this hides the icons and touches no model from the scene
    // before.
    DoAnim();
    anim = get<Animator>();
}

void WeaponInventory::DoAnim() {
    // Stops the earlier timer, which would otherwise hide the display too soon. If WaitHide were 2
    // s and the slot changed at 0 s and 1.5 s, the display would go at 2 s instead of 3.5 s.
    if (wait_) stop(wait_);
    wait_ = {};
    DisableWeapon();
    if (!state.ConfigGame.isMobile) {
        if (_image) setAnimBool(_image->object().get<Animator>(), "Show", true);
        wait_ = start(Wait());
    }
}

void WeaponInventory::MobileChange(const std::string& InvName) {
    // Runs before the name is checked. An unknown name therefore hides everything for a moment but
    // leaves the slot as it was, and the next onFrame shows its weapon and icons again.
    DisableWeapon();
    ImagePtr picture;
    if (InvName == kSlotHand)
        picture = up;
    else if (InvName == kSlotRight)
        picture = right;
    else if (InvName == kSlotBack)
        picture = back;
    else if (InvName == kSlotLeft)
        picture = left;
    else
        return;
    if (_image) _image->image = picture;
    _weaponString = InvName;
}

void WeaponInventory::PutAway() {
    // With the hands already empty nothing happens, so repeated calls do not keep the slot display
    // open.
    if (_weaponString == kSlotHand) return;
    _weaponString = kSlotHand;
    DoAnim();
    if (_image) _image->image = up;
}

void WeaponInventory::onFrame() {
    auto& inv = state.WeaponInventory;
    // Only the choice of slot is held back during an interaction or near Senpai; the icons, the
    // model in hand and the flags below are still brought up to date.
    if (!state.ConfigGame.isInteracting && !state.Senpai.ActiveNear) {
        // The touch layout mirrors the desktop display.
        if (_imageMobile && _image) _imageMobile->image = _image->image;
        const Ref<UiImage>* desk[] = {&rightImg, &backImg, &leftImg};
        const Ref<UiImage>* touch[] = {&rightImgMobile, &backImgMobile, &leftImgMobile};
        for (int i = 0; i < 3; ++i)
            if (*touch[i] && *desk[i]) {
                (*touch[i])->image = (*desk[i])->image;
                (*touch[i])->setEnabled((*desk[i])->enabled());
            }

        // DoAnim hides every model and icon, and the code further down shows the right ones again
        // in the same frame.
        auto select = [&](const char* slot, const ImagePtr& picture) {
            if (_image) _image->image = picture;
            _weaponString = slot;
            DoAnim();
        };
        Input& in = input();
        // The pad is read as a level, so holding it selects again each frame and the display's
        // timer starts only on release. Later choices overwrite earlier ones: left and right win
        // over up and down, and the number keys win over the pad.
        float vertical = in.axis(names::kDpadVertical);
        if (vertical > 0)
            select(kSlotHand, up);
        else if (vertical < 0)
            select(kSlotBack, back);
        float horizontal = in.axis(names::kDpadHorizontal);
        if (horizontal > 0)
            select(kSlotRight, right);
        else if (horizontal < 0)
            select(kSlotLeft, left);
        if (in.keyDown("1"))
            select(kSlotHand, up);
        else if (in.keyDown("2"))
            select(kSlotRight, right);
        else if (in.keyDown("3"))
            select(kSlotBack, back);
        else if (in.keyDown("4"))
            select(kSlotLeft, left);
    }

    WeaponInv();

    int slot = _weaponString == kSlotRight  ? 0
               : _weaponString == kSlotBack ? 1
               : _weaponString == kSlotLeft ? 2
                                            : -1;
    // A slot counts only if the list reaches that far. With one weapon held, "Back" is place 1 of
    // a list of size 1, so the hand stays empty and she is unarmed.
    if (slot >= 0 && int(inv._weapons.size()) > slot && inv._weapons[size_t(slot)]) {
        setAnimBool(anim.get(), "CloseHand", true);
        inv._weapons[size_t(slot)]->setActive(true);
        inv.isArmed = true;
    } else {
        setAnimBool(anim.get(), "CloseHand", false);
        inv.isArmed = false;
    }

    // Read after the model has been shown above, so the flags already fit this frame's weapon. A
    // chainsaw does not count as heavy.
    inv.isChainsaw = isActive(_chainsawObject);
    inv.isGuitar = isActive(_guitarObject);
    inv.isHeavyWeapon = inv.isGuitar || isActive(_axeObject) || isActive(_shovelObject);
    setAnimBool(anim.get(), "HeavyWeapon", inv.isHeavyWeapon);
}

void WeaponInventory::WeaponInv() {
    auto& held = state.WeaponInventory._weapons;
    Ref<UiImage>* icons[] = {&rightImg, &backImg, &leftImg};
    for (size_t i = 0; i < held.size() && i < 3; ++i) {
        if (!held[i]) continue;
        auto* icon = held[i]->get<WeaponIcon>();
        if (!icon) continue;
        if (*icons[i]) {
            (*icons[i])->image = icon->_sprite;
            (*icons[i])->setEnabled(true);
        }
        // Numbers start at 1, so that 0 can mean no slot. Because this is done each frame, the
        // numbers close up after a drop.
        icon->InventoryInt = int(i) + 1;
    }
}

void WeaponInventory::DisableWeapon() {
    // onFrame only ever shows a model, so each change of slot has to pass through here or the old
    // weapon would stay in view beside the new one.
    for (auto& w : state.WeaponInventory._weapons)
        if (w) w->setActive(false);
    for (auto* icon : {&rightImg, &backImg, &leftImg})
        if (*icon) (*icon)->setEnabled(false);
}

Sequence WeaponInventory::Wait() {
    co_await realSeconds(WaitHide);
    if (_image) setAnimBool(_image->object().get<Animator>(), "Show", false);
}

// ---- A weapon in the school -------------------------------------------------------------------

void Weapon::onCreate() {
    Object* player = scene().findOneWithTag(names::kPlayer);
    Collider* playerCollider = player ? player->get<Collider>() : nullptr;
    if (!playerCollider) return;
    for (auto* c : object().getAllInChildren<Collider>(true)) physics().ignoreCollision(*c, *playerCollider);
}

void Weapon::ActivePrompt() {
    // Three weapons fill the list; with a fourth the prompt does not even begin to fill.
    if (state.WeaponInventory._weapons.size() > 2) return;
    state.Prompt._promptBool = true;
    // Grows with frame time, so the hold lasts equally long at any frame rate. A PromptSpeed of
    // 0.5 adds 0.75 a second and fills the prompt in about 1.3 s.
    state.Prompt._promptFloat += state.ConfigGame.PromptSpeed * 1.5f * time().delta;
    if (_sliderprompt) _sliderprompt->setValue(state.Prompt._promptFloat);
    if (state.Prompt._promptFloat >= 1 && !isTake) TakeWeapon();
}

void Weapon::LightPrompt() {
    if (auto* look = get<PromptLook>()) look->LightPrompt();
}

void Weapon::TakeWeapon() {
    dropW = 0;
    state.Prompt._promptFloat = 0;
    if (_sliderprompt) _sliderprompt->setValue(0);
    auto& held = state.WeaponInventory._weapons;
    held.push_back(_handWeapon);
    // The new weapon takes the last place: the first one held gets 1, which is the "Right" slot.
    // It shows in the hand only while that slot is chosen.
    InvInt = int(held.size());
    setWorldWeaponShown(object(), false);
    isTake = true;
    log::info("Take!");
}

void Weapon::DropWeapon() {
    dropW = 0;
    auto& held = state.WeaponInventory._weapons;
    // The slot number can be stale when the hand model stayed hidden since a drop renumbered the
    // list; what drops is always the weapon that is in the slot now.
    size_t index = size_t(InvInt - 1);
    // With InvInt at 0 the index wraps round to a huge number, and this test refuses it before the
    // list is touched.
    if (InvInt < 1 || index >= held.size()) return;
    // Copied before the erase, which moves the later entries down and would leave a reference
    // pointing at the wrong weapon.
    Ref<Object> hand = held[index];
    if (_sliderprompt) _sliderprompt->setValue(0);
    held.erase(held.begin() + long(index));
    Weapon* dropped = this;
    if (hand)
        if (auto* icon = hand->get<WeaponIcon>(); icon && icon->_weaponScript)
            dropped = icon->_weaponScript.get();
    // Only the weapon that drops falls from the hand; one still held stays hidden where it lay.
    if (hand) dropped->object().setPosition(hand->position());
    if (hand) hand->setActive(false);
    // Suppose A, B and C are held and A drops. B may still carry number 2, so holding its key
    // finds C at place 1. C then falls, and B is given its true number 1.
    if (dropped != this) {
        // The weapon in that slot is another one, and this one keeps its place in the list.
        InvInt = 0;
        for (size_t i = 0; i < held.size(); ++i)
            if (held[i] == _handWeapon) InvInt = int(i) + 1;
    }
    setWorldWeaponShown(dropped->object(), true);
    dropped->isTake = false;
    dropped->dropW = 0;
    if (dropped->isChainsaw)
        if (auto* player = scene().findOneWithTag(names::kPlayer))
            setAnimBool(player->get<Animator>(), "Chainsaw", false);
}

void Weapon::onFrame() {
    dropW = clamp01(dropW);
    if (isTake) {
        Input& in = input();
        bool held = false;
        // These are the same keys that select the slot, so a short press chooses the weapon and a
        // long one drops it.
        if (InvInt == 1) held = in.axis(names::kDpadHorizontal) > 0 || in.key("2");
        if (InvInt == 2) held = in.axis(names::kDpadVertical) < 0 || in.key("3");
        if (InvInt == 3) held = in.axis(names::kDpadHorizontal) < 0 || in.key("4");
        if (held) {
            // Fills more slowly than the pick-up, which multiplies by 1.5 where this divides. At a
            // PromptSpeed of 0.6 taking needs about 1.1 s and dropping 2.5 s.
            dropW += state.ConfigGame.PromptSpeed / 1.5f * time().delta;
            if (dropW >= 1) DropWeapon();
        } else {
            // Letting go starts the count over, so several short presses do not add up to a drop.
            dropW = 0;
        }
    }
    if (auto* look = get<PromptLook>(); look && look->_promptObject)
        if (auto* s = look->_promptObject->getInChildren<Slider>(true)) _sliderprompt = s;
    if (isChainsaw && _handWeapon)
        if (auto* player = scene().findOneWithTag(names::kPlayer))
            setAnimBool(player->get<Animator>(), "Chainsaw", _handWeapon->active());
}

void Weapon::onPhysicsStep() {
    // Drains only the slider's display; the prompt's own count is left alone, and ActivePrompt
    // writes it back while the hold goes on.
    if (_sliderprompt) _sliderprompt->setValue(_sliderprompt->value() - time().delta);
}

// ---- Hand models ------------------------------------------------------------------------------

void WeaponIcon::onFrame() {
    // Works only while the hand model is active, which is why a hidden weapon can carry an old
    // number until it is shown again.
    if (_weaponScript) _weaponScript->InvInt = InventoryInt;
}

}  // namespace tov
