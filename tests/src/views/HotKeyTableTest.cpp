/*
 * Checks how a hot key table is read from ini text, searched by modifier and key, rebound and kept
 * for one character. The defaults stand in ini/GameSetUp.ini and the character's own table in
 * Log/server/hero/Setup.ini. Load takes the character's table if its version matches that of the
 * defaults, otherwise the defaults, and it writes the result without a separate save call. The key
 * texts must be written before the data libraries are reloaded.
 */
#include "views/HotKeyTable.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/data/DataLibraries.h"
#include "tests/src/network/NetFixture.h"

namespace {

class HotKeyTableTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        m_folder.Write("data/text/hotkey.txt", "1001\tAttack\n1002\tBag\n230359\tnone\n230470\tSPACE\n");
        m_folder.Write("Log/server/hero/notes.txt", "");
        WriteDefaults(false);
        platform::data::ReloadDataLibraries();
    }
    // An entry is name text, modifier, key and command: 1001+2+65+7 is "Attack" on CTRL+A giving
    // command 7. The bad entry takes index 2 and pushes the F1 entry to index 3, so the amount
    // rises to 4.
    void WriteDefaults(bool bWithBadEntry) {
        m_folder.Write("ini/GameSetUp.ini",
                       std::string("[HotKey]\nhotKeyAmount=") + (bWithBadEntry ? "4" : "3") +
                           "\nHotKeyVersion=3\nHotKey0=1001+2+65+7\nHotKey1=1002+0+321+8\n" +
                           (bWithBadEntry ? "HotKey2=bad\nHotKey3=1002+1+112+9\n" : "HotKey2=1002+1+112+9\n"));
    }
    CHotKeyTable m_table;
    const std::string m_strPath = "Log/server/hero/Setup.ini";
};

TEST_F(HotKeyTableTest, EntriesAreReadWithTheirKeyTextsAndSavedForTheCharacter) {
    WriteDefaults(true);
    m_table.Load(m_strPath.c_str());
    ASSERT_EQ(m_table.GetCount(), 3);  // the bad entry is skipped
    EXPECT_TRUE(Logged("@@ bad"));
    char szName[32], szKey[16];
    ASSERT_TRUE(m_table.GetKeyText(0, szName, sizeof szName, szKey, sizeof szKey));
    EXPECT_STREQ(szName, "Attack");
    EXPECT_STREQ(szKey, "CTRL+A");
    EXPECT_EQ(m_table.GetEntry(1)->ucKey, 65);  // 321 keeps its low 8 bits
    ASSERT_TRUE(m_table.GetKeyText(2, szName, sizeof szName, szKey, sizeof szKey));
    EXPECT_STREQ(szKey, "F1");  // the modifier is not shown
    // Key 65 is bound twice, to command 7 with modifier 2 and to command 8 with modifier 0.
    // Modifier 4 matches neither, and 0 means no command.
    EXPECT_EQ(m_table.FindCommand(2, 65), 7);
    EXPECT_EQ(m_table.FindCommand(4, 65), 0);
    EXPECT_FALSE(m_table.GetKeyText(3, szName, sizeof szName, szKey, sizeof szKey));
    // A small buffer gets a terminated piece.
    char szTiny[4];
    ASSERT_TRUE(m_table.GetKeyTextByCommand(7, szTiny, sizeof szTiny));
    EXPECT_EQ(std::strlen(szTiny), 3u);
    const std::string saved = m_folder.Read(m_strPath);
    EXPECT_NE(saved.find("HotKey0=1001+2+65+7"), std::string::npos);
    EXPECT_NE(saved.find("HotKeyVersion=3"), std::string::npos);
}

TEST_F(HotKeyTableTest, BindingAKeyElsewhereUnbindsItAndAnotherVersionGetsTheDefaults) {
    m_table.Load(m_strPath.c_str());
    // Entry 1 takes CTRL+A from entry 0, so the key now gives command 8 and command 7 is left with
    // the text "none".
    m_table.SetKey(1, 2, 65);
    EXPECT_EQ(m_table.FindCommand(2, 65), 8);
    char szKey[16];
    ASSERT_TRUE(m_table.GetKeyTextByCommand(7, szKey, sizeof szKey));
    EXPECT_STREQ(szKey, "none");
    CHotKeyTable mine;
    mine.Load(m_strPath.c_str());
    EXPECT_EQ(mine.FindCommand(2, 65), 8);  // the character's own table
    // Version 2 differs from the defaults' 3, so this file's binding of command 7 to key 66 is
    // dropped.
    m_folder.Write(m_strPath, "[HotKey]\nhotKeyAmount=3\nHotKeyVersion=2\nHotKey0=1001+0+66+7\n");
    CHotKeyTable old;
    old.Load(m_strPath.c_str());
    EXPECT_EQ(old.FindCommand(2, 65), 7);  // replaced by the defaults
    // Refused are the digits 1 to 4, F1, F8 and F12. Load does not apply this rule, as it accepts
    // the default entry on key 112.
    for (int nKey : {49, 50, 51, 52, 112, 119, 123}) EXPECT_FALSE(CHotKeyTable::IsValidKey(nKey)) << nKey;
    for (int nKey : {48, 53, 65, 90, 120, 122, 192, 32}) EXPECT_TRUE(CHotKeyTable::IsValidKey(nKey)) << nKey;
}

}  // namespace
