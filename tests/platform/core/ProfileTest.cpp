/*
 * Checks the private-profile functions and ProfileWriter, which read and change INI files, against
 * real files in a client folder. A test typically stores a file, calls by a relative name that may
 * differ in case, and compares the returned value or the bytes left on the disk. Expected texts
 * are byte strings in which a Chinese character takes two bytes, and lengths and cuts are counted
 * in those bytes. Tests that expect refusals replace the log sink for a while and must restore it,
 * because the sink is shared by the whole process.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Profile.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/Gbk.h"

namespace {

// Shared by the string and the integer test, so a changed line can affect both. The repeated key,
// the second [audio] section, the single quote and the mixed line ends are each there for a case
// below.
const char kSetup[] =
    "; Hidden=comment before any section\n"
    "[audio]\n"
    "Volume = 7 \n"
    "volume=8\n"
    ";Muted=1\n"
    "Title=\"  quoted  \"\n"
    "Half=\"abc\n"
    "Width=640px\n"
    "Name=abc\n"
    "Neg=-5\n"
    "Empty=\n"
    "Tab=\t12\t\n"
    "Text=A中文\n"
    "\n"
    "  [ Video ]  \r\n"
    "Depth=32\r\n"
    "[audio]\n"
    "Late=1\n";

// One lookup: expected is the text left in the buffer, and its length is also the expected return
// value. A null default is allowed and reads as empty.
struct ReadCase {
    const char* section;
    const char* key;
    const char* defaultValue;
    std::string expected;
};

TEST(Profile, ReadsStrings) {
    testkit::ClientFolder folder;
    folder.Write("ini/Setup.ini", kSetup);
    const ReadCase cases[] = {
        {"Audio", "volume", "d", "7"},            // case-insensitive, the first of two wins, trimmed
        {"AUDIO", "Title", "d", "  quoted  "},    // quotes at both ends removed
        {"audio", "Half", "d", "\"abc"},          // one quote stays
        {"video", "DEPTH", "d", "32"},            // blanks around the header, CRLF line
        {"audio", "Empty", "d", ""},              // present but empty: not the default
        {"audio", "Tab", "d", "12"},
        {"audio", "Text", "d", "A中文"},
        {"audio", "Missing", "fallback", "fallback"},
        {"audio", "Missing", nullptr, ""},
        {"audio", "Missing", "pad  \t", "pad"},   // the default loses trailing blanks
        {"audio", ";Muted", "d", "d"},            // comment line
        {"audio", "Late", "d", "d"},              // only the first [audio] is read
        {"none", "Volume", "d", "d"},
        {"audio", "Hidden", "d", "d"},
    };
    for (const ReadCase& c : cases) {
        char buf[64];
        // Filled with a visible byte, so that a missing terminator or an untouched buffer does not
        // pass for an empty string.
        std::memset(buf, '#', sizeof buf);
        // The file was stored as ini/Setup.ini; the other case and the backslash must still lead
        // to it.
        DWORD n = GetPrivateProfileStringA(c.section, c.key, c.defaultValue, buf, sizeof buf, "INI\\setup.INI");
        EXPECT_EQ(std::string(buf), c.expected) << c.section << "/" << c.key;
        EXPECT_EQ(n, c.expected.size()) << c.section << "/" << c.key;
    }
}

// Sections are found by name in any ASCII case, the first of a name wins,
// and the trail byte of a GBK pair is never folded; in a file of many
// sections each is found, the last as the first.
TEST(Profile, SectionsAreFoundByTheirFirstNameInAnyAsciiCase) {
    testkit::ClientFolder folder;
    std::string text = "[Map1]\nk=1\n[MAP1]\nk=2\n[\x81\x41]\nk=3\n[ Spaced ]\nk=4\n";
    // Section s0 holds 1000 and s299 holds 1299, so each value tells which section was really
    // read.
    for (int i = 0; i < 300; ++i) text += "[s" + std::to_string(i) + "]\nk=" + std::to_string(1000 + i) + "\n";
    text += "[S5]\nk=5\n";
    folder.Write("ini/Many.ini", text);
    const struct {
        const char* section;
        int expected;
    } cases[] = {
        {"Map1", 1}, {"map1", 1}, {"MAP1", 1},         // the first of two of one name
        {"\x81\x41", 3}, {"\x81\x61", -1},           // a trail byte is not a letter
        {"spaced", 4}, {" Spaced ", -1},                // the header's name is trimmed, the asked one not
        {"s0", 1000}, {"S299", 1299}, {"s5", 1005},     // a later [S5] is not read
        {"s300", -1}, {"", -1},
    };
    // The function returns an unsigned number, so the default -1 comes back as 4294967295 and is
    // cast back for the comparison.
    for (const auto& c : cases)
        EXPECT_EQ(static_cast<int>(GetPrivateProfileIntA(c.section, "k", -1, "ini/Many.ini")), c.expected) << c.section;
}

TEST(Profile, MissingFileGivesTheDefault) {
    testkit::ClientFolder folder;
    char buf[16];
    // The default is copied like a value that was found, and its length, 3, is returned.
    EXPECT_EQ(GetPrivateProfileStringA("a", "b", "def", buf, sizeof buf, "ini/none.ini"), 3u);
    EXPECT_STREQ(buf, "def");
    EXPECT_EQ(GetPrivateProfileIntA("a", "b", 444444, "ini/none.ini"), 444444u);
}

TEST(Profile, BufferIsBoundedAndDbcsSafe) {
    testkit::ClientFolder folder;
    folder.Write("a.ini", "[s]\nText=A中文\n");  // 41 D6 D0 CE C4
    // The size includes the terminator. Size 4 leaves room for the three bytes 41 D6 D0, the
    // letter and one whole pair. Size 3 leaves two, which would split that pair, so only the
    // letter is stored.
    struct {
        DWORD size;
        std::string expected;
    } cases[] = {{1, ""}, {2, "A"}, {3, "A"}, {4, "A中"}, {5, "A中"}, {6, "A中文"}};
    for (const auto& c : cases) {
        char buf[16];
        std::memset(buf, '#', sizeof buf);
        DWORD n = GetPrivateProfileStringA("s", "Text", "", buf, c.size, "a.ini");
        // Compared as hex, so that a failure shows half a pair as bytes rather than as broken
        // text.
        EXPECT_EQ(testkit::Hex(buf), testkit::Hex(c.expected)) << "size " << c.size;
        EXPECT_EQ(n, c.expected.size()) << "size " << c.size;
        // The first byte past the given size must be untouched, which catches a terminator written
        // one too far.
        EXPECT_EQ(buf[c.size], '#') << "size " << c.size;
    }
    char untouched = '#';
    // With size 0 there is no room even for the terminator, so nothing is written.
    EXPECT_EQ(GetPrivateProfileStringA("s", "Text", "", &untouched, 0, "a.ini"), 0u);
    EXPECT_EQ(untouched, '#');
}

TEST(Profile, ReadsIntegers) {
    testkit::ClientFolder folder;
    folder.Write("ini/Setup.ini", kSetup);
    // Reading stops at the first byte that is no digit, so 640px gives 640. A value without
    // leading digits, such as abc or an empty one, gives the default 99. A negative number wraps
    // to unsigned, -5 to 4294967291.
    struct {
        const char* key;
        UINT expected;
    } cases[] = {
        {"Width", 640},   {"Name", 99},   {"Empty", 99},      {"Volume", 7},
        {"Tab", 12},      {"Missing", 99}, {"Neg", static_cast<UINT>(-5)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetPrivateProfileIntA("Audio", c.key, 99, "ini/setup.ini"), c.expected) << c.key;
    }
}

// One write to a file: before and after are its whole content, so that a change to any other line
// is noticed too. A null value or key is passed on as it is and asks for a delete.
struct WriteCase {
    const char* name;
    std::string before;
    const char* section;
    const char* key;
    const char* value;
    std::string after;
};

TEST(Profile, WritesOnlyWhatChanges) {
    // The starting text for most cases. The blank line before [Video] shows where a new key goes,
    // and the comment inside [Audio] must survive changes to that section's keys.
    const std::string crlf =
        "; top\r\n"
        "[Audio]\r\n"
        "Volume=5\r\n"
        "; note\r\n"
        "Music = on\r\n"
        "\r\n"
        "[Video]\r\n"
        "Width=640\r\n";
    // A replaced line is written anew, so "Music = on" loses the blanks around its equals sign. A
    // new key goes after the section's last line with text, before the blank line. Deleting a
    // section takes everything from its header up to the next one, including the comment and the
    // blank line. New lines end the way the file's lines do.
    const WriteCase cases[] = {
        {"replace keeps the file's key spelling", crlf, "audio", "MUSIC", "off",
         "; top\r\n[Audio]\r\nVolume=5\r\n; note\r\nMusic=off\r\n\r\n[Video]\r\nWidth=640\r\n"},
        {"new key after the section's last line", crlf, "AUDIO", "Effects", "3",
         "; top\r\n[Audio]\r\nVolume=5\r\n; note\r\nMusic = on\r\nEffects=3\r\n\r\n[Video]\r\nWidth=640\r\n"},
        {"new key in the last section", crlf, "video", "Height", "480",
         "; top\r\n[Audio]\r\nVolume=5\r\n; note\r\nMusic = on\r\n\r\n[Video]\r\nWidth=640\r\nHeight=480\r\n"},
        {"new section at the end", crlf, "Sound", "Rate", "44",
         crlf + "[Sound]\r\nRate=44\r\n"},
        {"null value deletes the key", crlf, "Video", "width", nullptr,
         "; top\r\n[Audio]\r\nVolume=5\r\n; note\r\nMusic = on\r\n\r\n[Video]\r\n"},
        {"null key deletes the section", crlf, "audio", nullptr, nullptr,
         "; top\r\n[Video]\r\nWidth=640\r\n"},
        {"deleting what is missing changes nothing", crlf, "Audio", "None", nullptr, crlf},
        {"LF file gets LF lines", "[a]\nk=1\n[b]\nx=2\n", "A", "j", "2",
         "[a]\nk=1\nj=2\n[b]\nx=2\n"},
        {"last line without a line end", "[a]\nk=1", "a", "j", "2", "[a]\nk=1\nj=2\n"},
        {"new section after a line without end", "[a]\nk=1", "b", "j", "2", "[a]\nk=1\n[b]\nj=2\n"},
        {"only the first of two keys changes", "[a]\nk=1\nK=2\n", "a", "k", "3", "[a]\nk=3\nK=2\n"},
        {"empty value", "[a]\nk=1\n", "a", "k", "", "[a]\nk=\n"},
        {"GBK value", "[a]\r\n", "a", "Name", "中文", "[a]\r\nName=中文\r\n"},
    };
    for (const WriteCase& c : cases) {
        // A new folder for each case, so that no case sees what an earlier one wrote.
        testkit::ClientFolder folder;
        folder.Write("ini/GameSetUp.ini", c.before);
        // The stored name has a capital U that this one lacks, so the write has to find the
        // existing file first.
        EXPECT_TRUE(WritePrivateProfileStringA(c.section, c.key, c.value, "ini\\GameSetup.ini")) << c.name;
        EXPECT_EQ(folder.Read("ini/GameSetUp.ini"), c.after) << c.name;
        EXPECT_FALSE(folder.Exists("ini/GameSetup.ini")) << c.name << ": wrote a second file";
    }
}

TEST(Profile, WritingIntoAMissingFileCreatesIt) {
    testkit::ClientFolder folder;
    // Exists only to create the ini folder, since a write does not make missing folders.
    folder.Write("ini/keep.txt", "");
    EXPECT_TRUE(WritePrivateProfileStringA("HotKey", "hotKeyAmount", "3", "INI/Hot.ini"));
    // A new file has no line ends to follow, so its lines end in a single line feed.
    EXPECT_EQ(folder.Read("ini/Hot.ini"), "[HotKey]\nhotKeyAmount=3\n");
    char buf[8];
    EXPECT_EQ(GetPrivateProfileStringA("hotkey", "HOTKEYAMOUNT", "", buf, sizeof buf, "ini/hot.ini"), 1u);
    EXPECT_STREQ(buf, "3");
}

TEST(Profile, DeletingFromAMissingFileCreatesNothing) {
    testkit::ClientFolder folder;
    // Deleting from a file that does not exist counts as success, because the wanted state is
    // already there.
    EXPECT_TRUE(WritePrivateProfileStringA("a", "b", nullptr, "x.ini"));
    EXPECT_TRUE(WritePrivateProfileStringA("a", nullptr, nullptr, "x.ini"));
    EXPECT_FALSE(folder.Exists("x.ini"));
}

TEST(Profile, BadArguments) {
    testkit::ClientFolder folder;
    EXPECT_FALSE(WritePrivateProfileStringA(nullptr, "k", "v", "x.ini"));
    EXPECT_FALSE(WritePrivateProfileStringA("s", "k", "v", nullptr));
    // The arguments are valid here; the call fails because the folder is missing and is not
    // created.
    EXPECT_FALSE(WritePrivateProfileStringA("s", "k", "v", "nofolder/x.ini"));
    char buf[4] = "###";
    // Without a file name not even the default is copied: the return value is 0, not the 1 that
    // "d" would give.
    EXPECT_EQ(GetPrivateProfileStringA("s", "k", "d", buf, sizeof buf, nullptr), 0u);
    // A null key cannot be looked up as a number, so the default is returned.
    EXPECT_EQ(GetPrivateProfileIntA("s", nullptr, 5, "x.ini"), 5u);
}

TEST(Profile, WrittenValuesReadBack) {
    testkit::ClientFolder folder;
    for (int i = 0; i < 20; ++i) {
        std::string key = "HotKey" + std::to_string(i);
        std::string value = std::to_string(i * 7);
        // Each write adds to the file the earlier ones left, so all twenty values must survive
        // side by side.
        ASSERT_TRUE(WritePrivateProfileStringA("HotKey", key.c_str(), value.c_str(), "set.ini"));
    }
    for (int i = 0; i < 20; ++i) {
        std::string key = "hotkey" + std::to_string(i);
        // Section, key and file name all differ in case from what was written.
        EXPECT_EQ(GetPrivateProfileIntA("HOTKEY", key.c_str(), -1, "SET.INI"), static_cast<UINT>(i * 7)) << key;
    }
}

// Files that are not configuration: a named pipe, a device behind a link, a
// file over the size limit. Each reads as missing, at once, with one log line
// (also when read for several keys), and is never replaced by a write.
TEST(Profile, OnlyRegularFilesWithinTheLimitAreRead) {
    // One thing that is not a usable configuration file: make creates it at the given host path,
    // and why is a part of the log line that must explain the refusal.
    struct RefusedCase {
        const char* name;
        std::function<void(const std::string& path)> make;
        const char* why;
    };
    // The first two would hang a careless reader: opening a pipe for reading waits for a writer,
    // and /dev/zero has no end.
    const RefusedCase cases[] = {
        {"named pipe", [](const std::string& p) { ::mkfifo(p.c_str(), 0666); }, "not a regular file"},
        {"link to /dev/zero", [](const std::string& p) { ::symlink("/dev/zero", p.c_str()); }, "not a regular file"},
        {"folder", [](const std::string& p) { ::mkdir(p.c_str(), 0777); }, "a folder"},
        {"over the limit",
         [](const std::string& p) {
             std::ofstream out(p, std::ios::binary);
             // Valid content at the start: if the file were read after all, the integer below
             // would be 1 and not the default 5.
             out << "[a]\nb=1\n";
             // One byte written at the limit makes the file 16777217 bytes long, one too many. The
             // gap is filled with zeros and need not take up disk space.
             out.seekp(platform::kMaxConfigFileSize);
             out << "\n";
             out.close();
             // Settled an hour ago, so that its version is kept.
             const timespec hourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
             ::utimensat(AT_FDCWD, p.c_str(), hourAgo, 0);
         },
         "more than the 16777216 allowed"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::ClientFolder folder;
        // Creates the ini folder in which the refused item is then placed.
        folder.Write("ini/keep.txt", "");
        c.make(folder.HostPath("ini/network.ini"));
        std::vector<std::string> lines;
        platform::SetLogSink([&lines](const char* line) { lines.push_back(line); });
        char buf[16];
        EXPECT_EQ(GetPrivateProfileIntA("a", "b", 5, "ini/network.ini"), 5u);
        EXPECT_EQ(GetPrivateProfileStringA("a", "c", "d", buf, sizeof buf, "ini/network.ini"), 1u);
        // The write must fail as well, because storing the key would replace something that could
        // not be read.
        EXPECT_FALSE(WritePrivateProfileStringA("a", "b", "2", "ini/network.ini"));
        // The sink refers to the local vector, so it is removed before the checks below can leave
        // the loop.
        platform::SetLogSink(nullptr);
        ASSERT_FALSE(lines.empty());
        // The first line has to name the reason, whichever call caused it.
        EXPECT_NE(lines[0].find(c.why), std::string::npos) << lines[0];
        // Once per change for a regular file; once per open otherwise.
        if (std::string(c.name) == "over the limit") {
            // Both reads ask about the same unchanged file and share one line.
            EXPECT_EQ(lines.size(), 2u);  // the read, then the write
        }
    }
}

TEST(Profile, ChangesByOthersAreSeenByTheNextRead) {
    testkit::ClientFolder folder;
    // Rewritten in place with the same size, at once and again later.
    folder.Write("set.ini", "[a]\nb=1\n");
    EXPECT_EQ(GetPrivateProfileIntA("a", "b", 0, "set.ini"), 1u);
    // The length is the same and the write follows the read at once, so a check of the size or of
    // a coarse time would miss the change.
    folder.Write("set.ini", "[a]\nb=2\n");
    EXPECT_EQ(GetPrivateProfileIntA("a", "b", 0, "set.ini"), 2u);
    // Replaced by another file.
    ASSERT_TRUE(platform::WriteWholeFile("set.ini", "[a]\nb=3\n"));
    EXPECT_EQ(GetPrivateProfileIntA("a", "b", 0, "set.ini"), 3u);
    // Removed.
    folder.Remove("set.ini");
    // With the file gone the default 0 must come back, not the 3 read before.
    EXPECT_EQ(GetPrivateProfileIntA("a", "b", 0, "set.ini"), 0u);
    // Written by this process, read under another spelling.
    ASSERT_TRUE(WritePrivateProfileStringA("a", "b", "4", "set.ini"));
    EXPECT_EQ(GetPrivateProfileIntA("A", "B", 0, "SET.INI"), 4u);
    ASSERT_TRUE(WritePrivateProfileStringA("A", "b", "5", "SET.INI"));
    // The write used the other spelling, and what was kept for the first one must not answer here.
    EXPECT_EQ(GetPrivateProfileIntA("a", "b", 0, "set.ini"), 5u);
}

TEST(Profile, TheSameNameInAnotherClientFolderIsAnotherFile) {
    testkit::ClientFolder first;
    first.Write("set.ini", "[a]\nb=1\n");
    EXPECT_EQ(GetPrivateProfileIntA("a", "b", 0, "set.ini"), 1u);
    {
        // While this folder exists, the same relative name leads into it.
        testkit::ClientFolder second;
        second.Write("set.ini", "[a]\nb=2\n");
        EXPECT_EQ(GetPrivateProfileIntA("a", "b", 0, "set.ini"), 2u);
        // Asked twice, so that a kept result is checked as well as a first read.
        EXPECT_EQ(GetPrivateProfileIntA("a", "b", 0, "set.ini"), 2u);
    }
    // The second folder is gone and the name leads to the first one again, whose value must not be
    // mixed up with the 2 just read.
    EXPECT_EQ(GetPrivateProfileIntA("a", "b", 0, "set.ini"), 1u);
}

TEST(Profile, AFileOfManyBlankLinesIsReadAndWrittenWhole) {
    testkit::ClientFolder folder;
    // 8388608 line feeds, the header, 4194304 more and the key make about 12 MB, which stays below
    // the limit of 16777216. A cost that grows with the square of the number of lines would show
    // here.
    folder.Write("big.ini", std::string(8 << 20, '\n') + "[a]\n" + std::string(4 << 20, '\n') + "b=7\n");
    EXPECT_EQ(GetPrivateProfileIntA("a", "b", 0, "big.ini"), 7u);
    ASSERT_TRUE(WritePrivateProfileStringA("a", "c", "8", "big.ini"));
    EXPECT_EQ(GetPrivateProfileIntA("a", "c", 0, "big.ini"), 8u);
    // The blank lines are all still there: 12 << 20 line feeds, plus four bytes each for "[a]",
    // "b=7" and "c=8" with their line ends.
    EXPECT_EQ(folder.Read("big.ini").size(), (12u << 20) + 12u);
}

// A writer leaves the bytes the same writes one at a time leave, and touches
// the file only when it commits.
TEST(Profile, AWriterStoresWhatTheWritesOneAtATimeStore) {
    struct Write {
        const char* section;
        const char* key;
        const char* value;
    };
    // The order matters. Rate is set to 44 and later to 48, so the second write must replace the
    // first although neither was in the file. Deletes of things that are not there are mixed in
    // and must change nothing.
    const std::vector<Write> writes = {
        {"Audio", "music", "off"},   {"audio", "Effects", "3"},  {"Sound", "Rate", "44"},
        {"video", "Width", nullptr}, {"Video", "None", nullptr}, {"Gone", nullptr, nullptr},
        {"sound", "Rate", "48"},     {"Audio", "Name", "中文"},  {"Old", nullptr, nullptr},
    };
    // A state of the file before the writes. An empty text and a null one differ: the first
    // creates an empty file, the second none.
    struct Start {
        const char* name;
        const char* text;  // null: no file
    };
    const Start starts[] = {
        {"CRLF", "; top\r\n[Audio]\r\nVolume=5\r\nMusic = on\r\n\r\n[Video]\r\nWidth=640\r\n[Old]\r\nk=1\r\n"},
        {"LF without a last line end", "[Audio]\nVolume=5\n[Video]\nWidth=640"},
        {"empty", ""},
        {"missing", nullptr},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.name);
        testkit::ClientFolder folder;
        if (start.text) {
            folder.Write("one.ini", start.text);
            folder.Write("batch.ini", start.text);
        }
        // The plain function gives the reference result in one.ini, so the expected bytes need not
        // be spelled out for each start.
        for (const Write& w : writes) WritePrivateProfileStringA(w.section, w.key, w.value, "one.ini");
        platform::ProfileWriter writer("batch.ini");
        for (const Write& w : writes) writer.Write(w.section, w.key, w.value);
        // The number must be stored as the same decimal text that the string call on the next line
        // writes.
        writer.WriteInt("Audio", "Level", -12);
        WritePrivateProfileStringA("Audio", "Level", "-12", "one.ini");
        EXPECT_EQ(folder.Exists("batch.ini"), start.text != nullptr);
        if (start.text) {
            EXPECT_EQ(folder.Read("batch.ini"), start.text);
        }
        // From here on the collected writes are in the file.
        EXPECT_TRUE(writer.Commit());
        EXPECT_EQ(folder.Read("batch.ini"), folder.Read("one.ini"));
        // What it stored is what the next read sees.
        EXPECT_EQ(GetPrivateProfileIntA("SOUND", "rate", 0, "batch.ini"), 48u);
    }
}

TEST(Profile, AWriterOfOnlyMissingDeletesCreatesNothing) {
    testkit::ClientFolder folder;
    platform::ProfileWriter writer("x.ini");
    writer.Write("a", "b", nullptr);
    writer.Write("a", nullptr, nullptr);
    // Commit reports success although there was nothing to store.
    EXPECT_TRUE(writer.Commit());
    EXPECT_FALSE(folder.Exists("x.ini"));
}

TEST(Profile, AWriterLeavesAnUnreadableFileAlone) {
    testkit::ClientFolder folder;
    ::mkfifo(folder.HostPath("pipe.ini").c_str(), 0666);
    // The refused pipe is logged, and an empty sink keeps that line out of the test output.
    platform::SetLogSink([](const char*) {});
    platform::ProfileWriter writer("pipe.ini");
    writer.Write("a", "b", "1");
    // The pipe could not be read, so the commit has to fail and not put a regular file in its
    // place.
    EXPECT_FALSE(writer.Commit());
    platform::SetLogSink(nullptr);
    struct stat st {};
    // lstat does not open the pipe, so it cannot block, and it shows that the pipe itself is still
    // there under its name.
    ASSERT_EQ(::lstat(folder.HostPath("pipe.ini").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

}  // namespace
