// Sound files for tests: a silent mono 8-bit WAV of a given length, so that
// the sound library measures and "plays" it for that long.
#pragma once

#include <string>

namespace testkit {

// `seconds` of silence at `rate` samples a second (small rates keep it small).
std::string SilentWav(double seconds, int rate = 50);

}  // namespace testkit
