// The character dialogs the main window reaches.
#include "ui/character/DlgSetupHotkey.h"
#include "ui/character/DlgSkillTabs.h"
#include "ui/character/DlgHeads.h"
#include "ui/character/DlgXpBar.h"

// Like the other getters here, builds its dialog on the first call and returns that same object
// afterwards. Callers share it by reference and must not delete it.
CDlgXpBar& GetDlgXpBar() {
    static CDlgXpBar s_dlg;
    return s_dlg;
}

CDlgSetupHotkey& GetDlgSetupHotkey() {
    static CDlgSetupHotkey s_dlg;
    return s_dlg;
}

CDlgSkillTabs& GetDlgSkillTabs() {
    static CDlgSkillTabs s_dlg;
    return s_dlg;
}

CDlgRoleHead& GetDlgRoleHead() {
    static CDlgRoleHead s_dlg;
    return s_dlg;
}

CDlgTargetHead& GetDlgTargetHead() {
    static CDlgTargetHead s_dlg;
    return s_dlg;
}
