// The creature placing prompt: a creature carried into its slot is checked
// by the server (mode 0) or priced for its conversion (mode 1); OK confirms,
// converts, or tells the failed checks. Beside it, the screenshot confirmation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemBestionAttr.h"
#include "shell/MyShellDlg.h"
#include "tests/support/ChatLines.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/Packet.h"
#include "ui/creatures/BestionValues.h"
#include "ui/creatures/DlgBestionObjectTip.h"
#include "ui/creatures/DlgContentConfirm.h"
#include "ui/main/DlgMain.h"
#include "ui/activities/ActivityDialogs.h"
#include "tests/support/HeroPurse.h"

namespace placing_prompt_test {

using Tip = CDlgBestionObjectTip;
constexpr DWORD kType = 10700501;  // priced 80 magic stones by the sample's role data
constexpr DWORD kCreature = 7500;
// The check (action 60) and the confirmation (action 61) must both carry this id as their last
// value; the conversion (action 100) carries 0 there instead.
constexpr OBJID kKeeper = 880011;

using ItemRequest = testkit::SentItemRequest;

class PlacingPromptTest : public ::testing::Test {
protected:
    // The interact role is set before a test runs because the expected requests name it. The
    // closing Sent() throws away what start-up sent, so later reads see only the test's own
    // packets.
    PlacingPromptTest() {
        g_objHero.SetInteractRoleId(kKeeper);
        kit.Sent();
    }
    // The window, the carry flag and the hero are globals that outlive the fixture, so each is put
    // back here. Otherwise the next test would start with this one's creatures, stones or carry.
    ~PlacingPromptTest() override {
        W().ShowWindow(SW_HIDE);
        g_bHoldingIcon = 0;
        CHero& hero = g_objHero;
        hero.ClearPets(0);
        hero.ClearPackages();
        testkit::SetHeroStones(0);
        hero.SetInteractRoleId(0);
    }
    static Tip& W() { return GetDlgBestionObjectTip(); }
    // A creature of the package; called out, its role joins the roster.
    static CItem* Creature(bool bCalledOut, DWORD idItem = kCreature) {
        CItem* pItem = testkit::PutBestion(idItem, kType, "Flame Fox", 1);
        pItem->SetBstAttr(bestion::ATTR_LEVEL, 45);
        pItem->SetBstAttr(bestion::ATTR_LIFE, 100);
        // The pet role is what separates a creature at the hero's side from one in the bag.
        // SetItemId ties the role to the item, and the role's own id is offset from it: item 7500
        // gets role 2000007500.
        if (bCalledOut) {
            CPet* pPet = new CPet;
            pPet->SetID(2000000000u + idItem);
            pPet->SetItemId(idItem);
            g_objHero.AddPetRole(pPet, 0);
        }
        return pItem;
    }
    // The bridge's window request: 1226 checks, 1406 converts.
    void Open(DWORD dwCmd) {
        kit.Command(dwCmd, 0);
        kit.RunFrames(1);
        ASSERT_TRUE(W().IsWindowVisible());
        kit.Sent();
    }
    void Drop(DWORD idItem = kCreature) {
        // This stands in for picking the creature up: grid code 63, the item's id and the carry
        // flag must all be set before the click, which then acts as a drop. Commands are cleared
        // first, so a later GotCommand can only match what this drop caused.
        kit.Shell().Dlg().GetHeld().dwGridCode = 63;
        kit.Shell().Dlg().GetHeld().dwKey = idItem;
        g_bHoldingIcon = 1;
        kit.ClearCommands();
        kit.ClickCtrl(W(), Tip::IDC_SLOT);
        kit.RunFrames(2);
    }
    // The server's check results (data array 78): three results and the number.
    void Results(DWORD r0, DWORD r1, DWORD r2, DWORD dwNumber) {
        // The packet holds the array kind 78, the count 4, two zero bytes and then four values.
        // For a called-out creature the first result decides the ownership line and the second the
        // level line; a bag creature needs only the first.
        testkit::PacketWriter w(2036);
        w.U8(78).U8(4).Zeros(2).U32(r0).U32(r1).U32(r2).U32(dwNumber);
        kit.Receive(w.Build());
        kit.RunFrames(2);
    }
    void ClickOk() {
        kit.ClickCtrl(W(), Tip::IDC_OK);
        kit.RunFrames(1);
    }
    // Reading also empties the list of sent item requests, so a second call returns only what was
    // sent since the first. The tests rely on this to see the check and the confirmation
    // separately.
    std::vector<ItemRequest> ItemRequests() { return testkit::ReadItemRequests(kit.Sent(1009)); }
    static std::string Text(int nCtrl) { return W().GetCtrl(nCtrl)->GetWindowTextString(); }
    static DWORD Colour(int nCtrl) { return W().GetCtrl(nCtrl)->GetFontColor(); }

    testkit::GalleryKit kit;
};

TEST_F(PlacingPromptTest, TheServerChecksACalledOutCreatureAndOkConfirmsWhenEveryCheckPassed) {
    Creature(true);
    Open(1226);
    EXPECT_EQ(Text(Tip::IDC_TITLE), "Place a creature");
    EXPECT_EQ(GetDlgMain().GetPanelKind(0), 110);
    Drop();
    EXPECT_EQ(g_bHoldingIcon, 0);
    // The fields are item, data, action and value. Data is 0 for a creature called out and 1 for
    // one from the bag, and action 60 asks the server for its checks.
    EXPECT_EQ(ItemRequests(), (std::vector<ItemRequest>{{kCreature, 0, 60, kKeeper}}));
    EXPECT_EQ(W().GetSource(), Tip::SOURCE_CALLED);
    // The third result is 2 here and still counts as passed, so a result need not be exactly 1.
    // The number 37 only reappears in the result line.
    Results(1, 1, 2, 37);
    EXPECT_EQ(Text(Tip::IDC_SUBTITLE), "Checks of the creature by your side:");
    EXPECT_EQ(Text(Tip::IDC_LINE1), "Level 45 - passed");
    EXPECT_EQ(Text(Tip::IDC_LINE2), "Flame Fox is yours - passed");
    EXPECT_EQ(Text(Tip::IDC_RESULT), "Every check passed (37).");
    EXPECT_EQ(Colour(Tip::IDC_RESULT), Tip::LINE_COLOUR);
    ClickOk();
    EXPECT_EQ(ItemRequests(), (std::vector<ItemRequest>{{kCreature, 0, 61, kKeeper}}));
    // Confirming lets go of the creature, so another OK would have nothing to confirm until a new
    // drop.
    EXPECT_EQ(W().GetBestion(), 0u);
}

TEST_F(PlacingPromptTest, AFailedCheckIsRedAndOkTellsTheFailedLinesInstead) {
    Creature(true);
    Open(1226);
    Drop();
    // The check request of the drop is discarded here, so the empty list after OK speaks for OK
    // alone.
    kit.Sent();
    // The count is taken before the results arrive. Ending at exactly two more lines shows that
    // the passed level line is not told, and that a failed ownership check adds no line of its own
    // on arrival.
    const size_t nLines = testkit::ChatLineTexts().size();
    Results(0, 1, 1, 37);
    EXPECT_EQ(Text(Tip::IDC_LINE2), "Flame Fox is yours - failed");
    EXPECT_EQ(Colour(Tip::IDC_LINE2), Tip::FAIL_COLOUR);
    EXPECT_EQ(Colour(Tip::IDC_LINE1), Tip::LINE_COLOUR);
    EXPECT_EQ(Text(Tip::IDC_RESULT), "The creature cannot be placed.");
    ClickOk();
    EXPECT_TRUE(ItemRequests().empty());
    const std::vector<std::string> lines = testkit::ChatLineTexts();
    ASSERT_EQ(lines.size(), nLines + 2);
    EXPECT_EQ(lines[nLines], "Flame Fox is yours - failed");
    EXPECT_EQ(lines[nLines + 1], "The creature cannot be placed.");
    // A failed level check is also told at once.
    Results(1, 0, 1, 37);
    EXPECT_EQ(testkit::ChatLineTexts().back(), "Your creature's level is too low.");
    // OK before the checks arrived sends nothing either.
    W().ShowWindow(SW_HIDE);
    // Hiding and opening again must not carry over the earlier results. The new drop sends its own
    // check, which is discarded, and OK then finds no answer to act on.
    Open(1226);
    Drop();
    kit.Sent();
    ClickOk();
    EXPECT_TRUE(ItemRequests().empty());
}

TEST_F(PlacingPromptTest, ACreatureOfTheBagIsCheckedOnlyForBeingHeld) {
    Creature(false);
    Open(1226);
    Drop();
    EXPECT_EQ(ItemRequests(), (std::vector<ItemRequest>{{kCreature, 1, 60, kKeeper}}));
    // Zeros in the second and third results would fail a creature at the hero's side, yet this one
    // passes on the first result alone. Its level line stays blank instead of showing a failure.
    Results(1, 0, 0, 5);
    EXPECT_EQ(Text(Tip::IDC_SUBTITLE), "Checks of the creature from your bag:");
    EXPECT_EQ(Text(Tip::IDC_LINE2), "Flame Fox is in your bag - passed");
    EXPECT_EQ(Text(Tip::IDC_LINE1), "");
    EXPECT_EQ(Text(Tip::IDC_RESULT), "Every check passed (5).");
    ClickOk();
    EXPECT_EQ(ItemRequests(), (std::vector<ItemRequest>{{kCreature, 1, 61, kKeeper}}));
}

TEST_F(PlacingPromptTest, TheConversionIsPricedAndSentWithExactlyTheStonesItCosts) {
    // Two creatures are needed: 7500 is called out and can be converted, while 7501 stays in the
    // bag and is turned away by the window.
    CItem* pItem = Creature(true);
    Creature(false, kCreature + 1);
    Open(1406);
    EXPECT_EQ(Text(Tip::IDC_TITLE), "Convert a creature");
    // A creature of the bag is not taken for a conversion.
    Drop(kCreature + 1);
    EXPECT_EQ(W().GetBestion(), 0u);
    Drop();
    EXPECT_EQ(W().GetCost(), 80u);
    EXPECT_EQ(Text(Tip::IDC_LINE2), "Conversion costs 80 magic stones.");
    // The price is worked out on the client from the role data, so a drop in this mode asks the
    // server nothing. The first request goes out with OK.
    EXPECT_TRUE(ItemRequests().empty());
    const struct {
        const char* pszCase;
        DWORD dwStones;
        int nRebirths;
        DWORD idText;  // 0: sent
    } kCases[] = {
        {"reborn 51 times", 80, 51, 129061},
        {"one stone short", 79, 0, 129065},
        {"exactly the cost", 80, 0, 0},
    };
    // All rows share the one creature dropped above, so the refusals must come first: a refusal
    // keeps the creature in the slot, while the successful send empties it. Each row sets both
    // stones and rebirths, so 79 stones fail on the price alone once the 51 rebirths are back to
    // 0.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        testkit::SetHeroStones(c.dwStones);
        pItem->SetBstAttr(bestion::ATTR_REBIRTH, static_cast<unsigned long long>(c.nRebirths));
        ClickOk();
        if (c.idText != 0) {
            EXPECT_TRUE(ItemRequests().empty());
            EXPECT_EQ(testkit::ChatLineTexts().back(), GameText(c.idText));
        } else {
            EXPECT_EQ(ItemRequests(), (std::vector<ItemRequest>{{kCreature, 0, 100, 0}}));
            EXPECT_EQ(W().GetBestion(), 0u);
            EXPECT_EQ(W().GetMode(), 1) << "the mode stays";
        }
    }
}

TEST_F(PlacingPromptTest, WildPactMarkedAndTotemCreaturesAreRefused) {
    const struct {
        const char* pszCase;
        void (*mark)(CItem&);
        DWORD idText;  // a message box, or 0 for the notice line
    } kCases[] = {
        {"wild", [](CItem& item) { item.m_ucOrigin = 10; }, 220320},
        {"soul pact", [](CItem& item) { CItemBestionAttr a; a.ucF18 = 8; item.SetBestionAttr(a); }, 290233},
        {"suspicious", [](CItem& item) { item.SetProperty(64); }, 127308},
        {"totem", [](CItem& item) { item.GetPetInfo()->dwTotem = 1; }, 0},
    };
    // Each round throws away the previous creature and builds a new one, so no mark leaks into the
    // next case. The window is hidden as well, to start from an empty slot.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        g_objHero.ClearPets(0);
        g_objHero.ClearPackages();
        W().ShowWindow(SW_HIDE);
        // The mark goes on before the drop because the refusal is decided at the drop: no check
        // request leaves and the slot stays empty.
        c.mark(*Creature(true));
        Open(1226);
        Drop();
        EXPECT_TRUE(ItemRequests().empty());
        EXPECT_EQ(W().GetBestion(), 0u);
        // Three refusals arrive as command 1197 with the text's id as data. The totem case raises
        // no such id and writes its sentence into the window's notice control.
        if (c.idText != 0) {
            EXPECT_TRUE(kit.GotCommand(1197, c.idText));
        } else {
            EXPECT_TRUE(W().GetCtrl(Tip::IDC_NOTICE)->IsWindowVisible());
            EXPECT_EQ(Text(Tip::IDC_NOTICE), "A creature registered in a totem cannot be placed.");
        }
    }
}

TEST_F(PlacingPromptTest, TheScreenshotConfirmationAsksAndOkOpensTheUpload) {
    CDlgContentConfirm& confirm = GetDlgContentConfirm();
    kit.Command(5001, 0);
    kit.RunFrames(1);
    ASSERT_TRUE(confirm.IsWindowVisible());
    EXPECT_EQ(confirm.GetCtrl(CDlgContentConfirm::IDC_CONTENT)->GetWindowTextString(), "A screenshot was taken. Upload it?");
    kit.ClearCommands();
    kit.ClickCtrl(confirm, CDlgContentConfirm::IDC_OK);
    kit.RunFrames(2);
    EXPECT_FALSE(confirm.IsWindowVisible());
    EXPECT_TRUE(kit.GotCommand(5002, 0));
    EXPECT_TRUE(GetDlgScreenshotUpload().IsWindowVisible());
    GetDlgScreenshotUpload().ShowWindow(SW_HIDE);
    // OK has hidden the window, so it is asked for again to try the other button. The commands are
    // cleared after that, or the 5002 of the first round would still be found.
    kit.Command(5001, 0);
    kit.RunFrames(1);
    kit.ClearCommands();
    kit.ClickCtrl(confirm, CDlgContentConfirm::IDC_CANCEL);
    kit.RunFrames(1);
    EXPECT_FALSE(confirm.IsWindowVisible());
    EXPECT_FALSE(kit.GotCommand(5002));
}

}  // namespace placing_prompt_test
