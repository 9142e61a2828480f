/*
 * Turns the geometry gathered in a Sitework into scene objects under one parent. Signs, water and
 * petals become objects of their own, while everything else is merged into one mesh per surface or
 * finish, each with a material made for it. Empty builders are skipped, so they leave no object
 * behind. Solid meshes get a collider and, when the caller passes a Ground, are also appended to
 * its single triangle list; the shadows are drawn only.
 */
#include "content/scenes/school/scenery.h"

#include "content/kit/effects.h"
#include "content/kit/sea.h"
#include "platform/physics/collider.h"
#include "platform/render/renderers.h"
#include "platform/render/text_mesh.h"

namespace tov::school {

using namespace kit;

namespace {

// Grass and boards alone carry a tag of their own; every other surface, the ceilings' plaster
// included, falls through to "Untagged".
const char* tagFor(Surface s) {
    switch (s) {
        case Surface::Grass:
            return "Grass";
        case Surface::Boards:
            return "Wood";
        default:
            return "Untagged";
    }
}

const char* nameFor(Surface s) {
    switch (s) {
        case Surface::Grass:
            return "Lawn";
        case Surface::Paving:
            return "Paving";
        case Surface::Boards:
            return "Boards";
        case Surface::Tiles:
            return "Tiles";
        case Surface::Plaster:
            return "Plaster";
        case Surface::Roof:
            return "Roof";
        case Surface::Track:
            return "Track";
        case Surface::Sand:
            return "Sand";
        case Surface::Water:
            return "Water";
    }
    // Reached only by a value that has no case above, so the function still returns a usable name.
    return "Surface";
}

// The mesh is built once and shared: the renderer draws it, and the collider and the ground take
// their triangles from that same mesh, so what is seen and what is solid agree.
Object& emit(Scene& scene, Object& parent, const MeshBuilder& b, const std::string& name,
             MaterialPtr material, const char* tag, Ground* ground, bool solid = true) {
    Object& o = scene.create(name, &parent);
    o.setTag(tag);
    auto& r = o.add<MeshRenderer>();
    r.mesh = b.build(name);
    r.materials = {std::move(material)};
    r.isStatic = true;
    // Leaving here skips the ground as well as the collider, even if a ground was passed.
    if (!solid) return o;
    auto& body = o.add<MeshCollider>();
    body.vertices = r.mesh->positions;
    body.indices.assign(r.mesh->indices.begin(), r.mesh->indices.end());
    if (ground) ground->add(*r.mesh);
    return o;
}

}  // namespace

void Ground::add(const Mesh& mesh) {
    // Taken before the insert, because a mesh's indices count from its own first vertex. With 4
    // vertices already held, a triangle 0, 1, 2 is stored as 4, 5, 6.
    int base = int(vertices.size());
    vertices.insert(vertices.end(), mesh.positions.begin(), mesh.positions.end());
    for (uint32_t i : mesh.indices) indices.push_back(base + int(i));
}

void emitSigns(Scene& scene, Object& parent, const Sitework& work) {
    for (const SignText& sign : work.signs) {
        Object& o = scene.create("Sign " + sign.text, &parent);
        o.setPosition(sign.at);
        o.setRotation(euler(0, sign.yaw, 0));
        auto& t = o.add<TextMesh>();
        t.text = sign.text;
        t.style.family = FontFamily::Heading;
        t.style.weight = FontWeight::Bold;
        t.style.size = 96;  // pixels of the picture: sharp enough from across the courtyard
        t.style.color = Color::hex("#33243A");
        t.height = sign.height;
        // The text keeps the yaw set above instead of turning towards the viewer.
        t.faceCamera = false;
    }
}

// A null ground is allowed: the solid meshes still get their colliders, but no triangles are
// collected.
void emitScenery(Scene& scene, Object& parent, const Sitework& work, Ground* ground) {
    emitSigns(scene, parent, work);
    for (const WaterArea& water : work.water) addSea(scene, &parent, water.min, water.max, water.shore);
    for (const PetalFall& fall : work.petals)
        petalDrift(scene, &parent, fall.at, fall.radius, fall.height, 4);
    for (const auto& [surface, builder] : work.textured) {
        if (builder.empty()) continue;
        auto m = std::make_shared<Material>(nameFor(surface));
        m->texture = surfaceTexture(surface);
        emit(scene, parent, builder, nameFor(surface), m, tagFor(surface), ground);
    }
    if (!work.painted.empty()) {
        auto m = std::make_shared<Material>("Painted");
        emit(scene, parent, work.painted, "Fittings", m, "Untagged", ground);
    }
    if (!work.ceilings.empty()) {
        // Plaster like the walls, but its shade only a breath cooler than the lit side: a room's
        // ceiling is never dark, only a little softer than the walls in the light.
        auto m = std::make_shared<Material>("Ceiling");
        m->texture = surfaceTexture(Surface::Plaster);
        m->shadeColor = {0.97f, 0.97f, 1.04f, 1};
        emit(scene, parent, work.ceilings, "Ceilings", m, tagFor(Surface::Plaster), ground);
    }
    if (!work.glow.empty()) {
        // Lamps, clock faces and signs keep their colour in any light.
        auto m = std::make_shared<Material>("Glow");
        m->unlit = true;
        emit(scene, parent, work.glow, "Lamps", m, "Untagged", ground);
    }
    if (!work.shadows.empty()) {
        // Soft shadows lying on the ground: seen, but nothing to stand on or bump into.
        auto m = std::make_shared<Material>("Ground shadow");
        m->transparent = true;
        m->unlit = true;
        m->renderQueue = -1;
        emit(scene, parent, work.shadows, "Shadows", m, "Untagged", nullptr, false);
    }
    if (!work.glass.empty()) {
        auto m = std::make_shared<Material>("Glass", Color(1, 1, 1, 1));
        m->transparent = true;
        m->doubleSided = true;
        // Glass is seen through but still solid, so it takes a collider and joins the ground like
        // the walls.
        emit(scene, parent, work.glass, "Glass", m, "Untagged", ground);
    }
}

}  // namespace tov::school
