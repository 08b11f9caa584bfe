// Small text, number and date functions used all over the client.
#pragma once

#include <cstdarg>
#include <string>
#include <vector>

#include "platform/core/Types.h"

// Bounded copy: at most size - 1 bytes, the rest of the buffer zero-filled,
// never ending on half a GBK character. FALSE for null arguments or size < 1.
BOOL SafeStrCopy(char* pszDest, int nSize, const char* pszSource);
// Bounded printf: the result is cut to size - 1 bytes (never inside a GBK
// character) and terminated. FALSE for null arguments or size < 1.
BOOL FormatString(char* pszBuf, int nSize, const char* pszFormat, ...)
    __attribute__((format(printf, 3, 4)));
BOOL FormatStringV(char* pszBuf, int nSize, const char* pszFormat, va_list args);

// Cuts the line at the first ';' or "//" and drops the white space in front of
// that point (or at the end of the line).
BOOL StripComment(char* pszLine);
// Every non-empty piece between separators; a blank also splits at tabs.
// The vector is emptied first. Returns the number of pieces.
int SplitText(const char* pszText, std::vector<std::string>& vecPieces, char cSeparator);
// Every piece, empty ones included, appended to the vector (not emptied).
void SplitString(const std::string& strText, std::vector<std::string>& vecPieces, char cSeparator);

// The six blank characters of the C locale (isspace without its locale look-up);
// GBK bytes are never blank.
inline bool IsBlankChar(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Nearest integer, halves away from zero.
int RoundToInt(double dValue);
BOOL IsValidDate(int nYear, int nMonth, int nDay);
// low + rand() % (high - low + 1); callers pass low <= high.
int RandomRange(int nLow, int nHigh);
// The last 8 characters are the low 32 bits, the ones before them the high 32.
UI64 HexToUInt64(const char* pszText);

// Length of the longest prefix of the first `nLen` bytes that does not end
// inside a GBK character.
size_t GbkWholeLength(const char* pszText, size_t nLen);

// Zeroes the bytes of a secret (a code or a number typed by the player) so
// that the store is not dropped as dead.
void WipeBytes(void* pData, size_t nSize);

// atol of a system whose long is 32 bits: leading white space, a sign and
// the digits that follow; a value out of range saturates at LONG_MIN or
// LONG_MAX of that system instead of wrapping.
int Atol32(const char* pszText);
