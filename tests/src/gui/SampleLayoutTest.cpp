// The sample client's layout file: a section named twice loses the keys of
// its second block to the first, so a window's place or skin written there
// never applies.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

namespace {

TEST(SampleLayout, EverySectionIsNamedOnce) {
    std::ifstream in(std::string(VARNEL_SAMPLE_DIR) + "/ini/newGui.ini");
    ASSERT_TRUE(in.good());
    std::map<std::string, int> firstLine;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() < 3 || line.front() != '[' || line.back() != ']') continue;
        const auto [at, added] = firstLine.emplace(line, n);
        EXPECT_TRUE(added) << line << " on line " << n << " was first named on line " << at->second;
    }
}

}  // namespace
