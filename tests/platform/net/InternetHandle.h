// Helpers shared by the HTTP tests: a handle closed at scope end and a reader
// that drains a request or URL handle.
#pragma once

#include <string>

#include "platform/net/Http.h"

namespace nettest {

class InternetHandle {
public:
    explicit InternetHandle(HINTERNET h = nullptr) : m_h(h) {}
    ~InternetHandle() {
        if (m_h) InternetCloseHandle(m_h);
    }
    InternetHandle(const InternetHandle&) = delete;
    InternetHandle& operator=(const InternetHandle&) = delete;
    HINTERNET get() const { return m_h; }
    operator HINTERNET() const { return m_h; }

private:
    HINTERNET m_h;
};

// Reads the whole body `chunk` bytes at a time; `calls` counts the reads that
// returned data. Fails the read (returns false) when a call fails.
inline bool ReadAll(HINTERNET h, DWORD chunk, std::string& out, int* calls = nullptr) {
    out.clear();
    std::string buffer(chunk, '\0');
    for (int n = 0;; ++n) {
        DWORD read = 0xFFFF;
        if (!InternetReadFile(h, buffer.data(), chunk, &read)) return false;
        if (read > chunk) return false;
        if (read == 0) {
            if (calls) *calls = n;
            return true;
        }
        out.append(buffer.data(), read);
    }
}

}  // namespace nettest
