#include "platform/core/Profile.h"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Files.h"
#include "platform/core/Gbk.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// One line of an ini file: its text without the line end, and what it holds.
struct Line {
    enum Kind { Other, Section, Entry };
    size_t begin = 0;    // text
    size_t end = 0;      // end of the text, start of the line end
    size_t next = 0;     // after the line end
    Kind kind = Other;
    std::string_view name;   // section name or key, trimmed
    std::string_view value;  // trimmed
};

std::vector<Line> SplitLines(const std::string& text) {
    std::vector<Line> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        Line line;
        line.begin = pos;
        size_t newline = text.find('\n', pos);
        line.next = newline == std::string::npos ? text.size() : newline + 1;
        line.end = newline == std::string::npos ? text.size() : newline;
        if (line.end > line.begin && text[line.end - 1] == '\r') --line.end;
        std::string_view body = Trim(std::string_view(text).substr(line.begin, line.end - line.begin));
        if (!body.empty() && body.front() == '[') {
            body.remove_prefix(1);
            size_t close = body.find(']');
            line.kind = Line::Section;
            line.name = Trim(body.substr(0, close));
        } else if (!body.empty() && body.front() != ';') {
            size_t equals = body.find('=');
            if (equals != std::string_view::npos) {
                line.kind = Line::Entry;
                line.name = Trim(body.substr(0, equals));
                line.value = Trim(body.substr(equals + 1));
            }
        }
        lines.push_back(line);
        pos = line.next;
    }
    return lines;
}

// Where a section's lines are: the header and the lines up to the next one.
struct SectionSpan {
    bool found = false;
    size_t header = 0;
    size_t end = 0;  // index of the next header, or the line count
};

// The first section of that name; later sections of the same name are not read.
SectionSpan FindSection(const std::vector<Line>& lines, std::string_view section) {
    SectionSpan span;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].kind != Line::Section) continue;
        if (span.found) {
            span.end = i;
            return span;
        }
        if (platform::GbkEqualNoCase(lines[i].name, section)) {
            span.found = true;
            span.header = i;
        }
    }
    span.end = lines.size();
    return span;
}

// Index of the first entry `key` in the span, or npos.
size_t FindEntry(const std::vector<Line>& lines, const SectionSpan& span, std::string_view key) {
    if (!span.found) return std::string::npos;
    for (size_t i = span.header + 1; i < span.end; ++i) {
        if (lines[i].kind == Line::Entry && platform::GbkEqualNoCase(lines[i].name, key)) return i;
    }
    return std::string::npos;
}

// The value of section/key in the file, quotes removed; false when missing.
bool ReadValue(const char* section, const char* key, const char* fileName, std::string& value) {
    std::string text;
    if (!platform::ReadWholeFile(fileName, text)) return false;
    std::vector<Line> lines = SplitLines(text);
    size_t at = FindEntry(lines, FindSection(lines, section), key);
    if (at == std::string::npos) return false;
    std::string_view found = lines[at].value;
    if (found.size() >= 2 && found.front() == '"' && found.back() == '"') found = found.substr(1, found.size() - 2);
    value.assign(found.data(), found.size());
    return true;
}

// Writers of the same file must not interleave their read and write.
std::mutex g_writeLock;

}  // namespace

DWORD GetPrivateProfileStringA(const char* section, const char* key, const char* defaultValue, char* buf,
                               DWORD size, const char* fileName) {
    if (!buf || size == 0) return 0;
    // Listing section or key names is not supported: an empty list.
    if (!section || !key || !fileName) {
        buf[0] = '\0';
        if (size > 1) buf[1] = '\0';
        return 0;
    }
    std::string value;
    if (!ReadValue(section, key, fileName, value)) {
        // The default loses its trailing blanks, as on the original platform.
        std::string_view fallback = defaultValue ? defaultValue : "";
        while (!fallback.empty() && IsBlank(fallback.back())) fallback.remove_suffix(1);
        value.assign(fallback.data(), fallback.size());
    }
    return static_cast<DWORD>(platform::CopyGbk(buf, size, value.c_str()));
}

UINT GetPrivateProfileIntA(const char* section, const char* key, int defaultValue, const char* fileName) {
    std::string value;
    if (!section || !key || !fileName || !ReadValue(section, key, fileName, value)) {
        return static_cast<UINT>(defaultValue);
    }
    size_t pos = 0;
    bool negative = false;
    if (pos < value.size() && (value[pos] == '-' || value[pos] == '+')) negative = value[pos++] == '-';
    if (pos >= value.size() || value[pos] < '0' || value[pos] > '9') return static_cast<UINT>(defaultValue);
    UINT number = 0;
    for (; pos < value.size() && value[pos] >= '0' && value[pos] <= '9'; ++pos) {
        number = number * 10u + static_cast<UINT>(value[pos] - '0');
    }
    return negative ? 0u - number : number;
}

BOOL WritePrivateProfileStringA(const char* section, const char* key, const char* value, const char* fileName) {
    if (!section || !fileName) return FALSE;
    std::lock_guard<std::mutex> guard(g_writeLock);
    std::string text;
    // A missing file is empty; one that exists but cannot be read is left alone
    // rather than replaced by the one new line.
    if (!platform::ReadWholeFile(fileName, text) && platform::FileExists(fileName)) return FALSE;
    std::vector<Line> lines = SplitLines(text);
    SectionSpan span = FindSection(lines, section);
    size_t newlineAt = text.find('\n');
    const std::string eol = (newlineAt != std::string::npos && newlineAt > 0 && text[newlineAt - 1] == '\r')
                                ? "\r\n"
                                : "\n";
    auto lineStart = [&](size_t index) { return index < lines.size() ? lines[index].begin : text.size(); };

    if (!key) {
        if (!span.found) return TRUE;
        text.erase(lines[span.header].begin, lineStart(span.end) - lines[span.header].begin);
        return platform::WriteWholeFile(fileName, text) ? TRUE : FALSE;
    }
    size_t at = FindEntry(lines, span, key);
    if (!value) {
        if (at == std::string::npos) return TRUE;
        text.erase(lines[at].begin, lines[at].next - lines[at].begin);
        return platform::WriteWholeFile(fileName, text) ? TRUE : FALSE;
    }

    std::string entry = std::string(key) + "=" + value;
    if (at != std::string::npos) {
        // The key keeps its spelling in the file; only its line changes.
        const Line& line = lines[at];
        std::string replaced = std::string(line.name) + "=" + value;
        text.replace(line.begin, line.end - line.begin, replaced);
    } else if (span.found) {
        // After the section's last non-empty line, before the blank lines
        // that part it from the next section.
        size_t last = span.header;
        for (size_t i = span.header + 1; i < span.end; ++i) {
            if (!Trim(std::string_view(text).substr(lines[i].begin, lines[i].end - lines[i].begin)).empty()) last = i;
        }
        size_t insertAt = lines[last].next;
        std::string insert = entry + eol;
        if (lines[last].next == lines[last].end) insert = eol + insert;  // the last line had no line end
        text.insert(insertAt, insert);
    } else {
        if (!text.empty() && text.back() != '\n') text += eol;
        text += "[" + std::string(section) + "]" + eol + entry + eol;
    }
    return platform::WriteWholeFile(fileName, text) ? TRUE : FALSE;
}
