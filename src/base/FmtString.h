// A text made by printf-style formatting into a 4,096-byte work buffer.
#pragma once

#include <string>

class CFmtString {
public:
    enum { WORK_BUFFER = 4096 };

    CFmtString() = default;
    // A result that does not fit the work buffer is logged and leaves the text empty.
    explicit CFmtString(const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));
    virtual ~CFmtString() = default;
    CFmtString(const CFmtString&) = default;
    CFmtString& operator=(const CFmtString&) = default;

    const char* c_str() const { return m_str.c_str(); }
    const std::string& str() const { return m_str; }
    bool empty() const { return m_str.empty(); }
    // Byte order, case counts.
    bool operator<(const CFmtString& other) const { return m_str < other.m_str; }

private:
    std::string m_str;
};
