// The creature counsellor: it answers the hero's queries 1..11 with a state
// (3 allows what asked) and holds creature items while it counsels them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Types.h"

namespace platform::data {
struct CCounsellorInfo;
}

// A counsellor record: one of the hero's creatures sent for this feature,
// or an appointed counsellor. The position code is position x 10 plus a
// digit (0: not appointed).
struct CCounsellorRecord {
    DWORD nPosCode = 0;
    DWORD idItem = 0;   // the creature item
    DWORD nValue2 = 0;
    DWORD nValue3 = 0;  // changed by action 7 of the list message
    BYTE ucFlag = 0;
    DWORD nValue = 0;   // the table key of most positions, the base of the shown values
    DWORD dwTime = 0;   // 0 when the server sends a value below 1, else its value + 360000
    BYTE ucLevel = 0;
    std::string strName;  // at most 15 bytes
};

// What a counsellor's bonus shows: the x offset, the picture, the value and
// whether it has a decimal and a percent sign; the point it is drawn at.
struct CCounsellorShow {
    int nX = 0;
    int nY = 0;
    int nOffsetX = 0;
    std::string strPicture;
    float fValue = 0.0f;
    BOOL bDecimal = FALSE;
    BOOL bPercent = FALSE;
};

class CCounsellorManager {
public:
    // Clears the teleport counters, starts the teleport clock and reads the
    // open flags of the eleven positions from text 127600.
    int Init();
    // The record's position code names the position: code / 10.
    static BOOL IsCounsellorType(const CCounsellorRecord* pRecord, int nPos) {
        return pRecord && static_cast<int>(pRecord->nPosCode / 10) == nPos;
    }
    // The hero's creatures sent for this feature, by creature item.
    void AddCreature(const CCounsellorRecord& record) { m_setCreature.push_back(record); }
    void RemoveCreature(DWORD idItem) { Remove(m_setCreature, idItem); }
    CCounsellorRecord* FindCreature(DWORD idItem) { return Find(m_setCreature, idItem); }
    // The creature list by index; null out of range.
    CCounsellorRecord* GetCounsellorByIndex(int nIndex) {
        return nIndex >= 0 && nIndex < GetCreatureAmount() ? &m_setCreature[static_cast<size_t>(nIndex)] : nullptr;
    }
    int GetCreatureAmount() const { return static_cast<int>(m_setCreature.size()); }
    void ClearCreatures() { m_setCreature.clear(); }
    // Replaces the fields of the creature of the record's item or appends
    // it; posts command 1468 with -2.
    void UpdateCreature(const CCounsellorRecord& record);
    // The appointed counsellors, at most one per position.
    void AddCounsellor(const CCounsellorRecord& record) { m_setCounsellor.push_back(record); }
    // Replaces the counsellor of the record's position, or appends it.
    void SetCounsellor(const CCounsellorRecord& record);
    void RemoveCounsellor(DWORD idItem) { Remove(m_setCounsellor, idItem); }
    void ClearCounsellors() { m_setCounsellor.clear(); }
    CCounsellorRecord* FindCounsellorByItem(DWORD idItem) { return Find(m_setCounsellor, idItem); }
    int GetCounsellorAmount() const { return static_cast<int>(m_setCounsellor.size()); }
    // The appointed counsellor of a position; null when none.
    CCounsellorRecord* GetCounsellor(int nPos);
    const CCounsellorRecord* GetCounsellor(int nPos) const;
    // The counsellor table row of the position's counsellor (FindRecordRow);
    // null without.
    const platform::data::CCounsellorInfo* FindRow(int nPos) const;
    // The teleport of position 2 to the cell: refusals are red chat lines
    // and answer FALSE; TRUE once the hero teleports.
    BOOL CanTeleport(int nPosX, int nPosY);
    // A cell of flag 32 or 128, or any cell of a map of type 0x1000, 0x10,
    // 0x80 or 0x400.
    BOOL IsBlockedCell(int nPosX, int nPosY);
    // While position 2 is appointed and the hero stands on a blocked cell:
    // the teleport clock and its uses ("left/limit").
    void ShowTeleportClock();
    // The position's name (text 127390 for an invalid position).
    const char* GetRankText(int nPos) const;
    // The bonus display of the counsellor (style 2: the offer pictures);
    // positions 3 to 8 without their row leave it empty. FALSE without a record.
    BOOL ShowCounsellorInfo(const CCounsellorRecord* pRecord, CCounsellorShow* pInfo, int nStyle) const;
    // Draws the appointed counsellor's value at the point: for positions 10
    // and 11 their picture and the value / 100 in digits, for the others the
    // bonus display (ShowCounsellorInfo, ShowCounsellorSign). Nothing
    // without a counsellor.
    void ShowCounsellorFace(int nPos, int nX, int nY, int nStyle) const;
    // Draws the bonus display at its point: the picture moved by its x
    // offset, then the sign, the digits, the point and, with the percent
    // flag, the percent sign, from the style's x and y offsets on, one
    // digit step apart. Nothing for positions 10 and 11, a zero value or a
    // style other than 0 to 2.
    void ShowCounsellorSign(int nPos, const CCounsellorShow* pInfo, int nStyle) const;
    // The position's caption and the signed bonus ("" for no record or code 0).
    const char* FormatValue(const CCounsellorRecord* pRecord);
    // The table row of a record (position 1 keyed by the level byte, at
    // most 99, while the value is at most 99; code 20 by the level byte).
    static const platform::data::CCounsellorInfo* FindRecordRow(const CCounsellorRecord& record);
    // The teleport's uses: count and used; 0 used restarts the clock.
    void SetTeleportCounters(int nCount, int nUsed);
    int GetTeleportUsed() const { return m_nTeleportUsed; }
    int GetTeleportCount() const { return m_nTeleportCount; }
    // The uses the teleport clock shows: left and limit, both 99 for a limit
    // above 999; FALSE without a teleport counsellor and its row.
    BOOL GetTeleportUses(int* pLeft, int* pLimit);
    // Over positions 1..11: state 3 counts as appointed and open, 2 as open.
    void CountCounsellors(int* pAppointed, int* pOpen) const;
    // Positions 3, 4, 5: (value / 100, row value) when appointed, else (-1, 0).
    void GetBattleBonuses(std::vector<std::pair<int, int>>& vecOut);
    // The appointed count, less one for each of positions 10 and 11 that is
    // appointed, plus the row values of the appointed battle positions.
    int GetBonusCount();
    // State 2 or 3; position 4 also needs 3 appointed, position 5 both 3 and 4.
    BOOL IsPositionUsable(int nPos) const;
    // FALSE while an open position waits for a counsellor (state 2).
    BOOL AreOpenPositionsFilled() const;
    // The clock's frame: one turn of the frames takes 180,000 ms from the
    // clock's start; after a turn the frame count itself.
    int GetClockFrame(int nFrames) const;
    // Whether position 1 to 11 is open (0 outside).
    int IsPositionOpen(int nPos) const { return nPos >= 1 && nPos <= 11 ? m_anOpen[nPos - 1] : 0; }
    // The position's state: 4 first for a closed position (also outside
    // 1..11), 0 for another position outside 1..11, 4 for 10 and 11; then by
    // the hero's level and role data key and the appointed counsellor: 0 not
    // available, 1 not yet open, 2 no counsellor, 3 appointed, 5 a creature
    // that cannot serve. The text, when given, takes the state's text.
    int GetPositionText(int nPos, std::string* pText) const;
    // The counsellor's two state values from the server; a second value of
    // 0 also keeps the time it came (timeGetTime).
    void SetState(int nFirst, int nSecond, DWORD dwNow) {
        m_nStateFirst = nFirst;
        m_nStateSecond = nSecond;
        if (nSecond == 0) m_dwStateTime = dwNow;
    }
    int GetStateFirst() const { return m_nStateFirst; }
    int GetStateSecond() const { return m_nStateSecond; }
    DWORD GetStateTime() const { return m_dwStateTime; }
    // Non-zero while the creature item serves as a counsellor.
    int HoldsItem(DWORD idItem) { return FindCounsellorByItem(idItem) ? 1 : 0; }
    // Back to the state before login.
    void Reset() { *this = CCounsellorManager{}; }

private:
    static CCounsellorRecord* Find(std::vector<CCounsellorRecord>& vec, DWORD idItem) {
        for (CCounsellorRecord& record : vec)
            if (record.idItem == idItem) return &record;
        return nullptr;
    }
    static void Remove(std::vector<CCounsellorRecord>& vec, DWORD idItem) {
        for (auto it = vec.begin(); it != vec.end(); ++it)
            if (it->idItem == idItem) {
                vec.erase(it);
                return;
            }
    }
    std::vector<CCounsellorRecord> m_setCreature;
    std::vector<CCounsellorRecord> m_setCounsellor;
    int m_nStateFirst = 0;
    int m_nStateSecond = 0;
    DWORD m_dwStateTime = 0;
    int m_anOpen[11] = {};
    std::string m_strValue;
    int m_nTeleportUsed = 0;
    int m_nTeleportCount = 0;
    DWORD m_dwClockStart = 0;
};

CCounsellorManager* GetCounsellorManager();
