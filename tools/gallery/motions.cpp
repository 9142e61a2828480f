// motions.png: a strip of frames through one cycle of each shared motion, seen from the side,
// the figure carried over the ruled floor at the speed its clip is made for.
#include <algorithm>
#include <cmath>

#include "content/kit/figure.h"
#include "content/kit/motions.h"
#include "platform/animation/clip.h"
#include "platform/animation/clip_player.h"
#include "sheet.h"
#include "sheets.h"
#include "studio.h"

namespace tov::gallery {

namespace {
constexpr int kFrames = 8;
constexpr int kSettle = 30;  ///< frames run before the first picture

struct Strip {
    const char* name;
    ClipRef clip;
    float speed;  ///< m/s over the ground
};
}  // namespace

bool motionsSheet(Engine& engine, const std::string& dir) {
    const kit::Motions& m = kit::motions();
    const Strip strips[] = {{"Idle", m.idle, 0},
                            {"Walk", m.walk, kit::kWalkSpeed},
                            {"Run", m.run, kit::kRunSpeed},
                            {"CrouchIdle", m.crouchIdle, 0},
                            {"CrouchWalk", m.crouchWalk, kit::kSneakSpeed}};
    Studio studio(engine);
    Object* root = nullptr;
    ClipPlayer* player = nullptr;
    studio.open("Motions", [&](Scene& s) {
        root = &s.create("Kyoko");
        kit::buildFigure(*root, kit::kyokoLook());
        player = &root->add<ClipPlayer>();
        player->ignoreEvent(kit::kFootfallEvent);  // footsteps have no sound here
        for (const Strip& strip : strips) player->add(strip.clip, strip.name);
    });
    Sheet sheet(engine, "Motions: one cycle of each clip, seen from the side (floor ruled every 0.25 m)",
                kFrames, int(std::size(strips)));
    for (int row = 0; row < int(std::size(strips)); ++row) {
        const Strip& strip = strips[size_t(row)];
        // The game steps in sixtieths of a second: every one is run so that springy hair and the
        // clip move as they do in play. Half a second settles the hair after the jump back to the start.
        int total = std::max(kFrames, int(std::lround(strip.clip->length() * 60)));
        player->play(strip.name);
        for (int i = 0, shot = 0; shot < kFrames; ++i) {
            float t = float(i + 1) / 60;
            Vec3 at{0, 0, strip.speed * t};
            root->setPosition(at);
            studio.aim(at + Vec3{3.6f, 0.9f, 0}, at + Vec3{0, 0.8f, 0}, 32);
            studio.frame();
            if (i != kSettle + shot * total / kFrames) continue;
            auto img = studio.picture();
            if (!img) return false;
            char caption[96];
            std::snprintf(caption, sizeof caption, "%s  t=%.2f s of %.2f", strip.name,
                          std::fmod(double(t), double(strip.clip->length())), double(strip.clip->length()));
            sheet.put(shot++, row, *img, caption);
        }
    }
    return sheet.save(dir + "/motions.png");
}

}  // namespace tov::gallery
