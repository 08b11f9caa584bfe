/*
 * Assembles the WAV bytes by hand: a 44-byte header, each number written low byte first, then one
 * byte a frame.
 */
#include "tests/support/SoundFiles.h"

#include <cstdint>

namespace testkit {

namespace {

void PutLe(std::string& s, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

}  // namespace

std::string SilentWav(double seconds, int rate) {
    const uint32_t frames = static_cast<uint32_t>(seconds * rate);
    std::string s = "RIFF";
    // The count leaves out the 8 bytes up to its own end, so 100 frames give 136.
    PutLe(s, 36 + frames, 4);
    s += "WAVEfmt ";
    PutLe(s, 16, 4);
    PutLe(s, 1, 2);  // PCM
    PutLe(s, 1, 2);  // mono
    PutLe(s, static_cast<uint32_t>(rate), 4);
    PutLe(s, static_cast<uint32_t>(rate), 4);
    PutLe(s, 1, 2);
    PutLe(s, 8, 2);
    s += "data";
    PutLe(s, frames, 4);
    // Unsigned 8-bit samples rest at 0x80, not 0.
    s.append(frames, static_cast<char>(0x80));
    return s;
}

}  // namespace testkit
