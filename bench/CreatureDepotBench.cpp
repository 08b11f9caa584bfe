// The creature depot on its details tab in one frame of the game (the
// gallery kit's sample client): the depot with its talent strip, the info
// panel with the figure, digits and icon column, the attribute card, and the
// creature panel's skills page drawing the tip of the skill under the
// cursor. Goal: within 1 ms together.
#include <benchmark/benchmark.h>

#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgBestionMain.h"

namespace {

void BM_CreatureDepotDetailsFrame(benchmark::State& state) {
    testkit::GalleryKit kit;
    kit.RunFrames(2);
    kit.Command(875, 1);
    g_objHero.SetOpenStoreKind(50);
    CItem* pStored = testkit::MakeBestion(951, 10700013, "Ember Fox");
    pStored->SetBstAttr(10, 57);
    pStored->SetBstAttr(25, 12345);
    pStored->m_ucTalent[0] = 3;
    pStored->m_ucTalent[1] = 7;
    g_objHero.AddStoreItem(pStored, 50);
    g_objHero.GetItemValues().dwStoreValue = 10;
    CPet* pStoredRole = new CPet;
    pStoredRole->SetID(2000000951u);
    pStoredRole->SetItemId(951);
    g_objHero.AddPetRole(pStoredRole, 0);
    kit.Command(1015, 0);
    CDlgBestionData& depot = GetDlgBestionData();
    kit.ClickCtrl(depot, CDlgBestionData::IDC_TAB_DETAIL);
    // The creature panel's skills page with a learned skill under the cursor.
    testkit::PutBestion(952, 10700013, "Reed Heron", 1);
    CPet* pRole = new CPet;
    pRole->SetID(2000000952u);
    pRole->SetItemId(952);
    pRole->SetMagic(6001, 0, 5);
    g_objHero.AddPetRole(pRole, 0);
    CDlgBestionSkill& skills = GetDlgBestionSkill();
    skills.ShowWindow(SW_SHOW);
    skills.SetBestion(0, CDlgBestionSkill::SOURCE_BAG);
    kit.MoveToCtrl(skills, 1767);
    kit.RunFrames(2);
    if (!depot.IsWindowVisible() || !depot.m_dlgAttrib.IsWindowVisible() || !skills.IsWindowVisible())
        state.SkipWithError("a window is not shown");
    for (auto _ : state) {
        depot.Show();
        depot.m_dlgAttrib.Show();
        depot.m_dlgAttrib.m_dlgAttribCard.Show();
        skills.Show();
        benchmark::DoNotOptimize(depot.GetSelectedIndex());
    }
    skills.ShowWindow(SW_HIDE);
    depot.ShowWindow(SW_HIDE);
    g_objHero.ClearStorage(50);
    g_objHero.SetOpenStoreKind(0);
    if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
}
BENCHMARK(BM_CreatureDepotDetailsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
