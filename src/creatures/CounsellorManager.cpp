/*
 * Keeps the counsellor and creature records and the teleport counters, and answers summary
 * questions over the positions. The summaries take each position's state from GetPositionText, so
 * counts, usability and bonuses follow the same rules; the bonus methods add values from the table
 * rows. Init has to run first, because the open flags start at 0 and a position with flag 0 is
 * closed whatever counsellor it has.
 */
#include "creatures/CounsellorManager.h"

#include <cstdio>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"

// Answers 1 only when all eleven flags were read. After a shorter text the flags read so far stay
// set and the rest stay 0. The record lists are not touched.
int CCounsellorManager::Init() {
    m_nTeleportUsed = 0;
    m_nTeleportCount = 0;
    m_dwClockStart = timeGetTime();
    for (int& nOpen : m_anOpen) nOpen = 0;
    const char* pszFlags = GameText(127600);
    if (!pszFlags) return 0;
    int* a = m_anOpen;
    return std::sscanf(pszFlags, "%d %d %d %d %d %d %d %d %d %d %d", &a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6],
                       &a[7], &a[8], &a[9], &a[10]) == 11;
}

const CCounsellorRecord* CCounsellorManager::GetCounsellor(int nPos) const {
    for (const CCounsellorRecord& record : m_setCounsellor)
        if (IsCounsellorType(&record, nPos)) return &record;
    return nullptr;
}

CCounsellorRecord* CCounsellorManager::GetCounsellor(int nPos) {
    // Casting const away is sound here, since this overload runs only on a non-const manager.
    return const_cast<CCounsellorRecord*>(static_cast<const CCounsellorManager*>(this)->GetCounsellor(nPos));
}

void CCounsellorManager::SetCounsellor(const CCounsellorRecord& record) {
    // The match is by position, not by item or full code: a record with code 31 replaces one with
    // code 30. This keeps one counsellor per position, which AddCounsellor does not check.
    if (CCounsellorRecord* pOld = GetCounsellor(static_cast<int>(record.nPosCode / 10)))
        *pOld = record;
    else
        AddCounsellor(record);
}

void CCounsellorManager::UpdateCreature(const CCounsellorRecord& record) {
    if (CCounsellorRecord* pOld = FindCreature(record.idItem))
        *pOld = record;
    else
        AddCreature(record);
    PostCmd(1468, static_cast<DWORD>(-2));
}

void CCounsellorManager::SetTeleportCounters(int nCount, int nUsed) {
    m_nTeleportCount = nCount;
    m_nTeleportUsed = nUsed;
    if (nUsed == 0) m_dwClockStart = timeGetTime();
}

BOOL CCounsellorManager::GetTeleportUses(int* pLeft, int* pLimit) {
    const platform::data::CCounsellorInfo* pRow = FindRow(2);
    if (!pRow) return FALSE;
    int nLeft = pRow->nUseLimit - m_nTeleportUsed;
    int nLimit = pRow->nUseLimit;
    // A limit of 1000 or more means unlimited in CanTeleport too; 99 fits the two digits of the
    // clock display.
    if (nLimit > 999) nLeft = nLimit = 99;
    if (pLeft) *pLeft = nLeft;
    if (pLimit) *pLimit = nLimit;
    return TRUE;
}

int CCounsellorManager::GetClockFrame(int nFrames) const {
    if (nFrames <= 0) return 0;
    const float fFrameTime = 180000.0f / static_cast<float>(nFrames);
    // The unsigned difference stays right when timeGetTime wraps. With 36 frames each lasts 5000
    // ms, so 12,000 ms after the start the frame is 2.
    const int nFrame = static_cast<int>(static_cast<float>(timeGetTime() - m_dwClockStart) / fFrameTime);
    return nFrame < nFrames ? nFrame : nFrames;
}

void CCounsellorManager::CountCounsellors(int* pAppointed, int* pOpen) const {
    int nAppointed = 0, nOpen = 0;
    for (int nPos = 1; nPos <= 11; ++nPos) {
        const int nState = GetPositionText(nPos, nullptr);
        nAppointed += nState == 3;
        nOpen += nState == 2 || nState == 3;
    }
    if (pAppointed) *pAppointed = nAppointed;
    if (pOpen) *pOpen = nOpen;
}

// Appends three pairs in the order 3, 4, 5 without clearing the vector; an unappointed position
// still gets its pair, so the index tells the position.
void CCounsellorManager::GetBattleBonuses(std::vector<std::pair<int, int>>& vecOut) {
    for (int nPos : {3, 4, 5}) {
        const CCounsellorRecord* pRecord = GetCounsellor(nPos);
        const platform::data::CCounsellorInfo* pRow = FindRow(nPos);
        if (GetPositionText(nPos, nullptr) == 3 && pRecord)
            vecOut.emplace_back(static_cast<int>(pRecord->nValue / 100), pRow ? pRow->nValue : 0);
        else
            vecOut.emplace_back(-1, 0);
    }
}

int CCounsellorManager::GetBonusCount() {
    int nAppointed = 0;
    CountCounsellors(&nAppointed, nullptr);
    for (int nPos : {10, 11}) nAppointed -= GetPositionText(nPos, nullptr) == 3;
    // With positions 1, 3 and 4 appointed and row values 2 and 3 for the latter two, the result is
    // 3 + 5 = 8.
    for (int nPos : {3, 4, 5}) {
        const platform::data::CCounsellorInfo* pRow = FindRow(nPos);
        if (pRow && GetPositionText(nPos, nullptr) == 3) nAppointed += pRow->nValue;
    }
    return nAppointed;
}

BOOL CCounsellorManager::IsPositionUsable(int nPos) const {
    const int nState = GetPositionText(nPos, nullptr);
    if (nState != 2 && nState != 3) return FALSE;
    // The battle positions fill in order, so 4 and 5 depend on the ones before them.
    const bool bThree = GetPositionText(3, nullptr) == 3;
    if (nPos == 4) return bThree;
    if (nPos == 5) return bThree && GetPositionText(4, nullptr) == 3;
    return TRUE;
}

BOOL CCounsellorManager::AreOpenPositionsFilled() const {
    // Only state 2 counts as unfilled; closed, unavailable and not yet open positions do not hold
    // the answer back.
    for (int nPos = 1; nPos <= 11; ++nPos)
        if (GetPositionText(nPos, nullptr) == 2) return FALSE;
    return TRUE;
}

CCounsellorManager* GetCounsellorManager() {
    static CCounsellorManager s_objMgr;
    return &s_objMgr;
}
