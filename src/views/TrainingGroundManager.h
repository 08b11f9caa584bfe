// The training-ground roster manager: the roster's members, its key, the
// join value, the active flag and the training-ground requests.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"

class CTrainingGroundManager {
public:
    enum { MAX_MEMBERS = 1000 };
    struct CMember {
        DWORD idRole = 0;
        std::string strName;
        int nValue = 0;
        DWORD dwLow = 0;   // the packed value mod 10000
        DWORD dwHigh = 0;  // (the packed value / 10000) mod 1000
    };

    // Back to the state before login.
    void Reset() { *this = CTrainingGroundManager{}; }
    void SetActive(int nActive) { m_nActive = nActive; }
    int IsActive() const { return m_nActive; }
    // The roster's key.
    void SetMode(DWORD dwMode) { m_dwMode = dwMode; }
    DWORD GetMode() const { return m_dwMode; }
    // The value of the last join.
    void SetValue(DWORD dwValue) { m_dwValue = dwValue; }
    DWORD GetValue() const { return m_dwValue; }
    void ClearMembers() { m_vecMember.clear(); }
    // The newest members past MAX_MEMBERS are not kept.
    void AddMember(const CMember& member) {
        if (m_vecMember.size() < MAX_MEMBERS) m_vecMember.push_back(member);
    }
    const std::vector<CMember>& GetMembers() const { return m_vecMember; }

    // The requests: the roster (242), the two with a value (244, 248), the
    // join (245: the second value as the text) and the bare ones (243, 246,
    // 247, 250, 251).
    static void QueryRoster(DWORD dwData);
    static void SendRequest(int nAction, DWORD dwData = 0);
    static void SendJoin(DWORD dwFirst, int nSecond);

private:
    int m_nActive = 0;
    DWORD m_dwMode = 0;
    DWORD m_dwValue = 0;
    std::vector<CMember> m_vecMember;
};

inline CTrainingGroundManager* GetTrainingGroundManager() {
    static CTrainingGroundManager s_objMgr;
    return &s_objMgr;
}
