/*
 * Fills scenes with the cameras, lights, meshes and figures that the renderer's tests draw, and
 * judges the colours they read back. Each add helper creates an object, places it, attaches one
 * component and returns that component by reference, so a test can go on to change its settings.
 * The figure is made in two steps that have to agree: its mesh is generated with bone numbers and
 * weights, then the bones are created in the same order and bound. The yard is put together from
 * these helpers.
 */
#include "fixture.h"

#include "platform/render/effects.h"

namespace tov::test {

Camera& addCamera(Scene& s, Vec3 at, Vec3 target, float fov) {
    Object& o = s.create("Camera");
    o.setTag(kMainCameraTag);
    o.setPosition(at);
    o.lookAt(target);
    auto& c = o.add<Camera>();
    c.fieldOfView = fov;
    return c;
}

Light& addSun(Scene& s, Vec3 direction) {
    Object& o = s.create("Sun");
    // The direction can have any length, as it is normalized first; the object is turned so that
    // its forward axis points along it.
    o.setRotation(lookRotation(normalized(direction)));
    return o.add<Light>();
}

MeshRenderer& addMesh(Scene& s, const std::string& name, MeshPtr mesh, MaterialPtr material, Vec3 at) {
    Object& o = s.create(name);
    o.setPosition(at);
    auto& r = o.add<MeshRenderer>();
    r.mesh = std::move(mesh);
    r.materials = {std::move(material)};
    return r;
}

namespace {
// Sweeps a profile around the Y axis. Each ring has around + 1 vertices, the last at the same
// place as the first to close the seam: 24 rings give 25 * 17 = 425 vertices and 24 * 16 * 2 = 768
// triangles. rings must be at least 1, since the height is divided by it.
MeshPtr figureMesh(int rings) {
    auto m = std::make_shared<Mesh>();
    m->name = "figure";
    const int around = 16;
    for (int y = 0; y <= rings; ++y)
        for (int x = 0; x <= around; ++x) {
            float t = float(y) / float(rings), a = 2 * kPi * float(x) / float(around);
            // The radius is 0.03 m at both ends and 0.23 m halfway up, so the ends never shrink to
            // a point.
            float r = 0.2f * std::sin(t * kPi) + 0.03f;
            Vec3 n{std::cos(a), 0, std::sin(a)};
            m->positions.push_back(n * r + Vec3{0, t * 1.6f, 0});
            m->normals.push_back(n);
            // Below t = 0.35 a vertex follows the hips alone and above 0.65 the chest alone. At t
            // = 0.5, which is 0.8 m up, it takes half of each; addFigure puts the chest bone at
            // that height.
            float toChest = clamp01((t - 0.35f) / 0.3f);
            m->boneIndices.push_back({0, 1, 0, 0});
            m->boneWeights.push_back({1 - toChest, toChest, 0, 0});
        }
    for (int y = 0; y < rings; ++y)
        for (int x = 0; x < around; ++x) {
            auto i = uint32_t(y * (around + 1) + x), row = uint32_t(around + 1);
            m->indices.insert(m->indices.end(), {i, i + row, i + 1, i + 1, i + row, i + row + 1});
        }
    m->recalculateBounds();
    return m;
}
}  // namespace

SkinnedMeshRenderer& addFigure(Scene& s, const std::string& name, Vec3 at, MaterialPtr material, int rings) {
    Object& root = s.create(name);
    root.setPosition(at);
    Object& hips = s.create("Hips", &root);
    Object& chest = s.create("Chest", &hips);
    chest.setLocalPosition({0, 0.8f, 0});
    auto& r = root.add<SkinnedMeshRenderer>();
    r.mesh = figureMesh(rings);
    r.materials = {std::move(material)};
    r.bones = {&hips, &chest};
    // Takes the pose as it stands for the rest pose, so it has to follow the placing of the bones
    // and the filling of the bones list.
    r.bindToCurrentPose();
    r.blobShadow = 0.35f;
    return r;
}

void buildYard(Scene& s) {
    auto grass = std::make_shared<Material>("grass", Color::hex("#8CC66D"));
    auto walls = std::make_shared<Material>("walls", Color::hex("#F4EBDD"));
    auto wood = std::make_shared<Material>("wood", Color::hex("#C9965F"));
    auto uniform = std::make_shared<Material>("uniform", Color::hex("#2F3A66"));
    uniform->outline = true;
    uniform->setFloat("rim", 0.5f);
    auto blossom = std::make_shared<Material>("blossom", Color::hex("#F9C1D4"));
    blossom->outline = true;
    blossom->setFloat("rim", 0.4f);

    MeshPtr ground = planeMesh(60, 30, 1);
    for (Vec3 p : ground->positions) {
        float patch = 0.5f + 0.5f * std::sin(p.x * 0.35f) * std::cos(p.z * 0.3f);
        // One colour for each position, in the same order. patch runs from 0 to 1, and at the
        // origin it is 0.5, halfway between the two colours.
        ground->colors.push_back(lerp(Color{0.86f, 0.9f, 0.84f}, Color{1, 1, 1}, patch));
    }
    addMesh(s, "Ground", ground, grass, {0, 0, 0}).isStatic = true;
    for (int i = 0; i < 5; ++i) {
        MeshPtr box = boxMesh({1.2f, 1.0f + 0.4f * float(i), 1.2f});
        // Baked darkening toward the bottom, where box meets ground.
        for (size_t v = 0; v < box->positions.size(); ++v)
            box->colors[v] = box->positions[v].y < 0 ? Color{0.82f, 0.8f, 0.86f} : Color{};
        // The centre is raised by half the height so that each box stands on the ground: for i = 2
        // the height is 1.8 and the centre is at 0.9.
        auto& r = addMesh(s, "Box", box, i % 2 ? wood : walls,
                          {-4.0f + 2.0f * float(i), 0.5f + 0.2f * float(i), 4});
        r.isStatic = true;
    }
    addMesh(s, "Wall", boxMesh({14, 3, 0.4f}), walls, {0, 1.5f, 7}).isStatic = true;
    addSun(s, {0.55f, -0.65f, 0.5f});
    addFigure(s, "Figure", {-0.8f, 0, 1.5f}, uniform);
    auto& ball = addMesh(s, "Ball", sphereMesh(0.45f, 24, 16), blossom, {0.9f, 0.45f, 1.2f});
    ball.blobShadow = 0.4f;
    addCamera(s, {0, 1.7f, -3.2f}, {0, 0.8f, 2});
}

float saturation(Color c) {
    float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    // Black has no largest channel to divide by and counts as grey. {1, 0.5, 0.5} gives 0.5.
    return hi > 0 ? (hi - lo) / hi : 0;
}

bool isVioletShade(Color c) { return c.b > c.g && saturation(c) > 0.08f; }

}  // namespace tov::test
