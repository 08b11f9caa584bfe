// The leave-messages other players left for the hero, in arrival order. The
// manager owns the records and releases those it removes.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/core/Types.h"

class CLeaveMsg;

class CLeaveMsgManager {
public:
    CLeaveMsgManager() = default;
    CLeaveMsgManager(const CLeaveMsgManager&) = delete;
    CLeaveMsgManager& operator=(const CLeaveMsgManager&) = delete;
    ~CLeaveMsgManager() { Clear(); }

    // Appends the record; the manager owns it from then on. Null is ignored.
    void AddMsg(CLeaveMsg* pMsg);
    // 0 for a null or empty name, 1 a friend, 2 a friend of the second list,
    // 3 a contact, otherwise 4.
    int GetSenderKind(const char* pszName) const;
    // The newest record, or null.
    CLeaveMsg* GetLastMsg() const { return m_vecMsg.empty() ? nullptr : m_vecMsg.back(); }
    // Releases and removes every record of that sender (compared byte for byte).
    void RemoveBySender(const char* pszSender);
    void Clear();
    // The number of unread leave-messages.
    int GetAmount() const { return static_cast<int>(m_vecMsg.size()); }
    // Whether unread leave-messages wait (the kind is not told apart yet).
    int HasUnread(int /*nKind*/) const { return GetAmount() > 0; }
    // A leave-message the hero is about to send: two non-empty texts.
    void SetPending(const char* pszName, const char* pszWords);
    // Non-zero when the name is a known friend, contact or relation.
    int IsKnownName(const char* pszName) const {
        return pszName && m_setKnown.count(pszName) ? 1 : 0;
    }
    void AddKnownName(const char* pszName) {
        if (pszName)
            m_setKnown.insert(pszName);
    }

private:
    std::vector<CLeaveMsg*> m_vecMsg;
    std::string m_strPendingName;
    std::string m_strPendingWords;
    std::set<std::string> m_setKnown;
};

CLeaveMsgManager* GetLeaveMsgManager();
