/*
 * Checks the sound manager's setup through the state and call list that the platform keeps beside
 * it. A manager is created, initialised, used and released, and the test reads back what each step
 * left behind. That state is shared by the process, so the fixture resets it before and after each
 * test.
 */
#include <gtest/gtest.h>

#include "platform/sound/SoundManager.h"

namespace {

class SoundSetupTest : public ::testing::Test {
protected:
    void SetUp() override { platform::sound::ResetForTest(); }
    void TearDown() override { platform::sound::ResetForTest(); }
};

TEST_F(SoundSetupTest, SetUpListenerStepsAndStopAll) {
    IRiVeruzManager* pManager = CreateSoundManagerInstance();
    ASSERT_NE(pManager, nullptr);
    EXPECT_EQ(pManager, QuerySoundManagerInstance());
    EXPECT_TRUE(pManager->Init());
    pManager->SetVolume(100.0);
    pManager->SetListenerPos(12.0f, 34.0f, 0.0f);
    pManager->Process();
    pManager->Process();
    ISoundObj* pSound = pManager->CreateSound();
    pSound->Play("x.wav", -1, 50, -1.0, -1.0);
    pManager->StopAll();
    EXPECT_EQ(pSound->GetState(), 0);
    pSound->Release();
    // Taken before Release, so the values are those of the running manager; the state is asked for
    // afresh afterwards.
    platform::sound::SoundState s = platform::sound::GetSoundState();
    EXPECT_TRUE(s.bInitialised);
    EXPECT_EQ(s.dVolume, 100.0);
    EXPECT_EQ(s.fListenerX, 12.0f);
    EXPECT_EQ(s.fListenerY, 34.0f);
    EXPECT_EQ(s.nProcessCount, 2u);
    EXPECT_EQ(s.nStopAllCount, 1u);
    pManager->Release();
    EXPECT_FALSE(platform::sound::GetSoundState().bInitialised);
    // The list holds setup calls only. Listener moves, sounds and Process are missing from it;
    // Process is counted in the state instead.
    EXPECT_EQ(platform::sound::SoundCalls(),
              (std::vector<std::string>{"Create", "Init", "SetVolume 100", "StopAll", "Release"}));
}

TEST_F(SoundSetupTest, VolumeStaysInItsRange) {
    IRiVeruzManager* pManager = CreateSoundManagerInstance();
    pManager->SetVolume(250.0);
    // Values outside 0 to 100 are pulled to the nearer end, and this works without Init.
    EXPECT_EQ(platform::sound::GetSoundState().dVolume, 100.0);
    pManager->SetVolume(-3.0);
    EXPECT_EQ(platform::sound::GetSoundState().dVolume, 0.0);
}

TEST_F(SoundSetupTest, CreationCanFailUntilSwitchedBack) {
    platform::sound::SetCreationFails(true);
    EXPECT_EQ(CreateSoundManagerInstance(), nullptr);
    platform::sound::SetCreationFails(false);
    EXPECT_NE(CreateSoundManagerInstance(), nullptr);
}

}  // namespace
