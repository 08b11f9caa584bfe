// Gallery rows of the main interface's small windows.
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "shell/MyShellDlg.h"
#include "tests/support/GalleryKit.h"
#include "ui/main/DlgCountdownPrompt.h"
#include "ui/main/DlgTimedNotice.h"

GALLERY_ROW(CDlgTimedNotice, "game logic posts notice 7 (the castle gate opens) with the values 3 and 12") {
    PostCmd1126(7, (12 << 16) | 3);
    kit.RunFrames(3);
    return &GetDlgTimedNotice();
}

GALLERY_ROW(CDlgCountdownPrompt, "the main window's family-rank button after command 3412, for Rook's request 7") {
    g_objHero.m_objCountdownRequest = CHero::CCountdownRequest{4242, 7, "Rook"};
    kit.Command(3412);
    // The button's click as the framework hands it to the main window.
    ::SendMessageA(g_pShellDlg->GetSafeHwnd(), WM_COMMAND, 1628, 0);
    kit.RunFrames(2);
    return &GetDlgCountdownPrompt();
}
