/*
 * Keeps a voice's play head on the game clock, whether or not anything is heard, and turns
 * distance into loudness.
 */
#include "platform/audio/voice.h"

#include <cmath>

namespace tov {

void Voice::advance(double realSeconds) {
    if (!playing || paused || !clip) return;
    playhead += realSeconds * effectivePitch();
    double rate = clip->sampleRate();
    double loopEnd = double(clip->loopEnd()) / rate;
    if (loop && playhead >= loopEnd) {
        double loopStart = double(clip->loopStart()) / rate;
        double span = loopEnd - loopStart;
        // Keeps the overshoot so the loop stays in time: looping from 1 s to 3 s, a head at 7.5
        // becomes 1 + fmod(6.5, 2) = 1.5.
        playhead = span > 0 ? loopStart + std::fmod(playhead - loopStart, span) : 0.0;
        return;
    }
    if (playhead >= clip->length()) {
        playing = false;
        playhead = 0;
    }
}

float distanceGain(float metres, float minDistance, float maxDistance) {
    // Keeps the divisor `metres` above zero at the end.
    minDistance = std::max(minDistance, 0.01f);
    if (metres <= minDistance) return 1;
    if (metres >= maxDistance) return 0;
    float t = (metres - minDistance) / (maxDistance - minDistance);
    float fade = 1 - t * t * t * t;  // stays near 1 for most of the range, reaches 0 at the far end
    return minDistance / metres * fade;
}

}  // namespace tov
