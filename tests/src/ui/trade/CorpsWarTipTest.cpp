// The tip that asks the hero to join a corps war when the server starts one:
// its text by the hero's corps, and the places and states where it stays away.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/main/DlgMain.h"
#include "ui/trade/DlgTipConfirmClose.h"
#include "views/PkGame.h"

namespace {

constexpr WORD kMsgActivity = 1033;
constexpr WORD kWarStart = 1;

// Builds the war's start: the activity kind, a 1, the attacker's corps id and the corps name in a
// fixed field of 16 bytes. An id of 0 stands for no attacker, and the tip then leaves the name out
// even though the packet carries one.
std::string WarStart(DWORD idAttacker, const char* pszName) {
    testkit::PacketWriter w(kMsgActivity);
    w.U16(kWarStart).U16(1).U32(idAttacker).Text(pszName, 16);
    return w.Build();
}

class CorpsWarTipTest : public ::testing::Test {
protected:
    // The map's flags and document id are saved before Restore() overwrites them. The pointer is
    // asserted first, since the lines after it read through it.
    void SetUp() override {
        m_pMap = GetGameMap();
        ASSERT_NE(m_pMap, nullptr);
        m_u64Flags = m_pMap->GetFlag();
        m_idDoc = m_pMap->GetDocID();
        Restore();
    }
    // Restore() writes the flags and the document id itself, so the saved values must go back
    // after it. SetFlag takes the 64 bits as a low and a high half.
    void TearDown() override {
        Restore();
        m_pMap->SetFlag(static_cast<DWORD>(m_u64Flags), static_cast<DWORD>(m_u64Flags >> 32));
        m_pMap->SetDocID(m_idDoc);
    }
    // An ordinary map, a hero without corps, nothing busy, the tip hidden.
    void Restore() {
        // Clears the bits 0x80 and 0x100, each of which keeps the tip away on its own.
        const unsigned long long u64Flags = m_u64Flags & ~0x180ULL;
        m_pMap->SetFlag(static_cast<DWORD>(u64Flags), static_cast<DWORD>(u64Flags >> 32));
        // One above the number in text 220010, so the document id differs from that of the map
        // where no tip is shown.
        m_pMap->SetDocID(static_cast<OBJID>(GameTextNumber(220010) + 1));
        g_objHero.GetSynMgr()->SetSynId(0);
        GetDlgMain().m_bXpBarBusy = FALSE;
        GetPkGame()->SetState(0);
        Tip().ShowWindow(SW_HIDE);
    }
    static CDlgTipConfirmClose& Tip() { return GetDlgTipConfirmClose(); }
    std::string TipText() { return Tip().GetCtrl(2302)->GetWindowTextString(); }

    testkit::GalleryKit m_kit;
    CGameMap* m_pMap = nullptr;
    unsigned long long m_u64Flags = 0;
    OBJID m_idDoc = 0;
};

TEST_F(CorpsWarTipTest, TheTipNamesTheAttackerByTheHerosCorps) {
    struct Case {
        const char* pszName;
        DWORD idAttacker;
        DWORD idOwnCorps;
        const char* pszTip;
    } kCases[] = {
        {"no attacker", 0, 0, "A corps war has begun. Join the battle?"},
        {"hero without corps", 77, 0, "The corps Redhill has opened a corps war. Join the battle?"},
        {"hero of the attacker", 77, 77, "Your corps has opened a corps war. Join your corps on the field?"},
        {"hero of another corps", 77, 5, "The corps Redhill has opened a corps war. Join the defence?"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszName);
        // Hidden in each round, so that the visible tip must come from this packet.
        Tip().ShowWindow(SW_HIDE);
        // The own id decides the text: 0 is a hero without corps, 77 equals the attacker's, and 5
        // is a corps that may defend.
        g_objHero.GetSynMgr()->SetSynId(c.idOwnCorps);
        m_kit.Receive(WarStart(c.idAttacker, "Redhill"));
        m_kit.RunFrames(1);
        ASSERT_TRUE(Tip().IsWindowVisible());
        EXPECT_EQ(Tip().GetKind(), CDlgTipConfirmClose::KIND_CORPS_WAR);
        EXPECT_EQ(TipText(), c.pszTip);
    }
    // Forgets the commands so far, so that 578 can only have come from the click on the confirm
    // button.
    m_kit.ClearCommands();
    m_kit.ClickCtrl(Tip(), 2234);
    EXPECT_TRUE(m_kit.GotCommand(578)) << "confirm asks to join";
}

TEST_F(CorpsWarTipTest, NoTipInBusyStatesOrOnMapsOutsideTheWar) {
    const struct Case {
        const char* pszName;
        // Puts the game into the one state that must hold the tip back.
        std::function<void(CGameMap&)> block;
    } kCases[] = {
        {"xp bar busy", [](CGameMap&) { GetDlgMain().m_bXpBarBusy = TRUE; }},
        {"corps-war map", [](CGameMap& map) { map.SetFlag(0x80, 0); }},
        {"map flag 0x100", [](CGameMap& map) { map.SetFlag(0x100, 0); }},
        {"PK contest running", [](CGameMap&) { GetPkGame()->SetState(1); }},
        {"the map of text 220010", [](CGameMap& map) { map.SetDocID(static_cast<OBJID>(GameTextNumber(220010))); }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszName);
        // Restore() comes before the block, which leaves one obstacle at a time. Without it the
        // states of earlier rows would pile up and hide a check that does not work.
        Restore();
        c.block(*m_pMap);
        m_kit.Receive(WarStart(77, "Redhill"));
        m_kit.RunFrames(1);
        EXPECT_FALSE(Tip().IsWindowVisible());
    }
}

}  // namespace
