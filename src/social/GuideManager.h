// The guide manager: the guide-search modes and the guide rules for roles.
#pragma once

#include <set>
#include <string>

#include "platform/core/Types.h"
#include "role/RoleId.h"

class CRole;

class CGuideManager {
public:
    // TRUE when any of the bits is set (4 and 8: the two guide-search modes).
    BOOL TestFlags(DWORD dwBits) const { return (m_dwFlags & dwBits) != 0; }
    void SetFlags(DWORD dwFlags) { m_dwFlags = dwFlags; }
    // Operation 0 sets the bits, 1 clears them.
    void SetFlags(DWORD dwBits, int nOperation) {
        if (nOperation == 1) m_dwFlags &= ~dwBits;
        else if (nOperation == 0) m_dwFlags |= dwBits;
    }
    DWORD GetFlags() const { return m_dwFlags; }
    // Set while the main window's operate mode is 14.
    void SetModeFlag(int nFlag) { m_nModeFlag = nFlag; }
    int GetModeFlag() const { return m_nModeFlag; }
    // Mode 0: the hero is at least the minimum levels above the role; mode 1:
    // also the same syndicate and the role's name not in the name list.
    BOOL CanBeGuide(CRole* pRole, int nMode);
    BOOL HasName(const char* pszName) const { return pszName && m_setName.count(pszName) ? TRUE : FALSE; }
    // The guide names; past MAX_NAMES no more are kept.
    enum { MAX_NAMES = 1000 };
    void AddName(const char* pszName) {
        if (pszName && m_setName.size() < MAX_NAMES) m_setName.insert(pszName);
    }
    void RemoveName(const char* pszName) { if (pszName) m_setName.erase(pszName); }
    void ClearNames() { m_setName.clear(); }
    size_t GetNameAmount() const { return m_setName.size(); }
    // The count of guide names the server gave.
    void SetNameCount(int nCount) { m_nNameCount = nCount; }
    int GetNameCount() const { return m_nNameCount; }
    // The guide timer: its value, running flag and start time (timeGetTime).
    void StartGuideTimer(DWORD dwValue);
    DWORD GetTimerValue() const { return m_dwTimerValue; }
    BOOL IsTimerRunning() const { return m_bTimerRunning; }
    DWORD GetTimerStart() const { return m_dwTimerStart; }
    void SetGuideMode(int nMode) { m_nGuideMode = nMode; }
    int GetGuideMode() const { return m_nGuideMode; }
    void SetGuideTarget(DWORD dwFirst, DWORD dwSecond) {
        m_dwTarget[0] = dwFirst;
        m_dwTarget[1] = dwSecond;
    }
    DWORD GetGuideTarget(int nIndex) const { return nIndex == 0 || nIndex == 1 ? m_dwTarget[nIndex] : 0; }
    // The guide's role the notices name.
    void SetGuideRole(OBJID idRole) { m_idGuideRole = idRole; }
    OBJID GetGuideRoleId() const { return m_idGuideRole; }
    // The guide record's 64-bit value and its number.
    void SetGuideRecord(unsigned long long u64Value, int nValue) {
        m_u64RecordValue = u64Value;
        m_nRecordValue = nValue;
    }
    unsigned long long GetRecordValue() const { return m_u64RecordValue; }
    int GetRecordNumber() const { return m_nRecordValue; }
    // The guide requests: the query (149), the two with a value (150, 151)
    // and the names (152).
    static void SendGuideQuery();
    static void SendGuideRequest(int nAction, DWORD dwData);
    static void QueryGuideNames();
    // The switch that keeps the hero's creatures out of the focus.
    BYTE GetPetFocusSwitch() const { return m_ucPetFocus; }
    void SetPetFocusSwitch(BYTE uc) { m_ucPetFocus = uc; }
    // A decimal digit of the packed value (position 0 is the lowest).
    int GetDigit(int nPosition) const;
    void SetDigits(DWORD dwValue) { m_dwDigits = dwValue; }
    // The guide lock byte: while its low byte is set the hero may not move or cast.
    int GetGuideLevel() const { return m_nGuideLevel; }
    // The guide id word (its hundreds name the guide the hints point to).
    DWORD GetGuideId() const { return m_dwGuideId; }
    void SetGuideId(DWORD dwId) { m_dwGuideId = dwId; }
    void SetGuideLevel(int nLevel) { m_nGuideLevel = nLevel; }
    // The guide values the attribute updates carry (kinds 54 to 59 and 72).
    void SetGuideValue(int nKind, DWORD dwValue);
    DWORD GetGuideValue(int nKind) const;
    int GetGuideCount() const { return m_nGuideCount; }
    void SetGuideCount(int nCount) { m_nGuideCount = nCount; }
    int GetGuideState() const { return m_nGuideState; }
    void SetGuideState(int nState) { m_nGuideState = nState; }
    BOOL IsGuideViewShown() const { return m_bViewShown; }
    void ShowGuideView() { m_bViewShown = TRUE; }
    // The per-login reset; posts command 1895.
    void Reset();
    void Process() {}

private:
    DWORD m_dwFlags = 0;
    BYTE m_ucPetFocus = 0;
    DWORD m_dwDigits = 0;
    int m_nGuideLevel = 0;
    DWORD m_dwGuideId = 0;
    int m_nModeFlag = 0;
    DWORD m_dwGuideValue[7] = {};
    int m_nGuideCount = 0;
    int m_nGuideState = 0;
    BOOL m_bViewShown = FALSE;
    std::set<std::string> m_setName;
    int m_nNameCount = 0;
    DWORD m_dwTimerValue = 0;
    BOOL m_bTimerRunning = FALSE;
    DWORD m_dwTimerStart = 0;
    int m_nGuideMode = 0;
    DWORD m_dwTarget[2] = {};
    OBJID m_idGuideRole = 0;
    unsigned long long m_u64RecordValue = 0;
    int m_nRecordValue = 0;
};

CGuideManager* GetGuideManager();
