/*
 * Checks files held in memory under client path names: while an entry is held, readers, stamps and
 * existence checks see its bytes instead of the file on disk. Removing the entry uncovers the disk
 * file again, while writing to the name or deleting it ends the entry. Each test makes its own
 * ClientFolder, against which the relative names are resolved. The entries do not live in that
 * folder, so each test ends those it put.
 */
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Files.h"
#include "platform/core/MemoryFiles.h"
#include "platform/core/Profile.h"
#include "tests/support/ClientFolder.h"

namespace {

// The whole stream through stdio, and its size as its descriptor tells it.
std::string ReadStream(FILE* file, long long& descriptorSize) {
    std::string bytes;
    // Deliberately small, so that the 18 bytes of the first test are read in steps of 7, 7 and 4.
    char chunk[7];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, got);
    struct stat st {};
    // -1 stands for a descriptor that is not a regular file, which can equal no expected size.
    descriptorSize = ::fstat(fileno(file), &st) == 0 && S_ISREG(st.st_mode) ? st.st_size : -1;
    // The stream is closed here, so a caller must not use it after the call.
    std::fclose(file);
    return bytes;
}

TEST(MemoryFiles, EveryReaderReadsTheHeldBytesAndNothingReachesTheDisk) {
    testkit::ClientFolder folder;
    folder.Write("ini/Shop.ini", "on disk");
    // The explicit length keeps the null inside the value. The text has 17 bytes, and the count of
    // 18 takes in the literal's closing null as well.
    const std::string bytes("[Shop]\r\nName=a\0b\xFF", 18);
    platform::PutMemoryFile("ini/Shop.ini", bytes);
    platform::PutMemoryFile("map/Held.DMap", "map bytes");

    for (const char* name : {"ini/Shop.ini", "INI\\shop.INI", "./ini//Shop.ini", "map\\held.dmap"}) {
        // Leaves out the first letter, so that both "Shop" and "shop" match.
        const bool bShop = std::string(name).find("hop") != std::string::npos;
        // Both branches yield a temporary string, which the reference keeps alive to the end of
        // the loop body.
        const std::string& expected = bShop ? bytes : std::string("map bytes");
        std::string read;
        EXPECT_TRUE(platform::ReadWholeFile(name, read)) << name;
        EXPECT_EQ(read, expected) << name;
        for (FILE* file : {platform::OpenFile(name, "rb"), platform::OpenConfigFile(name)}) {
            ASSERT_NE(file, nullptr) << name;
            long long size = 0;
            EXPECT_EQ(ReadStream(file, size), expected) << name;
            EXPECT_EQ(size, static_cast<long long>(expected.size())) << name;
        }
        EXPECT_TRUE(platform::FileExists(name)) << name;
        EXPECT_EQ(GetFileAttributesA(name), FILE_ATTRIBUTE_NORMAL) << name;
        platform::FileStamp stamp;
        EXPECT_TRUE(platform::GetFileStamp(name, stamp)) << name;
        EXPECT_EQ(stamp.size, static_cast<long long>(expected.size())) << name;
        EXPECT_GT(platform::FileModifiedTime(name), 0) << name;
    }
    // The private-profile functions read it as well.
    char value[16];
    GetPrivateProfileStringA("Shop", "Name", "-", value, sizeof value, "ini/shop.ini");
    // The held value goes on after its null byte, but as a C string it ends there.
    EXPECT_STREQ(value, "a");

    EXPECT_EQ(folder.Read("ini/Shop.ini"), "on disk");
    // The folder "map" exists only in the name of the memory file; holding it creates nothing on
    // the disk.
    EXPECT_FALSE(folder.Exists("map"));
    platform::RemoveMemoryFile("ini/Shop.ini");
    platform::RemoveMemoryFile("map/Held.DMap");
    EXPECT_FALSE(platform::FileExists("map/Held.DMap"));
    std::string read;
    EXPECT_TRUE(platform::ReadWholeFile("ini/Shop.ini", read));
    EXPECT_EQ(read, "on disk");
}

TEST(MemoryFiles, EachVersionHasItsOwnStampAndAWriteEndsIt) {
    testkit::ClientFolder folder;
    folder.Write("ini/a.ini", "disk");
    platform::PutMemoryFile("ini/a.ini", "one");
    platform::FileStamp first, second;
    ASSERT_TRUE(platform::GetFileStamp("ini/a.ini", first));
    // Another spelling replaces the same entry. Both contents are three bytes long, so the size
    // alone cannot tell the two stamps apart.
    platform::PutMemoryFile("INI/A.ini", "two");
    ASSERT_TRUE(platform::GetFileStamp("ini/a.ini", second));
    EXPECT_FALSE(first == second);
    // A parsed-file cache sees the new version at once.
    EXPECT_EQ(GetPrivateProfileIntA("s", "k", 5, "ini/a.ini"), 5);
    platform::PutMemoryFile("ini/a.ini", "[s]\nk=9\n");
    EXPECT_EQ(GetPrivateProfileIntA("s", "k", 5, "ini/a.ini"), 9);

    // Writing the name writes the host file, which is then what is read.
    EXPECT_TRUE(platform::WriteWholeFile("ini/a.ini", "written"));
    EXPECT_EQ(folder.Read("ini/a.ini"), "written");
    std::string read;
    EXPECT_TRUE(platform::ReadWholeFile("ini/a.ini", read));
    EXPECT_EQ(read, "written");

    platform::PutMemoryFile("ini/b.ini", "held");
    // Opening for writing is enough to end the held version; the later read gets what went through
    // this stream.
    FILE* file = platform::OpenFile("ini/b.ini", "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("opened for writing", file);
    std::fclose(file);
    EXPECT_TRUE(platform::ReadWholeFile("ini/b.ini", read));
    EXPECT_EQ(read, "opened for writing");

    platform::PutMemoryFile("ini/c.ini", "held");
    EXPECT_TRUE(DeleteFileA("ini/C.ini"));
    EXPECT_FALSE(platform::FileExists("ini/c.ini"));
    // The first delete ended the memory file and there is none on the disk, so nothing is left to
    // delete.
    EXPECT_FALSE(DeleteFileA("ini/c.ini"));
}

// A memory file is held under its name as spelled (no look-up on the disk),
// and is still the same file for every spelling, for the listing of a host
// folder of another case, for a write and for a removal.
TEST(MemoryFiles, ANameHeldAsSpelledIsOneFileWithAHostFolderOfAnotherCase) {
    testkit::ClientFolder folder;
    folder.Write("Data/Other.txt", "disk");
    platform::PutMemoryFile("data\\held.txt", "held");
    for (const char* name : {"data/held.txt", "Data/held.txt", "DATA\\HELD.TXT", "./data//Held.txt"}) {
        std::string read;
        EXPECT_TRUE(platform::ReadWholeFile(name, read)) << name;
        EXPECT_EQ(read, "held") << name;
    }
    std::vector<std::string> names;
    platform::ListMemoryFiles(platform::ResolvePath("data"), names);
    // Other.txt lies in the same folder on the disk but is not listed, as only memory files are.
    EXPECT_EQ(names, std::vector<std::string>{"held.txt"});
    EXPECT_FALSE(folder.Exists("Data/held.txt"));

    EXPECT_TRUE(platform::WriteWholeFile("DATA/held.txt", "written"));
    // The write goes into the existing "Data" folder instead of making a second one in capitals.
    EXPECT_EQ(folder.Read("Data/held.txt"), "written");
    std::string read;
    EXPECT_TRUE(platform::ReadWholeFile("data/held.txt", read));
    EXPECT_EQ(read, "written");

    platform::PutMemoryFile("data/gone.txt", "held");
    platform::RemoveMemoryFile("DATA\\Gone.TXT");
    EXPECT_FALSE(platform::FileExists("data/gone.txt"));
}

TEST(MemoryFiles, TheSizeLimitsHoldAsForHostFiles) {
    testkit::ClientFolder folder;
    platform::PutMemoryFile("data/big.dat", std::string(100, 'x'));
    // Old content shows that a refused read empties the string.
    std::string read = "stale";
    // The limit is inclusive: 100 bytes fail at 99 and pass at 100.
    EXPECT_FALSE(platform::ReadWholeFile("data/big.dat", read, 99));
    EXPECT_EQ(read, "");
    EXPECT_TRUE(platform::ReadWholeFile("data/big.dat", read, 100));
    EXPECT_EQ(read.size(), 100u);
    // One byte over the limit is enough for the open to be refused.
    platform::PutMemoryFile("ini/huge.ini", std::string(platform::kMaxConfigFileSize + 1, 'x'));
    EXPECT_EQ(platform::OpenConfigFile("ini/huge.ini"), nullptr);
    platform::RemoveMemoryFile("data/big.dat");
    platform::RemoveMemoryFile("ini/huge.ini");
}

}  // namespace
