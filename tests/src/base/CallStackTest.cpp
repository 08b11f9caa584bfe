/*
 * Reads back the text that GetCallStackText writes, a run of entries with module, offset and
 * depth, and checks it against what GetModuleNameByAddress says of the same addresses.
 * StackOfDepth captures a stack from a frame of its own, and ParseEntries turns the text into
 * Entry values and fails on stray characters. With exception pointers the walk starts at the
 * address in the context instead of at the caller.
 */
#include "base/CallStack.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

namespace {

struct Entry {
    std::string module;  // empty: same module as the entry before
    // Distance of the address from the start of its module; for the module unknown it is the
    // address itself.
    uintptr_t offset;
    int depth;
};

// Each match must begin where the last one ended, and the last must end the text. "(m 0000AB10:0)
// (0000AB40:1) " gives m, 0xAB10, 0 and then an empty module, 0xAB40, 1.
std::vector<Entry> ParseEntries(const std::string& text) {
    static const std::regex kEntry("\\((?:(\\S+) )?([0-9A-F]{8,}):(\\d+)\\) ");
    std::vector<Entry> entries;
    size_t consumed = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), kEntry), end; it != end; ++it) {
        EXPECT_EQ(static_cast<size_t>(it->position()), consumed) << text;
        consumed = static_cast<size_t>(it->position() + it->length());
        entries.push_back({(*it)[1].str(), std::stoull((*it)[2].str(), nullptr, 16), std::stoi((*it)[3].str())});
    }
    EXPECT_EQ(consumed, text.size()) << text;
    return entries;
}

std::string ExeName() {
    char name[MAX_PATH];
    void* base = nullptr;
    EXPECT_TRUE(GetModuleNameByAddress(reinterpret_cast<const void*>(&ExeName), name, &base));
    return name;
}

// Kept out of line so that it has a frame of its own: depth 0 lies in this function and depth 1 in
// its caller. A null result becomes a text that ParseEntries reports as stray.
__attribute__((noinline)) std::string StackOfDepth(int depth) {
    char buf[4096];
    char* text = GetCallStackText(depth, buf, nullptr);
    return text ? std::string(text) : std::string("<null>");
}

TEST(CallStackTest, ModuleOfOwnCodeIsTheExecutable) {
    char name[MAX_PATH];
    void* base = nullptr;
    ASSERT_TRUE(GetModuleNameByAddress(reinterpret_cast<const void*>(&StackOfDepth), name, &base));
    EXPECT_STREQ(name, "test_src_base");
    EXPECT_LE(reinterpret_cast<uintptr_t>(base), reinterpret_cast<uintptr_t>(&StackOfDepth));
    // A library function lies in a module of its own.
    ASSERT_TRUE(GetModuleNameByAddress(reinterpret_cast<const void*>(&::getpid), name, &base));
    EXPECT_NE(std::string(name), "test_src_base");
    EXPECT_NE(std::string(name), "");
    // No module is mapped at address 16, so the lookup must fail.
    EXPECT_FALSE(GetModuleNameByAddress(reinterpret_cast<const void*>(16), name, &base));
}

TEST(CallStackTest, SixLevelsGiveAtMostSevenEntries) {
    auto entries = ParseEntries(StackOfDepth(6));
    ASSERT_FALSE(entries.empty());
    EXPECT_LE(entries.size(), 7u);
    for (size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(entries[i].depth, static_cast<int>(i));
    // The first entry names its module; the caller is this executable.
    EXPECT_EQ(entries[0].module, ExeName());
    EXPECT_EQ(entries.size(), 7u);
}

TEST(CallStackTest, NameIsLeftOutForTheSameModule) {
    auto entries = ParseEntries(StackOfDepth(3));
    ASSERT_GE(entries.size(), 2u);
    // StackOfDepth's caller is this test's body, in the same executable.
    EXPECT_EQ(entries[1].module, "");
}

TEST(CallStackTest, DepthZeroIsTheCaller) {
    auto entries = ParseEntries(StackOfDepth(0));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].depth, 0);
}

TEST(CallStackTest, NegativeDepthGivesNullAndEmptyBuffer) {
    // The old text shows that the buffer is emptied even though null is returned.
    char buf[64] = "old";
    EXPECT_EQ(GetCallStackText(-1, buf, nullptr), nullptr);
    EXPECT_STREQ(buf, "");
}

TEST(CallStackTest, WithoutBufferReturnsTheAddressAtThatDepth) {
    char* address = GetCallStackText(0, nullptr, nullptr);
    ASSERT_NE(address, nullptr);
    char name[MAX_PATH];
    void* base;
    ASSERT_TRUE(GetModuleNameByAddress(address, name, &base));
    EXPECT_EQ(std::string(name), ExeName());
    // A depth beyond the end of the stack gives null.
    EXPECT_EQ(GetCallStackText(100000, nullptr, nullptr), nullptr);
}

TEST(CallStackTest, SmallBufferTakesWholeEntriesOnly) {
    // The shortest entry, eight digits without a module name, takes 13 characters, so eleven bytes
    // of room hold none; the result is still the buffer, not null.
    char tiny[12];
    std::memset(tiny, 'x', sizeof tiny);
    char* text = GetCallStackText(6, tiny, nullptr);
    ASSERT_EQ(text, tiny);
    EXPECT_STREQ(tiny, "");
    char small[64];
    GetCallStackText(6, small, nullptr);
    EXPECT_LT(std::strlen(small), sizeof small);
    EXPECT_FALSE(ParseEntries(small).empty());
}

void MarkerFunction() {}

TEST(CallStackTest, WalkStartsAtTheExceptionAddress) {
    CONTEXT context{};
    context.pInstruction = reinterpret_cast<void*>(&MarkerFunction);
    EXCEPTION_RECORD record{11, context.pInstruction};
    EXCEPTION_POINTERS pointers{&record, &context};
    char buf[4096];
    // The instruction address becomes entry 0 and the callers follow from depth 1, which makes
    // three entries for depth 2.
    ASSERT_NE(GetCallStackText(2, buf, &pointers), nullptr);
    auto entries = ParseEntries(buf);
    ASSERT_EQ(entries.size(), 3u);
    char name[MAX_PATH];
    void* base = nullptr;
    ASSERT_TRUE(GetModuleNameByAddress(context.pInstruction, name, &base));
    EXPECT_EQ(entries[0].module, name);
    EXPECT_EQ(entries[0].offset,
              reinterpret_cast<uintptr_t>(context.pInstruction) - reinterpret_cast<uintptr_t>(base));
}

TEST(CallStackTest, AddressOutsideEveryModuleIsUnknown) {
    CONTEXT context{};
    context.pInstruction = reinterpret_cast<void*>(static_cast<uintptr_t>(0x10));
    // The walk takes its start from the context, so the record may be null.
    EXCEPTION_POINTERS pointers{nullptr, &context};
    char buf[4096];
    ASSERT_NE(GetCallStackText(1, buf, &pointers), nullptr);
    auto entries = ParseEntries(buf);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].module, "unknown");
    EXPECT_EQ(entries[0].offset, 0x10u);
    // The module differs from unknown, so it is named again rather than left out.
    EXPECT_EQ(entries[1].module, ExeName());
}

}  // namespace
