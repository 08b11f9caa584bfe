#include "platform/core/Rand.h"

namespace {
thread_local unsigned int t_seed = 1;
}  // namespace

// These definitions take the place of the C library's for the whole program.
extern "C" int rand(void) noexcept {
    t_seed = t_seed * 214013u + 2531011u;
    return static_cast<int>((t_seed >> 16) & 0x7FFF);
}

extern "C" void srand(unsigned int seed) noexcept { t_seed = seed; }
