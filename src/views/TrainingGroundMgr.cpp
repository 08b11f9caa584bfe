/*
 * Wraps the training-ground requests, which all pass through Send with an action, a number and a
 * text that is empty except for the join. It also owns the member records and holds the plain
 * state values beside them. Members and state are cleared separately, by ClearMembers and Reset.
 */
#include "views/TrainingGroundMgr.h"

#include <string>

#include "messages/MsgStringAction.h"

void CTrainingGroundMgr::Send(int nAction, int nData, const char* pszText) {
    CMsgStringAction msg;
    if (msg.Create(nAction, pszText, nData)) msg.Send();
}

void CTrainingGroundMgr::SendAction246() { Send(STRACT_TRAIN_REQ246, 0); }
void CTrainingGroundMgr::SendAction251() { Send(STRACT_TRAIN_REQ251, 0); }
void CTrainingGroundMgr::SendAction250() { Send(STRACT_TRAIN_REQ250, 0); }
void CTrainingGroundMgr::SendAction242(int nData) { Send(STRACT_TRAIN_ROSTER, nData); }
void CTrainingGroundMgr::SendAction244(int nData) { Send(STRACT_TRAIN_REQ244, nData); }
void CTrainingGroundMgr::SendAction245(int nData, int nNumber) {
    Send(STRACT_TRAIN_JOIN, nData, std::to_string(nNumber).c_str());
}
void CTrainingGroundMgr::SendAction243() { Send(STRACT_TRAIN_REQ243, 0); }
void CTrainingGroundMgr::SendAction247() { Send(STRACT_TRAIN_REQ247, 0); }
void CTrainingGroundMgr::SendAction248(int nData) { Send(STRACT_TRAIN_REQ248, nData); }

void CTrainingGroundMgr::AddMember(CMember* pMember) {
    // Ownership is taken before the checks, so a record over the limit is freed on return and the
    // caller must not delete it.
    std::unique_ptr<CMember> pOwned(pMember);
    if (pOwned && m_vecMember.size() < MAX_MEMBERS) m_vecMember.push_back(std::move(pOwned));
}

// The record stays owned here; the pointer holds until ClearMembers, since growing the vector
// moves only the owning pointers.
const CTrainingGroundMgr::CMember* CTrainingGroundMgr::GetMember(int nIndex) const {
    return nIndex >= 0 && nIndex < GetMemberCount() ? m_vecMember[nIndex].get() : nullptr;
}

void CTrainingGroundMgr::Reset() {
    m_bActive = 0;
    m_nValue = 0;
    m_nMode = 0;
    m_idNpc = 0;
}

CTrainingGroundMgr* GetTrainingGroundMgr() {
    static CTrainingGroundMgr s_objMgr;
    return &s_objMgr;
}
