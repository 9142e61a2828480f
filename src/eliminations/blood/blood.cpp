/*
 * Shows how bloody the player and her weapons are by swapping textures on their materials, and
 * lets her wash it off at a sink. BloodManager uses the shared state.BloodManager._blood as a
 * texture index each frame. WeaponBloody keeps a separate stage for each weapon, which an instance
 * holding the weapons list raises or clears. WashHands keeps its marker and prompt over the sink
 * and, on interact, resets the player's blood and the weapon stages together.
 */
#include "eliminations/blood/blood.h"

#include "core/names.h"
#include "core/state.h"
#include "core/targeting/targeting.h"
#include "core/targeting/widgets.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphic.h"

namespace tov {

namespace {

// Shows texture `index` of the list on the material; an index beyond the list leaves it as it is.
void show(const MaterialPtr& m, const std::vector<TexturePtr>& textures, int index) {
    if (m && index >= 0 && index < int(textures.size())) m->texture = textures[size_t(index)];
}

// The face textures are applied for face 0 only; with another FaceId the face material is left
// alone.
bool defaultFace() { return state.CharacterCustom.FaceId == 0; }

}  // namespace

// ---- The player's blood -----------------------------------------------------------------------

void BloodManager::onCreate() { state.BloodManager._blood = 0; }

void BloodManager::onFrame() {
    // The level is the index itself, so 2 shows the third texture; a level past the end of a list
    // keeps the texture already shown. The face knows only two looks, 0 without blood and 1 for
    // any amount.
    int blood = state.BloodManager._blood;
    for (auto& m : _playerMaterials) show(m, _playerTextures, blood);
    show(_hairPlayerMaterial, _hairPlayerTextures, blood);
    if (defaultFace()) show(_facePlayerMaterial, _facePlayerTextures, blood > 0 ? 1 : 0);
}

// The materials are changed in place and may outlive this object, so the first textures are put
// back before it goes.
void BloodManager::onDisable() {
    for (auto& m : _playerMaterials) show(m, _playerTextures, 0);
    if (defaultFace()) show(_facePlayerMaterial, _facePlayerTextures, 0);
    show(_hairPlayerMaterial, _hairPlayerTextures, 0);
    state.BloodManager._blood = 0;
}

// ---- Blood on the weapons ---------------------------------------------------------------------

void WeaponBloody::onCreate() {
    // The player's instance resets every weapon in its list, while a weapon's own instance sets up
    // only itself.
    if (isPlayer) {
        ResetMaterial();
        return;
    }
    bloodyStage = 0;
    show(weaponMaterial, weaponTextures, 0);
}

void WeaponBloody::onFrame() {
    // The weapon redraws its stage each frame, so UpdateWeaponTexture only has to raise the
    // number.
    if (!isPlayer) show(weaponMaterial, weaponTextures, bloodyStage);
}

void WeaponBloody::UpdateWeaponTexture() {
    // Only the weapon in her hand is shown; the others are hidden hand models.
    for (auto& w : weapons) {
        if (!w || !w->active()) continue;
        auto* blood = w->get<WeaponBloody>();
        // Stops at the last texture: with 4 of them the stage ends at 3. The cast to int makes an
        // empty list give -1 instead of a huge unsigned value, so its stage stays 0.
        if (blood && blood->bloodyStage < int(blood->weaponTextures.size()) - 1) ++blood->bloodyStage;
    }
}

// Takes in hidden weapons too, and sets the texture here because a weapon that is switched off may
// not run its own frame step.
void WeaponBloody::ResetMaterial() {
    for (auto& w : weapons) {
        if (!w) continue;
        auto* blood = w->get<WeaponBloody>();
        if (!blood) continue;
        blood->bloodyStage = 0;
        show(blood->weaponMaterial, blood->weaponTextures, 0);
    }
}

// ---- The sink ---------------------------------------------------------------------------------

void WashHands::onCreate() {
    _player = scene().findOneWithTag(names::kPlayer);
    inCamView = &object().add<ObjectInCameraView>();
    // Worked out once, 1.2 above the sink's origin, on the understanding that the sink does not
    // move.
    pos = object().position() + Vec3{0, 1.2f, 0};
}

void WashHands::onFrame() {
    Camera* cam = inCamView ? inCamView->cam.get() : nullptr;
    // The camera is dereferenced below wherever inView holds, so this test must be false when
    // there is no camera.
    bool inView = ObjectInCameraView::IsVisible(cam, &object());
    if (_interactObject) {
        if (inView)
            widgets::place(*_interactObject, *cam, pos);
        else
            widgets::remove(_interactObject);
    }
    if (!Trigger) {
        bool near = _player && distance(_player->position(), object().position()) <=
                                   state.ConfigGame.DistanceTriangleInteract;
        if (near && inView) {
            // Made when first needed and then moved each frame; stepping away or looking away
            // removes it, and coming back makes a new one.
            if (!_triangleObject) _triangleObject = widgets::make(scene(), _triangleTemplate);
            if (_triangleObject) widgets::place(*_triangleObject, *cam, pos);
        } else {
            widgets::remove(_triangleObject);
        }
    } else if (_interactObject) {
        if (auto* s = _interactObject->getInChildren<Slider>(true)) s->setValue(state.Prompt._promptFloat);
    }
}

void WashHands::onTriggerStay(Collider& other) {
    if (!_player || &other.object() != _player.get()) return;
    // Switches onFrame from the marker to the prompt. That branch no longer touches the marker, so
    // it has to be removed here.
    Trigger = true;
    widgets::remove(_triangleObject);
    // The handle is empty on entering and again after onFrame removed the prompt out of view, so
    // the prompt comes back while she stays.
    if (!_interactObject) {
        _interactObject = widgets::make(scene(), _interactTemplate);
        if (_interactObject) {
            _text = _interactObject->getInChildren<Label>(true);
            if (_text) _text->text = "Wash your hands and weapons";
        }
    }
    // With nothing to wash off, or while she is busy, the prompt stays up dimmed and the button is
    // not read.
    if (state.BloodManager._blood > 0 && !state.ConfigGame.isInteracting) {
        if (_interactObject) widgets::tint(*_interactObject, widgets::kLit);
        if (input().button(names::kInteract)) InteractWashHands();
    } else if (_interactObject) {
        widgets::tint(*_interactObject, Color{1, 1, 1, 0.33333334f});
    }
}

void WashHands::onTriggerExit(Collider& other) {
    if (!_player || &other.object() != _player.get()) return;
    Trigger = false;
    widgets::remove(_interactObject);
}

void WashHands::InteractWashHands() {
    state.Prompt._promptBool = true;
    state.Prompt._promptFloat = 1;
    // Later trigger calls now find no blood and take the dimmed branch, so a held button washes
    // once.
    state.BloodManager._blood = 0;
    if (_interactObject)
        if (auto* s = _interactObject->getInChildren<Slider>(true)) s->setValue(0);
    if (weaponBloodyScript) weaponBloodyScript->ResetMaterial();
}

}  // namespace tov
