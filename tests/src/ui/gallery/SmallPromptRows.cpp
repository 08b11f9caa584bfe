// Gallery rows of the small prompts.
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "creatures/PairActionManager.h"
#include "items/SacrificeRequester.h"
#include "role/Player.h"
#include "role/RoleStatus.h"
#include "ui/main/DlgMain.h"
#include "gui/DlgContinuePrompt.h"
#include "gui/SmallPrompts.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgStarProgressReward.h"
#include "ui/system/DlgSmallPrompt.h"
#include "ui/system/SystemDialogs.h"
#include "views/OnlineTimeReminder.h"

// Raises each small prompt from the trigger that its row names, and returns the window for the
// gallery. Most rows send a command, while others feed a packet, post a tree of script data, set
// the hero's status or show the window directly. Any state a prompt reads is set before its
// trigger, and frames are run before the return so that the window has caught up. Rows that change
// shared state register its undoing with AtEnd.
GALLERY_ROW(CDlgSacrificeRequest, "the server's sacrifice request (command 1472) for seven stars, silver short of the fee") {
    // The sacrifice window last read seven stars' progress from the server.
    auto progress = [](DWORD dwProgress) {
        // The value is stored first because the window takes it over when shown. It is hidden
        // again at once, since only what it has read matters to the request.
        GetSacrificeMgr()->SetSecond(dwProgress);
        CDlgStarProgressReward& reward = GetDlgStarProgressReward();
        reward.ShowWindow(SW_SHOW);
        reward.ShowWindow(SW_HIDE);
    };
    progress(7);
    // Clearing needs the same show and hide, or the window would keep the seven it read.
    kit.AtEnd([progress] { progress(0); });
    kit.Command(1472);
    kit.RunFrames(2);
    return &GetDlgSacrificeRequest();
}

GALLERY_ROW(CDlgTextInput, "the booth's shout button (command 96), a shout typed") {
    kit.Command(96);
    // The text can be typed only after the command has opened the input window.
    kit.TypeInto(GetDlgTextInput(), CDlgTextInput::IDC_TEXT, "Fine goods, fair prices!");
    kit.RunFrames(2);
    return &GetDlgTextInput();
}

GALLERY_ROW(CDlgNextDayReward, "the notice on the eve of the fourteenth day of holding the territory") {
    CDlgNextDayReward& notice = GetDlgNextDayReward();
    notice.ShowWindow(SW_SHOW);
    // Thirteen days are counted so far, which makes the coming day the fourteenth.
    notice.SetInfo(13, "Seal of the Hall", 100);
    kit.RunFrames(2);
    return &notice;
}

GALLERY_ROW(CDlgPageBar, "the chat insert window's emote button (command 665) at a place, the cursor on an emote of the second row") {
    // The place travels as two 16-bit halves of one value: 300 in the high half and 200 in the low
    // half.
    kit.Command(665, (300u << 16) | 200u);
    CDlgPageBar& bar = GetDlgPageBar();
    RECT rc{};
    // The rectangle is read after the command has placed the bar. From its corner the pointer goes
    // 76 right and 44 down, which is 12 pixels into column 2, row 1 of the 32-pixel cells,
    // counting from zero. The twelfth emote has index 11, so a row holds nine: 9 + 2 = 11.
    bar.GetWindowRect(&rc);
    // The cell of the twelfth emote: its tip stands above it, inside the bar.
    kit.Shell().MoveAsApplication(rc.left + 2 * 32 + 12, rc.top + 32 + 12);
    kit.RunFrames(2);
    return &bar;
}

GALLERY_ROW(CDlgOkCancelHelp, "the training time question (command 1214 with 0) with two minutes and five seconds left") {
    // The time is in seconds, 2 * 60 + 5 = 125, and must be set before the command raises the
    // question.
    g_objHero.SetToggleValue(125);
    kit.AtEnd([] { g_objHero.SetToggleValue(0); });
    kit.Command(1214, 0);
    kit.RunFrames(2);
    return &GetDlgOkCancelHelp();
}

GALLERY_ROW(CDlgOkModifyHelp, "the hero's head portrait's settings notice (command 223 with 1)") {
    kit.Command(223, 1);
    kit.RunFrames(2);
    return &GetDlgOkModifyHelp();
}

GALLERY_ROW(CDlgTwoLinePrompt, "the server's confirmation of a ceremony (message 1129 with 1011)") {
    PostCmd1129(1011);
    kit.RunFrames(2);
    return &GetDlgTwoLinePrompt();
}

GALLERY_ROW(CDlgThreeLinePrompt, "a player beside the hero invites it to dance (the server's pair message, action 0)") {
    constexpr OBJID kInviter = 1000901;
    // The inviter must be in the scene before the message arrives, since the message names it only
    // by its id.
    kit.AddPlayer(kInviter, "Lin")->m_Info.nSex = 2;
    testkit::PacketWriter w(2100);
    // The writes follow the message's field order and widths, the inviter's id before the hero's.
    // A changed width would shift every field after it.
    w.U32(kInviter).U32(testkit::GalleryKit::HERO_ID).U8(0).U8(2).U8(0).U8(0).U32(0).U32(0).U32(0xFFFFFFFF);
    kit.Receive(w.Build());
    // The invitation is held by a global manager, so it is dropped when the row ends.
    kit.AtEnd([] { GetPairActionManager()->Reset(); });
    kit.RunFrames(3);
    return &GetDlgThreeLinePrompt();
}

GALLERY_ROW(CDlgEndAction, "a paired action under way (command 1971 with 1)") {
    kit.Command(1971, 1);
    kit.RunFrames(2);
    return &GetDlgEndAction();
}

GALLERY_ROW(CDlgContinueGame, "the exit question's countdown (command 129 with 1) two seconds in") {
    // Besides hiding the window, the row puts back the main window's mode and clears status 74 on
    // the hero, so that no exit stays under way.
    kit.AtEnd([] {
        GetDlgContinueGame().ShowWindow(SW_HIDE);
        GetDlgMain().SetMode(0);
        g_objHero.ClearStatus(StatusMask(74));
    });
    kit.Command(129, 1);
    // The clock is moved by 2000 milliseconds only after the countdown has begun, so the row shows
    // two seconds gone without waiting for them.
    kit.Shell().Clock().Advance(2000);
    kit.RunFrames(2);
    return &GetDlgContinueGame();
}

GALLERY_ROW(CDlgTaskNextStep, "the god-blessing task's next step (command 3928 with 1)") {
    kit.Command(3928, 1);
    kit.RunFrames(2);
    return &GetDlgTaskNextStep();
}

GALLERY_ROW(CDlgFlightHeight, "a hero flying low with its rise ready (status 3)") {
    g_objHero.m_idRiseCoolKey = 9101;
    g_objHero.AddStatus(StatusMask(3));
    kit.AtEnd([] {
        g_objHero.ClearStatus(StatusMask(3));
        g_objHero.m_idRiseCoolKey = 0;
    });
    kit.RunFrames(2);
    // The main panel shows the window in every frame while the hero flies
    // low: hidden, the hero has landed; shown again, it takes off.
    return testkit::GalleryWindow(&GetDlgFlightHeight(), [](bool bShow) {
        // The status changes along with the window. With the window alone, a hide would last only
        // until the next frame, when the main panel would show it again.
        if (bShow) {
            g_objHero.AddStatus(StatusMask(3));
        } else {
            g_objHero.ClearStatus(StatusMask(3));
        }
        GetDlgFlightHeight().ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    });
}

namespace {

// A value tree of numbered entries, as the script streams post it.
void PostScriptStep(DWORD dwCmd, std::initializer_list<std::pair<int, int>> ints, int nTextIndex, const char* pszText) {
    CMyData data;
    char szKey[32];
    for (const auto& entry : ints) {
        // Each number is stored under its index: the entry {5, 1001} becomes "5_MY_DATA_INT_INDEX"
        // with the value 1001. The buffer of 32 holds the 18 fixed characters, the longest 32-bit
        // number and the end mark.
        std::snprintf(szKey, sizeof szKey, "%d_MY_DATA_INT_INDEX", entry.first);
        data[szKey].SetInt(entry.second);
    }
    // The text uses the same key pattern as the numbers, so its index must not also occur among
    // them, or both would land on one entry.
    std::snprintf(szKey, sizeof szKey, "%d_MY_DATA_INT_INDEX", nTextIndex);
    data[szKey].SetString(pszText);
    PostCmdData(dwCmd, data);
}

}  // namespace

GALLERY_ROW(CDlgContinuePrompt, "a script step's question (data command 4034): its text and the continue button") {
    PostScriptStep(4034, {{5, 1001}}, 8, "The gate groans open. Step through into the old keep?");
    kit.RunFrames(2);
    kit.AtEnd([] { GetDlgContinuePrompt().ShowWindow(SW_HIDE); });
    return &GetDlgContinuePrompt();
}

GALLERY_ROW(CDlgPortraitMessage, "a script step's portrait message (data command 4035) for seven seconds") {
    // Entry 11 is the showing time in milliseconds, 7000 for seven seconds, and the text goes in
    // at index 8.
    PostScriptStep(4035, {{6, 300}, {7, 180}, {10, 3003}, {11, 7000}}, 8,
                   "Welcome, traveller. The ferryman waits at the ford.");
    kit.RunFrames(2);
    kit.AtEnd([] { GetDlgPortraitMessage().ShowWindow(SW_HIDE); });
    return &GetDlgPortraitMessage();
}

GALLERY_ROW(CDlgSmallPrompt, "the throw prompt (command 4041 with 1): its throw button") {
    kit.Command(4041, 1);
    kit.RunFrames(2);
    kit.AtEnd([] { GetDlgSmallPrompt().ShowWindow(SW_HIDE); });
    return &GetDlgSmallPrompt();
}

GALLERY_ROW(CDlgLinkMessage, "the online-time reminder (command 4239) after three hours of play: half gains and the link") {
    COnlineTimeReminder* pReminder = GetOnlineTimeReminder();
    pReminder->SetEnabled(1);
    // The time is in seconds: 11000 is 3 hours, 3 minutes and 20 seconds, just past the three-hour
    // mark at 10800. It is set before the command, so that the reminder finds it.
    pReminder->SetOnlineTime(11000, 0);
    kit.AtEnd([pReminder] {
        pReminder->Reset();
        GetDlgLinkMessage().ShowWindow(SW_HIDE);
    });
    kit.Command(4239);
    kit.RunFrames(2);
    return &GetDlgLinkMessage();
}
