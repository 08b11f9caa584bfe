// The leave-messages other players left for the hero, in arrival order, the
// relation class of a sender, whether the hero may leave one for a name,
// the sending, and one pending name and text pair of the server. The
// manager owns the records and releases those it removes.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "role/RoleId.h"

class CLeaveMsg;

class CLeaveMsgManager {
public:
    CLeaveMsgManager() = default;
    CLeaveMsgManager(const CLeaveMsgManager&) = delete;
    CLeaveMsgManager& operator=(const CLeaveMsgManager&) = delete;

    // Class arguments lie in 1 (friend), 2 (business partner), 3 (contact)
    // and 4 (anybody else); any other class gives 0, null or no change.
    virtual int GetAmount() const { return static_cast<int>(m_setMsg.size()); }
    virtual int GetAmountByName(const char* pszName) const;
    virtual int GetAmountByNameClass(const char* pszName, int nClass) const;
    virtual CLeaveMsg* GetByName(const char* pszName, int n) const;
    virtual CLeaveMsg* GetByNameClass(const char* pszName, int n, int nClass) const;
    virtual void RemoveAllByName(const char* pszName);
    virtual int RemoveByName(const char* pszName, int n);
    virtual void RemoveAllByNameClass(const char* pszName, int nClass);
    virtual int RemoveByNameClass(const char* pszName, int n, int nClass);
    virtual BOOL HasClass(int nClass) const;
    virtual CLeaveMsg* GetLast() const { return m_setMsg.empty() ? nullptr : m_setMsg.back(); }
    // The manager owns the record from then on. Null is ignored.
    virtual void Add(CLeaveMsg* pMsg);
    virtual void Clear();
    // Relations always; anybody else from the level-limit table's
    // "LeaveMessage_NoFriend_MinLevel" (50 without the key).
    virtual BOOL CanLeaveMessage(const char* pszName) const;
    virtual BOOL IsOnline(const char* pszName) const;
    virtual void Nothing() {}
    // 1 friend, 2 partner, 3 contact, 4 anybody else, 0 for no name.
    virtual int GetRelationClass(const char* pszName) const;
    // Kept only when neither is null nor empty.
    virtual void SetPendingPair(const char* pszName, const char* pszText);
    // Both strings with their terminators, cut to the buffers.
    virtual int GetPendingPair(char* pszName, int nNameSize, char* pszText, int nTextSize) const;
    // An off-line friend or partner (either list) gets the text on 2110.
    virtual void SendToFriend(OBJID id, const char* pszText, int nKind);
    virtual void SendByName(const char* pszName, const char* pszText);
    // Command 4008 with the text as data child 0.
    virtual void PostLeaveMsgData(const char* pszText);
    // Offers the player a leave message to the name (command 694 with it).
    virtual void OpenLeaveMsg(const char* pszName);
    virtual ~CLeaveMsgManager() { Clear(); }

    // Names the relation windows know (the location-code question).
    int IsKnownName(const char* pszName) const { return pszName && m_setKnown.count(pszName) ? 1 : 0; }
    void AddKnownName(const char* pszName) {
        if (pszName) m_setKnown.insert(pszName);
    }

private:
    std::vector<CLeaveMsg*> m_setMsg;
    std::string m_strPendingName;
    std::string m_strPendingText;
    std::set<std::string> m_setKnown;
};

CLeaveMsgManager* GetLeaveMsgManager();
