/*
 * Reads a text of [section] heads and key=value lines into CJxLayout objects. Load files each
 * section under its lower-case name and, when the name is a number or two numbers joined by '-',
 * also under a numeric key, so window and control lookups need no string. The maps share the same
 * objects, and the getters return shared pointers, so a section in use survives a Clear or a new
 * Load. Values stay text until GetInt or GetHex converts them.
 */
#include "platform/gui/GuiLayout.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Files.h"
#include "platform/core/Gbk.h"
#include "platform/core/Log.h"

namespace platform::gui {

namespace {

std::string Lower(const std::string& text) { return platform::GbkLowerAscii(text); }

// Strips '\r' too, so files with CRLF line ends read the same; '\n' cannot occur, as Load cuts the
// lines there.
std::string Trim(const std::string& text) {
    size_t from = 0, to = text.size();
    while (from < to && (text[from] == ' ' || text[from] == '\t' || text[from] == '\r')) ++from;
    while (to > from && (text[to - 1] == ' ' || text[to - 1] == '\t' || text[to - 1] == '\r')) --to;
    return text.substr(from, to - from);
}

// Dialog id in the high half, control id in the low. Going through 32 unsigned bits keeps a
// negative control id from spilling into the high half: (2, -1) gives 0x00000002ffffffff.
std::uint64_t CtrlKey(int dialogId, int ctrlId) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(dialogId)) << 32) | static_cast<std::uint32_t>(ctrlId);
}

// Reads a number written as std::to_string writes it (no plus sign, no
// leading zeros, no "-0") from the start of `text`; the length read, 0 when none.
size_t ReadPlainInt(const std::string& text, size_t from, int* value) {
    size_t pos = from;
    const bool negative = pos < text.size() && text[pos] == '-';
    if (negative) ++pos;
    const size_t digits = pos;
    // Ten digits are enough for any int and fit a long long, so the sum cannot overflow before the
    // range check.
    long long v = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && pos - digits < 10) v = v * 10 + (text[pos++] - '0');
    // Refuses a text without digits and one with an eleventh digit.
    if (pos == digits || (pos < text.size() && text[pos] >= '0' && text[pos] <= '9')) return 0;
    // "0" passes, but "007" and "-0" do not, so a section [007] is found by its name only and does
    // not stand in for window 7.
    if (text[digits] == '0' && (pos - digits > 1 || negative)) return 0;
    if (negative) v = -v;
    if (v < INT32_MIN || v > INT32_MAX) return 0;
    *value = static_cast<int>(v);
    return pos - from;
}

}  // namespace

const char* CJxLayout::GetValue(const char* key) const {
    if (!key) return nullptr;
    auto it = m_values.find(Lower(key));
    // Points into the stored string, so it must not be used once the layout is gone.
    return it == m_values.end() ? nullptr : it->second.c_str();
}

int CJxLayout::GetInt(const char* key, int def) const {
    const char* value = GetValue(key);
    if (!value) return def;
    char* end = nullptr;
    long v = std::strtol(value, &end, 10);
    // Leading digits are enough: "12px" gives 12, while "abc" moves `end` nowhere and gives the
    // default.
    return end == value ? def : static_cast<int>(v);
}

DWORD CJxLayout::GetHex(const char* key, DWORD def) const {
    const char* value = GetValue(key);
    unsigned int v = 0;
    // %x takes the digits with or without a leading "0x".
    if (!value || std::sscanf(value, "%x", &v) != 1) return def;
    return v;
}

// emplace leaves an existing key alone, so the first of several lines with the same key counts.
void CJxLayout::Set(const std::string& key, const std::string& value) { m_values.emplace(Lower(key), value); }

void CJxLayoutFile::Clear() {
    m_sections.clear();
    m_windowSections.clear();
    m_ctrlSections.clear();
}

bool CJxLayoutFile::Load(const char* file) {
    // Cleared before reading, so a failed load leaves no sections of the previous file.
    Clear();
    std::string bytes;
    if (!file || !platform::ReadWholeFile(file, bytes)) {
        platform::Logf("GUI layout: no file %s", file ? file : "(null)");
        return false;
    }
    // The byte order mark has to go before the conversion, or it would hide the '[' of a heading
    // on the first line.
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);
    bytes = platform::Utf8ToGbk(bytes);
    // Null until the first heading and again inside a repeated section; lines met meanwhile are
    // dropped.
    std::shared_ptr<CJxLayout> current;
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t end = bytes.find('\n', pos);
        if (end == std::string::npos) end = bytes.size();
        std::string line = Trim(bytes.substr(pos, end - pos));
        pos = end + 1;
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        if (line[0] == '[') {
            size_t close = line.find(']');
            // Without a ']' the rest of the line is the name. "[ Main ]" becomes "main".
            std::string name = Lower(Trim(line.substr(1, close == std::string::npos ? std::string::npos : close - 1)));
            auto it = m_sections.find(name);
            if (it == m_sections.end()) {
                current = std::make_shared<CJxLayout>();
                m_sections.emplace(name, current);
                int first = 0, second = 0;
                // For "12" the length read is the whole name, so it is a window. For "12-5" it is
                // 2, a '-' follows, and the second number's length 1 equals 4 - 2 - 1, so it is
                // control 5 of dialog 12. Other names are reachable through GetSection alone.
                const size_t n = ReadPlainInt(name, 0, &first);
                if (n && n == name.size()) {
                    m_windowSections.emplace(first, current);
                } else if (n && name[n] == '-' && n + 1 < name.size() &&
                           ReadPlainInt(name, n + 1, &second) == name.size() - n - 1) {
                    m_ctrlSections.emplace(CtrlKey(first, second), current);
                }
            } else {
                current = nullptr;  // a later section of the same name is not read
            }
            continue;
        }
        // Only the first '=' divides the line, so a value may contain more of them.
        size_t eq = line.find('=');
        if (!current || eq == std::string::npos) continue;
        current->Set(Trim(line.substr(0, eq)), Trim(line.substr(eq + 1)));
    }
    return true;
}

std::shared_ptr<const CJxLayout> CJxLayoutFile::GetSection(const std::string& name) const {
    auto it = m_sections.find(Lower(name));
    if (it == m_sections.end()) return nullptr;
    return it->second;
}

std::shared_ptr<const CJxLayout> CJxLayoutFile::GetWindowLayout(int id) const {
    auto it = m_windowSections.find(id);
    if (it == m_windowSections.end()) return nullptr;
    return it->second;
}

std::shared_ptr<const CJxLayout> CJxLayoutFile::GetCtrlLayout(int dialogId, int ctrlId) const {
    auto it = m_ctrlSections.find(CtrlKey(dialogId, ctrlId));
    if (it == m_ctrlSections.end()) return nullptr;
    return it->second;
}

}  // namespace platform::gui
