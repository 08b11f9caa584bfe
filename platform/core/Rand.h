// The system's random generator: the classic sequence x = x*214013 + 2531011,
// result bits 16..30, one state per thread seeded 1. Servers and stored files
// rely on it, so rand/srand of the whole process are these, not the C library's.
#pragma once

#include <cstdlib>

extern "C" int rand(void) noexcept;
extern "C" void srand(unsigned int seed) noexcept;
