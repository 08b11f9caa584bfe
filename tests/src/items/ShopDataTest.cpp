// The shop data file, the mall records and the open shop list.
#include "items/ShopData.h"

#include <gtest/gtest.h>

#include <string>

#include "chat/ChatMsgManager.h"
#include "commands/CommandTable.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "items/ShopList.h"
#include "platform/data/DataLibraries.h"
#include "shell/MyShellDlg.h"
#include "tests/src/base/LogFixture.h"
#include "tests/support/ChatLines.h"
#include "tests/support/LogLines.h"
#include "tests/support/ShopKit.h"

namespace {

// A shop or item type that the data does not know is written to the debug
// log; the player's chat never shows it.
void ExpectDataFault(const testkit::LogLines& trace, const std::string& line) {
    EXPECT_TRUE(trace.Contains(line)) << line;
    EXPECT_NE(testkit::LastChatLine(), line);
}

class ShopDataTest : public LogFixture {
protected:
    void SetUp() override {
        m_folder.Write("data/text/shop.txt", "100084\tno shop here\n");
        platform::data::ReloadDataLibraries();
        GetItemTypeData()->Clear();
        for (DWORD idType : {1000000u, 1000010u, 1000020u, 1000030u, 1000040u}) Known(idType);
        g_objShopList.Close();
        g_objChatMsgManager.ClearLines(1);
    }
    void TearDown() override {
        g_objShopList.Close();
        GetShopData().Clear();
        GetItemTypeData()->Clear();
        g_objChatMsgManager.ClearLines(1);
    }
    static void Known(DWORD idType) {
        ItemTypeInfo info;
        info.SetName("goods");
        GetItemTypeData()->SetItemType(idType, info);
    }
    void Write(const std::string& text) { testkit::WriteShopFile(m_folder, text); }
    static std::string Shop(int id, const std::string& name, int type, const std::string& items) {
        return "[Shop" + std::to_string(id) + "]\nID=" + std::to_string(id) + "\nName=" + name +
               "\nType=" + std::to_string(type) + "\n" + items;
    }
    static std::string Mall(const std::string& lines) { return Shop(1207, "mall", 1, lines); }
};

TEST_F(ShopDataTest, ShopsAreReadInOrderAndTheFirstOfTwoEqualIdsWins) {
    Write("[Header]\nAmount=4\n" + Shop(10, "first", 4, "ItemAmount=2\nItem0=1000010\nItem1=1000000\n") +
          Shop(11, "empty", 0, "ItemAmount=0\n") + Shop(10, "second", 8, "ItemAmount=1\nItem0=1000020\n") +
          Shop(12, "fifteen bytes!!", 1, "ItemAmount=1\nItem0=1000030\n"));
    EXPECT_EQ(GetShopData().GetShopAmount(), 4);
    ASSERT_TRUE(g_objShopList.Open(10));
    EXPECT_STREQ(g_objShopList.GetName(), "first");
    EXPECT_EQ(g_objShopList.GetType(), 4u);
    EXPECT_EQ(g_objShopList.GetShopId(), 10u);
    ASSERT_EQ(g_objShopList.GetAmount(), 2);
    EXPECT_EQ(g_objShopList.GetItem(0)->GetTypeID(), 1000010u);
    EXPECT_EQ(g_objShopList.GetItem(0)->GetID(), static_cast<DWORD>(CShopData::ID_SHOP_ITEM));
    EXPECT_EQ(g_objShopList.GetItem(1), g_objShopList.GetItemByType(1000000));
    EXPECT_EQ(g_objShopList.GetItem(2), nullptr);
    EXPECT_EQ(g_objShopList.GetItemByType(1000020), nullptr);
    // An empty shop opens with no goods; a 15-byte name comes out whole.
    ASSERT_TRUE(g_objShopList.Open(11));
    EXPECT_EQ(g_objShopList.GetAmount(), 0);
    ASSERT_TRUE(g_objShopList.Open(12));
    EXPECT_STREQ(g_objShopList.GetName(), "fifteen bytes!!");
    // Closed, every getter answers 0 or null.
    g_objShopList.Close();
    EXPECT_EQ(g_objShopList.GetAmount(), 0);
    EXPECT_EQ(g_objShopList.GetItem(0), nullptr);
    EXPECT_EQ(g_objShopList.GetShopId(), 0u);
    EXPECT_EQ(g_objShopList.GetName(), nullptr);
    EXPECT_EQ(g_objShopList.GetType(), 0u);
}

TEST_F(ShopDataTest, ABadLineEndsTheReadingAndKeepsWhatCameBefore) {
    const struct {
        const char* pszCase;
        std::string text;
        int nShops;
    } kCases[] = {
        {"no Amount", "[Header]\n" + Shop(10, "a", 0, "ItemAmount=0\n"), 0},
        {"no sections", "", 0},
        {"Amount counts sections", "[Header]\nAmount=1\n" + Shop(10, "a", 0, "ItemAmount=0\n") + Shop(11, "b", 0, "ItemAmount=0\n"), 1},
        {"ID missing", "[Header]\nAmount=3\n" + Shop(10, "a", 0, "ItemAmount=0\n") + "[x]\nName=b\nType=0\nItemAmount=0\n" +
                           Shop(12, "c", 0, "ItemAmount=0\n"), 1},
        {"empty name", "[Header]\nAmount=2\n" + Shop(10, "a", 0, "ItemAmount=0\n") + Shop(11, "", 0, "ItemAmount=0\n"), 1},
        {"Type missing", "[Header]\nAmount=2\n" + Shop(10, "a", 0, "ItemAmount=0\n") + "[x]\nID=11\nName=b\nItemAmount=0\n", 1},
        {"ItemAmount missing", "[Header]\nAmount=2\n" + Shop(10, "a", 0, "ItemAmount=0\n") + Shop(11, "b", 0, ""), 1},
        {"an item missing", "[Header]\nAmount=2\n" + Shop(10, "a", 0, "ItemAmount=0\n") + Shop(11, "b", 0, "ItemAmount=2\nItem0=1000000\n"), 1},
        {"negative ItemAmount is skipped", "[Header]\nAmount=2\n" + Shop(10, "a", 0, "ItemAmount=-5\n") + Shop(11, "b", 0, "ItemAmount=0\n"), 1},
        {"huge ItemAmount ends at the first missing item", "[Header]\nAmount=1\n" + Shop(10, "a", 0, "ItemAmount=2000000000\nItem0=1000000\n"), 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        Write(c.text);
        EXPECT_EQ(GetShopData().GetShopAmount(), c.nShops);
    }
    // "Amount counts sections": the second shop was never read.
    Write(kCases[2].text);
    testkit::LogLines trace;
    EXPECT_FALSE(g_objShopList.Open(11));
    ExpectDataFault(trace, "Cannot found Shop，ID=11！");
}

TEST_F(ShopDataTest, MallLinesGiveRecordsUntilAShortLine) {
    Write("[Header]\nAmount=3\n" + Shop(10, "a", 0, "ItemAmount=0\n") +
          Mall("ItemAmount=4\nItem0=1000000 special price x null\nItem1=1000010 EGG new x null\n"
               "Item2=1000020 recommend hot x good\nItem3=1000030 item refine x\n") +
          Shop(11, "b", 0, "ItemAmount=0\n"));
    // The four-word line ends the reading: the mall and the later shop are missing.
    EXPECT_EQ(GetShopData().GetShopAmount(), 1);
    ASSERT_EQ(GetShopData().GetMallRecordAmount(), 3);
    const MallItemRecord* pRec = GetShopData().GetMallRecord(2);
    ASSERT_NE(pRec, nullptr);
    EXPECT_EQ(pRec->idItemType, 1000020);
    EXPECT_STREQ(pRec->szCategory, "recommend");
    EXPECT_STREQ(pRec->szTag, "hot");
    EXPECT_STREQ(pRec->szNote, "good");
    EXPECT_EQ(GetShopData().GetMallRecord(-1), nullptr);
    EXPECT_EQ(GetShopData().GetMallRecord(3), nullptr);
    EXPECT_EQ(GetShopData().FindMallRecord(1000010), GetShopData().GetMallRecord(1));
    EXPECT_EQ(GetShopData().FindMallRecord(1000040), nullptr);
}

TEST_F(ShopDataTest, AMallTypeListedTwiceFindsItsFirstRecordAndAReloadForgetsTheOld) {
    Write("[Header]\nAmount=1\n" +
          Mall("ItemAmount=3\nItem0=1000000 special price x null\nItem1=1000010 egg new x null\n"
               "Item2=1000000 item none x null\n"));
    ASSERT_EQ(GetShopData().GetMallRecordAmount(), 3);
    EXPECT_EQ(GetShopData().FindMallRecord(1000000), GetShopData().GetMallRecord(0));
    Write("[Header]\nAmount=1\n" + Mall("ItemAmount=1\nItem0=1000010 item none x null\n"));
    EXPECT_EQ(GetShopData().FindMallRecord(1000000), nullptr);
    ASSERT_NE(GetShopData().FindMallRecord(1000010), nullptr);
    EXPECT_STREQ(GetShopData().FindMallRecord(1000010)->szCategory, "item");
}

TEST_F(ShopDataTest, MallAmountsCountKnownTypesByCategory) {
    Write("[Header]\nAmount=1\n" +
          Mall("ItemAmount=6\nItem0=1000000 special price x null\nItem1=1000010 EGG new x null\n"
               "Item2=1000020 recommend hot x good\nItem3=1000030 Item refine x null\n"
               "Item4=1000040 special a x null\nItem5=2000000 special a x null\n"));
    ASSERT_EQ(GetShopData().GetShopAmount(), 1);
    const unsigned kExpected[] = {2, 0, 0, 1, 1, 4, 0};  // categories 0 to 6
    for (int i = 0; i < 7; ++i) EXPECT_EQ(GetShopData().GetMallAmount(i), kExpected[i]) << "category " << i;
    // The mall list pairs item i with record i; the unknown type is left out of the list.
    testkit::LogLines trace;
    ASSERT_TRUE(g_objShopList.Open(1207));
    EXPECT_EQ(g_objShopList.GetAmount(), 5);
    ExpectDataFault(trace, "create item for shop error，IdType=2000000！");
}

TEST_F(ShopDataTest, MallWordsAreCutToTheirFields) {
    const std::string longTag(200, 't');
    Write("[Header]\nAmount=1\n" + Mall("ItemAmount=1\nItem0=1000000 special " + longTag + " spare " + std::string(100, 'n') + "\n"));
    const MallItemRecord* pRec = GetShopData().GetMallRecord(0);
    ASSERT_NE(pRec, nullptr);
    EXPECT_EQ(std::string(pRec->szTag), std::string(63, 't'));
    EXPECT_STREQ(pRec->szSpare, "spare");
    // The line is read to 255 bytes: the note keeps what is left of it.
    EXPECT_EQ(std::string(pRec->szNote).size(), 255u - (8 + 8 + 201 + 6));
}

TEST_F(ShopDataTest, OpenCloseAndTheKindCommand) {
    Write("[Header]\nAmount=1\n" + Shop(10, "a", 4, "ItemAmount=1\nItem0=1000000\n"));
    ASSERT_TRUE(g_objShopList.Open(10));
    // Shop 0 closes the open list first.
    EXPECT_FALSE(g_objShopList.Open(0));
    EXPECT_EQ(testkit::LastChatLine(), "no shop here");
    EXPECT_EQ(g_objShopList.GetAmount(), 0);
    EXPECT_EQ(g_objShopList.GetType(), 0u);
    // Command 591: a kind opens the list; 0 closes it only while the kind has bit 16.
    CommandBody pBody = GetCommandTable().FindBody(CMD_STAGE_MYMESSAGE2, 591);
    ASSERT_NE(pBody, nullptr);
    CMyShellDlg shell;
    ASSERT_TRUE(g_objShopList.Open(10));
    pBody(shell, 0);
    EXPECT_EQ(g_objShopList.GetType(), 4u);
    pBody(shell, 16);
    EXPECT_EQ(g_objShopList.GetType(), 16u);
    EXPECT_EQ(g_objShopList.GetAmount(), 1) << "the items stay";
    pBody(shell, 0);
    EXPECT_EQ(g_objShopList.GetType(), 0u);
    EXPECT_EQ(g_objShopList.GetItem(0), nullptr);
}

TEST_F(ShopDataTest, AMissingFileShowsItsName) {
    m_folder.Remove("ini/Shop.dat");
    GetShopData().Load();
    EXPECT_EQ(GetShopData().GetShopAmount(), 0);
    EXPECT_EQ(testkit::LastChatLine(), "open shop file ini/Shop.dat error！");
    std::deque<CItem*> items;
    char szName[16];
    DWORD dwType = 0;
    testkit::LogLines trace;
    EXPECT_FALSE(GetShopData().GetItemList(0, items, szName, dwType));
    ExpectDataFault(trace, "GetItemList ERROR ID=ID_NONE！");
}

}  // namespace
