// Arbitrary bytes as the GUI library's files: a dialog template (as text and
// as "res/<id>.dlg") and the layout file, whose sections are then looked up
// for the template's dialog and controls, by the bracketed names the bytes
// hold, and turned into places.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzClientFolder.h"
#include "platform/gui/DialogTemplate.h"
#include "platform/gui/GuiLayout.h"
#include "platform/gui/LayoutPlace.h"

namespace {

using namespace platform::gui;

const char* const kKeys[] = {"x",        "y",         "w",         "h",      "AniSection", "OffsetX",
                             "OffsetY",  "FontColor", "FontSize",  "Format", "Frame",      "Moveable",
                             "MultiLine", "Sound",    "Tip",       "Exempt", "CloseMode"};

void UseLayout(const CJxLayout* layout, const RECT& rect) {
    if (!layout) return;
    for (const char* key : kKeys) {
        (void)layout->GetValue(key);
        (void)layout->GetInt(key, -1);
        (void)layout->GetHex(key, 0);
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
    while (pos < text.size() && names.size() < 16) {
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
    fuzzkit::MakeClientFolder("gui");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);

    DialogTemplate parsed;
    ParseDialogTemplate(text, "fuzz", parsed);
    for (const CtrlTemplate& ctrl : parsed.vecCtrl) {
        if (parsed.FindCtrl(ctrl.nId) == nullptr) __builtin_trap();
        (void)CtrlKindName(ctrl.nKind);
    }

    if (!fuzzkit::PutFile("res/7.dlg", data, size)) return 0;
    DialogTemplate loaded;
    LoadDialogTemplate(7, loaded);

    if (!fuzzkit::PutFile("ini/newGui.ini", data, size)) return 0;
    CJxLayoutFile layouts;
    layouts.Load("ini/newGui.ini");
    for (const DialogTemplate* dialog : {&parsed, &loaded}) {
        UseLayout(layouts.GetWindowLayout(dialog->nId).get(), dialog->rect);
        for (size_t i = 0; i < dialog->vecCtrl.size() && i < 64; ++i) {
            const CtrlTemplate& ctrl = dialog->vecCtrl[i];
            UseLayout(layouts.GetCtrlLayout(dialog->nId, ctrl.nId).get(), ctrl.rect);
        }
    }
    for (const std::string& name : BracketedNames(text)) UseLayout(layouts.GetSection(name).get(), RECT{0, 0, 10, 10});
    return 0;
}
