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
    std::fflush(stderr);
    int saved = ::dup(2);
    FILE* sink = std::fopen(file.c_str(), "wb");
    ::dup2(::fileno(sink), 2);
    write();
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

}  // namespace
