// The creature book with a type of 100 kinds and the totem hall with 30
// pillars in the sample client, every pillar grown: one frame of each
// (background, pillars with their pictures, marks, models and buttons, the
// hovered entry's tip), goal 2 ms each. Baseline in the same run: the 1024 x
// 550 background band both windows draw first, alone.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "creatures/PetHandbook.h"
#include "creatures/PetTotemManager.h"
#include "hero/Hero.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "social/SyndicateManager.h"
#include "tests/support/BookKinds.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/TotemLists.h"
#include "ui/creatures/DlgBestionBook.h"
#include "ui/creatures/DlgTotemHall.h"

namespace {

constexpr int kKinds = 100;
constexpr int kPillars = 30;
constexpr DWORD kSyn = 61;

DWORD KindAt(int i) { return 10700010 + 10 * static_cast<DWORD>(i); }

testkit::GalleryKitSetup BookAndHallSetup() {
    testkit::GalleryKitSetup setup;
    setup.prepare = [](testkit::ClientFolder& folder) {
        static std::vector<std::string> s_names;
        s_names.clear();
        for (int i = 0; i < kKinds; ++i) s_names.push_back("Kind " + std::to_string(i));
        std::vector<testkit::BookKind> kinds;
        for (int i = 0; i < kKinds; ++i) kinds.push_back(testkit::BookKind{KindAt(i), s_names[static_cast<size_t>(i)].c_str()});
        testkit::WriteBookKinds(folder, kinds, {{50, 200}, {70, 400}});
        std::string strLayout = "TypeKey\tPillar\tName\tKey\tFacing\tHoverWidth\tHoverHeight\tModelX\tModelY\tStarHeight\n";
        for (int i = 0; i < kPillars; ++i)
            strLayout += "Warrior\t" + std::to_string(KindAt(i)) + "\tPillar " + std::to_string(i) + "\t" +
                         std::to_string(7001 + i) + "\t2\t60\t120\t-48\t-95\t140\n";
        folder.Write("data/roledataex/totempillar.tsv", strLayout);
    };
    return setup;
}

class BookAndHallScene {
public:
    BookAndHallScene() : m_kit(BookAndHallSetup()) {
        m_kit.DeclineStartOffer();
        g_objHero.SetProfession(10);
        g_objHero.SetLevel(90);
        CPetHandbook& book = *GetPetHandbook();
        book.Clear();
        // Two kinds in three met, at levels that show every badge.
        for (int i = 0; i < kKinds; ++i)
            if (i % 3 != 2) book.SetSkill(KindAt(i) / 10 % 100 + 500, static_cast<DWORD>(40 + i % 61), 100, 0);
        CSyndicateManager& syn = *g_objHero.GetSynMgr();
        syn.SetSynId(kSyn);
        syn.SetRank(1000);
    }
    ~BookAndHallScene() {
        GetDlgBestionBook().ShowWindow(SW_HIDE);
        GetDlgTotemHall().ShowWindow(SW_HIDE);
        GetPetHandbook()->Clear();
        GetPetTotemManager()->RebuildList();
        CSyndicateManager& syn = *g_objHero.GetSynMgr();
        syn.SetSynId(0);
        syn.SetRank(0);
        g_objHero.SetProfession(0);
    }
    BookAndHallScene(const BookAndHallScene&) = delete;
    BookAndHallScene& operator=(const BookAndHallScene&) = delete;

    // The book opened from the album's tab, every pillar grown, the cursor on the first.
    bool OpenBook() {
        m_kit.Command(295, 0);
        m_kit.RunFrames(130);
        CDlgBestionBook& book = GetDlgBestionBook();
        if (const BestionBookEntry* pEntry = book.GetEntry(0)) {
            RECT rc{};
            book.GetWindowRect(&rc);
            m_kit.Shell().MoveScreen(rc.left + pEntry->nX + 20, rc.top + 500 - pEntry->nHeight - 40);
            m_kit.RunFrames(2);
        }
        return book.IsWindowVisible() && book.GetEntryAmount() == kKinds;
    }
    // The hall opened and the warrior list arrived; every pillar grown, the
    // cursor over the first pillar's creature.
    bool OpenHall() {
        std::vector<testkit::TotemPillarRecord> records;
        for (int i = 0; i < kPillars; ++i)
            records.push_back(testkit::TotemPillarRecord{static_cast<DWORD>(7001 + i), i % 9, 40 + 3 * i, i % 4,
                                                         20260620, i % 5 != 4});
        m_kit.Command(1835, 0);
        m_kit.Receive(testkit::TotemPillarList(1, kSyn, records));
        m_kit.RunFrames(140);
        CDlgTotemHall& hall = GetDlgTotemHall();
        if (const CTotemPillar* pPillar = hall.GetPillar(0)) {
            RECT rc{};
            hall.GetWindowRect(&rc);
            m_kit.Shell().MoveScreen(rc.left + pPillar->nX + 12, rc.top + 512 - pPillar->nHeight - 40);
            m_kit.RunFrames(2);
        }
        return hall.IsWindowVisible() && hall.GetPillarAmount() == kPillars;
    }

private:
    testkit::GalleryKit m_kit;
};

void BM_CreatureBookFrame100Kinds(benchmark::State& state) {
    BookAndHallScene scene;
    if (!scene.OpenBook()) return state.SkipWithError("the book did not open with 100 kinds");
    CDlgBestionBook& book = GetDlgBestionBook();
    for (auto _ : state) {
        book.Show();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CreatureBookFrame100Kinds)->Unit(benchmark::kMicrosecond);

void BM_TotemHallFrame30Pillars(benchmark::State& state) {
    BookAndHallScene scene;
    if (!scene.OpenHall()) return state.SkipWithError("the hall did not open with 30 pillars");
    CDlgTotemHall& hall = GetDlgTotemHall();
    for (auto _ : state) {
        hall.Show();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TotemHallFrame30Pillars)->Unit(benchmark::kMicrosecond);

// Baseline: the background band alone, over the hall's rectangle.
void BM_TotemHallBackgroundOnly(benchmark::State& state) {
    BookAndHallScene scene;
    if (!scene.OpenHall()) return state.SkipWithError("the hall did not open");
    RECT rc{};
    GetDlgTotemHall().GetWindowRect(&rc);
    platform::data::IDataAni* pAni = GameDataSetQuery()->GetDataAni("ani/Control.Ani", "BstBookRiseBG", 1, 30000);
    if (!pAni) return state.SkipWithError("no background picture");
    for (auto _ : state) {
        pAni->Show(0, rc.left, rc.top, 0, 0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TotemHallBackgroundOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
