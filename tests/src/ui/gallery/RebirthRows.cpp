// Gallery rows of the rebirth window.
#include "creatures/RebornBestionItem.h"
#include "hero/BestionRebornSelect.h"
#include "hero/Hero.h"
#include "shell/MyShellDlg.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/RebornCreatures.h"
#include "ui/creatures/CreatureDialogs.h"

namespace {

void ForgetRebornCreatures() {
    GetDlgBestionRebornMain().ShowWindow(SW_HIDE);
    GetBestionRebornSelect()->Reset();
    if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
}

}  // namespace

GALLERY_ROW(CDlgBestionRebornMain, "the server's rebirth request, a main and two deputies put in") {
    g_objHero.SetLevel(50);
    testkit::RebornCreature main{951};
    main.nGrade = 4500;
    main.pszName = "Ember Fox";
    testkit::PutRebornCreature(main);
    for (DWORD id : {952u, 953u}) {
        testkit::RebornCreature deputy{id};
        deputy.dwA0 = 20 + id % 10 * 5;
        deputy.pszName = "Reed Fox";
        testkit::PutRebornCreature(deputy);
    }
    kit.AtEnd(ForgetRebornCreatures);
    kit.Command(1199, 0);
    CDlgBestionRebornMain& main_ = GetDlgBestionRebornMain();
    main_.SelectMain(951);
    main_.TryAddDeputy(0, 952);
    main_.TryAddDeputy(1, 953);
    kit.RunFrames(2);
    return &main_;
}

namespace {

// Six creatures of the bag: two pages of cards, one of them refused.
void PutGalleryCandidates() {
    g_objHero.SetLevel(50);
    const char* const kNames[] = {"Ember Fox", "Reed Fox", "Ash Fox", "Dune Fox", "Mist Fox", "Young Fox"};
    for (int i = 0; i < 6; ++i) {
        testkit::RebornCreature c{961 + static_cast<DWORD>(i)};
        c.nGrade = 4000 - i * 300;
        c.dwA0 = 10 + static_cast<DWORD>(i) * 5;
        c.pszName = kNames[i];
        if (i == 5) c.dwRebirth = 12;
        testkit::PutRebornCreature(c);
    }
}

}  // namespace

GALLERY_ROW(CDlgRebornEchelon, "the server's rebirth request, a main chosen: the deputy cards") {
    PutGalleryCandidates();
    kit.AtEnd(ForgetRebornCreatures);
    kit.Command(1199, 0);
    CDlgBestionRebornMain& main = GetDlgBestionRebornMain();
    main.SelectMain(961);
    kit.RunFrames(2);
    return &main.m_dlgEchelon;
}

GALLERY_ROW(CDlgRebornList, "the server's rebirth request, the cards' \"all\" button before a main is chosen") {
    PutGalleryCandidates();
    kit.AtEnd(ForgetRebornCreatures);
    kit.Command(1199, 0);
    CDlgBestionRebornMain& main = GetDlgBestionRebornMain();
    kit.ClickCtrl(main.m_dlgEchelon, CDlgRebornEchelon::IDC_ALL);
    kit.RunFrames(2);
    return &main.m_dlgList;
}

GALLERY_ROW(CDlgRebornSettle, "the settlement the rebirth window shows once the transform's answer came") {
    g_objHero.SetLevel(50);
    testkit::RebornCreature c{971};
    c.nGrade = 4500;
    CItem* pItem = testkit::PutRebornCreature(c);
    kit.AtEnd(ForgetRebornCreatures);
    kit.Command(1199, 0);
    CDlgBestionRebornMain& main = GetDlgBestionRebornMain();
    CRebornRecord before, after;
    before.CopyFrom(*GetRebornBestionItem()->GetRecord(971));
    pItem->m_dwAmountLimit = 41;
    after.CopyFrom(*GetRebornBestionItem()->GetRecord(971));
    after.SetA(0, 33);
    main.SetMode(CDlgBestionRebornMain::MODE_SETTLE);
    main.m_dlgSettle.SetRecords(&before, &after);
    main.m_dlgSettle.SetScores(4500, 5200);
    kit.RunFrames(2);
    return &main.m_dlgSettle;
}
