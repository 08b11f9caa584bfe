// Arbitrary bytes as a dialog template file ("res/<id>.dlg"), loaded by its
// reader; every control is found again by its id and named by its kind.
#include <cstdint>

#include "FuzzClientFolder.h"
#include "platform/gui/DialogTemplate.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzkit::MakeClientFolder("dialogs");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16) return 0;
    fuzzkit::PutFile("res/7.dlg", data, size);
    platform::gui::DialogTemplate loaded;
    platform::gui::LoadDialogTemplate(7, loaded);
    if (loaded.nId != 7) __builtin_trap();
    for (const platform::gui::CtrlTemplate& ctrl : loaded.vecCtrl) {
        if (loaded.FindCtrl(ctrl.nId) == nullptr) __builtin_trap();
        (void)platform::gui::CtrlKindName(ctrl.nKind);
    }
    return 0;
}
