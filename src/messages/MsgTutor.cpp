// The tutor system's messages: member records (2038), relation lists (1039)
// and records (1038), announcements (2041) and the information block with
// the tutor requests (2042).
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"
#include "messages/MsgSocialKit.h"
#include "messages/MsgTutor1038.h"
#include "messages/MsgTutor1039.h"
#include "messages/MsgTutor2041.h"
#include "messages/MsgTutor2042.h"
#include "messages/MsgTutorList.h"
#include "platform/core/Gbk.h"
#include "social/Tutor.h"

namespace {

constexpr unsigned kTutorRecords = 8;
constexpr unsigned kTutorRecord = 72;
constexpr unsigned kTutorCapacity = 14;
constexpr float kTutorHoursPerTime = 0.00016666666f;

// The member record at nAt; the role in view of that id is marked with the kind.
CTutorMember TutorMember(const CMsgReader& r, unsigned nAt) {
    static const DWORD s_dwKind[] = {0, 4, 8, 16, 64, 256};
    CTutorMember m;
    m.idRole = r.U32(nAt);
    r.Text(nAt + 4, 16, m.szName, sizeof m.szName);
    r.Text(nAt + 20, 16, m.szSecondName, sizeof m.szSecondName);
    m.ucValue[0] = r.U8(nAt + 36);
    m.ucValue[1] = r.U8(nAt + 37);
    m.ucValue[2] = r.U8(nAt + 38);
    m.ucValue[3] = r.U8(nAt + 40);
    m.ucValue[4] = r.U8(nAt + 44);
    m.ucValue[5] = r.U8(nAt + 47);
    m.ucValue[6] = r.U8(nAt + 56);
    m.ucStateA = m.ucValue[0];
    m.ucStateB = m.ucValue[1];
    m.usValue[0] = r.U16(nAt + 42);
    m.usValue[1] = r.U16(nAt + 58);
    m.dwValue[0] = r.U32(nAt + 48);
    m.dwValue[1] = r.U32(nAt + 60);
    m.ucRelation = r.U8(nAt + 45);
    m.dwKind = m.ucRelation < 6 ? s_dwKind[m.ucRelation] : 0;
    // The radar tells teachers from disciples by the kind byte.
    if (m.dwKind == TutorMemberRecord::KIND_TEACHER || m.dwKind == TutorMemberRecord::KIND_DISCIPLE)
        m.ucKind = static_cast<BYTE>(m.dwKind);
    m.ucState = r.U8(nAt + 46);
    const DWORD dwLook = r.U32(nAt + 52);
    m.dwPortrait = dwLook / 10000 % 1000;
    m.dwFace = dwLook % 10000;
    if (CPlayer* pRole = msgsocial::PlayerInView(m.idRole)) pRole->m_dwTutorKind = m.dwKind;
    return m;
}

// A record of kind 4 names the hero's tutor while the name is still empty.
void TutorName(ITutor& tutor, const CTutorMember& member) {
    if (member.ucRelation == 1 && tutor.GetHeroTutorName()[0] == '\0') tutor.SetHeroTutorName(member.szName);
}

void TutorListSet(ITutor& tutor, const CMsgReader& r, unsigned nCount) {
    const BYTE ucFirst = r.U8(kTutorRecords + 45);
    if (ucFirst == 4) {
        for (unsigned i = 0; i < nCount; ++i) {
            CTutorMember m = TutorMember(r, kTutorRecords + i * kTutorRecord);
            m.ucKept = r.U8(kTutorRecords + i * kTutorRecord + 64);
            tutor.AddAward(m);
        }
        PostCmd(1889, 0);
        return;
    }
    const BOOL bNotice = msgsocial::WorldEntered() && !tutor.m_bNoticeSuppressed;
    if (ucFirst == 3) {
        tutor.ResetInvites();
        for (unsigned i = 0; i < nCount; ++i) tutor.AddInvite(TutorMember(r, kTutorRecords + i * kTutorRecord));
        PostCmd(1114, 0);
        if (bNotice) PostCmd(1310, 0);
    } else {
        for (unsigned i = 0; i < nCount; ++i) {
            const CTutorMember m = TutorMember(r, kTutorRecords + i * kTutorRecord);
            tutor.AddMember(m);
            TutorName(tutor, m);
        }
        if (bNotice) PostCmd(1309, 0);
    }
    tutor.m_bNoticeSuppressed = FALSE;
}

void TutorListQuery(ITutor& tutor, const CMsgReader& r, unsigned nCount) {
    if (nCount == 0) {
        PostCmd(3964, 1);
        return;
    }
    CTutorMember m = TutorMember(r, kTutorRecords);
    m.ucKept = r.U8(kTutorRecords + 64);
    if (CTutorMember* pKept = tutor.GetKind256Member())
        *pKept = m;
    else
        tutor.AddMember(m);
    PostCmd(3958, m.idRole);
}

// A relation of list 0 (flag 8) or 1 (flag 16) with its hours.
CTutorRelation TutorRelation(OBJID idRole, const char* pszName, BOOL bList1, DWORD dwValue, DWORD dwTime1,
                             DWORD dwTime2) {
    CTutorRelation relation;
    relation.idRole = idRole;
    relation.dwValue = dwValue;
    relation.bOnline = dwValue != 0;
    platform::CopyGbk(relation.szName, sizeof relation.szName, pszName);
    relation.dwListFlag = bList1 ? 16 : 8;
    relation.fHours = static_cast<float>(dwTime1 + dwTime2) * kTutorHoursPerTime;
    return relation;
}

void TutorSend(CNetMsg& msg) { msg.Send(); }

}  // namespace

BOOL CMsgTutorList::Create(BYTE ucAction) {
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    m_bufMsg[4] = static_cast<char>(ucAction);
    return TRUE;
}

void CMsgTutorList::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    ITutor* pTutor = GetTutor();
    if (!pTutor) return;
    const unsigned nCount = r.Count(r.U8(5), kTutorRecords, kTutorRecord, kTutorCapacity);
    switch (r.U8(4)) {
    case TUTORLIST_DEL:
        for (unsigned i = 0; i < nCount; ++i) pTutor->DelMember(r.U32(kTutorRecords + i * kTutorRecord));
        break;
    case TUTORLIST_SET: TutorListSet(*pTutor, r, nCount); break;
    case TUTORLIST_UPDATE:
        for (unsigned i = 0; i < nCount; ++i) {
            const CTutorMember m = TutorMember(r, kTutorRecords + i * kTutorRecord);
            pTutor->UpdateMember(m);
            TutorName(*pTutor, m);
        }
        break;
    case TUTORLIST_QUERY: TutorListQuery(*pTutor, r, nCount); break;
    default: break;
    }
}

void CMsgTutor1039::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    ITutor* pTutor = GetTutor();
    if (!pTutor || r.U16(4) != 1) return;
    const unsigned nCount = r.Count(r.U16(6), 8, 36, 28);
    for (unsigned i = 0; i < nCount; ++i) {
        const unsigned nAt = 8 + i * 36;
        char szName[16];
        r.Text(nAt + 8, 16, szName, sizeof szName);
        const BOOL bList1 = r.U32(nAt) == 1;
        const CTutorRelation relation =
            TutorRelation(r.U32(nAt + 4), szName, bList1, r.U32(nAt + 32), r.U32(nAt + 24), r.U32(nAt + 28));
        if (bList1)
            pTutor->AddRelationB(relation);
        else
            pTutor->AddRelationA(relation);
        pTutor->SetMemberTime(relation.idRole, relation.fHours);
    }
    if (nCount == 0) return;
    if (r.U32(8) == 0) PostCmd(1888, 0);
    if (r.U32(8) == 1) PostCmd(1883, 0);
}

void CMsgTutor1038::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    ITutor* pTutor = GetTutor();
    if (!pTutor) return;
    char szName[16];
    r.Text(12, 16, szName, sizeof szName);
    pTutor->SetRelation(TutorRelation(r.U32(8), szName, r.U32(4) != 0, r.U32(28), r.U32(32), r.U32(36)));
}

BOOL CMsgTutor2041::Create(WORD usAction, DWORD dwValue) {
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    if (usAction == 1) msgbuild::PutWord(m_bufMsg + 4, 1);
    if (usAction == 0) msgbuild::PutDword(m_bufMsg + 8, dwValue);
    return TRUE;
}

void CMsgTutor2041::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    ITutor* pTutor = GetTutor();
    const unsigned nCount = r.Count(r.U16(8), 12, 36, 28);
    if (!pTutor || nCount == 0) return;
    pTutor->ClearAnnounces();
    for (unsigned i = 0; i < nCount; ++i) {
        char szTitle[32];
        r.Text(12 + i * 36 + 4, 32, szTitle, sizeof szTitle);
        pTutor->AddAnnounce(r.U32(12 + i * 36), szTitle);
    }
    PostCmd(1109, 0);
}

BOOL CMsgTutor2042::Create(const char* pszText1, const char* pszText2) {
    Init();
    msgbuild::PutDword(m_bufMsg + 4, TUTOR2042_SEND_TEXT);
    CStringPack pack;
    pack.SetBuffer(m_bufMsg + PACK_OFFSET, MSG_BUF_SIZE - PACK_OFFSET);
    pack.AddString(pszText1 ? pszText1 : "");
    pack.AddString(pszText2 ? pszText2 : "");
    msgbuild::PutHeader(m_bufMsg, MSG_FIXED + pack.GetSize(), MSG_TYPE);
    TutorSend(*this);
    return TRUE;
}

BOOL CMsgTutor2042::Create() {
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_FIXED, MSG_TYPE);
    msgbuild::PutDword(m_bufMsg + 4, TUTOR2042_QUERY_SELF);
    msgbuild::PutDword(m_bufMsg + 12, g_objHero.GetID());
    TutorSend(*this);
    return TRUE;
}

BOOL CMsgTutor2042::Create(DWORD dwAction, OBJID idRole) {
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_FIXED, MSG_TYPE);
    msgbuild::PutDword(m_bufMsg + 4, dwAction);
    msgbuild::PutDword(m_bufMsg + 8, idRole);
    TutorSend(*this);
    return TRUE;
}

void CMsgTutor2042::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    ITutor* pTutor = GetTutor();
    if (!pTutor || r.U32(4) != TUTOR2042_INFO) return;
    CTutorInfo* pInfo = pTutor->GetTutorInfo();
    r.GetString(PACK_OFFSET, 0, pInfo->szName, sizeof pInfo->szName);
    r.GetString(PACK_OFFSET, 1, pInfo->szText2, sizeof pInfo->szText2);
    r.GetString(PACK_OFFSET, 2, pInfo->szText3, sizeof pInfo->szText3);
    for (unsigned i = 0; i < 6; ++i) pInfo->dwValue[i] = r.U32(4 + 4 * i);
    PostCmd(1108, 0);
}
