#include "social/Tutor.h"

#include <ctime>

#include "base/PostCmd.h"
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
    int GetMemberAmount() override { return GetMemberRecordAmount(); }
    // Empty records up to the amount; a smaller amount drops the last ones.
    void SetMemberAmount(int nAmount) override {
        MemberList().resize(static_cast<size_t>(nAmount < 0 ? 0 : nAmount > kMaxMembers ? kMaxMembers : nAmount));
    }
    const TutorMemberRecord* GetMemberByIndex(int nIndex) override {
        return nIndex >= 0 && nIndex < GetMemberAmount() ? &MemberList()[static_cast<size_t>(nIndex)] : nullptr;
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
        if (msg.Create(kTutorCastleRequest, DWORD{0})) msg.Send();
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
    const TutorMemberRecord* GetKind4Member() override { return FindKind4Member(); }
    int GetTutorId() override { return m_nTutorId; }
    void SetTutorId(int nValue) override { m_nTutorId = nValue; }

private:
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
            if (pRecord->IsTeacher()) ++nCount;
    return nCount;
}

BOOL ITutor::AddMember(const CTutorMember& member) {
    if (GetMember(member.idRole) || m_vecMember.size() >= MAX_MEMBERS) return FALSE;
    m_vecMember.push_back(member);
    return TRUE;
}

void ITutor::DelMember(OBJID idRole) {
    for (auto it = m_vecMember.begin(); it != m_vecMember.end(); ++it) {
        if (it->idRole == idRole) {
            m_vecMember.erase(it);
            return;
        }
    }
}

BOOL ITutor::UpdateMember(const CTutorMember& member) {
    CTutorMember* pMember = GetMember(member.idRole);
    if (!pMember) return FALSE;
    *pMember = member;
    return TRUE;
}

CTutorMember* ITutor::GetMember(OBJID idRole) {
    for (CTutorMember& member : m_vecMember)
        if (member.idRole == idRole) return &member;
    return nullptr;
}

CTutorMember* ITutor::GetKind256Member() {
    for (CTutorMember& member : m_vecMember)
        if (member.dwKind == 256) return &member;
    return nullptr;
}

BOOL ITutor::HasKind8Member() const {
    for (const CTutorMember& member : m_vecMember)
        if (member.ucKind == CTutorMember::KIND_DISCIPLE || member.dwKind == 8) return TRUE;
    return FALSE;
}

const CTutorMember* ITutor::FindKind4Member() const {
    for (const CTutorMember& member : m_vecMember)
        if (member.IsTeacher()) return &member;
    return nullptr;
}

void ITutor::SetHeroTutorName(const char* pszName) {
    platform::CopyGbk(m_szHeroTutorName, sizeof m_szHeroTutorName, pszName ? pszName : "");
}

void ITutor::SetRelation(const CTutorRelation& relation) {
    auto& list = m_vecRelation[relation.dwListFlag == 16 ? 1 : 0];
    for (CTutorRelation& kept : list) {
        if (kept.idRole == relation.idRole) {
            kept = relation;
            return;
        }
    }
    AddBounded(list, relation);
}

void ITutor::SetMemberTime(OBJID idRole, float fHours) {
    for (auto& list : m_vecRelation)
        for (CTutorRelation& relation : list)
            if (relation.idRole == idRole) relation.fHours = fHours;
}

const CTutorRelation* ITutor::GetRelation(int nList, OBJID idRole) const {
    for (const CTutorRelation& relation : m_vecRelation[nList == 1 ? 1 : 0])
        if (relation.idRole == idRole) return &relation;
    return nullptr;
}

void ITutor::AddAnnounce(OBJID id, const char* pszTitle) {
    if (m_vecAnnounce.size() >= MAX_MEMBERS) return;
    CAnnounce announce{id, {}};
    platform::CopyGbk(announce.szTitle, sizeof announce.szTitle, pszTitle ? pszTitle : "");
    m_vecAnnounce.push_back(announce);
}

void ITutor::ClearRecords() {
    m_vecMember.clear();
    m_vecInvite.clear();
    m_vecAward.clear();
    for (auto& list : m_vecRelation) list.clear();
    m_vecAnnounce.clear();
    m_info = CTutorInfo{};
    m_szHeroTutorName[0] = '\0';
    m_bNoticeSuppressed = FALSE;
    m_invite = CApplicant{};
    m_dwValue407 = 0;
    m_dwTime[0] = m_dwTime[1] = 0;
    m_dwDate[0] = m_dwDate[1] = 0;
}

void ITutor::SetInvite(OBJID idRole, int nValue, const char* pszName) {
    m_invite.idRole = idRole;
    m_invite.dwValue = static_cast<DWORD>(nValue);
    platform::CopyGbk(m_invite.szName, sizeof m_invite.szName, pszName ? pszName : "");
    PostCmd(1091, 1);
}

DWORD ITutor::LocalDateHour(DWORD dwTime) {
    const std::time_t t = static_cast<std::time_t>(dwTime);
    std::tm tmLocal{};
    if (!localtime_r(&t, &tmLocal)) return 0;
    return static_cast<DWORD>(tmLocal.tm_year + 1900) * 1000000u + static_cast<DWORD>(tmLocal.tm_mon + 1) * 10000u +
           static_cast<DWORD>(tmLocal.tm_mday) * 100u + static_cast<DWORD>(tmLocal.tm_hour);
}
