// The hero's copy of its family: members, information records, the two
// pending invitations, and the family requests.
#include <cstring>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "messages/MsgFamily.h"
#include "platform/data/GameDataSet.h"
#include "social/RequestMgr.h"

namespace {

constexpr DWORD kCmdFamilyList = 4021;
constexpr int kRefuseKindFamily = 4;
constexpr int kRefuseKindFamily2 = 3;

int SendFamily(WORD usAction, DWORD dwData1, DWORD dwData2) {
    CMsgFamily msg;
    return msg.Create(usAction, dwData1, dwData2) ? msg.Send() : 0;
}

}  // namespace

void CHero::ClearFamilyMembers() {
    m_dqFamilyMember.clear();
    PostCmd(kCmdFamilyList, 0);
}

void CHero::AddFamilyMember(const CFamilyMemberInfo* pInfo) {
    if (!pInfo) return;
    if (pInfo->bFront)
        m_dqFamilyMember.push_front(*pInfo);
    else
        m_dqFamilyMember.push_back(*pInfo);
    PostCmd(kCmdFamilyList, 0);
}

void CHero::RemoveFamilyMember(OBJID idRole) {
    if (idRole == 0) return;
    for (auto it = m_dqFamilyMember.begin(); it != m_dqFamilyMember.end(); ++it) {
        if (it->idRole == idRole) {
            m_dqFamilyMember.erase(it);
            break;
        }
    }
    PostCmd(kCmdFamilyList, 0);
    PostCmd(1402, 0);
}

const CFamilyMemberInfo* CHero::GetFamilyMemberByIndex(int nIndex) const {
    return nIndex >= 0 && nIndex < GetFamilyMemberAmount() ? &m_dqFamilyMember[static_cast<size_t>(nIndex)] : nullptr;
}

int CHero::CountFamilyRank(int nRank) const {
    if (nRank == 0) return 0;
    int n = 0;
    for (const CFamilyMemberInfo& info : m_dqFamilyMember) n += info.usRank == nRank;
    return n;
}

const CFamilyInfoRecord* CHero::GetFamilyInfo(DWORD idKey, OBJID idAsker) {
    for (const CFamilyInfoRecord& record : m_vecFamilyInfo)
        if (record.idKey == idKey) return &record;
    if (idAsker != 0 && idKey != m_idLastFamilyQuery) {
        m_idLastFamilyQuery = idKey;
        SendFamily(15, idAsker, idKey);
    }
    return nullptr;
}

DWORD CHero::GetFamilyRankText(int nRank) {
    switch (nRank) {
    case 100: return 128100;
    case 50: return 128101;
    case 10: return 128104;
    default: return 128105;
    }
}

int CHero::ReplyFamilyInvite(DWORD dwAnswer) {
    if (dwAnswer == 0) GetRequestMgr()->AddRefusal(m_inviteFamily.idInviter, kRefuseKindFamily);
    return SendFamily(5, m_inviteFamily.idInviter, dwAnswer);
}

int CHero::ReplyFamilyInvite2(DWORD dwAnswer) {
    if (dwAnswer == 0) GetRequestMgr()->AddRefusal(m_inviteFamily2.idInviter, kRefuseKindFamily2);
    return SendFamily(3, m_inviteFamily2.idInviter, dwAnswer);
}

int CHero::FamilyRequest2(OBJID id) { return SendFamily(2, id, 0); }

int CHero::FamilyInvite(OBJID id) {
    if (GetFamilyMemberAmount() - CountFamilyRank(50) >= 6) {
        ShowRefusal(129110);
        return 0;
    }
    return SendFamily(4, id, 0);
}

int CHero::LeaveFamily() {
    if (m_family.nFamilyRank == 50) {
        IGameDataSet* pDataSet = GameDataSetQuery();
        FormatName(pDataSet ? pDataSet->GetStr(129202) : nullptr);
        PostCmd(1086, 0);
        return 0;
    }
    return SendFamily(6, GetID(), 0);
}

int CHero::FamilyMemberRequest(OBJID id) { return FindFamilyMember(id) ? SendFamily(7, id, 0) : 0; }
int CHero::FamilyRequest8() { return SendFamily(8, GetID(), 0); }
int CHero::QueryFamily() { return SendFamily(11, GetID(), 0); }
int CHero::FamilyRequest21(OBJID id) { return SendFamily(21, id, 0); }
