// Gallery rows of the small prompts.
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "creatures/PairActionManager.h"
#include "items/SacrificeRequester.h"
#include "role/Player.h"
#include "role/RoleStatus.h"
#include "ui/main/DlgMain.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgStarProgressReward.h"
#include "ui/system/SystemDialogs.h"

GALLERY_ROW(CDlgSacrificeRequest, "the server's sacrifice request (command 1472) for seven stars, silver short of the fee") {
    // The sacrifice window last read seven stars' progress from the server.
    auto progress = [](DWORD dwProgress) {
        GetSacrificeMgr()->SetSecond(dwProgress);
        CDlgStarProgressReward& reward = GetDlgStarProgressReward();
        reward.ShowWindow(SW_SHOW);
        reward.ShowWindow(SW_HIDE);
    };
    progress(7);
    kit.AtEnd([progress] { progress(0); });
    kit.Command(1472);
    kit.RunFrames(2);
    return &GetDlgSacrificeRequest();
}

GALLERY_ROW(CDlgTextInput, "the booth's shout button (command 96), a shout typed") {
    kit.Command(96);
    kit.TypeInto(GetDlgTextInput(), CDlgTextInput::IDC_TEXT, "Fine goods, fair prices!");
    kit.RunFrames(2);
    return &GetDlgTextInput();
}

GALLERY_ROW(CDlgNextDayReward, "the notice on the eve of the fourteenth day of holding the territory") {
    CDlgNextDayReward& notice = GetDlgNextDayReward();
    notice.ShowWindow(SW_SHOW);
    notice.SetInfo(13, "Seal of the Hall", 100);
    kit.RunFrames(2);
    return &notice;
}

GALLERY_ROW(CDlgPageBar, "the chat insert window's emote button (command 665) at a place, the cursor on an emote") {
    kit.Command(665, (300u << 16) | 200u);
    CDlgPageBar& bar = GetDlgPageBar();
    RECT rc{};
    bar.GetWindowRect(&rc);
    kit.Shell().MoveGui(rc.left + 10, rc.top + 10);
    kit.RunFrames(2);
    return &bar;
}

GALLERY_ROW(CDlgOkCancelHelp, "the training time question (command 1214 with 0) with two minutes and five seconds left") {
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
    kit.AddPlayer(kInviter, "Lin")->m_Info.nSex = 2;
    testkit::PacketWriter w(2100);
    w.U32(kInviter).U32(testkit::GalleryKit::HERO_ID).U8(0).U8(2).U8(0).U8(0).U32(0).U32(0).U32(0xFFFFFFFF);
    kit.Receive(w.Build());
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
    kit.AtEnd([] {
        GetDlgContinueGame().ShowWindow(SW_HIDE);
        GetDlgMain().SetMode(0);
        g_objHero.ClearStatus(StatusMask(74));
    });
    kit.Command(129, 1);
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
        if (bShow) {
            g_objHero.AddStatus(StatusMask(3));
        } else {
            g_objHero.ClearStatus(StatusMask(3));
        }
        GetDlgFlightHeight().ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    });
}
