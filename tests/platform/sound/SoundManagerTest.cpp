/*
 * Checks how long sound files last and how a sound object's state follows that length. Lengths are
 * read from real WAV files in a temporary client folder and kept by name until they are forgotten
 * or the home folder changes. Playing is judged on a virtual clock: the state changes as the clock
 * is advanced, and the manager keeps a record of what was played.
 */
#include "platform/sound/SoundManager.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <vector>

#include "tests/support/ClientFolder.h"
#include "tests/support/SoundFiles.h"
#include "tests/support/VirtualClock.h"

namespace {

// A mono 16-bit WAV of `frames` samples at 8000 Hz.
void WriteWav(const std::string& path, int frames) {
    SF_INFO info{};
    info.samplerate = 8000;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    // A failed assertion leaves only this helper; the calling test goes on and fails at its length
    // checks.
    ASSERT_NE(f, nullptr);
    std::vector<short> samples(static_cast<size_t>(frames), 0);
    sf_write_short(f, samples.data(), frames);
    sf_close(f);
}

TEST(SoundManagerTest, LengthsAreLookedUpOncePerHomeFolder) {
    testkit::ClientFolder folder;
    EXPECT_EQ(GetSoundFileLength("sound/late.wav"), 0u);
    folder.Write("sound/late.wav", testkit::SilentWav(0.25, 8000));  // the kit's writes forget the lengths
    EXPECT_EQ(GetSoundFileLength("sound/late.wav"), 250u);
    // Writes to the host path directly, past the folder's own Write, so the kept length is not
    // forgotten. The file now lasts 800 / 8000 s = 100 ms, yet 250 is still answered.
    WriteWav(folder.HostPath("sound/late.wav"), 800);
    EXPECT_EQ(GetSoundFileLength("sound/late.wav"), 250u) << "kept for the name";
    ForgetSoundFileLengths();
    EXPECT_EQ(GetSoundFileLength("sound/late.wav"), 100u);
    testkit::ClientFolder other;
    EXPECT_EQ(GetSoundFileLength("sound/late.wav"), 0u) << "another home folder";
}

TEST(SoundManagerTest, SoundsPlayForTheirLengthOnTheProcessClock) {
    testkit::VirtualClock clock(5000);
    testkit::ClientFolder folder;
    // Makes the sound directory exist, since sf_open does not create directories.
    folder.Write("sound/placeholder", "");
    WriteWav(folder.HostPath("sound/Brook.wav"), 4000);  // 500 ms
    folder.Write("sound/bad.wav", "not a sound");
    // Asked for in lower case while the file is Brook.wav: the lookup ignores case. 4000 / 8000 s
    // is 500 ms.
    EXPECT_EQ(GetSoundFileLength("sound/brook.wav"), 500u);
    EXPECT_EQ(GetSoundFileLength("sound/bad.wav"), 0u);
    EXPECT_EQ(GetSoundFileLength("sound/none.wav"), 0u);

    IRiVeruzManager* pManager = QuerySoundManagerInstance();
    // The manager is shared, so records of earlier plays have to go before the count of 3 below
    // can hold.
    pManager->ClearPlayed();
    ISoundObj* pSound = pManager->CreateSound();
    ASSERT_NE(pSound, nullptr);
    EXPECT_EQ(pSound->GetState(), 0);
    // The 1 asks for one repeat after the first round, 1000 ms in all.
    ASSERT_TRUE(pSound->Play("sound/brook.wav", 1, 40, -1.0, -1.0));
    EXPECT_EQ(pSound->GetState(), 1);
    clock.Advance(999);
    EXPECT_EQ(pSound->GetState(), 1);  // two rounds of 500 ms
    clock.Advance(1);
    EXPECT_EQ(pSound->GetState(), 0);
    pSound->Resume();
    EXPECT_EQ(pSound->GetState(), 1);
    pSound->Stop();
    EXPECT_EQ(pSound->GetState(), 0);
    pSound->Play("sound/bad.wav", 0, 10, -1.0, -1.0);
    EXPECT_EQ(pSound->GetState(), 0);  // lasts 0
    const std::vector<SoundPlayRecord> played = pManager->GetPlayed();
    // Two calls to Play and the Resume between them: starting again leaves a record of its own, so
    // the bad file is at index 2.
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0].nVolume, 40);
    EXPECT_EQ(played[0].dwLength, 500u);
    EXPECT_EQ(played[2].strFile, "sound/bad.wav");
    pSound->Release();
}

}  // namespace
