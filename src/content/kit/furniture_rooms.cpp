// Furniture of the school's special rooms and grounds: the library's shelves, the music room's
// piano, the cooking room's counters, the washroom's basins and stalls, the staff room's sofa and
// desk clutter, the gym's hoop, box and mats, and the shed's tools, workbench and logs.
#include <cmath>

#include "content/kit/furniture.h"
#include "content/kit/furniture_util.h"

namespace tov::kit {

using namespace palette;
using detail::bright;
using detail::unit;

// size.y is the height of the upper surface; the top takes 4 cm out of it and the legs fill the
// rest. The second leg position is 0.1 from the edge because a leg is 4 cm thick, which leaves the
// same 6 cm inset at both ends.
void table(MeshBuilder& m, Vec3 at, float yaw, Vec3 size, Color top) {
    Placer p{m, at, yaw};
    float w = size.x / 2, d = size.z / 2, h = size.y;
    p.box({-w, h - 0.04f, -d}, {w, h, d}, {top, 1, 0});
    Face leg{shade(top, 0.8f), 1, 0.1f};
    for (float x : {-w + 0.06f, w - 0.1f})
        for (float z : {-d + 0.06f, d - 0.1f}) p.box({x, 0, z}, {x + 0.04f, h - 0.04f, z + 0.04f}, leg);
}

void bookshelf(MeshBuilder& m, Vec3 at, float yaw, float width, float height, uint32_t seed, bool twoSided) {
    Placer p{m, at, yaw};
    float w = width / 2, depth = twoSided ? 0.6f : 0.32f;
    // A one-sided case starts at the wall and runs from z = 0 to 0.32. A two-sided one is centred
    // on its spot, from -0.3 to 0.3, with the dark panel in the middle dividing the two rows of
    // books.
    float back = twoSided ? -depth / 2 : 0, front = back + depth;
    Face frame{wood, 1, 0.15f}, inside{shade(wood, 0.7f), 1, 0};
    // Sides, top and a back that is the shelves' dark inside.
    p.box({-w, 0, back}, {-w + 0.04f, height, front}, frame);
    p.box({w - 0.04f, 0, back}, {w, height, front}, frame);
    p.box({-w, height - 0.04f, back}, {w, height, front}, frame);
    float mid = twoSided ? 0 : back + 0.02f;
    p.box({-w + 0.04f, 0, mid - 0.01f}, {w - 0.04f, height - 0.04f, mid + 0.01f}, inside);
    // Shelves are about 0.38 m apart or a little more, with at least two. A height of 1.8 gives 4
    // shelves and a pitch of 0.42, so they stand at 0.08, 0.5, 0.92 and 1.34. The 0.12 taken off
    // is the 8 cm below the first shelf and the 4 cm top board, so the last bay ends exactly under
    // the top.
    int shelves = std::max(2, int(height / 0.38f));
    float pitch = (height - 0.12f) / float(shelves);
    // Side 0 faces +Z and side 1 faces -Z. z0 and z1 bound the space between the dark panel and
    // the outer edge of that side, z0 being the smaller for either.
    for (int side = 0; side < (twoSided ? 2 : 1); ++side) {
        float z0 = side ? back : mid + 0.01f, z1 = side ? mid - 0.01f : front;
        for (int s = 0; s < shelves; ++s) {
            float y = 0.08f + pitch * float(s);
            p.box({-w + 0.04f, y - 0.03f, z0}, {w - 0.04f, y, z1}, frame);
            // Books stand in runs of a colour, some leaning, a gap here and there. Only their spines
            // and tops show, so each is those two faces and no more.
            float x = -w + 0.06f;
            // Restarts the sequence at a number fixed by seed, shelf and side, so a shelf's books
            // don't depend on how many the shelf before it held.
            uint32_t k = seed * 131u + uint32_t(s * 17 + side * 5);
            float out = side ? -1.0f : 1.0f;
            // zf is the plane of the spines, set back 3 or 4 cm from the shelf's edge, and zb is
            // where the tops end near the dark panel. On side 1 the spines look toward -Z, so zf
            // is then the smaller of the two.
            float zf = side ? z0 + 0.03f : z1 - 0.04f, zb = side ? z1 - 0.02f : z0 + 0.02f;
            // Ends because each pass moves x on: a gap adds 0.12, and a book at least about 5 cm
            // even when it is cut short, since x is still more than 0.1 from the end here.
            while (x < w - 0.1f) {
                // For draws between 0 and 1 a book is 5 to 10 cm thick and 55 to 85 percent of the
                // pitch tall. At a pitch of 0.42 the tallest is 0.357, below the 0.39 free under
                // the next board.
                float thick = 0.05f + 0.05f * unit(k), tall = pitch * (0.55f + 0.3f * unit(k + 1));
                if (unit(k + 2) < 0.08f) {
                    x += 0.12f;
                } else {
                    // The last book is trimmed to stop 1 cm short of the side board, whose inner
                    // face is at w - 0.04.
                    float nx = std::min(x + thick, w - 0.05f);
                    // Dividing k by 3 gives up to three neighbours the same base colour: 132, 133
                    // and 134 all yield 44. The undivided k + 3 then varies the shade within the
                    // run.
                    Face book{shade(bright(k / 3), 0.75f + 0.25f * unit(k + 3)), 1, 0};
                    Face top{shade(book.color, 0.85f), 1, 0};
                    Vec3 a = p.point({x, y, zf}), b = p.point({nx, y, zf}), c = p.point({nx, y + tall, zf}),
                         d = p.point({x, y + tall, zf});
                    // Subtracting the turned origin cancels the position and leaves just the
                    // rotated direction, which is what a normal needs.
                    Vec3 n = p.point({0, 0, out}) - p.point({0, 0, 0});
                    // Seen from the far side left and right change places, so the corners are
                    // listed the other way round there. That keeps them counter-clockwise as seen
                    // from the side the normal points to; the top face below swaps for the same
                    // reason.
                    if (side)
                        m.quad(b, a, d, c, n, book);
                    else
                        m.quad(a, b, c, d, n, book);
                    Vec3 e = p.point({x, y + tall, zb}), f = p.point({nx, y + tall, zb});
                    if (side)
                        m.quad(c, d, e, f, kUp, top);
                    else
                        m.quad(d, c, f, e, kUp, top);
                    x = nx + 0.004f;
                }
                ++k;
            }
        }
    }
    p.box({-w, 0, back}, {w, 0.06f, front}, frame);
}

void piano(MeshBuilder& m, Vec3 at, float yaw) {
    Placer p{m, at, yaw};
    Face body{Color::hex("#3A2F3F"), 1, 0.1f}, white{Color::hex("#FAF7F0"), 1, 0},
        black{Color::hex("#1E1A22"), 1, 0};
    p.box({-0.75f, 0, -0.3f}, {0.75f, 1.25f, 0.05f}, body);      // the case
    p.box({-0.75f, 0.68f, 0.05f}, {0.75f, 0.74f, 0.32f}, body);  // the key bed
    p.box({-0.72f, 0.74f, 0.1f}, {0.72f, 0.77f, 0.3f}, white);   // white keys
    // The white keys are a single slab, so the black ones alone suggest the keyboard. Skipping
    // steps 2 and 6 of every seven leaves groups of two and three, as on a real one.
    for (int i = 0; i < 24; ++i) {
        if (i % 7 == 2 || i % 7 == 6) continue;
        float x = -0.7f + float(i) * 0.058f;
        p.box({x, 0.77f, 0.12f}, {x + 0.025f, 0.79f, 0.22f}, black);
    }
    for (float x : {-0.75f, 0.68f}) p.box({x, 0, 0.05f}, {x + 0.07f, 0.8f, 0.34f}, body);  // cheeks
    p.box({-0.72f, 0.77f, 0.0f}, {0.72f, 1.0f, 0.06f}, body);
    p.box({-0.3f, 0.95f, 0.02f}, {0.3f, 1.15f, 0.08f}, {palette::paper, 1, 0});  // music on its desk
    // The stool.
    Face seat{Color::hex("#4A3A4E"), 1, 0};
    p.box({-0.3f, 0.44f, 0.6f}, {0.3f, 0.5f, 0.95f}, seat);
    for (float x : {-0.27f, 0.23f})
        for (float z : {0.62f, 0.89f}) p.box({x, 0, z}, {x + 0.04f, 0.44f, z + 0.04f}, body);
}

void musicStand(MeshBuilder& m, Vec3 at, float yaw) {
    Placer p{m, at, yaw};
    // Qualified because the new Face hides the colour of the same name from its own initialiser
    // onward.
    Face iron{palette::iron, 1, 0};
    p.box({-0.015f, 0, -0.015f}, {0.015f, 1.05f, 0.015f}, iron);
    p.box({-0.25f, 0, -0.02f}, {0.25f, 0.02f, 0.02f}, iron);
    p.box({-0.02f, 0, -0.2f}, {0.02f, 0.02f, 0.2f}, iron);
    p.box({-0.25f, 1.0f, -0.01f}, {0.25f, 1.32f, 0.01f}, iron);
    // The sheet starts at the +Z face of the desk plate, the player's side, and stands 5 mm off
    // it.
    p.box({-0.22f, 1.04f, 0.01f}, {0.22f, 1.3f, 0.015f}, {palette::paper, 1, 0});
}

void counter(Sitework& w, Vec3 at, float yaw, float length, bool stove, bool sink) {
    Placer p{w.painted, at, yaw};
    float h = length / 2;
    Face body{Color::hex("#F3EEE6"), 1, 0.15f}, top{Color::hex("#BFC6CF"), 1, 0}, knob{metal, 1, 0};
    p.box({-h, 0.08f, 0}, {h, 0.86f, 0.6f}, body);
    p.box({-h, 0, 0.04f}, {h, 0.08f, 0.56f}, {Color::hex("#6F6A74"), 1, 0});  // the kick plate
    p.box({-h - 0.01f, 0.86f, -0.01f}, {h + 0.01f, 0.9f, 0.64f}, top);
    // Cupboard doors, each with its handle.
    int doors = std::max(1, int(length / 0.6f));
    // Doors share the length evenly: 2 m gives 3 doors of about 0.67 m. A counter shorter than 0.6
    // m would round down to none, so the minimum of one also prevents a division by zero.
    float dw = length / float(doors);
    for (int i = 0; i < doors; ++i) {
        float x0 = -h + dw * float(i) + 0.02f;
        p.box({x0, 0.12f, 0.6f}, {x0 + dw - 0.04f, 0.82f, 0.615f}, {Color::hex("#FFFDF8"), 1, 0});
        p.box({x0 + dw - 0.12f, 0.62f, 0.615f}, {x0 + dw - 0.09f, 0.76f, 0.63f}, knob);
    }
    // The stove is centred and 0.7 m wide whatever the length, so a shorter counter would not hold
    // it. Discs and cylinders bypass Placer::box, hence the explicit p.point; kUp can go in
    // unturned because yaw leaves the vertical alone.
    if (stove) {
        Face plate{Color::hex("#2E2B33"), 1, 0};
        p.box({-0.35f, 0.9f, 0.06f}, {0.35f, 0.915f, 0.56f}, plate);
        for (float x : {-0.17f, 0.17f})
            for (float z : {0.18f, 0.42f})
                w.painted.disc(p.point({x, 0.918f, z}), kUp, 0.09f, 12, Color::hex("#56505E"));
        for (float x : {-0.2f, -0.07f, 0.07f, 0.2f})
            p.box({x - 0.02f, 0.7f, 0.615f}, {x + 0.02f, 0.74f, 0.64f}, {Color::hex("#2E2B33"), 1, 0});
        // A pot on the back ring.
        w.painted.cylinder(p.point({0.17f, 0.918f, 0.18f}), 0.11f, 0.11f, 0.14f, 10, Color::hex("#E4566F"));
    }
    if (sink) {
        Face steel{Color::hex("#D9DFE6"), 1, 0}, basin{Color::hex("#9AA6B4"), 1, 0};
        // Beside a stove the sink shifts 0.6 m to the right, which puts the end of its rim at x =
        // 0.94. The counter then has to be about 1.9 m long for the rim to stay on the worktop.
        float x = stove ? 0.6f : 0;
        p.box({x - 0.3f, 0.9f, 0.1f}, {x + 0.3f, 0.905f, 0.5f}, basin);
        p.box({x - 0.34f, 0.9f, 0.05f}, {x + 0.34f, 0.908f, 0.1f}, steel);
        p.box({x - 0.34f, 0.9f, 0.5f}, {x + 0.34f, 0.908f, 0.58f}, steel);
        w.painted.beam(p.point({x, 0.9f, 0.06f}), p.point({x, 1.2f, 0.06f}), 0.03f, metal);
        w.painted.beam(p.point({x, 1.2f, 0.06f}), p.point({x, 1.2f, 0.24f}), 0.03f, metal);
    }
}

void basinWithMirror(Sitework& w, Vec3 at, float yaw) {
    Placer p{w.painted, at, yaw};
    Face ceramic{Color::hex("#FBFAF7"), 1, 0.1f}, bowl{Color::hex("#DCE3EA"), 1, 0}, frame{metal, 1, 0};
    p.box({-0.28f, 0.72f, -0.02f}, {0.28f, 0.86f, 0.42f}, ceramic);
    p.box({-0.2f, 0.86f, 0.08f}, {0.2f, 0.865f, 0.36f}, bowl);
    p.box({-0.06f, 0.1f, 0.02f}, {0.06f, 0.72f, 0.14f}, ceramic);  // the pedestal
    w.painted.beam(p.point({0, 0.86f, 0.04f}), p.point({0, 1.0f, 0.04f}), 0.03f, metal);
    w.painted.beam(p.point({0, 1.0f, 0.04f}), p.point({0, 1.0f, 0.16f}), 0.025f, metal);
    // The mirror: a pale sky-blue pane in a steel frame, lit so it reads as glass.
    p.box({-0.27f, 1.15f, -0.02f}, {0.27f, 1.85f, 0.0f}, frame);
    // The same frame over the glowing mesh. The pane begins where the steel backing ends, and 3 cm
    // of the backing shows around it as the frame; the small bright strip lies 2 mm further out,
    // like a reflection.
    Placer glow{w.glow, at, yaw};
    glow.box({-0.24f, 1.18f, 0.0f}, {0.24f, 1.82f, 0.004f}, {Color::hex("#CFE3EE"), 1, 0});
    glow.box({-0.2f, 1.6f, 0.004f}, {-0.1f, 1.78f, 0.006f}, {Color::hex("#F2F8FB"), 1, 0});
}

void stall(MeshBuilder& m, Vec3 at, float yaw, float width, float depth) {
    Placer p{m, at, yaw};
    Face panel{Color::hex("#F2C9D6"), 1, 0.12f}, rail{metal, 1, 0};
    float h = width / 2;
    for (float x : {-h, h - 0.04f}) p.box({x, 0.15f, 0}, {x + 0.04f, 2.0f, depth}, panel);
    for (float x : {-h, h - 0.04f}) p.box({x, 0, depth - 0.06f}, {x + 0.04f, 0.15f, depth - 0.02f}, rail);
    // The door stands ajar on its hinge at the front's left.
    Vec3 hinge = {-h + 0.04f, 0, depth};
    // The 35 degrees appear twice, here as a direction in the floor plane and below as a change of
    // yaw, and must stay equal or the door leaves its hinge. For a stall 1 m wide the door is 0.9
    // m long, hinged at x = -0.46, with its middle near x = -0.09 and 0.26 m out in front.
    float a = glm::radians(35.0f), len = width - 0.1f;
    Vec3 dir{std::cos(a), 0, std::sin(a)};
    Vec3 mid = hinge + dir * (len / 2);
    Placer door{m, p.point(mid), yaw - 35};
    door.box({-len / 2, 0.15f, -0.02f}, {len / 2, 2.0f, 0.02f}, panel);
    // The toilet itself at the stall's back: a cistern on the wall, a rounded bowl on its foot,
    // and a pale seat with its lid raised against the cistern.
    Face white{Color::hex("#FBFAF7"), 1, 0.1f};
    Color porcelain = Color::hex("#FBFAF7"), seat = Color::hex("#EDE7F2");
    p.box({-0.2f, 0.45f, 0.02f}, {0.2f, 0.8f, 0.2f}, white);
    p.box({-0.22f, 0.8f, 0.0f}, {0.22f, 0.84f, 0.22f}, {seat, 1, 0});
    p.box({-0.05f, 0.62f, 0.2f}, {0.05f, 0.66f, 0.23f}, {metal, 1, 0});  // the flush lever
    p.box({-0.09f, 0, 0.16f}, {0.09f, 0.25f, 0.36f}, white);             // the foot behind the bowl
    // Three overlapping round stacks, the front one slimmer, merge into one long bowl. Each stack
    // rises from the foot, 0 to 0.25, through the flaring bowl to 0.39, and ends in a seat 1 cm
    // wider than the bowl, so a changed height must be carried up the stack.
    for (float z : {0.3f, 0.42f, 0.52f}) {
        float r = z < 0.5f ? 0.19f : 0.16f;
        m.cylinder(p.point({0, 0, z}), r * 0.6f, r * 0.75f, 0.25f, 12, porcelain);
        m.cylinder(p.point({0, 0.25f, z}), r * 0.95f, r, 0.14f, 12, porcelain);
        m.cylinder(p.point({0, 0.39f, z}), r + 0.01f, r + 0.01f, 0.025f, 12, seat);
    }
    p.box({-0.19f, 0.41f, 0.2f}, {0.19f, 0.74f, 0.225f}, {seat, 1, 0});  // the lid, raised
}

void sofa(MeshBuilder& m, Vec3 at, float yaw, float length, Color color) {
    Placer p{m, at, yaw};
    float h = length / 2;
    Face cloth{color, 1, 0.12f}, cushion{shade(color, 1.08f), 1, 0};
    p.box({-h, 0.1f, -0.4f}, {h, 0.42f, 0.4f}, cloth);
    p.box({-h, 0.42f, -0.4f}, {h, 0.85f, -0.2f}, cloth);
    for (float x : {-h, h - 0.18f}) p.box({x, 0.42f, -0.4f}, {x + 0.18f, 0.62f, 0.4f}, cloth);
    // The cushions fill the room between the arms, which are 0.18 m wide, and leave a 2 cm seam in
    // the middle. They start at z = -0.2, the front of the backrest.
    p.box({-h + 0.18f, 0.42f, -0.2f}, {-0.01f, 0.5f, 0.38f}, cushion);
    p.box({0.01f, 0.42f, -0.2f}, {h - 0.18f, 0.5f, 0.38f}, cushion);
    for (float x : {-h + 0.05f, h - 0.1f})
        for (float z : {-0.35f, 0.3f}) p.box({x, 0, z}, {x + 0.05f, 0.1f, z + 0.05f}, {iron, 1, 0});
}

void deskThings(MeshBuilder& m, Vec3 top, float yaw, uint32_t seed) {
    Placer p{m, top, yaw};
    Face sheet{palette::paper, 1, 0};
    // One draw shifts both the papers and the mug. At its largest, 0.2, the papers end at x = 0,
    // still short of the laptop at 0.05, while the mug slides back along z from 0.15 to -0.05.
    float s = unit(seed) * 0.2f;
    p.box({-0.5f + s, 0, -0.1f}, {-0.2f + s, 0.03f, 0.12f}, sheet);                   // a stack of papers
    p.box({0.05f, 0, -0.15f}, {0.42f, 0.025f, 0.1f}, {Color::hex("#8E95A8"), 1, 0});  // the laptop
    Color mug = bright(seed);
    m.cylinder(p.point({0.55f, 0, 0.15f - s}), 0.045f, 0.045f, 0.1f, 8, mug);
    p.box({-0.65f, 0, 0.2f}, {-0.52f, 0.18f, 0.3f}, {shade(bright(seed + 2), 0.85f), 1, 0});  // a file
}

void basketballHoop(MeshBuilder& m, Vec3 at, float yaw) {
    Placer p{m, at, yaw};
    Face post{Color::hex("#5D6478"), 1, 0.1f}, board{Color::hex("#FBFAF7"), 1, 0},
        red{Color::hex("#E4566F"), 1, 0};
    p.box({-0.08f, 0, -0.9f}, {0.08f, 3.3f, -0.74f}, post);
    p.box({-0.06f, 3.1f, -0.86f}, {0.06f, 3.22f, 0}, post);
    p.box({-0.9f, 2.75f, 0}, {0.9f, 3.8f, 0.04f}, board);
    p.box({-0.3f, 2.95f, 0.04f}, {0.3f, 2.99f, 0.05f}, red);
    p.box({-0.3f, 2.95f, 0.04f}, {-0.26f, 3.3f, 0.05f}, red);
    p.box({0.26f, 2.95f, 0.04f}, {0.3f, 3.3f, 0.05f}, red);
    p.box({-0.3f, 3.26f, 0.04f}, {0.3f, 3.3f, 0.05f}, red);
    // The ring and a short net below it.
    Vec3 c = p.point({0, 3.05f, 0.28f});
    for (int i = 0; i < 10; ++i) {
        // Ten steps of 0.6283 radians, 36 degrees each, close the circle. The offsets ignore the
        // yaw, which on a ring merely changes where its corners fall. The net's strings lean in
        // from 0.23 to 0.14 over a drop of 0.35.
        float a0 = float(i) * 0.6283f, a1 = a0 + 0.6283f;
        Vec3 q0 = c + Vec3(std::sin(a0), 0, std::cos(a0)) * 0.23f,
             q1 = c + Vec3(std::sin(a1), 0, std::cos(a1)) * 0.23f;
        m.beam(q0, q1, 0.02f, Color::hex("#F08A3C"));
        m.beam(q0, c + Vec3(std::sin(a0), 0, std::cos(a0)) * 0.14f - Vec3(0, 0.35f, 0), 0.01f,
               palette::paper);
    }
}

void vaultingBox(MeshBuilder& m, Vec3 at, float yaw) {
    Placer p{m, at, yaw};
    Face wood{palette::lightWood, 1, 0.12f}, pad{Color::hex("#FFF6E8"), 1, 0};
    for (int i = 0; i < 5; ++i) {
        // Tiers rise by 0.2 but are 0.19 tall, so a 1 cm groove separates them, and each is 3 cm
        // smaller on every side. The fifth comes to 0.33 by 0.58, the very size of the pad, which
        // sits at a fixed 1.0 m; another number of tiers means moving and resizing the pad.
        float y = float(i) * 0.2f, in = float(i) * 0.03f;
        p.box({-0.45f + in, y, -0.7f + in}, {0.45f - in, y + 0.19f, 0.7f - in}, wood);
    }
    p.box({-0.33f, 1.0f, -0.58f}, {0.33f, 1.1f, 0.58f}, pad);
}

void gymMat(MeshBuilder& m, Vec3 at, float yaw, Vec2 size, Color color) {
    Placer p{m, at, yaw};
    // size.y is the extent along z, not a height; the mat is 8 cm thick whatever its size.
    p.box({-size.x / 2, 0, -size.y / 2}, {size.x / 2, 0.08f, size.y / 2}, {color, 1, 0.1f});
}

void toolRack(MeshBuilder& m, Vec3 at, float yaw, float width) {
    Placer p{m, at, yaw};
    Face board{Color::hex("#B08357"), 1, 0.1f}, steel{Color::hex("#AEB6C2"), 1, 0}, handle{wood, 1, 0};
    p.box({-width / 2, 0.9f, 0}, {width / 2, 1.9f, 0.03f}, board);
    for (int i = 0; i < 4; ++i) {
        // Spreads four tools evenly with 0.25 m left at both ends: a 2 m rack puts them at -0.75,
        // -0.25, 0.25 and 0.75. At a width of 0.5 they would all fall on one spot.
        float x = -width / 2 + 0.25f + float(i) * (width - 0.5f) / 3;
        p.box({x - 0.015f, 0.35f, 0.05f}, {x + 0.015f, 1.75f, 0.08f}, handle);
        if (i % 2 == 0)
            p.box({x - 0.16f, 1.72f, 0.04f}, {x + 0.16f, 1.78f, 0.1f}, steel);  // a rake's head
        else
            p.box({x - 0.07f, 0.2f, 0.05f}, {x + 0.07f, 0.4f, 0.07f}, steel);  // a hoe's blade
    }
    m.cylinder(p.point({width / 2 - 0.2f, 0, 0.25f}), 0.12f, 0.11f, 0.26f, 10, Color::hex("#6FAF8E"));
}

void workbench(MeshBuilder& m, Vec3 at, float yaw, float length) {
    Placer p{m, at, yaw};
    float h = length / 2;
    Face top{Color::hex("#B08357"), 1, 0}, leg{Color::hex("#8A6A4F"), 1, 0.1f};
    p.box({-h, 0.82f, 0}, {h, 0.88f, 0.7f}, top);
    p.box({-h + 0.05f, 0.25f, 0.05f}, {h - 0.05f, 0.29f, 0.65f}, top);
    for (float x : {-h + 0.05f, h - 0.13f})
        for (float z : {0.05f, 0.57f}) p.box({x, 0, z}, {x + 0.08f, 0.82f, z + 0.08f}, leg);
    // The vice is measured from the left end and moves with the length, but the tool box keeps its
    // place right of the middle. Its far side at x = 0.5 needs a bench of at least 1.1 m to rest
    // on the lower shelf.
    p.box({-h + 0.2f, 0.88f, 0.1f}, {-h + 0.5f, 1.0f, 0.3f}, {Color::hex("#5D6478"), 1, 0});  // a vice
    p.box({0.1f, 0.29f, 0.15f}, {0.5f, 0.5f, 0.5f}, {Color::hex("#E4566F"), 1, 0});           // a tool box
}

void woodpile(MeshBuilder& m, Vec3 at, float yaw) {
    Placer p{m, at, yaw};
    Color bark = Color::hex("#8A6A4F"), cut = Color::hex("#E2C49A");
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 5 - row; ++i) {
            // Rows hold 5, 4 and 3 logs. Each row starts half a step, 0.11, further in, so its
            // logs lie over the gaps of the row below.
            float x = -0.5f + float(i) * 0.22f + float(row) * 0.11f, y = 0.11f + float(row) * 0.2f;
            Vec3 a = p.point({x, y, -0.4f}), b = p.point({x, y, 0.4f});
            m.beam(a, b, 0.2f, bark);
            // The pale cut face sits 0.8 mm beyond the log's end, a thousandth of its 0.8 m
            // length, so that it doesn't share a plane with the bark. Just the +Z ends get one.
            m.disc(b + (b - a) * 0.001f, normalized(b - a), 0.09f, 8, cut);
        }
    // The chopping block: a short round of trunk.
    Vec3 block = p.point({0.9f, 0, 0});
    m.cylinder(block, 0.3f, 0.28f, 0.5f, 12, bark);
    m.disc(block + Vec3(0, 0.501f, 0), kUp, 0.27f, 12, cut);
}

void incinerator(MeshBuilder& m, Vec3 at, float yaw) {
    Placer p{m, at, yaw};
    Face brick{Color::hex("#C7826A"), 1, 0.2f}, iron{Color::hex("#4A4F63"), 1, 0.1f};
    p.box({-0.8f, 0, -0.7f}, {0.8f, 1.4f, 0.7f}, brick);
    // Courses of brick: every other one a shade darker, a pale line of mortar between them, and
    // the joints staggered from course to course.
    Face darker{shade(brick.color, 0.92f), 1, 0.2f}, mortar{Color::hex("#E3D3C4"), 1, 0};
    // Eight courses of 0.175 make up the 1.4 m of the body, so a change here or in the loop's
    // count has to match that height.
    const float course = 0.175f;
    for (int i = 0; i < 8; ++i) {
        float y = course * float(i);
        // The layers stand out in steps: darker courses by 3 mm, mortar lines by 6 and upright
        // joints by 8, so the later ones show over the earlier. No mortar line is laid at ground
        // level.
        if (i % 2) p.box({-0.803f, y, -0.703f}, {0.803f, y + course, 0.703f}, darker);
        if (i > 0) p.box({-0.806f, y - 0.008f, -0.706f}, {0.806f, y + 0.008f, 0.706f}, mortar);
        // Bricks are 0.3 m long, and starting at -0.6 or -0.45 shifts alternate courses by half a
        // brick. Upright joints are drawn on the front and back faces alone.
        for (float x = (i % 2 ? -0.6f : -0.45f); x < 0.75f; x += 0.3f)
            for (float z : {-0.708f, 0.692f})
                p.box({x - 0.008f, y, z}, {x + 0.008f, y + course, z + 0.016f}, mortar);
    }
    p.box({-0.85f, 1.4f, -0.75f}, {0.85f, 1.5f, 0.75f}, {Color::hex("#B9AE9F"), 1, 0});
    p.box({-0.45f, 0.25f, 0.7f}, {0.45f, 0.95f, 0.74f}, iron);  // the door
    p.box({0.3f, 0.55f, 0.74f}, {0.38f, 0.65f, 0.8f}, {Color::hex("#8E9AAF"), 1, 0});
    // Stands on the cap slab, whose upper face is at 1.5 m, and reaches 3.7 m.
    m.cylinder(p.point({0, 1.5f, -0.2f}), 0.2f, 0.18f, 2.2f, 10, Color::hex("#5D6478"));
    p.box({-0.9f, 0, 0.7f}, {0.9f, 0.04f, 1.4f}, {Color::hex("#9A938C"), 1, 0});  // the ash apron
}

}  // namespace tov::kit
