/*
 * Checks map effects from creation to deletion: how the name picks a state, an effect or a model,
 * how Process steps, moves and ends them, and how the interactive layer holds and loads them. Most
 * tests create an effect directly, call Process by hand and finish with Drop, because no layer
 * deletes it for them. Drawing is checked through recorded call logs, looked up by slot number.
 * The last tests build a small binary block in a temporary file and let the layer read it.
 */
#include "map/3DMapEffect.h"

#include <gtest/gtest.h>

#include <string>

#include "map/GameMap.h"
#include "map/InteractiveLayer.h"
#include "platform/scene3d/Game3DEffect.h"
#include "platform/scene3d/Recorded.h"
#include "platform/scene3d/Simple3DObj.h"
#include "tests/support/VirtualClock.h"

namespace {

class MapEffectTest : public ::testing::Test {
protected:
    MapEffectTest() { m_map.SetMapSize(20, 20); }
    // Effects are created at world coordinates, so the tests' cells are converted first.
    CMyPos WorldOf(int x, int y) {
        CMyPos pos{0, 0};
        m_map.Cell2World(x, y, &pos.x, &pos.y);
        return pos;
    }
    // Returns null when the name is refused. Otherwise the caller has to pass the result to Drop.
    C3DMapEffect* Make(const char* pszName, BOOL bDelWhenOver = FALSE) {
        const CMyPos w = WorldOf(2, 2);
        return C3DMapEffect::CreateNew(m_map.GetInteractiveLayer(), w.x, w.y, pszName, bDelWhenOver, TRUE, FALSE);
    }
    // Out of this frame's draw lists, then gone.
    void Drop(C3DMapEffect* p) {
        // The order matters: Show can put the object in a draw list, and releasing it first would
        // leave a dangling pointer there.
        m_map.ClearShowObjs();
        p->Release();
    }
    CGameMap m_map;
};

// The digit before the @ is the starting state. In state 1 the frame advances once and then holds,
// while a plain name starts in state 0 and advances on each call.
TEST_F(MapEffectTest, StateBeforeTheAtRunsOnce) {
    C3DMapEffect* p = Make("x1@fire");
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->IsState(1));
    BOOL bOver = TRUE;
    p->Process(&bOver);
    EXPECT_FALSE(bOver);
    EXPECT_EQ(p->GetFrame(), 1);
    p->Process(&bOver);
    p->Process(&bOver);
    EXPECT_EQ(p->GetFrame(), 1);  // not processed again until the state changes
    // Setting a state allows one more step, so the frame goes from 1 to 2.
    p->SetState(2 + 1);
    p->Process(&bOver);
    EXPECT_EQ(p->GetFrame(), 2);
    Drop(p);

    C3DMapEffect* pPlain = Make("fire");
    pPlain->Process(&bOver);
    pPlain->Process(&bOver);
    EXPECT_EQ(pPlain->GetFrame(), 2);
    EXPECT_TRUE(pPlain->IsState(0));
    Drop(pPlain);
}

// With nothing before the @ there is no state to read, so the whole text is the name and the state
// is 0.
TEST_F(MapEffectTest, LeadingAtIsPartOfTheName) {
    C3DMapEffect* p = Make("@fire");
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->IsState(0));
    EXPECT_TRUE(p->IsName("@fire"));
    EXPECT_FALSE(p->IsName(""));
    EXPECT_FALSE(p->IsName(nullptr));
    Drop(p);
}

TEST_F(MapEffectTest, DollarNamesAModel) {
    C3DMapEffect* p = Make("$7");
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->Is3DObj());
    EXPECT_NE(p->Get3DObj(), nullptr);
    Drop(p);
    // The text after the dollar sign must be a number, so "$x" creates nothing, just like an empty
    // or null name.
    EXPECT_EQ(Make("$x"), nullptr);
    EXPECT_EQ(Make(""), nullptr);
    EXPECT_EQ(Make(nullptr), nullptr);
    EXPECT_EQ(C3DMapEffect::CreateNew(nullptr, 0, 0, "fire", 0, 0, 0), nullptr);  // no map
}

TEST_F(MapEffectTest, ALongNameIsCutWithoutSplittingACharacter) {
    // 40 two-byte characters: 63 bytes would end on the lead byte of the 32nd.
    std::string strName;
    for (int i = 0; i < 40; ++i)
        strName += "\xB0\xA1";
    C3DMapEffect* p = Make(strName.c_str());
    ASSERT_NE(p, nullptr);
    // The 80 bytes are cut to 62, which is 31 whole characters, one byte less than the 63 that
    // would fit.
    EXPECT_EQ(std::string(p->GetName()), strName.substr(0, 62));
    Drop(p);
}

TEST_F(MapEffectTest, TheEffectNameIsWhatFollowsTheAt) {
    constexpr int kSlotAdd = 4;
    C3DMapEffect* p = Make("x1@fire");
    const auto* pLog = platform::scene3d::RecordedSlots(p->GetEffectPart()->GetEffect());
    ASSERT_NE(pLog, nullptr);
    ASSERT_NE(pLog->Last(kSlotAdd), nullptr);
    EXPECT_EQ(pLog->Last(kSlotAdd)->text, "fire");
    Drop(p);
    p = Make("@fire");
    // The log belongs to the effect object just created, so it is fetched again; the earlier
    // pointer went with the dropped effect.
    pLog = platform::scene3d::RecordedSlots(p->GetEffectPart()->GetEffect());
    EXPECT_EQ(pLog->Last(kSlotAdd)->text, "@fire");
    // Drawing hands the effect value over first.
    p->GetEffectPart()->SetEffectValue(7);
    p->Show(0);
    ASSERT_NE(pLog->Last(19), nullptr);
    EXPECT_DOUBLE_EQ(pLog->Last(19)->args[0], 7.0);
    Drop(p);
}

TEST_F(MapEffectTest, AModelIsDrawnAtItsPlaceWithTheMapLight) {
    m_map.SetLightValue(3);
    m_map.SetARGB(0xFF806040);
    C3DMapEffect* p = Make("$7");
    p->Show(0);
    const auto* pLog = platform::scene3d::RecordedSlots(p->Get3DObj());
    ASSERT_NE(pLog, nullptr);
    const auto* pLight = pLog->Last(8);
    ASSERT_NE(pLight, nullptr);
    EXPECT_DOUBLE_EQ(pLight->args[0], 3.0);
    // The sum is 255 + 128 + 96 = 479, so the expected argument is about 0.0626.
    EXPECT_NEAR(pLight->args[5], (0xFF + 0x80 + 0x60) / 7650.0, 1e-6);  // blue is left out
    const auto* pDraw = pLog->Last(2);
    ASSERT_NE(pDraw, nullptr);
    EXPECT_DOUBLE_EQ(pDraw->args[2], 5.0);
    EXPECT_DOUBLE_EQ(pDraw->args[3], 6.0);
    Drop(p);
}

TEST_F(MapEffectTest, DeadEffectFinishesOnTheEleventhStep) {
    C3DMapEffect* p = Make("fire");
    p->GetEffectPart()->Die();
    BOOL bOver = FALSE;
    // Ten steps after Die must still report unfinished; the eleventh call below reports the end.
    for (int i = 1; i <= 10; ++i) {
        p->Process(&bOver);
        EXPECT_FALSE(bOver) << i;
    }
    p->Process(&bOver);
    EXPECT_TRUE(bOver);
    Drop(p);
}

TEST_F(MapEffectTest, AMovingEffectFinishesWhenItArrives) {
    // Time comes from this clock, so it must exist before MoveTo starts the 400 ms move. At 200 ms
    // the effect is under way, and at 500 ms it is past the end.
    testkit::VirtualClock clock(5000);
    C3DMapEffect* p = Make("$7");  // a model never ends by itself
    p->GetEffectPart()->MoveTo(2, 2, 6, 2, 400);
    BOOL bOver = FALSE;
    clock.Advance(200);
    p->Process(&bOver);
    EXPECT_FALSE(bOver);
    CMyPos cell{0, 0};
    p->GetPos(&cell);
    EXPECT_GT(cell.x, 2);
    clock.Advance(300);
    p->Process(&bOver);
    EXPECT_TRUE(bOver);
    Drop(p);
}

TEST_F(MapEffectTest, DirectionsGiveTheYawTable) {
    C3DMapEffect* p = Make("fire");
    p->GetEffectPart()->SetDir(5);
    EXPECT_FLOAT_EQ(p->GetYaw(), 0.0f);
    p->GetEffectPart()->SetDir(8);
    EXPECT_FLOAT_EQ(p->GetYaw(), 3.9269876f);
    // In C++ -1 % 8 is -1, not 7, so the yaw of direction 8 stays.
    p->GetEffectPart()->SetDir(-1);  // a negative remainder changes nothing
    EXPECT_FLOAT_EQ(p->GetYaw(), 3.9269876f);
    Drop(p);
}

TEST_F(MapEffectTest, TheMapAddsItsEffectsToTheInteractiveLayer) {
    const CMyPos w = WorldOf(3, 4);
    // The layer owns this effect, so there is no Drop. The returned part leads to the object in
    // the layer through GetMapObj.
    I3DMapEffect* pPart = m_map.AddMapEffect(w, "fire", TRUE, FALSE, 0);
    ASSERT_NE(pPart, nullptr);
    CInteractiveLayer* pLayer = m_map.GetInteractiveLayer();
    ASSERT_EQ(pLayer->GetObjAmount(), 1);
    EXPECT_EQ(pLayer->GetObjByIndex(0), pPart->GetMapObj());
    CMyPos cell{0, 0};
    pPart->GetMapObj()->GetPos(&cell);
    EXPECT_EQ(cell.x, 3);
    EXPECT_EQ(cell.y, 4);
    EXPECT_EQ(m_map.AddMapEffect(w, nullptr, TRUE, FALSE, 0), nullptr);
    // Stopped, it is deleted by the layer's frames.
    m_map.StopMapEffect(pPart->GetMapObj());
    // Eleven frames are what a stopped effect needs to finish, as in the test of the dead effect.
    // pPart must not be used after this loop.
    for (int i = 0; i < 11; ++i)
        pLayer->Process(0);
    EXPECT_EQ(pLayer->GetObjAmount(), 0);
}

}  // namespace

namespace {

// A file of the interactive block, written to a temporary stream.
class BlockFile {
public:
    BlockFile() : m_pFile(tmpfile()) {}
    ~BlockFile() { fclose(m_pFile); }
    void Int(int32_t n) { fwrite(&n, sizeof(n), 1, m_pFile); }
    void Float(float f) { fwrite(&f, sizeof(f), 1, m_pFile); }
    void Name(const char* psz) {
        // The name field is always 64 bytes: the array starts zeroed, so the rest is padding, and
        // snprintf cuts a longer name at 63 characters.
        char sz[64] = {};
        snprintf(sz, sizeof sz, "%s", psz);
        fwrite(sz, sizeof sz, 1, m_pFile);
    }
    // C requires a repositioning call between writing and reading on one stream, which rewind
    // provides. The stream stays owned by this object, whose destructor closes it.
    FILE* Rewound() {
        rewind(m_pFile);
        return m_pFile;
    }
    FILE* m_pFile;
};

// The block is a count followed by entries, each a kind and then the fields of that kind. Kind 77
// uses up one of the three entries without making an object, so two objects remain.
TEST_F(MapEffectTest, InteractiveBlockLoadsTheEffects) {
    BlockFile f;
    f.Int(3);
    f.Int(10);
    f.Name("fire");
    f.Int(100);
    f.Int(200);
    f.Int(77);  // an unknown kind: the next word is the next kind
    f.Int(19);
    f.Name("smoke");
    f.Int(300);
    f.Int(400);
    f.Float(9.0f);  // read and dropped
    f.Float(0.5f);
    // The third float is the yaw checked at the end.
    f.Float(1.5f);
    f.Int(1);
    f.Int(2);
    f.Int(3);
    CInteractiveLayer* pLayer = m_map.GetInteractiveLayer();
    EXPECT_TRUE(pLayer->LoadObjects(f.Rewound()));
    ASSERT_EQ(pLayer->GetObjAmount(), 2);
    auto* pFire = dynamic_cast<C3DMapEffect*>(pLayer->GetObjByIndex(0));
    auto* pSmoke = dynamic_cast<C3DMapEffect*>(pLayer->GetObjByIndex(1));
    ASSERT_TRUE(pFire && pSmoke);
    EXPECT_TRUE(pFire->IsName("fire"));
    EXPECT_EQ(pSmoke->GetObjType(), 19);
    EXPECT_FLOAT_EQ(pSmoke->GetYaw(), 1.5f);
}

TEST_F(MapEffectTest, ShortOrEmptyBlocks) {
    BlockFile empty;
    empty.Int(0);
    EXPECT_TRUE(m_map.GetInteractiveLayer()->LoadObjects(empty.Rewound()));
    BlockFile cut;
    // The loader must stop where the file ends instead of relying on the count. The one entry
    // breaks off after its name, so no object may be left from it.
    cut.Int(1000000);  // a count the file does not hold
    cut.Int(10);
    cut.Name("fire");
    EXPECT_FALSE(m_map.GetInteractiveLayer()->LoadObjects(cut.Rewound()));
    EXPECT_EQ(m_map.GetInteractiveLayer()->GetObjAmount(), 0);
    EXPECT_FALSE(m_map.GetInteractiveLayer()->LoadObjects(nullptr));
}

}  // namespace
