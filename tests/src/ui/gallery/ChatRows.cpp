// Gallery rows of the chat bar, its channel selector and its list of recent
// private targets.
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "tests/support/GalleryKit.h"
#include "views/BattlePowerManager.h"
#include "ui/character/DlgIntroMoviePrompt.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/chat/DlgAnnounceHistory.h"
#include "ui/chat/DlgChatContacts.h"
#include "ui/chat/DlgChatLogToggle.h"
#include "ui/chat/DlgChatPartnerRecommend.h"
#include "ui/chat/DlgCommandMenu.h"
#include "base/BaseFunc.h"
#include "ui/chat/DlgChatShowFilter.h"
#include "ui/chat/DlgMessageRecord.h"
#include "chat/ChatRecordStore.h"
#include "platform/core/Clock.h"
#include "ui/chat/DlgStatueGreet.h"
#include "social/GuideManager.h"
#include "ui/chat/DlgChatInsert.h"
#include "ui/chat/DlgChatReport.h"
#include "ui/main/DlgEmoteSelect.h"
#include "ui/main/DlgMain.h"
#include "ui/chat/DlgInputBox.h"
#include "ui/chat/DlgNameDropList.h"
#include "ui/chat/DlgPigeonQueue.h"
#include "tests/support/Packet.h"
#include "ui/chat/DlgRequestReply.h"
#include "items/Item.h"
#include "ui/relations/DlgTeamTroop.h"
#include "ui/relations/DlgTimedBlank.h"
#include "views/ChatLinkMgr.h"
#include "tests/support/HeroPurse.h"

namespace {

// The bar with a private target and a line half typed.
CDlgChatBar& TypedBar(testkit::GalleryKit& kit) {
    g_objHero.SetName("Varn");
    CDlgChatBar& bar = GetDlgChatBar();
    // The bar is shared by the rows, so it is reset before use as well as at the end; a target or
    // a typed line left by another row would otherwise show.
    bar.Reset();
    kit.AtEnd([] { GetDlgChatBar().Reset(); });
    bar.SetTarget("Tamsin", 5002);
    // The line goes in through the input as typing, not by setting the control's text, so the bar
    // handles it as a player's own.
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
    // The selector is a member of the bar, so it is returned from there and needs no window of its
    // own to be looked up.
    return &bar.m_dlgChannelSel;
}

GALLERY_ROW(CDlgChatReportList, "three private targets kept with the bar's V button, then its TARGET button") {
    CDlgChatBar& bar = TypedBar(kit);
    for (const char* pszName : {"Tamsin", "Osric", "Bryony"}) {
        // The button keeps the name that stands in the target field, so each name is set before
        // its click.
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
    // Text, value and requester's name all go into slot 0, and all must be there before the
    // command, which opens the window on them. The callback clears the same slot.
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
    // Typing needs the box to be open, so it follows the command.
    kit.TypeInto(GetDlgInputBox(), CDlgInputBox::IDC_TEXT, "Osric");
    kit.AtEnd([] { GetDlgInputBox().ShowWindow(SW_HIDE); });
    return &GetDlgInputBox();
}

GALLERY_ROW(CDlgInputTwiceBox, "the server asks for a new secret word (command 3220); typed once, then again") {
    kit.Command(3220, 0);
    kit.TypeInto(GetDlgInputTwiceBox(), CDlgInputTwiceBox::IDC_FIRST, "wordword");
    // The second entry is left shorter than the first, which pictures the box in the middle of the
    // repeat, with eight characters above and four below.
    kit.TypeInto(GetDlgInputTwiceBox(), CDlgInputTwiceBox::IDC_SECOND, "word");
    kit.AtEnd([] { GetDlgInputTwiceBox().ShowWindow(SW_HIDE); });
    return &GetDlgInputTwiceBox();
}

GALLERY_ROW(CDlgChatContacts, "the main panel opens the chat contacts; the recent partners' list, a name picked") {
    // Partners from an earlier row are dropped, so the list holds exactly the four names added
    // next.
    g_objHero.ClearRecentPartners();
    for (const char* pszName : {"Tamsin", "Osric", "Bryony", "Corin"}) g_objHero.AddRecentPartner(pszName, TRUE);
    kit.AtEnd([] {
        g_objHero.ClearRecentPartners();
        GetDlgChatContacts().ShowWindow(SW_HIDE);
    });
    GetDlgMain().OpenChatContacts();
    kit.RunFrames(1);
    // The list is switched to the recent partners first, because the name clicked next is picked
    // from that list.
    kit.ClickCtrl(GetDlgChatContacts(), CDlgChatContacts::IDC_MODE_RECENT);
    kit.ClickCtrl(GetDlgChatContacts(), 1951);
    return &GetDlgChatContacts();
}

GALLERY_ROW(CDlgActionGrid, "the chat bar's emote button, the action tab, the cursor over the grid's third action") {
    CDlgEmoteSelect& emote = GetDlgEmoteSelect();
    kit.AtEnd([] { GetDlgEmoteSelect().ShowWindow(SW_HIDE); });
    kit.ClickCtrl(GetDlgChatBar(), CDlgChatBar::IDC_EMOTION);
    kit.ClickCtrl(emote, CDlgEmoteSelect::IDC_TAB_ACTIONS);
    RECT rc{0, 0, 0, 0};
    // The rectangle is read after the tab click, when the action grid is the page on show, and it
    // is in screen coordinates.
    emote.m_dlgActionGrid.GetWindowRect(&rc);
    // The third action is reached by skipping the 8 pixel margin and two cells of 44, then going
    // 20 into the cell: 8 + 88 + 20 = 116 from the left edge. From the top it is 8 + 20 = 28,
    // inside the first row.
    kit.Shell().MoveAsApplication(rc.left + 8 + 2 * 44 + 20, rc.top + 8 + 20);
    kit.RunFrames(2);
    return &emote.m_dlgActionGrid;
}

namespace {

// A chat head's report (command 3100 with the line count) of four lines of
// a level-47 player; the second line checked and the reason button pressed.
CDlgChatReport& OpenChatReport(testkit::GalleryKit& kit) {
    CDlgChatReport& report = GetDlgChatReport();
    report.SetMode(0);
    report.SetName("Osric");
    report.SetLevel(47);
    // The battle power is held by the shared manager and not by the report, so it is set there and
    // put back to zero in the callback.
    GetBattlePowerManager()->SetPlayerPower(3520);
    report.SetLines({"Osric says: cheap gold, visit our site", "Osric says: you all play badly",
                     "Osric says: give me your sword", "Osric says: meet at the bridge"});
    kit.AtEnd([] {
        GetBattlePowerManager()->SetPlayerPower(0);
        GetDlgChatReport().SetLines({});
        GetDlgChatReport().ShowWindow(SW_HIDE);
    });
    // The command's value is the number of lines, so it must stay equal to the four handed to
    // SetLines.
    kit.Command(3100, 4);
    kit.RunFrames(1);
    // This checks the second line; the next click opens the reasons, which stay open for both rows
    // that use this helper.
    kit.ClickCtrl(report, 1464);
    kit.ClickCtrl(report, CDlgChatReport::IDC_REASON_BUTTON);
    kit.RunFrames(1);
    return report;
}

}  // namespace

GALLERY_ROW(CDlgChatReport, "a chat head's report (command 3100 with the line count); a line and a reason picked") {
    return &OpenChatReport(kit);
}

GALLERY_ROW(CDlgReportDropList, "the chat report's reason button: the reasons under the reason field") {
    // The list of reasons is a member of the report, so the steps that picture the report also
    // bring up the list.
    return &OpenChatReport(kit).m_dlgReportDropList;
}

GALLERY_ROW(CDlgChatInsert, "the channel selector's world button; a broadcast with an item link typed, a second link refused") {
    CDlgChatBar& bar = TypedBar(kit);
    // The level and the stones are given before the world button is pressed, so the hero already
    // has them when the broadcast window opens.
    g_objHero.SetLevel(60);
    testkit::SetHeroStones(1000);
    kit.AtEnd([] {
        GetDlgChatInsert().ShowWindow(SW_HIDE);
        GetChatLinkMgrEx()->ClearLinks();
    });
    kit.ClickCtrl(bar, CDlgChatBar::IDC_CHANNEL);
    // The world button sits in the selector, so the channel button has to open that first.
    kit.ClickCtrl(bar.m_dlgChannelSel, CDlgChatChannelSel::IDC_WORLD);
    kit.RunFrames(1);
    CDlgChatInsert& insert = GetDlgChatInsert();
    kit.TypeInto(insert, CDlgChatInsert::IDC_TEXT, "Selling ");
    // The link is registered with the manager before its text is inserted, and the bracketed name
    // must be the same in both calls.
    GetChatLinkMgrEx()->AddLink(31, 4700, "[Moon Sword]", 0xFF0000, 1);
    insert.InsertLinkText("[Moon Sword]");
    kit.TypeInto(insert, CDlgChatInsert::IDC_TEXT, " at the bridge, 40 gold");
    // This second link is refused, so the input ends as "Selling [Moon Sword] at the bridge, 40
    // gold".
    insert.InsertLinkText("[Shield]");
    kit.RunFrames(1);
    return &insert;
}

GALLERY_ROW(CDlgTimedBlank, "a broadcast link's item came from the server (command 1480); 300 ms later") {
    CItem* pItem = new CItem(7, 410005);
    pItem->SetName("Moon Sword");
    // The row does not delete the item itself; it leaves it with the link manager, which is reset
    // in the callback.
    GetChatLinkMgr()->SetLinkObject(pItem);
    kit.AtEnd([] {
        GetDlgTimedBlank().ShowWindow(SW_HIDE);
        GetChatLinkMgr()->Reset();
    });
    kit.Command(1480, 0);
    // The clock is moved by hand, so no real waiting is needed. The 400 ms lie safely past the 300
    // ms of the title.
    kit.Shell().Clock().Advance(400);
    kit.RunFrames(2);
    return &GetDlgTimedBlank();
}

GALLERY_ROW(CDlgPigeonQueue, "the broadcast queue from the main panel: two queued (one the hero's), the published under the separator") {
    g_objHero.SetName("Varn");
    // This id and the name above reappear in the first queued record of the packet below, which is
    // what makes that entry the hero's own.
    g_objHero.SetID(1000500);
    const char* pszPublished[] = {"Guild Dawn recruits fighters of level 40 and above, whisper Corin",
                                  "Selling a moon sword", "Who has the map of the northern caves?"};
    for (const char* pszText : pszPublished) {
        CHero::BroadcastRecord line;
        line.strSender = "Osric";
        line.strWords = pszText;
        // These lines go straight into the hero's list of published broadcasts; the queued ones
        // arrive by packet.
        g_objHero.PushBroadcastAll(line);
    }
    kit.AtEnd([] {
        GetDlgPigeonQueue(1).ShowWindow(SW_HIDE);
        // Both of the hero's broadcast lists, 0 and 1, are emptied, then the published lines
        // separately.
        for (int i = 0; i < 2; ++i) g_objHero.ClearBroadcast(i);
        g_objHero.m_dequeBroadcastAll.clear();
        g_objHero.SetID(0);
    });
    // The intro prompt could lie over the window, so it is put away before the queue opens.
    GetDlgIntroMoviePrompt().ShowWindow(SW_HIDE);
    GetDlgMain().OpenPigeonQueue();
    testkit::PacketWriter w(1128);
    // The last number of the header is the count of records that follow, so it must be raised when
    // a record is added.
    w.U32(1).U16(0).U16(2);
    // A record is an id, a place, the sender's id and name, a further number and the words. The
    // two zeros after each 16-bit number fill it up to four bytes, and the name and the words take
    // fixed widths of 16 and 120.
    w.U32(71).U16(3).Zeros(2).U32(1000500).Text("Varn", 16).U16(5).Zeros(2).Text("Buying wolf pelts, 3 gold each", 120);
    w.U32(72).U16(4).Zeros(2).U32(1000600).Text("Tamsin", 16).U16(15).Zeros(2)
        .Text("Meet at the bridge tonight for the dragon hunt, bring potions", 120);
    kit.Receive(w.Build());
    // The second packet has 1 where the first has 0, and a count of zero, so it carries no
    // records.
    kit.Receive(testkit::PacketWriter(1128).U32(1).U16(1).U16(0).Build());
    kit.RunFrames(2);
    return &GetDlgPigeonQueue(1);
}

GALLERY_ROW(CDlgAnnounceHistory, "three announcements received; the server opens the history (command 1458)") {
    // The text records are emptied first, so that the history holds only these three
    // announcements, all added with the same number, 8.
    g_objHero.m_dequeTextRecord.clear();
    g_objHero.AddTextRecord(8, "The spring festival starts tomorrow at noon in the capital square.");
    g_objHero.AddTextRecord(8, "Server maintenance on Tuesday from 6 to 8 in the morning.");
    g_objHero.AddTextRecord(8, "Double experience this weekend.");
    kit.AtEnd([] {
        GetDlgAnnounceHistory().ShowWindow(SW_HIDE);
        g_objHero.m_dequeTextRecord.clear();
    });
    kit.Command(1458, 0);
    kit.RunFrames(1);
    return &GetDlgAnnounceHistory();
}

GALLERY_ROW(CDlgStatueGreet, "the hero stands at Tamsin's statue (command 1886)") {
    g_objHero.SetName("Varn");
    // The name of the statue's owner comes from the guide manager, so it is set before the command
    // opens the greeting and emptied again afterwards.
    GetGuideManager()->SetGuideInfo(120, 7, 3, "Tamsin");
    kit.AtEnd([] {
        GetDlgStatueGreet().ShowWindow(SW_HIDE);
        GetGuideManager()->SetGuideInfo(0, 0, 0, "");
    });
    kit.Command(1886, 0);
    kit.RunFrames(1);
    return &GetDlgStatueGreet();
}

GALLERY_ROW(CDlgChatLogToggle, "the chat bar's assist button (command 845)") {
    kit.AtEnd([] { GetDlgChatLogToggle().ShowWindow(SW_HIDE); });
    // The returned bar is not needed; the call only puts a typed line and a target behind the
    // toggle, and registers the bar's own reset.
    TypedBar(kit);
    kit.Command(845, 0);
    kit.RunFrames(1);
    return &GetDlgChatLogToggle();
}

GALLERY_ROW(CDlgChatShowFilter, "the chat display filter above the chat lines; the team button pressed") {
    kit.AtEnd([] {
        GetDlgChatShowFilter().ShowWindow(SW_HIDE);
        // Pressing the team button changes the channel in the shared message manager, which would
        // outlast the window, so the callback sets it back to 2000.
        g_objChatMsgManager.SetCurrentChannel(2000);
    });
    GetDlgChatShowFilter().ShowWindow(SW_SHOW);
    kit.ClickCtrl(GetDlgChatShowFilter(), CDlgChatShowFilter::IDC_TEAM);
    kit.RunFrames(1);
    return &GetDlgChatShowFilter();
}

GALLERY_ROW(CDlgMessageRecord, "the chat bar's records command (37) with four private and public lines kept") {
    g_objHero.SetName("Varn");
    IChatRecordStore* pStore = GetChatRecordStore();
    // A store left open is closed first, so that the records below go to this row's own file.
    pStore->Close();
    // Writing an empty file creates the folder, which has to exist before the store is opened in
    // it.
    kit.Shell().Folder().Write("LOG/CHAT/folder", "");  // the store's folder
    pStore->Open("LOG/CHAT/record_gallery");
    GetDlgIntroMoviePrompt().ShowWindow(SW_HIDE);
    // The time is read once, so the four records keep exact distances from each other: the oldest
    // lies 900 before this moment and the newest 60.
    const int nNow = static_cast<int>(platform::clock::Now());
    const struct {
        int nAgo;
        const char* pszSender;
        const char* pszReceiver;
        int nChannel;
        // Channel 2001 marks the private lines, which name a receiver, and 2007 the public ones,
        // addressed to everyone.
        const char* pszMsg;
    } lines[] = {{60, "Tamsin", "Varn", 2001, "are you coming to the bridge?"},
                 {120, "Varn", "Tamsin", 2001, "on my way, two minutes"},
                 {400, "Osric", "everyone", 2007, "selling wolf pelts, 3 gold each"},
                 {900, "Bryony", "everyone", 2007, "who has the map of the northern caves?"}};
    for (const auto& line : lines) {
        ChatRecord record;
        record.nTime = nNow - line.nAgo;
        record.nChannel = line.nChannel;
        record.strSender = line.pszSender;
        record.strReceiver = line.pszReceiver;
        record.strMsg = line.pszMsg;
        pStore->AddRecord(&record, FALSE, 0);
    }
    kit.AtEnd([] {
        GetDlgMessageRecord().ShowWindow(SW_HIDE);
        GetChatRecordStore()->Close();
    });
    kit.Command(37, 0);
    kit.RunFrames(1);
    return &GetDlgMessageRecord();
}

GALLERY_ROW(CDlgTeamTroop, "command 3607; the cursor rests on the third call, which is cut") {
    kit.Command(3607, 0);
    // The cursor is moved after the command, as the call has no place on the screen before the
    // window is open.
    kit.MoveToCtrl(GetDlgTeamTroop(), 3258);
    kit.RunFrames(2);
    return &GetDlgTeamTroop();
}

namespace {

// Twelve recommendations; the chat face item's click (915).
CDlgChatPartnerRecommend& OpenPartnerRecommend(testkit::GalleryKit& kit) {
    const char* const kNames[] = {"Tamsin", "Osric", "Bryony", "Corwin", "Elspeth", "Fenwick",
                                  "Gwendolyn", "Hollis", "Isolde", "Jory", "Kestrel", "Linnet"};
    g_objHero.ClearRecommendedPartners();
    // The count comes from the array itself, so the loop follows a change to the names, but the
    // titles of both rows speak of twelve.
    for (size_t i = 0; i < sizeof kNames / sizeof kNames[0]; ++i) {
        CHero::CRecommendedPartner record{};
        SafeStrCopy(record.name, sizeof record.name, kNames[i]);
        record.level = static_cast<BYTE>(30 + i);
        // Each record gets its own level and power, so a card can be told from its neighbours:
        // Bryony, at index 2, has level 32 and power 4200 + 274 = 4474.
        record.battlePower = static_cast<DWORD>(4200 + 137 * i);
        record.face = 3;
        record.body = 1;
        g_objHero.AddRecommendedPartner(record);
    }
    kit.AtEnd([] { GetDlgChatPartnerRecommend().OnClose(); });
    kit.Command(915, 0);
    kit.RunFrames(1);
    return GetDlgChatPartnerRecommend();
}

}  // namespace

GALLERY_ROW(CDlgChatPartnerRecommend, "twelve recommendations (915), the next page: the last two, no name under the cursor") {
    CDlgChatPartnerRecommend& page = OpenPartnerRecommend(kit);
    // A page holds ten names, so the second one is left with Kestrel and Linnet. The cursor stays
    // on the page button, away from the names.
    kit.ClickCtrl(page, 1115);
    kit.RunFrames(2);
    return &page;
}

GALLERY_ROW(CDlgChatPartnerCard, "twelve recommendations (915), the cursor on the third name: that player's card beside it") {
    CDlgChatPartnerRecommend& page = OpenPartnerRecommend(kit);
    // The card appears for the name under the cursor, so the cursor is moved there without a click
    // and left for three frames.
    kit.MoveToCtrl(page, 1478);
    kit.RunFrames(3);
    return &page.m_card;
}

GALLERY_ROW(CDlgCommandMenu, "the main window's button 2400; the cursor on Greetings, then on the sub-menu's second row") {
    // The steps are kept in a lambda because they run twice: once for the row and again whenever
    // the gallery wants the menu back. It holds the kit by reference, so the kit must outlive the
    // returned window.
    auto open = [&kit] {
        kit.Shell().Dlg().SendMessage(WM_COMMAND, 2400, 0);
        // The menu needs time to fly in before its entries can be pointed at, hence thirty frames.
        kit.RunFrames(30);
        CDlgCommandMenu& menu = GetDlgCommandMenu();
        // With no entries there is nothing to point at, and reading the first one would go out of
        // bounds.
        if (menu.GetMainMenu().empty()) return;
        // The middle of the entry is worked out in the menu's client coordinates, then turned into
        // screen coordinates, which MoveScreen expects.
        POINT pt{(menu.GetMainMenu()[0].rcEntry.left + menu.GetMainMenu()[0].rcEntry.right) / 2,
                 (menu.GetMainMenu()[0].rcEntry.top + menu.GetMainMenu()[0].rcEntry.bottom) / 2};
        ::ClientToScreen(menu.GetSafeHwnd(), &pt);
        kit.Shell().MoveScreen(pt.x, pt.y);
        kit.RunFrames(2);
        // The sub-menu fills once the cursor is on the main entry. Its second row is read next, so
        // at least two are required.
        if (menu.GetSubMenu().size() < 2) return;
        const RECT rc = menu.GetSubMenu()[1].rcEntry;
        POINT ptSub{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
        ::ClientToScreen(menu.GetSafeHwnd(), &ptSub);
        kit.Shell().MoveScreen(ptSub.x, ptSub.y);
        kit.RunFrames(2);
    };
    GetDlgIntroMoviePrompt().ShowWindow(SW_HIDE);
    open();
    kit.AtEnd([] { GetDlgCommandMenu().EnableWindow(FALSE); });
    // Closing flies the menu out and then destroys it: the picture without
    // it waits for that, the one with it opens it anew.
    return testkit::GalleryWindow(&GetDlgCommandMenu(), [open, &kit](bool bShow) {
        if (bShow) {
            open();
            return;
        }
        GetDlgCommandMenu().EnableWindow(FALSE);
        // The wait ends as soon as the window is gone, and after a hundred frames at the latest,
        // so a menu that stays open cannot hang the gallery.
        for (int i = 0; i < 100 && GetDlgCommandMenu().GetSafeHwnd(); ++i) kit.RunFrames(1);
    });
}
