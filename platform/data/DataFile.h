// Reading the data libraries' own files: UTF-8 text on disk, GBK in memory.
// A whole file is converted once; lines, tabs, '#', ';', '=' and '[' are ASCII
// and never a GBK trail byte, so the GBK bytes are split safely afterwards.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Types.h"

namespace platform::data {

// Reads a client file (UTF-8, optional BOM) and converts it to GBK.
// False when the file is missing.
bool ReadDataText(const char* name, std::string& gbk);

// One line of a data file with its 1-based number; no line break, no '\r'.
struct DataLine {
    std::string_view text;
    int number;
};
// Splits into lines, leaving out empty lines and lines that begin with '#'.
std::vector<DataLine> SplitDataLines(std::string_view text);

// Resolves "\n", "\t" and "\\" (any other backslash stays as it is). Skips the
// trail byte of every GBK pair, so a trail byte 0x5C is never taken for "\".
std::string Unescape(std::string_view gbk);

// Decimal (optional sign) or 0x hexadecimal. Empty text is 0 and valid.
bool ParseNumber(std::string_view text, I64& value);
bool ParseFloat(std::string_view text, double& value);

std::string_view Trim(std::string_view text);
// Splits at every `sep`; an empty text gives no parts.
std::vector<std::string_view> SplitAt(std::string_view text, char sep);

// Lower-case key of a GBK text: ASCII letters folded, trail bytes kept.
std::string LowerKey(std::string_view gbk);
// The same into a caller's buffer, which keeps its room between calls.
void LowerKeyInto(std::string_view gbk, std::string& key);
// A file name as a cache key: lower case, "\" as "/", no doubled "/", no
// leading "./".
std::string FileKey(const char* name);
void FileKeyInto(const char* name, std::string& key);

// "file:line: message" through the platform log.
void LogDataLine(const char* file, int line, const char* message);

}  // namespace platform::data

namespace platform::data {

// A key=value line of an ini-style data file with its section.
struct IniEntry {
    std::string section;  // as written
    std::string key;      // lower case
    std::string value;
    int line;
};
// ';' and '#' begin comment lines. False when the file is missing.
bool ReadIniFile(const char* name, std::vector<IniEntry>& out);

}  // namespace platform::data
