/*
 * Turns an index file into named animations whose frames use pictures from a shared cache. Load
 * groups consecutive entries into sections, then builds one animation per section from its
 * numbered values, and Find looks a title up under the same lowered key. Frames are built on raw
 * pointers that the cache owns, so the cache has to outlive them.
 */
#include "platform/data/AniFile.h"

#include <map>
#include <vector>

#include "platform/core/Crt.h"
#include "platform/data/DataFile.h"

namespace platform::data {

namespace {

// The tokens are views into the caller's text, which must stay alive while they are used. Runs of
// spaces produce empty pieces, dropped here.
std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    for (std::string_view t : SplitAt(text, ' ')) {
        if (!t.empty()) tokens.push_back(t);
    }
    return tokens;
}

std::string Join(const std::vector<std::string_view>& tokens, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to; ++i) {
        if (!out.empty()) out += ' ';
        out.append(tokens[i]);
    }
    return out;
}

// A frame's value: the picture text and, when the last four tokens are
// numbers, the rectangle x y w h of the picture.
std::unique_ptr<CAniFrame> ParseFrame(std::string_view value, CPictureCache& pictures, const char* file,
                                      int line) {
    std::vector<std::string_view> tokens = Tokens(value);
    if (tokens.empty()) {
        LogDataLine(file, line, "empty frame");
        return nullptr;
    }
    size_t pictureEnd = tokens.size();
    I64 n[4] = {0, 0, 0, 0};
    bool hasRect = false;
    // A solid colour takes two tokens and a file name one, so a rectangle is looked for from six
    // or five tokens on. "button.png 0 0 32 16" has five: the last four parse and one is left as
    // the picture.
    size_t pictureTokens = tokens[0][0] == '#' ? 2 : 1;
    if (tokens.size() >= pictureTokens + 4) {
        hasRect = true;
        for (int i = 0; i < 4; ++i) hasRect = hasRect && ParseNumber(tokens[tokens.size() - 4 + i], n[i]);
        if (hasRect) pictureEnd = tokens.size() - 4;
    }
    const CDataPicture* picture = pictures.Get(Join(tokens, 0, pictureEnd), file, line);
    if (!picture) return nullptr;
    if (!hasRect) return std::make_unique<CAniFrame>(picture, nullptr);
    // The sums are checked as 64-bit values before narrowing to LONG. A bad rectangle costs the
    // frame its rectangle, not its picture.
    if (n[0] < 0 || n[1] < 0 || n[2] <= 0 || n[3] <= 0 || n[0] + n[2] > 0x7FFFFFFF || n[1] + n[3] > 0x7FFFFFFF) {
        LogDataLine(file, line, "bad frame rectangle");
        return std::make_unique<CAniFrame>(picture, nullptr);
    }
    RECT rect{static_cast<LONG>(n[0]), static_cast<LONG>(n[1]), static_cast<LONG>(n[0] + n[2]),
              static_cast<LONG>(n[1] + n[3])};
    return std::make_unique<CAniFrame>(picture, &rect);
}

struct Section {
    std::string title;
    int line = 0;
    // -1 means no usable count was given; Load then derives one from the highest frame index.
    I64 frames = -1;
    std::map<I64, std::pair<std::string, int>> frameValues;  // index -> value, line
};

}  // namespace

const CDataPicture* CPictureCache::Get(std::string_view text, const char* where, int line) {
    text = Trim(text);
    std::string key = !text.empty() && text[0] == '#' ? std::string(text) : FileKey(std::string(text).c_str());
    auto it = m_pictures.find(key);
    if (it != m_pictures.end()) return it->second.get();
    std::unique_ptr<CDataPicture> picture = CDataPicture::Parse(text, where, line);
    // A failed parse is not remembered, so the same bad text is parsed again on the next request.
    if (!picture) return nullptr;
    return m_pictures.emplace(key, std::move(picture)).first->second.get();
}

// When the key is taken, the earlier picture stays and the one passed in is destroyed, so callers
// must go on with the returned pointer.
const CDataPicture* CPictureCache::Adopt(const std::string& key, std::unique_ptr<CDataPicture> picture) {
    auto it = m_pictures.find(key);
    if (it != m_pictures.end()) return it->second.get();
    return m_pictures.emplace(key, std::move(picture)).first->second.get();
}

bool CAniFile::Load(const char* name, CPictureCache& pictures) {
    std::vector<IniEntry> entries;
    if (!ReadIniFile(name, entries)) return false;
    std::vector<Section> sections;
    for (const IniEntry& e : entries) {
        // Only neighbouring entries are merged: a title that comes back after another section
        // starts a new Section, which the emplace below then rejects as repeated.
        if (sections.empty() || sections.back().title != e.section) sections.push_back(Section{e.section, e.line, -1, {}});
        Section& s = sections.back();
        I64 index = 0;
        if (e.key == "frames") {
            if (!ParseNumber(e.value, s.frames) || s.frames < 0 || s.frames > 10000) {
                LogDataLine(name, e.line, "bad frame count");
                s.frames = -1;
            }
        } else if (e.key.compare(0, 5, "frame") == 0 && e.key.size() > 5 && ParseNumber(e.key.substr(5), index) &&
                   index >= 0 && index < 10000) {
            s.frameValues[index] = {e.value, e.line};
        } else {
            LogDataLine(name, e.line, "unknown key");
        }
    }
    for (Section& s : sections) {
        // Without a count, Frame0 and Frame2 give 3 frames, with a placeholder for 1. With
        // Frames=2, values numbered 2 and up are ignored.
        I64 count = s.frames >= 0 ? s.frames : (s.frameValues.empty() ? 0 : s.frameValues.rbegin()->first + 1);
        auto ani = std::make_unique<CDataAni>(s.title);
        for (I64 i = 0; i < count; ++i) {
            auto it = s.frameValues.find(i);
            std::unique_ptr<CAniFrame> frame;
            if (it == s.frameValues.end()) {
                LogDataLine(name, s.line, "a frame of the section is missing");
            } else {
                frame = ParseFrame(it->second.first, pictures, name, it->second.second);
            }
            // A missing or bad frame keeps its place, as an empty picture.
            if (!frame) frame = std::make_unique<CAniFrame>(pictures.Get("#00000000 1x1", name, s.line), nullptr);
            ani->AddFrame(std::move(frame));
        }
        std::string key = LowerKey(s.title);
        if (!m_anis.emplace(key, std::move(ani)).second) LogDataLine(name, s.line, "title repeated; the first one counts");
    }
    return true;
}

CDataAni* CAniFile::Find(const char* title) const {
    if (!title) return nullptr;
    // The buffer belongs to the thread and is reused between calls, so concurrent lookups do not
    // share it.
    thread_local std::string key;
    LowerKeyInto(title, key);
    auto it = m_anis.find(key);
    return it == m_anis.end() ? nullptr : it->second.get();
}

}  // namespace platform::data
