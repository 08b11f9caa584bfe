// The luck-area manager: entering, giving up an occupation or a challenge
// with their confirm boxes and the commands they come back as, the fee, the
// two area maps and the own-area list.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "commands/CommandTable.h"
#include "hero/Hero.h"
#include "shell/MyShellDlg.h"
#include "tests/src/messages/InteractTestKit.h"
#include "tests/support/ConfirmBox.h"
#include "views/LuckAreaManager.h"
#include "tests/support/HeroPurse.h"

namespace {

using Sends = std::vector<std::pair<WORD, DWORD>>;

// Two fixed areas and a hero with 1000 gold stand ready for each test: 11 is free, 12 is held by
// others and costs 90. A test calls the manager, then reads the requests it sent through LuckSent
// and the question it asked through TakeBoxes. RunCommand plays the OK of a box by running the
// command body with the box's data.
class LuckAreaManagerTest : public interactkit::InteractTest {
protected:
    void SetUp() override {
        InteractTest::SetUp();
        m_folder.Write("data/clientdata/luckarea.tsv", "Kind\tName\tEffect\tFee\tAddition\n3\tMeadow\tglow\t90\t1\n");
        m_folder.Write("data/text/luck.txt",
                       "240326\tneed %u silver\n240327\tpay %u?\n240328\tgive up?\n240329\tleave %s %d,%d?\n"
                       "240330\tstop the challenge?\n240331\treally?\n240344\tleave yours?\n");
        // The reload has to follow both writes, because the fee of 90 and the box texts checked
        // below come from these tables.
        platform::data::ReloadDataLibraries();
        m_pMgr->Reset();
        // The last argument 1 keeps these two out of the listed areas, so the list test counts 2
        // after adding 30 and 20 with a 0.
        m_pMgr->UpdateArea(Area(11, ""), 1);      // free
        m_pMgr->UpdateArea(Area(12, "Wolves"), 1);  // held by others
        testkit::CloseBox();
        testkit::SetHeroGold(1000);
    }
    void TearDown() override {
        m_pMgr->Reset();
        testkit::CloseBox();
        InteractTest::TearDown();
    }
    // Builds an area of kind 3, the kind with the fee of 90. Occupation follows from the owner: an
    // empty name means free. The name must not be null, since its first character is read.
    static CLuckArea Area(DWORD idArea, const char* pszOwner, int nValue = 0) {
        CLuckArea area;
        area.idArea = idArea;
        area.idKind = 3;
        area.strOwner = pszOwner;
        area.bOccupied = pszOwner[0] != '\0';
        area.strMapName = "Vale";
        area.nPosX = 4;
        area.nPosY = 5;
        area.nValue = nValue;
        return area;
    }
    // The luck-area requests sent: (action, key).
    Sends LuckSent() {
        Sends out;
        for (const std::string& p : Sent()) {
            testkit::PacketReader r(p);
            if (r.Type() != 2260) continue;
            // The body starts at byte 4. The action takes two bytes there, and the second seek
            // steps over the two bytes after it to the key at byte 8.
            r.Seek(4);
            const WORD usAction = r.U16();
            r.Seek(8);
            out.emplace_back(usAction, r.U32());
        }
        return out;
    }
    // The question the confirm box asks, as "OK command, text, OK data", and
    // the box closed; a message box without an OK command stays.
    std::vector<std::string> TakeBoxes() {
        // The UI queue runs first, so a box opened through a queued message is seen as well.
        platform::ui::Pump();
        std::vector<std::string> out;
        // A box whose OK command is 0 yields no entry and is left open, so the fee test can still
        // read its text afterwards.
        if (!testkit::BoxShown() || testkit::BoxInt("PostCmdOkIdCFM") == 0) return out;
        // For the fee question on area 12 this gives "3767 pay 90? 12".
        out.push_back(std::to_string(testkit::BoxInt("PostCmdOkIdCFM")) + " " + testkit::BoxMessage() + " " +
                      std::to_string(testkit::BoxInt("PostCmdOkDataCFM")));
        testkit::CloseBox();
        return out;
    }
    void RunCommand(DWORD dwCmd, DWORD dwData) {
        CommandBody pBody = GetCommandTable().FindBody(CMD_STAGE_DISPATCH2, dwCmd);
        // A failed ASSERT leaves only this helper, not the test that called it; its main use is to
        // keep a null body from being called.
        ASSERT_NE(pBody, nullptr) << dwCmd;
        pBody(m_shell, dwData);
    }

    // The manager is shared by the whole process and not owned here, which is why set-up and
    // tear-down both reset it.
    CLuckAreaManager* m_pMgr = GetLuckAreaManager();
    CMyShellDlg m_shell;
};

TEST_F(LuckAreaManagerTest, TheOwnOrChallengedAreaIsNeverEntered) {
    m_pMgr->SetOccupiedArea(12);
    // Both flags are TRUE in all three calls, and still nothing may be sent or asked.
    m_pMgr->EnterArea(12, TRUE, TRUE);
    // Key 0 stands for no area, the value the occupied key has after a reset, so it is refused
    // too.
    m_pMgr->EnterArea(0, TRUE, TRUE);
    m_pMgr->SetChallengedArea(11);
    m_pMgr->EnterArea(11, TRUE, TRUE);
    EXPECT_TRUE(LuckSent().empty());
    EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(LuckAreaManagerTest, AFreeAreaIsEnteredWithoutTheFee) {
    m_pMgr->EnterArea(11, FALSE, FALSE);
    // Area 11 has no owner, so the request (action 1, key 11) leaves at once.
    EXPECT_EQ(LuckSent(), (Sends{{1, 11}}));
    EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(LuckAreaManagerTest, AnOccupiedAreaAsksForTheFeeFirst) {
    m_pMgr->EnterArea(12, FALSE, FALSE);
    EXPECT_TRUE(LuckSent().empty());
    // The hero's 1000 gold covers the fee of 90, so a question comes up and the request waits for
    // its OK.
    EXPECT_EQ(TakeBoxes(), (std::vector<std::string>{"3767 pay 90? 12"}));
    RunCommand(3767, 12);
    EXPECT_EQ(LuckSent(), (Sends{{1, 12}}));
    // Without the money only a message box shows.
    testkit::SetHeroGold(89);
    // The gold is now 89, one below the fee.
    m_pMgr->EnterArea(12, TRUE, TRUE);
    EXPECT_TRUE(LuckSent().empty());
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_EQ(testkit::BoxMessage(), "need 90 silver");
    EXPECT_EQ(testkit::BoxInt("confirmTypeCFM"), 1) << "OK alone";
}

TEST_F(LuckAreaManagerTest, HoldingOrChallengingAnotherAreaAsksBeforeEntering) {
    // The last row holds both keys: the question about the occupied area comes before the one
    // about the challenge.
    const struct {
        DWORD idOccupied, idChallenged;
        const char* pszBox;
    } cases[] = {{99, 0, "3768 leave yours? 11"}, {0, 98, "3768 stop the challenge? 11"}, {99, 98, "3768 leave yours? 11"}};
    for (const auto& c : cases) {
        m_pMgr->SetOccupiedArea(c.idOccupied);
        m_pMgr->SetChallengedArea(c.idChallenged);
        m_pMgr->EnterArea(11, FALSE, FALSE);
        EXPECT_EQ(TakeBoxes(), (std::vector<std::string>{c.pszBox}));
        EXPECT_TRUE(LuckSent().empty());
    }
    // Keys 99 and 98 are still set from the last row, yet the confirmed command sends without
    // asking again.
    RunCommand(3768, 11);
    EXPECT_EQ(LuckSent(), (Sends{{1, 11}}));
}

TEST_F(LuckAreaManagerTest, GivingUpAChallengeTakesTwoConfirmations) {
    m_pMgr->SetChallengedArea(12);
    // The challenged area is 12, so a call for 11 is dropped without a box.
    m_pMgr->GiveUpChallenge(11, FALSE);  // not the challenged area
    EXPECT_TRUE(TakeBoxes().empty());
    m_pMgr->GiveUpChallenge(12, FALSE);
    EXPECT_EQ(TakeBoxes(), (std::vector<std::string>{"3766 leave Vale 4,5? 12"}));
    // The first OK sends nothing. It opens the second question, whose own command 3764 finally
    // sends action 2.
    RunCommand(3766, 12);
    EXPECT_TRUE(LuckSent().empty());
    EXPECT_EQ(TakeBoxes(), (std::vector<std::string>{"3764 really? 12"}));
    RunCommand(3764, 12);
    EXPECT_EQ(LuckSent(), (Sends{{2, 12}}));
}

TEST_F(LuckAreaManagerTest, GivingUpAnOccupationTakesOneConfirmation) {
    m_pMgr->GiveUpOccupation(12, FALSE);  // not occupied
    EXPECT_TRUE(TakeBoxes().empty());
    m_pMgr->SetOccupiedArea(12);
    m_pMgr->GiveUpOccupation(12, FALSE);
    EXPECT_EQ(TakeBoxes(), (std::vector<std::string>{"3765 give up? 12"}));
    // Unlike the challenge, this OK sends its request, action 3, straight away.
    RunCommand(3765, 12);
    EXPECT_EQ(LuckSent(), (Sends{{3, 12}}));
    RunCommand(3763, 0);
    EXPECT_EQ(m_pMgr->GetIconFlag(), 1);
}

TEST_F(LuckAreaManagerTest, ListsQueriesAndTheTwoMaps) {
    // The query for key 0 sends nothing; the first request seen below is the one for 12.
    m_pMgr->SendLuckAreaQuery(0);
    m_pMgr->SendLuckAreaQuery(12);
    m_pMgr->SendLuckAreaAction();
    m_pMgr->SendLuckAreaAction2();
    EXPECT_EQ(LuckSent(), (Sends{{5, 12}, {4, 0}, {6, 0}}));
    // Single and listed areas are apart; a second update overwrites.
    m_pMgr->UpdateArea(Area(30, "", 1), 0);
    m_pMgr->UpdateArea(Area(20, "", 1), 0);
    m_pMgr->UpdateArea(Area(20, "Bears", 2), 0);
    EXPECT_EQ(m_pMgr->FindArea(20), nullptr);
    ASSERT_NE(m_pMgr->FindAreaByKey(20, 0), nullptr);
    // Key 20 was updated twice: the value is that of the second call, and the amount stays 2 for
    // keys 20 and 30.
    EXPECT_EQ(m_pMgr->FindAreaByKey(20, 0)->nValue, 2);
    EXPECT_EQ(m_pMgr->GetListedAmount(), 2);
    std::vector<DWORD> keys;
    m_pMgr->BuildAreaList(&keys, 0);
    // The keys come out ascending, although 30 was added before 20.
    EXPECT_EQ(keys, (std::vector<DWORD>{20, 30}));
    // With 1 only the hero's own listed area is wanted. The vector still holds 20 and 30 here, so
    // an empty result also shows that the call clears it first.
    m_pMgr->BuildAreaList(&keys, 1);
    EXPECT_TRUE(keys.empty()) << "nothing occupied";
    // Area 12 is known, but only as a single area, so the own list stays empty.
    m_pMgr->SetOccupiedArea(12);
    m_pMgr->BuildAreaList(&keys, 1);
    EXPECT_TRUE(keys.empty()) << "the occupied area is not listed";
    EXPECT_EQ(m_pMgr->FindAreaByKey(20, 1), nullptr);
    m_pMgr->SetOccupiedArea(30);
    m_pMgr->BuildAreaList(&keys, 1);
    EXPECT_EQ(keys, (std::vector<DWORD>{30}));
    // One call serves both maps: 30 was a listed area, 12 a single one.
    m_pMgr->RemoveArea(30);
    m_pMgr->RemoveArea(12);
    EXPECT_EQ(m_pMgr->FindAreaByKey(30, 0), nullptr);
    EXPECT_EQ(m_pMgr->FindArea(12), nullptr);
    // Area 20 is still listed at this point, so the amount of 0 comes from the reset.
    m_pMgr->Reset();
    EXPECT_EQ(m_pMgr->GetOccupiedArea(), 0u);
    EXPECT_EQ(m_pMgr->GetListedAmount(), 0);
}

}  // namespace
