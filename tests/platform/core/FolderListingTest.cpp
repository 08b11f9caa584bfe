#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/FolderListing.h"
#include "platform/core/Files.h"
#include "tests/support/ClientFolder.h"

namespace {

// Dates the folder back to `when`.
void DateFolder(const std::string& host, const timespec& when) {
    const timespec times[2] = {when, when};
    ASSERT_EQ(::utimensat(AT_FDCWD, host.c_str(), times, 0), 0) << host;
}

// Dates the folder an hour back, as a folder left alone since the install.
timespec SettleFolder(const std::string& host) {
    timespec when{};
    ::clock_gettime(CLOCK_REALTIME, &when);
    when.tv_sec -= 3600;
    DateFolder(host, when);
    return when;
}

class FolderListingTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder.Write("data/Town.dat", "town");
        m_folder.Write("data/Field.dat", "field");
        SettleFolder(m_folder.HostPath("data"));
        SettleFolder(m_folder.Path());
    }
    // Folder reads caused by resolving `name`.
    unsigned long long ReadsOf(const char* name, const std::string& expected) {
        const unsigned long long before = platform::FolderListingReads();
        EXPECT_EQ(platform::ResolvePath(name), m_folder.HostPath(expected)) << name;
        return platform::FolderListingReads() - before;
    }
    testkit::ClientFolder m_folder;
};

TEST_F(FolderListingTest, ASettledFolderIsListedOnce) {
    ReadsOf("DATA/town.DAT", "data/Town.dat");
    EXPECT_EQ(ReadsOf("Data/TOWN.dat", "data/Town.dat"), 0u);
    EXPECT_EQ(ReadsOf("data/field.DAT", "data/Field.dat"), 0u);
    EXPECT_EQ(ReadsOf("data/Missing.dat", "data/Missing.dat"), 0u);
}

TEST_F(FolderListingTest, AFolderChangedJustNowIsListedEveryTime) {
    m_folder.Write("data/Road.dat", "road");
    for (const char* name : {"data/ROAD.dat", "data/road.DAT", "data/RoAd.dat"})
        EXPECT_EQ(ReadsOf(name, "data/Road.dat"), 1u) << name;
}

// A name of another case is resolved once: while its entry exists it costs
// no listing, an entry of the exact spelling made later wins, and a removed
// one is looked up again.
TEST_F(FolderListingTest, ANameOfAnotherCaseIsKeptWhileItsEntryExists) {
    m_folder.Write("data/Road.dat", "road");
    EXPECT_EQ(ReadsOf("data/ROAD.dat", "data/Road.dat"), 1u);
    EXPECT_EQ(ReadsOf("data/ROAD.dat", "data/Road.dat"), 0u);
    m_folder.Write("data/ROAD.dat", "exact");
    EXPECT_EQ(ReadsOf("data/ROAD.dat", "data/ROAD.dat"), 0u);
    m_folder.Remove("data/ROAD.dat");
    m_folder.Remove("data/Road.dat");
    m_folder.Write("data/road.dat", "moved");
    EXPECT_EQ(ReadsOf("data/ROAD.dat", "data/road.dat"), 1u);
}

TEST_F(FolderListingTest, ChangesByOtherProgramsShowInTheFolderTime) {
    ReadsOf("data/TOWN.dat", "data/Town.dat");
    std::FILE* file = std::fopen(m_folder.HostPath("data/River.dat").c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    EXPECT_EQ(ReadsOf("data/RIVER.dat", "data/River.dat"), 1u);
}

// A file looked up in vain is answered from the kept listings until its
// folder changes; one that another program puts there later is found.
TEST_F(FolderListingTest, AMissingFileIsRememberedUntilItsFolderChanges) {
    const struct {
        const char* name;
        const char* created;  // made by another program
        const char* folder;   // the one made for it, or null
    } cases[] = {
        {"data/LATER.dat", "data/Later.dat", nullptr},
        {"Maps/Town.DMAP", "maps/Town.dmap", "maps"},  // its folder is missing too
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::OpenFile(c.name, "rb"), nullptr) << c.name;
        const unsigned long long reads = platform::FolderListingReads();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(platform::OpenFile(c.name, "rb"), nullptr) << c.name;
            EXPECT_FALSE(platform::FileExists(c.name)) << c.name;
        }
        EXPECT_EQ(platform::FolderListingReads(), reads) << c.name;
        if (c.folder) {
            ASSERT_EQ(::mkdir(m_folder.HostPath(c.folder).c_str(), 0777), 0);
        }
        std::FILE* made = std::fopen(m_folder.HostPath(c.created).c_str(), "wb");
        ASSERT_NE(made, nullptr);
        std::fputs("found", made);
        std::fclose(made);
        std::FILE* file = platform::OpenFile(c.name, "rb");
        ASSERT_NE(file, nullptr) << c.name;
        char text[8] = "";
        EXPECT_EQ(std::fread(text, 1, 5, file), 5u);
        std::fclose(file);
        EXPECT_STREQ(text, "found");
    }
}

// The client's own changes are seen even when the folder time cannot tell
// them (the same tick of a coarse file-system clock): here the folder gets
// back the very time it had when it was listed.
TEST_F(FolderListingTest, TheClientsOwnChangesAreSeenAtOnce) {
    const std::string data = m_folder.HostPath("data");
    struct {
        const char* what;
        bool (*change)();
        const char* name;
        const char* onDisk;
    } cases[] = {
        {"write", [] { return platform::WriteWholeFile("data/New1.dat", "x"); }, "data/NEW1.DAT", "data/New1.dat"},
        {"open for writing",
         [] {
             FILE* file = platform::OpenFile("data/New2.dat", "wb");
             if (file) std::fclose(file);
             return file != nullptr;
         },
         "data/new2.dat", "data/New2.dat"},
        {"folder", [] { return CreateDirectoryA("data/Sub", nullptr) == TRUE; }, "data/SUB", "data/Sub"},
        {"rename", [] { return MoveFileA("data/Field.dat", "data/Meadow.dat") == TRUE; }, "data/MEADOW.dat",
         "data/Meadow.dat"},
        {"delete", [] { return DeleteFileA("data/Town.dat") == TRUE; }, "data/TOWN.dat", "data/TOWN.dat"},
    };
    for (const auto& c : cases) {
        const timespec when = SettleFolder(data);
        ReadsOf("data/NOTHING.dat", "data/NOTHING.dat");  // the listing is kept
        ASSERT_EQ(ReadsOf("data/NOTHING.dat", "data/NOTHING.dat"), 0u);
        ASSERT_TRUE(c.change()) << c.what;
        DateFolder(data, when);
        EXPECT_EQ(ReadsOf(c.name, c.onDisk), 1u) << c.what;
    }
}

}  // namespace
