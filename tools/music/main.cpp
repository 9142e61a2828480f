// tovrin-score: renders a score to a looping 44.1 kHz stereo 16-bit WAV at build time.
//
//     tovrin-score --soundfont FONT.sf3 --synth fluidsynth school_morning.score
//     build/music/school_morning.wav
//
// The score becomes a MIDI file, the synthesiser renders it, and the render is cut to the length of the
// form with the start taken from the second time through (so the end's reverb runs on into it, and the
// last sample leads into the first), cleared of rumble and offset, then normalised to a peak below full
// scale.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "arrange.h"
#include "score.h"
#include "wav.h"

namespace {

constexpr int kRate = 44100;
constexpr double kCrossfadeSeconds = 1.5;
constexpr float kPeak = 0.89f;  // -1 dBFS: headroom below full scale, for the peaks between samples

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

/// The loop: `frames` frames whose first `fade` blend from the second time through into the first.
void joinLoop(std::vector<float>& stereo, size_t frames) {
    size_t fade = std::min(size_t(kCrossfadeSeconds * kRate), frames / 4);
    if (stereo.size() < 2 * (frames + fade)) throw std::runtime_error("the render is shorter than the form");
    for (size_t i = 0; i < fade; ++i) {
        float t = float(i) / float(fade);
        for (size_t c = 0; c < 2; ++c)
            stereo[2 * i + c] = stereo[2 * i + c] * t + stereo[2 * (frames + i) + c] * (1 - t);
    }
    stereo.resize(2 * frames);
}

/// Takes away what lies below about 15 Hz, a constant offset above all: it wastes headroom and thumps
/// as the music starts and stops. The filter runs round the loop twice and keeps the second pass, so
/// that it has settled by the start and the join stays as smooth as it was.
void removeRumble(std::vector<float>& stereo) {
    const float keep = 1 - 2 * 3.14159265f * 15.0f / float(kRate);
    size_t frames = stereo.size() / 2;
    for (size_t c = 0; c < 2; ++c) {
        float in = stereo[2 * (frames - 1) + c], out = 0;
        for (int pass = 0; pass < 2; ++pass)
            for (size_t i = 0; i < frames; ++i) {
                float x = stereo[2 * i + c];
                out = keep * (out + x - in);
                in = x;
                if (pass == 1) stereo[2 * i + c] = out;
            }
    }
}

void normalise(std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    if (peak <= 0) throw std::runtime_error("the render is silent");
    for (float& s : samples) s *= kPeak / peak;
}

int run(const std::string& scorePath, const std::string& out, const std::string& font,
        const std::string& synth) {
    auto start = std::chrono::steady_clock::now();
    tov::score::Score score;
    try {
        score = tov::score::parseScore(readFile(scorePath));
    } catch (const tov::score::ScoreError& e) {
        std::cerr << scorePath << ": " << e.what() << "\n";
        return 1;
    }
    std::string mid = out + ".mid", raw = out + ".raw.wav";
    std::ofstream(mid, std::ios::binary) << tov::score::arrange(score);
    std::string cmd = quoted(synth) + " -ni -q -g 0.5 -r 44100 -T wav -O float -F " + quoted(raw) + " " +
                      quoted(font) + " " + quoted(mid) + " > /dev/null";
    if (std::system(cmd.c_str()) != 0) throw std::runtime_error("the synthesiser failed: " + cmd);
    std::vector<float> stereo = tov::score::readStereo(readFile(raw));
    joinLoop(stereo, size_t(std::lround(score.seconds() * kRate)));
    removeRumble(stereo);
    normalise(stereo);
    std::ofstream(out, std::ios::binary) << tov::score::writePcm16(stereo, kRate);
    std::remove(raw.c_str());
    std::remove(mid.c_str());
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s: %.1f s of music in %.2f s\n", score.title.c_str(), score.seconds(), took);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string font, synth = "fluidsynth", score, out;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--soundfont" && i + 1 < argc)
            font = argv[++i];
        else if (a == "--synth" && i + 1 < argc)
            synth = argv[++i];
        else if (score.empty())
            score = a;
        else
            out = a;
    }
    if (font.empty() || score.empty() || out.empty()) {
        std::cerr << "usage: tovrin-score --soundfont FONT [--synth PROGRAM] SCORE OUT.wav\n";
        return 2;
    }
    try {
        return run(score, out, font, synth);
    } catch (const std::exception& e) {
        std::cerr << score << ": " << e.what() << "\n";
        return 1;
    }
}
