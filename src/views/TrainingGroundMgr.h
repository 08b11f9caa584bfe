// The training ground: whether the hero is in it, the other players there
// with their cells (for the member list and the mini-map), a mode and a value
// the server sends, the training-ground character clicked last, and the
// player's training-ground requests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Types.h"

class CTrainingGroundMgr {
public:
    enum { MAX_MEMBERS = 1000 };
    struct CMember {
        DWORD idUser = 0;
        std::string strName;
        int nValue = 0;
        int nPosX = 0;
        int nPosY = 0;
    };

    void SendAction246();
    void SendAction251();
    BOOL IsActive() const { return m_bActive; }
    void SetActive(BOOL bActive) { m_bActive = bActive ? 1 : 0; }
    void SendAction250();
    // The value of the join answer: the magic type the hero practises (0 none).
    void SetValue(int nValue) { m_nValue = nValue; }
    int GetValue() const { return m_nValue; }
    // Takes the record (null is ignored); past MAX_MEMBERS it is freed.
    void AddMember(CMember* pMember);
    void ClearMembers() { m_vecMember.clear(); }
    void SetMode(int nMode) { m_nMode = nMode; }
    int GetMode() const { return m_nMode; }
    // Null for a negative or too large index.
    const CMember* GetMember(int nIndex) const;
    int GetMemberCount() const { return static_cast<int>(m_vecMember.size()); }
    void SendAction242(int nData);
    // The flags, the value, the mode and the character (the members stay).
    void Reset();
    void SendAction244(int nData);
    // The number goes as decimal text.
    void SendAction245(int nData, int nNumber);
    void SendAction243();
    void SendAction247();
    void SendAction248(int nData);
    void SetNpc(DWORD idNpc) { m_idNpc = idNpc; }
    DWORD GetNpc() const { return m_idNpc; }

private:
    static void Send(int nAction, int nData, const char* pszText = "");

    BYTE m_bActive = 0;
    std::vector<std::unique_ptr<CMember>> m_vecMember;
    int m_nValue = 0;
    int m_nMode = 0;
    DWORD m_idNpc = 0;
};

CTrainingGroundMgr* GetTrainingGroundMgr();
