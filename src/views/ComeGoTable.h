// The catalogue of arrival and departure shows of "./ini/SpecialComeGo.ini":
// show actions (kind 1) and show effects (kind 2) by key, in file order.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "platform/core/Types.h"

// State: 0 arrival and departure, 1 arrival only, 2 departure only.
struct ComeGoAction {
    DWORD dwKey;  // the file's id + 1
    std::string strName;
    DWORD dwValue3;
    DWORD dwPrice1;
    DWORD dwPrice2;
    DWORD dwState;
};

struct ComeGoEffect {
    DWORD dwKey;
    std::string strName;
    std::string strText;
    DWORD dwPrice1;
    DWORD dwPrice2;
    DWORD dwState;
};

class CSpecialComeGoTable {
public:
    enum { AMOUNT_ALL = 0, AMOUNT_ARRIVAL = 1, AMOUNT_DEPARTURE = 2 };

    // Reads the catalogue again; a file that cannot be opened changes nothing.
    void Load();
    void Clear();
    const ComeGoAction* FindAction(DWORD dwKey) const;
    const ComeGoEffect* FindEffect(DWORD dwKey) const;
    const ComeGoAction* GetActionByIndex(int nIndex) const;
    const ComeGoEffect* GetEffectByIndex(int nIndex) const;
    // All records, those shown at arrival (state 0 or 1) or at departure
    // (state 0 or 2); 0 for another question.
    int GetActionAmount(int nWhat);
    int GetEffectAmount(int nWhat);
    // TRUE when a record of the state counts for the question (0, 1 or 2).
    static BOOL IsShownAt(DWORD dwState, int nWhat);
    // Asks the server to show the entry of that key (string action 415 with "key 0").
    BOOL RequestShow(int nKey);
    // How many times the catalogue was read.
    int GetLoadCount() const { return m_nLoads; }

private:
    template <typename Record>
    static int CountOf(const std::deque<Record>& deq, int nWhat, int& nArrival, int& nDeparture);
    void ReadLine(const char* pszLine);

    std::map<DWORD, size_t> m_mapAction;
    std::deque<ComeGoAction> m_deqAction;
    std::map<DWORD, size_t> m_mapEffect;
    std::deque<ComeGoEffect> m_deqEffect;
    int m_nActionArrival = 0;
    int m_nEffectArrival = 0;
    int m_nActionDeparture = 0;
    int m_nEffectDeparture = 0;
    int m_nLoads = 0;
};

CSpecialComeGoTable* GetSpecialComeGoTable();
