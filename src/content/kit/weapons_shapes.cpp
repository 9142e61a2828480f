// The shapes of the weapons, each in the grip frame (see weapons.h): +Z toward the working end,
// -Y the edge, the fist round the origin.
#include <cmath>

#include "content/kit/solids.h"
#include "content/kit/weapons_draft.h"

namespace tov::kit::detail {

namespace {

const Color kWhite{1, 1, 1, 1};
const Vec3 kZ{0, 0, 1}, kY{0, 1, 0}, kX{1, 0, 0};

// A blade's outline in the (z, y) plane with a thick back (the points before `edgeFrom`) and a
// thin edge.
void blade(MeshBuilder& m, const std::vector<Vec2>& zy, size_t edgeFrom, float back, float edge) {
    std::vector<float> thick;
    Vec2 centre{0, 0};
    for (size_t i = 0; i < zy.size(); ++i) {
        thick.push_back(i < edgeFrom ? back : edge);
        centre += zy[i] / float(zy.size());
    }
    plate(m, {0, 0, 0}, kZ, kY, zy, centre, thick, kWhite);
}

WeaponDraft knife() {
    WeaponDraft d{"Kitchen knife",
                  {{Color::hex("#3E3A4A"), Grain::Grip},
                   {Color::hex("#D9DEE8"), Grain::Steel, true},
                   {Color::hex("#B9C0CC"), Grain::Plain}}};
    d.bloodFrom = 0.45f;
    tube(d.part(0), {0, -0.004f, -0.065f}, {0, -0.004f, 0.055f}, 0.0115f, 0.013f, 10, kWhite);
    d.markHandle(d.parts.back().mesh);
    tube(d.part(2), {0, -0.004f, 0.055f}, {0, -0.004f, 0.068f}, 0.0145f, 0.012f, 10, kWhite);
    // The back runs straight to near the point; the edge sweeps up to meet it.
    blade(d.part(1),
          {{0.066f, 0.011f},
           {0.2f, 0.01f},
           {0.245f, 0.004f},
           {0.275f, -0.006f},
           {0.25f, -0.02f},
           {0.2f, -0.028f},
           {0.13f, -0.031f},
           {0.066f, -0.031f}},
          3, 0.0028f, 0.0007f);
    return d;
}

WeaponDraft axe() {
    WeaponDraft d{"Axe",
                  {{Color::hex("#C9965F"), Grain::Wood},
                   {Color::hex("#C7CDD8"), Grain::Steel, true},
                   {Color::hex("#5D6478"), Grain::Plain}}};
    d.bloodFrom = 0.72f;
    MeshBuilder& haft = d.part(0);
    tube(haft, {0, 0, -0.13f}, {0, 0, 0.6f}, 0.017f, 0.015f, 10, kWhite);
    d.markHandle(haft);
    haft.blob({0, -0.004f, -0.13f}, {0.022f, 0.026f, 0.02f}, 0, 3, kWhite, 5, 8);
    // The head: a thick eye round the haft and a blade that flares to its edge below.
    blade(d.part(1),
          {{0.5f, 0.035f},
           {0.585f, 0.035f},
           {0.59f, -0.045f},
           {0.635f, -0.15f},
           {0.585f, -0.17f},
           {0.5f, -0.175f},
           {0.44f, -0.16f},
           {0.49f, -0.05f}},
          3, 0.034f, 0.003f);
    // A dark band where the head is wedged on.
    tube(d.part(2), {0, 0, 0.485f}, {0, 0, 0.5f}, 0.019f, 0.019f, 10, kWhite);
    return d;
}

WeaponDraft shovel() {
    WeaponDraft d{"Shovel",
                  {{Color::hex("#C9965F"), Grain::Wood},
                   {Color::hex("#8FA0B8"), Grain::Steel, true},
                   {Color::hex("#3E3A4A"), Grain::Grip}}};
    d.bloodFrom = 0.78f;
    tube(d.part(0), {0, 0, -0.06f}, {0, 0, 0.86f}, 0.016f, 0.017f, 10, kWhite);
    d.markHandle(d.parts.back().mesh);
    // The handle's grip behind the fist: a bar across on a fork.
    MeshBuilder& grip = d.part(2);
    tube(grip, {0, 0, -0.06f}, {0.05f, 0, -0.15f}, 0.011f, 0.011f, 8, kWhite);
    tube(grip, {0, 0, -0.06f}, {-0.05f, 0, -0.15f}, 0.011f, 0.011f, 8, kWhite);
    tube(grip, {-0.065f, 0, -0.16f}, {0.065f, 0, -0.16f}, 0.014f, 0.014f, 10, kWhite);
    // The socket, then a blade that lies flat across X, rounded toward a point.
    MeshBuilder& steel = d.part(1, 0);
    tube(steel, {0, 0, 0.84f}, {0, -0.004f, 0.95f}, 0.019f, 0.03f, 10, kWhite);
    std::vector<Vec2> xz{{-0.12f, 0.95f}, {0.12f, 0.95f},  {0.125f, 1.1f}, {0.09f, 1.17f},
                         {0.0f, 1.2f},    {-0.09f, 1.17f}, {-0.125f, 1.1f}};
    plate(steel, {0, -0.004f, 0}, kX, kZ, xz, {0, 1.06f}, std::vector<float>(xz.size(), 0.004f), kWhite);
    return d;
}

WeaponDraft chainsaw() {
    WeaponDraft d{"Chainsaw",
                  {{Color::hex("#3E3A4A"), Grain::Grip},
                   {Color::hex("#F08A4B"), Grain::Plain},
                   {Color::hex("#C7CDD8"), Grain::Steel, true},
                   {Color::hex("#4A4658"), Grain::Chain, true}}};
    d.bloodFrom = 0.45f;
    // The rear handle the right hand holds, and the loop that joins it to the engine.
    MeshBuilder& grip = d.part(0);
    tube(grip, {0, 0, -0.07f}, {0, 0, 0.08f}, 0.017f, 0.017f, 10, kWhite);
    d.markHandle(grip);
    tube(grip, {0, 0, -0.07f}, {0, -0.08f, -0.06f}, 0.013f, 0.013f, 8, kWhite);
    tube(grip, {0, -0.08f, -0.06f}, {0, -0.09f, 0.09f}, 0.013f, 0.013f, 8, kWhite);
    // The engine housing: a block with rounded corners, a cap over its top and the starter's
    // round cover on its side; the front handle arches over it.
    MeshBuilder& body = d.part(1);
    std::vector<OutlinePiece> housing{
        {{0.2f, -0.035f}, {0.12f, 0.06f}, false}, {{0.2f, -0.035f}, {0.15f, 0.035f}, false},
        {{0.095f, 0.01f}, {0.045f, 0}},           {{0.305f, 0.01f}, {0.045f, 0}},
        {{0.095f, -0.08f}, {0.045f, 0}},          {{0.305f, -0.08f}, {0.045f, 0}}};
    auto shell = unionOutline(housing, {0.2f, -0.035f}, 32);
    plate(body, {0, 0, 0}, kZ, kY, shell, {0.2f, -0.035f}, std::vector<float>(shell.size(), 0.13f), kWhite);
    body.blob({0, 0.045f, 0.17f}, {0.05f, 0.03f, 0.09f}, 0, 6, kWhite, 5, 10);
    MeshBuilder& cover = d.part(0);
    tube(cover, {0.065f, -0.04f, 0.2f}, {0.08f, -0.04f, 0.2f}, 0.05f, 0.045f, 14, kWhite);
    tube(grip, {-0.085f, -0.08f, 0.27f}, {-0.085f, 0.09f, 0.25f}, 0.012f, 0.012f, 8, kWhite);
    tube(grip, {-0.085f, 0.09f, 0.25f}, {0.075f, 0.09f, 0.25f}, 0.012f, 0.012f, 8, kWhite);
    // The guide bar and the chain round it, a little larger and darker.
    std::vector<OutlinePiece> bar{{{0.52f, -0.05f}, {0.2f, 0.03f}, false}, {{0.71f, -0.05f}, {0.03f, 0}}};
    auto barLine = unionOutline(bar, {0.6f, -0.05f}, 24);
    plate(d.part(2), {0, 0, 0}, kZ, kY, barLine, {0.6f, -0.05f}, std::vector<float>(24, 0.008f), kWhite);
    std::vector<OutlinePiece> chain{{{0.52f, -0.05f}, {0.205f, 0.038f}, false},
                                    {{0.712f, -0.05f}, {0.038f, 0}}};
    auto chainLine = unionOutline(chain, {0.6f, -0.05f}, 24);
    plate(d.part(3), {0, 0, 0}, kZ, kY, chainLine, {0.6f, -0.05f}, std::vector<float>(24, 0.005f), kWhite);
    return d;
}

// A guitar's body outline in the (z, x) plane: the waist between a smaller and a larger bout.
std::vector<Vec2> guitarBody(float scale, float at) {
    std::vector<OutlinePiece> bouts{{{at + 0.1f * scale, 0}, {0.145f * scale, 0}},
                                    {{at + 0.32f * scale, 0}, {0.19f * scale, 0}}};
    return unionOutline(bouts, {at + 0.2f * scale, 0}, 36);
}

WeaponDraft guitar() {
    WeaponDraft d{"Guitar",
                  {{Color::hex("#7A4E3A"), Grain::Strings},
                   {Color::hex("#E8B16A"), Grain::Wood, true},
                   {Color::hex("#33243A"), Grain::Plain},
                   {Color::hex("#F4EBDD"), Grain::Plain}}};
    d.bloodFrom = 0.55f;
    // Held by the neck, the head behind the fist, the body out ahead.
    MeshBuilder& neck = d.part(0, 0);
    neck.box({-0.024f, -0.012f, -0.08f}, {0.024f, 0.014f, 0.42f}, {kWhite, 1, 0});
    d.markHandle(neck);
    neck.box({-0.035f, -0.008f, -0.25f}, {0.035f, 0.012f, -0.08f}, {kWhite, 1, 0});
    auto body = guitarBody(1, 0.4f);
    plate(
        d.part(1, 0), {0, -0.03f, 0}, kX, kZ,
        [&] {
            std::vector<Vec2> xz;
            for (Vec2 p : body) xz.push_back({p.y, p.x});
            return xz;
        }(),
        {0, 0.6f}, std::vector<float>(body.size(), 0.09f), kWhite);
    d.part(2).disc({0, 0.0155f, 0.58f}, kY, 0.045f, 16, kWhite);
    d.part(3).box({-0.06f, 0.012f, 0.72f}, {0.06f, 0.024f, 0.75f}, {kWhite, 1, 0});
    return d;
}

WeaponDraft guitarCase() {
    WeaponDraft d{"Guitar case",
                  {{Color::hex("#33243A"), Grain::Grip},
                   {Color::hex("#5A4A78"), Grain::Plain, true},
                   {Color::hex("#C7CDD8"), Grain::Steel}}};
    d.bloodFrom = 0.0f;
    // Carried by the handle on its side: the case hangs under the fist, its length along Z.
    MeshBuilder& grip = d.part(0);
    tube(grip, {0, 0.0f, -0.06f}, {0, 0.0f, 0.06f}, 0.013f, 0.013f, 10, kWhite);
    d.markHandle(grip);
    tube(grip, {0, 0.0f, -0.06f}, {0, -0.05f, -0.07f}, 0.01f, 0.01f, 8, kWhite);
    tube(grip, {0, 0.0f, 0.06f}, {0, -0.05f, 0.07f}, 0.01f, 0.01f, 8, kWhite);
    // The case stands a little outward of the fist (+X, away from the leg of the hand holding it).
    const float mid = -0.235f, kCaseOut = 0.04f;
    std::vector<OutlinePiece> shape{
        {{-0.08f, mid}, {0.2f, 0}}, {{0.26f, mid}, {0.245f, 0}}, {{-0.36f, mid}, {0.34f, 0.085f}, false}};
    auto line = unionOutline(shape, {0.0f, mid}, 40);
    plate(d.part(1), {kCaseOut, 0, 0}, kZ, kY, line, {0.0f, mid}, std::vector<float>(line.size(), 0.13f),
          kWhite);
    // Clasps along its top edge.
    for (Vec2 c : {Vec2{-0.45f, 0.085f}, Vec2{0.35f, 0.228f}})
        d.part(2).box({kCaseOut - 0.07f, mid + c.y - 0.01f, c.x},
                      {kCaseOut + 0.07f, mid + c.y + 0.008f, c.x + 0.04f}, {kWhite, 1, 0});
    return d;
}

}  // namespace

WeaponDraft draftWeapon(WeaponKind kind) {
    switch (kind) {
        case WeaponKind::Knife:
            return knife();
        case WeaponKind::Chainsaw:
            return chainsaw();
        case WeaponKind::Guitar:
            return guitar();
        case WeaponKind::GuitarCase:
            return guitarCase();
        case WeaponKind::Axe:
            return axe();
        case WeaponKind::Shovel:
            return shovel();
    }
    return knife();
}

}  // namespace tov::kit::detail
