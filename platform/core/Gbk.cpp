#include "platform/core/Gbk.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>

namespace {

bool IsLead(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
bool IsTrail(unsigned char c) { return c >= 0x40 && c <= 0xFE && c != 0x7F; }

// Bytes of one bad character at `p` (at least 1, at most `left`).
using BadLength = size_t (*)(const unsigned char* p, size_t left);

size_t BadGbk(const unsigned char* p, size_t left) {
    return (left >= 2 && IsLead(p[0]) && IsTrail(p[1])) ? 2 : 1;
}

size_t BadUtf8(const unsigned char* p, size_t left) {
    size_t n = 1;
    if (p[0] >= 0xC2 && p[0] <= 0xDF) n = 2;
    else if (p[0] >= 0xE0 && p[0] <= 0xEF) n = 3;
    else if (p[0] >= 0xF0 && p[0] <= 0xF4) n = 4;
    if (n > left) return 1;
    for (size_t i = 1; i < n; ++i) {
        if ((p[i] & 0xC0) != 0x80) return 1;
    }
    return n;
}

size_t BadWide(const unsigned char*, size_t left) { return left < sizeof(wchar_t) ? left : sizeof(wchar_t); }

// One conversion direction, opened once per thread (iconv descriptors are not
// shared between threads).
class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Converter() {
        if (Ok()) iconv_close(m_cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool Ok() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // Converts `in`; each bad input character becomes `replacement`.
    std::string Run(const char* in, size_t length, BadLength bad, const std::string& replacement) {
        std::string out;
        if (!Ok()) return AsciiOnly(in, length, bad, replacement);
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        out.resize(length * 4 + 16);
        char* src = const_cast<char*>(in);
        size_t srcLeft = length;
        size_t used = 0;
        while (srcLeft > 0) {
            char* dst = &out[used];
            size_t dstLeft = out.size() - used;
            size_t rc = iconv(m_cd, &src, &srcLeft, &dst, &dstLeft);
            used = out.size() - dstLeft;
            if (rc != static_cast<size_t>(-1)) break;
            if (errno == E2BIG) {
                out.resize(out.size() * 2);
                continue;
            }
            // EILSEQ or an incomplete character at the end.
            size_t skip = bad(reinterpret_cast<const unsigned char*>(src), srcLeft);
            src += skip;
            srcLeft -= skip;
            if (out.size() - used < replacement.size()) out.resize(out.size() * 2 + replacement.size());
            std::memcpy(&out[used], replacement.data(), replacement.size());
            used += replacement.size();
        }
        out.resize(used);
        return out;
    }

private:
    // Without the converter (no gconv modules): ASCII passes, the rest is bad.
    static std::string AsciiOnly(const char* in, size_t length, BadLength bad, const std::string& replacement) {
        std::string out;
        const auto* p = reinterpret_cast<const unsigned char*>(in);
        size_t i = 0;
        while (i < length) {
            if (p[i] < 0x80) {
                out += static_cast<char>(p[i++]);
            } else {
                out += replacement;
                i += bad(p + i, length - i);
            }
        }
        return out;
    }

    iconv_t m_cd;
};

const std::string kQuestion = "?";

std::string WideQuestion() {
    wchar_t q = L'?';
    return std::string(reinterpret_cast<const char*>(&q), sizeof q);
}

std::wstring BytesToWide(const std::string& bytes) {
    std::wstring out(bytes.size() / sizeof(wchar_t), L'\0');
    if (!out.empty()) std::memcpy(&out[0], bytes.data(), out.size() * sizeof(wchar_t));
    return out;
}

}  // namespace

BOOL IsDBCSLeadByte(BYTE b) { return IsLead(b) ? TRUE : FALSE; }

namespace platform {

std::string GbkToUtf8(const std::string& gbk) {
    thread_local Converter converter("UTF-8", "GBK");
    return converter.Run(gbk.data(), gbk.size(), BadGbk, kQuestion);
}

std::string Utf8ToGbk(const std::string& utf8) {
    thread_local Converter converter("GBK", "UTF-8");
    return converter.Run(utf8.data(), utf8.size(), BadUtf8, kQuestion);
}

std::wstring GbkToWide(const std::string& gbk) {
    thread_local Converter converter("WCHAR_T", "GBK");
    thread_local const std::string question = WideQuestion();
    return BytesToWide(converter.Run(gbk.data(), gbk.size(), BadGbk, question));
}

std::string WideToGbk(const std::wstring& wide) {
    thread_local Converter converter("GBK", "WCHAR_T");
    return converter.Run(reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(wchar_t), BadWide,
                         kQuestion);
}

size_t CopyGbk(char* dst, size_t size, const char* src) {
    if (!dst || size == 0) return 0;
    size_t used = 0;
    if (src) {
        const auto* p = reinterpret_cast<const unsigned char*>(src);
        while (p[used] != 0) {
            size_t step = (IsLead(p[used]) && p[used + 1] != 0) ? 2 : 1;
            if (used + step > size - 1) break;
            std::memcpy(dst + used, src + used, step);
            used += step;
        }
    }
    dst[used] = '\0';
    return used;
}

std::string GbkLowerAscii(std::string_view gbk) {
    std::string out(gbk);
    for (size_t i = 0; i < out.size(); ++i) {
        auto c = static_cast<unsigned char>(out[i]);
        if (IsLead(c) && i + 1 < out.size())
            ++i;
        else if (c >= 'A' && c <= 'Z')
            out[i] = static_cast<char>(c + ('a' - 'A'));
    }
    return out;
}

bool GbkEqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto x = static_cast<unsigned char>(a[i]);
        auto y = static_cast<unsigned char>(b[i]);
        if (IsLead(x) && i + 1 < a.size()) {
            if (x != y || a[i + 1] != b[i + 1]) return false;
            ++i;
            continue;
        }
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + ('a' - 'A'));
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + ('a' - 'A'));
        if (x != y) return false;
    }
    return true;
}

}  // namespace platform
