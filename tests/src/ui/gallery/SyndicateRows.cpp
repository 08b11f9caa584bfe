// Gallery rows of the syndicate window and its pages.
#include <cstring>

#include "hero/Hero.h"
#include "role/GamePlayerSet.h"
#include "social/SyndicateManager.h"
#include "tests/support/GalleryKit.h"
#include "ui/organisation/DlgSyndicate.h"
#include "ui/organisation/OrganisationDialogs.h"
#include "views/CorpsWarManager.h"

namespace {

// The hero in the level-6 syndicate "Ember" with a notice and figures.
void StageSyndicate(testkit::GalleryKit& kit, int nRank) {
    GetPlayerSet().AddSynInfo(900001, 0, "Ember", "", 0);
    CSyndicateManager& syn = *g_objHero.GetSynMgr();
    syn.SetSynId(900001);
    syn.SetRank(nRank);
    syn.SetSynType(0, FALSE);
    syn.SetSynLevel(6);
    syn.SetMemberAmount(148);
    syn.SetAmount(3250);
    syn.SetFund(1285000000ULL);
    syn.SetLeaderName("Alder");
    syn.SetSynNotice("Gather at the east gate at eight tonight: the tower war begins at nine.");
    syn.SetSynNoticeTime("2026-12-19 21:40");
    const DWORD figures[7] = {182500, 64000, 0, 12800, 3100, 0, 940};
    for (int n = 0; n < 7; ++n) syn.m_dwKindValue[0][n + 2] = figures[n];
    kit.AtEnd([] {
        CSyndicateManager& s = *g_objHero.GetSynMgr();
        s.SetSynId(0);
        s.SetRank(0);
        s.SetFund(0);
        s.SetSynLevel(0);
        std::memset(s.m_dwKindValue, 0, sizeof s.m_dwKindValue);
        s.SetSynNotice("");
        GetDlgSyndicate().ShowWindow(SW_HIDE);
    });
}

}  // namespace

GALLERY_ROW(CDlgSyndicate, "the main bar's syndicate button (command 4205) for a senior member") {
    StageSyndicate(kit, 200);
    kit.Command(4205);
    kit.RunFrames(2);
    return &GetDlgSyndicate();
}

GALLERY_ROW(CDlgSynInfo, "the leader of a corps holding a sword tower opens the syndicate window and edits the notice") {
    StageSyndicate(kit, 1000);
    GetCorpsWarManager()->SetTower2Name("Ember");
    kit.AtEnd([] { GetCorpsWarManager()->Reset(); });
    kit.Command(4205);
    kit.RunFrames(1);
    CDlgSynInfo& info = GetDlgSyndicate().m_dlgSynInfo;
    kit.ClickCtrl(info, CDlgSynInfo::IDC_PUBLISH);
    kit.RunFrames(2);
    return &info;
}
