// The hero's contacts: an address book limited by the VIP level, ordered
// for display, with its single-flight detail question.
#include <algorithm>
#include <cstring>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "messages/MsgContactPerson.h"
#include "messages/MsgSocialKit.h"
#include "platform/core/Clock.h"
#include "role/GamePlayerSet.h"
#include "social/RelationRequestHelper.h"

namespace {

// Keeps contacts as heap records owned by m_dequeContact: AddContactRecord takes one in,
// DelContactPerson and ClearContacts delete them, and a pointer from the getters is good only as
// long as its record. Applying and accepting merely send a message; the list grows through
// AddContactRecord. The detail question is a small state machine: QueryContactInfo opens it and
// ProcessContactInfoQuery polls it until it is answered or times out.
constexpr int kContactRefusalKind = 8;
constexpr int kBlockingStatus = 65;
constexpr DWORD kContactQueryTimeout = 8000;

void SendContactMsg(WORD usAction, OBJID id, const char* pszName) {
    CMsgContactPerson msg;
    if (msg.Create(usAction, id, pszName ? pszName : "")) msg.Send();
}

void PostContactsChanged() {
    PostCmd(4020, 0);
    PostCmd(1451, 0);
}

// a before b: on-line ones by descending value, then on-line before
// off-line, then off-line ones by descending name bytes.
bool ContactBefore(const CContactInfo* a, const CContactInfo* b) {
    if (!a || !b) return false;
    if (a->online && b->online) return a->sortValue > b->sortValue;
    if ((a->online != 0) != (b->online != 0)) return a->online != 0;
    // Greater bytes come first, so among off-line contacts "Bo" (0x42) stands before "Al" (0x41).
    return std::memcmp(a->name, b->name, sizeof a->name) > 0;
}

}  // namespace

CContactInfo* CHero::GetContactPerson(OBJID id) const {
    if (id == 0) return nullptr;
    for (CContactInfo* pInfo : m_dequeContact)
        if (pInfo->id == id) return pInfo;
    return nullptr;
}

CContactInfo* CHero::GetContactByIndex(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetContactAmount()) return nullptr;
    // The index follows the current order of the deque, so sorting or deleting gives it another
    // contact.
    return m_dequeContact[static_cast<size_t>(nIndex)];
}

CContactInfo* CHero::GetContactByName(const char* pszName) const {
    if (!pszName) return nullptr;
    // The comparison is case-sensitive and bounded by the field, so a stored name that fills it
    // without a terminator is not read past its end.
    for (CContactInfo* pInfo : m_dequeContact)
        if (std::strncmp(pInfo->name, pszName, sizeof pInfo->name) == 0) return pInfo;
    return nullptr;
}

int CHero::GetContactCapacity() const {
    static const int s_nCapacity[] = {50, 80, 80, 80, 100, 100, 100};
    const int nLevel = static_cast<int>(GetVipInfo().dwLevel);
    // Levels outside the table use its ends: level 0 gives 50, level 2 gives 80, and level 9 is
    // clamped to 6 and gives 100.
    return s_nCapacity[std::clamp(nLevel, 0, 6)];
}

BOOL CHero::AddContactPerson(const char* pszName) {
    if (OpenXiuzhen()) return FALSE;
    if (GetContactByName(pszName)) return ShowRefusal(127333), FALSE;
    if (GetFriendByName(pszName, 0)) return ShowRefusal(127334), FALSE;
    if (TestStatusBit(kBlockingStatus)) return ShowRefusal(61090), FALSE;
    // A role that is not in the player set skips the refusal test, and the application goes out by
    // name alone.
    if (CPlayer* pRole = pszName ? ::GetPlayerSet().GetPlayerByName(pszName) : nullptr) {
        CRelationRequestHelper* pHelper = GetRelationRequestHelper();
        pHelper->ForgetRefusal(pRole->GetID(), kContactRefusalKind);
        if (pHelper->WasRefusedBy(pRole->GetID(), kContactRefusalKind)) {
            PostCmd(3013, pRole->GetID());
            return FALSE;
        }
    }
    // Tested again in AddContactRecord, because applying stores nothing and the list may fill up
    // before the record arrives.
    if (IsContactListFull()) return ShowRefusal(127335), FALSE;
    SendContactMsg(CONTACT_APPLY, 0, pszName);
    return TRUE;
}

BOOL CHero::AcceptContact(OBJID id) {
    if (id == GetID()) return ShowRefusal(61177), FALSE;
    if (id == 0) return FALSE;
    SendContactMsg(CONTACT_ADD, id, "");
    return TRUE;
}

BOOL CHero::RefuseContact(OBJID id) {
    if (id == 0) return FALSE;
    GetRelationRequestHelper()->SendRefusal(id, kContactRefusalKind);
    SendContactMsg(CONTACT_AGREE, id, "");
    return TRUE;
}

BOOL CHero::DelContactPerson(OBJID id, bool bSend) {
    if (id == 0) return FALSE;
    if (TestStatusBit(kBlockingStatus)) return ShowRefusal(61090), FALSE;
    auto it = std::find_if(m_dequeContact.begin(), m_dequeContact.end(), [id](const CContactInfo* p) { return p->id == id; });
    if (it == m_dequeContact.end()) return FALSE;
    // With bSend false the record goes from the local list without a message to the server.
    if (bSend) SendContactMsg(CONTACT_DEL, id, (*it)->name);
    // The name is read from the record, so the message and this line must come before the delete.
    msgsocial::Line(127348, {(*it)->name});
    delete *it;
    m_dequeContact.erase(it);
    PostContactsChanged();
    return TRUE;
}

BOOL CHero::AddContactRecord(CContactInfo* pInfo) {
    if (!pInfo) return FALSE;
    // On FALSE the record has not been stored, so it still belongs to the caller.
    if (IsContactListFull()) return ShowRefusal(127335), FALSE;
    m_dequeContact.push_back(pInfo);
    PostContactsChanged();
    return TRUE;
}

void CHero::ClearContacts() {
    for (CContactInfo* pInfo : m_dequeContact) delete pInfo;
    m_dequeContact.clear();
}

void CHero::SortContacts() { std::sort(m_dequeContact.begin(), m_dequeContact.end(), ContactBefore); }

void CHero::QueryContactInfo(OBJID id) {
    // One question at a time: while one is pending, a further call is dropped, not queued, even
    // for another id.
    if (m_bContactQueryPending) return;
    m_bContactQueryPending = TRUE;
    m_timeContactQuery = timeGetTime();
    m_idContactQuery = id;
    m_bContactQueryAnswered = FALSE;
    SendContactMsg(CONTACT_QUERY, id, "");
}

void CHero::ProcessContactInfoQuery() {
    if (!m_bContactQueryPending) return;
    if (m_bContactQueryAnswered) {
        const CContactInfo* pInfo = GetContactPerson(m_idContactQuery);
        const char* pszSyn = pInfo ? pInfo->GetSynName() : nullptr;
        if (pszSyn && pszSyn[0]) {
            m_bContactQueryPending = FALSE;
            PostCmd(1453, 0);
        }
        return;
    }
    // Reached only while no answer has come. After more than 8000 ms the question is closed, which
    // lets QueryContactInfo ask again.
    if (timeGetTime() - m_timeContactQuery > kContactQueryTimeout) {
        m_bContactQueryPending = FALSE;
        m_idContactQuery = 0;
        PostCmd(1454, 0);
    }
}

int CHero::GetOnlineContactAmount() const {
    return static_cast<int>(
        std::count_if(m_dequeContact.begin(), m_dequeContact.end(), [](const CContactInfo* p) { return p->online != 0; }));
}

CContactInfo* CHero::GetOnlineContactByIndex(int n) const {
    if (n < 0) return nullptr;
    // n counts down on on-line contacts alone, since && skips n-- for the others. With on-line,
    // off-line, on-line and n = 1, the first lowers n to 0 and the third is returned.
    for (CContactInfo* pInfo : m_dequeContact)
        if (pInfo->online != 0 && n-- == 0) return pInfo;
    return nullptr;
}

void CHero::ClearContactInviteMarks(bool bBoth) {
    for (CContactInfo* pInfo : m_dequeContact) {
        pInfo->inviteMark = 0;
        if (bBoth) pInfo->inviteMark2 = 0;
    }
}
