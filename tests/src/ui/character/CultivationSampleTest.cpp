// The sample client's cultivation table as the character window reads it:
// four levels for each profession, each with named stages whose last one
// leads on to the next level, and on the equipment page a stage name, a
// picture frame and a next-stage tip for every level, all texts of the
// sample, without a record lookup that fails.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "platform/data/ClientData.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "tests/support/GalleryCheck.h"
#include "tests/support/GalleryKit.h"
#include "ui/character/DlgRoleFrame.h"
#include "ui/main/DlgMain.h"

namespace {

constexpr int kProfessions[] = {10, 20, 30, 40};
// Levels count from 0, so a top level of 3 makes four levels.
constexpr int kTopLevel = 3;

class CultivationSampleTest : public ::testing::Test {
protected:
    ~CultivationSampleTest() override {
        // The hero is global, so the level and profession set here would otherwise carry over into
        // later tests.
        g_objHero.SetXiuZhenLevel(0);
        g_objHero.SetProfession(0);
    }
    // Gives null when the table has no such record. The stage loop below ends on that null, so a
    // level's stages must be numbered from 0 without a gap to be counted in full.
    static const platform::data::CXiuZhenInfo* Find(int nProfession, int nLevel, int nStage) {
        return QueryClientDataMgr()->QueryXiuZhenData()->Find(nProfession, nLevel, nStage);
    }

    testkit::GalleryKit kit;
};

TEST_F(CultivationSampleTest, EveryProfessionHasFourLevelsWhoseLastStagesLeadOn) {
    for (int nProfession : kProfessions) {
        // Kept for one profession at a time: two professions may use the same level name, two
        // levels of one profession may not.
        std::set<std::string> names;
        // Set outside the level loop on purpose: need and figure must keep rising across a whole
        // profession, so the first stage of level 1 has to exceed the last stage of level 0, and
        // the very first stage has to be above 0.
        int nLastNeed = 0, nLastFigure = 0;
        for (int nLevel = 0; nLevel <= kTopLevel; ++nLevel) {
            SCOPED_TRACE(testing::Message() << "profession " << nProfession << " level " << nLevel);
            const platform::data::CXiuZhenInfo* pFirst = Find(nProfession, nLevel, 0);
            ASSERT_NE(pFirst, nullptr);
            EXPECT_FALSE(pFirst->strName.empty());
            EXPECT_TRUE(names.insert(pFirst->strName).second) << "each level has a name of its own";
            EXPECT_GT(pFirst->nTrainLimit, 0);
            EXPECT_EQ(pFirst->nOpen, nLevel == 0 ? 0 : 1) << "cultivation opens with the first level";
            int nStages = 0;
            while (const platform::data::CXiuZhenInfo* pStage = Find(nProfession, nLevel, nStages)) {
                EXPECT_EQ(pStage->strName, pFirst->strName) << "stage " << nStages;
                EXPECT_GT(pStage->usNeed, nLastNeed) << "stage " << nStages;
                EXPECT_GT(pStage->nFigure, nLastFigure) << "stage " << nStages;
                nLastNeed = pStage->usNeed;
                nLastFigure = pStage->nFigure;
                ++nStages;
            }
            // A second pass, because which stage is the last is known only once all are counted.
            // With three stages at level 1 the flags must read 0, 0, 1; at level 3 they must all
            // be 0, as no level follows.
            for (int nStage = 0; nStage < nStages; ++nStage) {
                const bool bLeadsOn = nStage == nStages - 1 && nLevel < kTopLevel;
                EXPECT_EQ(Find(nProfession, nLevel, nStage)->nLastStage, bLeadsOn ? 1 : 0) << "stage " << nStage;
            }
        }
        EXPECT_EQ(Find(nProfession, kTopLevel + 1, 0), nullptr);
    }
}

TEST_F(CultivationSampleTest, TheEquipmentPageNamesEveryLevelWithItsFrameAndTheNextStagesTip) {
    kit.ClickCtrl(GetDlgMain(), 1005);
    kit.RunFrames(1);
    CDlgRoleEquip& equip = GetDlgRoleFrame().m_dlgRoleEquip;
    ASSERT_TRUE(equip.IsWindowVisible());
    platform::data::IDataAni* pPicture = GameDataSetQuery()->GetDataAni("ani/Control.Ani", "RoleInfo_ReMomentPic", 1, 30000);
    ASSERT_NE(pPicture, nullptr);
    g_objHero.SetLevel(42);
    // Remembers the log's length, so that messages from opening the window do not count against
    // the loop below.
    const size_t nLogBefore = kit.Shell().Log().size();
    for (int nProfession : kProfessions) {
        for (int nLevel = 0; nLevel <= kTopLevel; ++nLevel) {
            SCOPED_TRACE(testing::Message() << "profession " << nProfession << " level " << nLevel);
            g_objHero.SetProfession(nProfession);
            g_objHero.SetXiuZhenLevel(nLevel);
            // Must come after both setters, since the page is read right away without running a
            // frame.
            equip.RefreshValues();
            const std::string strName = equip.m_staStageName.GetWindowTextString();
            // Stage 0 can stand for the whole level, because the test above holds every stage of a
            // level to one name.
            EXPECT_EQ(strName, Find(nProfession, nLevel, 0)->strName);
            EXPECT_FALSE(testkit::LooksLikeDataKey(strName)) << strName;
            // Frames count from 0, so level 3 needs a picture of at least four frames.
            EXPECT_LT(nLevel, pPicture->GetFrameAmount()) << "the stage picture has the level's frame";
            // Level 0 is before cultivation opens; the top level has no next one.
            const DWORD idTip = nLevel == 0 ? 240292 : nLevel == kTopLevel ? 310026 : 240293;
            EXPECT_EQ(equip.m_staStageName.GetTipText(), GameText(idTip));
            EXPECT_FALSE(equip.m_staStageName.GetTipText().empty());
            // The hero's own checks find the record of its stage.
            g_objHero.GetXiuZhenState();
            // The results of these two calls are not looked at: a record they fail to find shows
            // up in the log searched after the loop.
            g_objHero.GetXiuZhenInfo();
        }
    }
    // The searches match the wording of the log messages, so if that wording changes these strings
    // have to change with it, or the checks would pass without testing anything.
    const std::string log = kit.Shell().Log().substr(nLogBefore);
    EXPECT_EQ(log.find("GetStr: no text"), std::string::npos) << log;
    EXPECT_EQ(log.find("★ASSERT(NULL != pXiuZhenInfo)"), std::string::npos) << log;
}

}  // namespace
