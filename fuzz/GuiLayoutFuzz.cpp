// Arbitrary bytes as the GUI library's layout file: its sections are looked
// up by the bracketed names the bytes hold, as a dialog's ("[<id>]") and a
// control's ("[<dialog id>-<id>]") layouts, and turned into places.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "FuzzClientFolder.h"
#include "platform/gui/GuiLayout.h"
#include "platform/gui/LayoutPlace.h"

namespace {

using namespace platform::gui;

const char* const kKeys[] = {"x",        "y",         "w",         "h",      "AniSection", "OffsetX",
                             "OffsetY",  "FontColor", "FontSize",  "Format", "Frame",      "Moveable",
                             "MultiLine", "Sound",    "Tip",       "Exempt", "CloseMode"};

// Every key is read as text, a number or a hex number, by turns that move
// from one layout to the next.
void UseLayout(const CJxLayout* layout, const RECT& rect) {
    static unsigned s_turn = 0;
    if (!layout) return;
    ++s_turn;
    for (size_t i = 0; i < sizeof kKeys / sizeof kKeys[0]; ++i) {
        const char* key = kKeys[i];
        switch ((s_turn + i) % 3) {
        case 0: (void)layout->GetValue(key); break;
        case 1: (void)layout->GetInt(key, -1); break;
        default: (void)layout->GetHex(key, 0); break;
        }
    }
    (void)layout->GetAniSection();
    (void)layout->GetOffsetX();
    (void)layout->GetOffsetY();
    (void)PlaceFromLayout(rect, layout, POINT{100, 50});
}

// The names between '[' and ']' at the starts of lines, at most a few.
std::vector<std::string> BracketedNames(const std::string& text) {
    std::vector<std::string> names;
    size_t pos = 0;
    while (pos < text.size() && names.size() < 8) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        if (text[pos] == '[') {
            size_t close = text.find(']', pos);
            names.push_back(text.substr(pos + 1, (close == std::string::npos || close > end ? end : close) - pos - 1));
        }
        pos = end + 1;
    }
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzkit::MakeClientFolder("guilayout");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    fuzzkit::PutFile("ini/newGui.ini", data, size);
    CJxLayoutFile layouts;
    layouts.Load("ini/newGui.ini");
    const RECT rect{10, 20, 110, 70};
    for (const std::string& name : BracketedNames(text)) {
        // "<a>-<b>" names a control of dialog a, "<a>" a dialog. The section
        // found by that id is read (into the template's place), or else the
        // one found by the name: one read a name, as both are one section.
        char* end = nullptr;
        const long first = std::strtol(name.c_str(), &end, 10);
        const std::shared_ptr<const CJxLayout> byId =
            end && *end == '-' ? layouts.GetCtrlLayout(static_cast<int>(first), std::atoi(end + 1))
                               : layouts.GetWindowLayout(static_cast<int>(first));
        const std::shared_ptr<const CJxLayout> byName = layouts.GetSection(name);
        UseLayout(byId ? byId.get() : byName.get(), byId ? rect : RECT{0, 0, 10, 10});
    }
    return 0;
}
