// Fireworks: shells over a text and the text written in sparks from the two
// bitmap fonts, their delays, sizes, glyph offsets and bad font offsets.
#include "effects/FireWorkChar.h"

#include "tests/src/effects/EffectsTestKit.h"

namespace {

// A 24 x 24 glyph: a frame and two diagonals, one of them moved by the code.
std::string SyntheticGlyph(int nCode) {
    // A glyph is 24 columns of 3 bytes, one bit for each dot, which gives 72 bytes.
    std::string g(72, '\0');
    for (int col = 0; col < 24; ++col)
        for (int bit = 0; bit < 24; ++bit) {
            const bool bOn = col == 0 || col == 23 || bit == 0 || bit == 23 || (col + nCode) % 24 == bit ||
                             23 - col == bit;
            // The highest bit of a byte is its first dot. Column 2, dot 10 falls in byte 2 * 3 +
            // 10 / 8 = 7 with the mask 0x80 >> 2 = 0x20.
            if (bOn) g[static_cast<size_t>(col * 3 + bit / 8)] |= static_cast<char>(0x80 >> (bit % 8));
        }
    return g;
}

// The number of set bits is also the number of points a text should have, because each lit dot
// becomes one point.
int GlyphPixels(const std::string& g) {
    int n = 0;
    for (unsigned char c : g)
        for (int b = 0; b < 8; ++b) n += (c >> b) & 1;
    return n;
}

class FireWorkTest : public effectskit::EffectsTest {
protected:
    FireWorkTest() {
        // The single-byte font has 11160 bytes in front of its glyphs, which are indexed by
        // character code. Codes 0 to 32 and 127 stay zero, so the space has a blank glyph.
        std::string single(11160 + 128 * 72, '\0');
        for (int c = 33; c < 127; ++c) single.replace(static_cast<size_t>(c * 72 + 11160), 72, SyntheticGlyph(c));
        std::string dbl;  // the first two glyphs of the first row
        for (int i = 0; i < 2; ++i) dbl += SyntheticGlyph(i * 5);
        // The stub's bytes are not zero, so a partly read glyph would show lit dots instead of
        // passing as blank.
        dbl += std::string(30, '\x7f');  // a short third glyph
        m_folder.Write("font/spark24s.fnt", single);
        m_folder.Write("font/spark24d.fnt", dbl);
    }
};

TEST_F(FireWorkTest, GlyphOffsetsOfBothFonts) {
    EXPECT_EQ(65 * 72 + 11160, CFireWorkText::SingleByteGlyphOffset('A'));
    EXPECT_EQ(0, CFireWorkText::DoubleByteGlyphOffset(0xB0, 0xA1));
    EXPECT_EQ(72, CFireWorkText::DoubleByteGlyphOffset(0xB0, 0xA2));
    // A row holds 94 glyphs, so the next lead byte is 94 * 72 = 6768 bytes further on. The lead
    // byte 0xAF lies one row before the first and comes out negative.
    EXPECT_EQ(94 * 72, CFireWorkText::DoubleByteGlyphOffset(0xB1, 0xA1));
    EXPECT_LT(CFireWorkText::DoubleByteGlyphOffset(0xAF, 0xA1), 0);
    // This pair must land far past the end of the small test font, not at an offset that would hit
    // a real glyph.
    EXPECT_GT(CFireWorkText::DoubleByteGlyphOffset(0x81, 0x40), 1000000);
}

TEST_F(FireWorkTest, GlyphsOutsideTheFileOrShortAreBlank) {
    unsigned char g[72];
    const std::string strFile = CFireWorkText::GetDoubleByteFont();
    EXPECT_EQ("font/spark24d.fnt", strFile);
    struct Case {
        long long nOffset;
        bool bLit;
    };
    // 144 is the 30-byte stub and -6768 is one row before the file. 1LL << 40 cut to 32 bits would
    // become 0 and read the first, lit glyph, so it proves that the offset keeps its full width.
    for (Case c : {Case{0, true}, Case{72, true}, Case{144, false}, Case{-6768, false}, Case{1LL << 40, false}}) {
        // A bad offset still counts as a successful read with a blank glyph; the missing file at
        // the end of the test is what returns false.
        ASSERT_TRUE(CFireWorkText::ReadGlyph(strFile.c_str(), c.nOffset, g));
        const std::string s(reinterpret_cast<char*>(g), 72);
        EXPECT_EQ(c.bLit, GlyphPixels(s) > 0) << c.nOffset;
    }
    EXPECT_FALSE(CFireWorkText::ReadGlyph("font/none.fnt", 0, g));
}

TEST_F(FireWorkTest, TextPointsFollowTheGlyphsAndASpaceAdvances58) {
    CFireWorkText a;
    ASSERT_EQ(1, a.Create(100, 100, "A", 3, 0));
    const int nA = a.GetPointAmount();
    EXPECT_EQ(GlyphPixels(SyntheticGlyph('A')), nA);
    int wx = 0, wy = 0;
    m_pMap->Screen2World(100, 100, &wx, &wy);
    EXPECT_EQ(wx - 15, a.GetPoint(0).x);  // a single byte starts 15 to the left
    EXPECT_EQ(wy, a.GetPoint(0).y);

    CFireWorkText two;
    ASSERT_EQ(1, two.Create(100, 100, "A A", 3, 0));
    ASSERT_EQ(2 * nA, two.GetPointAmount());
    // The first point of the second A is compared with that of the first: the letter advances 66
    // and the space 58, together 124.
    EXPECT_EQ(66 + 58, two.GetPoint(nA).x - two.GetPoint(0).x);

    CFireWorkText space;
    // A text without points is still created successfully.
    ASSERT_EQ(1, space.Create(100, 100, " ", 3, 0));
    EXPECT_EQ(0, space.GetPointAmount());

    CFireWorkText wide;  // two double-byte characters: 106 apart
    ASSERT_EQ(1, wide.Create(100, 100, "\xB0\xA1\xB0\xA2", 3, 0));
    const int n1 = GlyphPixels(SyntheticGlyph(0));
    ASSERT_EQ(n1 + GlyphPixels(SyntheticGlyph(5)), wide.GetPointAmount());
    EXPECT_EQ(106, wide.GetPoint(n1).x - wide.GetPoint(0).x);

    // A lead byte that ends the text ends the walk; a glyph beyond the file
    // is blank.
    CFireWorkText cut;
    ASSERT_EQ(1, cut.Create(100, 100, "A\xB0", 3, 0));
    EXPECT_EQ(nA, cut.GetPointAmount());
    CFireWorkText beyond;
    // The second character, 0xB0 0xA3, sits at offset 144, which is the short glyph of the font.
    ASSERT_EQ(1, beyond.Create(100, 100, "\xA1\xA1\xB0\xA3", 3, 0));
    EXPECT_EQ(0, beyond.GetPointAmount());
}

TEST_F(FireWorkTest, ShellSizeFollowsTheTextLength) {
    CFireWorkChar fw;
    // An empty text adds no shell, so the next two calls fill the indices 0 and 1.
    fw.Add(100, 100, "", 0, 0);
    EXPECT_EQ(0, fw.GetShellAmount());
    fw.Add(100, 100, "AB", 0, 0);
    fw.Add(100, 100, "ABC", 0, 0);
    ASSERT_EQ(2, fw.GetShellAmount());
    ASSERT_EQ(2, fw.GetTextAmount());
    EXPECT_FLOAT_EQ(260.0f, fw.GetShell(0)->GetSize());
    EXPECT_FLOAT_EQ(400.0f, fw.GetShell(1)->GetSize());
    // The kind may be any of eight, so only its range is checked.
    const int k = fw.GetShell(0)->GetKind();
    EXPECT_GE(k, 1);
    EXPECT_LE(k, 8);
    // The shell rises from a quarter of the text's width, 33 below its top.
    int wx = 0, wy = 0;
    m_pMap->Screen2World(100 + (2 * 96) / 4, 133, &wx, &wy);
    EXPECT_EQ(wx, fw.GetShell(0)->GetCentre().x);
    EXPECT_EQ(wy, fw.GetShell(0)->GetCentre().y);
}

TEST_F(FireWorkTest, NothingIsDrawnDuringTheDelay) {
    CFireWorkChar fw;
    fw.Add(300, 200, "AB", 0, 2000);
    // The 99 frames run from 0 to 1960 ms and leave the clock at 1980. The 20 ms after the loop
    // reach the delay of 2000 exactly, and that frame must already show sparks.
    for (int i = 0; i < 99; ++i) {
        BeginFrame();
        fw.Process();
        EndFrame();
        ASSERT_EQ(0, LitPixels()) << i;
        m_clock.Advance(20);
    }
    EXPECT_EQ(0, fw.GetShell(0)->GetActiveSparks());
    m_clock.Advance(20);
    BeginFrame();
    fw.Process();
    EndFrame();
    EXPECT_GT(LitPixels(), 0);
    EXPECT_GT(fw.GetShell(0)->GetActiveSparks(), 0);
    bool bSound = false;
    for (const SoundPlayRecord& r : Played()) bSound |= r.strFile == "sound/firework1.wav" && r.nVolume == 100;
    EXPECT_TRUE(bSound);
}

TEST_F(FireWorkTest, ShellsAndTextsFinishAndAreDeleted) {
    CFireWorkChar fw;
    fw.Add(300, 200, "AB", 0, 0);
    int nFrames = 0;
    // The limit of 5000 frames turns a firework that does not finish into a failed check instead
    // of an endless loop.
    while ((fw.GetShellAmount() > 0 || fw.GetTextAmount() > 0) && nFrames < 5000) {
        fw.Process();
        m_clock.Advance(20);
        ++nFrames;
    }
    EXPECT_EQ(0, fw.GetShellAmount());
    EXPECT_EQ(0, fw.GetTextAmount());
    EXPECT_GT(nFrames, 256);  // the shell lingers 256 frames after its sparks
}

TEST_F(FireWorkTest, AMissingFontLeavesATextThatNeverStartsButTheShellPlays) {
    // The font has to be gone before Add, because the text reads its glyphs there and is found not
    // running right afterwards.
    m_folder.Remove("font/spark24s.fnt");
    CFireWorkChar fw;
    fw.Add(300, 200, "AB", 0, 0);
    ASSERT_EQ(1, fw.GetTextAmount());
    EXPECT_FALSE(fw.GetText(0)->IsRunning());
    // 40 s are enough for the shell to finish and be deleted. The text that did not start stays in
    // the list until Clear removes it.
    for (int i = 0; i < 2000; ++i) {
        fw.Process();
        m_clock.Advance(20);
    }
    EXPECT_EQ(0, fw.GetShellAmount());
    EXPECT_EQ(1, fw.GetTextAmount());
    fw.Clear();
    EXPECT_EQ(0, fw.GetTextAmount());
}

TEST_F(FireWorkTest, PictureOfAFireworkText) {
    CFireWorkChar fw;
    fw.Add(260, 260, "AB", 0, 0);
    fw.Add(560, 300, "\xB0\xA1", 0, 300);
    // These steps bring the first firework, which has no delay, to 280 ms. Only the frame after
    // them is counted and saved.
    for (int i = 0; i < 14; ++i) {
        fw.Process();
        m_clock.Advance(20);
    }
    BeginFrame();
    fw.Process();
    EndFrame();
    EXPECT_GT(LitPixels(), 500);
    SavePicture("firework.png");
}

}  // namespace
