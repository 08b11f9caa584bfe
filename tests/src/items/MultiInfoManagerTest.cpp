/*
 * Checks a store that keeps deep copies of data objects and hands out an id for each. A new object
 * takes the id that was freed first, and only when none is free does the next higher number come
 * into use. Ids that were never given or are already freed yield null or 0 and leave a line in the
 * debug log. Apart from the last test, which uses the process-wide registry, each test builds its
 * own manager, so its ids start at 0.
 */
#include "items/MultiInfoManager.h"

#include <gtest/gtest.h>

#include <string>

#include "base/MyData.h"
#include "tests/src/base/ReaderTestKit.h"
#include "tests/support/ClientFolder.h"

namespace {

TEST(MultiInfoManagerTest, FreedIdsAreUsedAgainInTheOrderTheyWereFreed) {
    testkit::ClientFolder folder;
    CMultiInfoManager manager;
    CMyData data;
    EXPECT_EQ(manager.AddMyData(data), 0u);
    EXPECT_EQ(manager.AddMyData(data), 1u);
    EXPECT_EQ(manager.DelMyData(0), 1);
    EXPECT_EQ(manager.AddMyData(data), 0u);
    EXPECT_EQ(manager.AddMyData(data), 2u);

    // Freed in the order 2, 0, so the next adds return 2, then 0, and then the unused 3; reuse by
    // lowest id would give 0 first.
    EXPECT_EQ(manager.DelMyData(2), 1);
    EXPECT_EQ(manager.DelMyData(0), 1);
    EXPECT_EQ(manager.GetStoredAmount(), 1u);
    EXPECT_EQ(manager.AddMyData(data), 2u);
    EXPECT_EQ(manager.AddMyData(data), 0u);
    EXPECT_EQ(manager.AddMyData(data), 3u);
}

TEST(MultiInfoManagerTest, StoresAnIndependentDeepCopy) {
    testkit::ClientFolder folder;
    CMultiInfoManager manager;
    CMyData data;
    data["name"].SetString("Tom");
    data["pos"]["x"].SetInt(3);
    data.Item(2).SetInt(9);
    const DWORD id = manager.AddMyData(data);
    data["name"].SetString("Changed");
    data["pos"]["x"].SetInt(4);

    CMyData* copy = manager.GetMyData(id);
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ((*copy)["name"].GetString().c_str(), "Tom");
    EXPECT_EQ((*copy)["pos"]["x"].GetInt(), 3);
    EXPECT_EQ(copy->Item(2).GetInt(), 9);
    // The name, the pos container and item 2 are counted; the x inside pos is not.
    EXPECT_EQ(copy->GetItemCount(), 3);
    EXPECT_EQ(copy->GetType(), CMyData::TYPE_CONTAINER);
}

TEST(MultiInfoManagerTest, BadIdsAreRequiredConditions) {
    testkit::ClientFolder folder;
    CMultiInfoManager manager;
    CMyData data;
    EXPECT_EQ(manager.GetMyData(0), nullptr);
    EXPECT_EQ(manager.DelMyData(5), 0);
    const DWORD id = manager.AddMyData(data);
    EXPECT_EQ(manager.DelMyData(id), 1);
    EXPECT_EQ(manager.DelMyData(id), 0);
    EXPECT_EQ(manager.GetMyData(id), nullptr);

    const std::string log = readerkit::ReadDebugLog(folder);
    // Ids beyond the list, such as 5 in an empty manager, trip the first condition. A freed id is
    // still within the list but its slot is null, which trips the second.
    EXPECT_NE(log.find("★IF_NOT(dwMyDataId < m_vecPMyData.size())★ in "), std::string::npos) << log;
    EXPECT_NE(log.find("★IF_NOT(NULL != pMyData)★ in "), std::string::npos) << log;
}

TEST(MultiInfoManagerTest, OneRegistryForTheProcess) { EXPECT_EQ(GetMultiInfoManager(), GetMultiInfoManager()); }

}  // namespace
