// The hero's syndicate requests to the server and the appointment check
// before the player confirms a post.
#include <cstdio>
#include <cstring>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "creatures/PetTotemManager.h"
#include "hero/Hero.h"
#include "messages/MsgAction.h"
#include "messages/MsgDataArray.h"
#include "messages/MsgSocialKit.h"
#include "messages/MsgStringAction.h"
#include "messages/MsgSynMember1112.h"
#include "messages/MsgSyndicate.h"
#include "messages/MsgTalk.h"
#include "platform/core/Gbk.h"
#include "social/RequestMgr.h"
#include "social/SyndicateManager.h"

namespace {

// A message that cannot be built is dropped here, and the caller is not told.
void SendSyn(int nAction, DWORD dwValue) {
    CMsgSyndicate msg;
    if (msg.Create(nAction, dwValue)) msg.Send();
}

// Same rule as above, with a second 16-bit value beside the first, such as the rank of an
// appointment.
void SendSyn(int nAction, DWORD dwValue, WORD usValue2) {
    CMsgSyndicate msg;
    if (msg.Create(nAction, dwValue, usValue2)) msg.Send();
}

void SendSynWithText(int nAction, const char* pszText) {
    // Null text sends nothing at all, while an empty string still goes on to the message.
    if (!pszText) return;
    CMsgSyndicate msg;
    if (msg.Create(nAction, pszText)) msg.Send();
}

// The hero's default post for the member under it, 0 when its rank has none.
WORD DefaultPostUnder(int nHeroRank) {
    // Ranks outside this list give 0, which makes AppointMember stop. A hero of rank 980 gives
    // 611, one of rank 920 gives 610.
    switch (nHeroRank) {
    case 1000: return 990;
    case 920: return 610;
    case 990: case 980: return 611;
    case 890: case 880: return 510;
    case 850: case 840: return 511;
    default: return 0;
    }
}

}  // namespace

void CSyndicateManager::ApplyJoin(OBJID idRole) { SendSyn(1, idRole); }

// The same action number as ApplyJoin, but the id is the stored m_idRequest instead of one the
// caller names.
void CSyndicateManager::AnswerWithAction1() { SendSyn(1, m_idRequest); }

void CSyndicateManager::InviteJoin(OBJID idRole) {
    // The checks run in order and the first that fails prints its line and ends the call, so the
    // invitation goes out only when all of them pass.
    if (m_idSyn == 0) return msgsocial::Line(100070);
    CPlayer* pRole = msgsocial::PlayerSet() ? msgsocial::PlayerSet()->GetPlayer(idRole, FALSE) : nullptr;
    if (!pRole) return msgsocial::Line(100072);
    const CSyndicateManager* pTheirs = pRole->GetSynMgr();
    // A role without a syndicate manager counts as having no syndicate and can be invited.
    if (pTheirs && pTheirs->GetSynId() != 0) return msgsocial::Line(100073);
    SendSyn(2, idRole);
}

void CSyndicateManager::AnswerWithAction2() { SendSyn(2, m_idRequest); }

void CSyndicateManager::SendSynAction3() {
    if (m_idSyn != 0) SendSyn(3, g_objHero.GetID());
}

void CSyndicateManager::SendSynAction4(const char* pszText) { SendSynWithText(4, pszText); }

// Sends exactly what SendSynAction21 sends; a zero value is ignored in both.
void CSyndicateManager::SendAction21(DWORD dwValue) {
    if (dwValue != 0) SendSyn(21, dwValue);
}

void CSyndicateManager::DonateAmount(DWORD dwAmount) {
    if (m_idSyn == 0) return msgsocial::Line(100074);
    // The whole balance may be given, as only a larger amount is turned down. The balance is not
    // reduced here.
    if (g_objHero.m_dwMoney3 < dwAmount) return msgsocial::Line(100075);
    SendSyn(11, dwAmount);
}

void CSyndicateManager::DonateMoney(DWORD dwAmount) {
    if (m_idSyn == 0) return msgsocial::Line(100074);
    // Tests GetMoney, a different balance from the m_dwMoney3 that DonateAmount tests, and uses
    // its own action number.
    if (g_objHero.GetMoney() < dwAmount) return msgsocial::Line(120111);
    SendSyn(142, dwAmount);
}

void CSyndicateManager::SendSynAction19() {
    if (m_idSyn != 0) SendSyn(19, g_objHero.GetID());
}

void CSyndicateManager::SendSynAction21(DWORD dwValue) {
    if (dwValue != 0) SendSyn(21, dwValue);
}

void CSyndicateManager::SendSynAction22(DWORD dwValue) {
    if (dwValue != 0) SendSyn(22, dwValue);
}

void CSyndicateManager::SendSynAction23(const char* pszText) { SendSynWithText(23, pszText); }
void CSyndicateManager::SendSynAction24(const char* pszText) { SendSynWithText(24, pszText); }
void CSyndicateManager::SendSynAction25(const char* pszText) { SendSynWithText(25, pszText); }

void CSyndicateManager::SendSynText116(int nKind, const char* pszText) {
    // Kinds 1, 2 and 3 become actions 116, 117 and 118; any other kind is ignored.
    if (nKind >= 1 && nKind <= 3) SendSynWithText(115 + nKind, pszText);
}

void CSyndicateManager::SendAppointment(DWORD idMember, WORD usRank) {
    SendSyn(120, idMember, usRank);
    // These four posts also get a line on the hero's screen, printed without waiting for an
    // answer.
    if (usRank == 510 || usRank == 511 || usRank == 610 || usRank == 611) msgsocial::Line(143174);
}

void CSyndicateManager::SendSynAction122() { SendSyn(122, 0); }
void CSyndicateManager::SendSynAction123() { SendSyn(123, m_dwRequestValue); }

void CSyndicateManager::SendSynAction124(DWORD dwValue, const char* pszText) {
    CMsgSyndicate msg;
    // The text decides the form: when it is given, dwValue is not sent; only null text sends the
    // number.
    if (pszText ? msg.Create(124, pszText, 0) : msg.Create(124, dwValue)) msg.Send();
}

void CSyndicateManager::SendSynAction126() { SendSyn(126, m_idOwner); }
void CSyndicateManager::SendSynAction136(DWORD dwValue) { SendSyn(136, dwValue); }

void CSyndicateManager::SendSynAction137(DWORD dwValue, WORD usValue2) {
    SendSyn(137, dwValue, usValue2);
    // Both queries follow the request, since queries sent ahead of it could only ask for the state
    // before the change.
    QuerySynInfo();
    QuerySynMembers();
}

void CSyndicateManager::SendSynAction138() { SendSyn(138, m_dwRequestValue); }
void CSyndicateManager::SendSynAction139() { SendSyn(139, m_dwRequestValue); }

void CSyndicateManager::SendSynAction140(DWORD dwValue) {
    SendSyn(140, dwValue);
    QuerySynInfo();
    QuerySynMembers();
}

void CSyndicateManager::SendSynAction141() { SendSyn(141, 1); }

// Refusals go through the request manager, not a syndicate message, but use the same m_idRequest
// as the two answers.
void CSyndicateManager::RefuseWithKind1() { GetRequestMgr()->Refuse(m_idRequest, 1); }
void CSyndicateManager::RefuseWithKind2() { GetRequestMgr()->Refuse(m_idRequest, 2); }

void CSyndicateManager::SetPendingAppointment(DWORD idMember, WORD usRank) {
    // The pair is stored before command 1610 is posted, so its handler can already read both.
    // Nothing goes to the server here.
    m_idPendingMember = idMember;
    m_usPendingRank = usRank;
    PostCmd(1610, usRank);
}

void CSyndicateManager::AppointMember(DWORD idMember, WORD usRank) {
    // Nothing is sent from this method: each path ends in a line, a posted command, a pending
    // appointment or a silent return.
    const SynMemberInfo* pMember = GetMember(idMember);
    if (!pMember) return;
    if (pMember->nStatus == 0) {
        PostCmd(1197, 143152);
        return;
    }
    // Rank 0 asks for the default post under the hero's own rank. The second test is needed
    // because that lookup can give 0 as well.
    if (usRank == 0) usRank = DefaultPostUnder(m_nRank);
    if (usRank == 0) return;
    const char* pszName = pMember->szName;
    const WORD usHeld = pMember->usRank;
    // Picks the tens digit of the held rank: 611 / 10 is 61 and 61 % 10 is 1, while 602 gives 0
    // and 990 gives 9. Holders of 510, 511, 610 and 611 therefore stop here and never reach the
    // switch.
    if (usHeld / 10 % 10 == 1) {
        // The first-character test keeps an empty linked name from matching a member with an empty
        // name.
        const BOOL bLinked = m_szLinkedName[0] && std::strcmp(m_szLinkedName, pszName) == 0;
        return msgsocial::Line(bLinked ? 143161 : 143155, {pszName});
    }
    if (usHeld == 602 || usHeld == 603) return msgsocial::Line(143155, {pszName});
    switch (usRank) {
    case 510: case 511: case 610: case 611: {
        // These four posts need the member in view and a hero without a linked name; the other
        // posts skip both tests.
        if (!msgsocial::PlayerInView(idMember)) {
            PostCmd(1197, 143153);
            return;
        }
        if (m_szLinkedName[0]) {
            PostCmd(1611, 0);
            return;
        }
        const bool bHigh = usRank >= 610;
        // 610 and 611 share the bound 610, and 510 and 511 share 510. A member of rank 590 is
        // below 610 and may go on to 611, but is not below 510 and is turned down for 511.
        const WORD usBound = bHigh ? 610 : 510;
        if (usHeld < usBound) return SetPendingAppointment(idMember, usRank);
        // Ranks 620 and 690, or 590 for the lower pair, are named by their group in the line.
        // Others at or above the bound, such as 680 when 610 is wanted, get the general line
        // below.
        if (bHigh ? usHeld == 620 || usHeld == 690 : usHeld == 590) {
            const char* pszGroup = QueryRankGroupName(usHeld, m_nSynType);
            return msgsocial::Line(143157, {pszName, pszGroup ? pszGroup : "unknow"});
        }
        return msgsocial::Line(143159, {pszName});
    }
    case 680: case 840: case 880: case 980:
        if (usHeld == usRank) {
            // A member who already holds this very rank leads to command 1817 instead of a new
            // pending appointment.
            PostCmd(1817, idMember);
            return;
        }
        return SetPendingAppointment(idMember, usRank);
    case 990:
        if (usHeld == 990) {
            const char* pszGroup = QueryRankGroupName(990, m_nSynType);
            return msgsocial::Line(143154, {pszName, pszGroup ? pszGroup : ""});
        }
        return SetPendingAppointment(idMember, usRank);
    // No test of the held rank is needed, as members holding 602 or 603 have already been turned
    // away above.
    case 602: case 603: return SetPendingAppointment(idMember, usRank);
    default: return;
    }
}

void CSyndicateManager::SendAction9598(DWORD dwValue) {
    CMsgAction msg;
    if (msg.Create(m_idOwner, 0, 0, 0, 9598, dwValue)) msg.Send();
}

void CSyndicateManager::SendAction9841() {
    CMsgAction msg;
    if (msg.Create(1, 9841)) msg.Send();
}

BOOL g_bSynAnswerAwaited = FALSE;

void CSyndicateManager::SendAction9848() {
    // Cleared even when the hero is not the owner and nothing is sent. RequestRelation does
    // nothing while this id is 0.
    m_idView = 0;
    if (m_idOwner != g_objHero.GetID()) return;
    // Raised before the message is sent, so the flag is already set when an answer arrives.
    g_bSynAnswerAwaited = TRUE;
    CMsgAction msg;
    if (msg.Create(1, 9848)) msg.Send();
}

void CSyndicateManager::SendAction9854(DWORD dwValue) {
    CMsgAction msg;
    if (msg.CreateValued(m_idOwner, m_idOwner, dwValue, 9854)) msg.Send();
}

void CSyndicateManager::SendDataArrayAction(DWORD dwValue) {
    // The tables are cleared before the request, so entries from an earlier query do not mix with
    // the new ones.
    ClearPostTables(1);
    CMsgDataArray msg;
    if (msg.Create(210, 1, &dwValue)) msg.Send();
}

void CSyndicateManager::SendPointsDetail(WORD usKind, DWORD idOrg) {
    // Room enough for the largest 32-bit id, 4294967295: ten digits and the end mark.
    char szId[16];
    std::snprintf(szId, sizeof szId, "%u", static_cast<unsigned>(idOrg));
    CMsgStringAction msg;
    if (msg.Create(111, szId, usKind, WORD{0})) msg.Send();
}

void CSyndicateManager::Talk(const char* pszText) {
    if (!pszText) return;
    CMsgTalk msg;
    if (msg.Create(g_objHero.GetName(), GameText(100026), pszText, nullptr, 0xffffff, 0, 2111, 0)) msg.Send();
}

void CSyndicateManager::QueryMemberRecord(const char* pszName) {
    if (!pszName) return;
    // The record is reset before the query, keeping the asked name and "..." for the partner, so
    // the previous member's details do not stand under the new name.
    platform::CopyGbk(m_ownRecord.szName, sizeof m_ownRecord.szName, pszName);
    platform::CopyGbk(m_ownRecord.szPartnerName, sizeof m_ownRecord.szPartnerName, "...");
    m_ownRecord.ucMark = 0;
    m_ownRecord.nData = 0;
    m_ownRecord.ucValue[0] = m_ownRecord.ucValue[1] = 0;
    m_ownRecord.usValue = 0;
    CMsgSynMember1112 msg;
    if (msg.Create(pszName)) msg.Send();
}

void CSyndicateManager::ShowTotemEntry(int nIndex) {
    const SynTotemEntry* pEntry = GetTotemByIndex(nIndex);
    if (!pEntry) return;
    if (CPetTotemManager* pTotem = GetPetTotemManager()) pTotem->SendTotemQuery(pEntry->dwValue);
}

void CSyndicateManager::RequestRelation(int nKind) {
    if (nKind != 1 && nKind != 2) return;
    // Needs a viewed id, and skips the request when that id is already found in the list. The
    // lists count from 0 and the kinds from 1.
    if (m_idView == 0 || FindRelation(nKind - 1, m_idView, nullptr)) return;
    // Kind 1 gives action 143 and kind 2 gives 144, next after the 142 of DonateMoney.
    SendSyn(142 + nKind, m_idView);
}
