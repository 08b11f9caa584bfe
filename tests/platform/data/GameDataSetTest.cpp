/*
 * Drives the data set through its query interface: texts, animations, motions, textures and
 * resource groups, and the pictures and frames behind them. A fixture case writes files into its
 * folder, calls Reload() so they are read, asks the data set and often counts log lines. Answers
 * must stay the same between reloads and stay valid after one, so several cases hold a pointer
 * across a reload and compare it with the new answer. Drawing is checked with a painter that
 * records what it is handed instead of drawing it.
 */
#include "platform/data/GameDataSet.h"

#include <png.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/platform/data/DataTestKit.h"
#include "tests/support/Gbk.h"

namespace platform::data {
namespace {

// The data set's own frame behind an animation's picture.
CAniFrame* FrameOf(IDataAni* ani, int frame) { return dynamic_cast<CAniFrame*>(ani->GetFrame(frame)); }

// The folder is built before the log capture and torn down after it, so the sink is already
// removed when the folder goes. The data set pointer is borrowed and never released here. Files
// written to the folder count only after folder.Reload(), which each case therefore calls before
// asking.
class GameDataSetTest : public ::testing::Test {
protected:
    datatest::DataFolder folder;
    datatest::LogCapture log;
    IGameDataSet* data = GameDataSetQuery();
};

TEST_F(GameDataSetTest, GetStrAnswersGbkTextAndEmptyForUnknownIds) {
    // The doubled backslash puts a backslash and an n into the file, which loading turns into a
    // real line break. The %s passes through unchanged, since texts may be formats.
    folder.Write("data/text/main.txt", std::string(u8"100\t中文\n101\tHello %s\\n\n# comment\n"));
    folder.Reload();
    EXPECT_EQ("D6 D0 CE C4", testkit::Hex(data->GetStr(100)));
    EXPECT_STREQ("Hello %s\n", data->GetStr(101));
    // Three asks for the same unknown id give an empty, non-null string each time but only one log
    // line in all.
    for (int i = 0; i < 3; ++i) {
        const char* text = data->GetStr(999);
        ASSERT_NE(nullptr, text);
        EXPECT_STREQ("", text);
    }
    EXPECT_EQ(1, log.Count("999"));
}

TEST_F(GameDataSetTest, BadLinesAreLoggedWithTheirNumberAndTheRestIsKept) {
    folder.Write("data/text/main.txt", "1\tone\nno tab here\nx2\ttwo\n3\tthree\n-4\tminus\n");
    folder.Reload();
    EXPECT_STREQ("one", data->GetStr(1));
    EXPECT_STREQ("three", data->GetStr(3));
    EXPECT_EQ(1, log.Count("main.txt:2:"));
    EXPECT_EQ(1, log.Count("main.txt:3:"));
    EXPECT_EQ(1, log.Count("main.txt:5:"));
}

TEST_F(GameDataSetTest, TextFilesLoadInNameOrderLaterOnesWin) {
    // b.txt is written before a.txt, so the order of writing cannot explain the result: a.txt is
    // read first and b.txt then replaces its text 1.
    folder.Write("data/text/b.txt", "1\tfrom b\n");
    folder.Write("data/text/a.txt", "1\tfrom a\n2\tonly a\n");
    folder.Write("data/text/notes.md", "3\tignored\n");
    folder.Reload();
    EXPECT_STREQ("from b", data->GetStr(1));
    EXPECT_STREQ("only a", data->GetStr(2));
    EXPECT_STREQ("", data->GetStr(3));
    EXPECT_EQ(1, log.Count("b.txt:1:")) << "the replaced text is said, where it is replaced";
    EXPECT_EQ(0, log.Count("a.txt:"));
}

TEST_F(GameDataSetTest, LanguageComesFromTheIniWithADefault) {
    folder.Reload();
    // No gamedata.ini has been written yet, so this is the built-in default.
    EXPECT_STREQ("Chinese", data->GetLanguage());
    folder.Write("data/gamedata.ini", "[GameData]\nLanguage=English\n");
    folder.Reload();
    EXPECT_STREQ("English", data->GetLanguage());
}

TEST_F(GameDataSetTest, StringsStayValidAcrossAReload) {
    folder.Write("data/text/main.txt", "1\tfirst\n");
    folder.Reload();
    // A bare pointer, not a copy: the reload below must neither free nor overwrite the characters
    // it points to, because they are read again afterwards.
    const char* kept = data->GetStr(1);
    folder.Write("data/text/main.txt", "1\tsecond\n");
    folder.Reload();
    EXPECT_STREQ("first", kept);
    EXPECT_STREQ("second", data->GetStr(1));
}

// A frame is a colour and a picture size, optionally followed by the left, top, width and height
// of the part that shows. Frame1 is thus a 64x16 picture of which only a 20x8 piece starting at
// (0,8) is the frame. [Empty] exists but has no frames, which differs from a missing section.
const char kControlAni[] =
    "; buttons\n"
    "[Button]\n"
    "Frames=2\n"
    "Frame0=#FF00FF00 32x16\n"
    "Frame1=#FF0000FF 64x16 0 8 20 8\n"
    "[Empty]\n"
    "Frames=0\n";

TEST_F(GameDataSetTest, MotionsAskedAgainKeepTheirFramesUntilAReload) {
    folder.Write("data/motion.tsv", "Part\tMotion\tFrames\nbody\t5\t12\nbody\t69\t3\nhair\t5\t4\n");
    folder.Reload();
    CDataMotion* pBody = data->GetMotion("body", 5, 0, 1, 0);
    ASSERT_NE(pBody, nullptr);
    EXPECT_EQ(pBody->GetFrameAmount(), 12);
    // Numbers and parts that share a place among the kept answers stay apart
    // (5 and 69 differ by 64).
    EXPECT_EQ(data->GetMotion("body", 69, 0, 1, 0)->GetFrameAmount(), 3);
    EXPECT_EQ(data->GetMotion("hair", 5, 0, 1, 0)->GetFrameAmount(), 4);
    EXPECT_EQ(data->GetMotion("body", 6, 0, 1, 0)->GetFrameAmount(), 8);  // no row: the default
    // The same question must give the same object, not merely an equal one.
    EXPECT_EQ(data->GetMotion("body", 5, 0, 1, 0), pBody);
    // A null part is read as an empty one and still gets a motion.
    EXPECT_EQ(data->GetMotion(nullptr, 5, 0, 1, 0)->GetPart(), "");
    EXPECT_EQ(data->GetMotion(std::string(40, 'b').c_str(), 5, 0, 1, 0)->GetFrameAmount(), 8);  // too long to keep
    // A second thread must be given the same object too, not one of its own.
    std::thread([&] { EXPECT_EQ(data->GetMotion("body", 5, 0, 1, 0), pBody); }).join();

    // The new table changes body 5 from 12 to 20 frames and drops the row for 69. Both answers
    // were kept before, so the reload has to forget them: 5 must read 20 and 69 must fall back to
    // the default of 8.
    folder.Write("data/motion.tsv", "Part\tMotion\tFrames\nbody\t5\t20\n");
    folder.Reload();
    EXPECT_EQ(data->GetMotion("body", 5, 0, 1, 0)->GetFrameAmount(), 20);
    EXPECT_EQ(data->GetMotion("body", 69, 0, 1, 0)->GetFrameAmount(), 8);
    EXPECT_EQ(pBody->GetFrameAmount(), 12);  // the earlier answer stays valid
}

TEST_F(GameDataSetTest, GetDataAniIsNullForMissingFileOrTitle) {
    // The case of the written name differs from the one asked for below, so the nulls that follow
    // come from the title or the missing file and not from the spelling.
    folder.Write("ani/Control.Ani", kControlAni);
    folder.Reload();
    EXPECT_EQ(nullptr, data->GetDataAni("ani/none.ani", "Button", 1, 30000));
    EXPECT_EQ(nullptr, data->GetDataAni("ani/control.ani", "NoSuchTitle", 1, 30000));
    EXPECT_EQ(nullptr, data->GetDataAni(nullptr, "Button", 1, 30000));
    EXPECT_EQ(nullptr, data->GetDataAni("ani/control.ani", nullptr, 1, 30000));
    // Asked every frame, a missing title is logged once.
    data->GetDataAni("ani/control.ani", "NoSuchTitle", 1, 30000);
    EXPECT_EQ(1, log.Count("NoSuchTitle"));
}

TEST_F(GameDataSetTest, GetDataAniGivesFramesWithTheirSizes) {
    folder.Write("ani/Control.Ani", kControlAni);
    folder.Reload();
    IDataAni* ani = data->GetDataAni("ani//control.ani", "button", 1, 30000);
    ASSERT_NE(nullptr, ani);
    ASSERT_EQ(2, ani->GetFrameAmount());
    CAniFrame* first = FrameOf(ani, 0);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(32, first->GetWidth());
    EXPECT_EQ(16, first->GetHeight());
    EXPECT_EQ(0xFF00FF00u, first->GetPicture()->GetPixels()[0]);
    int w = 0, h = 0;
    // The size is that of the part, 20x8, not of the 64x16 picture it is cut from.
    EXPECT_TRUE(ani->GetSize(1, w, h));
    EXPECT_EQ(20, w);
    EXPECT_EQ(8, h);
    RECT src = FrameOf(ani, 1)->GetSourceRect();
    EXPECT_EQ(0, src.left);
    EXPECT_EQ(8, src.top);
    // Valid indexes run from 0 to the amount less one; outside them GetFrame gives null and
    // GetSize false.
    EXPECT_EQ(nullptr, ani->GetFrame(2));
    EXPECT_EQ(nullptr, ani->GetFrame(-1));
    EXPECT_FALSE(ani->GetSize(2, w, h));
    // A section with no frames is still an animation, so callers must check the amount before
    // asking for frame 0.
    IDataAni* empty = data->GetDataAni("ani/control.ani", "Empty", 1, 30000);
    ASSERT_NE(nullptr, empty);
    EXPECT_EQ(0, empty->GetFrameAmount());
}

TEST_F(GameDataSetTest, TwoCallsGiveTheSameAnimation) {
    folder.Write("ani/Control.Ani", kControlAni);
    folder.Reload();
    IDataAni* a = data->GetDataAni("ani/Control.Ani", "Button", 0, 30000);
    // Letter case, the direction of the slash and the last two arguments all differ from the call
    // above, yet none of them makes a separate animation.
    IDataAni* b = data->GetDataAni("ANI\\CONTROL.ANI", "BUTTON", 1, 1000);
    EXPECT_NE(nullptr, a);
    EXPECT_EQ(a, b);
}

TEST_F(GameDataSetTest, AnimationsAskedAgainFollowTheFilesOfTheLastReload) {
    folder.Write("ani/Control.Ani", kControlAni);
    folder.Reload();
    IDataAni* pButton = data->GetDataAni("ani/Control.Ani", "Button", 0, 30000);
    ASSERT_NE(nullptr, pButton);
    EXPECT_EQ(2, pButton->GetFrameAmount());
    EXPECT_EQ(pButton, data->GetDataAni("ani/Control.Ani", "Button", 0, 30000));
    EXPECT_EQ(pButton, data->GetDataAni("ANI\\CONTROL.ANI", "button", 0, 30000));
    EXPECT_NE(pButton, data->GetDataAni("ani/Control.Ani", "Empty", 0, 30000));
    // The first ask may remember the miss and the second may be answered from that memory. Both
    // must be null with a single log line, and the remembered miss must not outlive the reload
    // below.
    EXPECT_EQ(nullptr, data->GetDataAni("ani/Control.Ani", "Missing", 0, 30000));
    EXPECT_EQ(nullptr, data->GetDataAni("ani/Control.Ani", "Missing", 0, 30000));
    EXPECT_EQ(1, log.Count("Missing"));  // still told once
    const std::string longTitle(40, 'B');  // too long to keep: looked up each time
    EXPECT_EQ(nullptr, data->GetDataAni("ani/Control.Ani", longTitle.c_str(), 0, 30000));

    // The new file adds [Missing] and drops [Empty], so a kept miss has to turn into a hit and a
    // kept hit into a miss. Button grows from two frames to three, while the old object keeps two.
    folder.Write("ani/Control.Ani", "[Button]\nFrames=3\nFrame0=#FF00FF00 8x8\nFrame1=#FF00FF00 8x8\nFrame2=#FF00FF00 8x8\n"
                                    "[Missing]\nFrames=1\nFrame0=#FF00FF00 8x8\n");
    folder.Reload();
    IDataAni* pNew = data->GetDataAni("ani/Control.Ani", "Button", 0, 30000);
    ASSERT_NE(nullptr, pNew);
    EXPECT_EQ(3, pNew->GetFrameAmount());
    ASSERT_NE(nullptr, data->GetDataAni("ani/Control.Ani", "Missing", 0, 30000));
    EXPECT_EQ(nullptr, data->GetDataAni("ani/Control.Ani", "Empty", 0, 30000));
    EXPECT_EQ(2, pButton->GetFrameAmount());  // the earlier answer stays valid
}

TEST_F(GameDataSetTest, ThreadsAskingAtOnceGetTheSameAnimation) {
    folder.Write("ani/Control.Ani", kControlAni);
    folder.Reload();
    constexpr int kThreads = 8;
    // The vector has its full size before the threads start and each thread writes only its own
    // slot, so no lock is needed. The slots are read after the joins.
    std::vector<IDataAni*> found(kThreads, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            IDataAni* ani = data->GetDataAni("ani/control.ani", "Button", 1, 30000);
            found[i] = ani;
            // The pixels are fetched only to let the threads meet inside the picture as well;
            // their value is not checked.
            if (ani) FrameOf(ani, 1)->GetPicture()->GetPixels();
        });
    }
    for (auto& t : threads) t.join();
    ASSERT_NE(nullptr, found[0]);
    for (IDataAni* ani : found) EXPECT_EQ(found[0], ani);
}

TEST_F(GameDataSetTest, BadFramesKeepTheirPlaceAndAreLogged) {
    // Frame0 has a colour that is not hexadecimal and Frame1 is absent, yet the amount stays 3 and
    // Frame2 is still found at index 2. Closing the gap would shift every later frame of an
    // animation.
    folder.Write("ani/a.ani", "[A]\nFrames=3\nFrame0=#GG00FF00 1x1\nFrame2=#FF000000 2x2\nOops=1\n");
    folder.Reload();
    IDataAni* ani = data->GetDataAni("ani/a.ani", "A", 1, 30000);
    ASSERT_NE(nullptr, ani);
    EXPECT_EQ(3, ani->GetFrameAmount());
    ASSERT_NE(nullptr, ani->GetFrame(1));
    EXPECT_EQ(2, ani->GetFrame(2)->GetWidth());
    EXPECT_EQ(1, log.Count("a.ani:3:"));  // bad colour
    EXPECT_EQ(1, log.Count("a.ani:5:"));  // unknown key
    // Frame1 has no line of its own to point at, so its report is matched by wording and not by
    // line number.
    EXPECT_EQ(1, log.Count("frame of the section is missing"));
}

// Builds a PNG file in memory with libpng's simplified interface, filled with one colour except
// for its first pixel. Width and height must be at least 1, because that pixel is written without
// a check.
std::string MakePng(int width, int height, DWORD argb) {
    png_image image;
    // libpng wants the structure zeroed, its opaque pointer included, before the version and the
    // other fields are set.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    // On a little-endian machine a DWORD of the form 0xAARRGGBB lies in memory as blue, green,
    // red, alpha, which is what this format names.
    image.format = PNG_FORMAT_BGRA;
    std::vector<DWORD> pixels(static_cast<size_t>(width) * height, argb);
    pixels[0] = 0;  // one transparent corner
    // The first call has no buffer and only stores the size needed; the second writes into a
    // buffer of that size. The size it then reports trims the string.
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
    std::string bytes(size, '\0');
    png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr);
    bytes.resize(size);
    return bytes;
}

TEST_F(GameDataSetTest, PngFramesDecodeOnFirstUse) {
    folder.Write("ani/pic/Face.png", MakePng(6, 4, 0xFF112233));
    // Neither section here has a Frames line, so the amount of 2 comes from the frame entries
    // themselves. The second entry shows a 3x2 part of the picture, starting at (2,1).
    folder.Write("ani/face.ani", "[Face]\nFrame0=ani/pic/face.png\nFrame1=ani/pic/face.png 2 1 3 2\n");
    folder.Write("ani/broken.ani", "[B]\nFrame0=ani/pic/none.png\n");
    folder.Reload();
    IDataAni* ani = data->GetDataAni("ani/face.ani", "Face", 1, 30000);
    ASSERT_NE(nullptr, ani);
    ASSERT_EQ(2, ani->GetFrameAmount());
    EXPECT_EQ(6, ani->GetFrame(0)->GetWidth());
    EXPECT_EQ(4, ani->GetFrame(0)->GetHeight());
    EXPECT_EQ(FrameOf(ani, 0)->GetPicture(), FrameOf(ani, 1)->GetPicture());  // shared picture
    // Pixel 1 is the first one that carries the colour, as MakePng clears pixel 0.
    EXPECT_EQ(0xFF112233u, FrameOf(ani, 0)->GetPicture()->GetPixels()[1]);
    EXPECT_TRUE(ani->GetFrame(0)->IsTransparent(0, 0));
    EXPECT_FALSE(ani->GetFrame(0)->IsTransparent(1, 0));
    // Columns run from 0 to 5, so x = 6 is just outside the picture and counts as transparent.
    EXPECT_TRUE(ani->GetFrame(0)->IsTransparent(6, 0));
    EXPECT_EQ(3, ani->GetFrame(1)->GetWidth());

    IDataAni* broken = data->GetDataAni("ani/broken.ani", "B", 1, 30000);
    ASSERT_NE(nullptr, broken);
    // A picture file that cannot be found leaves the animation and its frame in place, with width
    // 0 and no pixels. Asking for both the width and the pixels still logs the file only once.
    EXPECT_EQ(0, broken->GetFrame(0)->GetWidth());
    EXPECT_EQ(nullptr, FrameOf(broken, 0)->GetPicture()->GetPixels());
    EXPECT_EQ(1, log.Count("none.png"));
}

TEST(DataPictureTest, APictureOfPixelsIsACopyOfThem) {
    std::vector<DWORD> pixels = {0xFF102030, 0x00FFFFFF, 0xFF102030, 0x80FF0000, 0xFF000000, 0xFF102030};
    CDataPicture picture(pixels.data(), 3, 2);
    EXPECT_FALSE(picture.IsFile());
    EXPECT_EQ(3, picture.GetWidth());
    EXPECT_EQ(2, picture.GetHeight());
    ASSERT_NE(nullptr, picture.GetPixels());
    // Overwriting the source after construction would show through if the picture had kept only
    // the pointer.
    pixels.assign(pixels.size(), 0);
    EXPECT_EQ(0xFF102030u, picture.GetPixels()[0]);
    EXPECT_EQ(0x00FFFFFFu, picture.GetPixels()[1]);
    EXPECT_EQ(0x80FF0000u, picture.GetPixels()[3]);
    EXPECT_EQ(0xFF102030u, picture.GetPixels()[5]);
    // A frame of it shows its pixels.
    CAniFrame frame(&picture, nullptr);
    // Pixels are stored row by row, so (1,0) is index 1 with alpha 0, and (0,1) is index 3 with
    // alpha 0x80. Half-transparent does not count as transparent.
    EXPECT_TRUE(frame.IsTransparent(1, 0));
    EXPECT_FALSE(frame.IsTransparent(0, 1));

    const DWORD grey[] = {0xFF808080, 0xFF808080};
    EXPECT_EQ(0xFF808080u, CDataPicture(grey, 2, 1).GetColor());  // the mean colour
    // Null pixels, a zero width and a negative height each give an empty picture rather than a
    // failure.
    EXPECT_EQ(0u, CDataPicture(nullptr, 2, 2).GetWidth());
    EXPECT_EQ(nullptr, CDataPicture(grey, 0, 1).GetPixels());
    EXPECT_EQ(nullptr, CDataPicture(grey, 2, -1).GetPixels());
}

TEST(DataPictureTest, OnlyAPictureOfOneColourIsUniform) {
    // The graphics library draws a uniform picture from its first pixel alone.
    EXPECT_TRUE(CDataPicture::Solid(0x60FFF0C0, 260, 180)->IsUniform());
    EXPECT_TRUE(CDataPicture::Parse("#FF3C5A3C 1024x610", "test", 1)->IsUniform());
    EXPECT_FALSE(CDataPicture::Checker(7, 16, 16)->IsUniform());  // two shades
    EXPECT_TRUE(CDataPicture::Checker(7, 8, 8)->IsUniform());     // one square
    // 64 by 3 gives 192 pixels. Changing only the last and then only the first shows that the
    // comparison reaches both ends.
    std::vector<DWORD> pixels(64 * 3, 0x80102030);
    EXPECT_TRUE(CDataPicture(pixels.data(), 64, 3).IsUniform());
    pixels.back() = 0x80102031;  // the very last pixel differs
    EXPECT_FALSE(CDataPicture(pixels.data(), 64, 3).IsUniform());
    pixels.back() = 0x80102030;
    // Only the alpha differs here, which is enough to make the picture not uniform.
    pixels[0] = 0x00102030;  // the first
    EXPECT_FALSE(CDataPicture(pixels.data(), 64, 3).IsUniform());
    // Pictures without pixels are not uniform, as they have no first pixel to draw from.
    EXPECT_FALSE(CDataPicture(nullptr, 2, 2).IsUniform());
    EXPECT_FALSE(CDataPicture::File("no/such.png")->IsUniform());
}

// Stands in for the graphics side and keeps, for each draw, the frame's address, a copy of the
// draw values and the colour at that moment. The colour is stored apart because the frame belongs
// to the animation and may be recoloured later, when its address would show only the newest value.
class RecordingPainter : public IAniPainter {
public:
    void DrawFrame(const CAniFrame& frame, const CFrameDraw& draw) override {
        frames.push_back(&frame);
        draws.push_back(draw);
        colors.push_back(frame.GetColor());
    }
    std::vector<const CAniFrame*> frames;
    std::vector<CFrameDraw> draws;
    std::vector<DWORD> colors;
};

TEST_F(GameDataSetTest, ShowHandsFramesToThePainter) {
    folder.Write("ani/Control.Ani", kControlAni);
    folder.Reload();
    IDataAni* ani = data->GetDataAni("ani/control.ani", "Button", 1, 30000);
    ASSERT_NE(nullptr, ani);
    EXPECT_FALSE(ani->Show(0, 5, 6, 0, 0));  // no painter: nothing happens
    RecordingPainter painter;
    // The painter lives on this stack, so it has to be unset before the case ends. No ASSERT
    // stands between setting and unsetting it: one that failed would return at once and leave a
    // pointer to a dead object behind.
    SetAniPainter(&painter);
    // The arguments are alpha, red, green and blue: 200 is 0xC8, which gives 0xC8010203.
    ani->GetFrame(0)->SetColor(200, 1, 2, 3);
    EXPECT_FALSE(ani->Show(0, 5, 6, 0, 0));
    RECT part{1, 2, 5, 6};
    EXPECT_FALSE(ani->ShowEx(1, 7, 8, &part, 64, 32, 128, 0));
    // True means that the index has run past the end. With two frames, index 2 draws nothing, so
    // the painter sees two draws from three calls.
    EXPECT_TRUE(ani->Show(2, 0, 0, 0, 0));  // past the last frame
    SetAniPainter(nullptr);
    ASSERT_EQ(2u, painter.draws.size());
    EXPECT_EQ(FrameOf(ani, 0), painter.frames[0]);
    EXPECT_EQ(0xC8010203u, painter.colors[0]);
    EXPECT_EQ(5, painter.draws[0].x);
    // Without a rectangle the source is the whole frame, here 32 wide.
    EXPECT_EQ(32, painter.draws[0].source.right);
    // The source rectangle is taken inside the frame's part of the picture.
    EXPECT_EQ(1, painter.draws[1].source.left);
    // The part of Frame1 starts at (0,8), so the rectangle's top of 2 becomes 10 in the picture
    // and its left of 1 stays 1.
    EXPECT_EQ(10, painter.draws[1].source.top);
    // The width is the one passed to ShowEx and not the 4 of the source rectangle, so the piece is
    // stretched.
    EXPECT_EQ(64, painter.draws[1].width);
    EXPECT_EQ(128, painter.draws[1].alpha);
    // An ordinary draw is source alpha over its inverse.
    EXPECT_EQ(5, painter.draws[0].srcBlend);
    EXPECT_EQ(6, painter.draws[0].dstBlend);
}

TEST_F(GameDataSetTest, FramesAreBitmapsThatCarryTheirBlendToThePainter) {
    folder.Write("ani/Control.Ani", kControlAni);
    folder.Reload();
    IDataAni* ani = data->GetDataAni("ani/control.ani", "Button", 1, 30000);
    ASSERT_NE(nullptr, ani);
    IMyBitmap* frame = ani->GetFrame(1);
    ASSERT_NE(nullptr, frame);
    int w = 0, h = 0;
    frame->GetSize(w, h);
    EXPECT_EQ(20, w);
    EXPECT_EQ(8, h);
    RecordingPainter painter;
    SetAniPainter(&painter);
    RECT part{2, 1, 6, 3};
    frame->ShowBlend(3, 4, &part, 0, 0, 90, 7, 2, 2);
    frame->ShowBlend(3, 4, nullptr, 0, 0, 0, 0, 0, 0);
    frame->SetColor(10, 20, 30, 40);
    frame->Show(1, 2);
    SetAniPainter(nullptr);
    ASSERT_EQ(3u, painter.draws.size());
    EXPECT_EQ(FrameOf(ani, 1), painter.frames[0]);
    EXPECT_EQ(2, painter.draws[0].srcBlend);
    EXPECT_EQ(2, painter.draws[0].dstBlend);
    EXPECT_EQ(90, painter.draws[0].alpha);
    EXPECT_EQ(7u, painter.draws[0].flags);
    EXPECT_EQ(2, painter.draws[0].source.left);
    // The rectangle's top of 1 is again moved by the part's offset of 8.
    EXPECT_EQ(9, painter.draws[0].source.top);
    EXPECT_EQ(0, painter.draws[1].srcBlend);  // 0 and 0 are the painter's to read
    EXPECT_EQ(0, painter.draws[1].dstBlend);
    // 10, 20, 30 and 40 are 0A, 14, 1E and 28 in hex. The colour was set after the first two
    // draws, so it is looked for in the third.
    EXPECT_EQ(0x0A141E28u, painter.colors[2]);
    // The animation owns its frames: releasing one leaves it usable.
    frame->Release();
    EXPECT_EQ(frame, ani->GetFrame(1));
    EXPECT_EQ(20, ani->GetFrame(1)->GetWidth());
}

TEST_F(GameDataSetTest, TexturesAndMotionsAreNeverNull) {
    folder.Write("data/texture.ini", "[Texture]\n7=#FF808080 16x8\nbad=#FF000000 1x1\n");
    folder.Write("data/motion.tsv", "Part\tMotion\tFrames\nbody\t100\t12\n");
    folder.Reload();
    CDataTexture* known = data->GetTexture(7, 1, 0);
    ASSERT_NE(nullptr, known);
    EXPECT_EQ(16, known->GetWidth());
    EXPECT_EQ(known, data->GetTexture(7, 1, 0));
    CDataTexture* a = data->GetTexture(8, 1, 0);
    CDataTexture* b = data->GetTexture(9, 1, 0);
    ASSERT_NE(nullptr, a);
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(64, a->GetWidth());
    EXPECT_NE(a->GetPicture()->GetColor(), b->GetPicture()->GetColor());
    EXPECT_EQ(1, log.Count("texture.ini:3:"));

    ASSERT_NE(nullptr, data->GetMotion("body", 100, 0, 1, 0));
    EXPECT_EQ(12, data->GetMotion("body", 100, 0, 1, 0)->GetFrameAmount());
    EXPECT_EQ(8, data->GetMotion("body", 101, 0, 1, 0)->GetFrameAmount());
    // A null part finds no row, so it gets the default of 8 frames although motion 100 has a row
    // for body.
    EXPECT_EQ(8, data->GetMotion(nullptr, 100, 0, 1, 0)->GetFrameAmount());
}

TEST_F(GameDataSetTest, ResourceGroupsByName) {
    folder.Write("data/anigroup.tsv", "Name\tResource\tTexture\nshop\t1;2\t10;20\n");
    folder.Reload();
    const CAniGroupInfo* group = data->Slot18("shop");
    ASSERT_NE(nullptr, group);
    EXPECT_EQ((std::vector<DWORD>{1, 2}), group->vecResource);
    EXPECT_EQ((std::vector<DWORD>{10, 20}), group->vecTexture);
    // Unlike textures and motions, a group that is not in the table is null, so callers have to
    // check.
    EXPECT_EQ(nullptr, data->Slot18("none"));
    EXPECT_EQ(nullptr, data->Slot18(nullptr));
}

}  // namespace
}  // namespace platform::data
