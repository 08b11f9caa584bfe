// The guidance manager: instruction between players (the hero's allowance,
// its timer, the syndicate allowance, marks and effects on players in view,
// the instructed hero's bonus stock), the packed progress of the recommended
// activities, and a few values other windows park here.
#pragma once

#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "platform/core/Types.h"
#include "role/RoleId.h"

class CRole;
namespace platform::data {
struct CGuideInfo;
}
using CGuideItemInfo = platform::data::CGuideInfo;

// The variants of one record id of the guide table, in table order.
struct CGuideItemGroup {
    std::vector<const CGuideItemInfo*> vecItem;
};

class CGuideManager {
public:
    CGuideManager();
    // The state refresh of command 3933; nothing more is asked of it.
    void RefreshGuideState() {}
    // Guides left: 15 less those done less text 290157 read as a number.
    int GetRemainingGuides() const { return 15 - m_nGuidesDone - GameTextNumber(290157); }
    int m_nGuidesDone = 0;

    // Tracked value 0; posts 1895.
    void ClearTrackedValue();
    void SetOperateFlag(BYTE ucFlag) { m_ucOperateFlag = ucFlag; }
    BYTE GetOperateFlag() const { return m_ucOperateFlag; }
    void SetTrackedValue(int nValue) { m_nTrackedValue = nValue; }
    int GetTrackedValue() const { return m_nTrackedValue; }
    void Reset();
    // Per frame: the delayed effect, the guide timer, the bonus decay, the marks.
    void Process();
    int GetGuideMode() const { return m_nGuideMode; }
    // The guide layer's top offset: windows placed under the creature bar move down by it.
    void SetTopOffset(int nOffset) { m_nTopOffset = nOffset; }
    int GetTopOffset() const { return m_nTopOffset; }
    int m_nTopOffset = 0;
    void SetGuideMode(int nMode) { m_nGuideMode = nMode; }
    void SetGuideValue(DWORD dwValue) { m_dwGuideValue = dwValue; }
    // Operation 0 sets the bits, 1 clears them, any other changes nothing.
    void SetFlags(DWORD dwBits, int nOperation) {
        if (nOperation == 0) m_dwFlags |= dwBits;
        else if (nOperation == 1) m_dwFlags &= ~dwBits;
    }
    BOOL TestFlags(DWORD dwBits) const { return (m_dwFlags & dwBits) != 0; }
    DWORD GetGuideValue() const { return m_dwGuideValue; }
    // The extra allowance of the hero's VIP level and nobility rank.
    void GetExtraGuideValues(int& nVipPart, int& nNobilityPart) const;
    void RemoveName(const char* pszName);
    void SetSynGuideCount(int nCount) { m_nSynGuideCount = nCount; }
    int GetSynGuideCount() const { return m_nSynGuideCount; }
    // Syndicate members the hero may still instruct this period.
    int GetSynGuideRemain() const;
    // The guidance count of the hero's syndicate level: level - 1, 0 below
    // level 2.
    int GetSynLevelValue() const;
    void ClearNames() { m_vecName.clear(); }
    void AddName(const char* pszName) {
        if (pszName && pszName[0]) m_vecName.emplace_back(pszName);
    }
    std::string GetName(int nIndex) const {
        return nIndex >= 0 && nIndex < GetNameAmount() ? m_vecName[static_cast<size_t>(nIndex)] : std::string();
    }
    int GetNameAmount() const { return static_cast<int>(m_vecName.size()); }
    BOOL HasName(const char* pszName) const;
    // The client-data string of a number; empty when there is none.
    static const char* GetClientString(DWORD idText);
    OBJID GetTargetId() const { return m_idTarget; }
    OBJID GetInstructorId() const { return m_idInstructor; }
    void SetGuideInfo(DWORD dwLow, DWORD dwHigh, int nValue, const char* pszName);
    void GetGuideInfo(DWORD& dwLow, DWORD& dwHigh, int& nValue, std::string& strName) const;
    // Restarts the decay.
    void SetBonusStock(int nStock);
    int GetBonusStock() const { return m_nBonusStock; }
    // The projected effect of the bonus stock.
    void GetStudentInfo(UI64& u64Amount, int& nMinutes, float& fLevels) const;
    void StartGuideTimer(int nSeconds);
    int GetGuideTimerSecs() const { return m_nTimerSecs; }
    // Mode 0: the hero is at least the configured levels above the role;
    // mode 1: also of the hero's syndicate and not instructed yet.
    BOOL CanBeGuide(CRole* pRole, int nMode);
    void SendInstruct(OBJID idRole);
    void SendSynInstruct(OBJID idRole);
    void SendGuideQuery();
    void PlayInstruct(OBJID idInstructor, OBJID idTarget);

    // The recommendation lists (records of the client data's guide table):
    // done, available (the hero meets every condition now), locked, and the
    // combined list of the available records followed by the done ones.
    using GuideList = std::vector<const CGuideItemInfo*>;
    int GetLockedAmount() const { return static_cast<int>(m_vecLocked.size()); }
    const CGuideItemInfo* GetLockedItem(int nIndex) const { return At(m_vecLocked, nIndex); }
    const GuideList& GetLockedList() const { return m_vecLocked; }
    int GetDoneAmount() const { return static_cast<int>(m_vecDone.size()); }
    const CGuideItemInfo* GetDoneItem(int nIndex) const { return At(m_vecDone, nIndex); }
    const GuideList& GetDoneList() const { return m_vecDone; }
    int GetAvailableAmount() const { return static_cast<int>(m_vecAvailable.size()); }
    const CGuideItemInfo* GetAvailableItem(int nIndex) const { return At(m_vecAvailable, nIndex); }
    const GuideList& GetAvailableList() const { return m_vecAvailable; }
    int GetCombinedAmount() const { return static_cast<int>(m_vecCombined.size()); }
    const CGuideItemInfo* GetCombinedItem(int nIndex) const { return At(m_vecCombined, nIndex); }
    BOOL HasCombinedItems() const { return !m_vecCombined.empty(); }
    // Turns of the award wheel left.
    int GetRemainCount() const;
    // The packed progress values; each rebuilds the lists.
    void SetMaskValue(int nValue);
    void SetDigitValue(int nValue);
    void SetNibbleValue(int nValue);
    void SetDigitOffset(int nOffset);
    int GetMaskValue() const { return m_nMaskValue; }
    int GetDigitValue() const { return m_nDigitValue; }
    int GetNibbleValue() const { return m_nNibbleValue; }
    int GetDigitOffset() const { return m_nDigitOffset; }
    // A decimal digit of the digit value (position 0 the lowest).
    int GetDigit(int nPosition) const;
    // A text of the string table by id (the numbered game texts).
    const char* GetTypeInfo(DWORD id) const;
    // The records 30400 to 30499 of the nibble-4 progress: what is left of
    // it, its record chosen again without a new value, and its removal.
    int GetSeries304Remain() const;
    void RefreshSeries304();
    void RemoveSeries304();
    BYTE IsMapChanging() const { return m_ucMapChanging; }
    void SetMapChanging(BYTE ucFlag) { m_ucMapChanging = ucFlag; }
    // The configured string of a number, or null.
    const char* GetStrData(int nNumber) const;
    void UpdateGuideMarks();
    void ProcessGuideTimer();
    void ProcessByInstruct();
    void ProcessBonusDecay();
    void SetInstructorId(OBJID id) { m_idInstructor = id; }
    void ClearGuideLists();
    // Decode one packed value into the lists (-1 adds nothing); each posts 3218.
    void LoadMaskSeries(int nValue);
    void LoadDigitSeries(int nValue);
    void LoadNibbleSeries(int nValue);

    // The availability test of a record; the first variant of a group whose
    // conditions hold (the corps-war and family flags aside); whether a time
    // code's window has begun (bStart) or has not ended.
    BOOL CheckGuideItem(const CGuideItemInfo* pItem) const;
    const CGuideItemInfo* PickGuideItem(const CGuideItemGroup* pGroup) const;
    void BuildCombinedList();
    BOOL CheckTimeCode(DWORD dwCode, bool bStart) const;
    // Read by the windows and the tests.
    DWORD GetFlags() const { return m_dwFlags; }

private:
    // The conditions of a record; the flags of the availability test only
    // with bAvailability.
    BOOL TestGuideItem(const CGuideItemInfo& item, bool bAvailability) const;
    // The variant of a record id that applies to the hero, or null.
    const CGuideItemInfo* PickRecord(DWORD idRecord) const;
    // Writes the record's status (the series plus done 2, available 4 or
    // locked 8) and appends it to that list; the list it went to.
    GuideList& FileGuideItem(const CGuideItemInfo& item, DWORD dwSeries, bool bDone);
    // Text 290157 while the toggle state is 0, else nibbles[5].
    int Series304Base() const;
    static const CGuideItemInfo* At(const GuideList& list, int nIndex) {
        return nIndex >= 0 && nIndex < static_cast<int>(list.size()) ? list[static_cast<size_t>(nIndex)] : nullptr;
    }

    BYTE m_ucOperateFlag = 0;
    int m_nTrackedValue = 0;
    DWORD m_dwFlags = 2;
    DWORD m_dwGuideValue = 0;
    int m_nGuideMode = 0;
    OBJID m_idTarget = 0;
    OBJID m_idInstructor = 0;
    int m_nSynGuideCount = 9999;
    DWORD m_dwInfoLow = 0;
    DWORD m_dwInfoHigh = 0;
    int m_nInfoValue = 0;
    std::string m_strInfoName;
    int m_nBonusStock = 0;
    int m_nRemainMinutes = 0;
    DWORD m_dwMinuteTime = 0;
    DWORD m_dwDecayTime = 0;
    DWORD m_dwByInstructStart = 0;
    BYTE m_ucByInstructPending = 0;
    int m_nTimerSecs = 0;
    DWORD m_dwTimerStart = 0;
    BYTE m_ucTimerRunning = 0;
    BYTE m_ucMapChanging = 0;
    std::vector<std::string> m_vecName;
    int m_nMaskValue = -1;
    int m_nDigitValue = -1;
    int m_nNibbleValue = -1;
    BYTE m_ucMaskBits[32] = {};
    BYTE m_ucDigits[10] = {};
    BYTE m_ucNibbles[8] = {};
    GuideList m_vecDone;
    GuideList m_vecLocked;
    GuideList m_vecAvailable;
    GuideList m_vecCombined;
    int m_nDigitOffset = -1;
};

CGuideManager* GetGuideManager();
