#pragma once
// The two WAVE files the renderer handles: the synthesiser's float output in, 16-bit PCM out.

#include <string>
#include <vector>

namespace tov::score {

/// Interleaved stereo samples from a RIFF WAVE of 32-bit floats or 16-bit PCM (mono is doubled).
std::vector<float> readStereo(const std::string& bytes);
/// A stereo 16-bit PCM WAVE of interleaved samples in -1..1.
std::string writePcm16(const std::vector<float>& stereo, int rate);

}  // namespace tov::score
