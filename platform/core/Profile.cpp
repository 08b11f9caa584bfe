#include "platform/core/Profile.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Files.h"
#include "platform/core/Gbk.h"
#include "platform/core/ParsedFileCache.h"

namespace {

bool ProfileIsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view ProfileTrim(std::string_view text) {
    while (!text.empty() && ProfileIsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && ProfileIsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Where the sections and entries of an ini text are, as offsets into the
// text: blank lines and comments cost nothing, so memory follows the entries.
struct ProfileEntry {
    uint32_t name, nameLen;    // key, trimmed
    uint32_t value, valueLen;  // trimmed
};

struct ProfileSection {
    uint32_t begin = 0, next = 0;  // the header line, and after its line end
    uint32_t name = 0, nameLen = 0;
    uint32_t end = 0;              // start of the next header line, or the text size
    uint32_t contentNext = 0;      // after the last non-blank line (the header at first)
    bool contentHasEol = false;    // that line has a line end
    uint32_t firstEntry = 0, entryCount = 0;
};

struct ProfileIndex {
    std::string text;
    std::vector<ProfileSection> sections;
    std::vector<ProfileEntry> entries;
    // The first section of each name, by the name with its ASCII letters in
    // lower case (as GbkEqualNoCase compares): a look-up costs one hash, not a
    // pass over every section, so a file of many sections read key by key
    // (the map relations) is not read in square time.
    std::unordered_map<std::string, uint32_t> firstOfName;

    std::string_view Part(uint32_t at, uint32_t len) const { return std::string_view(text).substr(at, len); }

    // The first section of that name; later sections of the same name are not read.
    const ProfileSection* FindSection(std::string_view section) const {
        auto it = firstOfName.find(platform::GbkLowerAscii(section));
        return it == firstOfName.end() ? nullptr : &sections[it->second];
    }

    // The first entry `key` of the section, or null.
    const ProfileEntry* FindEntry(const ProfileSection* section, std::string_view key) const {
        if (!section) return nullptr;
        for (uint32_t i = section->firstEntry; i < section->firstEntry + section->entryCount; ++i) {
            if (platform::GbkEqualNoCase(Part(entries[i].name, entries[i].nameLen), key)) return &entries[i];
        }
        return nullptr;
    }

    // The line around an entry: its start, the start of its line end, and after that.
    void LineOf(const ProfileEntry& entry, size_t& begin, size_t& end, size_t& next) const {
        size_t newline = text.rfind('\n', entry.name);
        begin = newline == std::string::npos ? 0 : newline + 1;
        newline = text.find('\n', entry.name);
        next = newline == std::string::npos ? text.size() : newline + 1;
        end = newline == std::string::npos ? text.size() : newline;
        if (end > begin && text[end - 1] == '\r') --end;
    }

    size_t Bytes() const {
        size_t names = firstOfName.bucket_count() * sizeof(void*);
        for (const auto& name : firstOfName) names += sizeof(name) + 2 * sizeof(void*) + name.first.capacity();
        return text.capacity() + sections.capacity() * sizeof(ProfileSection) + entries.capacity() * sizeof(ProfileEntry) +
               names;
    }
};

std::shared_ptr<ProfileIndex> IndexProfile(std::string text) {
    auto index = std::make_shared<ProfileIndex>();
    index->text = std::move(text);
    const std::string& t = index->text;
    size_t pos = 0;
    while (pos < t.size()) {
        size_t newline = t.find('\n', pos);
        const size_t next = newline == std::string::npos ? t.size() : newline + 1;
        size_t end = newline == std::string::npos ? t.size() : newline;
        if (end > pos && t[end - 1] == '\r') --end;
        std::string_view body = ProfileTrim(std::string_view(t).substr(pos, end - pos));
        auto offset = [&t](std::string_view part) { return static_cast<uint32_t>(part.data() - t.data()); };
        if (!body.empty() && body.front() == '[') {
            body.remove_prefix(1);
            std::string_view name = ProfileTrim(body.substr(0, body.find(']')));
            if (!index->sections.empty()) index->sections.back().end = static_cast<uint32_t>(pos);
            ProfileSection section;
            section.begin = static_cast<uint32_t>(pos);
            section.next = static_cast<uint32_t>(next);
            section.name = offset(name);
            section.nameLen = static_cast<uint32_t>(name.size());
            section.firstEntry = static_cast<uint32_t>(index->entries.size());
            index->firstOfName.emplace(platform::GbkLowerAscii(name), static_cast<uint32_t>(index->sections.size()));
            index->sections.push_back(section);
        } else if (!body.empty() && body.front() != ';' && !index->sections.empty()) {
            size_t equals = body.find('=');
            if (equals != std::string_view::npos) {
                std::string_view key = ProfileTrim(body.substr(0, equals));
                std::string_view value = ProfileTrim(body.substr(equals + 1));
                index->entries.push_back(ProfileEntry{offset(key), static_cast<uint32_t>(key.size()), offset(value),
                                                      static_cast<uint32_t>(value.size())});
                ++index->sections.back().entryCount;
            }
        }
        if (!body.empty() && !index->sections.empty()) {
            index->sections.back().contentNext = static_cast<uint32_t>(next);
            index->sections.back().contentHasEol = next != end;
        }
        pos = next;
    }
    if (!index->sections.empty()) index->sections.back().end = static_cast<uint32_t>(t.size());
    return index;
}

// Parsed files, read once per change rather than once per key.
platform::ParsedFileCache<ProfileIndex>& ProfileCache() {
    static auto* cache = new platform::ParsedFileCache<ProfileIndex>;
    return *cache;
}

std::shared_ptr<const ProfileIndex> LoadProfile(const char* fileName) {
    return ProfileCache().Load(fileName, [](std::string text) { return IndexProfile(std::move(text)); });
}

void ForgetProfile(const char* fileName) { ProfileCache().Forget(fileName); }

// The value of section/key in the file, quotes removed; false when missing.
bool ReadValue(const char* section, const char* key, const char* fileName, std::string& value) {
    std::shared_ptr<const ProfileIndex> index = LoadProfile(fileName);
    if (!index) return false;
    const ProfileEntry* entry = index->FindEntry(index->FindSection(section), key);
    if (!entry) return false;
    std::string_view found = index->Part(entry->value, entry->valueLen);
    if (found.size() >= 2 && found.front() == '"' && found.back() == '"') found = found.substr(1, found.size() - 2);
    value.assign(found.data(), found.size());
    return true;
}

// Writers of the same file must not interleave their read and write.
std::mutex g_writeLock;

}  // namespace

namespace platform {

void ForgetProfileCache() { ProfileCache().Clear(); }

}  // namespace platform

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
        while (!fallback.empty() && ProfileIsBlank(fallback.back())) fallback.remove_suffix(1);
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

namespace {

// One write's change to the text, by WritePrivateProfileStringA's rules:
// false when it was a delete of what is not there (the text is unchanged).
bool ApplyProfileWrite(std::string& text, const char* section, const char* key, const char* value) {
    std::shared_ptr<ProfileIndex> index = IndexProfile(std::move(text));
    std::string& out = index->text;
    const ProfileSection* span = index->FindSection(section);
    size_t newlineAt = out.find('\n');
    const std::string eol = (newlineAt != std::string::npos && newlineAt > 0 && out[newlineAt - 1] == '\r')
                                ? "\r\n"
                                : "\n";
    bool bChanged = true;
    if (!key) {
        if (span)
            out.erase(span->begin, span->end - span->begin);
        else
            bChanged = false;
    } else if (const ProfileEntry* at = index->FindEntry(span, key)) {
        size_t lineBegin = 0, lineEnd = 0, lineNext = 0;
        index->LineOf(*at, lineBegin, lineEnd, lineNext);
        if (!value) {
            out.erase(lineBegin, lineNext - lineBegin);
        } else {
            // The key keeps its spelling in the file; only its line changes.
            std::string replaced = std::string(index->Part(at->name, at->nameLen)) + "=" + value;
            out.replace(lineBegin, lineEnd - lineBegin, replaced);
        }
    } else if (value) {
        std::string entry = std::string(key) + "=" + value;
        if (span) {
            // After the section's last non-empty line, before the blank lines
            // that part it from the next section.
            std::string insert = entry + eol;
            if (!span->contentHasEol) insert = eol + insert;  // the last line had no line end
            out.insert(span->contentNext, insert);
        } else {
            if (!out.empty() && out.back() != '\n') out += eol;
            out += "[" + std::string(section) + "]" + eol + entry + eol;
        }
    } else {
        bChanged = false;
    }
    text = std::move(out);
    return bChanged;
}

// The file's bytes for a write: a missing file is empty; one that exists but
// cannot be read (not a regular file, too large) is refused, to be left
// alone rather than replaced by the new lines.
bool ReadForWrite(const char* fileName, std::string& bytes) {
    return platform::ReadWholeFile(fileName, bytes) || !platform::FileExists(fileName);
}

BOOL StoreProfile(const char* fileName, const std::string& text) {
    // What this process writes is what it reads next.
    ForgetProfile(fileName);
    return platform::WriteWholeFile(fileName, text) ? TRUE : FALSE;
}

}  // namespace

BOOL WritePrivateProfileStringA(const char* section, const char* key, const char* value, const char* fileName) {
    if (!section || !fileName) return FALSE;
    std::lock_guard<std::mutex> guard(g_writeLock);
    std::string text;
    if (!ReadForWrite(fileName, text)) return FALSE;
    // Deleting what is not there leaves the file as it was (a missing one missing).
    if (!ApplyProfileWrite(text, section, key, value)) return TRUE;
    return StoreProfile(fileName, text);
}

namespace platform {

ProfileWriter::ProfileWriter(const char* fileName) : m_strFile(fileName ? fileName : "") {
    m_bReadable = fileName && ReadForWrite(fileName, m_strText);
}

void ProfileWriter::Write(const char* section, const char* key, const char* value) {
    if (!m_bReadable || !section) return;
    // As one write at a time: deleting what is not there writes nothing.
    if (ApplyProfileWrite(m_strText, section, key, value)) m_bChanged = true;
}

void ProfileWriter::WriteInt(const char* section, const char* key, int value) {
    Write(section, key, std::to_string(value).c_str());
}

BOOL ProfileWriter::Commit() {
    if (!m_bReadable) return FALSE;
    if (!m_bChanged) return TRUE;
    std::lock_guard<std::mutex> guard(g_writeLock);
    m_bChanged = false;
    return StoreProfile(m_strFile.c_str(), m_strText);
}

}  // namespace platform
