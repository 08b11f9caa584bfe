// The recommendation lists of the guidance manager: the three packed
// progress values of the server expanded, with the guide table of the client
// data, into done, available, locked and combined lists of records.
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/ServerClock.h"
#include "hero/Hero.h"
#include "platform/data/ClientData.h"
#include "social/GuideManager.h"
#include "social/NobilityManager.h"
#include "social/SyndicateManager.h"
#include "views/CorpsWarManager.h"

namespace {

constexpr DWORD kCmdListsRebuilt = 3218;
constexpr DWORD kCmdDigitZeroDone = 3903;
constexpr DWORD kCmdNibbleFour = 3933;
constexpr DWORD kTextWheelTurns = 240163;      // VIP level below 4
constexpr DWORD kTextWheelTurnsHigh = 240162;  // VIP level 4 and above
constexpr DWORD kTextSeries304Base = 290157;
constexpr DWORD kSeriesMask = 0x10;
constexpr DWORD kSeriesDigit = 0x20;
constexpr DWORD kSeriesNibble = 0x40;
constexpr DWORD kStatusDone = 2;
constexpr DWORD kStatusAvailable = 4;
constexpr DWORD kStatusLocked = 8;
constexpr DWORD kRecordSeries304 = 30400;

// Fills the group with the table's variants of one record id. False covers three cases alike: no
// data manager, no guide table, or no variant under that id, so callers may treat true as a
// non-empty group.
bool LookupGuideGroup(DWORD idRecord, CGuideItemGroup& group) {
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::IClientDataTable26* pTable = pData ? pData->QueryGuideData() : nullptr;
    if (!pTable) return false;
    pTable->FindAll(group.vecItem, idRecord);
    return !group.vecItem.empty();
}

// A 16-bit bound of 0 is none; otherwise compared unsigned.
bool AtLeast(DWORD dwValue, WORD usMin) { return usMin == 0 || dwValue >= usMin; }
bool AtMost(DWORD dwValue, WORD usMax) { return usMax == 0 || dwValue <= usMax; }
// An 8-bit bound of 0 is none; otherwise compared signed.
bool AtLeastSigned(int nValue, BYTE ucMin) { return ucMin == 0 || nValue >= ucMin; }
bool AtMostSigned(int nValue, BYTE ucMax) { return ucMax == 0 || nValue <= ucMax; }

// A hero without a syndicate manager counts as syndicate 0.
DWORD HeroSynId() {
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    return pSyn ? pSyn->GetSynId() : 0;
}

// The family value: the first word of the hero's family value record.
DWORD HeroFamilyValue() {
    // memcpy takes just the first four bytes, so the record needs neither a matching type nor
    // alignment.
    DWORD dwValue = 0;
    std::memcpy(&dwValue, g_objHero.GetFamilyValue(), sizeof dwValue);
    return dwValue;
}

int Nibble(DWORD dwValue, int nPosition) { return static_cast<int>((dwValue >> (4 * nPosition)) & 0xF); }

// Position 0 is the lowest digit. For 4253 and position 2, two divisions leave 42 and the
// remainder gives 2; positions past the number's length give 0.
int DecimalDigit(DWORD dwValue, int nPosition) {
    for (int i = 0; i < nPosition; ++i) dwValue /= 10;
    return static_cast<int>(dwValue % 10);
}

}  // namespace

// Each condition is skipped when its field in the record is 0, and the first one that fails ends
// the test. Callers choose with bAvailability whether the corps-war and family flags count, which
// is what separates an available record from a locked one.
BOOL CGuideManager::TestGuideItem(const CGuideItemInfo& item, bool bAvailability) const {
    const DWORD dwLevel = static_cast<DWORD>(g_objHero.GetLevel());
    if (!AtLeast(dwLevel, item.usMinLevel) || !AtMost(dwLevel, item.usMaxLevel)) return FALSE;
    if (item.ucToggle && g_objHero.GetToggleState() == 0) return FALSE;
    if (bAvailability) {
        CCorpsWarManager* pWar = GetCorpsWarManager();
        if (item.ucCorpsWar && (!pWar || static_cast<DWORD>(pWar->GetHolderSynId()) != HeroSynId())) return FALSE;
        if (item.ucFamily && g_objHero.GetSynInfo().idSyn != HeroFamilyValue()) return FALSE;
    }
    const int nVip = static_cast<int>(g_objHero.GetVipInfo().dwLevel);
    if (!AtLeastSigned(nVip, item.ucMinVip) || !AtMostSigned(nVip, item.ucMaxVip)) return FALSE;
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    // Ranks are cut to 16 bits and compared unsigned, so a negative rank would count as a high
    // one. Without a syndicate manager the rank is 0, which fails every non-zero minimum.
    const DWORD dwSynRank = pSyn ? static_cast<WORD>(pSyn->GetRank()) : 0;
    if (!AtLeast(dwSynRank, item.usMinSynRank) || !AtMost(dwSynRank, item.usMaxSynRank)) return FALSE;
    const DWORD dwLegionRank = static_cast<WORD>(g_objHero.GetSynInfo().nRank);
    if (!AtLeast(dwLegionRank, item.usMinLegionRank) || !AtMost(dwLegionRank, item.usMaxLegionRank)) return FALSE;
    const int nNobility = GetNobilityManager()->GetNobilityInfo()->nRank;
    if (!AtMostSigned(nNobility, item.ucMaxNobility) || !AtLeastSigned(nNobility, item.ucMinNobility)) return FALSE;
    // The last decimal digit of the look is what the record's body value is compared with.
    if (item.ucBody && static_cast<DWORD>(item.ucBody) != g_objHero.GetLook() % 10) return FALSE;
    if (item.ucProfession && item.ucProfession != g_objHero.GetProfession()) return FALSE;
    if (item.dwStartCode && !CheckTimeCode(item.dwStartCode, true)) return FALSE;
    if (item.dwEndCode && !CheckTimeCode(item.dwEndCode, false)) return FALSE;
    return TRUE;
}

BOOL CGuideManager::CheckGuideItem(const CGuideItemInfo* pItem) const {
    return pItem && TestGuideItem(*pItem, true);
}

// The order of the table decides between variants that both fit. The corps-war and family flags
// are left out on purpose: a record failing just those must still be picked, so that FileGuideItem
// can put it in the locked list.
const CGuideItemInfo* CGuideManager::PickGuideItem(const CGuideItemGroup* pGroup) const {
    if (!pGroup) return nullptr;
    for (const CGuideItemInfo* pItem : pGroup->vecItem)
        if (pItem && TestGuideItem(*pItem, false)) return pItem;
    return nullptr;
}

// A code splits as kind, four digits of day, four digits of time. 412311830 is kind 4, day 1231,
// time 1830: 31 December, 18:30. Kind 1 compares the time alone, 2 the weekday, 3 the day of the
// month, 4 month and day. Both ends include their own minute, and an unknown kind or a missing
// server time fails.
BOOL CGuideManager::CheckTimeCode(DWORD dwCode, bool bStart) const {
    const std::tm* pTm = GetServerTm();
    if (!pTm) return FALSE;
    const int nDate = (pTm->tm_mon + 1) * 100 + pTm->tm_mday;
    // tm_wday has Sunday as 0; as 7 it sorts after Saturday, so a start of Friday (5) still holds
    // on Sunday.
    const int nWeekday = pTm->tm_wday == 0 ? 7 : pTm->tm_wday;
    const int nTime = pTm->tm_hour * 100 + pTm->tm_min;
    const DWORD dwKind = dwCode / 100000000u;
    const int nX = static_cast<int>(dwCode / 10000u % 10000u);
    const int nT = static_cast<int>(dwCode % 10000u);
    // Whether the window's point (nX, nT) lies before now, or after it
    // when the end is asked.
    auto Passed = [&](int nNow) {
        if (bStart) return nX < nNow || (nX == nNow && nT <= nTime);
        return nX > nNow || (nX == nNow && nT >= nTime);
    };
    switch (dwKind) {
    case 1: return bStart ? nT <= nTime : nT >= nTime;
    case 2: return Passed(nWeekday);
    case 3: return Passed(nDate % 100);
    case 4: return Passed(nDate);
    default: return FALSE;
    }
}

// The group dies on return, but it holds pointers only; the record returned belongs to the client
// data table.
const CGuideItemInfo* CGuideManager::PickRecord(DWORD idRecord) const {
    CGuideItemGroup group;
    return LookupGuideGroup(idRecord, group) ? PickGuideItem(&group) : nullptr;
}

// Done wins over every condition. A record from PickRecord has already met the others, so here
// CheckGuideItem normally turns it down for the corps-war or family flag alone. The status is
// written into the shared table record itself: a digit record that is available gets 0x20 + 4 =
// 0x24. The lists keep bare pointers and free nothing.
CGuideManager::GuideList& CGuideManager::FileGuideItem(const CGuideItemInfo& item, DWORD dwSeries, bool bDone) {
    if (bDone) {
        item.dwStatus = dwSeries + kStatusDone;
        m_vecDone.push_back(&item);
        return m_vecDone;
    }
    if (CheckGuideItem(&item)) {
        item.dwStatus = dwSeries + kStatusAvailable;
        m_vecAvailable.push_back(&item);
        return m_vecAvailable;
    }
    item.dwStatus = dwSeries + kStatusLocked;
    m_vecLocked.push_back(&item);
    return m_vecLocked;
}

// Bit i belongs to record 10000 + 100 * i, so bit 3 looks up 10300, and a set bit means done.
// Going from bit 31 down fixes the order within the lists. A bit is stored even when no record
// fits it.
void CGuideManager::LoadMaskSeries(int nValue) {
    if (nValue == -1) return;
    const DWORD dwValue = static_cast<DWORD>(nValue);
    for (int i = 31; i >= 0; --i) {
        const bool bSet = (dwValue >> i) & 1u;
        m_ucMaskBits[i] = bSet ? 1 : 0;
        if (const CGuideItemInfo* pItem = PickRecord(10000u + 100u * static_cast<DWORD>(i)))
            FileGuideItem(*pItem, kSeriesMask, bSet);
    }
    PostCmd(kCmdListsRebuilt, 0);
}

// The digit is part of the record id as well as the progress: in 35, digit 1 is 3 and looks up
// 20103, digit 0 is 5 and looks up 20005. Ten positions cover the largest 32-bit value, and the
// record is done when its target equals the digit.
void CGuideManager::LoadDigitSeries(int nValue) {
    if (nValue == -1) return;
    const DWORD dwValue = static_cast<DWORD>(nValue);
    for (int i = 9; i >= 0; --i) {
        const int nDigit = DecimalDigit(dwValue, i);
        m_ucDigits[i] = static_cast<BYTE>(nDigit);
        const CGuideItemInfo* pItem = PickRecord(20000u + 100u * static_cast<DWORD>(i) + static_cast<DWORD>(nDigit));
        if (!pItem) continue;
        const bool bDone = pItem->ucTarget == nDigit;
        FileGuideItem(*pItem, kSeriesDigit, bDone);
        if (i == 0 && bDone) PostCmd(kCmdDigitZeroDone, 0);
    }
    PostCmd(kCmdListsRebuilt, 0);
}

int CGuideManager::Series304Base() const {
    return g_objHero.GetToggleState() == 0 ? GameTextNumber(kTextSeries304Base) : m_ucNibbles[5];
}

// Like the digits, each nibble selects its record, except that nibble 5 has none and serves as a
// base for nibble 4. With a non-zero toggle state, 0x00230000 gives nibble 5 = 2 and nibble 4 = 3,
// so v is 5 and the record 30405.
void CGuideManager::LoadNibbleSeries(int nValue) {
    const DWORD dwValue = static_cast<DWORD>(nValue);
    if (dwValue >= 0xF0000000u) return;  // -1 among them
    // The loop must run downwards: Series304Base may read m_ucNibbles[5], which has to be stored
    // before position 4 is reached.
    for (int i = 7; i >= 0; --i) {
        const int n = Nibble(dwValue, i);
        m_ucNibbles[i] = static_cast<BYTE>(n);
        if (i == 5) continue;
        int v = n;
        if (i == 4) {
            if (n != 0) PostCmd(kCmdNibbleFour, 0);
            v = n + Series304Base();
        }
        const CGuideItemInfo* pItem = PickRecord(30000u + 100u * static_cast<DWORD>(i) + static_cast<DWORD>(v));
        if (pItem) FileGuideItem(*pItem, kSeriesNibble, pItem->ucTarget == v);
    }
    PostCmd(kCmdListsRebuilt, 0);
}

// Appends without clearing, so it must follow ClearGuideLists and the three loaders; a second call
// would double the entries.
void CGuideManager::BuildCombinedList() {
    m_vecCombined.insert(m_vecCombined.end(), m_vecAvailable.begin(), m_vecAvailable.end());
    m_vecCombined.insert(m_vecCombined.end(), m_vecDone.begin(), m_vecDone.end());
}

// The three series share the same lists, so a change to one value means clearing and decoding all
// of them again. The order of the loaders is the order of records within each list.
void CGuideManager::SetMaskValue(int nValue) {
    m_nMaskValue = nValue;
    ClearGuideLists();
    LoadMaskSeries(m_nMaskValue);
    LoadDigitSeries(m_nDigitValue);
    LoadNibbleSeries(m_nNibbleValue);
    BuildCombinedList();
}

void CGuideManager::SetDigitValue(int nValue) {
    m_nDigitValue = nValue;
    ClearGuideLists();
    LoadMaskSeries(m_nMaskValue);
    // Here the nibble series is loaded before the digits, so digit records come last in each list.
    LoadNibbleSeries(m_nNibbleValue);
    LoadDigitSeries(m_nDigitValue);
    BuildCombinedList();
}

void CGuideManager::SetNibbleValue(int nValue) {
    m_nNibbleValue = nValue;
    ClearGuideLists();
    LoadMaskSeries(m_nMaskValue);
    LoadDigitSeries(m_nDigitValue);
    LoadNibbleSeries(m_nNibbleValue);
    BuildCombinedList();
}

// The stored digit value stays unshifted, so a new offset replaces the old one: with 120, offset 5
// and then 7 gives 127, not 132. The sum is taken unsigned to avoid signed overflow.
void CGuideManager::SetDigitOffset(int nOffset) {
    m_nDigitOffset = nOffset;
    ClearGuideLists();
    LoadMaskSeries(m_nMaskValue);
    // A digit value never received stays unreceived whatever the offset.
    LoadDigitSeries(m_nDigitValue == -1 ? -1
                                        : static_cast<int>(static_cast<DWORD>(m_nDigitValue) +
                                                           static_cast<DWORD>(m_nDigitOffset)));
    LoadNibbleSeries(m_nNibbleValue);
    BuildCombinedList();
}

// Reads the stored value, not m_ucDigits, which may hold digits of the value with the offset
// added.
int CGuideManager::GetDigit(int nPosition) const {
    if (nPosition < 0 || nPosition > 9) return 0;
    return DecimalDigit(static_cast<DWORD>(m_nDigitValue), nPosition);
}

// Nibble 0 and digit 1 are taken off the allowance; a series not yet received counts as 0, since
// ClearGuideLists zeroes the decoded arrays.
int CGuideManager::GetRemainCount() const {
    const DWORD dwVip = g_objHero.GetVipInfo().dwLevel;
    const int nTurns = GameTextNumber(static_cast<int>(dwVip) < 4 ? kTextWheelTurns : kTextWheelTurnsHigh);
    return nTurns - m_ucNibbles[0] - m_ucDigits[1];
}

int CGuideManager::GetSeries304Remain() const {
    return 15 - m_ucNibbles[4] - GameTextNumber(kTextSeries304Base);
}

// Works from the nibbles already decoded. If the table has no variant under the id, the old entry
// stays; if it has some but none fits the hero, the old entry goes and nothing takes its place.
void CGuideManager::RefreshSeries304() {
    const int v = m_ucNibbles[4] + Series304Base();
    CGuideItemGroup group;
    if (!LookupGuideGroup(kRecordSeries304 + static_cast<DWORD>(v), group)) return;
    RemoveSeries304();
    const CGuideItemInfo* pItem = PickGuideItem(&group);
    if (!pItem) return;
    GuideList& list = FileGuideItem(*pItem, kSeriesNibble, pItem->ucTarget == v);
    // The combined list leaves out locked records, so only an available or done one is added, at
    // its end.
    if (&list != &m_vecLocked) m_vecCombined.push_back(pItem);
}

// Integer division maps 30400 to 30499 onto 304. At most one entry per list is taken out, and the
// break is needed because erase invalidates the iterator.
void CGuideManager::RemoveSeries304() {
    for (GuideList* pList : {&m_vecCombined, &m_vecAvailable, &m_vecDone, &m_vecLocked}) {
        for (auto it = pList->begin(); it != pList->end(); ++it) {
            if ((*it)->idRecord / 100 == kRecordSeries304 / 100) {
                pList->erase(it);
                break;
            }
        }
    }
}

// Drops what was decoded but keeps the packed values, from which the setters rebuild.
void CGuideManager::ClearGuideLists() {
    std::memset(m_ucMaskBits, 0, sizeof m_ucMaskBits);
    std::memset(m_ucDigits, 0, sizeof m_ucDigits);
    std::memset(m_ucNibbles, 0, sizeof m_ucNibbles);
    m_vecDone.clear();
    m_vecLocked.clear();
    m_vecAvailable.clear();
    m_vecCombined.clear();
}

const char* CGuideManager::GetTypeInfo(DWORD id) const { return GameText(id); }
