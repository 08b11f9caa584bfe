// The program started on broken client folders, as a child process: each ends
// in bounded time with its exit code and message, never by a signal.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <string>

#include "tests/support/ChildProcess.h"

namespace fs = std::filesystem;

namespace {

// Parent folders are made first because an output stream creates the file but not the folders
// above it. An existing file is replaced, which the oversized-ini case relies on to swap the small
// network.ini for its own. Binary mode keeps the byte count exact.
void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A client folder the child can use: settings it reads, the window templates,
// writable by it.
void MakeUsable(const fs::path& home) {
    // These two ini files are the ones that later cases replace with a pipe, a link or an
    // oversized file, so a usable folder has to hold both as regular files.
    WriteText(home / "ini/network.ini", "[GameRecord]\nMarkerFile=log/record/marker.txt\n");
    WriteText(home / "ini/GameSetup.ini", "[DumpError]\nEnable=0\n");
    // The main window's templates, without which the start-up ends, and the
    // data set's texts.
    fs::copy(fs::path(VARNEL_SAMPLE_DIR) / "res", home / "res", fs::copy_options::recursive);
    // The recursive copy below creates data/text itself but not its parent, so data has to exist
    // first or the copy throws.
    fs::create_directories(home / "data");
    fs::copy(fs::path(VARNEL_SAMPLE_DIR) / "data/text", home / "data/text", fs::copy_options::recursive);
    // The login screen, which is its movie.
    fs::create_directories(home / "data2/main");
    // Without an overwrite option copy_file throws when the target exists. MakeUsable can
    // therefore run only once in a folder, and a case changes files after the call, not before it.
    fs::copy_file(fs::path(VARNEL_SAMPLE_DIR) / "data2/main/login.dat", home / "data2/main/login.dat");
    // The walk visits what lies below home but not home itself, which is why home is handed over
    // separately afterwards. Files a case wrote before calling MakeUsable change owner here too.
    for (const auto& entry : fs::recursive_directory_iterator(home)) {
        ::chown(entry.path().c_str(), testkit::ChildUid(), testkit::ChildGid());
    }
    ::chown(home.c_str(), testkit::ChildUid(), testkit::ChildGid());
}

// Read in binary, so that the cases below cut the movie at exact byte positions.
std::string SampleLoginMovie() {
    std::ifstream in(fs::path(VARNEL_SAMPLE_DIR) / "data2/main/login.dat", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A usable folder whose login movie holds these bytes, or has none.
std::string WithLoginMovie(const fs::path& home, const std::optional<std::string>& bytes) {
    // The good movie is copied in first and then replaced, because MakeUsable would throw on a
    // login.dat that was already there.
    MakeUsable(home);
    fs::remove(home / "data2/main/login.dat");
    // No value and an empty string are different cases: the first leaves the file missing, the
    // second writes one of zero bytes, and the program has a message for each. When the file is
    // missing, the chown below fails and its result is ignored.
    if (bytes) WriteText(home / "data2/main/login.dat", *bytes);
    ::chown((home / "data2/main/login.dat").c_str(), testkit::ChildUid(), testkit::ChildGid());
    return home.string();
}

// One row of the table: make builds the folder and returns the path to start with, which can be
// home, something below it or an unrelated path such as /dev/null. The other fields say what the
// child must answer.
struct FolderCase {
    const char* name;
    // Makes the case under `home` and answers the --home argument.
    std::function<std::string(const fs::path& home)> make;
    // A value other than 0 also requires the child's stdout to be empty.
    int exitCode;
    const char* errText;  // in stderr; empty: stderr stays empty
    const char* outText;  // in stdout; null: nothing checked
};

// The expected texts are fragments, because the full messages can contain the random path of the
// test folder. Each row gets its own numbered folder, so a row can break its files without
// touching the next.
const FolderCase kFolderCases[] = {
    {"usable", [](const fs::path& h) { MakeUsable(h); return h.string(); }, 0, "", "debug log: /"},
    {"missing", [](const fs::path& h) { return (h / "none").string(); }, 1, "No such file or directory", nullptr},
    {"empty", [](const fs::path& h) { return h.string(); }, 1, "it holds no data set (no numbered texts in data/text)", nullptr},
    {"without the data set",
     [](const fs::path& h) {
         MakeUsable(h);
         // Breaking a single part of an otherwise usable folder ties the message to that part.
         fs::remove_all(h / "data");
         return h.string();
     },
     1, "it holds no data set", nullptr},
    {"without the main window's templates",
     [](const fs::path& h) {
         MakeUsable(h);
         fs::remove_all(h / "res");
         return h.string();
     },
     1, "the main window cannot be made", nullptr},
    {"a file", [](const fs::path& h) { WriteText(h / "file", "x"); return (h / "file").string(); }, 1, "not a folder", nullptr},
    {"/dev/null", [](const fs::path&) { return std::string("/dev/null"); }, 1, "not a folder", nullptr},
    {"unreadable",
     [](const fs::path& h) {
         // The mode is changed last, since nothing could be copied into a closed folder by its
         // owner. Mode 0 takes the rights of the owner too, and MakeUsable has made the child's
         // user the owner.
         MakeUsable(h);
         ::chmod(h.c_str(), 0);
         return h.string();
     },
     1, "Permission denied", nullptr},
    {"read-only",
     [](const fs::path& h) {
         // Mode 0555 still lets the child read and enter the folder, so only making debug/ fails.
         // The start goes on and ends with 0, with the reason on stderr and the log reported as
         // off on stdout.
         MakeUsable(h);
         ::chmod(h.c_str(), 0555);
         return h.string();
     },
     0, "/debug (Permission denied)", "debug log: off"},
    {"debug/ a file",
     [](const fs::path& h) {
         // Written before MakeUsable so that its ownership pass includes this file. It occupies
         // the name of the folder the debug log needs.
         WriteText(h / "debug", "not a folder");
         MakeUsable(h);
         return h.string();
     },
     0, "the debug log is off", "debug log: off"},
    {"without the login movie", [](const fs::path& h) { return WithLoginMovie(h, std::nullopt); }, 1,
     "data2/main/login.dat is missing (No such file or directory)", nullptr},
    {"an empty login movie", [](const fs::path& h) { return WithLoginMovie(h, std::string()); }, 1,
     "data2/main/login.dat is empty", nullptr},
    {"a login movie cut in a line",
     [](const fs::path& h) {
         const std::string strMovie = SampleLoginMovie();
         // Integer division keeps the first half: a movie of 1001 bytes would leave 500.
         return WithLoginMovie(h, strMovie.substr(0, strMovie.size() / 2));
     },
     1, "cannot show the login screen: its movie /", nullptr},
    {"a login movie cut after its first lines",
     [](const fs::path& h) {
         const std::string strMovie = SampleLoginMovie();
         // The offset of "field 1" serves as the length, so the text ends just before that line's
         // keyword. If the sample no longer held it, find would give npos, the whole movie would
         // be kept and the case would fail on its exit code.
         return WithLoginMovie(h, strMovie.substr(0, strMovie.find("field 1")));
     },
     1, "data2/main/login.dat has no account field (cut short?)", nullptr},
    {"ini a named pipe",
     [](const fs::path& h) {
         MakeUsable(h);
         // mkfifo fails on an existing name, so the regular file goes first. Opening a pipe for
         // reading normally blocks until a writer comes, so the program has to look at the file
         // type before it reads.
         fs::remove(h / "ini/network.ini");
         ::mkfifo((h / "ini/network.ini").c_str(), 0666);
         return h.string();
     },
     1, "network.ini: not a regular file", nullptr},
    {"ini linked to /dev/zero",
     [](const fs::path& h) {
         MakeUsable(h);
         // The link cannot be made while the name is taken. /dev/zero never reaches an end of
         // file, so reading it whole would not finish.
         fs::remove(h / "ini/GameSetup.ini");
         fs::create_symlink("/dev/zero", h / "ini/GameSetup.ini");
         return h.string();
     },
     1, "GameSetup.ini: not a regular file", nullptr},
    {"20 MB ini of blank lines",
     [](const fs::path& h) {
         MakeUsable(h);
         // 20 << 20 is 20 * 1048576 = 20971520 bytes, above the limit of 16777216, which is 16 <<
         // 20. Both numbers appear in the expected message.
         WriteText(h / "ini/network.ini", std::string(20 << 20, '\n'));
         return h.string();
     },
     1, "network.ini: 20971520 bytes, more than the 16777216 allowed", nullptr},
};

class ClientFolderCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        // Two random numbers in the name keep test runs at the same time out of each other's
        // folders.
        m_root = fs::temp_directory_path() / ("varnel-start-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(m_root);
        ::chmod(m_root.c_str(), 0755);
    }
    void TearDown() override {
        // Folders made unreadable are opened again so that they can go.
        std::error_code ec;
        // The error-code forms keep the clean-up from throwing. An increment that fails turns the
        // iterator into the end iterator, so the loop stops there.
        for (auto it = fs::recursive_directory_iterator(m_root, fs::directory_options::skip_permission_denied, ec);
             it != fs::recursive_directory_iterator(); it.increment(ec)) {
            // is_directory and chmod both follow links, so without the link check a link to a
            // folder would change the mode of a target outside the test root.
            if (it->is_directory(ec) && !it->is_symlink(ec)) ::chmod(it->path().c_str(), 0755);
        }
        // Opens the case folders directly under the root once more, also when the walk above ended
        // early on an error.
        for (const auto& entry : fs::directory_iterator(m_root, ec)) ::chmod(entry.path().c_str(), 0755);
        fs::remove_all(m_root, ec);
    }
    fs::path m_root;
};

TEST_F(ClientFolderCheckTest, BrokenFoldersEndWithTheirMessageAndExitCode) {
    int n = 0;
    for (const FolderCase& c : kFolderCases) {
        SCOPED_TRACE(c.name);
        const fs::path home = m_root / std::to_string(n++);
        fs::create_directories(home);
        ::chmod(home.c_str(), 0755);
        // make runs after the folder exists, and what it returns is passed on, not home: the
        // missing-folder case answers home/none.
        const std::string arg = c.make(home);
        const testkit::ChildResult r = testkit::RunChild({VARNEL_EXE, "--home", arg, "--virtual-clock", "--frames", "2", "emberwake"});
        // An assertion, not an expectation: the exit code and output of a child that has not ended
        // mean nothing, and the remaining rows are skipped.
        ASSERT_TRUE(r.bEnded) << "still running";
        EXPECT_FALSE(r.bSignalled) << "signal " << r.nSignal << "\n" << r.strErr;
        EXPECT_EQ(r.nExitCode, c.exitCode) << r.strErr;
        // The empty text needs its own branch, because a search for an empty string succeeds in
        // any output.
        if (*c.errText) {
            EXPECT_NE(r.strErr.find(c.errText), std::string::npos) << r.strErr;
            // Said once.
            EXPECT_EQ(r.strErr.find(c.errText), r.strErr.rfind(c.errText)) << r.strErr;
        } else {
            EXPECT_EQ(r.strErr, "");
        }
        if (c.outText) {
            EXPECT_NE(r.strOut.find(c.outText), std::string::npos) << r.strOut;
        }
        if (c.exitCode != 0) {
            EXPECT_EQ(r.strOut, "");
        }
    }
}

// A start without the launcher token: the refusal's text, or, where the
// folder cannot show it, a sentence that says what is wrong.
TEST_F(ClientFolderCheckTest, ARefusalWithoutItsTextStillSaysWhy) {
    // Here make returns nothing, since each case starts the child on home itself.
    struct Case {
        const char* name;
        std::function<void(const fs::path& home)> make;
        const char* errText;
    } cases[] = {
        {"empty folder", [](const fs::path&) {}, "it holds no data set"},
        {"no data set", [](const fs::path& h) { MakeUsable(h); fs::remove_all(h / "data"); }, "it holds no data set"},
        {"a data set without the text",
         [](const fs::path& h) {
             MakeUsable(h);
             // The folder still has a data set, because other.txt holds a numbered text, but
             // number 10047 is not in it. The program then has to use its built-in sentence.
             fs::remove_all(h / "data/text");
             WriteText(h / "data/text/other.txt", "1\tOne\n");
         },
         "not started from its launcher (the command line does not begin with the launcher token). (Text 10047"},
        {"the sample's data set", [](const fs::path& h) { MakeUsable(h); }, "[Error] Please start the game from its launcher."},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path home = m_root / ("t" + std::to_string(n++));
        fs::create_directories(home);
        c.make(home);
        // Runs after make, since other.txt is written after MakeUsable has handed the folder over,
        // and the empty folder was never handed over.
        for (const auto& entry : fs::recursive_directory_iterator(home))
            ::chown(entry.path().c_str(), testkit::ChildUid(), testkit::ChildGid());
        ::chown(home.c_str(), testkit::ChildUid(), testkit::ChildGid());
        // The same command as in the test above but without its last argument, so even a usable
        // folder ends with 1.
        const testkit::ChildResult r = testkit::RunChild({VARNEL_EXE, "--home", home.string(), "--virtual-clock", "--frames", "2"});
        ASSERT_TRUE(r.bEnded);
        EXPECT_FALSE(r.bSignalled);
        EXPECT_EQ(1, r.nExitCode) << r.strErr;
        EXPECT_NE(std::string::npos, r.strErr.find(c.errText)) << r.strErr;
    }
}

}  // namespace
