// A click on a role: the operate mode's requests to players, with their
// refusals, and the actions of non-player role kinds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "creatures/PairActionManager.h"
#include "items/RoleRecordMap.h"
#include "messages/MsgInteract.h"
#include "network/Network.h"
#include "role/GamePlayerSet.h"
#include "social/SocialManagers.h"
#include "social/SyndicateManager.h"
#include "tests/src/shell/ShellInputKit.h"
#include "ui/main/DlgMain.h"
#include "ui/trade/DlgShopOwnership.h"
#include "ui/trade/DlgShopPurchase.h"
#include "ui/trade/TradeDialogs.h"
#include "ui/system/DlgConfirm.h"

namespace {

// A click on a role can leave its trace in several places: a packet received by the test's peer, a
// request recorded by the hero, a command to the main window, a chat line or a message box. The
// helpers here read the first two, and each test checks the one it expects and often that the
// others stayed empty. Roles belong to m_roles unless they are handed over to the scene's player
// set.
class ShellRoleActionsTest : public shellinput::ShellInputTest {
protected:
    void SetUp() override {
        ShellInputTest::SetUp();
        // Each refusal has wording of its own, so a count of chat lines tells which check refused
        // the click. Text 161244 is deliberately not a number, which the apprentice limit test
        // relies on.
        m_folder.Write("data/text/roles.txt",
                       "260002\tnot a player\n230189\tsame sex\n160256\tfive allies\n170053\t%s refuses %s\n"
                       "170059\tfriends\n161244\tlevel\n300204\tspirit\n100066\tbusy\n142259\tno challenge\n"
                       "10352\tguard\n10354\tguard two\n129058\thas a family\n129057\tnot a chief\n");
        platform::data::ReloadDataLibraries();
        TakeConfirms();
        TakeMsgBox();
    }
    // A role of the id and kind at a cell, owned by the test.
    CPlayer* Role(OBJID id, int nKind, int x = 12, int y = 10) {
        auto p = std::make_unique<CPlayer>();
        p->SetID(id);
        p->m_Info.nRoleKind = nKind;
        p->SetLayer(GetGameMap()->GetInteractiveLayer());
        // The qualified name runs CRole's own version, so an override in CPlayer would not be
        // called.
        p->CRole::SetCellPos(x, y);
        m_roles.push_back(std::move(p));
        // The raw pointer stays valid when the vector grows, since only the unique_ptr moves and
        // not the player.
        return m_roles.back().get();
    }
    // The role put into the scene's player set, which owns it from then on.
    CPlayer* InView(CPlayer* pRole) {
        EXPECT_TRUE(GetGameMap()->GetPlayerSet()->AddPlayer(pRole, 12, 10));
        // Gives up ownership without deleting, as otherwise the set and the fixture would both
        // delete the role. It acts on the last entry, so pRole must be the role most recently made
        // by Role().
        m_roles.back().release();
        return pRole;
    }
    // The requests the hero records as no message carries them yet.
    const std::vector<std::pair<int, OBJID>>& Requests() { return g_objHero.m_vecClickRequest; }
    // The friend requests sent (type 1019 action 10 or 2059 action 1, role id).
    std::vector<std::pair<int, OBJID>> SentFriendRequests() {
        // Queued packets must be flushed before the peer can read them. Reading takes all that is
        // waiting, including the types skipped below, so each call reports only what was sent
        // since the last one, and packets for another helper are lost.
        g_objNetwork.Flush();
        std::vector<std::pair<int, OBJID>> out;
        for (const std::string& p : testkit::SplitPackets(m_peer.ReceiveAvailable())) {
            testkit::PacketReader r(p);
            if (r.Type() == 1019) {
                // In type 1019 the action is one byte at offset 12 and the role id 32 bits at
                // offset 4, so the reader goes forward to test the action and then back for the
                // id.
                r.Seek(12);
                if (r.U8() != 10) continue;
                r.Seek(4);
                out.emplace_back(1019, r.U32());
            } else if (r.Type() == 2059) {
                // Type 2059 is laid out differently: a 16-bit action at offset 4 and the id at
                // offset 8.
                r.Seek(4);
                if (r.U16() != 1) continue;
                r.Seek(8);
                out.emplace_back(2059, r.U32());
            }
        }
        return out;
    }

    // The syndicate actions sent (type 1107: action, value).
    std::vector<std::pair<int, DWORD>> SentSynActions() {
        // Also called with its result ignored, just to drain earlier packets before the step under
        // test.
        g_objNetwork.Flush();
        std::vector<std::pair<int, DWORD>> out;
        for (const std::string& p : testkit::SplitPackets(m_peer.ReceiveAvailable())) {
            testkit::PacketReader r(p);
            if (r.Type() != 1107) continue;
            // Type 1107 holds a 16-bit action at offset 4 and its 32-bit value at offset 8.
            r.Seek(4);
            const int nAction = r.U16();
            r.Seek(8);
            out.emplace_back(nAction, r.U32());
        }
        return out;
    }

    // Entries handed over to a player set remain as empty pointers, which delete nothing when the
    // fixture ends.
    std::vector<std::unique_ptr<CPlayer>> m_roles;
};

TEST_F(ShellRoleActionsTest, AFriendRequestToANonPlayerIsRefusedAndEndsTheMode) {
    m_dlg.m_nOperateMode = 4;
    // The role kind is 11 here and in the accepted case below, so it is the id that marks this
    // role as no player: 500123 is refused, 1000100 is asked.
    EXPECT_TRUE(m_dlg.ClickRoleInMode(Role(500123, 11), 0, 12, 10));
    EXPECT_EQ(CountChat("not a player"), 1u);
    EXPECT_EQ(m_dlg.GetOperateMode(), 0);
    EXPECT_TRUE(NoRoleRequest());

    // A chat friend close enough is asked: friend message 1019 action 10.
    CFriendInfo* pRecord = CFriendInfo::Create(1000100, "Pal", 0, 1);
    pRecord->friendliness = 300;
    g_objHero.AddRelationRecord(pRecord);
    m_dlg.m_nOperateMode = 4;
    CPlayer* pPlayer = Role(1000100, 11);
    EXPECT_TRUE(m_dlg.ClickRoleInMode(pPlayer, 0, 12, 10));
    EXPECT_EQ(SentFriendRequests(), (std::vector<std::pair<int, OBJID>>{{1019, 1000100}}));
    // The hero is global, so the record is removed again for the tests that follow.
    g_objHero.ClearRelationRecords();
}

TEST_F(ShellRoleActionsTest, ARefusingTargetShowsItsNameAndTheKindsText) {
    CPlayer* pPlayer = Role(1000200, 11);
    pPlayer->SetName("Cara");
    // The refusal is noted before the click, so the request is stopped on the client and no packet
    // leaves.
    GetRelationRequestHelper()->NoteRefusalBy(1000200, 6);
    m_dlg.m_nOperateMode = 4;
    m_dlg.ClickRoleInMode(pPlayer, 0, 12, 10);
    EXPECT_TRUE(NoRoleRequest());
    // Text 170053, "%s refuses %s", filled with the role's name and with text 170059 for the kind
    // of request.
    EXPECT_EQ(TakeMsgBox(), "Cara refuses friends");
}

TEST_F(ShellRoleActionsTest, APairActionModeInvitesAndShowsTheRefusalInABox) {
    m_folder.Write("data/text/pair.txt", "161705\tnot with the same sex\n");
    // The fixture has already loaded its texts, so this extra file needs a reload of its own.
    platform::data::ReloadDataLibraries();
    CPlayer* pPlayer = Role(1000350, 11);
    pPlayer->m_Info.nSex = 1;
    g_objHero.m_Info.nSex = 1;
    CGamePlayerSet& set = GetPlayerSet();
    // The role is only lent to the set here: release() is not called, and m_roles still owns it.
    ASSERT_TRUE(set.AddPlayer(pPlayer, 12, 10));
    m_dlg.m_nOperateMode = 37;
    EXPECT_TRUE(m_dlg.ClickRoleInMode(pPlayer, 0, 12, 10));
    EXPECT_EQ(TakeMsgBox(), "not with the same sex");
    EXPECT_EQ(m_dlg.GetOperateMode(), 0);
    EXPECT_EQ(GetPairActionManager()->GetState(), 0) << "no invitation";
    // FALSE goes with the lent role. Tests that gave their role away pass TRUE instead, so that
    // the set disposes of it.
    set.DelPlayer(1000350, FALSE, TRUE);
    // The map's interactive layer must drop the role too, before the fixture deletes it.
    GetGameMap()->DelInteractiveObj(pPlayer);
}

TEST_F(ShellRoleActionsTest, AProposalToTheSameSexSendsNothing) {
    CPlayer* pPlayer = Role(1000300, 11);
    pPlayer->m_Info.nSex = 1;
    g_objHero.m_Info.nSex = 1;
    m_dlg.m_nOperateMode = 16;
    m_dlg.ClickRoleInMode(pPlayer, 0, 12, 10);
    EXPECT_EQ(CountChat("same sex"), 1u);
    EXPECT_TRUE(NoRoleRequest());

    // Only the target's sex changes between the two clicks, so it alone decides whether the court
    // request is sent.
    pPlayer->m_Info.nSex = 2;
    // Set anew for the second click, because a handled request usually ends its mode.
    m_dlg.m_nOperateMode = 16;
    m_dlg.ClickRoleInMode(pPlayer, 0, 12, 10);
    EXPECT_EQ(SentRoleRequests(), (std::vector<RoleRequest>{{1022, INTERACT_COURT, 1000300}})) << "the court request";
    g_objHero.m_Info.nSex = 0;
}

TEST_F(ShellRoleActionsTest, TheApprenticeLimitIsTheTextOrFifty) {
    CPlayer* pPlayer = InView(Role(1000400, 11));
    // Text 161244 is no number: the limit is 50.
    const struct {
        // 49 and 50 lie on either side of the limit, and 120 shows there is no upper bound at that
        // level.
        int nLevel;
        bool bSent;
    } kCases[] = {{49, false}, {50, true}, {120, true}};
    for (const auto& c : kCases) {
        // Drains what the previous row sent, so that a row expecting nothing does not see an older
        // action.
        ActionsSent();
        g_objHero.SetLevel(c.nLevel);
        m_dlg.m_nOperateMode = 20;
        m_dlg.ClickRoleInMode(pPlayer, 0, 12, 10);
        EXPECT_EQ(!ActionsSent().empty(), c.bSent) << c.nLevel;
    }
    // Later tests share this hero, so the level goes back down to 1.
    g_objHero.SetLevel(1);
}

TEST_F(ShellRoleActionsTest, TutorAndApprenticeRequestsGoToTheServer) {
    // (mode, hero level, role level) -> the action sent with the role's id.
    const struct {
        int nMode;
        int nHeroLevel, nRoleLevel;
        // Mode 20 is the one whose hero level limit of 50 is checked in the test above; level 120
        // clears it.
        int nAction;
    } kRows[] = {{19, 60, 50, 9600}, {20, 120, 30, 9599}};
    OBJID id = 1000410;
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.nMode);
        // The id goes up before use, so the rows click roles 1000411 and 1000412 and the action
        // must carry the id of its own row.
        CPlayer* pPlayer = InView(Role(++id, 11));
        pPlayer->SetLevel(row.nRoleLevel);
        g_objHero.SetLevel(row.nHeroLevel);
        ActionsSent();
        m_dlg.m_nOperateMode = row.nMode;
        EXPECT_TRUE(m_dlg.ClickRoleInMode(pPlayer, 0, 12, 10));
        EXPECT_EQ(ActionsSent(), (std::vector<std::pair<int, DWORD>>{{row.nAction, id}}));
        EXPECT_EQ(m_dlg.GetOperateMode(), 0);
    }
    g_objHero.SetLevel(1);
}

TEST_F(ShellRoleActionsTest, AnAllianceNeedsRoomForAnotherAlly) {
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    ASSERT_NE(pSyn, nullptr);
    // GetRelationList gives the live list, so these five entries fill the hero's alliances
    // directly and have to be cleared at the end.
    for (DWORD id = 1; id <= 5; ++id) pSyn->GetRelationList(0, 0).push_back({id, "ally", 0, 0});
    m_dlg.m_nOperateMode = 22;
    m_dlg.ClickRoleInMode(Role(1000500, 11), 0, 12, 10);
    EXPECT_EQ(CountChat("five allies"), 1u);
    EXPECT_TRUE(SentSynActions().empty());
    // A refusal ends the mode as well, so the next click does not try again.
    EXPECT_EQ(m_dlg.GetOperateMode(), 0);
    pSyn->GetRelationList(0, 0).clear();
}

TEST_F(ShellRoleActionsTest, ApplyingAndInvitingSendSyndicateActions1And2) {
    CPlayer* pElder = Role(1000502, 11);
    // The two halves mirror each other: first the target has a syndicate (90) and the hero applies
    // with action 1, then the hero has one (80) and invites a role without any, with action 2.
    pElder->GetSynMgr()->SetSynId(90);
    pElder->GetSynMgr()->SetRank(890);
    // The syndicate name texts ask for unknown names (action 6) on the way.
    auto requests = [this] {
        std::vector<std::pair<int, DWORD>> out;
        for (const auto& sent : SentSynActions())
            if (sent.first != 6) out.push_back(sent);
        return out;
    };
    // Drops packets left over from the setup, so the first comparison sees only what the click
    // sends.
    SentSynActions();
    m_dlg.m_nOperateMode = 8;
    m_dlg.ClickRoleInMode(pElder, 0, 12, 10);
    EXPECT_EQ(requests(), (std::vector<std::pair<int, DWORD>>{{1, 1000502}})) << "apply to the elder's syndicate";
    CPlayer* pFree = Role(1000503, 11);
    // Added by hand because InView always uses cell (12, 10), while this role stands at (12, 11).
    ASSERT_TRUE(GetGameMap()->GetPlayerSet()->AddPlayer(pFree, 12, 11));
    m_roles.back().release();  // the player set owns it now
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    // Set only after the application above, which is made by a hero without this syndicate.
    pSyn->SetSynId(80);
    m_dlg.m_nOperateMode = 9;
    m_dlg.ClickRoleInMode(pFree, 0, 12, 11);
    EXPECT_EQ(requests(), (std::vector<std::pair<int, DWORD>>{{2, 1000503}})) << "invite the free role";
    GetGameMap()->GetPlayerSet()->DelPlayer(1000503, TRUE, TRUE);
    pSyn->SetSynId(0);
}

TEST_F(ShellRoleActionsTest, AnAllianceRequestToALeaderSendsSyndicateAction21) {
    CPlayer* pLeader = Role(1000501, 11);
    pLeader->GetSynMgr()->SetSynId(90);
    // The alliance request goes out to a role of rank 1000, whereas the application above needed
    // only an elder of rank 890.
    pLeader->GetSynMgr()->SetRank(1000);
    SentSynActions();
    m_dlg.m_nOperateMode = 22;
    m_dlg.ClickRoleInMode(pLeader, 0, 12, 10);
    EXPECT_EQ(SentSynActions(), (std::vector<std::pair<int, DWORD>>{{21, 1000501}}));
    EXPECT_EQ(m_dlg.GetOperateMode(), 0);
}

TEST_F(ShellRoleActionsTest, AStatueTurnsToTheHeroPlusOne) {
    // The hero stands at (10, 10); statues on each side of it.
    const struct {
        int x, y;
    } kCells[] = {{10, 8}, {12, 10}, {10, 12}, {8, 10}, {12, 12}, {8, 8}};
    for (const auto& c : kCells) {
        // The cell is built into the id, so each statue is distinct: (10, 8) gives 601008 and (12,
        // 10) gives 601210. The castle manager's target below can therefore not be left over from
        // an earlier statue.
        CPlayer* pStatue = Role(600000 + c.x * 100 + c.y, 39, c.x, c.y);
        m_dlg.ClickRoleByKind(pStatue);
        const int nDir = GetGameMap()->GetDirection(c.x, c.y, 10, 10);
        // There are eight directions, so the extra step wraps round: a statue whose direction to
        // the hero is 7 ends up facing 0.
        EXPECT_EQ(pStatue->GetDir(), (nDir + 1) % 8) << c.x << "," << c.y;
        EXPECT_GE(pStatue->GetDir(), 0);
        EXPECT_EQ(GetCastleManager()->GetTargetId(), pStatue->GetRoleId());
        EXPECT_EQ(GetCastleManager()->GetInfoShown(), 1);
    }
}

// A talk also makes the character the hero's interaction partner, whose
// shop (command 1101 with 0) the talk's answers open.
TEST_F(ShellRoleActionsTest, TalkKindsSendTheTalkRequestAndBecomeTheInteractionPartner) {
    for (int nKind : {1, 2, 5, 15, 126, 200}) {
        const OBJID id = 700000 + static_cast<OBJID>(nKind);
        // Reset each round so that the partner from the previous kind cannot pass for this one;
        // for kind 5 it has to stay 0.
        g_objHero.SetInteractRoleId(0);
        m_dlg.ClickRoleByKind(Role(id, nKind));
        EXPECT_EQ(SentRoleRequests(), (std::vector<RoleRequest>{{2031, 0, id}})) << nKind;
        // Kind 5 only talks.
        EXPECT_EQ(g_objHero.GetInteractRoleId(), nKind == 5 ? 0u : id) << nKind;
    }
    // Kind 77 has no talk action, so the click sends nothing.
    m_dlg.ClickRoleByKind(Role(700999, 77));
    EXPECT_TRUE(NoRoleRequest());
}

TEST_F(ShellRoleActionsTest, EachRequestModeSendsItsRequestToAPlayerAndEndsTheMode) {
    const struct {
        int nMode;
        int nType, nAction;
        // The rank matters to the two family modes: 25 needs a target with rank 0, and 26 needs
        // one with rank 100. The next test shows both refusals.
        int nFamilyRank;
    } kRows[] = {{2, 1022, INTERACT_DIVORCE, 0}, {6, 1023, 1, 0},    {7, 1023, 4, 0},
                 {14, 1056, 1, 0},               {25, 2051, 2, 0}, {26, 2051, 4, 100}, {24, 1030, 1, 0}};
    OBJID id = 1001000;
    for (const auto& row : kRows) {
        g_objHero.m_vecClickRequest.clear();
        CPlayer* pPlayer = Role(++id, 11);
        pPlayer->m_nFamilyRank = row.nFamilyRank;
        m_dlg.m_nOperateMode = row.nMode;
        EXPECT_TRUE(m_dlg.ClickRoleInMode(pPlayer, 0, 12, 10)) << row.nMode;
        EXPECT_EQ(SentRoleRequests(), (std::vector<RoleRequest>{{row.nType, row.nAction, id}})) << row.nMode;
        // These requests have a message of their own, so nothing may also land in the hero's list
        // of recorded ones.
        EXPECT_TRUE(Requests().empty()) << row.nMode;
        EXPECT_EQ(m_dlg.GetOperateMode(), 0) << row.nMode;
    }
    // Each of the requests went out, yet this text appeared once: it goes along with a request and
    // does not stop it.
    EXPECT_EQ(CountChat("no challenge"), 1u);

    // Ending a friendship asks the main window's dialogue (3936).
    g_objHero.AddFriendRecord(CFriendInfo::Create(++id, "Pal", 0, 0), 0);
    // Taken before the click, so the command checked below is known to be the one that this click
    // added.
    const size_t nSeen = Commands().size();
    m_dlg.m_nOperateMode = 5;
    EXPECT_TRUE(m_dlg.ClickRoleInMode(Role(id, 11), 0, 12, 10));
    ASSERT_EQ(Commands().size(), nSeen + 1);
    EXPECT_EQ(Commands().back().dwCmd, 3936u);
    EXPECT_EQ(Commands().back().dwData, id);
    g_objHero.ClearFriendLists();

    // A second-list friend request is sent at once: message 2059 action 1.
    g_objHero.m_vecClickRequest.clear();
    m_dlg.m_nOperateMode = 28;
    EXPECT_TRUE(m_dlg.ClickRoleInMode(Role(++id, 11), 0, 12, 10));
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(SentFriendRequests(), (std::vector<std::pair<int, OBJID>>{{2059, id}}));
    EXPECT_EQ(m_dlg.GetOperateMode(), 0);

    // A team request goes to the target's leader.
    CPlayer* pMember = Role(1001100, 11);
    // The leader's id differs from the clicked role's, so the packet shows which was used: it
    // carries 1001101, not 1001100.
    pMember->m_idTeamLeader = 1001101;
    m_dlg.m_nOperateMode = 6;
    m_dlg.ClickRoleInMode(pMember, 0, 12, 10);
    EXPECT_EQ(SentRoleRequests(), (std::vector<RoleRequest>{{1023, 1, 1001101}}));
}

TEST_F(ShellRoleActionsTest, RequestModesRefuseABusyTargetOrAWrongFamilyRank) {
    const struct {
        int nMode;
        int nFamilyRank;
        bool bBusy;
        const char* pszText;
    } kRows[] = {{6, 0, true, "busy"},           {7, 0, true, "busy"},        {25, 0, true, "busy"},
                 {25, 100, false, "has a family"}, {26, 0, false, "not a chief"}};
    OBJID id = 1002000;
    for (const auto& row : kRows) {
        // Three rows share the text "busy", so the chat is emptied each time for the count of one
        // to hold.
        g_objChatMsgManager.ClearLines(1);
        CPlayer* pPlayer = Role(++id, 11);
        pPlayer->m_nFamilyRank = row.nFamilyRank;
        pPlayer->m_bRequestBusy = row.bBusy ? TRUE : FALSE;
        m_dlg.m_nOperateMode = row.nMode;
        EXPECT_TRUE(m_dlg.ClickRoleInMode(pPlayer, 0, 12, 10)) << row.nMode;
        EXPECT_TRUE(NoRoleRequest()) << row.nMode;
        EXPECT_EQ(CountChat(row.pszText), 1u) << row.nMode;
        EXPECT_EQ(m_dlg.GetOperateMode(), 0) << row.nMode;
    }
}

TEST_F(ShellRoleActionsTest, ModesForPlayersLeaveOtherRolesToTheNextStep) {
    for (int nMode : {2, 5, 6, 7, 16, 19, 20, 22, 24, 28, 43}) {
        m_dlg.m_nOperateMode = nMode;
        // False with the mode unchanged means the click was not used up. Mode 4 is not in this
        // list because it refuses such a role itself, returns true and ends.
        EXPECT_FALSE(m_dlg.ClickRoleInMode(Role(500200, 11), 0, 12, 10)) << nMode;
        EXPECT_EQ(m_dlg.GetOperateMode(), nMode);
    }
    m_dlg.m_nOperateMode = 0;
    // Nothing is drained inside the loop, so this one check covers all the modes above.
    EXPECT_TRUE(NoRoleRequest());
}

TEST_F(ShellRoleActionsTest, KindActionsOfTheOtherRoles) {
    // Type 0: the hero records the request of that kind; -1: nothing at all.
    const struct {
        // Kind 31 has no message, so it appears only in the hero's list as the pair (31, id).
        // Kinds 111 and 140 send a packet and record nothing. Kinds 9 and 22 only write a chat
        // line.
        int nKind;
        int nType, nAction;
        const char* pszText;
    } kRows[] = {{31, 0, 31, nullptr},    {111, 2051, 25, nullptr}, {140, 2200, 1, nullptr},
                 {9, -1, 0, "guard"}, {22, -1, 0, "guard two"}};
    CGamePlayerSet* pSet = GetGameMap()->GetPlayerSet();
    OBJID id = 710000;
    for (const auto& row : kRows) {
        g_objHero.m_vecClickRequest.clear();
        CPlayer* pRole = Role(++id, row.nKind);
        // The player record goes only to a role of the scene.
        ASSERT_TRUE(pSet->AddPlayer(pRole, 12, 10));
        // The set owns the role from here on, which is why it is removed with TRUE at the end of
        // the round.
        m_roles.back().release();
        m_dlg.ClickRoleByKind(pRole);
        if (row.nType < 0) {
            EXPECT_TRUE(NoRoleRequest()) << row.nKind;
        } else if (row.nType == 0) {
            EXPECT_EQ(Requests(), (std::vector<std::pair<int, OBJID>>{{row.nAction, id}})) << row.nKind;
            EXPECT_TRUE(SentRoleRequests().empty()) << row.nKind;
        } else {
            EXPECT_EQ(SentRoleRequests(), (std::vector<RoleRequest>{{row.nType, row.nAction, id}})) << row.nKind;
            EXPECT_TRUE(Requests().empty()) << row.nKind;
        }
        if (row.pszText) {
            EXPECT_EQ(CountChat(row.pszText), 1u) << row.nKind;
        }
        pSet->DelPlayer(id, TRUE, TRUE);
    }
    // The record map is shared, so it is emptied to keep nothing about roles that no longer exist.
    GetRoleRecordMap()->Clear();
}

TEST_F(ShellRoleActionsTest, ABoothOpensTheOwnersOrTheBuyersPanels) {
    CDlgShopOwnership& owner = GetDlgShopOwnership();
    CDlgShopPurchase& buyer = GetDlgShopPurchase();
    owner.ShowWindow(SW_HIDE);
    buyer.ShowWindow(SW_HIDE);
    // Both booths are of kind 14; matching the hero's own booth id is what opens the owner's panel
    // instead of the buyer's.
    g_objHero.m_idOwnBooth = 720001;
    m_dlg.ClickRoleByKind(Role(720001, 14));
    EXPECT_TRUE(owner.IsWindowVisible());
    EXPECT_FALSE(buyer.IsWindowVisible());
    m_dlg.ClickRoleByKind(Role(720002, 14));
    EXPECT_TRUE(buyer.IsWindowVisible());
    // The hero and both panels are global, so the ownership is cleared and the panels are closed
    // again.
    g_objHero.m_idOwnBooth = 0;
    owner.ShowWindow(SW_HIDE);
    buyer.ShowWindow(SW_HIDE);
}

}  // namespace
