#include "platform/core/Crt.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

int FoldAscii(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; }

// Digits of `magnitude` in `radix`, with a '-' first when `negative`.
char* WriteNumber(unsigned long long magnitude, bool negative, char* buf, int radix) {
    if (!buf) return buf;
    if (radix < 2 || radix > 36) {
        buf[0] = '\0';
        return buf;
    }
    char digits[65];
    int count = 0;
    do {
        int d = static_cast<int>(magnitude % static_cast<unsigned>(radix));
        digits[count++] = static_cast<char>(d < 10 ? '0' + d : 'a' + d - 10);
        magnitude /= static_cast<unsigned>(radix);
    } while (magnitude != 0);
    char* out = buf;
    if (negative) *out++ = '-';
    while (count > 0) *out++ = digits[--count];
    *out = '\0';
    return buf;
}

}  // namespace

int stricmp(const char* a, const char* b) {
    const auto* x = reinterpret_cast<const unsigned char*>(a);
    const auto* y = reinterpret_cast<const unsigned char*>(b);
    for (;; ++x, ++y) {
        int d = FoldAscii(*x) - FoldAscii(*y);
        if (d != 0 || *x == 0) return d;
    }
}

int strnicmp(const char* a, const char* b, size_t n) {
    const auto* x = reinterpret_cast<const unsigned char*>(a);
    const auto* y = reinterpret_cast<const unsigned char*>(b);
    for (; n > 0; --n, ++x, ++y) {
        int d = FoldAscii(*x) - FoldAscii(*y);
        if (d != 0 || *x == 0) return d;
    }
    return 0;
}

// Only radix 10 writes a sign; other radixes show the two's-complement bits.
char* _itoa(int value, char* buf, int radix) {
    if (radix == 10 && value < 0) {
        return WriteNumber(0u - static_cast<unsigned>(value), true, buf, radix);
    }
    return WriteNumber(static_cast<unsigned>(value), false, buf, radix);
}

char* _i64toa(I64 value, char* buf, int radix) {
    if (radix == 10 && value < 0) {
        return WriteNumber(0ull - static_cast<unsigned long long>(value), true, buf, radix);
    }
    return WriteNumber(static_cast<unsigned long long>(value), false, buf, radix);
}

// Leading blanks, an optional sign, decimal digits; saturates on overflow.
I64 _atoi64(const char* text) {
    if (!text) return 0;
    const char* p = text;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = (*p++ == '-');
    const unsigned long long limit = negative ? 0x8000000000000000ull : 0x7FFFFFFFFFFFFFFFull;
    unsigned long long magnitude = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        unsigned d = static_cast<unsigned>(*p - '0');
        if (magnitude > (limit - d) / 10) {
            magnitude = limit;
            break;
        }
        magnitude = magnitude * 10 + d;
    }
    if (!negative) return static_cast<I64>(magnitude);
    return magnitude == 0x8000000000000000ull ? LLONG_MIN : -static_cast<I64>(magnitude);
}

int _vsnprintf(char* buf, size_t n, const char* fmt, va_list args) {
    if (!fmt) return -1;
    va_list again;
    va_copy(again, args);
    char small[512];
    int length = std::vsnprintf(small, sizeof small, fmt, args);
    if (length < 0) {
        va_end(again);
        return -1;
    }
    const char* text = small;
    std::vector<char> large;
    if (static_cast<size_t>(length) >= sizeof small) {
        large.resize(static_cast<size_t>(length) + 1);
        std::vsnprintf(large.data(), large.size(), fmt, again);
        text = large.data();
    }
    va_end(again);
    // A null buffer of size 0 asks for the length the text needs.
    if (!buf) return n == 0 ? length : -1;
    size_t count = static_cast<size_t>(length);
    if (count < n) {
        std::memcpy(buf, text, count + 1);
        return length;
    }
    // The text fills or overflows the buffer: no terminator.
    std::memcpy(buf, text, n);
    return count == n ? length : -1;
}

int _snprintf(char* buf, size_t n, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    int result = _vsnprintf(buf, n, fmt, args);
    va_end(args);
    return result;
}

int MulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    long long p = static_cast<long long>(a) * b;
    long long d = c;
    if (d < 0) {
        d = -d;
        p = -p;
    }
    const long long r = p >= 0 ? (p + d / 2) / d : (p - d / 2) / d;
    if (r > 2147483647LL || r < -2147483647LL) return -1;
    return static_cast<int>(r);
}
