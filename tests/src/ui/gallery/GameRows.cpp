// The dialog gallery's rows of the games of chance and the activity windows.
#include <cstdio>
#include <string>
#include <vector>

#include "hero/Hero.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "items/RoleRecordMap.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/QuizKit.h"
#include "tests/src/ui/trade/GoodsTestKit.h"
#include "ui/activities/DlgMarketRepair.h"
#include "social/InvitationList.h"
#include "ui/activities/DlgAscendPrompt.h"
#include "social/SocialManagers.h"
#include "ui/activities/DlgCelebChallenge.h"
#include "ui/activities/DlgDiceBet.h"
#include "views/HallOfFame.h"
#include "ui/activities/DlgSlotMachine.h"
#include "network/MsgScramble.h"
#include "ui/activities/ActivityDialogs.h"
#include "ui/activities/DlgMindCompete.h"
#include "ui/activities/DlgNumenSelect.h"
#include "ui/activities/QuizRecord.h"
#include "views/QuizManager.h"
#include "social/GuideManager.h"
#include "tests/support/HeroPurse.h"

namespace game_rows {

// The table goes by this one id as a player on the map, in the 1015 packet that seats the hero and
// in each 1113 packet; they must agree.
constexpr uint32_t kTable = 4100;

std::string CasinoMsg(uint8_t ucAction, int nKind = 0, int nChip = 0, uint32_t dwValue = 0,
                      std::vector<uint8_t> dice = {0, 0, 0}) {
    // The fields go out by position, so their order and widths are the message format. The dice
    // are read by index without a size check: a caller must pass at least three.
    testkit::PacketWriter w(1113);
    w.U8(ucAction).Zeros(3).U32(kTable).U8(dice[0]).U8(dice[1]).U8(dice[2]).Zeros(1).U32(dwValue);
    // The chip, not the kind, decides whether a bet is written, because kind 0 is a real spot that
    // PlayDiceRound bets on.
    w.U8(nChip != 0 ? 1 : 0).Zeros(1);
    if (nChip != 0) w.U8(static_cast<uint8_t>(nKind)).U8(static_cast<uint8_t>(nChip)).U16(1);
    while (w.Length() < 28) w.Zeros(1);
    return w.Build();
}

// The hero seated at the demo table with money to bet.
void SeatHero(testkit::GalleryKit& kit) {
    testkit::SetHeroGold(123450);
    testkit::SetHeroStones(2480);
    // The 1015 packet below names the same "Varn", so the two strings have to change together.
    g_objHero.SetName("Varn");
    kit.AddPlayer(kTable, "Dice table");
    kit.Receive(testkit::PacketWriter(1015).U32(kTable).U16(17).Strings({"Varn"}).Build());
    kit.RunFrames(2);
    // Hero and dialogs are global and outlive the row, so money, name and casino state are put
    // back for the rows that follow.
    kit.AtEnd([] {
        GetDlgDiceBet().ShowWindow(SW_HIDE);
        GetDlgDiceChips().ShowWindow(SW_HIDE);
        g_objHero.GetCasino().Reset();
        testkit::SetHeroGold(0);
        testkit::SetHeroStones(0);
        g_objHero.SetName("");
    });
}

// Used for the player, the role record and the slot packets alike, so that all of them speak of
// the same machine.
constexpr OBJID kMachine = 2000000501u;

std::string SlotRecord(uint8_t ucAction, uint32_t v16, uint32_t v20, uint32_t v24, uint32_t v28 = 0) {
    // With a four-byte header in front, v16 starts at byte 4 + 4 + 4 + 4 = 16, as its name tells,
    // and the other values follow in steps of four.
    return testkit::PacketWriter(2200).U8(ucAction).Zeros(3).U32(g_objHero.GetID()).U32(kMachine).U32(v16).U32(v20)
        .U32(v24).U32(v28).U32(0).Build();
}

// The hero at a slot machine with coins in it, a jackpot and gems prepared.
void UseMachine(testkit::GalleryKit& kit) {
    testkit::SetHeroStones(2480);
    kit.AddPlayer(kMachine, "Slot machine");
    // Emptied first, so that this machine is the only record in the map.
    GetRoleRecordMap()->Clear();
    GetRoleRecordMap()->AddRecord(kMachine);
    kit.Receive(SlotRecord(1, 10, 1234567, 0));
    // The 12 travels in v28 and is the count of coins that the slot machine row speaks of.
    kit.Receive(SlotRecord(3, 0, 0, 0, 12));
    kit.RunFrames(2);
    // The clicks come after the two frames above, when the packets have been received and the
    // dialog has had time to appear.
    for (int i = 0; i < 5; ++i) kit.ClickCtrl(GetDlgSlotMachine(), CDlgSlotMachine::IDC_PLUS);
    kit.AtEnd([] {
        GetDlgSlotMachine().ShowWindow(SW_HIDE);
        GetRoleRecordMap()->Clear();
        testkit::SetHeroStones(0);
    });
}

}  // namespace game_rows

namespace game_rows {

// A round of the dice table with chips on five spots, then the dice; with
// winnings, the server tells the table's values (string action 401) first.
void PlayDiceRound(testkit::GalleryKit& kit, const char* pszWinnings = nullptr) {
    SeatHero(kit);
    // Opens the round; the frames after it let the table take the message before a chip button is
    // clicked.
    kit.Receive(CasinoMsg(4, 0, 0, 9));
    kit.RunFrames(2);
    kit.ClickCtrl(GetDlgDiceBet(), CDlgDiceBet::ChipButtonId(2));
    // Takes the pointer off the chip button, so that it does not rest there in the picture.
    kit.Shell().MoveAsApplication(980, 460);
    // Each pair is the kind and chip handed to CasinoMsg. Kinds 0, 5 and 20 come twice with
    // different chips, which puts more than one chip on a spot.
    const int bets[][2] = {{0, 1}, {0, 2}, {1, 3}, {5, 4}, {5, 5}, {37, 6}, {20, 2}, {20, 1}, {49, 3}};
    for (const auto& bet : bets) {
        kit.Receive(CasinoMsg(1, bet[0], bet[1]));
        // Spaces the bets out, so each chip has 30 frames before the next one arrives.
        kit.RunFrames(30);
    }
    kit.Receive(CasinoMsg(5));
    // Has to stand between actions 5 and 6: the winnings must be known by the time the dice
    // arrive. With a null pointer the round simply goes without them.
    if (pszWinnings) kit.Receive(testkit::PacketWriter(1015).U32(0).U16(401).Strings({pszWinnings}).Build());
    // No frame runs after the dice are sent; the calling row decides how far the throw is played.
    kit.Receive(CasinoMsg(6, 0, 0, 0, {4, 5, 2}));
}

}  // namespace game_rows

GALLERY_ROW(CDlgDiceBet, "a round of the dice table with chips on five spots and the dice shown") {
    game_rows::PlayDiceRound(kit);
    // Carries the table from the dice message, which PlayDiceRound sent last, to the state the
    // picture needs.
    kit.RunFrames(120);
    return &GetDlgDiceBet();
}

GALLERY_ROW(CDlgBetMoney, "the dice of a round the hero won: the money and e-money won over the table") {
    game_rows::PlayDiceRound(kit, "24000 60");
    // The panel is a member of the dice dialog, so SeatHero's clean-up of that dialog serves this
    // row too.
    CDlgBetMoney& panel = GetDlgDiceBet().m_dlgBetMoney;
    // Waits for the panel's first image to be enabled instead of counting on a fixed time. The
    // limit of 600 frames keeps the row from hanging if that does not happen.
    for (int i = 0; i < 600 && !panel.m_imgFirst.IsWindowEnabled(); ++i) kit.RunFrames(1);
    kit.RunFrames(2);
    return &panel;
}

GALLERY_ROW(CDlgDiceChips, "the chips summary beside the table after three bets") {
    game_rows::SeatHero(kit);
    kit.Receive(game_rows::CasinoMsg(4, 0, 0, 15));
    // The pairs need make_pair, since the loop could not deduce a type from bare inner braces.
    for (const auto& bet : {std::make_pair(0, 1), std::make_pair(3, 2), std::make_pair(9, 6)}) {
        kit.Receive(game_rows::CasinoMsg(1, bet.first, bet.second));
        kit.RunFrames(30);
    }
    // The row does not show the summary itself; it goes through the table's own button, after the
    // bets are in.
    kit.ClickCtrl(GetDlgDiceBet(), CDlgDiceBet::IDC_HIDE);
    // The player's hand leaves the table for the summary.
    kit.Shell().MoveAsApplication(980, 460);
    kit.RunFrames(2);
    return &GetDlgDiceChips();
}

GALLERY_ROW(CDlgSlotMachine, "a slot machine with twelve coins in it, three sevens just stopped") {
    game_rows::UseMachine(kit);
    // Starts the reels with a chosen outcome and no packet, so the picture is the same on each
    // run.
    GetDlgSlotMachine().TestSpin(0, 0, 0);
    // Steps until the reels have stopped, but gives up after 1000 frames so that a machine that
    // stays busy cannot hang the gallery.
    for (int i = 0; i < 1000 && !GetDlgSlotMachine().IsIdle(); ++i) kit.RunFrames(1);
    kit.RunFrames(3);
    return &GetDlgSlotMachine();
}

GALLERY_ROW(CDlgSlotPrizeTable, "the slot machine's prize table opened from its button") {
    game_rows::UseMachine(kit);
    kit.ClickCtrl(GetDlgSlotMachine(), CDlgSlotMachine::IDC_PRIZES);
    kit.RunFrames(1);
    // The prize table is a member of the slot machine dialog, and the row relies on UseMachine's
    // clean-up alone.
    return &GetDlgSlotMachine().m_dlgPrizeTable;
}

GALLERY_ROW(CDlgMarketRepair, "the market repair (command 1198) with a half-worn mail from the bag in its slot") {
    // Read before the purse is changed, so that the clean-up can give back the real amount and not
    // a fixed zero.
    const DWORD dwMoney = g_objHero.GetMoneyAmount();
    testkit::SetHeroGold(50000);
    kit.Command(1198);
    if (!GetItemTypeData()->GetItemType(130013)) {
        ItemTypeInfo info;
        info.SetName("Guard mail");
        info.dwPrice = 1000;
        GetItemTypeData()->SetItemType(130013, info);
    }
    CItem* pItem = new CItem(8100091, 130013);
    pItem->Create(8100091, 130013);
    // An amount of 50 against a limit of 100 makes the mail half worn, which gives the repair
    // window something to repair.
    pItem->m_dwAmountLimit = 100;
    pItem->SetAmount(50);
    // Must come before the drop, which picks the item up from the bag.
    testkit::PutInPackage(pItem);
    goodskit::DropFromBag(kit, *pItem, GetDlgMarketRepair(), CDlgMarketRepair::IDC_ITEM);
    kit.Shell().MoveAsApplication(200, 500);
    kit.RunFrames(2);
    // The amount is captured by value because this runs after the row has returned and its locals
    // are gone.
    kit.AtEnd([dwMoney] {
        GetDlgMarketRepair().ShowWindow(SW_HIDE);
        testkit::SetHeroGold(dwMoney);
        g_objHero.ClearPackages();
    });
    return &GetDlgMarketRepair();
}

namespace game_rows {

// The hero hosting a gathering that two players joined.
void HostGathering(testkit::GalleryKit& kit) {
    CInvitationList* pList = GetInvitationList();
    // Drops guests an earlier gathering may have left, so the list holds exactly the two added
    // here.
    pList->Reset();
    // The host is the hero's own id, which makes him the host and not a guest in the rows that use
    // this.
    pList->SetHost(g_objHero.GetID());
    pList->SetHostName("Varn's ascension");
    pList->AddGuest({"Orrel", 35, 1000801, 7});
    pList->AddGuest({"Tamsin", 41, 1000802, 7});
    kit.RunFrames(1);
    kit.AtEnd([] { GetInvitationList()->Reset(); });
}

}  // namespace game_rows

GALLERY_ROW(CDlgAscendPrompt, "the host's ascension prompt, as the map entry shows it to a host") {
    game_rows::HostGathering(kit);
    // Shown directly, with no command sent; the gathering has to be set up before, as the prompt
    // is the host's.
    GetDlgAscendPrompt().ShowWindow(SW_SHOW);
    kit.RunFrames(1);
    kit.AtEnd([] { GetDlgAscendPrompt().ShowWindow(SW_HIDE); });
    return &GetDlgAscendPrompt();
}

GALLERY_ROW(CDlgAscendInvite, "the ascension bar with sit and ascend (command 849 with 1)") {
    game_rows::HostGathering(kit);
    kit.Command(849, 1);
    kit.AtEnd([] { GetDlgAscendInvite().ShowWindow(SW_HIDE); });
    return &GetDlgAscendInvite();
}

GALLERY_ROW(CDlgAscendHostList, "the host's list of two joined players (command 853), the second chosen") {
    game_rows::HostGathering(kit);
    kit.Command(853);
    RECT rc{};
    // Index 1 is the second row, counted from zero. If the list has no such row the click is left
    // out, so the empty rectangle is not used. The click goes to the middle of the row.
    if (GetDlgAscendHostList().List().GetItemRect(1, &rc))
        kit.ClickAtPoint(POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2});
    kit.RunFrames(1);
    kit.AtEnd([] { GetDlgAscendHostList().ShowWindow(SW_HIDE); });
    return &GetDlgAscendHostList();
}

GALLERY_ROW(CDlgGetMagicStone, "the magic-stone prompt, shown by its dialog id as only a slash command can") {
    GetDlgGetMagicStone().ShowWindow(SW_SHOW);
    kit.RunFrames(1);
    kit.AtEnd([] { GetDlgGetMagicStone().ShowWindow(SW_HIDE); });
    return &GetDlgGetMagicStone();
}

GALLERY_ROW(CDlgCelebChallenge, "a ranked celebrity opened from the hall (3408): the server's challenger (1144) with two creatures, its equipment records (1048) and the first creature's tooltip") {
    // The 77 is repeated as the first field of the 1144 packet, which ties the server's answer to
    // the celebrity opened here.
    kit.Command(3408, 77);
    testkit::PacketWriter w(1144);
    // The id 1000901 comes again in the equipment records below. Names fill a fixed 16 bytes, so
    // the fields after them keep their places.
    w.U32(77).U32(1000901).Text("Brannoc", 16).U32(1230503).U16(82).U16(20).U16(5).U32(0).U32(410);
    for (int nValue : {5400, 6000, 1200, 1500, 820, 640, 310, 420, 95}) w.U32(static_cast<uint32_t>(nValue));
    // The closing 2 matches the two creature blocks that follow; adding a creature means changing
    // both.
    w.U32(15230).U16(3).U16(2);
    const struct {
        uint32_t idType;
        const char* pszName;
    } creatures[] = {{10800010, "Ember"}, {10800013, "Frostfang"}};
    for (const auto& c : creatures) {
        w.U32(c.idType).U32(0).Text(c.pszName, 16).U32(4250);
        for (int nValue : {3200, 3500, 410, 520, 260, 180, 240, 150}) w.U32(static_cast<uint32_t>(nValue));
        w.U32(0);
    }
    kit.Receive(w.Build());
    kit.RunFrames(2);
    // The celebrity's helmet, necklace, armour and weapon.
    for (int nPosition : {1, 2, 3, 4}) {
        // Gives each position a type of its own: position 1 becomes 130014 and position 4 becomes
        // 130044.
        const DWORD idType = 130004 + static_cast<DWORD>(nPosition) * 10;
        // An empty type is enough where none is loaded; it has to be there before the record that
        // refers to it is received.
        if (!GetItemTypeData()->GetItemType(idType)) GetItemTypeData()->SetItemType(idType, ItemTypeInfo{});
        kit.Receive(testkit::PacketWriter(1048)
                        .U32(0)
                        .U32(1000901)
                        .U32(idType)
                        .U16(1)
                        .U16(1)
                        .U8(static_cast<uint8_t>(nPosition))
                        .Zeros(19)
                        .Build());
    }
    kit.RunFrames(2);
    // The first creature's tooltip.
    kit.MoveToCtrl(GetDlgCelebChallenge(), CDlgCelebChallenge::IDC_CREATURE_FIRST);
    kit.RunFrames(2);
    // The rank manager keeps the record and the challenger apart from the window, so hiding the
    // window alone would leave them for later rows.
    kit.AtEnd([] {
        GetDlgCelebChallenge().ShowWindow(SW_HIDE);
        GetFamilyRankManager()->SetShownRecord({});
        GetFamilyRankManager()->SetChallengerRole(nullptr);
    });
    return &GetDlgCelebChallenge();
}

// The challenge of the celebrity window: Brannoc held place 4.
GALLERY_ROW(CDlgCelebStatueResult, "a won challenge that took a higher place, from the result queue (3407)") {
    CChallengeEvent event{1, 3, 7, "Brannoc"};
    // Queued before the command, since 3407 shows what it finds in the queue.
    GetHallOfFame()->Push(&event);
    kit.Command(3407);
    kit.RunFrames(1);
    kit.AtEnd([] {
        GetDlgCelebStatueResult().ShowWindow(SW_HIDE);
        GetHallOfFame()->Reset();
    });
    return &GetDlgCelebStatueResult();
}

GALLERY_ROW(CDlgMindCompete, "a quiz question from the server (1021 action 2), the strip slid open, two leaders, an answer ticked") {
    GetQuizManager()->Clear();
    // The leaders are set after the Clear and before the question, so they are in place when the
    // strip first appears.
    GetQuizManager()->SetText({1, "Ada", {300, 60, 1}}, 1);
    GetQuizManager()->SetText({1, "Brannoc", {240, 75, 2}}, 2);
    kit.Receive(testkit::QuizQuestion(7004, 4, 30, 10, 1, "哪条河流经奥斯特温德？", "哈尔河 米尔河 温德河 塔恩河"));
    kit.RunFrames(2);
    // Lets the strip slide open before the click, which needs the answer at its final place.
    kit.Shell().RunFrames(30, 26);
    kit.ClickMfcCtrl(*GetDlgMindCompete(), 1589);
    kit.RunFrames(1);
    // The window is deleted, not hidden, so the next quiz row starts with a new strip. ClearText
    // belongs to the two SetText calls above; the row that sets no leaders does without it.
    kit.AtEnd([] {
        DeleteDlgMindCompete();
        GetQuizManager()->Clear();
        GetQuizManager()->ClearText(-1);
    });
    // The strip draws while shown, also disabled as it slides away: hidden for the frame without it.
    return testkit::GalleryWindow(static_cast<CMyDialog*>(GetDlgMindCompete()), [](bool bShow) {
        GetDlgMindCompete()->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    });
}

// An answer sent before the time is up: the strip waits for the others
// and plays the sample's advertisement movie in its advertisement place.
GALLERY_ROW(CDlgMindCompeteFlash, "a quiz answer ticked and sent early: the waiting screen's advertisement movie") {
    GetQuizManager()->Clear();
    kit.Receive(testkit::QuizQuestion(7004, 4, 30, 10, 1, "哪条河流经奥斯特温德？", "哈尔河 米尔河 温德河 塔恩河"));
    kit.RunFrames(2);
    kit.Shell().RunFrames(30, 26);
    kit.ClickMfcCtrl(*GetDlgMindCompete(), 1589);
    // Sent only after an answer is ticked; this click is what turns the question into the waiting
    // screen.
    kit.ClickMfcCtrl(*GetDlgMindCompete(), CDlgMindCompete::IDC_SUBMIT);
    kit.RunFrames(2);
    kit.AtEnd([] {
        DeleteDlgMindCompete();
        GetQuizManager()->Clear();
    });
    // The movie window belongs to the quiz dialog, so this reference, also held by the lambda
    // below, is good only until DeleteDlgMindCompete runs at the end.
    CDlgMindCompeteFlash& flash = GetDlgMindCompete()->GetFlash();
    return testkit::GalleryWindow(static_cast<CWnd*>(&flash),
                                  [&flash](bool bShow) { flash.ShowWindow(bShow ? SW_SHOW : SW_HIDE); });
}

GALLERY_ROW(CDlgNumenSelect, "the deity screen after its intro, the sixth deity's region button pressed and zoomed to") {
    CDlgNumenSelect& screen = GetDlgNumenSelect();
    screen.Open();
    // The screen becomes visible only after its intro, so the row waits for that, for 200 frames
    // at most, before it clicks.
    for (int i = 0; i < 200 && !screen.IsWindowVisible(); ++i) kit.RunFrames(1);
    // Region buttons have consecutive ids counted from the first, so + 5 is the sixth.
    kit.ClickCtrl(screen, CDlgNumenSelect::IDC_REGION_FIRST + 5);
    kit.RunFrames(10);
    kit.AtEnd([] { GetDlgNumenSelect().Close(); });
    return &screen;
}

GALLERY_ROW(CDlgScreenshotUpload, "the screenshot upload offered after a screenshot (5002), a description typed") {
    g_objHero.SetName("Varn");
    kit.Command(5002);
    kit.RunFrames(1);
    // Typing follows a frame after the command, when the dialog and its edit field are up.
    kit.TypeInto(GetDlgScreenshotUpload(), CDlgScreenshotUpload::IDC_DESCRIPTION, "Dusk over the meadow");
    kit.RunFrames(1);
    kit.AtEnd([] {
        GetDlgScreenshotUpload().ShowWindow(SW_HIDE);
        g_objHero.SetName("");
    });
    return &GetDlgScreenshotUpload();
}

GALLERY_ROW(CDlgRecommendItems, "the recommended activities (1862) with three open now and nine done") {
    // 0xff8 has bits 3 to 11 set and bits 0 to 2 clear: nine activities done and three open, out
    // of twelve.
    GetGuideManager()->SetMaskValue(0xff8);
    kit.Command(1862);
    kit.RunFrames(1);
    kit.AtEnd([] {
        GetDlgRecommendItems().ShowWindow(SW_HIDE);
        // -1 sets every bit of the mask, so nothing of this row's choice remains.
        GetGuideManager()->SetMaskValue(-1);
    });
    return &GetDlgRecommendItems();
}

GALLERY_ROW(CDlgRecommendPage, "the recommendation page (1861): ten of twelve activities, the first help page") {
    // 0x88 sets bits 3 and 7 only, which leaves 12 - 2 = 10 activities for the page.
    GetGuideManager()->SetMaskValue(0x88);
    kit.Command(1861);
    kit.RunFrames(1);
    kit.AtEnd([] {
        GetDlgRecommendPage().ShowWindow(SW_HIDE);
        GetGuideManager()->SetMaskValue(-1);
    });
    return &GetDlgRecommendPage();
}

GALLERY_ROW(CDlgBestionBuyList, "the purchase-request list from the server (1133) in its priced layout, three requests") {
    testkit::PacketWriter w(1133);
    // The 3 is the number of entries and has to match the rows of kRequests, since each row writes
    // one entry.
    w.U16(20).Zeros(2).U32(1).Zeros(4).U16(3).Zeros(6);
    const uint32_t kRequests[3][3] = {{501, 1, 1500}, {502, 9, 2250}, {503, 5, 40000}};
    // The first two columns join into one number, 501 * 100 + 1 = 50101 for the first request; the
    // third column follows as its price.
    for (const auto& r : kRequests) w.U32(7).Zeros(4).U32(r[0] * 100 + r[1]).U32(r[2]).U32(0).U32(0).Zeros(4);
    kit.Receive(w.Build());
    kit.RunFrames(1);
    kit.AtEnd([] {
        GetDlgBestionBuyList().ShowWindow(SW_HIDE);
        g_objHero.ClearPurchaseRequests();
    });
    return &GetDlgBestionBuyList();
}

GALLERY_ROW(CDlgLuckyTurn, "the lucky-turn wheel opened by the server (action 9923 for wheel 1), its movie fed the two prizes") {
    // The window is opened by this packet alone, addressed to the hero's id with action 9923 near
    // its end.
    kit.Receive(testkit::PacketWriter(1010)
                    .U32(0)
                    .U32(testkit::GalleryKit::HERO_ID)
                    .U16(1)
                    .U16(0)
                    .U16(0)
                    .U16(0)
                    .U32(3)
                    .U16(9923)
                    .U16(0)
                    .Build());
    kit.RunFrames(2);
    kit.AtEnd([] {
        // Disabled only if still open, because the wheel may have closed by itself before the
        // clean-up.
        if (GetDlgLuckyTurn().IsOpen()) GetDlgLuckyTurn().EnableWindow(FALSE);
        // The wheel is also noted in the hero's server data; clearing it keeps a later row from
        // finding it still pending.
        g_objHero.m_server.dwLuckyTurn = 0;
    });
    return &GetDlgLuckyTurn();
}
