// The measuring walk belongs to CZrString::FormatV; its assertions report
// under the string's source name.
#undef MY_SOURCE_FILE
// The name is set ahead of the includes and put back to __FILE__ at the end, so only the code
// between reports under it.
#define MY_SOURCE_FILE "ViZeroDiva\\ZrString"
#include "base/FormatMeasure.h"

#include <cstdio>
#include <cstring>
#include <cwchar>

#include "base/Assert.h"
#include "platform/core/Gbk.h"

namespace {

enum Modifier { kNone, kAnsi, kWide, kInt64 };

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal digits at p (kept within int), skipped.
int ReadNumber(const char*& p) {
    // The sum is kept in 64 bits and stops growing once it reaches the int limit, while the loop
    // still skips the remaining digits. "99999999999" stops at 9999999999 and returns 2147483647.
    long long n = 0;
    for (; IsDigit(*p); ++p) {
        if (n < 0x7FFFFFFF) n = n * 10 + (*p - '0');
    }
    return n > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(n);
}

long long Max(long long a, long long b) { return a > b ? a : b; }

}  // namespace

// Walks the format once and adds a generous size for each piece, without writing any text. Each
// known conversion must take its argument from ap with the right type, even where the value is not
// needed, or the later arguments would be read out of step.
int MeasureFormatV(const char* pszFormat, va_list args, FormatRules rules) {
    const bool zr = rules == FormatRules::kZrString;
    va_list ap;
    // Reading arguments uses up a va_list, so the walk works on a copy and the caller can still
    // format with args.
    va_copy(ap, args);
    long long total = 0;
    const char* p = pszFormat ? pszFormat : "";
    while (*p) {
        if (*p != '%') {
            // A double-byte character is stepped over whole. The p[1] test keeps a lone lead byte
            // at the end from carrying p past the terminator.
            int n = (IsDBCSLeadByte(static_cast<BYTE>(*p)) && p[1]) ? 2 : 1;
            total += n;
            p += n;
            continue;
        }
        ++p;
        if (*p == '%') {
            total += 2;
            ++p;
            continue;
        }
        int nWidth = 0;
        for (; *p; ++p) {
            if (*p == '#') {
                total += 2;
            } else if (*p == '*') {
                nWidth = va_arg(ap, int);
            } else if (*p != '-' && *p != '+' && *p != '0' && *p != ' ') {
                break;
            }
        }
        if (nWidth == 0) nWidth = ReadNumber(p);
        if (zr) ASSERT(nWidth >= 0);
        int nPrecision = 0;
        bool hasPrecision = false;
        if (*p == '.') {
            ++p;
            hasPrecision = true;
            if (*p == '*') {
                nPrecision = va_arg(ap, int);
                ++p;
            } else {
                nPrecision = ReadNumber(p);
            }
            if (zr) ASSERT(nPrecision >= 0);
        }
        Modifier modifier = kNone;
        // The longer modifiers are tested first; otherwise "%lld" would lose one 'l' and take the
        // other for the conversion.
        if (std::strncmp(p, "I64", 3) == 0) {
            modifier = kInt64;
            p += 3;
        } else if (p[0] == 'l' && p[1] == 'l') {
            modifier = kInt64;
            p += 2;
        } else {
            switch (*p) {
                case 'h': modifier = kAnsi; ++p; break;
                case 'l': modifier = kWide; ++p; break;
                case 'z': case 'j': case 't': modifier = kInt64; ++p; break;
                case 'F': case 'N': case 'L': ++p; break;
                default: break;
            }
        }
        // A format that ends inside a conversion stops here, before an argument is taken for it.
        if (!*p) break;
        long long item = 0;
        bool text = true;
        switch (*p) {
            case 'c':
            case 'C':
                item = zr ? 2 : (modifier == kWide ? 2 : 1);
                (void)va_arg(ap, int);
                break;
            case 's':
            case 'S': {
                bool wide = modifier == kWide || (*p == 'S' && modifier != kAnsi);
                if (wide) {
                    const wchar_t* s = va_arg(ap, const wchar_t*);
                    // A null string counts as 6 and is never measured; an empty one counts as 1.
                    item = s ? Max(1, static_cast<long long>(std::wcslen(s))) : 6;
                } else {
                    const char* s = va_arg(ap, const char*);
                    item = s ? Max(1, static_cast<long long>(std::strlen(s))) : 6;
                }
                break;
            }
            default:
                text = false;
                break;
        }
        if (text) {
            // Precision cuts the text before width pads it: "%10.3s" with "abcdef" goes from 6 to
            // 3 and then to 10.
            if (hasPrecision && nPrecision < item) item = nPrecision;
            item = Max(item, nWidth);
        } else {
            switch (*p) {
                case 'd': case 'i': case 'u': case 'x': case 'X': case 'o':
                    if (modifier == kInt64 || modifier == kWide) {
                        (void)va_arg(ap, long long);
                    } else {
                        (void)va_arg(ap, int);
                    }
                    // Width and precision are added in 64 bits so that two large values cannot
                    // overflow. "%5d" counts 32, "%40.5d" counts 45.
                    item = Max(32, static_cast<long long>(nWidth) + nPrecision);
                    break;
                case 'e': case 'E': case 'g': case 'G': case 'a': case 'A':
                    (void)va_arg(ap, double);
                    item = Max(128, static_cast<long long>(nWidth) + nPrecision);
                    break;
                case 'f': {
                    double f = va_arg(ap, double);
                    // Six digits are added to the precision, which also covers the default of six
                    // when none is given. 3.5 with "%.2f" is measured as "3.50000000", 10
                    // characters, though the result takes 4.
                    int digits = nPrecision < 0 ? 6 : (nPrecision > 100000 ? 100000 : nPrecision) + 6;
                    item = std::snprintf(nullptr, 0, "%*.*f", nWidth, digits, f);
                    if (item < 0) item = 0;
                    break;
                }
                case 'p':
                    (void)va_arg(ap, void*);
                    item = Max(32, static_cast<long long>(nWidth) + nPrecision);
                    break;
                case 'n':
                    (void)va_arg(ap, int*);
                    break;
                default:
                    if (zr) ASSERT(FALSE);
                    break;
            }
        }
        ++p;
        total += item;
    }
    va_end(ap);
    // The cap is one below the largest int, so a caller can add one for the terminator without
    // overflow.
    return total > 0x7FFFFFFE ? 0x7FFFFFFE : static_cast<int>(total);
}

// Formats into no buffer, so vsnprintf only reports the length, terminator not included. Here
// pszFormat must not be null, while MeasureFormatV takes null as an empty format.
int ExactFormatLengthV(const char* pszFormat, va_list args) {
    va_list ap;
    va_copy(ap, args);
    int n = std::vsnprintf(nullptr, 0, pszFormat, ap);
    va_end(ap);
    return n;
}

#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE __FILE__
