/*
 * Helpers for GBK text, numbers, dates and wiping memory. The text functions walk from the start
 * of the string and step over two-byte characters whole, because a trail byte can have the value
 * of an ASCII character or of a lead byte. GbkWholeLength is the shared way to shorten text
 * without splitting a character.
 */
#include "base/BaseFunc.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/core/Gbk.h"
#include "platform/core/Rand.h"

namespace {

// Requires a byte after the lead, so a caller stepping by two cannot jump over the terminator.
bool IsLead(const char* p) { return IsDBCSLeadByte(static_cast<BYTE>(*p)) && p[1] != '\0'; }

// Hexadecimal digits at the start of `text` (at most `len` characters) read the
// way the standard unsigned conversion does, kept within 32 bits.
DWORD ReadHexPart(const char* text, size_t len) {
    // The copy limits the conversion to this part, so digits that follow it are not read.
    std::string part(text, len);
    errno = 0;
    unsigned long long v = std::strtoull(part.c_str(), nullptr, 16);
    if (errno == ERANGE || v > 0xFFFFFFFFull) return 0xFFFFFFFF;
    return static_cast<DWORD>(v);
}

}  // namespace

// The longest prefix within nLen that does not end in a lone lead byte: for 41 B0 A1, nLen 2 gives
// 1 and nLen 3 gives 3. It does not look for a terminator, so nLen bytes must be readable.
size_t GbkWholeLength(const char* pszText, size_t nLen) {
    size_t i = 0;
    while (i < nLen) {
        if (IsDBCSLeadByte(static_cast<BYTE>(pszText[i]))) {
            if (i + 1 >= nLen) break;
            i += 2;
        } else {
            ++i;
        }
    }
    return i;
}

BOOL SafeStrCopy(char* pszDest, int nSize, const char* pszSource) {
    if (!pszDest || !pszSource || nSize < 1) return FALSE;
    size_t room = static_cast<size_t>(nSize) - 1;
    // Looks one byte past the room to tell an exact fit from a cut: with nSize 5, "abcd" fits,
    // while a longer text is shortened.
    size_t len = strnlen(pszSource, room + 1);
    if (len > room) len = GbkWholeLength(pszSource, room);
    std::memcpy(pszDest, pszSource, len);
    // At least one byte is left here, so the result is terminated, and the rest of the buffer is
    // zeroed as well.
    std::memset(pszDest + len, 0, static_cast<size_t>(nSize) - len);
    return TRUE;
}

BOOL FormatStringV(char* pszBuf, int nSize, const char* pszFormat, va_list args) {
    if (!pszBuf || !pszFormat || nSize < 1) return FALSE;
    int n = std::vsnprintf(pszBuf, static_cast<size_t>(nSize), pszFormat, args);
    pszBuf[nSize - 1] = '\0';
    // vsnprintf returns the untruncated length, so n >= nSize means the text was cut, perhaps
    // inside a character.
    if (n >= nSize) pszBuf[GbkWholeLength(pszBuf, static_cast<size_t>(nSize) - 1)] = '\0';
    return TRUE;
}

BOOL FormatString(char* pszBuf, int nSize, const char* pszFormat, ...) {
    va_list args;
    va_start(args, pszFormat);
    BOOL ok = FormatStringV(pszBuf, nSize, pszFormat, args);
    va_end(args);
    return ok;
}

BOOL StripComment(char* pszLine) {
    if (!pszLine) return FALSE;
    char* p = pszLine;
    // Start of the blank run in progress, reset by the next other character. Inner blanks thus
    // survive and only the run before the comment or the end is cut: "a b  // x" becomes "a b".
    char* blankRun = nullptr;
    while (*p) {
        if (*p == ';' || (p[0] == '/' && p[1] == '/')) break;
        if (IsBlankChar(*p)) {
            if (!blankRun) blankRun = p;
        } else {
            blankRun = nullptr;
        }
        p += IsLead(p) ? 2 : 1;
    }
    *p = '\0';
    if (blankRun) *blankRun = '\0';
    return TRUE;
}

int SplitText(const char* pszText, std::vector<std::string>& vecPieces, char cSeparator) {
    vecPieces.clear();
    if (!pszText) return 0;
    auto isSeparator = [cSeparator](char c) { return c == cSeparator || (cSeparator == ' ' && c == '\t'); };
    const char* p = pszText;
    const char* start = p;
    while (true) {
        if (*p == '\0' || isSeparator(*p)) {
            // Empty pieces are dropped: "a,,b" split at ',' gives two. SplitString keeps them and
            // gives three.
            if (p > start) vecPieces.emplace_back(start, p);
            if (*p == '\0') break;
            ++p;
            start = p;
        } else {
            p += IsLead(p) ? 2 : 1;
        }
    }
    return static_cast<int>(vecPieces.size());
}

void SplitString(const std::string& strText, std::vector<std::string>& vecPieces, char cSeparator) {
    const size_t kTextMax = 1023;
    const size_t kPieceMax = 255;
    // Text beyond 1023 bytes is ignored, and each piece is cut to 255, both at whole characters.
    size_t len = strnlen(strText.c_str(), kTextMax + 1);
    if (len > kTextMax) len = GbkWholeLength(strText.c_str(), kTextMax);
    const char* text = strText.c_str();
    auto addPiece = [&](size_t from, size_t to) {
        size_t n = to - from;
        if (n > kPieceMax) n = GbkWholeLength(text + from, kPieceMax);
        vecPieces.emplace_back(text + from, n);
    };
    size_t start = 0;
    size_t i = 0;
    while (i < len) {
        if (text[i] == cSeparator) {
            addPiece(start, i);
            start = ++i;
        } else {
            i += (IsDBCSLeadByte(static_cast<BYTE>(text[i])) && i + 1 < len) ? 2 : 1;
        }
    }
    // Runs even when nothing is left, so an empty text yields one empty piece.
    addPiece(start, len);
}

int RoundToInt(double dValue) {
    double r = std::round(dValue);
    if (std::isnan(r)) return 0;
    // The limits are tested before the cast, which is undefined for values outside int. Halves
    // round away from zero: 2.5 gives 3, -2.5 gives -3.
    if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(r);
}

BOOL IsValidDate(int nYear, int nMonth, int nDay) {
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (nYear < 1 || nMonth < 1 || nMonth > 12 || nDay < 1) return FALSE;
    int days = kDays[nMonth - 1];
    // 2000 is a leap year, 1900 is not.
    bool leap = (nYear % 400 == 0) || (nYear % 4 == 0 && nYear % 100 != 0);
    if (nMonth == 2 && leap) days = 29;
    return nDay <= days;
}

int RandomRange(int nLow, int nHigh) {
    // Both ends are included: 3 to 5 has span 3. The 64-bit type keeps the widest int range from
    // overflowing, and a reversed range returns nLow.
    long long span = static_cast<long long>(nHigh) - nLow + 1;
    if (span <= 0) return nLow;
    return static_cast<int>(nLow + rand() % span);
}

UI64 HexToUInt64(const char* pszText) {
    if (!pszText || !*pszText) return 0;
    size_t len = std::strlen(pszText);
    if (len <= 8) return ReadHexPart(pszText, len);
    // The last eight characters form the low half: "123456789" splits into 1 and 23456789.
    size_t highLen = len - 8;
    DWORD low = ReadHexPart(pszText + highLen, 8);
    DWORD high = ReadHexPart(pszText, highLen > 29 ? 29 : highLen);
    return (static_cast<UI64>(high) << 32) | low;
}

void WipeBytes(void* pData, size_t nSize) {
    if (!pData) return;
    // Volatile keeps the compiler from dropping writes to memory that is not read again.
    volatile unsigned char* p = static_cast<volatile unsigned char*>(pData);
    while (nSize-- > 0) *p++ = 0;
}

int Atol32(const char* pszText) {
    if (!pszText) return 0;
    const char* p = pszText;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
    bool bNegative = false;
    if (*p == '+' || *p == '-') bNegative = *p++ == '-';
    // The negative limit is 2147483648, one more than INT_MAX. Stopping at the limit saturates the
    // result and keeps a long row of digits from overflowing nValue.
    const long long nLimit = bNegative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    long long nValue = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        nValue = nValue * 10 + (*p - '0');
        if (nValue >= nLimit) {
            nValue = nLimit;
            break;
        }
    }
    return static_cast<int>(bNegative ? -nValue : nValue);
}
