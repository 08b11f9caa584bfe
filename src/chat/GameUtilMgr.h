// The chat's small shared services: the history of notice cards, the guide
// hints of the first minute after a start time, the main window's five
// parameters, GM and PM names, and screen points on the map background.
#pragma once

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "platform/core/Types.h"

// A notice card: three numbers, a text, a number and a list of texts.
struct CCardRecord {
    DWORD dwValue[3] = {};
    char szText[256] = {};
    DWORD dwValue2 = 0;
    std::vector<std::string> vecText;
};

class CGameUtilMgr {
public:
    virtual ~CGameUtilMgr() = default;
    // Copies the record to the front of the history; the new count.
    virtual int AddCard(const CCardRecord& record);
    virtual int GetCardAmount() const { return static_cast<int>(m_dqCard.size()); }
    // Null outside 0 .. count - 1; 0 is the newest.
    virtual const CCardRecord* GetCard(int nIndex) const;
    virtual void SetStartTime(DWORD dwMs) { m_dwStartTime = dwMs; }
    DWORD GetStartTime() const { return m_dwStartTime; }
    // The guide hints, each posted once as 1126 (id, value); every frame.
    virtual void Process();
    // Worn items whose next type (id + 10) exists and the hero's level allows.
    virtual int CountUpgradableEquipment() const;
    virtual void SetParam5(int a, int b, int c, int d, int e);
    virtual void SetParam3(int a, int b, int c);
    virtual void GetParam5(int* a, int* b, int* c, int* d, int* e) const;
    virtual void GetParam3(int* a, int* b, int* c) const;
    // TRUE when the name holds "[GM]" or "[PM]"; FALSE for a null name.
    static BOOL IsGmOrPm(const char* pszName) {
        return pszName && (std::strstr(pszName, "[GM]") || std::strstr(pszName, "[PM]"));
    }
    // The current map's background position of a screen point.
    virtual void ScreenToBg(POINT* pOut, int x, int y) const;
    // Empties the history and resets the hint timing and flags.
    virtual void ClearCards();
    unsigned long long GetHintFlags() const { return m_ullHintFlags; }

private:
    std::deque<CCardRecord> m_dqCard;
    DWORD m_dwStartTime = 0;
    unsigned long long m_ullHintFlags = 0;
    int m_anParam[5] = {};
};

CGameUtilMgr* GetGameUtilMgr();
