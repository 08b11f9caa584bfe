/*
 * Reads the game's text data files and supplies the parsing steps for them. Text is loaded as
 * UTF-8 and held as GBK, then split into numbered lines, whose fields can be split, trimmed,
 * unescaped or parsed as numbers. ReadIniFile chains these steps into section, key and value
 * entries. Code that changes single bytes steps over double-byte characters whole, because a GBK
 * trail byte can equal a backslash or an ASCII letter.
 */
#include "platform/data/DataFile.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>

#include "platform/core/Files.h"
#include "platform/core/Gbk.h"
#include "platform/core/Log.h"

namespace platform::data {

namespace {

bool IsLead(unsigned char c) { return IsDBCSLeadByte(c) != FALSE; }

}  // namespace

// On failure gbk is left empty, since it is cleared before the read.
bool ReadDataText(const char* name, std::string& gbk) {
    gbk.clear();
    std::string bytes;
    if (!ReadWholeFile(name, bytes, kMaxDataFileSize)) return false;
    // A UTF-8 byte order mark would otherwise become part of the first line and spoil its first
    // key or comment sign.
    if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xEF &&
        static_cast<unsigned char>(bytes[1]) == 0xBB && static_cast<unsigned char>(bytes[2]) == 0xBF) {
        bytes.erase(0, 3);
    }
    // Pure ASCII is the same in UTF-8 and GBK, so such a file is moved out without conversion.
    bool ascii = true;
    for (unsigned char c : bytes) {
        if (c >= 0x80) {
            ascii = false;
            break;
        }
    }
    gbk = ascii ? std::move(bytes) : Utf8ToGbk(bytes);
    return true;
}

// The returned lines are views into text, so the caller must keep that buffer alive and unchanged
// while using them.
std::vector<DataLine> SplitDataLines(std::string_view text) {
    std::vector<DataLine> lines;
    int number = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        // Skipped lines are counted too, so numbers match the file: "a\n#b\nc" yields a as 1 and c
        // as 3.
        ++number;
        std::string_view line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty() && line[0] != '#') lines.push_back({line, number});
        if (end == text.size()) break;
        pos = end + 1;
    }
    return lines;
}

std::string Unescape(std::string_view gbk) {
    std::string out;
    out.reserve(gbk.size());
    for (size_t i = 0; i < gbk.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(gbk[i]);
        // Copies both bytes of a character together, so a trail byte of 0x5C isn't taken for the
        // start of an escape.
        if (IsLead(c) && i + 1 < gbk.size()) {
            out += gbk[i];
            out += gbk[++i];
            continue;
        }
        if (c == '\\' && i + 1 < gbk.size()) {
            char next = gbk[i + 1];
            // An unknown escape or a lone backslash at the end falls through and is kept as
            // written.
            if (next == 'n' || next == 't' || next == '\\') {
                out += next == 'n' ? '\n' : next == 't' ? '\t' : '\\';
                ++i;
                continue;
            }
        }
        out += gbk[i];
    }
    return out;
}

// Blank text counts as 0 and succeeds. Otherwise the whole trimmed text must be a number: "-0x10"
// gives -16, while "12a", "-" and "0x" fail with value 0.
bool ParseNumber(std::string_view text, I64& value) {
    value = 0;
    text = Trim(text);
    if (text.empty()) return true;
    bool negative = false;
    if (text[0] == '-' || text[0] == '+') {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty()) return false;
    unsigned long long magnitude = 0;
    // An unsigned parse accepts no sign of its own, so "--5" fails here.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    if (error != std::errc() || end != text.data() + text.size()) return false;
    value = negative ? -static_cast<I64>(magnitude) : static_cast<I64>(magnitude);
    return true;
}

bool ParseFloat(std::string_view text, double& value) {
    value = 0;
    text = Trim(text);
    if (text.empty()) return true;
    // strtod needs a terminating null, which a view doesn't guarantee.
    std::string copy(text);
    char* end = nullptr;
    // strtod sets errno only on error, so an old ERANGE would make a good number fail.
    errno = 0;
    value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || errno == ERANGE) {
        value = 0;
        return false;
    }
    return true;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Empty fields are kept: "a,,b" gives three parts and "a," gives two, but empty text gives none.
// The parts are views into text.
std::vector<std::string_view> SplitAt(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    if (text.empty()) return parts;
    size_t pos = 0;
    while (true) {
        size_t end = text.find(sep, pos);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(pos));
            break;
        }
        parts.push_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    return parts;
}

std::string LowerKey(std::string_view gbk) { return GbkLowerAscii(gbk); }

// Lowers ASCII letters only and reuses the storage of key, which spares an allocation on repeated
// lookups.
void LowerKeyInto(std::string_view gbk, std::string& key) {
    key.assign(gbk.data(), gbk.size());
    for (size_t i = 0; i < key.size(); ++i) {
        const auto c = static_cast<unsigned char>(key[i]);
        if (IsLead(c) && i + 1 < key.size())
            ++i;
        else if (c >= 'A' && c <= 'Z')
            key[i] = static_cast<char>(c + ('a' - 'A'));
    }
}

std::string FileKey(const char* name) {
    std::string key;
    FileKeyInto(name, key);
    return key;
}

// Makes different spellings of a path compare equal: ".\Data\\Ani.INI" becomes "data/ani.ini".
// name must not point into key, which is cleared before name is read.
void FileKeyInto(const char* name, std::string& key) {
    key.clear();
    if (!name) return;
    const std::string_view text(name);
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (IsLead(c) && i + 1 < text.size()) {
            key += text[i];
            key += text[++i];
            continue;
        }
        char ch = c == '\\' ? '/' : (c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : text[i]);
        // Drops a repeated slash, whichever way each one was written.
        if (ch == '/' && !key.empty() && key.back() == '/') continue;
        key += ch;
    }
    // Leading "./" pairs are counted first and erased in one go. This runs after slashes are
    // unified, so ".\" is caught as well.
    size_t nDots = 0;
    while (key.size() >= nDots + 2 && key[nDots] == '.' && key[nDots + 1] == '/') nDots += 2;
    if (nDots) key.erase(0, nDots);
}

void LogDataLine(const char* file, int line, const char* message) {
    Logf("%s:%d: %s", file ? file : "?", line, message ? message : "");
}

}  // namespace platform::data

namespace platform::data {

// Returns false only when the file can't be read; malformed lines are logged and skipped. Entries
// keep file order and duplicates, and those before the first header have an empty section.
bool ReadIniFile(const char* name, std::vector<IniEntry>& out) {
    out.clear();
    std::string text;
    if (!ReadDataText(name, text)) return false;
    std::string section;
    for (const DataLine& line : SplitDataLines(text)) {
        std::string_view t = Trim(line.text);
        // SplitDataLines tests only the first byte of a line, so an indented '#' is caught here
        // after trimming.
        if (t.empty() || t[0] == ';' || t[0] == '#') continue;
        if (t[0] == '[') {
            size_t close = t.find(']');
            if (close == std::string_view::npos) {
                LogDataLine(name, line.number, "section without ']'");
                // The previous section stays in force for the lines that follow.
                continue;
            }
            section = std::string(Trim(t.substr(1, close - 1)));
            continue;
        }
        // Splits at the first '=' only, so "a=b=c" gives key "a" and value "b=c".
        size_t eq = t.find('=');
        if (eq == std::string_view::npos) {
            LogDataLine(name, line.number, "not a key=value line");
            continue;
        }
        // Only the key is lowered; section and value keep their case, and escapes in the value
        // stay unexpanded.
        out.push_back({section, LowerKey(Trim(t.substr(0, eq))), std::string(Trim(t.substr(eq + 1))), line.number});
    }
    return true;
}

}  // namespace platform::data
