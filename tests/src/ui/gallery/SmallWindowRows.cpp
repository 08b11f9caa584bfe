// Gallery rows of the main interface's small windows.
#include <cstring>
#include <string>
#include <vector>

#include "base/MyData.h"
#include "base/PostCmd.h"
#include "chat/GameUtilMgr.h"
#include "hero/Hero.h"
#include "items/EquipBindManager.h"
#include "platform/core/Clock.h"
#include "social/FriendInfo.h"
#include "social/NobilityManager.h"
#include "gui/DlgMovieWindows.h"
#include "shell/DlgMultiClientBar.h"
#include "shell/MProcessManager.h"
#include "shell/MyShellDlg.h"
#include "social/SyndicateManager.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/ShopKit.h"
#include "ui/main/DlgAccountSecurityTip.h"
#include "ui/main/DlgCountdownPrompt.h"
#include "ui/main/DlgCounterDisplay.h"
#include "ui/main/DlgEmoteSelect.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/main/DlgCardList.h"
#include "ui/main/DlgCardPopup.h"
#include "ui/main/DlgChangeCoat.h"
#include "ui/main/DlgChatAreaButtons.h"
#include "ui/main/DlgMemberDismissList.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgMiniMap.h"
#include "ui/main/DlgNewsList.h"
#include "ui/main/DlgOptions.h"
#include "ui/main/DlgPinnedInfo.h"
#include "ui/main/DlgLightEffect.h"
#include "ui/main/DlgProbationPartnerList.h"
#include "ui/main/DlgTimedBars.h"
#include "ui/main/DlgSmallChoices.h"
#include "ui/main/DlgTimedNotice.h"
#include "ui/main/DlgWeaponUpgradeIntro.h"

// The body puts the client into the state the title tells of, runs frames so that the window can
// draw, and returns the window's address to the row's framework.
GALLERY_ROW(CDlgTimedNotice, "game logic posts notice 7 (the castle gate opens) with the values 3 and 12") {
    // Two values share one integer: 12 << 16 is 786432, and with 3 in the low word the argument is
    // 786435. Each value must therefore fit in 16 bits, or it would spill into the other.
    PostCmd1126(7, (12 << 16) | 3);
    kit.RunFrames(3);
    return &GetDlgTimedNotice();
}

GALLERY_ROW(CDlgCountdownPrompt, "the main window's family-rank button after command 3412: Rook challenges for place 7") {
    // The request is stored before command 3412 goes out, so the main window finds the challenger
    // and the place when it handles the command and the click that follows.
    g_objHero.m_objCountdownRequest = CHero::CCountdownRequest{4242, 7, "Rook"};
    kit.Command(3412);
    // The button's click as the framework hands it to the main window.
    ::SendMessageA(g_pShellDlg->GetSafeHwnd(), WM_COMMAND, 1628, 0);
    // SendMessage returns after the window procedure has dealt with the click, so these frames
    // draw a prompt whose request is already handled.
    kit.RunFrames(2);
    return &GetDlgCountdownPrompt();
}

GALLERY_ROW(CDlgMemberDismissList, "command 505 from the syndicate window, three listed members, Bea chosen") {
    CSyndicateManager& syn = *g_objHero.GetSynMgr();
    // The hero and its managers are global and shared between rows, so the list is emptied first.
    // Otherwise members left by another row could push Bea away from index 1.
    syn.ClearListedMembers();
    syn.AddListedMember(501, "Ann", 40);
    syn.AddListedMember(502, "Bea", 52);
    syn.AddListedMember(503, "Cid", 61);
    kit.Command(505, 0);
    CDlgMemberDismissList& list = GetDlgMemberDismissList();
    RECT rc{0, 0, 0, 0};
    // Indexes count from 0, so 1 is Bea, the second member added. The click goes to the middle of
    // her row; when the list has no rectangle for that row, the click is left out and the row goes
    // on without a choice.
    if (list.m_lstMembers.GetItemRect(1, &rc)) kit.Shell().ClickGui((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    kit.RunFrames(2);
    return &list;
}

GALLERY_ROW(CDlgMiniMap, "shown at game start in the top right corner, the hero's mark on the sample map, zoomed in once") {
    // The client opens this window by itself at game start, so the row calls no ShowWindow and
    // lets two frames pass before it looks for the zoom button.
    kit.RunFrames(2);
    kit.ClickCtrl(GetDlgMiniMap(), CDlgMiniMap::IDC_ZOOM_IN);
    kit.RunFrames(2);
    return &GetDlgMiniMap();
}

GALLERY_ROW(CDlgChatAreaButtons, "shown at game start beside the chat lines, the height button pressed") {
    kit.RunFrames(2);
    // The button is pressed through its control number and not through a fixed point on the
    // screen, so the row keeps working when the window moves.
    kit.ClickCtrl(GetDlgChatAreaButtons(), CDlgChatAreaButtons::IDC_HEIGHT);
    kit.RunFrames(2);
    return &GetDlgChatAreaButtons();
}

GALLERY_ROW(CDlgCardList, "the card-history button (command 688) with two cards, the reward card chosen") {
    GetGameUtilMgr()->ClearCards();
    for (const auto& strings : {std::vector<std::string>{"12:00", "Ashford"}, std::vector<std::string>{"300 gold"}}) {
        CCardRecord card;
        // The number of strings picks the card's type: the pair "12:00" and "Ashford" gives 7002,
        // the single "300 gold" gives 7001. A third entry for this loop needs a type that suits
        // its own string count.
        card.dwValue[0] = strings.size() == 2 ? 7002 : 7001;
        card.vecText = strings;
        GetGameUtilMgr()->AddCard(card);
    }
    // The cards live in the manager and not in the window, so hiding the window would not remove
    // them. They are cleared at the end to keep them out of later rows.
    kit.AtEnd([] { GetGameUtilMgr()->ClearCards(); });
    kit.Command(688);
    CDlgCardList& list = GetDlgCardList();
    RECT rc{};
    // The row's rectangle is read after command 688 has opened the list; before that the static
    // control need not have its final place.
    list.m_staRow[0].GetWindowRect(&rc);
    kit.Shell().ClickGui((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    kit.RunFrames(2);
    return &list;
}

GALLERY_ROW(CDlgEmoteSelect, "the emote selector above the chat bar, switched to its action tab") {
    CDlgEmoteSelect& sel = GetDlgEmoteSelect();
    // The selector is shown directly, without the chat bar's button, and must be visible before
    // the click on its tab.
    sel.ShowWindow(SW_SHOW);
    kit.ClickCtrl(sel, CDlgEmoteSelect::IDC_TAB_ACTIONS);
    kit.RunFrames(2);
    return &sel;
}

GALLERY_ROW(CDlgCardPopup, "three cards arrive one after the other: the gate card with 3 and 12, a reward card, the ascent card") {
    CDlgCardPopup& popup = GetDlgCardPopup();
    // Each card's arrival glow has played out when the next one comes.
    popup.AddCard(7, {"3", "12"});
    kit.RunFrames(20);
    popup.AddCard(77, {"5"});
    kit.RunFrames(20);
    popup.AddCard(107, {});
    // The last card gets 3 frames where the earlier ones got 20, so the picture is taken shortly
    // after its arrival.
    kit.RunFrames(3);
    return &popup;
}

GALLERY_ROW(CDlgAddFriendChoice, "the friend list's add button for a player standing near the hero") {
    // The player is put into the world before its id becomes the target. The id 4243 must be the
    // same in both calls.
    kit.AddPlayer(4243, "Near", 22, 20);
    CDlgAddFriendChoice& choice = GetDlgAddFriendChoice();
    choice.SetTarget(4243);
    choice.ShowWindow(SW_SHOW);
    kit.RunFrames(2);
    return &choice;
}

GALLERY_ROW(CDlgBuyFaceHair, "the portrait or hairstyle chooser as the face seller's talk opens it") {
    GetDlgBuyFaceHair().ShowWindow(SW_SHOW);
    kit.RunFrames(2);
    return &GetDlgBuyFaceHair();
}

GALLERY_ROW(CDlgOkCancelPrompt, "the family calls the hero to its battle map while it fights there") {
    // The family id and the word are set before Open, so that whatever the prompt reads from the
    // hero while opening is already there.
    g_objHero.GetFamily().idFamily = 88;
    g_objHero.m_dwFamilyWord = 7;
    GetDlgOkCancelPrompt().Open();
    kit.RunFrames(2);
    kit.AtEnd([] {
        // The whole record is replaced by an empty one and not just its id, so no other family
        // field stays set for the rows that follow.
        g_objHero.GetFamily() = CHero::CFamilyRecord{};
        g_objHero.m_dwFamilyWord = 0;
    });
    return &GetDlgOkCancelPrompt();
}

GALLERY_ROW(CDlgPlainNotice, "the plain notice with its text") {
    GetDlgPlainNotice().ShowWindow(SW_SHOW);
    kit.RunFrames(2);
    return &GetDlgPlainNotice();
}

GALLERY_ROW(CDlgProbationPartnerList, "the binding reminder opens the lists with three partners on probation") {
    // Emptying the lists first makes sure that the three partners below are the complete content
    // of the window.
    g_objHero.ClearFriendLists();
    const struct {
        OBJID id;
        const char* pszName;
        int nOnline;
    } partners[] = {{5001, "Alder", 1}, {5002, "Bryony", 0}, {5003, "Cedric", 1}};
    for (const auto& p : partners) {
        CFriendInfo* pInfo = CFriendInfo::Create(p.id, p.pszName, 30001, p.nOnline);
        // The grade marks the partner as being on probation and is set before the record joins the
        // hero's list, so the list never holds it ungraded.
        pInfo->partnerGrade = 1;
        // The hero's list takes over the record when AddFriendRecord returns true. A refused
        // record still belongs to this loop and is deleted here; deleting an accepted one would
        // leave the list with a dangling pointer.
        if (!g_objHero.AddFriendRecord(pInfo, 1)) delete pInfo;
    }
    kit.AtEnd([] {
        g_objHero.ClearFriendLists();
        GetEquipBindManager()->Reset();
    });
    // The reminder comes before OpenBindingLists, since it is the reason for which the lists are
    // opened.
    GetEquipBindManager()->SetReminder(4);
    GetDlgMain().OpenBindingLists();
    kit.RunFrames(2);
    return &GetDlgProbationPartnerList();
}

GALLERY_ROW(CDlgActionPanel, "the chat bar's emote button, the action tab, the panel's next page, the cursor on its second action") {
    CDlgEmoteSelect& picker = GetDlgEmoteSelect();
    // The steps depend on each other: this click opens the selector, the tab brings up the action
    // panel, and only then can the panel's next button and its actions be reached.
    kit.ClickCtrl(GetDlgChatBar(), CDlgChatBar::IDC_EMOTION);
    kit.ClickCtrl(picker, CDlgEmoteSelect::IDC_TAB_ACTIONS);
    kit.ClickCtrl(picker.m_dlgActionPanel, CDlgActionPanel::IDC_NEXT);
    // The action buttons have consecutive control numbers, so adding 1 to the first gives the
    // second. The cursor moves there without a click, which leaves the action unused.
    kit.MoveToCtrl(picker.m_dlgActionPanel, CDlgActionPanel::IDC_FIRST_ACTION + 1);
    kit.RunFrames(2);
    // The row returns the selector and not the panel inside it, so the tabs around the panel
    // belong to the picture.
    return &picker;
}

GALLERY_ROW(CDlgExploreProgress, "data command 4049: the hero explores for 2 s, half way through") {
    CMyData data;
    // The digit at the front of the key names the slot. Slot 3 carries text although the key
    // speaks of INT, so the setter decides the type and not the key.
    data["3_MY_DATA_INT_INDEX"].SetString("Searching the ruins");
    data["4_MY_DATA_INT_INDEX"].SetInt(2000);
    PostCmdData(4049, data);
    // Half of the 2000 ms is 1000 ms, which 50 frames reach at 20 ms each. A change to the
    // duration or the frame count moves the bar away from the middle.
    kit.Shell().RunFrames(50);
    return &GetDlgExploreProgress();
}

GALLERY_ROW(CDlgTimedGauge, "command 1863's gauge: the castle land at rate 1.5 with 10 minutes left") {
    // The 600000 ms are the title's 10 minutes, and the current timeGetTime() goes with them as
    // the time stamp, so the rest is counted from now and not from the start of the program.
    GetNobilityManager()->SetBattleNumbers(600000, 0, timeGetTime(), 1.5f);
    kit.AtEnd([] { GetNobilityManager()->SetBattleNumbers(0, 0, 0, 0.0f); });
    CDlgTimedGauge& gauge = GetDlgTimedGauge();
    gauge.ShowWindow(SW_SHOW);
    // The label is refreshed after the numbers are set, so it is built from them and not from what
    // the gauge held before.
    gauge.RefreshLabel();
    kit.Shell().RunFrames(1, 150000);
    return &gauge;
}

GALLERY_ROW(CDlgLightEffect, "data command 4023: an item's countdown of 125 seconds with hundreds") {
    CDlgLightEffect& light = GetDlgLightEffect();
    kit.AtEnd([] { GetDlgLightEffect().Close(); });
    CMyData data;
    // The countdown is given in milliseconds: 125000 is the title's 125 seconds.
    data["2_MY_DATA_INT_INDEX"].SetInt(125000);
    data["3_MY_DATA_INT_INDEX"].SetInt(0);
    data["4_MY_DATA_INT_INDEX"].SetInt(CDlgLightEffect::MODE_LONG_SECONDS);
    // The hundreds are switched on before the command starts the countdown, so the first drawn
    // frame has them already.
    light.SetHundredsVisible(TRUE);
    PostCmdData(4023, data);
    kit.RunFrames(2);
    return &light;
}

GALLERY_ROW(CDlgAccountSecurityTip, "command 1822 for a hero whose account is not protected yet (state 1)") {
    // The state must be in the hero before command 1822, which opens the tip for it. At the end it
    // goes back to 0, because the hero outlives the row.
    g_objHero.m_server.nSecurityState = 1;
    kit.AtEnd([] { g_objHero.m_server.nSecurityState = 0; });
    kit.Command(1822);
    kit.RunFrames(2);
    return &GetDlgAccountSecurityTip();
}

GALLERY_ROW(CDlgWeaponUpgradeIntro, "the beginner lesson's gem page (mode 1) as the task runner shows it") {
    CDlgWeaponUpgradeIntro& intro = GetDlgWeaponUpgradeIntro();
    // The mode is chosen before the window is shown, so the gem page is the first one drawn. The
    // window is shared and keeps its mode, which is why the upgrade page is put back at the end.
    intro.SetMode(CDlgWeaponUpgradeIntro::MODE_GEM);
    intro.ShowWindow(SW_SHOW);
    kit.AtEnd([] { GetDlgWeaponUpgradeIntro().SetMode(CDlgWeaponUpgradeIntro::MODE_UPGRADE); });
    kit.RunFrames(2);
    return &intro;
}

// The options page with the role data's channel list of a news-enabled client.
TEST(Gallery, CDlgOptions) {
    SCOPED_TRACE("command 473 (the news list's customise button) with eight channels, two chosen");
    testkit::GalleryKitSetup setup;
    // The channel table has to lie in the client's folder when the kit is built, so it is written
    // by a callback in the setup. This is why the case is a TEST that makes its own kit and not a
    // GALLERY_ROW, which is handed a finished one.
    setup.prepare = [](testkit::ClientFolder& folder) {
        folder.Write("data/roledataex/36.tsv", "Name\tUrl\nWorld\t\nTrade\t\nEvents\t\nGuilds\t\nArena\t\n"
                                               "Patch notes\t\nCommunity\t\nHelp\t\n");
    };
    testkit::GalleryKit kit(setup);
    kit.DeclineStartOffer();
    // Channels count from 0 in the order of the table, so 0 is World and 2 is Events. Both are
    // chosen before command 473 opens the page.
    GetDlgOptions().SetChannel(0, 1);
    GetDlgOptions().SetChannel(2, 1);
    kit.Command(473);
    kit.RunFrames(2);
    // EXPECT lets the test go on when the shot fails, so the window is still hidden and its
    // channels are still reset below. ASSERT would leave the function here.
    EXPECT_TRUE(kit.Shoot("CDlgOptions", &GetDlgOptions(), VARNEL_SCREENS_DIR));
    GetDlgOptions().ShowWindow(SW_HIDE);
    GetDlgOptions().Reset();
}

GALLERY_ROW(CDlgNewsList, "the news button of the news line after the ticker showed three items") {
    for (const char* pszTitle : {"Harvest festival opens in Ashford this weekend with games for everyone",
                                 "Server maintenance tomorrow", "New arena season"}) {
        // An item is one block of fixed size with the title at its start and the link at
        // NEWS_LINK_OFFSET. The block starts zeroed and each copy stops one byte short of its
        // part, so both strings end in a zero even when a long title is cut.
        char item[NEWS_ITEM_SIZE] = {};
        std::strncpy(item, pszTitle, NEWS_LINK_OFFSET - 1);
        std::strncpy(item + NEWS_LINK_OFFSET, "http://news.example.org/", NEWS_ITEM_SIZE - NEWS_LINK_OFFSET - 1);
        GetDlgNewsList().AddNews(item);
    }
    GetDlgMain().OpenNewsList();
    kit.RunFrames(2);
    return &GetDlgNewsList();
}

GALLERY_ROW(CDlgCounterDisplay, "the counter display after the hero's counter reached 12") {
    g_objHero.m_nKillCounter = 12;
    kit.AtEnd([] { g_objHero.m_nKillCounter = 0; });
    GetDlgCounterDisplay().ShowWindow(SW_SHOW);
    // The window is shown first and then told of the counter, so the event reaches a visible
    // window with the 12 already stored in the hero.
    kit.Command(4031, CDlgCounterDisplay::GUI_EVENT_COUNTER);
    kit.RunFrames(2);
    return &GetDlgCounterDisplay();
}

// The pinned help tips of a hero who just entered the sample map, with a
// place link and an Elder link.
TEST(Gallery, CDlgPinnedInfo) {
    SCOPED_TRACE("the chat bar's help button with two pinned pages under their title");
    testkit::GalleryKitSetup setup;
    setup.prepare = [](testkit::ClientFolder& folder) {
        std::string strRows = "Profession\tLevelSubject\tMinLevel\tMaxLevel\tBody\tMap\tCondition\tParam\tKeyA\tKeyB\t"
                              "KeyC\tSpare\tText\n";
        // Adjacent literals join, so the list has three entries: the title and two pages. Each
        // becomes a row of twelve zeros and its text, matching the thirteen columns of the
        // heading. In the last entry the semicolons part the lines.
        for (const char* pszLines :
             {"Welcome to Sample", "Sell what you find at the market.",
              "The [map pond 1001 24 12] lies south of the village.;"
              "Ask [npc 100 x 1001 22 18] about work.[n]He pays in silver.;Press Alt to see names."})
            strRows += std::string("0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t") + pszLines + "\n";
        folder.Write("data/roledata/helptip.tsv", strRows);
    };
    testkit::GalleryKit kit(setup);
    kit.DeclineStartOffer();
    // The zeros agree with the zeros in the table's rows. The tip is set before the help button is
    // clicked, so the window has pages to open.
    g_objHero.SetHelpTip(0, 0, 0, TRUE);
    kit.ClickCtrl(GetDlgChatBar(), CDlgChatBar::IDC_HELP);
    kit.RunFrames(2);
    EXPECT_TRUE(kit.Shoot("CDlgPinnedInfo", &GetDlgPinnedInfo(), VARNEL_SCREENS_DIR));
    GetDlgPinnedInfo().ShowWindow(SW_HIDE);
    // The tips are kept in the hero and not in the window, so hiding the window does not remove
    // them.
    g_objHero.ResetHelpTips();
}

GALLERY_ROW(CDlgChangeCoat, "command 1432 with five mall coats, one chosen and a worn coat dropped from the bag") {
    std::vector<testkit::MallGoods> goods;
    const char* apszNames[] = {"Silk robe", "Hunter's coat", "Wool coat", "Linen shirt", "Leather vest"};
    for (DWORD i = 0; i < 5; ++i) {
        // The type is registered before the mall offers it. Prices fall by 250: 1500, 1250, 1000,
        // 750, 500. The sum is unsigned, so from an eighth coat on (i = 7) it would wrap to a huge
        // price.
        testkit::EnsureItemType(190001 + i, apszNames[i], 1500 - 250 * i);
        goods.push_back({190001 + i, 1500 - 250 * i, "equipment"});
    }
    testkit::EnsureItemType(190050, "Worn coat", 600);
    testkit::OpenMall(kit.Shell().Folder(), 4, goods);
    CItem* pOld = new CItem(880001, 190050);
    pOld->Create(880001, 190050);
    testkit::PutInPackage(pOld);
    // The worn coat was made with new and handed to the hero's package, so the row does not delete
    // it; emptying the packages ends its stay there.
    kit.AtEnd([] { g_objHero.ClearPackages(); });
    kit.Command(1432);
    kit.RunFrames(1);
    CDlgChangeCoat& coat = GetDlgChangeCoat();
    // The new coat is named by its item type, 190002, the Hunter's coat at 1250. The old one is
    // named by the id of the single item, 880001, and not by its type 190050.
    coat.SelectNewCoat(190002);
    coat.SetOldCoat(880001);
    kit.RunFrames(2);
    return &coat;
}

GALLERY_ROW(CDlgAwardTip, "command 920 with the grand prize of the hero's prize draw") {
    // The draw's result is stored before command 920 asks for the tip.
    g_objHero.m_server.dwLuckyTurn = 1;
    kit.AtEnd([] { g_objHero.m_server.dwLuckyTurn = 0; });
    kit.Command(920, 2);
    kit.RunFrames(2);
    return &GetDlgAwardTip();
}

// Three clients of the user play: this one (the main client) and two
// alternates. The frame pass shows the bar while more than one client is
// listed: the list's coming and going shows and hides it.
GALLERY_ROW(CDlgMultiClientBar, "two more clients of the user join the process list: the switch bar of three clients") {
    CDlgMultiClientBar& bar = GetDlgMultiClientBar();
    auto clients = [&kit](bool bShow) {
        CMProcessManager* pMgr = CMProcessManager::Instance();
        // Clearing comes first in both cases: for hiding it is the whole job, and for showing it
        // keeps a repeated call from adding to an older list.
        pMgr->Clear();
        if (bShow) {
            pMgr->AddOrTouch(MP_CLIENT_ENTRY{nullptr, 0, testkit::GalleryKit::HERO_ID, "Varn"});
            pMgr->AddOrTouch(MP_CLIENT_ENTRY{nullptr, 0, 1000801, "Fern"});
            pMgr->AddOrTouch(MP_CLIENT_ENTRY{nullptr, 0, 1000802, "Moss"});
        }
        kit.RunFrames(1);
    };
    clients(true);
    kit.RunFrames(1);
    kit.AtEnd([] { CMProcessManager::Instance()->Clear(); });
    // The function goes along with the window, so that the gallery can hide and show the bar
    // through the list; a plain ShowWindow would be undone by the next frame pass. It holds the
    // kit by reference and must not be called after the kit is gone.
    return testkit::GalleryWindow(&bar, clients);
}

// A script's movie (data command 4032: the movie table's name and its place
// over the main window). Hiding the window ends the movie: shown again by
// playing it anew.
GALLERY_ROW(CDlgMovieWindow, "a script plays the sample's ferry movie (data command 4032) at a place over the game") {
    auto play = [&kit] {
        CMyData data;
        // Slot 0 holds the name in the movie table and slots 1 to 4 hold the place. The data is
        // built anew for each playing.
        data["0_MY_DATA_INT_INDEX"].SetString("ferry");
        data["1_MY_DATA_INT_INDEX"].SetInt(352);
        data["2_MY_DATA_INT_INDEX"].SetInt(200);
        data["3_MY_DATA_INT_INDEX"].SetInt(320);
        data["4_MY_DATA_INT_INDEX"].SetInt(200);
        PostCmdData(4032, data);
        kit.RunFrames(2);
    };
    play();
    CDlgMovieWindow& movie = GetDlgMovieWindow();
    kit.AtEnd([&movie] {
        // A movie may have ended before the cleanup runs, so the window is closed only while it is
        // open.
        if (movie.IsOpen()) movie.EnableWindow(FALSE);
    });
    // The inner function is copied into this one, because the local variable is gone once the row
    // returns. The movie window can be held by reference, since it is not a local of the row.
    return testkit::GalleryWindow(static_cast<CMyDialog*>(&movie), [&movie, play](bool bShow) {
        if (bShow)
            play();
        else if (movie.IsOpen())
            movie.EnableWindow(FALSE);
    });
}
