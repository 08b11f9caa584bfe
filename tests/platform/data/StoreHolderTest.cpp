#include "platform/data/StoreHolder.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/data/GameDataSet.h"
#include "tests/platform/data/DataTestKit.h"

namespace platform::data {
namespace {

// A store that counts the stores alive and remembers its load.
struct CountedStore {
    static int s_nAlive;
    static int s_nLoaded;
    int nLoad = 0;
    CountedStore() { ++s_nAlive; }
    ~CountedStore() { --s_nAlive; }
    void Load() { nLoad = ++s_nLoaded; }
};
int CountedStore::s_nAlive = 0;
int CountedStore::s_nLoaded = 0;

TEST(StoreHolderTest, ReloadsKeepTheLastFewStoresAndFreeTheOlderOnes) {
    {
        CStoreHolder<CountedStore> holder;
        EXPECT_EQ(CountedStore::s_nAlive, 0) << "loaded on first use";
        const CountedStore& first = holder.Get();
        const unsigned long firstSerial = holder.Serial();
        EXPECT_EQ(&holder.Get(), &first);
        EXPECT_EQ(holder.Serial(), firstSerial);
        const CountedStore* pLast = &first;
        for (int i = 0; i < 20; ++i) {
            holder.Reload();
            // The store just replaced is still there for whoever holds it.
            EXPECT_EQ(pLast->nLoad, holder.Get().nLoad - 1);
            pLast = &holder.Get();
        }
        EXPECT_EQ(holder.Get().nLoad, CountedStore::s_nLoaded);
        EXPECT_NE(holder.Serial(), firstSerial);
        EXPECT_EQ(CountedStore::s_nAlive, static_cast<int>(CStoreHolder<CountedStore>::kRetiredKept) + 1);
        EXPECT_EQ(holder.StoresAlive(), CStoreHolder<CountedStore>::kRetiredKept + 1);
    }
    EXPECT_EQ(CountedStore::s_nAlive, 0);
}

// The data set's kept answers follow every reload, also when a new store
// comes at the address of a freed one.
TEST(StoreHolderTest, TheDataSetsKeptAnswersFollowEveryReload) {
    datatest::DataFolder folder;
    IGameDataSet* data = GameDataSetQuery();
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        std::string ani = "[Button]\nFrames=" + std::to_string(n) + "\n";
        for (int i = 0; i < n; ++i) ani += "Frame" + std::to_string(i) + "=#FF00FF00 8x8\n";
        folder.Write("ani/Control.Ani", ani);
        folder.Write("data/motion.tsv", "Part\tMotion\tFrames\nbody\t5\t" + std::to_string(n) + "\n");
        folder.Reload();
        IDataAni* pButton = data->GetDataAni("ani/Control.Ani", "Button", 0, 30000);
        ASSERT_NE(pButton, nullptr);
        EXPECT_EQ(pButton->GetFrameAmount(), n);
        EXPECT_EQ(data->GetMotion("body", 5, 0, 1, 0)->GetFrameAmount(), n);
    }
}

}  // namespace
}  // namespace platform::data
