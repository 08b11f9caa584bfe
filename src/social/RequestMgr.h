// The requests other players made to the hero (team, trade, friends ...),
// kept by role id and kind until they are answered or settled.
#pragma once

#include <set>
#include <utility>

#include "platform/core/Types.h"
#include "role/RoleId.h"

class CRequestMgr {
public:
    // The hero the requests are made to; given with the hero's data.
    void SetOwner(OBJID idOwner) { m_idOwner = idOwner; }
    OBJID GetOwner() const { return m_idOwner; }
    // Records a request; non-zero when it is to be ignored (already pending).
    int AddRequest(OBJID idRole, int nKind) {
        if (IsRefused(idRole, nKind)) return 1;
        return m_setRequest.insert({idRole, nKind}).second ? 0 : 1;
    }
    void RemoveRequest(OBJID idRole, int nKind) { m_setRequest.erase({idRole, nKind}); }
    int GetAmount() const { return static_cast<int>(m_setRequest.size()); }
    BOOL HasRequest(OBJID idRole, int nKind) const { return m_setRequest.count({idRole, nKind}) != 0; }
    // Forgets every pending request and refusal.
    void Reset() {
        m_setRequest.clear();
        m_setRefused.clear();
    }

    // The request kinds this manager answers: 5 trade.
    enum { KIND_SYN_APPLY = 1, KIND_SYN_INVITE = 2, KIND_TRADE = 5 };
    // Accepts a pending request: the request leaves and the answer is sent
    // (trade: message 1056 action 1 with the role id).
    void SendAnswer(OBJID idRole, int nKind);
    // Refuses the role's requests of the kind from now on and tells the
    // server (trade: message 1056 action 18).
    void Refuse(OBJID idRole, int nKind);
    // Records the refusal without telling the server.
    void AddRefusal(OBJID idRole, int nKind) {
        if (m_setRefused.size() >= MAX_REFUSALS) m_setRefused.erase(m_setRefused.begin());
        m_setRefused.insert({idRole, nKind});
    }
    BOOL IsRefused(OBJID idRole, int nKind) const { return m_setRefused.count({idRole, nKind}) != 0; }

private:
    // At most this many refusals are kept; the first ones go.
    enum { MAX_REFUSALS = 500 };
    OBJID m_idOwner = 0;
    std::set<std::pair<OBJID, int>> m_setRequest;
    std::set<std::pair<OBJID, int>> m_setRefused;
};

CRequestMgr* GetRequestMgr();
