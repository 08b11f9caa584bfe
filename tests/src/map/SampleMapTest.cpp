// The sample map of data/sample: its files are the kit's writers' output, it
// loads, and it draws through its layers (the picture is saved for a look).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "map/GameMap.h"
#include "map/InteractiveLayer.h"
#include "map/MapInfo.h"
#include "map/SceneLayer.h"
#include "platform/core/Files.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/SampleMap.h"
#include "tests/support/VirtualClock.h"

namespace {

// Reads in binary, in blocks of up to 4096 bytes, until fread gives 0. A file that does not open
// gives the same empty string as an empty one.
std::string ReadHostFile(const std::string& path) {
    FILE* f = fopen(path.c_str(), "rb");
    if (!f)
        return std::string();
    std::string bytes;
    char buf[4096];
    size_t n = 0;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0)
        bytes.append(buf, n);
    fclose(f);
    return bytes;
}

class SampleMapTest : public ::testing::Test {
protected:
    SampleMapTest() {
        // The files must be in place before the libraries reload and the map info cache is
        // cleared, so that nothing kept from an earlier test is used instead.
        for (const auto& file : testkit::SampleMapFiles())
            m_folder.Write(file.first, file.second);
        platform::data::ReloadDataLibraries();
        platform::gfx::ResetForTest();
        ClearMapInfoCache();
    }
    ~SampleMapTest() override {
        platform::data::ReloadDataLibraries();
        ClearMapInfoCache();
    }

    testkit::VirtualClock m_clock{100000};
    testkit::ClientFolder m_folder;
};

// VARNEL_WRITE_SAMPLE=1 writes the files into data/sample first.
TEST_F(SampleMapTest, SampleFolderHoldsTheWritersOutput) {
    // Only the presence of the variable counts, so setting it to 0 writes the files too.
    const bool bWrite = std::getenv("VARNEL_WRITE_SAMPLE") != nullptr;
    for (const auto& file : testkit::SampleMapFiles()) {
        const std::string path = std::string(VARNEL_SAMPLE_DIR) + "/" + file.first;
        if (bWrite) {
            platform::MakeFolders(path.substr(0, path.rfind('/')).c_str());
            FILE* f = fopen(path.c_str(), "wb");
            ASSERT_NE(f, nullptr) << path;
            fwrite(file.second.data(), 1, file.second.size(), f);
            fclose(f);
        }
        // Freshly written files are read back as well, so a short write shows up here.
        EXPECT_EQ(ReadHostFile(path), file.second) << file.first << ": run with VARNEL_WRITE_SAMPLE=1";
    }
}

TEST_F(SampleMapTest, LoadsAndDrawsThroughItsLayers) {
    CGameMap map;
    ASSERT_TRUE(map.Create(testkit::kSampleMapDoc));
    EXPECT_STREQ(map.GetName(), "Sample");
    EXPECT_EQ(map.GetVersion(), 1005u);
    ASSERT_EQ(map.GetLayerAmount(), 6);  // the file's sky entry makes no layer
    EXPECT_EQ(map.GetLayerByIndex(0)->GetType(), LAYER_TERRAIN);
    EXPECT_EQ(map.GetLayerByIndex(5)->GetType(), LAYER_SCENE);
    int w = 0, h = 0;
    map.GetBgSize(&w, &h);
    EXPECT_EQ(w, 2560);
    EXPECT_EQ(h, 1280);
    EXPECT_EQ(map.GetExitAt(CMyPos{37, 37}), 1);
    EXPECT_EQ(map.GetMask(24, 16), 1);  // the house stands there
    EXPECT_EQ(map.GetAltitude(30, 10), 64);

    ASSERT_EQ(CMyBitmap::Init3DEx(nullptr, 1024, 768, 1, 0), 1);
    map.SetShowCell(1);
    int cx = 0, cy = 0;
    // The view's top left corner is the cell's world position less half of 1024 x 768, which puts
    // cell (22, 18) in the middle of the screen.
    map.Cell2World(22, 18, &cx, &cy);
    // Runs three frames 20 ms apart on the virtual clock, each in the order view, process, draw.
    for (int frame = 0; frame < 3; ++frame) {
        m_clock.Advance(20);
        map.UpdateView(CMyPos{cx - 512, cy - 384}, FALSE, TRUE);
        map.Process(0);
        ASSERT_TRUE(CMyBitmap::Begin3D());
        CMyBitmap::ClearBuffer(1, 1, 0xFF000000);
        map.Show(FALSE);
        CMyBitmap::End3D();
    }
    const platform::gfx::Surface& s = platform::gfx::BackBuffer();
    // Beside the test program, wherever it runs from.
    char szProgram[4096];
    ASSERT_GT(GetModuleFileNameA(nullptr, szProgram, sizeof szProgram), 0u);
    std::string strShot = szProgram;
    // Keeps the folder with its slash. If the path has no slash, npos + 1 wraps to 0, the folder
    // is empty and the picture goes to the working directory.
    strShot = strShot.substr(0, strShot.rfind('/') + 1) + "sample-map.png";
    ASSERT_TRUE(platform::gfx::SavePng(s, strShot));
    // Meadow, water and the house all show.
    int nMeadow = 0, nWater = 0, nHouse = 0;
    // Counts exact colours only, so a blended pixel belongs to none of the three. The picture is
    // saved first, so it is there to look at when a count falls short.
    for (uint32_t p : s.pixels) {
        nMeadow += p == 0xFF5C9E3Cu;
        nWater += p == 0xFF3A6EA8u;
        nHouse += p == 0xFF8B5A2Bu;
    }
    // The screen has 1024 x 768 = 786432 pixels, so this asks for a little over 6 percent of
    // meadow.
    EXPECT_GT(nMeadow, 50000);
    EXPECT_GT(nWater, 5000);
    EXPECT_GT(nHouse, 5000);
}

}  // namespace
