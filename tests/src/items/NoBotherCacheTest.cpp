// The day's request counts: thresholds, the day's end, the file round trip,
// every change written at once, and hostile files read only as far as they fit.
#include "items/NoBotherCache.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/ClientFolder.h"
#include "tests/support/VirtualClock.h"

namespace {

constexpr DWORD kHero = 1000042;

// Appends the value as four bytes, lowest first: 1000042 is 0xF426A and becomes 6A 42 0F 00.
void Put(std::string& s, DWORD v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
}

class NoBotherCacheTest : public ::testing::Test {
protected:
    // The two setters are separate: the first decides which file is used, the second whose lists
    // the counts go to. A test can thus switch the owner id while the file stays the same.
    NoBotherCacheTest() {
        m_cache.SetOwnerFile(kHero);
        m_cache.SetOwnerId(kHero);
    }
    std::string File() const { return m_cache.GetFile(); }
    // A header of today with n owner records announced.
    std::string Header(DWORD nOwners, DWORD dwDate = CNoBotherCache::GetToday()) const {
        std::string s;
        Put(s, CNoBotherCache::MARKER);
        Put(s, dwDate);
        Put(s, CNoBotherCache::MARKER);
        Put(s, nOwners);
        return s;
    }
    // One owner record with one item in list A and none in list B.
    std::string Owner(DWORD idOwner, DWORD idPlayer, DWORD nKind, DWORD dwDate = CNoBotherCache::GetToday()) const {
        // Twelve words, 48 bytes in all: a four-word head, the item amount of list A with one item
        // of four words, a marker, the item amount of list B and the closing marker. The cases
        // that damage a record rely on these positions.
        std::string s;
        Put(s, CNoBotherCache::MARKER);
        Put(s, idOwner);
        Put(s, dwDate);
        Put(s, CNoBotherCache::MARKER);
        Put(s, 1);
        Put(s, 1);  // count
        Put(s, idPlayer);
        Put(s, dwDate);
        Put(s, nKind);
        Put(s, CNoBotherCache::MARKER);
        Put(s, 0);
        Put(s, CNoBotherCache::MARKER);
        return s;
    }

    testkit::ClientFolder m_folder;
    // Starts at 22:00, so advancing three hours crosses midnight. The clock and the folder are
    // declared before the cache and so exist before it is built.
    testkit::VirtualClock m_clock{0, testkit::LocalTime(2026, 3, 14, 22, 0)};
    CNoBotherCache m_cache;
};

TEST_F(NoBotherCacheTest, TheFileIsNamedByTheOwnerAndTheMarkerAndTodayIsLocal) {
    char szName[64];
    // The number is the owner id XORed with the marker, padded with zeros to ten digits.
    std::snprintf(szName, sizeof szName, "LOG/NoBotherChahe/~Temp%010u.dat", kHero ^ CNoBotherCache::MARKER);
    EXPECT_EQ(szName, File());
    EXPECT_EQ(20260314u, CNoBotherCache::GetToday());
    CNoBotherCache none;
    // Owner 0 gives an empty file name, but counting still works. No limits were set on this
    // cache, so its default for list A is already reached by one request.
    none.SetOwnerFile(0);
    EXPECT_EQ("", none.GetFile());
    none.AddToListA(7, 1);  // no file: counted in memory only
    EXPECT_TRUE(none.IsBlockedA(7, 1));
}

TEST_F(NoBotherCacheTest, ThresholdsBlockForTheRestOfTheDayOnly) {
    m_cache.SetLimits(2, 1);
    m_cache.AddToListA(500, 5);
    EXPECT_FALSE(m_cache.IsBlockedA(500, 5)) << "one of two";
    m_cache.AddToListA(500, 5);
    EXPECT_TRUE(m_cache.IsBlockedA(500, 5));
    EXPECT_FALSE(m_cache.IsBlockedA(500, 6)) << "another kind";
    EXPECT_FALSE(m_cache.IsBlockedB(500, 5)) << "another list";
    m_cache.AddToListB(501, 6);
    EXPECT_TRUE(m_cache.IsBlockedB(501, 6)) << "threshold 1: the first request blocks";
    // Counts are kept per owner id; switching away hides them and switching back finds them again.
    m_cache.SetOwnerId(kHero + 1);
    EXPECT_FALSE(m_cache.IsBlockedB(501, 6)) << "another owner's lists";
    m_cache.SetOwnerId(kHero);
    // After midnight yesterday's counts block nothing, and the next load drops them.
    m_clock.Advance(3 * 3600 * 1000);
    // It is now 01:00 on the 15th. The counts are still in memory but carry the date of the 14th,
    // so they no longer block, even before Load runs.
    EXPECT_FALSE(m_cache.IsBlockedA(500, 5));
    EXPECT_FALSE(m_cache.IsBlockedB(501, 6));
    m_cache.Load();
    EXPECT_EQ(nullptr, m_cache.FindOwner(kHero));
}

TEST_F(NoBotherCacheTest, EveryChangeIsWrittenAtOnceAndReadBackTheSameDay) {
    m_cache.SetLimits(3, 1);
    m_cache.AddToListA(500, 5);
    m_cache.AddToListA(500, 5);  // a second count is saved too
    m_cache.AddToListB(501, 13);
    m_cache.AddToListB(502, 16);
    m_cache.RemoveFromListB(502, 16);
    CNoBotherCache again;
    again.SetOwnerFile(kHero);
    again.SetOwnerId(kHero);
    again.Load();
    const NoBotherOwner* pOwner = again.FindOwner(kHero);
    ASSERT_NE(nullptr, pOwner);
    ASSERT_EQ(1u, pOwner->vecA.size());
    EXPECT_EQ(2, pOwner->vecA[0].nCount);
    EXPECT_EQ(20260314u, pOwner->vecA[0].dwDate);
    ASSERT_EQ(1u, pOwner->vecB.size()) << "the removal was written";
    EXPECT_EQ(501u, pOwner->vecB[0].idPlayer);
    // Removing the last item keeps an owner record with empty lists.
    again.RemoveFromListA(500, 5);
    again.RemoveFromListB(501, 13);
    EXPECT_TRUE(m_folder.Exists(File()));
    // No owner id is set here: Load reads the owners in the file, and FindOwner is told which one
    // to return.
    CNoBotherCache third;
    third.SetOwnerFile(kHero);
    third.Load();
    ASSERT_NE(nullptr, third.FindOwner(kHero));
    EXPECT_TRUE(third.FindOwner(kHero)->vecA.empty());
    // A file written on another day loads nothing.
    m_clock.Advance(24 * 3600 * 1000);
    // The header's date no longer matches, and Load also drops what this cache held from its
    // earlier load.
    third.Load();
    EXPECT_EQ(nullptr, third.FindOwner(kHero));
}

TEST_F(NoBotherCacheTest, HostileFilesEndTheReadingWithWhatWasRead) {
    const DWORD dwToday = CNoBotherCache::GetToday();
    // Owner 11 is a good record in front of the bad one, so finding 11 but not 12 shows that
    // reading stops at the fault and keeps what came before it.
    std::string badKind = Header(2) + Owner(11, 100, 3) + Owner(12, 101, 17);
    std::string badMarker = Header(2) + Owner(11, 100, 3) + Owner(12, 101, 3);
    // Changes the first byte of the closing marker. Everything else in owner 12's record is
    // intact, yet the owner is not kept, so a record counts only once its last marker has matched.
    badMarker[badMarker.size() - 4] ^= 1;
    std::string hugeCount = Header(2) + Owner(11, 100, 3);
    // Writes the head of a second record by hand and announces 1000 items of 12 bytes each, with
    // none following. The amount must not be taken at its word.
    Put(hugeCount, CNoBotherCache::MARKER);
    Put(hugeCount, 12);
    Put(hugeCount, dwToday);
    Put(hugeCount, CNoBotherCache::MARKER);
    Put(hugeCount, 1000);  // items far beyond the file's end
    // Thirty of the 48 bytes end in the middle of the item's date, which occupies bytes 28 to 31.
    std::string cut = Header(2) + Owner(11, 100, 3) + Owner(12, 101, 3).substr(0, 30);
    std::string zeroPlayer = Header(2) + Owner(11, 100, 3) + Owner(12, 0, 3);
    // An owner record with an old date is well formed, so it is only passed over, and the record
    // after it is still read.
    const std::string oldOwner = Header(2) + Owner(11, 100, 3, dwToday - 1) + Owner(12, 101, 15);
    struct Case {
        const char* name;
        std::string bytes;
        bool bFirst, bSecond;
    };
    const Case cases[] = {
        {"kind 17", badKind, true, false},
        {"bad marker at the end", badMarker, true, false},
        {"count beyond the file", hugeCount, true, false},
        {"cut short", cut, true, false},
        {"player 0", zeroPlayer, true, false},
        {"yesterday's owner skipped, kind 15 read", oldOwner, false, true},
        {"another day's file", Header(1, dwToday - 1) + Owner(11, 100, 3), false, false},
        {"bad header marker", std::string(4, 'x') + Header(1).substr(4) + Owner(11, 100, 3), false, false},
        {"empty", "", false, false},
    };
    for (const Case& c : cases) {
        m_folder.Write(File(), c.bytes);
        // The same cache loads every case, so each Load must first forget the owners of the case
        // before; otherwise owner 12 from the sixth case would still be found in the seventh.
        m_cache.Load();
        EXPECT_EQ(c.bFirst, m_cache.FindOwner(11) != nullptr) << c.name;
        EXPECT_EQ(c.bSecond, m_cache.FindOwner(12) != nullptr) << c.name;
    }
}

}  // namespace
