// GBK, the client's text encoding, and conversions at the edges.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Types.h"

// 0x81..0xFE begins a two-byte GBK character.
BOOL IsDBCSLeadByte(BYTE b);

namespace platform {

// Invalid input becomes '?' per bad character; never throws.
std::string GbkToUtf8(const std::string& gbk);
std::string Utf8ToGbk(const std::string& utf8);
std::wstring GbkToWide(const std::string& gbk);
std::string WideToGbk(const std::wstring& wide);
// Bounded copy that never splits a GBK pair; always terminates (size > 0).
// Returns the number of bytes copied.
size_t CopyGbk(char* dst, size_t size, const char* src);
// Equality ignoring the case of ASCII letters; the two bytes of a GBK character
// compare exactly (a trail byte that looks like a letter is not folded).
bool GbkEqualNoCase(std::string_view a, std::string_view b);
// The text with its ASCII letters lower-cased; GBK pairs stay as they are.
std::string GbkLowerAscii(std::string_view gbk);

}  // namespace platform
