// Gallery rows of the chat bar, its channel selector and its list of recent
// private targets.
#include "hero/Hero.h"
#include "tests/support/GalleryKit.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/chat/DlgChatContacts.h"
#include "ui/chat/DlgChatReport.h"
#include "ui/main/DlgEmoteSelect.h"
#include "ui/main/DlgMain.h"
#include "ui/chat/DlgInputBox.h"
#include "ui/chat/DlgNameDropList.h"
#include "ui/chat/DlgRequestReply.h"

namespace {

// The bar with a private target and a line half typed.
CDlgChatBar& TypedBar(testkit::GalleryKit& kit) {
    g_objHero.SetName("Varn");
    CDlgChatBar& bar = GetDlgChatBar();
    bar.Reset();
    kit.AtEnd([] { GetDlgChatBar().Reset(); });
    bar.SetTarget("Tamsin", 5002);
    kit.TypeInto(bar, CDlgChatBar::IDC_INPUT, "meet me at the bridge");
    bar.SetExperienceText("Exp 42.5%");
    return bar;
}

}  // namespace

GALLERY_ROW(CDlgChatBar, "the game starts; a private target is picked and a line typed into the input") {
    return &TypedBar(kit);
}

GALLERY_ROW(CDlgChatChannelSel, "the chat bar's channel button") {
    CDlgChatBar& bar = TypedBar(kit);
    kit.ClickCtrl(bar, CDlgChatBar::IDC_CHANNEL);
    kit.RunFrames(2);
    return &bar.m_dlgChannelSel;
}

GALLERY_ROW(CDlgChatReportList, "three private targets kept with the bar's V button, then its TARGET button") {
    CDlgChatBar& bar = TypedBar(kit);
    for (const char* pszName : {"Tamsin", "Osric", "Bryony"}) {
        bar.SetTargetText(pszName);
        kit.ClickCtrl(bar, CDlgChatBar::IDC_ADD_TARGET);
    }
    kit.ClickCtrl(bar, CDlgChatBar::IDC_TARGET_LIST);
    kit.ClickCtrl(bar, CDlgChatBar::IDC_TARGET_LIST);
    kit.RunFrames(2);
    return &GetDlgChatReportList();
}

GALLERY_ROW(CDlgRequestReply, "a friend request from the server (command 1052)") {
    g_objHero.SetName("Varn");
    g_objHero.m_strSideRequestText[0] = "Tamsin would like to add you as a friend. Will you accept her?";
    g_objHero.m_dwSideRequestValue[0] = 3000123;
    g_objHero.SetFriendRequesterName("Tamsin", 0);
    kit.AtEnd([] {
        g_objHero.m_strSideRequestText[0].clear();
        g_objHero.m_dwSideRequestValue[0] = 0;
        g_objHero.SetFriendRequesterName("", 0);
        GetDlgRequestReply().ShowWindow(SW_HIDE);
    });
    kit.Command(1052, 0);
    kit.RunFrames(2);
    return &GetDlgRequestReply();
}

GALLERY_ROW(CDlgInputBox, "the server asks for a line (command 3115); a name typed") {
    kit.Command(3115, 0);
    kit.TypeInto(GetDlgInputBox(), CDlgInputBox::IDC_TEXT, "Osric");
    kit.AtEnd([] { GetDlgInputBox().ShowWindow(SW_HIDE); });
    return &GetDlgInputBox();
}

GALLERY_ROW(CDlgInputTwiceBox, "the server asks for a new secret word (command 3220); typed once, then again") {
    kit.Command(3220, 0);
    kit.TypeInto(GetDlgInputTwiceBox(), CDlgInputTwiceBox::IDC_FIRST, "wordword");
    kit.TypeInto(GetDlgInputTwiceBox(), CDlgInputTwiceBox::IDC_SECOND, "word");
    kit.AtEnd([] { GetDlgInputTwiceBox().ShowWindow(SW_HIDE); });
    return &GetDlgInputTwiceBox();
}

GALLERY_ROW(CDlgChatContacts, "the main panel opens the chat contacts; the recent partners' list, a name picked") {
    g_objHero.ClearRecentPartners();
    for (const char* pszName : {"Tamsin", "Osric", "Bryony", "Corin"}) g_objHero.AddRecentPartner(pszName, TRUE);
    kit.AtEnd([] {
        g_objHero.ClearRecentPartners();
        GetDlgChatContacts().ShowWindow(SW_HIDE);
    });
    GetDlgMain().OpenChatContacts();
    kit.RunFrames(1);
    kit.ClickCtrl(GetDlgChatContacts(), CDlgChatContacts::IDC_MODE_RECENT);
    kit.ClickCtrl(GetDlgChatContacts(), 1951);
    return &GetDlgChatContacts();
}

GALLERY_ROW(CDlgActionGrid, "the emote selector's action grid, the cursor over the third action") {
    CDlgEmoteSelect& emote = GetDlgEmoteSelect();
    kit.AtEnd([] { GetDlgEmoteSelect().ShowWindow(SW_HIDE); });
    emote.ShowWindow(SW_SHOW);
    emote.m_dlgActionGrid.ShowWindow(SW_SHOW);
    RECT rc{0, 0, 0, 0};
    emote.m_dlgActionGrid.GetWindowRect(&rc);
    kit.Shell().MoveAsApplication(rc.left + 8 + 2 * 44 + 20, rc.top + 8 + 20);
    kit.RunFrames(2);
    return &emote.m_dlgActionGrid;
}

GALLERY_ROW(CDlgChatReport, "a chat head's report (command 3100 with the line count); a line and a reason picked") {
    CDlgChatReport& report = GetDlgChatReport();
    report.SetMode(0);
    report.SetName("Osric");
    report.SetLevel(47);
    report.SetLines({"Osric says: cheap gold, visit our site", "Osric says: you all play badly",
                     "Osric says: give me your sword", "Osric says: meet at the bridge"});
    kit.AtEnd([] {
        GetDlgChatReport().SetLines({});
        GetDlgChatReport().ShowWindow(SW_HIDE);
    });
    kit.Command(3100, 4);
    kit.RunFrames(1);
    kit.ClickCtrl(report, 1464);
    kit.ClickCtrl(report, CDlgChatReport::IDC_REASON_BUTTON);
    kit.RunFrames(1);
    return &report;
}
