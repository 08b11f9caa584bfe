// The hero's small state for other parts of the client: money checks, the
// relation of a named player, the daily account-security advice, the talk
// text preparation, a map test, the projected level, the PK mode cycle, the
// guard clock, the values by id, the map item notes, the gauge band and
// the automatic path's stop.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/BaseFunc.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/core/Profile.h"
#include "platform/core/SystemTime.h"
#include "platform/data/RoleData.h"
#include "social/SyndicateManager.h"
#include "social/Tutor.h"
#include "ui/tasks/AutoPathManager.h"
#include "views/ChatLinkMgr.h"

namespace {

constexpr const char* kSetUpFile = "ini/GameSetUp.ini";
constexpr const char* kTipSection = "PwdProtectTip";
constexpr DWORD kTutorFlagRelation = 8;
constexpr int kTalkLinkRoom = 50;

// Today in UTC as year * 10000 + month * 100 + day.
long TodayNumber() {
    SYSTEMTIME st{};
    GetSystemTime(&st);
    return static_cast<long>(st.wYear) * 10000 + st.wMonth * 100 + st.wDay;
}

}  // namespace

// Returns which money can pay: 2 for the second kind, 1 for the first, 0 for neither. The second
// is tried first when allowed, so if both suffice the answer is 2.
int CHero::CheckMoney(DWORD dwAmount, BOOL bAllowSecond) const {
    if (bAllowSecond && m_dwMoney2 >= dwAmount) return 2;
    return m_dwMoney >= dwAmount ? 1 : 0;
}

// The order of the tests is the priority, and the first match decides: a friend who is also in the
// syndicate gives 1, not 3. A null or unknown name gives 7.
int CHero::GetRelationKind(const char* pszName) {
    if (!pszName) return 7;
    if (std::strcmp(pszName, GetName()) == 0) return 0;
    if (GetFriendByName(pszName, 0)) return 1;
    ITutor* pTutor = GetTutor();
    const char* pszTutor = pTutor ? pTutor->GetTutorName() : nullptr;
    const CRoleListInfo* pMember = pTutor ? pTutor->GetMemberByName(pszName) : nullptr;
    // Code 2 covers both directions: the hero's own tutor, and a listed member whose kind has bit
    // 8 set.
    if ((pszTutor && std::strcmp(pszTutor, pszName) == 0) || (pMember && (pMember->dwKind & kTutorFlagRelation)))
        return 2;
    if (CSyndicateManager* pSyn = GetSynMgr(); pSyn && pSyn->HasMemberName(pszName)) return 3;
    if (FindFamilyMemberByName(pszName)) return 4;
    if (GetFriendByName(pszName, 1)) return 5;
    if (g_objHero.GetContactByName(pszName)) return 6;
    return 7;
}

BOOL CHero::IsAdviceRole() {
    // 0 means not asked yet, 1 no and 2 yes. The answer is kept, so the query runs once; a failed
    // query is also kept as no.
    if (m_nAdviceRole == 0) {
        IRoleDataEx* pData = RoleDataQueryEx();
        int nValue = 0;
        m_nAdviceRole = pData && pData->QueryInfo37("10001", nValue) ? 2 : 1;
    }
    return m_nAdviceRole == 2;
}

// Returns 1 while today's tip is still open, 0 once it is used. With bMark FALSE it only asks;
// with TRUE it also records the tip in the setup file, so callers ask first and mark only when
// they have something to show.
int CHero::CheckPwdProtectTip(BOOL bMark) {
    char szLast[21] = {};
    GetPrivateProfileStringA(kTipSection, "LastTime", "00000000", szLast, sizeof szLast, kSetUpFile);
    char szToday[21] = {};
    std::snprintf(szToday, sizeof szToday, "%ld", TodayNumber());
    // A different date alone makes the tip due, whatever the flag says: LastTime 20240305 with
    // Flag 1 gives 1 on 20240306. Marking then writes both the new date and the flag.
    if (std::strcmp(szLast, szToday) != 0) {
        if (bMark) {
            WritePrivateProfileStringA(kTipSection, "LastTime", szToday, kSetUpFile);
            WritePrivateProfileStringA(kTipSection, "Flag", "1", kSetUpFile);
        }
        return 1;
    }
    char szFlag[11] = {};
    GetPrivateProfileStringA(kTipSection, "Flag", "0", szFlag, sizeof szFlag, kSetUpFile);
    // Same day: the flag decides, and marking needs to write only the flag.
    if (std::atoi(szFlag) > 0) return 0;
    if (bMark) WritePrivateProfileStringA(kTipSection, "Flag", "1", kSetUpFile);
    return 1;
}

// Tests the same id range as IsOnRestrictedMap, but on the map from GetMap instead of GetGameMap.
// Without a map the id is 0 and the test fails.
BOOL CHero::IsOnSpecialMapRange() {
    CGameMap* pMap = GetMap();
    const OBJID idMap = pMap ? pMap->GetID() : 0;
    return idMap >= 8777 && idMap <= 8780;
}

// Replaces the first place where the link's name stands in the text with its coded form, in the
// same buffer. With name "Sword", length 5 and numbers 1, 2 and 3, "buy Sword now" becomes "buy
// $[1 2 3 Sword]$ now". Returns 0 and leaves the text alone when there is nothing to replace.
int CHero::InsertTalkLink(char* pszText, int nLen) {
    if (!pszText || nLen <= 0) return 0;
    const int nLength = static_cast<int>(std::strlen(pszText));
    // The link makes the text longer, so at least 50 bytes beyond the text must be free: a text of
    // 100 characters needs a buffer of 150.
    if (nLength >= nLen || nLen < nLength + kTalkLinkRoom) return 0;
    const CChatLinkMgr::CTalkLink* pLink = GetChatLinkMgr()->GetTalkLink();
    if (!pLink || pLink->strName.empty()) return 0;
    const char* pFound = std::strstr(pszText, pLink->strName.c_str());
    if (!pFound) return 0;
    const size_t nBefore = static_cast<size_t>(pFound - pszText);
    // The stretch cut out is the link's own nLength, which need not equal the length of its name.
    const size_t nSkip = pLink->nLength > 0 ? static_cast<size_t>(pLink->nLength) : 0;
    char szLink[128] = {};
    std::snprintf(szLink, sizeof szLink, "$[%d %d %d %s]$", pLink->nFirst, pLink->nSecond,
                  GetChatLinkMgr()->GetLinkKind(pLink->nThird), pLink->strName.c_str());
    std::string strOut(pszText, nBefore);
    strOut += szLink;
    // The tail is added only if the cut ends inside the text; otherwise the pointer would run past
    // the terminator.
    if (nBefore + nSkip < static_cast<size_t>(nLength)) strOut += pszText + nBefore + nSkip;
    // The result is built in a separate string because its tail is still read from pszText; only
    // then is the buffer overwritten.
    SafeStrCopy(pszText, nLen, strOut.c_str());
    return 1;
}

int CHero::PrepareTalkText(const char* pszSrc, char* pszDst, char* pszDst2, int nLen) {
    if (!pszSrc || nLen <= 0) return 0;
    // Each output is filled from the source and handled by itself, and a null one is skipped. The
    // link goes in before StripComment runs, so the stripping sees the text with the link.
    for (char* pszOut : {pszDst2, pszDst}) {
        if (!pszOut) continue;
        SafeStrCopy(pszOut, nLen, pszSrc);
        InsertTalkLink(pszOut, nLen);
        StripComment(pszOut);
    }
    return 1;
}

// Level with its fraction after adding fUnits level units. At level 10 with 20 units and half its
// experience, the hero has 10 units: adding 5 gives 15 of 20, so 10.75. Adding 30 gives 40; 20
// remain after level 10, and if level 11 has 40 units the result is 11.5.
float CHero::ProjectLevel(float fUnits) {
    // One rule for both cases: the fraction of a level is the share of its
    // level units reached.
    int nLevel = GetLevel();
    const long long i64Need = CheckLevelData(0, nLevel);
    const CLevelRecord* pRecord = QueryLevelData(0, nLevel);
    const int nUnits = pRecord ? pRecord->nUnits : 0;
    const double dExp = static_cast<double>(GetExp());
    // The share of the current level's experience already gained; the test avoids dividing by zero
    // when no need is known.
    const double f = i64Need != 0 ? dExp / static_cast<double>(i64Need) : 0.0;
    double u = fUnits + nUnits * f;
    if (u < nUnits && nUnits != 0 && i64Need != 0)
        return static_cast<float>(nLevel + u / nUnits);
    // The current level is used up here, so the loop starts with the units left for the next one.
    u -= nUnits;
    if (u < 0) return 0.0f;
    for (;;) {
        const CLevelRecord* pNext = QueryLevelData(0, nLevel + 1);
        // The table ends here: leftover units are dropped and the last level reached is returned
        // whole. This is also what ends the loop.
        if (!pNext) return static_cast<float>(nLevel);
        ++nLevel;
        if (u - pNext->nUnits < 0) return pNext->nUnits != 0 ? static_cast<float>(nLevel + u / pNext->nUnits) : 0.0f;
        u -= pNext->nUnits;
    }
}

// Steps through modes 0 to 4; 4 or anything above goes back to 0.
void CHero::CyclePkMode() { SetPkMode(g_nPkMode >= 4 ? 0 : g_nPkMode + 1, TRUE); }

void CHero::SetGuardClock(int nClock) {
    // Zero switches the clock off and must be caught first, or the sum below would turn it into 3.
    if (nClock == 0) {
        m_nGuardClock = 0;
        return;
    }
    // The clock is written as hour * 100 + minute, so it is turned into minutes before 3 are
    // added, and the remainder wraps it at midnight. 1258 becomes 781 minutes, or 1301; 2358
    // becomes 1441, wraps to 1 and is stored as 1.
    const int nMinutes = ((nClock / 100) * 60 + nClock % 100 + 3) % (24 * 60);
    m_nGuardClock = nMinutes / 60 * 100 + nMinutes % 60;
}

DWORD CHero::GetIdValue(DWORD idKey) const {
    auto it = m_mapIdValue.find(idKey);
    return it != m_mapIdValue.end() ? it->second : 0;
}

void CHero::SetToggleValue(int nValue) {
    m_nToggleState = nValue;
    // Kept in whole seconds, unlike the millisecond stamps of the hero's other timers such as
    // StartStealthTimer.
    m_dwToggleTime = timeGetTime() / 1000;
}

void CHero::AddMapItemNote(OBJID idItem, DWORD dwFirst, DWORD dwSecond, DWORD dwA, DWORD dwB, DWORD dwC,
                           const char* pszText, DWORD dwD) {
    // An older note for the same item is removed first, so an item has at most one note and the
    // newest stands last.
    m_dequeMapItemNote.erase(std::remove_if(m_dequeMapItemNote.begin(), m_dequeMapItemNote.end(),
                                            [idItem](const CMapItemNote& note) { return note.idItem == idItem; }),
                             m_dequeMapItemNote.end());
    CMapItemNote note;
    note.idItem = idItem;
    note.dwFirst = dwFirst;
    note.dwSecond = dwSecond;
    // A and B exclude each other, and A wins: with A 5 and B 7 only A is stored and flagged. C,
    // the text and D are independent of them, and the flags tell a reader which fields were given.
    if (dwA != 0) {
        note.dwA = dwA;
        note.dwFlags |= CMapItemNote::FLAG_A;
    } else if (dwB != 0) {
        note.dwB = dwB;
        note.dwFlags |= CMapItemNote::FLAG_B;
    }
    if (dwC != 0) {
        note.dwC = dwC;
        note.dwFlags |= CMapItemNote::FLAG_C;
    }
    if (pszText && pszText[0]) {
        CopyDBCSString(note.szText, pszText, sizeof note.szText - 1);
        note.dwFlags |= CMapItemNote::FLAG_TEXT;
    }
    if (dwD != 0) {
        note.dwD = dwD;
        note.dwFlags |= CMapItemNote::FLAG_D;
    }
    m_dequeMapItemNote.push_back(note);
}

// Null outside the list. AddMapItemNote can remove and append notes, so neither an index nor a
// pointer should be kept across a call to it.
const CMapItemNote* CHero::GetMapItemNote(int nIndex) const {
    return nIndex >= 0 && nIndex < static_cast<int>(m_dequeMapItemNote.size())
               ? &m_dequeMapItemNote[static_cast<size_t>(nIndex)]
               : nullptr;
}

void CHero::StopAutoPath() {
    CAutoPathManager* pManager = GetAutoPathManager();
    if (pManager && pManager->IsSearching()) pManager->Stop();
}

// Bands 1 to 5 are fifths of the maximum, and a border belongs to the upper band: 50 of 200 is 25
// percent and gives 2, exactly 80 percent gives 5. An empty gauge, a zero maximum or a value above
// the maximum gives 0.
int CHero::GetGaugeBand(DWORD dwValue, DWORD dwMax) {
    if (dwValue == 0 || dwMax == 0 || dwValue > dwMax) return 0;
    // The cast comes before the division; whole-number division would give 0 for any value below
    // the maximum.
    const double dPercent = static_cast<double>(dwValue) / dwMax * 100.0;
    if (dPercent < 20) return 1;
    if (dPercent < 40) return 2;
    if (dPercent < 60) return 3;
    return dPercent < 80 ? 4 : 5;
}
