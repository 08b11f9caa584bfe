/*
 * Checks file access on a case-sensitive host through names spelled the Windows way, with any case
 * and either slash. Tests usually lay out files under exact names with ClientFolder, reach them
 * through the platform calls in another spelling, and compare the result with the host path or the
 * bytes on disk. The rest covers folders, moves, deletes, permissions, the home folder and the
 * path of the executable.
 */
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Files.h"
#include "tests/support/ClientFolder.h"

namespace {

// A failed read is reported under the file's name, but the calling test goes on with the bytes it
// got.
std::string ReadAll(const char* name) {
    std::string bytes;
    EXPECT_TRUE(platform::ReadWholeFile(name, bytes)) << name;
    return bytes;
}

// The resolved path carries the spelling found on disk; a leading "./" and a doubled slash drop
// out.
TEST(Files, ResolvesNamesIgnoringCaseAndSeparators) {
    testkit::ClientFolder folder;
    folder.Write("ini/GameSetUp.ini", "setup");
    folder.Write("ani/control.ani", "control");
    folder.Write("debug/x.log", "log");
    struct {
        const char* name;
        const char* onDisk;
    } cases[] = {
        {"ini/GameSetup.ini", "ini/GameSetUp.ini"},
        {"INI\\gamesetup.INI", "ini/GameSetUp.ini"},
        {"ani\\Control.Ani", "ani/control.ani"},
        {"./debug/x.log", "debug/x.log"},
        {".\\Debug\\X.LOG", "debug/x.log"},
        {".\\ini/GameSetUp.ini", "ini/GameSetUp.ini"},
        {"ini//GameSetup.ini", "ini/GameSetUp.ini"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::ResolvePath(c.name), folder.HostPath(c.onDisk)) << c.name;
        EXPECT_TRUE(platform::FileExists(c.name)) << c.name;
    }
    EXPECT_EQ(ReadAll("ini/GameSetup.ini"), "setup");
    FILE* file = platform::OpenFile("ani\\Control.Ani", "rb");
    ASSERT_NE(file, nullptr);
    // Zeroed so that the 7 bytes read end up terminated for the text compare below.
    char buf[16] = {};
    EXPECT_EQ(std::fread(buf, 1, sizeof buf, file), 7u);
    std::fclose(file);
    EXPECT_STREQ(buf, "control");
}

// Parts that exist take their spelling from disk; from the first missing part on, the caller's
// spelling stays and only backslashes change. So "Debug/New.LOG" becomes "debug/New.LOG".
TEST(Files, MissingPartsKeepTheCallersSpelling) {
    testkit::ClientFolder folder;
    folder.Write("debug/old.log", "");
    EXPECT_EQ(platform::ResolvePath("Debug/New.LOG"), folder.HostPath("debug/New.LOG"));
    EXPECT_EQ(platform::ResolvePath("LOG/Srv/Hero.ini"), folder.HostPath("LOG/Srv/Hero.ini"));
    // Once a folder is missing nothing below it is looked up.
    EXPECT_EQ(platform::ResolvePath("Missing\\DEBUG\\old.log"), folder.HostPath("Missing/DEBUG/old.log"));

    // The new file goes into the existing "debug" folder rather than a second one named "Debug".
    EXPECT_TRUE(platform::WriteWholeFile("Debug/New.LOG", "new"));
    EXPECT_TRUE(folder.Exists("debug/New.LOG"));
    EXPECT_EQ(folder.Read("debug/New.LOG"), "new");
    EXPECT_EQ(ReadAll("DEBUG/new.log"), "new");
}

// Byte order makes the choice independent of the order in which the host lists a folder.
TEST(Files, ExactSpellingWinsThenTheFirstInByteOrder) {
    testkit::ClientFolder folder;
    folder.Write("data/a.txt", "lower");
    folder.Write("data/A.txt", "upper");
    folder.Write("data/B.txt", "B");
    folder.Write("data/b.TXT", "b");
    EXPECT_EQ(ReadAll("data/a.txt"), "lower");
    EXPECT_EQ(ReadAll("data/A.txt"), "upper");
    EXPECT_EQ(ReadAll("data/a.TXT"), "upper");  // "A.txt" sorts first
    EXPECT_EQ(ReadAll("DATA/b.txt"), "B");      // "B.txt" < "b.TXT"
}

TEST(Files, GbkTrailBytesAreNotFolded) {
    testkit::ClientFolder folder;
    folder.Write("\x81\x41.txt", "one");  // 0x81 0x41 and 0x81 0x61 are different characters
    // The second byte looks like 'a' but belongs to a pair, so the name counts as missing and
    // keeps its bytes.
    EXPECT_EQ(platform::ResolvePath("\x81\x61.txt"), folder.HostPath("\x81\x61.txt"));
    EXPECT_FALSE(platform::FileExists("\x81\x61.txt"));
    // The extension lies outside the pair and still folds.
    EXPECT_EQ(ReadAll("\x81\x41.TXT"), "one");
}

TEST(Files, AbsoluteHostPathsPassThrough) {
    testkit::ClientFolder folder;
    folder.Write("Abs.txt", "abs");
    std::string host = folder.HostPath("Abs.txt");
    // A full host path must not be joined to the home folder a second time.
    EXPECT_EQ(platform::ResolvePath(host.c_str()), host);
    EXPECT_EQ(ReadAll(host.c_str()), "abs");
}

TEST(Files, HomeFolderIsKeptAbsolute) {
    // The home folder is shared by the whole process, so it is saved here and put back at the end.
    std::string saved = platform::HomeFolder();
    const std::string cwd = std::filesystem::current_path().string();
    // An empty home stands for the current folder.
    platform::SetHomeFolder("");
    EXPECT_EQ(platform::HomeFolder(), cwd);
    EXPECT_EQ(platform::ResolvePath("no/such/File.txt"), cwd + "/no/such/File.txt");
    // A relative home resolves once: a path built from it is not a client name.
    platform::SetHomeFolder("data/./sample/");
    EXPECT_EQ(platform::HomeFolder(), cwd + "/data/sample");
    EXPECT_EQ(platform::ResolvePath((platform::HomeFolder() + "/x").c_str()), cwd + "/data/sample/x");
    // The trailing slash is dropped, so adding "/x" gives no doubled slash.
    platform::SetHomeFolder("/tmp/x/");
    EXPECT_EQ(platform::HomeFolder(), "/tmp/x");
    platform::SetHomeFolder(saved);
}

TEST(Files, OpenFileMakesFoldersOnlyWhenAsked) {
    testkit::ClientFolder folder;
    folder.Write("LOG/keep.txt", "");
    // "Srv" does not exist, and without the third argument the open fails instead of making it.
    EXPECT_EQ(platform::OpenFile("log/Srv/Hero.ini", "w"), nullptr);
    // The flag does not help a read: the file is still missing.
    EXPECT_EQ(platform::OpenFile("log/Srv/Hero.ini", "r", true), nullptr);
    FILE* file = platform::OpenFile("log/Srv/Hero.ini", "w", true);
    ASSERT_NE(file, nullptr);
    std::fputs("x", file);
    std::fclose(file);
    // The existing "LOG" folder is used, the new one keeps the given spelling.
    EXPECT_EQ(folder.Read("LOG/Srv/Hero.ini"), "x");
    // A second folder beside "LOG" would mean that folders were made without the lookup that
    // ignores case.
    EXPECT_FALSE(folder.Exists("log"));
    EXPECT_EQ(platform::OpenFile(nullptr, "r"), nullptr);
}

TEST(Files, WholeFilesKeepTheirBytes) {
    testkit::ClientFolder folder;
    // The length is given because the text holds a zero byte; the line break and 0xFF would show
    // any conversion.
    std::string bytes("a\0b\r\n\xFF", 6);
    EXPECT_TRUE(platform::WriteWholeFile("bin.dat", bytes));
    EXPECT_EQ(ReadAll("BIN.DAT"), bytes);
    // Shorter than the first content, so bytes left over from it would show.
    EXPECT_TRUE(platform::WriteWholeFile("bin.dat", "short"));
    EXPECT_EQ(ReadAll("bin.dat"), "short");
    // A failed read must empty the caller's string, not leave old content in it.
    std::string missing = "stale";
    EXPECT_FALSE(platform::ReadWholeFile("none.dat", missing));
    EXPECT_EQ(missing, "");
    // Unlike OpenFile with its flag, this call makes no folders.
    EXPECT_FALSE(platform::WriteWholeFile("nofolder/x.dat", "x"));
}

TEST(Files, WriteWholeFileKeepsThePermissions) {
    testkit::ClientFolder folder;
    folder.Write("perm.ini", "old");
    // 0640 differs from the usual mode of a new file, so a rewrite that lost the old mode would
    // show.
    ASSERT_EQ(::chmod(folder.HostPath("perm.ini").c_str(), 0640), 0);
    EXPECT_TRUE(platform::WriteWholeFile("perm.ini", "new"));
    struct stat st;
    ASSERT_EQ(::stat(folder.HostPath("perm.ini").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(Files, FoldersAndAttributes) {
    testkit::ClientFolder folder;
    folder.Write("Data/file.txt", "12345");
    // Makes each missing level, here both "Sub" and "Deeper", inside the existing "Data".
    EXPECT_TRUE(platform::MakeFolders("data/Sub/Deeper"));
    EXPECT_TRUE(folder.Exists("Data/Sub/Deeper"));
    // A folder that is already there counts as success here, while CreateDirectoryA reports
    // failure for one.
    EXPECT_TRUE(platform::MakeFolders("DATA/sub"));  // exists already
    // A file in the middle of the path cannot serve as a folder.
    EXPECT_FALSE(platform::MakeFolders("data/file.txt/x"));

    EXPECT_EQ(GetFileAttributesA("DATA"), FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(GetFileAttributesA("data/FILE.txt"), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(GetFileAttributesA("data/none"), INVALID_FILE_ATTRIBUTES);
    // Only files count, although the attributes call does find the folder.
    EXPECT_FALSE(platform::FileExists("data"));

    EXPECT_TRUE(CreateDirectoryA("data/New", nullptr));
    EXPECT_TRUE(folder.Exists("Data/New"));
    EXPECT_FALSE(CreateDirectoryA("DATA/new", nullptr));  // exists
    EXPECT_FALSE(CreateDirectoryA("a/b/c", nullptr));     // no parent

    EXPECT_GT(platform::FileModifiedTime("data/file.TXT"), 0);
    // 0 stands for a missing file.
    EXPECT_EQ(platform::FileModifiedTime("data/none"), 0);
}

TEST(Files, DeleteAndMove) {
    testkit::ClientFolder folder;
    folder.Write("ini/One.ini", "1");
    folder.Write("ini/Two.ini", "2");
    // The target is looked up without regard to case as well; a plain POSIX rename would replace
    // an existing file.
    EXPECT_FALSE(MoveFileA("INI/one.ini", "ini/two.INI"));  // target exists
    EXPECT_EQ(folder.Read("ini/Two.ini"), "2");
    EXPECT_TRUE(MoveFileA("INI/one.ini", "ini/Three.ini"));
    EXPECT_FALSE(folder.Exists("ini/One.ini"));
    EXPECT_EQ(folder.Read("ini/Three.ini"), "1");
    EXPECT_FALSE(MoveFileA("ini/none.ini", "ini/four.ini"));

    // Folders are refused, so the files inside stay for the checks that follow.
    EXPECT_FALSE(DeleteFileA("INI"));  // a folder
    EXPECT_TRUE(DeleteFileA("ini/three.INI"));
    EXPECT_FALSE(folder.Exists("ini/Three.ini"));
    EXPECT_FALSE(DeleteFileA("ini/three.INI"));
}

TEST(Files, ModuleFileNameIsTheExecutable) {
    char expected[4096];
    // readlink writes no terminator, so one byte is kept free for it.
    ssize_t n = ::readlink("/proc/self/exe", expected, sizeof expected - 1);
    // Also ensures that the path is too long for the 5-byte call below, so that call has to cut
    // it.
    ASSERT_GT(n, 5);
    expected[n] = '\0';

    char buf[4096];
    EXPECT_EQ(GetModuleFileNameA(nullptr, buf, sizeof buf), static_cast<DWORD>(n));
    EXPECT_STREQ(buf, expected);

    // Too small: cut to size - 1, terminated, and the size is returned.
    char small[6];
    std::memset(small, '#', sizeof small);
    EXPECT_EQ(GetModuleFileNameA(nullptr, small, 5), 5u);
    EXPECT_EQ(std::string(small), std::string(expected, 4));
    // With size 5, four characters and the terminator fill bytes 0 to 4, and byte 5 must stay
    // untouched.
    EXPECT_EQ(small[5], '#');
    EXPECT_EQ(GetModuleFileNameA(nullptr, small, 0), 0u);
}

}  // namespace
