/*
 * Makes the drawn weapons and puts them in figures' hands. make() takes a draft, joins its parts
 * into one mesh and paints a picture for each blood stage; weaponModel() keeps the result by kind,
 * so objects of one kind share mesh and pictures. addWeapon() gives each object its own material
 * over that shared model. On the figure's side, holdWeapon() finds or makes the grip point,
 * empties it, then adds the new weapon under it.
 */
#include "content/kit/weapons.h"

#include <algorithm>
#include <map>

#include "content/kit/figure.h"
#include "content/kit/weapons_draft.h"
#include "platform/render/renderers.h"

namespace tov::kit {

namespace {

using detail::WeaponDraft;

// paintWeapon() looks up a splash count by stage in a four-entry table, so a fifth stage needs an
// entry there too.
constexpr int kStages = 4;  ///< clean and three bloodier

// One mesh of all the parts: along the weapon is across the picture, each part in its own band.
MeshPtr assemble(const WeaponDraft& d) {
    // A first pass builds the parts for their bounds alone, because u is measured along the whole
    // weapon and not along one part.
    Bounds all;
    for (const auto& p : d.parts) all.add(p.mesh.build("part")->bounds);
    float z0 = all.min.z, length = std::max(all.size().z, 1e-3f), bands = float(d.paints.size());
    auto mesh = std::make_shared<Mesh>();
    mesh->name = d.name;
    for (const auto& p : d.parts) {
        MeshPtr m = p.mesh.build(d.name);
        Bounds b = m->bounds;
        // A part is stretched over the full usable width of its band, whatever its own size. With
        // three bands, band 1 gets v from 1.2 / 3 = 0.4 to 1.8 / 3 = 0.6.
        float lo = b.min[p.across], span = std::max(b.size()[p.across], 1e-4f);
        for (size_t i = 0; i < m->positions.size(); ++i) {
            Vec3 at = m->positions[i];
            float across = (at[p.across] - lo) / span;
            // The inner part of the band only, so the filtered picture never bleeds from the next.
            m->uvs[i] = {(at.z - z0) / length, (float(p.band) + 0.2f + 0.6f * across) / bands};
        }
        mesh->append(*m, Mat4(1));
    }
    mesh->recalculateBounds();
    return mesh;
}

WeaponModel make(WeaponKind kind) {
    WeaponDraft d = detail::draftWeapon(kind);
    WeaponModel w{d.name, assemble(d), {}, d.handle};
    // Fixed by the kind and shared by its stages, so the main splashes keep their places and grow
    // from stage to stage.
    uint32_t seed = uint32_t(kind) * 977u + 13u;
    for (int s = 0; s < kStages; ++s) {
        // Only the card reads a weapon's picture: the draft paints it again if another window wants it.
        ImagePtr painted = detail::paintWeapon(d, s, seed);
        if (painted)
            painted->redraw = [d, s, seed](Image& image) {
                // The closure works on its own copy of the draft, since the one in make() is gone
                // once that returns.
                ImagePtr again = detail::paintWeapon(d, s, seed);
                if (again && again->width == image.width && again->height == image.height)
                    image.pixels = std::move(again->pixels);
            };
        w.bloodStages.push_back(makeTexture(painted));
    }
    return w;
}

}  // namespace

const char* weaponObjectName(WeaponKind kind) {
    switch (kind) {
        case WeaponKind::Knife:
            return "Knife";
        case WeaponKind::Chainsaw:
            return "Chainsaw";
        case WeaponKind::Guitar:
        case WeaponKind::GuitarCase:
            return "Guitar";
        case WeaponKind::Axe:
            return "Axe";
        case WeaponKind::Shovel:
            return "Shovel";
    }
    return "Weapon";
}

const WeaponModel& weaponModel(WeaponKind kind) {
    // References handed out stay good while other kinds are added, because map entries don't move.
    static std::map<WeaponKind, WeaponModel> made;
    auto it = made.find(kind);
    if (it == made.end()) it = made.emplace(kind, make(kind)).first;
    return it->second;
}

MaterialPtr weaponMaterial(const WeaponModel& model, int stage) {
    auto m = std::make_shared<Material>(model.name);
    m->outline = true;  // held things are outlined like figures
    m->setFloat("rim", 0.25f);
    showBloodStage(*m, model, stage);
    return m;
}

void showBloodStage(Material& material, const WeaponModel& model, int stage) {
    // With four pictures, stage 7 shows picture 3 and stage -2 picture 0; the list must not be
    // empty.
    int last = int(model.bloodStages.size()) - 1;
    material.texture = model.bloodStages[size_t(std::clamp(stage, 0, last))];
}

Vec3 heldOffset(float figureHeight) {
    // A little below the wrist and toward the thumb, where the fist closes.
    return Vec3{0.0f, -0.062f, 0.012f} * (figureHeight / 1.6f);
}

Quat heldRotation() { return kIdentity; }

Object& addWeapon(Scene& scene, Object* parent, WeaponKind kind, float figureHeight, int stage) {
    const WeaponModel& model = weaponModel(kind);
    Object& o = scene.create(weaponObjectName(kind), parent);
    // holdWeapon() passes 0 because the grip point already carries this offset, which would
    // otherwise be applied twice.
    if (figureHeight > 0) {
        o.setLocalPosition(heldOffset(figureHeight));
        o.setLocalRotation(heldRotation());
    }
    auto& r = o.add<MeshRenderer>();
    r.mesh = model.mesh;
    r.materials = {weaponMaterial(model, stage)};
    return o;
}

const char* gripName(Hand hand) { return hand == Hand::Right ? "RightGrip" : "LeftGrip"; }

Object& addGrip(Scene& scene, Object& handBone, Hand hand, Build build) {
    // Bones keep the build's standard size; the armature above them scales the figure to its height.
    Object& grip = scene.create(gripName(hand), &handBone);
    grip.setLocalPosition(heldOffset(standardHeight(build)));
    grip.setLocalRotation(heldRotation());
    return grip;
}

namespace {
const char* handBoneName(Hand hand) { return hand == Hand::Right ? "RightHand" : "LeftHand"; }
}  // namespace

Object* gripOf(Object& figure, Hand hand, Build build) {
    Object* bone = figure.findDeep(handBoneName(hand));
    if (!bone) return nullptr;
    if (Object* grip = bone->find(gripName(hand))) return grip;
    return &addGrip(figure.scene(), *bone, hand, build);
}

Object* heldIn(Object& figure, Hand hand) {
    Object* bone = figure.findDeep(handBoneName(hand));
    Object* grip = bone ? bone->find(gripName(hand)) : nullptr;
    if (!grip) return nullptr;
    // Skipping children already being destroyed lets the loop in dropHeld() move on and end.
    for (Object* c : grip->children())
        if (!c->destroying()) return c;
    return nullptr;
}

void dropHeld(Object& figure, Hand hand) {
    while (Object* held = heldIn(figure, hand)) held->destroy();
}

Object* holdWeapon(Object& figure, WeaponKind kind, Hand hand, int stage) {
    Object* grip = gripOf(figure, hand);
    if (!grip) return nullptr;
    // Must come before the adding: dropHeld() clears every live child of the grip, which would
    // include the new weapon.
    dropHeld(figure, hand);
    return &addWeapon(figure.scene(), grip, kind, 0, stage);
}

}  // namespace tov::kit
