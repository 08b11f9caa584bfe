// What the ini reader targets share: output buffers of an exact size, and
// the sections and keys an input names, found by a plain scan of its lines
// (so a target runs its one reader over the input, not a second one).
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace fuzzkit {

// An output buffer of exactly n bytes, so a write past it is caught.
struct ExactBuffer {
    explicit ExactBuffer(size_t n) : size(n), bytes(new char[n]) { std::memset(bytes.get(), 'x', n); }
    char* get() { return bytes.get(); }
    size_t size;
    std::unique_ptr<char[]> bytes;
};

inline void CheckTerminated(ExactBuffer& buffer) {
    if (!std::memchr(buffer.get(), '\0', buffer.size)) __builtin_trap();
}

struct IniNames {
    std::string title;
    std::vector<std::string> keys;
};

// The "[title]" lines (blanks before the bracket allowed) and the names
// before '=' of the lines under each, at most maxSections and maxKeys; the
// names are cut at a zero byte, as the readers' texts are.
inline std::vector<IniNames> ScanIniNames(const char* data, size_t size, size_t maxSections = 8, size_t maxKeys = 8) {
    std::vector<IniNames> sections;
    size_t pos = 0;
    while (pos < size) {
        const char* start = data + pos;
        const void* lf = std::memchr(start, '\n', size - pos);
        const size_t len = lf ? static_cast<size_t>(static_cast<const char*>(lf) - start) : size - pos;
        pos += len + 1;
        std::string line(start, len);
        line.resize(std::strlen(line.c_str()));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos) continue;
        if (line[first] == '[') {
            if (sections.size() >= maxSections) break;
            const size_t close = line.find(']', first);
            sections.push_back({line.substr(first + 1, close == std::string::npos ? std::string::npos : close - first - 1), {}});
            continue;
        }
        const size_t equal = line.find('=');
        if (sections.empty() || equal == std::string::npos || sections.back().keys.size() >= maxKeys) continue;
        sections.back().keys.push_back(line.substr(0, equal));
    }
    return sections;
}

}  // namespace fuzzkit
