// The server delay probe. So far: the open target-pick request it keeps, the
// account and server of the last account request, and the route choice of
// the two-route hand-over.
#pragma once

#include <map>
#include <string>

#include "network/TargetPickRequest.h"
#include "views/DeferredHeroAction.h"

// Screenshots of the print key: the picture, then command 5001.
class CScreenShotHelper {
public:
    void Take();
    int m_nTaken = 0;
};

class CServerDelayProbe {
public:
    CServerDelayProbe() { m_targetPick.Clear(); }
    virtual ~CServerDelayProbe() = default;
    CServerDelayProbe(const CServerDelayProbe&) = delete;
    CServerDelayProbe& operator=(const CServerDelayProbe&) = delete;

    CTargetPickRequest& GetTargetPickRequest() { return m_targetPick; }

    // The selected server's MinDelay (ms; 0 = no limit).
    virtual void SetDelayLimit(int nLimit) { m_nDelayLimit = nLimit; }
    int GetDelayLimit() const { return m_nDelayLimit; }

    // The group and server of the account request, and its account name.
    void SetServer(int nGroup, int nServer) {
        m_nGroup = nGroup;
        m_nServer = nServer;
    }
    void SetAccount(const char* pszAccount) { m_strAccount = pszAccount ? pszAccount : ""; }
    int GetGroup() const { return m_nGroup; }
    int GetServer() const { return m_nServer; }
    const std::string& GetAccount() const { return m_strAccount; }

    // Which of two routes to a game server to take: 1 the first, 2 the second.
    // Until delays are measured the answer is the one set (1 at first).
    int Measure(const char* pszAddr, int nPort, const char* pszAddr2, int nPort2);
    void SetMeasureAnswer(int nAnswer) { m_nMeasureAnswer = nAnswer; }
    // Sends the measured delays to the server (2514).
    void SendProbeReport();
    // The state a return to the login screen clears: the delays and the
    // target-pick request.
    void ClearState() {
        for (DWORD& dwDelay : m_dwDelay) dwDelay = 0;
        m_targetPick.Clear();
    }
    DWORD GetDelay(int nIndex) const { return nIndex >= 0 && nIndex < 3 ? m_dwDelay[nIndex] : 0; }
    CScreenShotHelper& GetScreenShotHelper() { return m_objScreenShot; }

    // The hot-key table: (key, modifiers Shift 1 + Ctrl 2 + Alt 4) to a
    // function number 1 to 21; 0 for a key without one.
    int GetHotKeyFunction(int vk, int nModifiers) const {
        auto it = m_mapHotKey.find(vk * 8 + nModifiers);
        return it == m_mapHotKey.end() ? 0 : it->second;
    }
    void SetHotKey(int vk, int nModifiers, int nFunction) { m_mapHotKey[vk * 8 + nModifiers] = nFunction; }
    void ClearHotKeys() { m_mapHotKey.clear(); }

    // The hero's cast deferred by its current action.
    CDeferredHeroAction& GetDeferredHeroAction() { return m_deferred; }

private:
    int m_nDelayLimit = 0;
    CTargetPickRequest m_targetPick;
    int m_nGroup = 0;
    int m_nServer = 0;
    std::string m_strAccount;
    int m_nMeasureAnswer = 1;
    DWORD m_dwDelay[3] = {};
    std::map<int, int> m_mapHotKey;
    CScreenShotHelper m_objScreenShot;
    CDeferredHeroAction m_deferred;
};

// The singleton, created on first use.
CServerDelayProbe* GetServerDelayProbe();
