/*
 * Counts, reads and marks the online members of a relation, whatever record type stands behind the
 * relation code. Reading and marking share the one switch in Visit: GetOnline passes an out member
 * and -1 for both marks, SetMarks passes the marks and no out member. CountOnline chooses the list
 * by the same codes, so a new relation needs a case in both switches. The marks are kept in the
 * hero's and the tutor's own records, so nothing is stored here.
 */
#include "ui/relations/InviteRelations.h"

#include "hero/Hero.h"
#include "social/FriendInfo.h"
#include "social/RoleListInfo.h"
#include "social/Tutor.h"

namespace invite {

namespace {

// A negative value keeps a mark, so 0 is a real value that clears it. The cast goes to the
// record's own mark type, which is why this is a template.
template <class Mark>
void Apply(Mark& picked, Mark& invited, int nPicked, int nInvited) {
    if (nPicked >= 0) picked = static_cast<Mark>(nPicked);
    if (nInvited >= 0) invited = static_cast<Mark>(nInvited);
}

// Reads the member at the index into out (when given), then sets the marks asked.
BOOL Visit(int nCode, int nIndex, Member* pOut, int nPicked, int nInvited) {
    CHero& hero = g_objHero;
    ITutor* pTutor = GetTutor();
    switch (nCode) {
        case REL_FRIEND:
        case REL_PARTNER: {
            CFriendInfo* p = hero.GetOnlineFriendByIndex(nIndex, nCode == REL_PARTNER ? 1 : 0);
            if (!p) return FALSE;
            // The copy comes before Apply, so out gets the marks as they were before the change.
            if (pOut) *pOut = Member{p->name, p->id, p->inviteMark, p->inviteMark2};
            Apply(p->inviteMark, p->inviteMark2, nPicked, nInvited);
            return TRUE;
        }
        case REL_CONTACT: {
            CContactInfo* p = hero.GetOnlineContactByIndex(nIndex);
            if (!p) return FALSE;
            if (pOut) *pOut = Member{p->name, p->id, p->inviteMark, p->inviteMark2};
            Apply(p->inviteMark, p->inviteMark2, nPicked, nInvited);
            return TRUE;
        }
        case REL_FAMILY: {
            CFamilyMemberInfo* p = hero.GetOnlineFamilyByIndex(nIndex);
            if (!p) return FALSE;
            if (pOut) *pOut = Member{p->szName, p->idRole, p->inviteMark, p->inviteMark2};
            Apply(p->inviteMark, p->inviteMark2, nPicked, nInvited);
            return TRUE;
        }
        case REL_TUTOR:
        case REL_FELLOW: {
            // Without a tutor object the record is null and the visit fails, which agrees with the
            // count of 0 in CountOnline.
            CRoleListInfo* p = !pTutor                 ? nullptr
                               : nCode == REL_TUTOR ? pTutor->GetOnlineKind4Or8Member(nIndex)
                                                    : pTutor->GetOnlineSectMember(nIndex);
            if (!p) return FALSE;
            if (pOut)
                *pOut = Member{p->szName, p->idRole, static_cast<int>(p->dwValue), static_cast<int>(p->dwValueNext)};
            Apply(p->dwValue, p->dwValueNext, nPicked, nInvited);
            return TRUE;
        }
        // REL_SPOUSE and REL_CUSTOM end here, as they have no member list to walk.
        default: return FALSE;
    }
}

}  // namespace

int CountOnline(int nCode) {
    CHero& hero = g_objHero;
    ITutor* pTutor = GetTutor();
    switch (nCode) {
        case REL_FRIEND: return hero.GetOnlineFriendAmount(0);
        case REL_PARTNER: return hero.GetOnlineFriendAmount(1);
        case REL_CONTACT: return hero.GetOnlineContactAmount();
        case REL_FAMILY: return hero.GetOnlineFamilyAmount();
        case REL_TUTOR: return pTutor ? pTutor->CountOnlineKind4And8() : 0;
        case REL_FELLOW: return pTutor ? pTutor->CountOnlineSect() : 0;
        default: return 0;
    }
}

BOOL GetOnline(int nCode, int nIndex, Member& out) { return Visit(nCode, nIndex, &out, -1, -1); }

void SetMarks(int nCode, int nIndex, int nPicked, int nInvited) { Visit(nCode, nIndex, nullptr, nPicked, nInvited); }

}  // namespace invite
