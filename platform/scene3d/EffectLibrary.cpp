/*
 * Turns effect names into definitions for the code that plays them. The first lookup parses the
 * data file into a table keyed by lower-case name; a name missing there gets a definition made on
 * the spot and kept in a second table. One mutex guards both tables, but callers use the returned
 * references after it is released, so a definition must neither change nor be freed once it has
 * been handed out.
 */
#include "platform/scene3d/EffectLibrary.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/data/DataFile.h"

namespace platform::scene3d {

namespace {

constexpr const char* kEffectFile = "data/effect.ini";
constexpr int kMaxFrames = 100000;

struct Library {
    std::mutex mutex;
    bool loaded = false;
    std::unordered_map<std::string, std::unique_ptr<EffectDef>> defined;  // by lower-case name
    std::unordered_map<std::string, std::unique_ptr<EffectDef>> made;     // names without a section
};

Library& Lib() {
    static Library* lib = new Library;  // lives until the process ends
    return *lib;
}

// Applies one key to the definition of its section. A value that cannot be used is logged and
// leaves the field as it was, except for Loop, where anything but a nonzero number quietly means
// false.
void SetKey(EffectDef& def, std::string_view key, std::string_view value, int line) {
    const std::string k = platform::data::LowerKey(key);
    I64 number = 0;
    if (k == "frames") {
        // Keeps frames at 1 or more, which the effect sets rely on when they clamp a frame to
        // frames - 1. Larger numbers are cut to kMaxFrames before the cast to int.
        if (platform::data::ParseNumber(value, number) && number > 0)
            def.frames = static_cast<int>(std::min<I64>(number, kMaxFrames));
        else
            platform::data::LogDataLine(kEffectFile, line, "Frames is not a positive number");
    } else if (k == "loop") {
        def.loop = platform::data::ParseNumber(value, number) && number != 0;
    } else if (k == "ani") {
        const size_t bar = value.find('|');
        if (bar == std::string_view::npos) {
            platform::data::LogDataLine(kEffectFile, line, "Ani is not <file>|<title>");
            return;
        }
        def.aniFile = std::string(platform::data::Trim(value.substr(0, bar)));
        def.aniTitle = std::string(platform::data::Trim(value.substr(bar + 1)));
    } else if (k == "colour") {
        std::string hex(value);
        char* end = nullptr;
        // The whole value has to parse: 80ff0000 gives red with alpha 0x80, while 80ff00zz stops
        // at the first z and is refused.
        const unsigned long v = std::strtoul(hex.c_str(), &end, 16);
        if (end && *end == 0 && !hex.empty())
            def.colour = static_cast<DWORD>(v);
        else
            platform::data::LogDataLine(kEffectFile, line, "Colour is not hexadecimal");
    } else {
        platform::data::LogDataLine(kEffectFile, line, "unknown key");
    }
}

// The caller must hold the library's mutex.
void Load(Library& lib) {
    // Definitions handed out stay valid: a reload keeps the old ones aside.
    static std::vector<std::unique_ptr<EffectDef>>* retired = new std::vector<std::unique_ptr<EffectDef>>;
    // Moving the pointers leaves each EffectDef at its address, so effects already playing go on
    // with the old values after a reload.
    for (auto* table : {&lib.defined, &lib.made})
        for (auto& entry : *table) retired->push_back(std::move(entry.second));
    lib.defined.clear();
    lib.made.clear();
    // Set before the file is read, so that a file that cannot be read is not tried again at every
    // lookup, but only by ReloadEffects.
    lib.loaded = true;
    std::string text;
    if (!platform::data::ReadDataText(kEffectFile, text)) return;
    EffectDef* current = nullptr;
    for (const platform::data::DataLine& line : platform::data::SplitDataLines(text)) {
        const std::string_view t = platform::data::Trim(line.text);
        if (t.empty() || t[0] == ';') continue;
        if (t.front() == '[') {
            const size_t close = t.find(']');
            if (close == std::string_view::npos || close == 1) {
                platform::data::LogDataLine(kEffectFile, line.number, "bad section line");
                // Without this the keys below a bad section line would land in the section before
                // it; now they are logged and skipped.
                current = nullptr;
                continue;
            }
            auto def = std::make_unique<EffectDef>();
            def->name = std::string(t.substr(1, close - 1));
            current = def.get();
            // A later section whose name differs at most in case replaces the earlier one whole;
            // their keys are not merged.
            lib.defined[platform::data::LowerKey(def->name)] = std::move(def);
            continue;
        }
        const size_t eq = t.find('=');
        if (!current || eq == std::string_view::npos) {
            platform::data::LogDataLine(kEffectFile, line.number, "line outside a section or without '='");
            continue;
        }
        SetKey(*current, platform::data::Trim(t.substr(0, eq)), platform::data::Trim(t.substr(eq + 1)),
               line.number);
    }
    // Zero stands for "no colour given", so a section that writes Colour=0 also gets the colour of
    // its name.
    for (auto& entry : lib.defined)
        if (entry.second->colour == 0) entry.second->colour = ColourOfName(entry.second->name.c_str());
}

}  // namespace

// Hashes the name with 32-bit FNV-1a and scales the low three bytes into the channels: a byte of
// 0x80 becomes 64 + 128 * 191 / 255 = 159. The hash is case-sensitive, unlike the lookup by name.
DWORD ColourOfName(const char* name) {
    uint32_t h = 2166136261u;
    for (const char* p = name ? name : ""; *p; ++p) h = (h ^ static_cast<unsigned char>(*p)) * 16777619u;
    // Each channel between 0x40 and 0xff, so the ring is never dark.
    const uint32_t r = 0x40 + (h & 0xff) * 0xbf / 0xff, g = 0x40 + ((h >> 8) & 0xff) * 0xbf / 0xff,
                   b = 0x40 + ((h >> 16) & 0xff) * 0xbf / 0xff;
    return 0xff000000u | (r << 16) | (g << 8) | b;
}

const EffectDef& FindEffect(const char* name) {
    Library& lib = Lib();
    std::lock_guard<std::mutex> lock(lib.mutex);
    if (!lib.loaded) Load(lib);
    const std::string key = platform::data::LowerKey(name ? name : "");
    auto found = lib.defined.find(key);
    if (found != lib.defined.end()) return *found->second;
    auto made = lib.made.find(key);
    if (made != lib.made.end()) return *made->second;
    auto def = std::make_unique<EffectDef>();
    def->name = name ? name : "";
    // The spelling of the first request decides the colour; later requests in another case find
    // this same entry.
    def->colour = ColourOfName(def->name.c_str());
    return *lib.made.emplace(key, std::move(def)).first->second;
}

void ReloadEffects() {
    Library& lib = Lib();
    std::lock_guard<std::mutex> lock(lib.mutex);
    Load(lib);
}

}  // namespace platform::scene3d
