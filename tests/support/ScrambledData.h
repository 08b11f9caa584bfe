// Makes scrambled data files the way the data tools do, for fixtures: the
// table is the first 128 values of the process generator after srand(seed);
// byte i is rotated left by i mod 8 and XOR-ed with table byte i mod 128.
#pragma once

#include <string>

#include "platform/core/Rand.h"

namespace testkit {

inline std::string Scramble(const std::string& plain, unsigned int seed) {
    unsigned char table[128];
    srand(seed);
    for (unsigned char& t : table) t = static_cast<unsigned char>(rand() & 0xFF);
    std::string out = plain;
    for (size_t i = 0; i < out.size(); ++i) {
        const unsigned b = static_cast<unsigned char>(out[i]);
        const unsigned r = i % 8;
        const unsigned rotated = ((b << r) | (b >> (8 - r))) & 0xFF;
        out[i] = static_cast<char>(rotated ^ table[i % 128]);
    }
    return out;
}

}  // namespace testkit
