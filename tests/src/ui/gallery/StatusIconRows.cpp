// Gallery rows of the status icon bars.
#include "gui/MyButton.h"
#include "hero/Hero.h"
#include "platform/core/Clock.h"
#include "platform/ui/Input.h"
#include "role/RoleStatus.h"
#include "tests/support/GalleryKit.h"
#include "ui/character/DlgHeads.h"
#include "ui/main/StatusIconBar.h"
#include "ui/main/StatusIconValues.h"

GALLERY_ROW(CStatusIconBar, "the hero's statuses beside the head portrait, expanded, the tip of one") {
    // Statuses of every value kind, with their timed records as the server
    // gives them: a blessing (1:40 left), a seal, a training bonus, a shield,
    // flying for 12 s and a mana shield of 850.
    const DWORD dwNow = timeGetTime();
    g_objHero.AddStatusTimer(StatusMask(100), CPlayer::CStatusInfo{dwNow + 100000, 0, ""});
    g_objHero.AddStatusTimer(StatusMask(24), CPlayer::CStatusInfo{dwNow + 3725000, 0, ""});
    g_objHero.AddStatusTimer(StatusMask(96), CPlayer::CStatusInfo{dwNow - 12000, 0, ""});
    g_objHero.AddStatusTimer(StatusMask(22), CPlayer::CStatusInfo{dwNow + 60000, 850, ""});
    for (int nBit : {100, 94, 24, 96, 22}) g_objHero.AddStatus(StatusMask(nBit));
    g_bStatusIconMode = TRUE;
    g_nStatusIconModeLevel = 45;
    kit.AtEnd([] {
        g_bStatusIconMode = FALSE;
        g_nStatusIconModeLevel = 0;
    });
    kit.RunFrames(3);
    // Seven icons: the anchor opens the second row; the cursor rests on the blessing.
    CStatusIconBar* pBar = GetStatusIconBar();
    RECT rcAnchor{0, 0, 0, 0};
    pBar->GetAnchor()->GetWindowRect(&rcAnchor);
    kit.Shell().ClickScreen((rcAnchor.left + rcAnchor.right) / 2, (rcAnchor.top + rcAnchor.bottom) / 2);
    const CIconBarItem* pBlessing = pBar->FindItem(0x400, 0);
    if (pBlessing) SetCursorPos(pBlessing->m_rcIcon.left + 8, pBlessing->m_rcIcon.top + 8);
    kit.RunFrames(2);
    return &GetDlgRoleHead();
}
