// A sensitive text of the login window (account, password, last account,
// protection code): 256 bytes with its length, wiped when it changes and
// when it goes.
#pragma once

#include <cstring>

#include "platform/core/Types.h"

class CLoginText {
public:
    enum { CAPACITY = 256 };

    CLoginText() = default;
    ~CLoginText() { Clear(); }
    CLoginText(const CLoginText&) = delete;
    CLoginText& operator=(const CLoginText&) = delete;

    // Keeps at most 255 bytes of the text (raw bytes: key codes stay as they are).
    void Set(const char* pszText) {
        Clear();
        if (!pszText) return;
        m_nLen = static_cast<int>(strnlen(pszText, CAPACITY - 1));
        std::memcpy(m_sz, pszText, static_cast<size_t>(m_nLen));
    }
    void Set(const CLoginText& other) { Set(other.Get()); }
    void Clear() {
        volatile char* p = m_sz;
        for (int i = 0; i < CAPACITY; ++i) p[i] = 0;
        m_nLen = 0;
    }
    const char* Get() const { return m_sz; }
    int GetLength() const { return m_nLen; }
    BOOL IsEmpty() const { return m_nLen == 0; }

private:
    char m_sz[CAPACITY] = {};
    int m_nLen = 0;
};
