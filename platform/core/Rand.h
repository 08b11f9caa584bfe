// The system's random generator: the classic sequence x = x*214013 + 2531011,
// result bits 16..30, one state per thread seeded 1. Servers and stored files
// rely on it, so rand/srand of the whole process are these, not the C library's.
#pragma once

#include <cstdlib>

extern "C" int rand(void) noexcept;
extern "C" void srand(unsigned int seed) noexcept;

namespace platform {

// The same sequence from a seed of its own, drawn without touching the
// process generator (tables made from a secret seed use it).
class CClassicSequence {
public:
    explicit CClassicSequence(unsigned int uSeed) : m_uState(uSeed) {}
    int Next() {
        m_uState = m_uState * 214013u + 2531011u;
        return static_cast<int>((m_uState >> 16) & 0x7FFF);
    }

private:
    unsigned int m_uState;
};

}  // namespace platform
