/*
 * Tests the effect set: named effects that are added, stepped by Process, drawn into the back
 * buffer by Show and addressed by the index Add returned or by -1. The definitions come from
 * effect.ini in a temporary client folder, so a test can replace that file and load it again.
 * Drawing is checked by reading pixels, and settings through the slot log that records calls with
 * their arguments. The last tests use a model object, the sample definitions and the separate
 * screen effect.
 */
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Log.h"

#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "platform/scene3d/Game3DEffect.h"
#include "platform/scene3d/My3DEffect.h"
#include "platform/scene3d/Recorded.h"
#include "platform/scene3d/Simple3DObj.h"
#include "tests/support/ClientFolder.h"

namespace {

class Effects : public ::testing::Test {
protected:
    void SetUp() override {
        // Aura loops over 4 frames, Spark ends after 3, and Picture takes its frames from the Glow
        // section of the animation file below.
        m_folder.Write("data/effect.ini",
                       "; effects of the tests\n"
                       "[Aura]\nFrames=4\nLoop=1\nColour=FF00FF00\n"
                       "[Spark]\nFrames=3\n"
                       "[Picture]\nFrames=2\nAni=ani/fx.ani|Glow\n");
        m_folder.Write("ani/fx.ani", "[Glow]\nFrames=1\nFrame0=#FFFF0000 20x10\n");
        // Both files must be written before the data set is reloaded and the definitions are read.
        // The set is created last.
        platform::data::ReloadGameDataSet();
        LoadAdjustConfig();
        platform::gfx::ResetForTest();
        m_set = Game3DEffectCreate(nullptr);
        ASSERT_NE(m_set, nullptr);
    }
    void TearDown() override {
        m_set->Release();
        platform::gfx::ResetForTest();
    }

    static uint32_t Pixel(int x, int y) { return platform::gfx::BackBuffer().At(x, y); }
    // Scans a square of 2 * reach + 1 pixels a side, so reach 12 covers 25 x 25. The whole square
    // must lie inside the back buffer.
    static bool AnyPixelNear(int x, int y, int reach, uint32_t background) {
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (Pixel(x + dx, y + dy) != background) return true;
        return false;
    }

    testkit::ClientFolder m_folder;
    IGame3DEffect* m_set = nullptr;
};

TEST_F(Effects, UnknownNameEndsAfterSixteenSteps) {
    // An unknown name is still added, and gets the default length of 16 frames.
    EXPECT_EQ(m_set->Add("no_such_effect", 1), 0);
    EXPECT_TRUE(m_set->Test("no_such_effect"));
    EXPECT_EQ(m_set->GetFrameAmount(-1), 16);
    // Steps 1 to 15 answer 0 and the 16th ends the effect. Process answers non-zero once nothing
    // is left running.
    for (int step = 1; step < 16; ++step) ASSERT_EQ(m_set->Process(), 0) << step;
    EXPECT_NE(m_set->Process(), 0);
    EXPECT_FALSE(m_set->Test("no_such_effect"));
    EXPECT_EQ(m_set->GetFrameAmount(-1), 0);
}

TEST_F(Effects, LoopingEffectNeverEnds) {
    m_set->Add("Aura", 1);
    // 100 steps take the 4 frames round 25 times.
    for (int step = 0; step < 100; ++step) ASSERT_EQ(m_set->Process(), 0);
    EXPECT_TRUE(m_set->Test("aura")) << "names match without case";
}

TEST_F(Effects, ClearAndStartIndexMakeAnEffectRepeat) {
    const int spark = m_set->Add("Spark", 1);
    const int other = m_set->Add("Spark", 1);
    // Clear with an index does not remove the effect but makes it repeat. Three steps then end the
    // other Spark and leave this one.
    m_set->Clear(spark);
    for (int step = 0; step < 3; ++step) m_set->Process();
    EXPECT_EQ(m_set->GetEffectIndex("Spark"), spark) << "the one made to repeat stays";
    EXPECT_EQ(m_set->GetFrameAmount(other), 0) << "the other one ended";
    const int third = m_set->Add("Spark", 1);
    // StartIndex has the same result: without it, this Spark would be gone after three steps.
    m_set->StartIndex(third);
    for (int step = 0; step < 10; ++step) EXPECT_EQ(m_set->Process(), 0);
    // Clear with -1 does not empty the set: the next Process still answers 0, where an empty set
    // would answer non-zero.
    m_set->Clear(-1);
    EXPECT_EQ(m_set->Process(), 0);
}

TEST_F(Effects, IndexesStayWithTheirEffects) {
    const int a = m_set->Add("Aura", 1);
    const int b = m_set->Add("Spark", 1);
    const int c = m_set->Add("Aura", 1);
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    // Removing the first effect must not renumber the others. The name now finds the second Aura,
    // and b still means the Spark with its 3 frames.
    m_set->DeleteByIndex(a);
    EXPECT_EQ(m_set->GetEffectIndex("Aura"), c);
    EXPECT_EQ(m_set->GetFrameAmount(b), 3);
    // Delete works by name and leaves effects with other names alone.
    m_set->Delete("Aura");
    EXPECT_FALSE(m_set->Test("Aura"));
    EXPECT_TRUE(m_set->Test("Spark"));
    m_set->Reset();
    EXPECT_FALSE(m_set->Test("Spark"));
    EXPECT_NE(m_set->Process(), 0) << "an empty set has finished";
    EXPECT_EQ(m_set->GetEffectIndex("Spark"), -1);
}

TEST_F(Effects, FrameControl) {
    const int aura = m_set->Add("Aura", 1);
    // Frames count from 0, so 3 is the last of Aura's four and the next step has to wrap.
    m_set->SetFrame(3, -1);
    m_set->Process();  // wraps to the first frame, still there
    EXPECT_TRUE(m_set->Test("Aura"));
    m_set->SetFrameInterval(100, aura);
    m_set->SetPlayTime(250, -1);
    m_set->SetFrame(99, aura);  // beyond the last: the last
    EXPECT_EQ(m_set->GetFrameAmount(aura), 4);
}

TEST_F(Effects, BadDefinitionLinesKeepTheDefaults) {
    // Replaces the definitions from SetUp. The frame count is not a number, the colour is not
    // hexadecimal, the animation has no bar between file and section, and the last two lines are
    // neither a key nor a complete section.
    m_folder.Write("data/effect.ini", "[Broken]\nFrames=many\nColour=green\nAni=nobar\nLoop=1\nstray\n[\n");
    // The new text takes effect only when the definitions are read again.
    LoadAdjustConfig();
    m_set->Add("Broken", 1);
    // The unreadable count leaves the default of 16.
    EXPECT_EQ(m_set->GetFrameAmount(-1), 16);
    EXPECT_EQ(m_set->Process(), 0);
    CMyBitmap::ClearBuffer(1, 1, 0xff000000);
    m_set->Show(300, 300, -1);
    EXPECT_TRUE(AnyPixelNear(300, 300, 15, 0xff000000)) << "drawn as a ring";
}

TEST_F(Effects, RingIsDrawnAtTheScenePointInItsColour) {
    CMyBitmap::ClearBuffer(1, 1, 0xff000000);
    m_set->Add("Aura", 1);
    m_set->Show(300, 200, -1);
    // The first frame is a ring 10 units wide around the point.
    bool green = false;
    // Looks along the row through the centre, where the ring must cross on either side. The green
    // and red limits leave room for blended edge pixels.
    for (int x = 285; x < 315; ++x) {
        const uint32_t p = Pixel(x, 200);
        if (((p >> 8) & 0xff) > 100 && ((p >> 16) & 0xff) < 40) green = true;
    }
    EXPECT_TRUE(green);
    EXPECT_EQ(Pixel(300, 200), 0xff000000u) << "the ring's middle stays clear";
    EXPECT_FALSE(AnyPixelNear(500, 500, 40, 0xff000000));

    // The height lifts the set, the offset moves one effect.
    CMyBitmap::ClearBuffer(1, 1, 0xff000000);
    // A height of 100 moves the drawing up by 100 pixels, from y 200 to y 100.
    m_set->SetHeight(100);
    m_set->Show(300, 200, -1);
    EXPECT_FALSE(AnyPixelNear(300, 200, 12, 0xff000000));
    EXPECT_TRUE(AnyPixelNear(300, 100, 12, 0xff000000));
}

TEST_F(Effects, PictureEffectDrawsItsAnimationFrame) {
    CMyBitmap::ClearBuffer(1, 1, 0xff000000);
    m_set->Add("Picture", 1);
    m_set->Show(400, 300, -1);
    // Centred on (400,300), the frame covers about x 390 to 410 and y 295 to 305. So (391,296)
    // lies just inside a corner and (411,300) just outside.
    EXPECT_EQ(Pixel(400, 300), 0xffff0000u) << "a 20 x 10 frame centred on the point";
    EXPECT_EQ(Pixel(391, 296), 0xffff0000u);
    EXPECT_EQ(Pixel(411, 300), 0xff000000u);
    m_set->SetScale(2, 2, 2, -1, 0);
    m_set->Show(600, 300, -1);
    // At double scale the frame is 40 x 20 and reaches left to about x 580. At its own size it
    // would begin near 590, and this pixel would still be black.
    EXPECT_EQ(Pixel(581, 291), 0xffff0000u);
}

TEST_F(Effects, ShowOfOneIndexDrawsOnlyThatEffect) {
    CMyBitmap::ClearBuffer(1, 1, 0xff000000);
    const int a = m_set->Add("Picture", 1);
    m_set->Add("Picture", 1);
    // Moves only the first effect, to x 200. The second would be drawn at x 400, so a black pixel
    // there shows that it was left out.
    m_set->SetOffset(-200, 0, 0, a, 0);
    m_set->Show(400, 300, a);
    EXPECT_EQ(Pixel(200, 300), 0xffff0000u);
    EXPECT_EQ(Pixel(400, 300), 0xff000000u);
    // An offset replaces the earlier one and is not added to it: zero brings the picture back to x
    // 400.
    m_set->Slot13(0, 0, 0, a, 0);  // the same operation under its number
    m_set->Show(400, 300, a);
    EXPECT_EQ(Pixel(400, 300), 0xffff0000u);
}

TEST_F(Effects, OpaqueOperationsAreRecorded) {
    m_set->BeginSettings();
    m_set->SetOption(1);
    m_set->Slot19(3.5f);
    m_set->Slot32(7, 8);
    m_set->Slot17(1, 2, 3, nullptr);
    // Calls are logged under their slot number with the arguments as doubles. Last finds the
    // latest call for a slot and is checked for null before use.
    const platform::scene3d::SlotLog* log = platform::scene3d::RecordedSlots(m_set);
    ASSERT_NE(log, nullptr);
    ASSERT_NE(log->Last(19), nullptr);
    EXPECT_DOUBLE_EQ(log->Last(19)->args[0], 3.5);
    ASSERT_NE(log->Last(32), nullptr);
    EXPECT_DOUBLE_EQ(log->Last(32)->args[1], 8);
    EXPECT_EQ(log->Count(20), 1);
    EXPECT_EQ(log->Count(17), 1);
}

// What the effects and holders pass is kept in call order: per-index
// settings, the start of a looping index, frames of every part and the
// height of the set.
TEST_F(Effects, SettingsOfAnIndexAreRecordedWithTheirArguments) {
    using namespace platform::scene3d::effectslot;
    const int a = m_set->Add("Spark", 1);
    m_set->StartIndex(a);
    m_set->SetRotation(0.5f, 0, 0, a, 1);
    m_set->SetScale(2, 2, 2, -1, 0);
    m_set->SetOffset(10, -20, 0, a, 1);
    m_set->SetColor(0xFF112233u, a, 0);
    m_set->SetFrame(2, -1);
    m_set->SetHeight(-40);
    m_set->DeleteByIndex(a);
    const platform::scene3d::SlotLog* log = platform::scene3d::RecordedSlots(m_set);
    ASSERT_NE(log, nullptr);
    std::vector<int> slots;
    for (const auto& call : log->Calls()) slots.push_back(call.slot);
    // Comparing the whole list checks the order as well, and that no call was logged twice or left
    // out.
    EXPECT_EQ(slots, (std::vector<int>{kSlotAdd, kSlotStartIndex, kSlotRotation, kSlotScale, kSlotOffset, kSlotColor,
                                       kSlotFrame, kSlotHeight, kSlotDeleteByIndex}));
    EXPECT_EQ(log->Last(kSlotAdd)->text, "Spark");
    EXPECT_DOUBLE_EQ(log->Last(kSlotRotation)->args[3], a);
    // The -1 is logged as it was passed, not replaced by the indexes it applies to.
    EXPECT_DOUBLE_EQ(log->Last(kSlotScale)->args[3], -1);
    EXPECT_DOUBLE_EQ(log->Last(kSlotOffset)->args[1], -20);
    // A double holds any 32-bit value exactly, so the colour can be compared without loss.
    EXPECT_DOUBLE_EQ(log->Last(kSlotColor)->args[0], 0xFF112233u);
    EXPECT_DOUBLE_EQ(log->Last(kSlotFrame)->args[1], -1);
    EXPECT_DOUBLE_EQ(log->Last(kSlotHeight)->args[0], -40);
    EXPECT_FALSE(m_set->Test("Spark"));
}

// The contract the callers lean on: Add answers an index, Test holds until
// Delete, and a one-shot effect of N frames leaves after N steps.
TEST_F(Effects, OneShotEffectLeavesAfterItsFramesAndDeleteEndsTest) {
    const int a = m_set->Add("Spark", 0);
    const int b = m_set->Add("Aura", 1);
    EXPECT_NE(a, b);
    EXPECT_TRUE(m_set->Test("Aura"));
    // Spark has 3 frames: it is still there after steps 1 and 2 and gone after the third, while
    // Aura keeps looping.
    for (int i = 1; i < 3; ++i) {
        ASSERT_EQ(m_set->Process(), 0);
        EXPECT_TRUE(m_set->Test("Spark")) << i;
    }
    m_set->Process();
    EXPECT_FALSE(m_set->Test("Spark"));
    EXPECT_TRUE(m_set->Test("Aura"));
    m_set->Delete("Aura");
    EXPECT_FALSE(m_set->Test("Aura"));
}

TEST(Models, TransformIsRecordedWithItsSize) {
    ISimple3DObj* pObj = Simple3DObjCreate(7);
    ASSERT_NE(pObj, nullptr);
    // The first argument of SetTransform says how many values follow. The log keeps that count in
    // args[0] and the values after it.
    const float transform[2] = {48.0f, 96.0f};
    float out[16] = {};
    pObj->SetTransform(2, transform, out);
    const platform::scene3d::SlotLog* log = platform::scene3d::RecordedSlots(pObj);
    ASSERT_NE(log, nullptr);
    const platform::scene3d::SlotCall* call = log->Last(platform::scene3d::kModelSlotTransform);
    ASSERT_NE(call, nullptr);
    EXPECT_DOUBLE_EQ(call->args[0], 2);
    EXPECT_DOUBLE_EQ(call->args[1], 48);
    EXPECT_DOUBLE_EQ(call->args[2], 96);
    pObj->Release();
}

TEST_F(Effects, SampleDefinitionsLoadWithoutComplaint) {
    // The folder comes from a macro set by the build. The text is copied into the test folder,
    // because the definitions are loaded from there.
    std::ifstream in(std::string(VARNEL_SAMPLE_DIR) + "/data/effect.ini");
    ASSERT_TRUE(in) << "data/sample/data/effect.ini";
    std::stringstream text;
    text << in.rdbuf();
    m_folder.Write("data/effect.ini", text.str());
    std::vector<std::string> lines;
    // The sink refers to the local lines, so it has to be taken out again before the test ends. It
    // covers loading the definitions and adding the effect.
    platform::SetLogSink([&](const char* line) { lines.push_back(line); });
    LoadAdjustConfig();
    m_set->Add("White_Frame", 1);
    platform::SetLogSink(nullptr);
    // The message is built only when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(lines.empty()) << lines.front();
    EXPECT_EQ(m_set->GetFrameAmount(-1), 24);
    // 50 steps go past two full rounds of 24 frames, so an effect that did not loop would have
    // ended.
    for (int step = 0; step < 50; ++step) ASSERT_EQ(m_set->Process(), 0) << "the frame effect loops";
}

TEST_F(Effects, ScreenEffectEndsAndIsTestedByName) {
    IMy3DEffect* effect = My3DEffectCreate();
    ASSERT_NE(effect, nullptr);
    // This object reads the same definitions as the set: Spark lasts 3 steps here too, and the
    // third answers non-zero.
    effect->Add("Spark", 1);
    EXPECT_TRUE(effect->Test("Spark"));
    EXPECT_EQ(effect->Process(), 0);
    EXPECT_EQ(effect->Process(), 0);
    EXPECT_NE(effect->Process(), 0);
    EXPECT_FALSE(effect->Test("Spark"));
    // Show must also accept a call after the last effect has ended.
    effect->Show(10, 10, -1);
    effect->Release();
}

}  // namespace
