/*
 * Small independent helpers, most of them working on GBK text byte by byte. The text functions
 * step over two-byte characters as a unit where a trail byte could be mistaken for something else.
 * The only state kept here is the last mouse position with its click flag, which SetMousePos
 * writes and GetMousePos reads.
 */
#include "base/SharedHelpers.h"

#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/core/Clock.h"
#include "platform/core/Gbk.h"
#include "platform/core/Rand.h"

namespace {

int g_nMouseX = 0;
int g_nMouseY = 0;
BOOL g_bMouseClick = FALSE;

bool IsLead(char c) { return IsDBCSLeadByte(static_cast<BYTE>(c)) != FALSE; }

}  // namespace

int RandomInt(int n, BOOL bReseed) {
    if (n == 0) return 0;
    if (bReseed) srand(timeGetTime());
    return rand() % n;
}

BOOL CheckGbkString(const char* pszText) {
    if (!pszText) return FALSE;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(pszText); *p; ++p) {
        if (*p >= 0x81 && *p <= 0xFE) {
            // If the text ends after a lead byte, t is the terminator, which lies in neither
            // range, so the function returns before the loop could step past the end.
            const unsigned char t = p[1];
            if (!((t >= 0x40 && t <= 0x7E) || (t >= 0x80 && t <= 0xFE))) return FALSE;
            ++p;
        } else if (*p == 0x80) {
            return FALSE;
        }
    }
    return TRUE;
}

BOOL IsDBCSLeadByteAt(const char* pszText, int nPos) {
    if (!pszText) return FALSE;
    const size_t nLength = std::strlen(pszText);
    const size_t nAt = static_cast<size_t>(static_cast<unsigned int>(nPos));
    if (nPos < 0 || nAt >= nLength) return FALSE;
    // Lead and trail values overlap, so a byte can be judged only by walking whole characters from
    // the start. For B0 A1 41 and nPos 1, i jumps from 0 to 2, past the position, and the answer
    // is FALSE.
    size_t i = 0;
    while (i < nAt) i += (IsLead(pszText[i]) && pszText[i + 1]) ? 2 : 1;
    if (i > nAt) return FALSE;  // the byte is the trail of the character before it
    return IsLead(pszText[nAt]) ? TRUE : FALSE;
}

char* CopyDBCSString(char* pszDest, const char* pszSource, int n) {
    if (!pszDest || !pszSource || n <= 0) return pszDest;
    int nCopied = 0;
    for (const char* p = pszSource; *p;) {
        const int nChar = IsLead(*p) ? 2 : 1;
        // A lead byte without its trail is not a character; stop there.
        if (nChar == 2 && p[1] == '\0') break;
        // A character is never cut: with n = 3 and two two-byte characters, only the first is
        // copied.
        if (nCopied + nChar > n) break;
        std::memcpy(pszDest + nCopied, p, nChar);
        nCopied += nChar;
        p += nChar;
    }
    return pszDest;
}

void ReplaceChar(char* pszText, char cFrom, char cTo) {
    if (!pszText) return;
    const size_t nLength = std::strlen(pszText);
    if (nLength < 1 || nLength > 1024) return;
    for (size_t i = 0; i < nLength; ++i) {
        if (pszText[i] == cFrom) pszText[i] = cTo;
    }
}

int FormatThousands(char* pszText) {
    if (!pszText) return 0;
    const size_t nSign = (pszText[0] == '-' || pszText[0] == '+') ? 1 : 0;
    const char* pszDigits = pszText + nSign;
    const size_t nDigits = std::strlen(pszDigits);
    if (nDigits <= 3) return 0;
    // One comma for each full group of three after the first digit: "-1234567" needs 1 + 7 + 2 =
    // 10 characters. The caller's buffer must have room for the longer text and its terminator.
    const size_t nResult = nSign + nDigits + (nDigits - 1) / 3;
    char szBuffer[256];
    if (nResult >= sizeof szBuffer) return 0;
    size_t nOut = 0;
    if (nSign) szBuffer[nOut++] = pszText[0];
    for (size_t i = 0; i < nDigits; ++i) {
        // A comma goes in where the digits left form whole groups: for 1234567 that is at i = 1
        // with 6 left and at i = 4 with 3 left.
        if (i > 0 && (nDigits - i) % 3 == 0) szBuffer[nOut++] = ',';
        szBuffer[nOut++] = pszDigits[i];
    }
    szBuffer[nOut] = '\0';
    std::memcpy(pszText, szBuffer, nOut + 1);
    return 0;
}

I64 MulDiv64(I64 x, I64 y, int d) {
    if (d == 0 || y == 0) return 0;
    // Below this value (the largest whose product with 100,000 fits in 63
    // bits) the product goes first for precision; it is formed in 128 bits,
    // so larger divisors cannot overflow it either.
    constexpr I64 kProductLimit = 92233720368547LL;
    if (x <= kProductLimit) {
        const __int128 q = static_cast<__int128>(x) * d / y;
        // A large d over a small y can still exceed 64 bits: 90000000000000 * 200000 / 1 is
        // 1.8e19, so the result is held at the maximum.
        if (q > std::numeric_limits<I64>::max()) return std::numeric_limits<I64>::max();
        if (q < std::numeric_limits<I64>::min()) return std::numeric_limits<I64>::min();
        return static_cast<I64>(q);
    }
    // For larger x the division of y by d comes first and drops its remainder: y = 1000 and d = 10
    // turn the whole sum into x / 100.
    const __int128 nDivisor = static_cast<__int128>(y) / d;
    return nDivisor == 0 ? 0 : static_cast<I64>(x / nDivisor);
}

std::string JoinWordsForColumns(const char* pszText) {
    std::string out;
    for (const char* p = pszText ? pszText : ""; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        // Both bytes are copied together, so the trail is never tested as a blank; a lead byte
        // right before the terminator is copied alone by the last branch.
        if (c >= 0x81 && c <= 0xFE && p[1]) {
            out += p[0];
            out += *++p;
        } else if (c == ' ') {
            out += '-';
        } else {
            out += *p;
        }
    }
    return out;
}

void SplitByLineMark(const std::string& strText, std::vector<std::string>& vecOut) {
    const std::string strScan = strText.substr(0, 1024);
    size_t nStart = 0;
    for (size_t nMark; (nMark = strScan.find("\\b", nStart)) != std::string::npos; nStart = nMark + 2) {
        vecOut.push_back(strScan.substr(nStart, nMark - nStart));
    }
    // The rest after the last mark is added even when empty, so n marks give n + 1 pieces and an
    // empty text gives one empty piece.
    vecOut.push_back(strScan.substr(nStart));
}

void SetMousePos(int x, int y, BOOL bClick) {
    g_nMouseX = x;
    g_nMouseY = y;
    g_bMouseClick = bClick;
}

BOOL GetMousePos(int* pX, int* pY) {
    if (pX) *pX = g_nMouseX;
    if (pY) *pY = g_nMouseY;
    // Reading does not use up the click: the flag stays until ClearMouseClick or the next
    // SetMousePos.
    return g_bMouseClick;
}

void ClearMouseClick() { g_bMouseClick = FALSE; }
