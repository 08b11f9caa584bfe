/*
 * Provokes crashes through LogCrash, ReportException, the guard macros, the pure call handler and
 * a real signal, then checks the debug log and the form posts that reach a local HTTP peer. The
 * fixture prepares the version texts, version.dat and a dated file named like the executable,
 * since the report headers are built from them. WriteSetup points the [DumpError] settings at the
 * peer. A test must call WaitForCrashReports before it counts posts, and the number of reports per
 * run is limited, so the counters are reset before each test.
 */
#include "base/CrashReport.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/time.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/CrashGuard.h"
#include "platform/core/Exit.h"
#include "platform/core/Files.h"
#include "shell/MyShellApp.h"
#include "tests/src/base/LogFixture.h"
#include "tests/support/HttpPeer.h"

namespace {

// Returns -1 for a character that is no hex digit, which FormDecode takes as a sign to keep the %
// as it stands.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string FormDecode(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            // %D6 becomes 13 * 16 + 6 = 214, the byte D6.
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The decoded fields of a form body, in order.
std::vector<std::pair<std::string, std::string>> FormFields(const std::string& body) {
    std::vector<std::pair<std::string, std::string>> fields;
    size_t start = 0;
    // With <= an empty body gives one empty field and a closing & gives an empty last one. After
    // the last field start is size + 1, which ends the loop.
    while (start <= body.size()) {
        size_t end = body.find('&', start);
        if (end == std::string::npos) end = body.size();
        std::string field = body.substr(start, end - start);
        size_t eq = field.find('=');
        // Names and values are decoded after the split, so an encoded & or = inside a value cannot
        // be taken for a separator. Without an = the whole field is the name.
        fields.emplace_back(FormDecode(field.substr(0, eq)),
                            eq == std::string::npos ? "" : FormDecode(field.substr(eq + 1)));
        start = end + 1;
    }
    return fields;
}

std::string ExeFileName() {
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, sizeof path);
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

class CrashReportTest : public LogFixture {
protected:
    void SetUp() override {
        // The counts outlive a single test; without the reset, earlier tests would use up the
        // posts of later ones.
        ResetCrashReportCounters();
        std::strcpy(g_szFileVersion, "1.2.3.4");
        std::strcpy(g_szFileTime, "2024-01-02 03:04:05");
        m_folder.Write("version.dat", "rel-7.1");
        // The executable's own name in the client folder, with a known time.
        m_folder.Write(ExeFileName(), "exe");
        struct timeval times[2];
        // Local time, as the expected header shows it: 20230506-0708 with the seconds dropped.
        times[0].tv_sec = times[1].tv_sec = testkit::LocalTime(2023, 5, 6, 7, 8, 9);
        times[0].tv_usec = times[1].tv_usec = 0;
        utimes(m_folder.HostPath(ExeFileName()).c_str(), times);
    }
    void TearDown() override {
        // Reports still under way must end before the fixture's folder and peer are destroyed.
        WaitForCrashReports();
        g_szFileVersion[0] = '\0';
        g_szFileTime[0] = '\0';
    }

    void WriteSetup(const std::string& enable, const std::string& extra = "") {
        // The Enable=1 under [Other] catches a reader that takes the key from the wrong section
        // when reports are switched off.
        m_folder.Write("ini/GameSetup.ini", "[Other]\nEnable=1\n[DumpError]\nEnable=" + enable + "\nServer=" +
                                                m_peer.HostPort() + "\nAction=/dump/report\nClient=tester\n" + extra);
    }

    testkit::HttpPeer m_peer;
};

// The first header carries the time of the executable's file, the second the text in g_szFileTime.
const char kAsyncHeader[] = "ReleaseVer:rel-7.1 MsgVer:228 , FileVer:1.2.3.4, FileTime:20230506-0708==";
const char kSyncHeader[] = "ReleaseVer:rel-7.1 MsgVer:228 , FileVer:1.2.3.4, FileTime:2024-01-02 03:04:05==";

TEST_F(CrashReportTest, FiveCrashesGiveFiveEntriesAndFourPosts) {
    WriteSetup("1");
    // The log takes all five crashes, while posting stops after four.
    for (int i = 0; i < 5; ++i) LogCrash(nullptr, "CATCH: *** %s %d {Step} crash! ***", "Game.cpp", i);
    WaitForCrashReports();
    auto entries = Entries();
    ASSERT_EQ(entries.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        std::string message = "CATCH: *** Game.cpp " + std::to_string(i) + " {Step} crash! ***\n";
        EXPECT_EQ(entries[i].substr(0, 1), "(");
        ASSERT_GE(entries[i].size(), message.size());
        EXPECT_EQ(entries[i].substr(entries[i].size() - message.size()), message);
    }
    ASSERT_EQ(m_peer.RequestCount(), 4u);
    for (const auto& request : m_peer.Requests()) {
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.target, "/dump/report");
        EXPECT_EQ(request.Header("Content-Type"), "application/x-www-form-urlencoded");
        EXPECT_EQ(request.Header("User-Agent"), "MyAgent");
        EXPECT_EQ(request.body.rfind("client=tester&msg=", 0), 0u);
        auto fields = FormFields(request.body);
        ASSERT_EQ(fields.size(), 2u);
        const std::string& report = fields[1].second;
        EXPECT_EQ(report.rfind(kAsyncHeader, 0), 0u) << report;
        // The crash text as logged follows the header.
        std::string text = report.substr(std::strlen(kAsyncHeader));
        // A post may match any entry, so the order in which the posts arrive does not matter.
        bool logged = false;
        for (const auto& entry : entries) logged = logged || entry == text;
        EXPECT_TRUE(logged) << text;
    }
}

TEST_F(CrashReportTest, ReportIsFormEncoded) {
    WriteSetup("1");
    // The text holds characters with a meaning in a form. The %25 must itself be encoded, or it
    // would come back as a bare %.
    LogCrash(nullptr, "%s", "a&b+c d=e%25 \xD6\xD0");
    WaitForCrashReports();
    ASSERT_EQ(m_peer.RequestCount(), 1u);
    std::string body = m_peer.Requests()[0].body;
    EXPECT_EQ(body.find(' '), std::string::npos);
    auto fields = FormFields(body);
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0], (std::pair<std::string, std::string>{"client", "tester"}));
    EXPECT_EQ(fields[1].first, "msg");
    EXPECT_NE(fields[1].second.find("a&b+c d=e%25 \xD6\xD0\n"), std::string::npos);
}

TEST_F(CrashReportTest, DisabledReportsAreLoggedNotPosted) {
    WriteSetup("0");
    for (int i = 0; i < 4; ++i) LogCrash(nullptr, "crash %d", i);
    WaitForCrashReports();
    // This run's reports are spent, posted or not.
    WriteSetup("1");
    LogCrash(nullptr, "crash %d", 4);
    WaitForCrashReports();
    EXPECT_EQ(Entries().size(), 5u);
    EXPECT_EQ(m_peer.RequestCount(), 0u);
}

TEST_F(CrashReportTest, IncompleteSettingsPostNothing) {
    // Client is missing here; the second file has every key, but its Enable=2 does not count as
    // on.
    m_folder.Write("ini/GameSetup.ini", "[DumpError]\nEnable=1\nServer=" + m_peer.HostPort() + "\nAction=/x\n");
    LogCrash(nullptr, "no client");
    m_folder.Write("ini/GameSetup.ini", "[DumpError]\nEnable=2\nServer=" + m_peer.HostPort() +
                                            "\nAction=/x\nClient=c\n");
    LogCrash(nullptr, "not enabled");
    WaitForCrashReports();
    EXPECT_EQ(m_peer.RequestCount(), 0u);
    EXPECT_EQ(Entries().size(), 2u);
}

TEST_F(CrashReportTest, MessageIsWrittenAsData) {
    WriteSetup("0");
    // The conversions arrive as an argument and must reach the log unread; formatted a second time
    // they would fetch arguments that do not exist.
    LogCrash(nullptr, "%s", "100%s%d");
    auto entries = Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_NE(entries[0].find(") 100%s%d\n"), std::string::npos);
}

TEST_F(CrashReportTest, AsyncHeaderFileTimeIsThirteenCharacters) {
    char text[32];
    ASSERT_TRUE(GetExeFileTime(text, sizeof text));
    EXPECT_STREQ(text, "20230506-0708");
    DeleteFileA(ExeFileName().c_str());
    EXPECT_FALSE(GetExeFileTime(text, sizeof text));
}

TEST_F(CrashReportTest, MissingVersionFileGivesEmptyReleaseVer) {
    WriteSetup("1");
    DeleteFileA("version.dat");
    // A file whose name merely begins with version.dat must not stand in for it.
    m_folder.Write("version.dat.bak", "x");
    LogCrash(nullptr, "x");
    WaitForCrashReports();
    ASSERT_EQ(m_peer.RequestCount(), 1u);
    EXPECT_EQ(FormFields(m_peer.Requests()[0].body)[1].second.rfind("ReleaseVer: MsgVer:228 ,", 0), 0u);
}

TEST_F(CrashReportTest, ReleaseVerIsTheFirst63Bytes) {
    WriteSetup("1");
    m_folder.Write("version.dat", std::string(100, 'v'));
    LogCrash(nullptr, "x");
    WaitForCrashReports();
    ASSERT_EQ(m_peer.RequestCount(), 1u);
    std::string report = FormFields(m_peer.Requests()[0].body)[1].second;
    EXPECT_EQ(report.rfind("ReleaseVer:" + std::string(63, 'v') + " MsgVer:228", 0), 0u);
}

TEST_F(CrashReportTest, SynchronousReportsAreLoggedAndPostedFourTimes) {
    WriteSetup("1");
    CONTEXT context{};
    context.pInstruction = reinterpret_cast<void*>(&ExeFileName);
    EXCEPTION_RECORD record{11, context.pInstruction};
    // Here the limit of four covers the log entries too, unlike LogCrash, which logs the fifth
    // crash as well.
    for (int i = 0; i < 5; ++i) ReportException(&record, &context, "extra text");
    WaitForCrashReports();
    auto entries = Entries();
    ASSERT_EQ(entries.size(), 4u);
    for (const auto& entry : entries) {
        EXPECT_EQ(entry.rfind(std::string(kSyncHeader) + "(", 0), 0u) << entry;
        // The extra text goes into the post, behind the text that was logged.
        EXPECT_EQ(entry.find("extra text"), std::string::npos);
        EXPECT_LE(entry.size(), 511u);
    }
    ASSERT_EQ(m_peer.RequestCount(), 4u);
    std::string report = FormFields(m_peer.Requests()[0].body)[1].second;
    EXPECT_EQ(report, entries[0] + "extra text");
}

TEST_F(CrashReportTest, PureCallLogsItsText) {
    EXPECT_EQ(PureCallHandler(), 0);
    auto entries = Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].rfind("Error:_purecall [(", 0), 0u) << entries[0];
    EXPECT_EQ(entries[0].back(), ']');
}

TEST_F(CrashReportTest, GuardLogsOtherExceptionsWithCallStack) {
    WriteSetup("0");
    bool after = false;
    // Counts three lines down to DEBUG_CATCH, whose line is the one logged, not that of the throw.
    int line = __LINE__ + 3;
    DEBUG_TRY
        throw std::runtime_error("boom");
    DEBUG_CATCH("GameProcess")
    after = true;
    // The guard swallows the exception, and the code after it runs on.
    EXPECT_TRUE(after);
    auto entries = Entries();
    ASSERT_EQ(entries.size(), 1u);
    std::string expected = "CATCH(...): *** tests/src/base/CrashReportTest.cpp " + std::to_string(line) +
                           " {GameProcess} crash! (";
    EXPECT_NE(entries[0].find(expected), std::string::npos) << entries[0];
    EXPECT_EQ(entries[0].substr(entries[0].size() - 4), "***\n");
}

TEST_F(CrashReportTest, GuardLogsProcessorFaultsWithTheirContext) {
    WriteSetup("0");
    // Record and context live outside the guarded block, because the thrown EXCEPTION_POINTERS
    // holds just their addresses.
    CONTEXT context{};
    context.pInstruction = reinterpret_cast<void*>(&ExeFileName);
    EXCEPTION_RECORD record{8, context.pInstruction};
    int line = __LINE__ + 3;
    DEBUG_TRY
        throw EXCEPTION_POINTERS{&record, &context};
    DEBUG_CATCH("CRole::Show")
    auto entries = Entries();
    ASSERT_EQ(entries.size(), 1u);
    std::string message = "CATCH: *** tests/src/base/CrashReportTest.cpp " + std::to_string(line) +
                          " {CRole::Show} crash! ***\n";
    ASSERT_GE(entries[0].size(), message.size());
    EXPECT_EQ(entries[0].substr(entries[0].size() - message.size()), message);
    // The stack text starts at the fault's address.
    char name[MAX_PATH];
    void* base = nullptr;
    ASSERT_TRUE(GetModuleNameByAddress(context.pInstruction, name, &base));
    char first[MAX_PATH + 32];
    // Builds the first stack entry as expected: module name, offset from the module's start in at
    // least eight hex digits, depth 0.
    std::snprintf(first, sizeof first, "(%s %08lX:0) ", name,
                  static_cast<unsigned long>(reinterpret_cast<uintptr_t>(context.pInstruction) -
                                             reinterpret_cast<uintptr_t>(base)));
    EXPECT_EQ(entries[0].rfind(first, 0), 0u) << entries[0];
}

TEST_F(CrashReportTest, GuardLetsProgramExitsThrough) {
    // The hook turns the exit into a throw, so the test survives it. A guard that caught
    // ExitCalled would log a crash and let the program run on after its exit.
    platform::SetExitHook([](int code) { throw platform::ExitCalled{code}; });
    bool exited = false;
    try {
        DEBUG_TRY
            platform::ExitProcess(5);
        DEBUG_CATCH("Pump")
    } catch (const platform::ExitCalled& e) {
        exited = e.code == 5;
    }
    // The hook is global and would otherwise stay set for later tests.
    platform::SetExitHook(nullptr);
    EXPECT_TRUE(exited);
    EXPECT_FALSE(m_folder.Exists(kLogName));
}

TEST(CrashReportDeathTest, FatalSignalWritesReportThenEnds) {
    testkit::ClientFolder folder;
    // The fixed date decides the name of the log file read below.
    testkit::VirtualClock clock{0, testkit::LocalTime(2024, 2, 29, 13, 5, 7)};
    folder.Write("version.dat", "rel-9");
    // The block runs in a child process, which must die from SIGFPE itself and not from an
    // ordinary exit. Its log lies on disk, so the parent can read it afterwards.
    EXPECT_EXIT(
        {
            ResetCrashReportCounters();
            CSeTranslatorGuard guard;
            guard.InstallSeTranslator();
            raise(SIGFPE);
        },
        ::testing::KilledBySignal(SIGFPE), "");
    std::string log = folder.Read("debug/2024_2_29.log");
    EXPECT_EQ(log.rfind("ReleaseVer:rel-9 MsgVer:228 , FileVer:", 0), 0u) << log;
}

}  // namespace
