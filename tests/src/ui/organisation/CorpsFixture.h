// The hero's own corps for the corps windows' tests: joining it, a control's
// text and state, the game texts the windows format, and the fixture of the
// post windows (appointment, assistants, post holders) that the corps leader
// drives.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "role/GamePlayerSet.h"
#include "social/SyndicateManager.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/DialogControls.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/organisation/DlgPostHolderList.h"
#include "ui/organisation/OrganisationDialogs.h"

namespace corpskit {

inline CSyndicateManager& Syn() { return *g_objHero.GetSynMgr(); }

// The hero joins the corps "Ember" (a plain corps) with a rank.
inline void JoinCorps(DWORD idSyn, int nRank) {
    GetPlayerSet().AddSynInfo(idSyn, 0, "Ember", "", 0);
    Syn().SetSynId(idSyn);
    Syn().SetSynType(0, FALSE);
    Syn().SetRank(nRank);
}

inline std::string FormatText(DWORD idText, std::initializer_list<GameTextArg> args) {
    char sz[512] = "";
    FormatGameText(sz, sizeof sz, GameText(idText), args);
    return sz;
}

using testkit::CtrlShown;
using testkit::CtrlText;

// The leader (rank 1000) of its corps; the tear-down hides the post holders
// and the confirm box and forgets the members, the listed members, the
// counted quota and the linked name.
class CorpsPostsTest : public ::testing::Test {
protected:
    explicit CorpsPostsTest(DWORD idSyn) : m_idSyn(idSyn) {}
    void SetUp() override {
        kit.DeclineStartOffer();
        JoinCorps(m_idSyn, 1000);
        kit.Sent();
    }
    void TearDown() override {
        CSyndicateManager& syn = Syn();
        GetDlgPostHolderList().ShowWindow(SW_HIDE);
        testkit::CloseBox();
        syn.ResetMemberTables();
        syn.ClearListedMembers();
        syn.SetCountedRankQuota(0, 0);
        syn.SetLinkedName("");
        syn.SetSynId(0);
        syn.SetRank(0);
    }
    static CSyndicateManager& Syn() { return corpskit::Syn(); }
    // The confidant places (string action 114: places, holders).
    void ReceiveConfidantQuota(int nLimit, int nHolders) {
        kit.Receive(testkit::PacketWriter(1015)
                        .U32(testkit::GalleryKit::HERO_ID)
                        .U16(114)
                        .Strings({std::to_string(nLimit) + " " + std::to_string(nHolders)})
                        .Build());
        kit.RunFrames(1);
    }
    static std::string Format(DWORD idText, std::initializer_list<GameTextArg> args) {
        return FormatText(idText, args);
    }

    testkit::GalleryKit kit;
    const DWORD m_idSyn;
};

}  // namespace corpskit
