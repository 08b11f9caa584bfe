// Arbitrary text as the value tree's one-line text form: the token reader over
// a buffer that ends exactly at its length (no terminator to lean on), the
// whole-text reader, and rounds through the written form, which must settle
// on one text.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "base/MyData.h"
#include "base/MyDataParser.h"
#include "base/MyString.h"

namespace {

void ReadTokens(const char* text, unsigned length) {
    CMyDataParser parser(text, length);
    // Every token consumes at least one byte, so this ends; the bound is a guard.
    for (unsigned i = 0; i <= length + 1; ++i) {
        const int token = parser.NextToken();
        if (parser.GetPos() > length) std::abort();
        if (token == CMyDataParser::TOKEN_END || token == CMyDataParser::TOKEN_ERROR) break;
        if (token == CMyDataParser::TOKEN_STRING) (void)parser.GetStringSlot().GetLength();
        if (token == CMyDataParser::TOKEN_LIST) (void)parser.GetListSlot().GetItemCount();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16) return 0;
    // An exact-size copy: reading one byte past its end is caught.
    std::unique_ptr<char[]> exact(new char[size ? size : 1]);
    if (size) std::memcpy(exact.get(), data, size);
    ReadTokens(size ? exact.get() : nullptr, static_cast<unsigned>(size));

    const std::string text(reinterpret_cast<const char*>(data), size);
    CMyData tree;
    MyDataFromText(text.c_str(), tree);

    // Empty items are not written, and a list left empty by that is dropped
    // in the next round: the written form settles within the nesting depth.
    CMyString written;
    MyDataToText(written, tree);
    bool settled = false;
    for (int round = 0; round <= CMyDataParser::MAX_LIST_DEPTH + 1 && !settled; ++round) {
        CMyData again;
        MyDataFromString(written, again);
        CMyString rewritten;
        MyDataToText(rewritten, again);
        settled = rewritten == written;
        written = rewritten;
    }
    if (!settled) std::abort();
    CMyData again;
    MyDataFromString(written, again);

    // Copies and merges of the parsed tree.
    CMyData copy;
    copy.CopyString(tree);
    copy.Assign(again);
    copy.CopyChildren(tree.GetChildren());
    return 0;
}
