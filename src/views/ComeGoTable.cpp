/*
 * Reads the show catalogue line by line and keeps actions and effects apart, each in a deque in
 * file order with a map from key to position. Lookups by key go through the map, lookups by index
 * straight to the deque. Arrival and departure counts are worked out on demand and kept until
 * Clear. Record pointers handed out stay valid until Clear, which a successful Load also calls.
 */
#include "views/ComeGoTable.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/BaseFunc.h"
#include "base/IniLineReader.h"
#include "messages/MsgStringAction.h"

namespace {

constexpr const char* kComeGoFile = "./ini/SpecialComeGo.ini";
constexpr size_t kComeGoFields = 7;

// A state outside 0 to 2 counts as 0, shown at both arrival and departure.
DWORD ComeGoState(int nState) { return nState >= 0 && nState <= 2 ? static_cast<DWORD>(nState) : 0; }

}  // namespace

void CSpecialComeGoTable::Load() {
    // Counted before the file is opened, so a failed attempt counts too.
    ++m_nLoads;
    CIniLineReader reader;
    if (!reader.OpenFile(kComeGoFile, CIniLineReader::MODE_PLAIN)) return;
    Clear();
    char szLine[CIniLineReader::LINE_BUFFER];
    bool bInLongLine = false;  // a line longer than the buffer is skipped whole
    int nRead = 0;
    while ((nRead = reader.ReadLine(szLine, sizeof szLine)) > 0) {
        // A read that fills the buffer without a newline is a piece of a longer line. A shorter
        // read without one is the file's last line and is still used.
        const bool bWhole = szLine[nRead - 1] == '\n' || nRead < static_cast<int>(sizeof szLine) - 1;
        // The closing piece of a long line looks whole by itself, so the flag from the piece
        // before decides that it is skipped too.
        const bool bSkip = bInLongLine || !bWhole;
        bInLongLine = !bWhole;
        if (bSkip) continue;
        szLine[std::strcspn(szLine, "\r\n")] = '\0';
        ReadLine(szLine);
    }
}

void CSpecialComeGoTable::ReadLine(const char* pszLine) {
    // The length test comes first so that looking at the second character is valid.
    if (std::strlen(pszLine) < 3 || pszLine[0] == ';' || pszLine[0] == '/' || pszLine[1] == '/') return;
    std::vector<std::string> vecField;
    if (SplitText(pszLine, vecField, ' ') != static_cast<int>(kComeGoFields)) return;
    const int nKind = std::atoi(vecField[0].c_str());
    const int nId = std::atoi(vecField[1].c_str());
    // Text that is no number reads as 0, so a bad kind is dropped here. Leaving out the largest
    // int keeps each key between 1 and 2147483647.
    if ((nKind != 1 && nKind != 2) || nId < 0 || nId == 2147483647) return;
    const DWORD dwKey = static_cast<DWORD>(nId) + 1;
    const DWORD dwState = ComeGoState(std::atoi(vecField[4].c_str()));
    const DWORD dwPrice1 = static_cast<DWORD>(std::atoi(vecField[5].c_str()));
    const DWORD dwPrice2 = static_cast<DWORD>(std::atoi(vecField[6].c_str()));
    // The line "1 5 Wave 120 1 100 200" gives an action with key 6, name "Wave", value 120, state
    // 1 and prices 100 and 200.
    if (nKind == 1) {
        const ComeGoAction record{dwKey, vecField[2], static_cast<DWORD>(std::atoi(vecField[3].c_str())), dwPrice1,
                                  dwPrice2, dwState};
        auto it = m_mapAction.find(dwKey);
        if (it != m_mapAction.end()) {
            // A repeated key replaces the record in place, so it keeps its first position and the
            // stored indices stay right.
            m_deqAction[it->second] = record;
        } else {
            m_mapAction[dwKey] = m_deqAction.size();
            m_deqAction.push_back(record);
        }
    } else {
        const ComeGoEffect record{dwKey, vecField[2], vecField[3], dwPrice1, dwPrice2, dwState};
        auto it = m_mapEffect.find(dwKey);
        if (it != m_mapEffect.end()) {
            m_deqEffect[it->second] = record;
        } else {
            m_mapEffect[dwKey] = m_deqEffect.size();
            m_deqEffect.push_back(record);
        }
    }
}

void CSpecialComeGoTable::Clear() {
    m_mapAction.clear();
    m_deqAction.clear();
    m_mapEffect.clear();
    m_deqEffect.clear();
    // The counts must go with the records, because CountOf trusts any count that is not zero.
    m_nActionArrival = m_nEffectArrival = m_nActionDeparture = m_nEffectDeparture = 0;
}

const ComeGoAction* CSpecialComeGoTable::FindAction(DWORD dwKey) const {
    auto it = m_mapAction.find(dwKey);
    return it == m_mapAction.end() ? nullptr : &m_deqAction[it->second];
}

const ComeGoEffect* CSpecialComeGoTable::FindEffect(DWORD dwKey) const {
    auto it = m_mapEffect.find(dwKey);
    return it == m_mapEffect.end() ? nullptr : &m_deqEffect[it->second];
}

const ComeGoAction* CSpecialComeGoTable::GetActionByIndex(int nIndex) const {
    return nIndex >= 0 && nIndex < static_cast<int>(m_deqAction.size()) ? &m_deqAction[static_cast<size_t>(nIndex)]
                                                                          : nullptr;
}

const ComeGoEffect* CSpecialComeGoTable::GetEffectByIndex(int nIndex) const {
    return nIndex >= 0 && nIndex < static_cast<int>(m_deqEffect.size()) ? &m_deqEffect[static_cast<size_t>(nIndex)]
                                                                          : nullptr;
}

// Records with state 0 count on both sides: states 0, 1, 2, 0 give 3 for arrival, 3 for departure
// and 4 in all.
template <typename Record>
int CSpecialComeGoTable::CountOf(const std::deque<Record>& deq, int nWhat, int& nArrival, int& nDeparture) {
    if (nWhat == AMOUNT_ALL) return static_cast<int>(deq.size());
    if (nWhat != AMOUNT_ARRIVAL && nWhat != AMOUNT_DEPARTURE) return 0;
    int& nCached = nWhat == AMOUNT_ARRIVAL ? nArrival : nDeparture;
    // Zero stands for "not counted yet", so a count that really is zero is simply worked out again
    // at each call.
    if (nCached == 0) {
        for (const Record& r : deq) nCached += IsShownAt(r.dwState, nWhat) ? 1 : 0;
    }
    return nCached;
}

BOOL CSpecialComeGoTable::IsShownAt(DWORD dwState, int nWhat) {
    if (nWhat == AMOUNT_ALL) return TRUE;
    // The states 1 and 2 have the same numbers as the arrival and departure questions, so they
    // compare directly.
    return dwState == 0 || dwState == static_cast<DWORD>(nWhat);
}

int CSpecialComeGoTable::GetActionAmount(int nWhat) {
    return CountOf(m_deqAction, nWhat, m_nActionArrival, m_nActionDeparture);
}

int CSpecialComeGoTable::GetEffectAmount(int nWhat) {
    return CountOf(m_deqEffect, nWhat, m_nEffectArrival, m_nEffectDeparture);
}

// The key is sent without a look into the catalogue. TRUE means the message was built and Send
// reported success.
BOOL CSpecialComeGoTable::RequestShow(int nKey) {
    char szText[32];
    std::snprintf(szText, sizeof szText, "%d %d", nKey, 0);
    CMsgStringAction msg;
    return msg.Create(STRACT_EFFECT_REQ415, szText, 0) && msg.Send();
}

CSpecialComeGoTable* GetSpecialComeGoTable() {
    static CSpecialComeGoTable s_objTable;
    return &s_objTable;
}
