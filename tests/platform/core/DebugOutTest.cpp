/*
 * Checks that OutputDebugStringA writes to stderr, or to a listener while one is set. Stderr is
 * caught by pointing its descriptor at a file, which is then read back as raw bytes.
 */
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/DebugOut.h"
#include "tests/support/ClientFolder.h"

namespace {

// What `write` sends to stderr.
template <typename F>
std::string CaptureStderr(const std::string& file, F write) {
    // Text buffered earlier must leave before the switch, or it would land in the file.
    std::fflush(stderr);
    int saved = ::dup(2);
    FILE* sink = std::fopen(file.c_str(), "wb");
    ::dup2(::fileno(sink), 2);
    write();
    // Flushed again while descriptor 2 still points at the file, before the saved one is put back.
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    std::fclose(sink);
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(DebugOut, WritesUtf8TextAsItIs) {
    testkit::ClientFolder folder;
    std::string out = CaptureStderr(folder.HostPath("err.txt"), [] {
        OutputDebugStringA("ERROR：接收到★");
        OutputDebugStringA(" next\n");
        OutputDebugStringA(nullptr);
    });
    EXPECT_EQ(out, std::string(u8"ERROR：接收到★") + " next\n");
}

std::string g_heard;

TEST(DebugOut, AListenerTakesTheTextInPlaceOfStderr) {
    testkit::ClientFolder folder;
    g_heard.clear();
    platform::SetDebuggerListener([](const char* text) { g_heard += text; });
    std::string out = CaptureStderr(folder.HostPath("err.txt"), [] {
        OutputDebugStringA("\xD6\xD0 heard\n");
        OutputDebugStringA("");
    });
    // Cleared so that later output goes to stderr again.
    platform::SetDebuggerListener(nullptr);
    EXPECT_EQ(out, "");
    // The two bytes are not valid UTF-8, yet reach the listener unchanged.
    EXPECT_EQ(g_heard, "\xD6\xD0 heard\n");
    out = CaptureStderr(folder.HostPath("err2.txt"), [] { OutputDebugStringA("back on stderr"); });
    EXPECT_EQ(out, "back on stderr");
}

}  // namespace
