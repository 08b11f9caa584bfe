/*
 * Checks CMyString and the CMyData tree that uses it for names and text values. Looking up a child
 * creates it and links it to its parent. Giving a node a value deletes the node's own children and
 * turns its ancestors into containers. CopyString replaces the target's contents, while Assign
 * merges one container into another. The references the lookups return point into the tree, so the
 * tests keep the root alive while they use them.
 */
#include "base/MyData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/MyString.h"

namespace {

std::string MyDataStr(const CMyString& s) { return std::string(s.c_str(), s.GetLength()); }

// The capacity counts the terminator: 4 characters need 5 bytes. A shorter text keeps the old
// buffer, and a longer one gets exactly what it needs, 10 + 1, with no reserve.
TEST(MyStringTest, BufferIsExactAndOnlyGrows) {
    CMyString empty;
    EXPECT_EQ(empty.GetCapacity(), 0u);
    EXPECT_STREQ(empty.c_str(), "");
    CMyString s("abcd");
    EXPECT_EQ(s.GetLength(), 4u);
    EXPECT_EQ(s.GetCapacity(), 5u);
    s.Assign("xy", 0, 2, 2);
    EXPECT_EQ(MyDataStr(s), "xy");
    EXPECT_EQ(s.GetCapacity(), 5u);
    s.Assign("0123456789", 0, 10, 10);
    EXPECT_EQ(s.GetCapacity(), 11u);
}

// The arguments are the source, the start, the count and the source's length. A start beyond the
// length changes nothing, whereas a count that is too large is cut: 100 characters from index 3 of
// hello give lo.
TEST(MyStringTest, AssignEdgeCases) {
    CMyString s("abc");
    s.Assign("hello", 6, 1, 5);  // start beyond the source: unchanged
    EXPECT_EQ(MyDataStr(s), "abc");
    s.Assign("hello", 1, 3, 5);
    EXPECT_EQ(MyDataStr(s), "ell");
    s.Assign("hello", 3, 100, 5);
    EXPECT_EQ(MyDataStr(s), "lo");
    // A null source of length 0 empties the text but keeps the buffer of 4 bytes.
    s.Assign(nullptr, 0, 0, 0);
    EXPECT_EQ(MyDataStr(s), "");
    EXPECT_EQ(s.GetCapacity(), 4u);
    s.Assign("", 0, 0, 0);
    EXPECT_EQ(MyDataStr(s), "");
    CMyString t("self");
    t = t;
    EXPECT_EQ(MyDataStr(t), "self");
    // The source is the string's own buffer and overlaps the destination, so it must not be freed
    // or overwritten before its characters have been moved.
    t.Assign(t.c_str(), 1, 3, 4);
    EXPECT_EQ(MyDataStr(t), "elf");
}

// Mid takes a start and an end, the end not included: (1, 3) of abcd is bc. An end past the text
// is cut to its length, and an end before the start gives an empty string.
TEST(MyStringTest, MidAndReplaceChar) {
    CMyString s("abcd");
    EXPECT_EQ(MyDataStr(s.Mid(2, 10)), "cd");
    EXPECT_EQ(MyDataStr(s.Mid(4, 6)), "");
    EXPECT_EQ(MyDataStr(s.Mid(1, 3)), "bc");
    EXPECT_EQ(MyDataStr(s.Mid(3, 1)), "");
    CMyString quote("it's");
    EXPECT_EQ(MyDataStr(quote.ReplaceChar('\'', "\\'")), "it\\'s");
    // Searching for the terminator, or passing no replacement, gives an empty string rather than
    // the unchanged text.
    EXPECT_EQ(MyDataStr(quote.ReplaceChar('\0', "x")), "");
    EXPECT_EQ(MyDataStr(quote.ReplaceChar('\'', nullptr)), "");
    // 0x95 0x5C is one character: its second byte is no backslash.
    CMyString gbk("\x95\x5C\\");
    EXPECT_EQ(MyDataStr(gbk.ReplaceChar('\\', "\\\\")), "\x95\x5C\\\\");
}

TEST(MyStringTest, FormatAndOrder) {
    CMyString s;
    s.Format("%d_MY_DATA_INT_INDEX", 12);
    EXPECT_EQ(MyDataStr(s), "12_MY_DATA_INT_INDEX");
    // The buffer is sized from an estimate in which %d counts as 32 characters whatever the number
    // is, hence at least 32 + 1 bytes for a text of 20.
    EXPECT_GE(s.GetCapacity(), 33u);
    EXPECT_EQ(GetFormatLength("%c%s", 'x', "abc"), 4);
    // A wide character is counted as 2, since it can take two bytes once converted.
    EXPECT_EQ(GetFormatLength("%lc", L'x'), 2);
    EXPECT_EQ(GetFormatLength("%d", 1), 32);
    EXPECT_EQ(GetFormatLength("%e", 1.0), 128);
    // volatile keeps the compiler from seeing the null in the format call. A null %s counts as 6,
    // the length of the (null) that common C runtimes print.
    const char* volatile none = nullptr;
    EXPECT_EQ(GetFormatLength("%s", none), 6);
    EXPECT_TRUE(CMyString("0_MY_DATA_INT_INDEX") < CMyString("10_MY_DATA_INT_INDEX"));
    // The second byte decides: '0' is 0x30 and '_' is 0x5F, so item 10 sorts before item 1.
    EXPECT_TRUE(CMyString("10_MY_DATA_INT_INDEX") < CMyString("1_MY_DATA_INT_INDEX"));
    EXPECT_TRUE(CMyString("ab") < CMyString("abc"));
    // Bytes compare as unsigned. As a signed char 0xD6 would be negative and sort before z.
    EXPECT_TRUE(CMyString("z") < CMyString("\xD6\xD0"));
}

TEST(MyDataTest, LookupCreatesEmptyChildOnce) {
    CMyData root;
    CMyData& a = root["a"];
    EXPECT_EQ(a.GetType(), CMyData::TYPE_EMPTY);
    EXPECT_EQ(a.GetParent(), &root);
    EXPECT_EQ(&root["a"], &a);
    EXPECT_EQ(&root.Child(CMyString("a")), &a);
    EXPECT_EQ(root.GetChildren().size(), 1u);
    // Creating a child does not make its parent a container; that happens once a value is set
    // below it.
    EXPECT_EQ(root.GetType(), CMyData::TYPE_EMPTY);
}

TEST(MyDataTest, ItemsMakeAList) {
    CMyData root;
    for (int i = 0; i < 3; ++i) root.Item(i).SetInt(i * 10);
    EXPECT_EQ(root.GetType(), CMyData::TYPE_CONTAINER);
    EXPECT_EQ(root.GetItemCount(), 3);
    ASSERT_EQ(root.GetChildren().size(), 3u);
    auto it = root.GetChildren().begin();
    EXPECT_EQ(MyDataStr(it->first), "0_MY_DATA_INT_INDEX");
    EXPECT_EQ((++it)->second->GetInt(), 10);
    EXPECT_EQ(MyDataStr(it->first), "1_MY_DATA_INT_INDEX");
    EXPECT_EQ(MyDataStr((++it)->first), "2_MY_DATA_INT_INDEX");
}

// Item(3) raises the count to 4 without creating items 0 to 2. Named children don't affect the
// count and ClearChildren keeps it; Init is what resets it to 0.
TEST(MyDataTest, ItemCountFollowsCurrentIndex) {
    CMyData root;
    root.Item(3).SetInt(1);
    EXPECT_EQ(root.GetItemCount(), 4);
    root.FirstChild("x").SetInt(2);
    EXPECT_EQ(root.GetItemCount(), 4);
    EXPECT_EQ(root.GetCurIndex(), 0);
    root.ClearChildren();
    EXPECT_EQ(root.GetItemCount(), 4);
    EXPECT_TRUE(root.GetChildren().empty());
    root.Init();
    EXPECT_EQ(root.GetItemCount(), 0);
    EXPECT_EQ(root.GetType(), CMyData::TYPE_EMPTY);
}

// One more than the highest index would overflow an int, so the count stays at 2147483647. Index
// -1 would ask for a count of 0, and the count does not go down.
TEST(MyDataTest, ItemAtTheHighestIndexCountsAsMany) {
    CMyData root;
    root.Item(2147483647).SetInt(1);
    EXPECT_EQ(root.GetItemCount(), 2147483647);
    root.Item(-1).SetInt(2);  // below the count: unchanged
    EXPECT_EQ(root.GetItemCount(), 2147483647);
}

// Setting the deepest value changes the type of the nodes above it, all the way up to the root.
TEST(MyDataTest, NestedValueMakesEveryAncestorAContainer) {
    CMyData root;
    root["a"]["b"]["c"].SetString("deep");
    EXPECT_EQ(root.GetType(), CMyData::TYPE_CONTAINER);
    EXPECT_EQ(root["a"].GetType(), CMyData::TYPE_CONTAINER);
    EXPECT_EQ(root["a"]["b"].GetType(), CMyData::TYPE_CONTAINER);
    EXPECT_EQ(MyDataStr(root["a"]["b"]["c"].GetString()), "deep");
}

TEST(MyDataTest, SettingAValueDeletesChildren) {
    CMyData root;
    root["a"]["x"].SetInt(1);
    root["a"].SetInt(5);
    EXPECT_EQ(root["a"].GetType(), CMyData::TYPE_INT);
    EXPECT_TRUE(root["a"].GetChildren().empty());
    CMyData text;
    text.SetString("abc");
    // An empty text, or a null one as below, still leaves a node of string type, which is
    // different from an empty node.
    text.SetString("");
    EXPECT_EQ(text.GetType(), CMyData::TYPE_STRING);
    EXPECT_EQ(MyDataStr(text.GetString()), "");
    text.SetString(nullptr);
    EXPECT_EQ(text.GetType(), CMyData::TYPE_STRING);
}

// The old contents of the target go away, and the item count comes along with the children. The
// parent links must lead to nodes of the copy; links into the source would dangle once the source
// is gone.
TEST(MyDataTest, CopyStringCopiesWholeSubtreeWithParentLinks) {
    CMyData source;
    source["pos"]["x"].SetInt(3);
    source["pos"]["y"].SetInt(4);
    source.Item(0).SetString("zero");
    CMyData copy;
    copy["old"].SetInt(9);
    copy.CopyString(source);
    EXPECT_EQ(copy.GetChildren().count(CMyString("old")), 0u);
    EXPECT_EQ(copy.GetItemCount(), source.GetItemCount());
    EXPECT_EQ(copy.GetType(), CMyData::TYPE_CONTAINER);
    CMyData& pos = copy["pos"];
    EXPECT_EQ(pos.GetParent(), &copy);
    EXPECT_EQ(pos["x"].GetParent(), &pos);
    EXPECT_EQ(pos["y"].GetInt(), 4);
    // Independent of the source.
    source["pos"]["x"].SetInt(30);
    EXPECT_EQ(copy["pos"]["x"].GetInt(), 3);
    copy["pos"]["y"].SetInt(40);
    EXPECT_EQ(source["pos"]["y"].GetInt(), 4);
}

// Children of the same name take over the source's value and type, here from string to int;
// children the source lacks stay.
TEST(MyDataTest, AssignMergesContainersAndKeepsExtraChildren) {
    CMyData source;
    source["a"].SetInt(1);
    source["b"]["c"].SetString("x");
    CMyData target;
    target["a"].SetString("old");
    target["extra"].SetInt(7);
    target.Assign(source);
    EXPECT_EQ(target["a"].GetType(), CMyData::TYPE_INT);
    EXPECT_EQ(target["a"].GetInt(), 1);
    EXPECT_EQ(target["extra"].GetInt(), 7);
    EXPECT_EQ(MyDataStr(target["b"]["c"].GetString()), "x");
}

TEST(MyDataTest, AssignOfValues) {
    CMyData number;
    number.SetInt(5);
    CMyData text;
    text.SetString("t");
    CMyData empty;
    CMyData root;
    // A reference to a child held by root, so the parent link can be checked after its contents
    // have been replaced several times.
    CMyData& node = root["n"];
    node["child"].SetInt(1);
    node.Assign(number);
    EXPECT_EQ(node.GetType(), CMyData::TYPE_INT);
    EXPECT_TRUE(node.GetChildren().empty());
    node.Assign(text);
    EXPECT_EQ(MyDataStr(node.GetString()), "t");
    node.Assign(empty);
    EXPECT_EQ(node.GetType(), CMyData::TYPE_EMPTY);
    // Still linked to the tree that holds it.
    EXPECT_EQ(node.GetParent(), &root);
}

TEST(MyDataTest, CopyFromOwnSubtreeIsSafe) {
    CMyData root;
    root["a"]["b"].SetInt(2);
    root["c"].SetInt(3);
    // The source is part of the tree being replaced: deleting root's old children before copying
    // would destroy it. Afterwards root holds what a held, b = 2.
    root.CopyString(root["a"]);
    EXPECT_EQ(root["b"].GetInt(), 2);
    EXPECT_EQ(root.GetChildren().count(CMyString("c")), 0u);
    CMyData other;
    other["a"]["a"].SetInt(1);
    // Taking over the int deletes the children of the target, the source among them, so the value
    // has to be read first.
    other["a"].Assign(other["a"]["a"]);
    EXPECT_EQ(other["a"].GetInt(), 1);
}

TEST(MyDataTest, CreateNewAndTextConstructor) {
    // The caller owns the new object; unique_ptr deletes it.
    std::unique_ptr<CMyData> tree(CMyData::CreateNew());
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->GetType(), CMyData::TYPE_EMPTY);
    // The second argument decides whether the text is kept as it is (FALSE) or parsed into a tree
    // (TRUE).
    CMyData plain("['a':1]", FALSE);
    EXPECT_EQ(plain.GetType(), CMyData::TYPE_STRING);
    EXPECT_EQ(MyDataStr(plain.GetString()), "['a':1]");
    CMyData parsed("['a':1]", TRUE);
    EXPECT_EQ(parsed.GetType(), CMyData::TYPE_CONTAINER);
    EXPECT_EQ(parsed["a"].GetInt(), 1);
}

}  // namespace
