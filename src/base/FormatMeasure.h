// Upper bound of a printf-style result, measured from the format and its
// arguments before formatting.
#pragma once

#include <cstdarg>

enum class FormatRules {
    kZrString,  // characters count 2; odd formats log assertions
    kMyString,  // characters count 1 (2 with 'l'); nothing is logged
};

int MeasureFormatV(const char* pszFormat, va_list args, FormatRules rules);
// The exact length of the formatted result; -1 when it cannot be formatted.
int ExactFormatLengthV(const char* pszFormat, va_list args);
