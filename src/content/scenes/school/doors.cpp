// The school's moving parts that stay still until the rules move them: the leaves of its doors,
// each under a marker named for the room it opens (classrooms' leaves slide, the rest swing), and
// the library's two free-standing book racks; and the named places of every room.
#include <cmath>

#include "content/kit/furniture.h"
#include "content/scenes/school/parts.h"
#include "content/scenes/school/scenery.h"
#include "platform/physics/collider.h"
#include "platform/render/renderers.h"

namespace tov::school {

using namespace kit;

namespace {

/// A door: where its marker stands and which way its closed leaf reaches along the wall (yaw, as
/// the leaf's +X), and where its leaf stands now, open.
struct DoorLeaf {
    Vec3 hinge;
    float yaw;
};
struct DoorSpec {
    std::string name;
    Vec3 closedAt;
    float closedYaw;
    std::vector<DoorLeaf> open;
    LeafStyle style;
};

LeafStyle doorStyle(float width, float height = 2.15f, Color color = palette::wood) {
    LeafStyle s;
    s.width = width;
    s.height = height;
    s.color = color;
    return s;
}

std::vector<DoorSpec> doors() {
    std::vector<DoorSpec> out;
    const float slideGap = 0.12f;  // past the doorway's trim
    for (float y : {kFloor, kStorey}) {
        const char* grade = y < 1 ? "1" : "2";
        float roomSide = kCorridorNorth + 0.075f + 0.06f, corridorSide = kCorridorNorth - 0.075f - 0.06f;
        auto name = [&](const char* room) { return std::string("Door.") + grade + room; };
        // Classroom doors slide: each leaf is slid clear of its doorway along the wall, on the side
        // where nothing hangs there.
        out.push_back(
            {name("-A"), {-12.0f, y, roomSide}, 0, {{{-13.4f - slideGap, y, roomSide}, 0}}, doorStyle(1.4f)});
        out.push_back({name("-A back"),
                       {-4.0f, y, roomSide},
                       0,
                       {{{-5.4f - slideGap, y, roomSide}, 0}},
                       doorStyle(1.4f)});
        out.push_back({name("-B"),
                       {2.0f, y, corridorSide},
                       0,
                       {{{0.6f - slideGap, y, corridorSide}, 0}},
                       doorStyle(1.4f)});
    }
    // Swinging doors: the marker on the hinge, the leaf swung right round to lie flat against
    // the wall beside its doorway, where it is in nobody's way.
    out.push_back({"Door.Washroom",
                   {-6.13f, kFloor, -1.8f},
                   -90,
                   {{{-6.13f, kFloor, -1.8f}, 90}},
                   doorStyle(1.4f, 2.15f, Color::hex("#9FB3C9"))});
    out.push_back(
        {"Door.Staff room", {6.13f, kFloor, -1.8f}, -90, {{{6.13f, kFloor, -1.8f}, 90}}, doorStyle(1.4f)});
    out.push_back({"Door.Staff room courtyard",
                   {12.1f, kFloor, -0.155f},
                   0,
                   {{{12.1f, kFloor, -0.155f}, 180}},
                   doorStyle(1.4f)});
    float side = kWingCorridorWest - 0.13f;
    out.push_back({"Door.Library",
                   {side, kFloor, kLibraryDoorZ + 0.7f},
                   90,
                   {{{side, kFloor, kLibraryDoorZ + 0.7f}, -90}},
                   doorStyle(1.4f)});
    out.push_back({"Door.Cooking room",
                   {side, kFloor, kCookingDoorZ - 0.7f},
                   -90,
                   {{{side, kFloor, kCookingDoorZ - 0.7f}, 90}},
                   doorStyle(1.4f)});
    out.push_back({"Door.Music room",
                   {side, kFloor, kMusicDoorZ - 0.7f},
                   -90,
                   {{{side, kFloor, kMusicDoorZ - 0.7f}, 90}},
                   doorStyle(1.4f)});
    Color steel = Color::hex("#A9B5CC");
    // Double doors: two leaves meeting in the middle, each swung back against the outside wall.
    float front = kFrontSouth - kWallT / 2 - 0.075f;
    out.push_back({"Door.Main",
                   {-kMainDoorHalf, kFloor, front},
                   0,
                   {{{-kMainDoorHalf, kFloor, front}, 180}, {{kMainDoorHalf, kFloor, front}, 0}},
                   doorStyle(kMainDoorHalf, 2.45f, steel)});
    float yard = kFrontNorth + kWallT / 2 + 0.075f;
    out.push_back({"Door.Courtyard",
                   {-kMainDoorHalf, kFloor, yard},
                   0,
                   {{{-kMainDoorHalf, kFloor, yard}, 180}, {{kMainDoorHalf, kFloor, yard}, 0}},
                   doorStyle(kMainDoorHalf, 2.45f, steel)});
    float wingSouth = kWingSouth - kWallT / 2 - 0.05f, wingNorth = kWingNorth + kWallT / 2 + 0.05f;
    // The wing's end doors stand at its corners, so they swing back along the end walls.
    float wingJamb = kWingCorridorWest + 0.6f;
    out.push_back({"Door.Wing south",
                   {wingJamb, kFloor, wingSouth},
                   0,
                   {{{wingJamb, kFloor, wingSouth}, 180}},
                   doorStyle(1.8f, 2.3f, steel)});
    out.push_back({"Door.Wing north",
                   {wingJamb, kFloor, wingNorth},
                   0,
                   {{{wingJamb, kFloor, wingNorth}, 180}},
                   doorStyle(1.8f, 2.3f, steel)});
    float wingEast = kWingEast + kWallT / 2 + 0.05f;
    out.push_back({"Door.Wing side",
                   {wingEast, kFloor, kWingSideDoorZ + 1},
                   90,
                   {{{wingEast, kFloor, kWingSideDoorZ + 1}, -90}},
                   doorStyle(2.0f, 2.3f, steel)});
    float gymEast = kGym.x1 + kWallT / 2 + 0.05f, gymSouth = kGym.z0 - kWallT / 2 - 0.05f;
    out.push_back(
        {"Door.Gym",
         {gymEast, kFloor, kGymEastDoorZ - 1.4f},
         -90,
         {{{gymEast, kFloor, kGymEastDoorZ - 1.4f}, 90}, {{gymEast, kFloor, kGymEastDoorZ + 1.4f}, -90}},
         doorStyle(1.4f, 2.5f, steel)});
    out.push_back(
        {"Door.Gym south",
         {kGymSouthDoorX - 1.4f, kFloor, gymSouth},
         0,
         {{{kGymSouthDoorX - 1.4f, kFloor, gymSouth}, 180}, {{kGymSouthDoorX + 1.4f, kFloor, gymSouth}, 0}},
         doorStyle(1.4f, 2.5f, steel)});
    out.push_back({"Door.Gym store",
                   {-31.4f, kFloor, kGymStore.z0 - 0.13f},
                   0,
                   {{{-31.4f, kFloor, kGymStore.z0 - 0.13f}, 180}},
                   doorStyle(1.8f, 2.25f)});
    float shed = kShed.x0 - 0.06f - 0.05f, shedMid = kShed.midZ();
    out.push_back({"Door.Shed",
                   {shed, kFloor, shedMid - 0.8f},
                   -90,
                   {{{shed, kFloor, shedMid - 0.8f}, 90}},
                   doorStyle(1.6f, 2.05f, Color::hex("#8A6A4F"))});
    // The steel door onto the roof, on the stair head's west side.
    float head = 5.2f - 0.1f, z1 = 19.6f;
    out.push_back({"Door.Roof",
                   {head, kRoof + 0.02f, z1},
                   90,
                   {{{head, kRoof + 0.02f, z1 + 0.045f}, 180}},
                   doorStyle(1.5f, 2.38f, steel)});
    // The school's sliding gate, pushed back along the boundary wall's inside; it closes across
    // the gap between the gate's posts.
    LeafStyle slide = doorStyle(5.1f, 1.47f, Color::hex("#8E9AAF"));
    slide.gate = true;
    float rail = kGroundSouth + 0.45f;
    out.push_back({"Door.Gate", {-kGateHalf, 0.02f, rail}, 0, {{{3.3f, 0.02f, rail}, 0}}, slide});
    // The garden's gate onto the quay: two barred leaves, swung out against the wall.
    LeafStyle bars = doorStyle((kQuayGateNorth - kQuayGateSouth) / 2, 1.5f, palette::iron);
    bars.gate = true;
    float quay = kGroundEast + 0.25f;
    out.push_back({"Door.Quay",
                   {quay, 0, kQuayGateSouth},
                   -90,
                   {{{quay, 0, kQuayGateSouth}, 90}, {{quay, 0, kQuayGateNorth}, -90}},
                   bars});
    return out;
}

}  // namespace

void addDoors(Scene& s, Object& parent, Ground& ground) {
    for (const DoorSpec& d : doors()) {
        Object& marker = s.create(d.name, &parent);
        marker.setPosition(d.closedAt);
        marker.setRotation(euler(0, d.closedYaw, 0));
        for (const DoorLeaf& leaf : d.open) {
            Object& o = hingedLeaf(s, &marker, leaf.hinge, leaf.yaw, d.style);
            // Ways are baked round the open leaf, as round any fitting.
            const Mesh& mesh = *o.get<MeshRenderer>()->mesh;
            Quat turn = euler(0, leaf.yaw, 0);
            int base = int(ground.vertices.size());
            for (const Vec3& p : mesh.positions) ground.vertices.push_back(leaf.hinge + turn * p);
            for (uint32_t k : mesh.indices) ground.indices.push_back(base + int(k));
        }
    }
}

void addBookRacks(Scene& s, Object& parent, Ground& ground) {
    MeshBuilder b;
    bookshelf(b, {0, 0, 0}, 0, 3.0f, 1.9f, 7, true);
    MeshPtr mesh = b.build("Book rack");
    auto material = std::make_shared<Material>("Book rack");
    for (int i = 0; i < 2; ++i) {
        Object& rack = s.create("Book rack " + std::to_string(i + 1), &parent);
        rack.setPosition(kBookRacks[i]);
        auto& r = rack.add<MeshRenderer>();
        r.mesh = mesh;
        r.materials = {material};
        auto& body = rack.add<BoxCollider>();
        body.size = {3.0f, 1.9f, 0.6f};
        body.center = {0, 0.95f, 0};
        // The ways round the rack are baked as though it were scenery.
        int base = int(ground.vertices.size());
        for (const Vec3& p : mesh->positions) ground.vertices.push_back(p + kBookRacks[i]);
        for (uint32_t k : mesh->indices) ground.indices.push_back(base + int(k));
    }
}

void addRoomMarkers(Scene& s, Object& parent) {
    // A clear place to stand in every room and place of the grounds, for routes and scripts.
    const std::pair<const char*, Vec3> spots[] = {
        {"Main doors", {0, kFloor, -6.5f}},
        {"Player locker", kPlayerLocker},
        {"Washroom", {-9.0f, kFloor, -3.5f}},
        {"Staff room", {10.0f, kFloor, -1.4f}},
        {"Courtyard", {0, 0.04f, 5}},
        {"Class 1-A", {-8.0f, kFloor, 14.2f}},
        {"Class 1-B", {2.6f, kFloor, 14.2f}},
        {"Class 2-A", {-8.0f, kStorey, 14.2f}},
        {"Class 2-B", {2.6f, kStorey, 14.2f}},
        {"Music room", {-22.3f, kFloor, -4.5f}},
        {"Cooking room", {-22.5f, kFloor, 5.8f}},
        {"Library", {-22.2f, kFloor, 16.5f}},
        {"Gym", {-24.0f, kFloor, 35.0f}},
        {"Gym store", {-31.0f, kFloor, 43.5f}},
        {"Track", {6.0f, 0.03f, kTrackSouth + 1.8f}},
        {"Garden", {28.0f, 0, 36.5f}},
        {"Shed", {33.0f, kFloor, 46.0f}},
        {"Incinerator", {kIncinerator.x, 0.04f, kIncinerator.z - 1.6f}},
        {"Quay", {37.7f, kQuayWalk.y, 22.0f}},
        {"Jetty", kSeaEdge - Vec3(0.8f, 0, 0)},
        {"Gate", kExit}};
    for (const auto& [name, at] : spots) s.create(name, &parent).setPosition(at);
}

}  // namespace tov::school
