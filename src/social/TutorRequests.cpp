// What the tutor sends: castle-message requests (1032), action requests
// (1010) and the tutor board's messages (2041, 2042). Each answers whether
// it sent.
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "messages/MsgAction.h"
#include "messages/MsgCastle.h"
#include "messages/MsgTutor2041.h"
#include "messages/MsgTutor2042.h"
#include "role/GamePlayerSet.h"
#include "social/Tutor.h"

namespace {

// Builds a castle message with one optional data word and sends it. FALSE means Create refused and
// nothing went out; TRUE means Send was called, whose own outcome is not looked at.
BOOL SendShort(WORD usAction, DWORD dwData = 0) {
    CMsgCastle msg;
    if (!msg.Create(usAction, dwData)) return FALSE;
    msg.Send();
    return TRUE;
}

// The long form: value at 12, data at 24, second value at 8 and the tick.
BOOL SendLong(WORD usAction, DWORD dwValue, DWORD dwData, DWORD dwSecond) {
    CMsgCastle msg;
    // The three zeros only hold the places between the first value and the last two, so dwData and
    // dwSecond must stay the sixth and seventh arguments.
    if (!msg.Create(usAction, dwValue, 0, 0, 0, dwData, dwSecond)) return FALSE;
    msg.Send();
    return TRUE;
}

BOOL SendAction(int nAction, DWORD dwData) {
    CMsgAction msg;
    // The hero is always the acting role here; the role being addressed travels in dwData.
    if (!msg.Create(g_objHero.GetID(), 0, 0, 0, nAction, dwData)) return FALSE;
    msg.Send();
    return TRUE;
}

void SystemLine(int idText) { g_objChatMsgManager.AddMsgById(idText, 2005, 0xff0000); }

}  // namespace

BOOL ITutor::SendTutorAction107() { return SendShort(107); }

// Turns nWhich 0, 1 and 2 into actions 100, 101 and 102, and answers FALSE for anything else. Only
// the last uses a and b: nWhich 2 with a = 7 and b = 9 sends value 1, data 7 and second value 9.
BOOL ITutor::SendTutorAction101(int nWhich, DWORD a, DWORD b) {
    if (nWhich == 0) return SendShort(100);
    if (nWhich == 1) return SendShort(101);
    if (nWhich == 2) return SendLong(102, 1, a, b);
    return FALSE;
}

BOOL ITutor::SendTutorAction103() {
    // Emptied before the request goes out, so the old entries are gone even when the send fails.
    ClearRankList2();
    return SendShort(103);
}

BOOL ITutor::SendTutorAction104(OBJID idRole) { return idRole ? SendLong(104, idRole, 0, 0) : FALSE; }

BOOL ITutor::SendTutorAction106() { return SendShort(106); }

BOOL ITutor::SendTutorAction105() {
    ClearSect();
    return SendShort(105);
}

BOOL ITutor::SendTutorAction120(OBJID idRole) { return idRole ? SendLong(120, idRole, 0, 0) : FALSE; }

BOOL ITutor::SendBoardAction2() {
    CMsgTutor2042 msg;
    return msg.Create();
}

BOOL ITutor::SendBoardQuery(DWORD dwValue) {
    CMsgTutor2041 msg;
    if (!msg.Create(0, dwValue)) return FALSE;
    msg.Send();
    return TRUE;
}

BOOL ITutor::SendBoardAction1(DWORD dwValue) {
    CMsgTutor2042 msg;
    return msg.Create(CMsgTutor2042::TUTOR2042_QUERY, dwValue);
}

BOOL ITutor::SendBoardNotice(const char* pszTitle, const char* pszText) {
    CMsgTutor2042 msg;
    return msg.Create(pszTitle, pszText);
}

BOOL ITutor::SendTutorQueryB(DWORD dwValue) {
    CMsgTutor2042 msg;
    return msg.Create(CMsgTutor2042::TUTOR2042_QUERY4, dwValue);
}

BOOL ITutor::SendAction9606(OBJID idRole) { return idRole ? SendAction(actionTutorAction9606, idRole) : FALSE; }

BOOL ITutor::SendAction9621(OBJID idRole) {
    // Tested before ClearInvites, so a zero id leaves the invites as they were.
    if (idRole == 0) return FALSE;
    ClearInvites();
    return SendAction(actionTutorNotice, idRole);
}

// A nonzero m_nCarryFlag is returned as it stands and nothing is sent. With the flag at 5 the
// caller gets 5, so a nonzero answer does not by itself mean that a message went out.
int ITutor::SendAction9605() {
    if (m_nCarryFlag != 0) return m_nCarryFlag;
    return SendAction(actionQueryTutor, 0);
}

// 9600 asks the role to be the hero's tutor, 9599 to be its apprentice; a
// tutor or apprentice who has not joined yet is refused with a notice.
BOOL ITutor::SendMemberRequest(OBJID idRole, WORD usAction) {
    // The role must also be found in the player set; otherwise the request ends here without a
    // notice.
    if (idRole == 0 || !GetPlayerSet().GetPlayer(idRole, FALSE)) return FALSE;
    const BOOL b9599 = usAction == actionTutorApply;
    // Only a member whose ucValueB is zero can be refused below. A role that is not on the list,
    // or a member with another value, goes on to the send.
    if (const CRoleListInfo* pMember = GetMember(idRole); pMember && pMember->ucValueB == 0) {
        if (pMember->dwKind == CRoleListInfo::KIND_TUTOR) {
            SystemLine(100201);
            if (b9599) PostCmd(3915, 290040);
            return FALSE;
        }
        // Unlike the tutor case, this one posts a command for both actions: 3916 with a text id
        // for 9599, 3917 with the role's id for 9600.
        if (pMember->dwKind == CRoleListInfo::KIND_APPRENTICE) {
            SystemLine(100202);
            if (b9599)
                PostCmd(3916, 290041);
            else
                PostCmd(3917, idRole);
            return FALSE;
        }
    }
    return SendAction(usAction, idRole);
}

BOOL ITutor::SendAction9600(OBJID idRole) { return SendMemberRequest(idRole, actionStudentApply); }

BOOL ITutor::SendAction9599(OBJID idRole) { return SendMemberRequest(idRole, actionTutorApply); }

BOOL ITutor::SendAction9603(OBJID idRole) { return idRole ? SendAction(actionTutorAction9603, idRole) : FALSE; }

BOOL ITutor::SendAction9604() {
    const CRoleListInfo* pTutor = GetKind4Member();
    return pTutor ? SendAction(actionTutorMemberQuery, pTutor->idRole) : FALSE;
}

// Answers the role held in request slot 0, while slot 1 belongs to SendAction9601. An id of zero
// marks an empty slot, and the slot is not changed here.
BOOL ITutor::SendAction9602() {
    return m_request[0].idRole ? SendAction(actionTutorAnswer9602, m_request[0].idRole) : FALSE;
}

BOOL ITutor::SendAction9601() {
    return m_request[1].idRole ? SendAction(actionTutorAnswer9601, m_request[1].idRole) : FALSE;
}
