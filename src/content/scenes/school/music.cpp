// The school's music: its three pieces, one after another, heard everywhere at a gentle volume.
#include <cstdlib>
#include <filesystem>

#include "content/scenes/school/setup.h"
#include "core/notices/notices.h"
#include "platform/audio/source.h"
#include "platform/build_info.h"
#include "platform/log/log.h"

namespace tov::school {

namespace {

// Base names only: addMusic puts the folder before each and ".wav" after it, and fills the track
// list in this order.
constexpr const char* kPieces[] = {"school_morning", "school_corridor", "school_afternoon"};

}  // namespace

std::string musicFolder() {
    // A variable that is set but empty counts as unset, so the built-in folder is used rather than
    // paths starting at "/".
    if (const char* env = std::getenv("TOVRIN_MUSIC"); env && *env) return env;
    return build::musicDir;
}

void addMusic(Scene& s) {
    Object& music = s.create("Soundtrack");
    auto& source = music.add<AudioSource>();
    source.group = SoundGroup::Music;
    source.spatialBlend = 0;
    source.volume = 0.45f;
    auto& track = music.add<SoundtrackSchool>();
    track._source = &source;
    for (const char* piece : kPieces) {
        std::string path = musicFolder() + "/" + piece + ".wav";
        // A missing piece costs only itself: the others keep their order, and the list may even
        // end up empty.
        if (!std::filesystem::exists(path)) {
            log::error("school music: {} is missing (the build renders it from assets/music)", path);
            continue;
        }
        // A null clip is dropped here, so _musics gets only non-null entries.
        if (AudioClipPtr clip = streamWav(path)) track._musics.push_back(clip);
    }
}

}  // namespace tov::school
