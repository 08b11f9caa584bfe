#include "social/Tutor.h"

#include <vector>

#include "hero/Hero.h"
#include "map/GameMapManager.h"
#include "platform/core/Gbk.h"
#include "role/Player.h"
#include "messages/MsgAction.h"
#include "messages/MsgCastle.h"

namespace {

constexpr int kTutorCastleRequest = 107;
// More relation records than any server list holds are dropped.
constexpr int kMaxMembers = 1024;

class CTutor final : public ITutor {
public:
    int GetMemberAmount() override { return static_cast<int>(m_vecMember.size()); }
    // Empty records up to the amount; a smaller amount drops the last ones.
    void SetMemberAmount(int nAmount) override {
        m_vecMember.resize(static_cast<size_t>(nAmount < 0 ? 0 : nAmount > kMaxMembers ? kMaxMembers : nAmount));
    }
    const TutorMemberRecord* GetMemberByIndex(int nIndex) override {
        return nIndex >= 0 && nIndex < GetMemberAmount() ? &m_vecMember[static_cast<size_t>(nIndex)] : nullptr;
    }
    void AddMember(const TutorMemberRecord& record) override {
        if (GetMemberAmount() < kMaxMembers) m_vecMember.push_back(record);
    }
    void SetQueryFlag(int nFlag) override { m_nQueryFlag = nFlag; }
    int GetQueryFlag() override { return m_nQueryFlag; }
    void SendTutorQuery() override {
        if (m_nQueryFlag != 0) return;
        CMsgAction msg;
        if (msg.Create(g_objHero.GetID(), 0, 0, 0, actionQueryTutor, 0)) msg.Send();
    }
    void SendTutorAction107() override {
        CMsgCastle msg;
        if (msg.Create(kTutorCastleRequest, "")) msg.Send();
    }
    BOOL IsOpen() override { return FALSE; }
    int GetSharedPower() override { return IsOpen() ? m_nSharedPower : 0; }
    I64 SetSharedPower(DWORD idSource, int nPower) override {
        m_idSharedSource = idSource;
        m_nSharedPower = nPower;
        return static_cast<I64>(static_cast<UI64>(static_cast<DWORD>(nPower)) << 32 | idSource);
    }
    void SetTutorExpSeen(int nValue) override { m_nExpSeen = nValue; }
    int GetTutorExpSeen() override { return m_nExpSeen; }
    void SetTutorExpInfo(DWORD a, DWORD b, DWORD c) override {
        m_dwExp[0] = a;
        m_dwExp[1] = b;
        m_dwExp[2] = c;
    }
    void GetTutorExpInfo(DWORD& a, DWORD& b, float& c) override {
        a = m_dwExp[0];
        b = m_dwExp[1];
        c = static_cast<float>(m_dwExp[2]) * 0.01f;
    }
    const TutorMemberRecord* GetKind4Member() override {
        for (const TutorMemberRecord& record : m_vecMember)
            if (record.ucKind == TutorMemberRecord::KIND_TEACHER) return &record;
        return nullptr;
    }
    int GetTutorId() override { return m_nTutorId; }
    void SetTutorId(int nValue) override { m_nTutorId = nValue; }

private:
    std::vector<TutorMemberRecord> m_vecMember;
    int m_nQueryFlag = 0;
    DWORD m_idSharedSource = 0;
    int m_nSharedPower = 0;
    int m_nExpSeen = 0;
    DWORD m_dwExp[3] = {};
    int m_nTutorId = -1;
};

}  // namespace

ITutor* GetTutor() {
    static CTutor s_objTutor;
    return &s_objTutor;
}

// The applicant's name is its role's in the loaded maps (empty when none).
void ITutor::StoreApplicant(CApplicant& applicant, OBJID idRole, DWORD dwValue) {
    applicant.idRole = idRole;
    applicant.dwValue = dwValue;
    CPlayer* pRole = idRole ? GetGameMapManager()->FindRoleInAllMaps(idRole, FALSE) : nullptr;
    platform::CopyGbk(applicant.szName, sizeof applicant.szName, pRole ? pRole->GetName() : "");
}

int ITutor::CountKind4Members() {
    int nCount = 0;
    for (int i = 0; i < GetMemberAmount(); ++i)
        if (const TutorMemberRecord* pRecord = GetMemberByIndex(i))
            if (pRecord->ucKind == TutorMemberRecord::KIND_TEACHER) ++nCount;
    return nCount;
}
