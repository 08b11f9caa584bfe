// C runtime extras of the original platform.
#pragma once

#include <cstdarg>
#include <cstddef>

#include "platform/core/Types.h"

int stricmp(const char* a, const char* b);
int strnicmp(const char* a, const char* b, size_t n);
// Decimal or other radix (2..36) text of a number into `buf`; returns buf.
char* _itoa(int value, char* buf, int radix);
char* _i64toa(I64 value, char* buf, int radix);
I64 _atoi64(const char* text);
// a * b / c rounded half away from zero over a 64-bit product; -1 for c = 0
// or a result outside the 32-bit range.
int MulDiv(int a, int b, int c);
// Windows truncation rule: writes at most `n` bytes, adds no terminator when
// the text fills the buffer, and returns -1 when it did not fit.
int _snprintf(char* buf, size_t n, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
int _vsnprintf(char* buf, size_t n, const char* fmt, va_list args);
