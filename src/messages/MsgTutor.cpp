// The tutor system's messages: member records (2038), relation lists (1039)
// and records (1038), announcements (2041) and the information block with
// the tutor requests (2042).
#include "base/DebugLog.h"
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
#include "social/Tutor.h"

namespace {

// The records start at byte 8. Fourteen of them take 14 * 72 = 1008 bytes and end at byte 1016.
constexpr unsigned kTutorRecords = 8;
constexpr unsigned kTutorRecord = 72;
constexpr unsigned kTutorCapacity = 14;

// The values of the 72-byte record at nAt: id, name and second name, then
// online (36), level, profession, the 8-bit value (40), the 16-bit value
// (42), a byte (44), the relation index (45), the relation level (46), the
// syndicate type (47), the syndicate id (48), the look-face code (52), the
// joined byte (56), the syndicate rank (58), the date (60) and a byte (64).
struct CTutorEntry {
    CRoleListValues values;
    char szName[16] = {};
    char szSecondName[16] = {};
    int nRelationLevel = 0;
};

// Here nAt is a byte offset into the message. The relation level is kept beside the values because
// CRoleListValues is filled without it; callers pass it on or set it on the record themselves.
CTutorEntry TutorEntry(const CMsgReader& r, unsigned nAt) {
    CTutorEntry e;
    CRoleListValues& v = e.values;
    v.idRole = r.U32(nAt);
    r.Text(nAt + 4, 16, e.szName, sizeof e.szName);
    r.Text(nAt + 20, 16, e.szSecondName, sizeof e.szSecondName);
    v.pszName = e.szName;
    v.pszSecondName = e.szSecondName;
    v.ucOnline = r.U8(nAt + 36);
    v.ucLevel = r.U8(nAt + 37);
    v.ucProfession = r.U8(nAt + 38);
    v.ucValue8 = r.U8(nAt + 40);
    v.usValue = r.U16(nAt + 42);
    v.ucValueA = r.U8(nAt + 44);
    v.nRelationIndex = r.U8(nAt + 45);
    e.nRelationLevel = r.U8(nAt + 46);
    v.ucSynType = r.U8(nAt + 47);
    v.idSyn = r.U32(nAt + 48);
    v.dwLookFace = r.U32(nAt + 52);
    v.ucValueB = r.U8(nAt + 56);
    v.usSynRank = r.U16(nAt + 58);
    v.dwDate = r.U32(nAt + 60);
    v.ucLast = r.U8(nAt + 64);
    return e;
}

// Here nAt is a record index, not a byte offset: index 2 reads from 8 + 2 * 72 = 152. The relation
// level is set after creation, and only if a record was made.
CRoleListInfo* TutorRecord(const CMsgReader& r, unsigned nAt) {
    const CTutorEntry e = TutorEntry(r, kTutorRecords + nAt * kTutorRecord);
    CRoleListInfo* pRecord = CreateRoleListInfo(e.values);
    if (pRecord) pRecord->nRelationLevel = e.nRelationLevel;
    return pRecord;
}

void TutorListSet(ITutor& tutor, const CMsgReader& r, unsigned nCount) {
    // The first record's relation index, at offset 45, picks the destination for the whole list;
    // the indexes of later records are not looked at for this.
    const BYTE ucFirst = r.U8(kTutorRecords + 45);
    if (ucFirst == 4) {
        for (unsigned i = 0; i < nCount; ++i) tutor.AddSectMember(TutorRecord(r, i));
        PostCmd(1889, 0);
        // Returning here leaves m_bTutorQuerySilent as it was; only the other two branches reach
        // the reset at the end.
        return;
    }
    // The notice needs an answered tutor query that was not marked silent. The flag is read before
    // the reset below, so a silent mark holds back the notice for one list only.
    const BOOL bNotice = g_objHero.m_bTutorAnswered && !g_objHero.m_bTutorQuerySilent;
    if (ucFirst == 3) {
        // Invites are replaced as a whole, whereas the sect members and members in the other
        // branches are added without a clear here.
        tutor.ClearInvites();
        for (unsigned i = 0; i < nCount; ++i) tutor.AddInvite(TutorRecord(r, i));
        PostCmd(1114, 0);
        if (bNotice) PostCmd(1310, 0);
    } else {
        for (unsigned i = 0; i < nCount; ++i) tutor.AddMember(TutorRecord(r, i));
        if (bNotice) PostCmd(1309, 0);
    }
    g_objHero.m_bTutorQuerySilent = 0;
}

// The kind-256 member takes the first record, or the record is added.
void TutorListQuery(ITutor& tutor, const CMsgReader& r, unsigned nCount) {
    if (nCount == 0) {
        // An empty answer is reported by its own command, and the kept member stays untouched.
        PostCmd(3964, 1);
        return;
    }
    const CTutorEntry e = TutorEntry(r, kTutorRecords);
    if (CRoleListInfo* pKept = tutor.GetKind256Member()) {
        // Refilling in place keeps the same object, so no second record is added for this member.
        FillRoleListInfo(*pKept, e.values);
        pKept->nRelationLevel = e.nRelationLevel;
    } else if (CRoleListInfo* pRecord = CreateRoleListInfo(e.values)) {
        pRecord->nRelationLevel = e.nRelationLevel;
        tutor.AddMember(pRecord);
    }
    PostCmd(3958, e.values.idRole);
}

// A rank record of kind 16 or 8 with its time in hours.
CTutorRankRecord* RankRecord(OBJID idRole, const char* pszName, BOOL bKind16, DWORD dwState, DWORD dwTime1,
                             DWORD dwTime2) {
    // The caller takes over the new record: it passes it to the tutor or deletes it.
    CTutorRankRecord* pRecord = new CTutorRankRecord;
    pRecord->idRole = idRole;
    pRecord->strName = pszName;
    pRecord->nState = static_cast<int>(dwState);
    pRecord->bOnline = dwState != 0 ? 1 : 0;
    pRecord->nKind = bKind16 ? CRoleListInfo::KIND_INVITE : CRoleListInfo::KIND_APPRENTICE;
    // The two times are added as doubles, so the sum cannot wrap at 32 bits. Times 9000 and 6000
    // give 15000 / 6000 = 2.5.
    pRecord->fTime = static_cast<float>(static_cast<double>(dwTime1) + dwTime2) / 6000.0f;
    return pRecord;
}

void TutorSend(CNetMsg& msg) { msg.Send(); }

}  // namespace

// Only the action follows the header. Unlike the CMsgTutor2042 builders, this one does not send.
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
        // Removal needs just the id at the start of each record, but the step is still the full 72
        // bytes.
        for (unsigned i = 0; i < nCount; ++i) pTutor->RemoveMember(r.U32(kTutorRecords + i * kTutorRecord));
        break;
    case TUTORLIST_SET: TutorListSet(*pTutor, r, nCount); break;
    case TUTORLIST_UPDATE:
        for (unsigned i = 0; i < nCount; ++i) {
            const CTutorEntry e = TutorEntry(r, kTutorRecords + i * kTutorRecord);
            pTutor->UpdateMember(e.values, e.nRelationLevel);
        }
        break;
    case TUTORLIST_QUERY: TutorListQuery(*pTutor, r, nCount); break;
    default: break;
    }
}

// Rank lists 2 (selector 0) and 3 (selector 1); each entry's time also goes
// to the member of that id.
void CMsgTutor1039::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    ITutor* pTutor = GetTutor();
    // Any action word other than 1 is ignored before an entry is read.
    if (!pTutor || r.U16(4) != 1) return;
    const unsigned nCount = r.Count(r.U16(6), 8, 36, 28);
    for (unsigned i = 0; i < nCount; ++i) {
        const unsigned nAt = 8 + i * 36;
        char szName[16];
        r.Text(nAt + 8, 16, szName, sizeof szName);
        const DWORD dwSelector = r.U32(nAt);
        CTutorRankRecord* pRecord =
            RankRecord(r.U32(nAt + 4), szName, dwSelector != 0, r.U32(nAt + 32), r.U32(nAt + 24), r.U32(nAt + 28));
        // The id and time are copied out first because the record is handed over or deleted before
        // they are needed again.
        const OBJID idRole = pRecord->idRole;
        const float fTime = pRecord->fTime;
        if (dwSelector == 0)
            pTutor->AddRankRecord2(pRecord);
        else if (dwSelector == 1)
            pTutor->AddRankRecord3(pRecord);
        else
            delete pRecord;
        // This runs for every entry, even one whose selector fits neither list. The cast drops the
        // fraction, so 2.5 is passed as 2.
        pTutor->SetMemberValues2(idRole, static_cast<DWORD>(fTime), 0, 0);
    }
    // The selector tests below read the first entry, so an empty list must stop here. That entry
    // alone decides which command is posted, even in a mixed list.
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
    // The state comes before the two times here, at 28, 32 and 36, while in a 1039 entry it
    // follows them.
    pTutor->AddRankRecord1(RankRecord(r.U32(8), szName, r.U32(4) != 0, r.U32(28), r.U32(32), r.U32(36)));
}

BOOL CMsgTutor2041::Create(WORD usAction, DWORD dwValue) {
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    // Each action fills only its own field. Action 0 leaves the word at 4 as Init set it, and any
    // other action than 0 or 1 writes neither field.
    if (usAction == 1) msgbuild::PutWord(m_bufMsg + 4, 1);
    if (usAction == 0) msgbuild::PutDword(m_bufMsg + 8, dwValue);
    return TRUE;
}

void CMsgTutor2041::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    ITutor* pTutor = GetTutor();
    const unsigned nCount = r.Count(r.U16(8), 12, 36, 28);
    // An empty message returns before the clear, so the titles already on the board stay.
    if (!pTutor || nCount == 0) return;
    pTutor->ClearBoardTitles();
    for (unsigned i = 0; i < nCount; ++i) {
        char szTitle[32];
        // Each 36-byte entry is an id followed by a 32-byte title: for i = 1 the id is at 48 and
        // the title at 52.
        r.Text(12 + i * 36 + 4, 32, szTitle, sizeof szTitle);
        pTutor->AddBoardTitle(r.U32(12 + i * 36), szTitle);
    }
    PostCmd(1109, 0);
}

// A pack that does not fit the message is refused with a log line.
BOOL CMsgTutor2042::Create(const char* pszText1, const char* pszText2) {
    Init();
    msgbuild::PutDword(m_bufMsg + 4, TUTOR2042_SEND_TEXT);
    CStringPack pack;
    // The pack is built on the message's own buffer, so the strings need no later copy. The header
    // is written afterwards, once the pack's size is known.
    pack.SetBuffer(m_bufMsg + PACK_OFFSET, PACK_SIZE);
    // A null text is added as an empty string, so the second text keeps its index in the pack.
    if (!pack.AddString(pszText1 ? pszText1 : "") || !pack.AddString(pszText2 ? pszText2 : "") ||
        MSG_FIXED + pack.GetSize() > MSG_BUF_SIZE) {
        LogMsgText("CMsgTutor2042: the notice does not fit the message");
        Init();
        return FALSE;
    }
    msgbuild::PutHeader(m_bufMsg, MSG_FIXED + pack.GetSize(), MSG_TYPE);
    TutorSend(*this);
    return TRUE;
}

BOOL CMsgTutor2042::Create() {
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_FIXED, MSG_TYPE);
    msgbuild::PutDword(m_bufMsg + 4, TUTOR2042_QUERY_SELF);
    // The hero's id goes to 12 here, while the builder that takes an action puts its id at 8.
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
    // The copy starts at offset 4, so dwWord[0] is the action itself and dwWord[1] comes from
    // offset 8.
    for (int i = 0; i < CTutorInfo::WORDS; ++i) pInfo->dwWord[i] = r.U32(4 + 4 * static_cast<unsigned>(i));
    // The three strings are told apart only by their index in the pack, so the order 0, 1, 2 must
    // match the sender's.
    r.GetString(PACK_OFFSET, 0, pInfo->szName, sizeof pInfo->szName);
    r.GetString(PACK_OFFSET, 1, pInfo->szTitle, sizeof pInfo->szTitle);
    r.GetString(PACK_OFFSET, 2, pInfo->szText, sizeof pInfo->szText);
    PostCmd(1108, 0);
}
