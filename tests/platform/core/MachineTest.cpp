// Registry, programs, volumes, adapters, built-in libraries and the display.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "platform/core/Adapters.h"
#include "platform/core/Display.h"
#include "platform/core/Library.h"
#include "platform/core/Process.h"
#include "platform/core/Registry.h"
#include "platform/core/Threads.h"
#include "platform/core/Volumes.h"
#include "tests/support/ClientFolder.h"

namespace {

// The folder holds the registry file for the test.
class RegistryTest : public ::testing::Test {
protected:
    testkit::ClientFolder folder_;
};

TEST_F(RegistryTest, CreatedKeyKeepsTextAndNumberValuesInTheUserFile) {
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Zrdigital\\Varnel", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Zrdigital\\Varnel", 0, nullptr, 0, KEY_WRITE, nullptr,
                              &key, nullptr),
              ERROR_SUCCESS);
    // The path holds bytes above 0x7F, which must come back unchanged. With the closing null it is
    // 5 + 4 + 1 = 10 bytes, and that null counts in the stored size.
    const char path[] = "/opt/\xd3\xce\xcf\xb7";
    EXPECT_EQ(RegSetValueExA(key, "Path", 0, REG_SZ, reinterpret_cast<const BYTE*>(path), sizeof path), ERROR_SUCCESS);
    DWORD n = 0x1234;
    EXPECT_EQ(RegSetValueExA(key, "Count", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&n), 4), ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_TRUE(folder_.Exists("user/registry.ini"));

    // Opened again in lower case and with a trailing backslash: neither makes it another key.
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "software\\zrdigital\\varnel\\", 0, KEY_READ, &key), ERROR_SUCCESS);
    char text[64];
    DWORD size = sizeof text, type = 0;
    ASSERT_EQ(RegQueryValueExA(key, "path", nullptr, &type, reinterpret_cast<BYTE*>(text), &size), ERROR_SUCCESS);
    EXPECT_STREQ(text, path);
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(size, sizeof path);
    DWORD back = 0;
    size = 4;
    ASSERT_EQ(RegQueryValueExA(key, "Count", nullptr, &type, reinterpret_cast<BYTE*>(&back), &size), ERROR_SUCCESS);
    EXPECT_EQ(back, 0x1234u);
    EXPECT_EQ(type, REG_DWORD);
    char small[4] = "xyz";
    size = sizeof small;
    // Four bytes are too few for the ten stored. The call leaves the buffer as it was and puts the
    // needed size, 10, into size.
    EXPECT_EQ(RegQueryValueExA(key, "Path", nullptr, nullptr, reinterpret_cast<BYTE*>(small), &size), ERROR_MORE_DATA);
    EXPECT_STREQ(small, "xyz");
    EXPECT_EQ(size, sizeof path);
    EXPECT_EQ(RegQueryValueExA(key, "Missing", nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size),
              ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    // The first close ended the handle, so a second one is an error and not a silent success.
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
}

TEST(ProcessTest, StartsTheProgramDirectlyWithItsWords) {
    std::vector<platform::ProcessRequest> seen;
    // Stands in for the real start: it records the request and reports success, so no program
    // runs.
    platform::SetProcessStarter([&](const platform::ProcessRequest& r) {
        seen.push_back(r);
        return true;
    });
    // The leading blank yields no empty argument, and the quotes join two words into one and are
    // themselves dropped.
    char line[] = " abcdefghi \"two words\"";
    PROCESS_INFORMATION pi;
    ASSERT_TRUE(CreateProcessA("C:\\game\\Nurvesk.exe", line, nullptr, nullptr, FALSE, 0, nullptr, "C:\\game",
                               nullptr, &pi));
    // A zero timeout succeeds because a process started through the replaced starter counts as
    // finished at once.
    EXPECT_EQ(WaitForSingleObject(pi.hProcess, 0), WAIT_OBJECT_0);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
    ASSERT_EQ(seen.size(), 1u);
    // The drive letter is dropped and backslashes become slashes, for the program as for the
    // directory.
    EXPECT_EQ(seen[0].strProgram, "/game/Nurvesk.exe");
    EXPECT_EQ(seen[0].vecArgs, (std::vector<std::string>{"abcdefghi", "two words"}));
    EXPECT_EQ(seen[0].strDirectory, "/game");
    // The starter refers to the local vector, so it must be removed before the test returns.
    platform::SetProcessStarter(nullptr);
}

TEST(ProcessTest, MissingProgramFailsAndShellWordsStayWords) {
    PROCESS_INFORMATION pi;
    char line[] = "; touch /tmp/never";
    // No starter is set here, so a real start is tried. The missing program has to show in the
    // result of this call, not in a child that exits later.
    EXPECT_FALSE(CreateProcessA("/nonexistent/pelk.exe", line, nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr,
                                &pi));
    // Words are split at blanks alone: "a;b" stays whole and "|" is an ordinary word.
    EXPECT_EQ(platform::SplitCommandLine("a;b | c"), (std::vector<std::string>{"a;b", "|", "c"}));
}

TEST(ProcessTest, RealChildIsStartedAndReaped) {
    PROCESS_INFORMATION pi;
    char line[] = "/bin/true";
    // With a null program name the first word of the command line is the program.
    ASSERT_TRUE(CreateProcessA(nullptr, line, nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr, &pi));
    EXPECT_EQ(WaitForSingleObject(pi.hProcess, INFINITE), WAIT_OBJECT_0);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
}

TEST(ProcessTest, InputReachesTheChildThroughAnInheritedPipeOnly) {
    char szTemplate[] = "/tmp/varnel-input-XXXXXX";
    ASSERT_NE(mkdtemp(szTemplate), nullptr);
    const std::string out = std::string(szTemplate) + "/copy";
    platform::ProcessRequest request;
    request.strProgram = "/bin/cp";
    // The child copies its descriptor 3 to a file, so that file shows exactly what arrived through
    // the pipe. The input text itself is not among the arguments.
    request.vecArgs = {"/dev/fd/3", out};
    request.strInput = "1 2 3 secret-value";
    HANDLE hProcess = platform::StartProcess(request);
    ASSERT_NE(hProcess, nullptr);
    EXPECT_EQ(WaitForSingleObject(hProcess, INFINITE), WAIT_OBJECT_0);
    CloseHandle(hProcess);
    FILE* fp = std::fopen(out.c_str(), "rb");
    ASSERT_NE(fp, nullptr);
    char buffer[64] = {};
    const size_t n = std::fread(buffer, 1, sizeof buffer - 1, fp);
    std::fclose(fp);
    EXPECT_EQ(std::string(buffer, n), "1 2 3 secret-value");
    std::remove(out.c_str());
    rmdir(szTemplate);
    // Too much input starts nothing.
    request.strInput.assign(platform::kMaxInheritedInput + 1, 'x');
    EXPECT_EQ(platform::StartProcess(request), nullptr);
}

TEST(ProcessTest, InheritedInputIsTakenOnceAndOnlyFromAPipe) {
    // Without the environment variable there is nothing to take.
    EXPECT_EQ(platform::TakeInheritedInput(260), "");
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const std::string line(300, 'a');
    // 300 bytes fit into the pipe's own buffer, so this write does not block although nobody reads
    // yet.
    ASSERT_EQ(write(fds[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
    // With the write end closed, a reader sees the end of the data instead of waiting for more.
    close(fds[1]);
    // The variable carries the number of the descriptor to read from.
    setenv("VARNEL_INHERITED_INPUT", std::to_string(fds[0]).c_str(), 1);
    // Cut at the limit, the variable gone, the pipe closed.
    EXPECT_EQ(platform::TakeInheritedInput(260), std::string(260, 'a'));
    EXPECT_EQ(std::getenv("VARNEL_INHERITED_INPUT"), nullptr);
    EXPECT_EQ(platform::TakeInheritedInput(260), "");
    // This has to come before mkstemp, which would be given the lowest free number, possibly this
    // one, and make the closed pipe look open.
    EXPECT_EQ(fcntl(fds[0], F_GETFD), -1);
    // A descriptor that is no pipe, or a standard one, gives nothing.
    char szTemplate[] = "/tmp/varnel-input-XXXXXX";
    const int fdFile = mkstemp(szTemplate);
    ASSERT_GE(fdFile, 0);
    ASSERT_EQ(write(fdFile, "abc", 3), 3);
    for (int fd : {fdFile, 0}) {
        setenv("VARNEL_INHERITED_INPUT", std::to_string(fd).c_str(), 1);
        EXPECT_EQ(platform::TakeInheritedInput(260), "");
    }
    close(fdFile);
    std::remove(szTemplate);
}

TEST(VolumeTest, SetSerialsAndMissingDrives) {
    platform::SetVolumeSerial('c', 123);
    // A serial of zero marks the drive as missing, so the call for D: below fails.
    platform::SetVolumeSerial('d', 0);
    // Starts at a value other than the expected one, so that a call that succeeds without storing
    // the serial is noticed.
    DWORD serial = 7;
    EXPECT_TRUE(GetVolumeInformationA("c:\\", nullptr, 0, &serial, nullptr, nullptr, nullptr, 0));
    EXPECT_EQ(serial, 123u);
    EXPECT_FALSE(GetVolumeInformationA("D:\\", nullptr, 0, &serial, nullptr, nullptr, nullptr, 0));
    EXPECT_FALSE(GetVolumeInformationA(nullptr, nullptr, 0, &serial, nullptr, nullptr, nullptr, 0));
    platform::ResetVolumesForTest();
    EXPECT_FALSE(GetVolumeInformationA("e:\\", nullptr, 0, &serial, nullptr, nullptr, nullptr, 0));
}

TEST(AdapterTest, ListsEveryAdapterThroughTheBuiltInHelperLibrary) {
    platform::SetAdapterAddresses({{0, 1, 2, 3, 4, 5}, {0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e}});
    HMODULE lib = LoadLibraryA("IPHLPAPI.DLL");
    ASSERT_NE(lib, nullptr);
    auto get = reinterpret_cast<DWORD (*)(IP_ADAPTER_INFO*, ULONG*)>(GetProcAddress(lib, "GetAdaptersInfo"));
    ASSERT_NE(get, nullptr);
    ULONG size = 10;
    // Ten bytes are too few, so the call fails and stores the size needed for both adapters, two
    // whole records.
    EXPECT_EQ(get(nullptr, &size), ERROR_BUFFER_OVERFLOW);
    EXPECT_EQ(size, 2 * sizeof(IP_ADAPTER_INFO));
    std::vector<char> buffer(10240);
    size = static_cast<ULONG>(buffer.size());
    auto* info = reinterpret_cast<IP_ADAPTER_INFO*>(buffer.data());
    ASSERT_EQ(get(info, &size), 0u);
    ASSERT_NE(info->Next, nullptr);
    // The records are linked through Next inside the caller's buffer: the second ends in 0x5e, the
    // last byte set above, and ends the list.
    EXPECT_EQ(info->Next->Address[5], 0x5e);
    EXPECT_EQ(info->Next->Next, nullptr);
    FreeLibrary(lib);
    platform::SetAdapterAddresses({});
    // An empty list of adapters is reported as its own error, not as success with no records.
    EXPECT_EQ(GetAdaptersInfo(info, &size), ERROR_NO_DATA);
    platform::ResetAdaptersForTest();
}

// Only the address of this function matters: the test compares it with what GetProcAddress returns
// and does not call it.
void LibraryTestExport() {}

TEST(LibraryTest, OnlyBuiltInModulesLoad) {
    EXPECT_EQ(LoadLibraryA("VornLogin.dll"), nullptr);
    platform::RegisterBuiltInModule("VornLogin.dll", {{"LoginDlg", &LibraryTestExport}});
    // The folder and the case of the name are ignored when a built-in module is looked up.
    HMODULE lib = LoadLibraryA("C:\\game\\vornlogin.DLL");
    ASSERT_NE(lib, nullptr);
    EXPECT_EQ(GetProcAddress(lib, "LoginDlg"), &LibraryTestExport);
    EXPECT_EQ(GetProcAddress(lib, "Other"), nullptr);
    // Registering an empty export list takes the module away: it no longer loads, and the handle
    // obtained earlier finds no exports.
    platform::RegisterBuiltInModule("VornLogin.dll", {});
    EXPECT_EQ(LoadLibraryA("VornLogin.dll"), nullptr);
    EXPECT_EQ(GetProcAddress(lib, "LoginDlg"), nullptr);
}

TEST(DisplayTest, ChangesTheVirtualDesktopAndRestoresIt) {
    platform::ResetDisplayForTest();
    DEVMODEA mode{};
    ASSERT_TRUE(EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &mode));
    EXPECT_EQ(mode.dmPelsWidth, 1280u);
    EXPECT_EQ(mode.dmBitsPerPel, 32u);
    // Only the current settings can be asked for here; the numbered list of modes is empty from
    // index 0 on.
    EXPECT_FALSE(EnumDisplaySettingsA(nullptr, 0, &mode));
    mode.dmPelsWidth = 1024;
    mode.dmPelsHeight = 768;
    mode.dmBitsPerPel = 16;
    EXPECT_EQ(ChangeDisplaySettingsA(&mode, 0), DISP_CHANGE_SUCCESSFUL);
    EXPECT_EQ(platform::CurrentDisplayMode().dwWidth, 1024u);
    // The size is still valid, so the refusal below comes from the colour depth of 7 alone.
    mode.dmBitsPerPel = 7;
    EXPECT_EQ(ChangeDisplaySettingsA(&mode, 0), DISP_CHANGE_BADMODE);
    // A null mode goes back to the initial desktop, 1280 wide.
    EXPECT_EQ(ChangeDisplaySettingsA(nullptr, 0), DISP_CHANGE_SUCCESSFUL);
    EXPECT_EQ(platform::CurrentDisplayMode().dwWidth, 1280u);
    // The change to 1024x768 and the return count; the refused mode does not.
    EXPECT_EQ(platform::DisplayChangeCount(), 2u);
    platform::ResetDisplayForTest();
}

}  // namespace
