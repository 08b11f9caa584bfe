// Messages between processes of one user: a second run of this test program
// (the peer cases below, which run only when it is started as a peer) sends
// and posts to a shared window of the first.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/core/Log.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ProcessChannel.h"
#include "platform/ui/Pump.h"
#include "platform/ui/Window.h"
#include "tests/support/ChildProcess.h"

// The environment of this process. RunPeer copies it for a spawned peer and adds two entries to
// the copy, so the child gets the window and the folder while nothing changes here.
extern char** environ;

namespace {

// The one message number that SetUp lets other processes post. The peer posts it with success,
// while its WM_CLOSE is turned away.
constexpr UINT kNotice = 1130;
// Carries the window value in hex to the peer. The peer fixture skips its cases when this or the
// folder variable is missing, which keeps them out of an ordinary run.
constexpr const char* kPeerWindow = "VARNEL_TEST_PEER_WINDOW";
constexpr const char* kPeerFolder = "VARNEL_TEST_PEER_FOLDER";

// mkdtemp writes the final name over the X's, so the template has to be a local array and not a
// literal. A failure gives an empty string, which SetUp asserts against.
std::string MakeTempFolder() {
    char szTemplate[] = "/tmp/varnel-channel-XXXXXX";
    const char* p = mkdtemp(szTemplate);
    return p ? p : "";
}

// readlink adds no terminating zero and returns the length, so the string is built from n. A
// failure gives an empty path.
std::string SelfPath() {
    char sz[4096];
    const ssize_t n = readlink("/proc/self/exe", sz, sizeof sz - 1);
    return n > 0 ? std::string(sz, static_cast<size_t>(n)) : std::string();
}

// Both processes compute the same bytes, so the receiver can check a block without being told its
// content. The values run 3, 10, 17 and so on, and wrap at a byte: index 36 gives 255 and index 37
// gives 6. Neighbouring bytes differ, so a shifted block would not compare equal.
std::vector<char> Pattern(size_t n) {
    std::vector<char> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<char>(i * 7 + 3);
    return v;
}

// Runs the peer cases in a second process while this thread answers what
// arrives; the exit code of the peer.
int RunPeer(HWND hwnd, const std::string& folder, const char* filter, bool asOtherUser) {
    char szWindow[32];
    // Hex without a prefix; the SetUp of the peer reads it back with strtoul in base 16.
    std::snprintf(szWindow, sizeof szWindow, "%lx", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(hwnd)));
    const std::string strFilter = std::string("--gtest_filter=") + filter;
    // Atomic because the runner thread sets it while this thread polls it. The plain `code` is
    // written before it and read here after the join.
    std::atomic<bool> done{false};
    int code = -1;
    std::thread runner;
    if (asOtherUser) {
        // RunChild is handed no environment, so the variables are set in this process first. They
        // are taken out again once the runner has been joined.
        runner = std::thread([&] {
            setenv(kPeerWindow, szWindow, 1);
            setenv(kPeerFolder, folder.c_str(), 1);
            testkit::ChildResult r = testkit::RunChild({SelfPath(), strFilter});
            // A child that did not end by itself, or died by a signal, counts as -1, so it cannot
            // pass for the 0 the cases expect.
            code = r.bEnded && !r.bSignalled ? r.nExitCode : -1;
            done = true;
        });
    } else {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) env.emplace_back(*e);
        env.push_back(std::string(kPeerWindow) + "=" + szWindow);
        env.push_back(std::string(kPeerFolder) + "=" + folder);
        std::vector<char*> envp;
        // These pointers lead into the strings of env, so env must be complete before they are
        // taken: a later push_back could move the strings. The closing nullptr marks the end of
        // the array for posix_spawn.
        for (std::string& e : env) envp.push_back(&e[0]);
        envp.push_back(nullptr);
        std::string self = SelfPath();
        std::string arg = strFilter;
        char* argv[] = {&self[0], &arg[0], nullptr};
        pid_t pid = 0;
        // posix_spawn returns the error itself, with 0 for success. Leaving here is fine for
        // `runner`, which holds no thread yet and needs no join.
        if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return -1;
        // waitpid blocks, so it runs on a thread of its own. This thread has to keep taking
        // messages, because the peer waits in SendMessageA for answers from a window that lives
        // here.
        runner = std::thread([&code, &done, pid] {
            int status = 0;
            waitpid(pid, &status, 0);
            code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            done = true;
        });
    }
    // Not a timing: the loop ends when the peer does.
    while (!done) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Joined before `code` is read and before the locals captured by reference go away.
    runner.join();
    // A notice may have come in after the last empty peek and before `done` was seen, so the queue
    // is emptied once more.
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    // The peer cases are also part of this program. Left set, the variables would make them run in
    // this process instead of skipping.
    if (asOtherUser) {
        unsetenv(kPeerWindow);
        unsetenv(kPeerFolder);
    }
    return code;
}

// What the shared window received: copies of the WM_COPYDATA blocks, and apart from them every
// other message except WM_DESTROY. The window procedure keeps a pointer to it, so it must live as
// long as messages can arrive.
struct Seen {
    std::vector<MSG> posted;
    std::vector<std::vector<char>> blocks;
};

HWND SharedRecordingWindow(Seen* seen) {
    return platform::ui::CreateSharedWindowHandle([seen](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        if (m == WM_COPYDATA) {
            const COPYDATASTRUCT* block = reinterpret_cast<const COPYDATASTRUCT*>(l);
            const char* data = static_cast<const char*>(block->lpData);
            // The bytes are copied because the sender's block is valid just for the length of the
            // call. A block of size 0 is kept as an empty vector, so it still counts as received.
            seen->blocks.emplace_back(data, data + block->cbData);
            // Size plus one keeps a delivered empty block (1) apart from a refused send (0). A
            // block of 1024 bytes answers 1025.
            return static_cast<LRESULT>(block->cbData) + 1;
        }
        // WM_DESTROY comes from the test's own clean-up and would spoil the counts of what the
        // peer sent.
        if (m != WM_DESTROY) seen->posted.push_back(MSG{h, m, w, l, 0, {0, 0}});
        return 0;
    });
}

// Gives each case its own temporary root with the socket folder inside it, and opens the channel
// for kNotice. The folder is set before a case creates its shared window, whose socket file
// appears there.
class ProcessChannelTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ui::Reset();
        m_root = MakeTempFolder();
        ASSERT_FALSE(m_root.empty());
        // mkdtemp made the root but not this folder. SetProcessChannelFolder creates it, and the
        // first case checks the mode it was given.
        m_folder = m_root + "/sockets";
        ASSERT_TRUE(platform::ui::SetProcessChannelFolder(m_folder));
        // WM_COPYDATA is not named here and still gets through, as the first case shows; posted
        // messages need this permission.
        platform::ui::AcceptFromOtherProcesses(kNotice);
    }
    void TearDown() override {
        platform::ui::SetProcessChannelFolder("");
        platform::ui::Reset();
        std::string cmd = "rm -rf '" + m_root + "'";
        // The result is looked at but not acted on: a clean-up that fails does not fail the case.
        if (std::system(cmd.c_str()) != 0) {
        }
    }
    std::string m_root;
    std::string m_folder;
};

TEST_F(ProcessChannelTest, AnotherProcessOfTheUserSendsBlocksAndPostsNotices) {
    Seen seen;
    HWND hwnd = SharedRecordingWindow(&seen);
    ASSERT_NE(hwnd, nullptr);
    const uintptr_t value = reinterpret_cast<uintptr_t>(hwnd);
    // Below 2^31 the value fits the eight hex digits of the socket name built further down.
    EXPECT_LT(value, uintptr_t{0x80000000});
    EXPECT_TRUE(platform::ui::detail::IsSharedHandle(hwnd));
    EXPECT_EQ(platform::ui::detail::SharedHandleProcess(hwnd), static_cast<unsigned long>(getpid()));
    // A shared handle of this process is still a window of this process; the peer sees the same
    // value as one of another process.
    EXPECT_FALSE(platform::ui::detail::IsOtherProcessWindow(hwnd));
    struct stat st;
    char szName[16];
    // A slash, a 'w' and eight digits make 10 characters, which with the terminator fit the 16
    // bytes.
    std::snprintf(szName, sizeof szName, "/w%08lx", static_cast<unsigned long>(value));
    const std::string socketPath = m_folder + szName;
    ASSERT_EQ(lstat(socketPath.c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    ASSERT_EQ(lstat(m_folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // gtest exits with 0 when no case failed, and a skipped case also gives 0. The counts that
    // follow show that the peer really sent something.
    EXPECT_EQ(RunPeer(hwnd, m_folder, "ProcessChannelPeer.SameUser", false), 0);

    // The peer sends three blocks. The one of 1025 bytes is stopped on its side, which leaves the
    // full one and the empty one.
    ASSERT_EQ(seen.blocks.size(), 2u);
    EXPECT_EQ(seen.blocks[0], Pattern(1024));
    EXPECT_TRUE(seen.blocks[1].empty());
    // The notice arrived; WM_CLOSE is not taken from other processes.
    ASSERT_EQ(seen.posted.size(), 1u);
    EXPECT_EQ(seen.posted[0].message, kNotice);
    EXPECT_EQ(seen.posted[0].wParam, 2001u);
    EXPECT_EQ(seen.posted[0].lParam, 42);

    EXPECT_TRUE(DestroyWindow(hwnd));
    // The socket file goes with the window, so lstat no longer finds it.
    EXPECT_NE(lstat(socketPath.c_str(), &st), 0);
}

TEST_F(ProcessChannelTest, AProcessOfAnotherUserReachesNothing) {
    if (geteuid() != 0) GTEST_SKIP() << "needs a second user";
    Seen seen;
    HWND hwnd = SharedRecordingWindow(&seen);
    ASSERT_NE(hwnd, nullptr);
    // Open the folder and the socket to everybody, so that only the peer
    // check stands in the way.
    char szName[16];
    std::snprintf(szName, sizeof szName, "/w%08lx", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(hwnd)));
    // Connecting to a socket file needs search permission on each folder of the path and write
    // permission on the socket, so all three are widened.
    ASSERT_EQ(chmod(m_root.c_str(), 0755), 0);
    ASSERT_EQ(chmod(m_folder.c_str(), 0755), 0);
    ASSERT_EQ(chmod((m_folder + szName).c_str(), 0777), 0);
    std::vector<std::string> lines;
    std::mutex linesLock;
    // The sink may be called from a thread other than this one, hence the lock. The text is
    // copied, since the pointer is just lent for the call.
    platform::SetLogSink([&](const char* text) {
        std::lock_guard<std::mutex> guard(linesLock);
        lines.emplace_back(text);
    });
    EXPECT_EQ(RunPeer(hwnd, m_folder, "ProcessChannelPeer.OtherUser", true), 0);
    DestroyWindow(hwnd);
    // The sink refers to `lines` and `linesLock`, which are locals, so it is taken out before they
    // go and before `lines` is read without the lock.
    platform::SetLogSink(nullptr);
    EXPECT_TRUE(seen.blocks.empty());
    EXPECT_TRUE(seen.posted.empty());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "process channel: a connection from another user was refused"),
              lines.end());
}

TEST_F(ProcessChannelTest, TheSocketFolderMustBeAPrivateFolderOfThisUser) {
    const std::string open = m_root + "/open";
    ASSERT_EQ(mkdir(open.c_str(), 0755), 0);
    const std::string link = m_root + "/link";
    // The link leads to the very folder SetUp had accepted, so it can only be refused for being a
    // link.
    ASSERT_EQ(symlink(m_folder.c_str(), link.c_str()), 0);
    const std::string file = m_root + "/file";
    FILE* fp = std::fopen(file.c_str(), "w");
    ASSERT_NE(fp, nullptr);
    std::fclose(fp);
    for (const std::string& bad : {open, link, file, std::string("/nonexistent-parent/x")}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(platform::ui::SetProcessChannelFolder(bad));
    }
    // The refused folders left the one set before in place.
    EXPECT_EQ(platform::ui::GetProcessChannelFolder(), m_folder);
    const std::string fresh = m_root + "/fresh";
    // A missing folder under an existing parent is created, with access for the owner alone. The
    // bad path above fails because its parent is missing too.
    EXPECT_TRUE(platform::ui::SetProcessChannelFolder(fresh));
    struct stat st;
    ASSERT_EQ(lstat(fresh.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// Both ends of a socketpair belong to this process, so the peer's user is our own, and the next
// user id must not match. A descriptor that gives no credentials counts as a mismatch.
TEST_F(ProcessChannelTest, PeerCredentialsAreThoseOfTheConnectedProcess) {
    int fds[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    EXPECT_TRUE(platform::ui::detail::PeerHasUid(fds[0], geteuid()));
    EXPECT_FALSE(platform::ui::detail::PeerHasUid(fds[0], geteuid() + 1));
    close(fds[0]);
    close(fds[1]);
    EXPECT_FALSE(platform::ui::detail::PeerHasUid(-1, geteuid()));
}

TEST_F(ProcessChannelTest, LocalHandlesStayOutOfTheSharedRange) {
    HWND hLocal = platform::ui::CreateWindowHandle(nullptr);
    EXPECT_FALSE(platform::ui::detail::IsSharedHandle(hLocal));
    // A shared handle of a process that is not there: nothing to reach.
    HWND hGone = reinterpret_cast<HWND>(platform::ui::detail::SharedHandleBase(0x3FFFFE) | 5);
    // The handle itself tells which process owns it, so the answer is the same when that process
    // does not exist. Post and send then fail with FALSE and 0.
    EXPECT_TRUE(platform::ui::detail::IsOtherProcessWindow(hGone));
    EXPECT_FALSE(PostMessageA(hGone, kNotice, 1, 2));
    EXPECT_EQ(SendMessageA(hGone, kNotice, 1, 2), 0);
    DestroyWindow(hLocal);
}

// --- the peer: runs only when started by the cases above --------------------

class ProcessChannelPeer : public ::testing::Test {
protected:
    // A skip in SetUp keeps the case body from running, so the bodies can rely on both variables
    // being there.
    void SetUp() override {
        const char* pszWindow = std::getenv(kPeerWindow);
        const char* pszFolder = std::getenv(kPeerFolder);
        if (!pszWindow || !pszFolder) GTEST_SKIP() << "runs as a peer process only";
        m_hwnd = reinterpret_cast<HWND>(static_cast<uintptr_t>(std::strtoul(pszWindow, nullptr, 16)));
        // The folder is not ours to check here: the first process made it.
        m_bFolder = platform::ui::SetProcessChannelFolder(pszFolder);
        platform::ui::SetProcessSendTimeout(20000);
    }
    HWND m_hwnd = nullptr;
    // Kept and not asserted in SetUp, because the two cases expect opposite results: the same user
    // gets the folder accepted, another user does not.
    bool m_bFolder = false;
};

TEST_F(ProcessChannelPeer, SameUser) {
    ASSERT_TRUE(m_bFolder);
    ASSERT_TRUE(platform::ui::detail::IsOtherProcessWindow(m_hwnd));
    std::vector<char> block = Pattern(1024);
    COPYDATASTRUCT copy{0, 1024, block.data()};
    EXPECT_EQ(SendMessageA(m_hwnd, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy)), 1025);
    // Over the limit: refused before it leaves.
    std::vector<char> large(1025, 'x');
    COPYDATASTRUCT tooLarge{0, 1025, large.data()};
    // A 0 cannot come from the recording window, which answers at least 1 to a block, so the block
    // did not get there.
    EXPECT_EQ(SendMessageA(m_hwnd, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&tooLarge)), 0);
    COPYDATASTRUCT empty{0, 0, nullptr};
    EXPECT_EQ(SendMessageA(m_hwnd, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&empty)), 1);
    // A copy block cannot be posted; WM_CLOSE is not accepted by the receiver.
    EXPECT_FALSE(PostMessageA(m_hwnd, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy)));
    // The refusal of the receiver comes back as the result of the post, so the peer learns of it.
    EXPECT_FALSE(PostMessageA(m_hwnd, WM_CLOSE, 0, 0));
    EXPECT_TRUE(PostMessageA(m_hwnd, kNotice, 2001, 42));
    // Another window number of the same process has no socket.
    HWND hOther = reinterpret_cast<HWND>(reinterpret_cast<uintptr_t>(m_hwnd) ^ 0x80);
    // Flipping one low bit changes the window number and leaves the process part alone. The send
    // gives 0 instead of reaching the real window.
    EXPECT_EQ(SendMessageA(hOther, kNotice, 1, 1), 0);
}

TEST_F(ProcessChannelPeer, OtherUser) {
    // The folder belongs to another user, so it is not taken as ours; the
    // socket itself is open to everybody: connect by hand.
    EXPECT_FALSE(m_bFolder);
    char szName[16];
    std::snprintf(szName, sizeof szName, "/w%08lx", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(m_hwnd)));
    const std::string path = std::string(std::getenv(kPeerFolder)) + szName;
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // Strictly less, because the copy below takes the terminating zero along.
    ASSERT_LT(path.size(), sizeof addr.sun_path);
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    // The connection itself succeeds, since the files were opened to everybody. The refusal comes
    // afterwards, from the check of the peer's user.
    ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    char request[64] = {};
    // The other side may have closed already. MSG_NOSIGNAL turns that into an error result, which
    // is ignored, where SIGPIPE would end the peer.
    send(fd, request, sizeof request, MSG_NOSIGNAL);
    // Dropped without an answer.
    char answer[16];
    // Either 0 for a closed connection or -1 for a reset one; both mean that no byte came back.
    EXPECT_LE(read(fd, answer, sizeof answer), 0);
    close(fd);
}

}  // namespace
