// The relation record list searched by name, and the details of one friend.
#include "messages/MsgFriendQuery.h"

#include <cstring>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "messages/MsgBuild.h"
#include "messages/MsgFriendInfo.h"
#include "messages/MsgReader.h"
#include "messages/MsgSocialKit.h"
#include "platform/core/Clock.h"

namespace {

constexpr unsigned kQueryRecords = 32;
constexpr unsigned kQueryRecord = 40;
constexpr unsigned kQueryCapacity = 24;
constexpr unsigned kQueryDetail = 52;

// The list record at nAt as a friend record.
CFriendInfo QueryRecord(const CMsgReader& r, unsigned nAt) {
    char szName[16];
    r.Text(nAt + 4, 16, szName, sizeof szName);
    CFriendInfo info = CFriendInfo::Create(r.U32(nAt), szName, r.U32(nAt + 24), r.U8(nAt + 20));
    info.SetKey(r.U32(nAt + 28));
    return info;
}

void QueryAdd(const CMsgReader& r) {
    if (r.U16(28) == 0 || !r.Has(kQueryRecords, kQueryRecord)) {
        PostCmd(4236, 0);
        return;
    }
    const CFriendInfo info = QueryRecord(r, kQueryRecords);
    char szName[32];
    r.Text(kQueryRecords + 4, 16, szName, sizeof szName);
    msgsocial::Line(300252, {szName});
    PostCmd(3945, 0);
    g_objHero.AddRelationRecord(info);
    // The window finds the record by its id (the name's address would not
    // fit the command's data).
    PostCmd(4234, info.idRole);
}

void QueryUpdate(const CMsgReader& r, WORD usAction) {
    CHero& hero = g_objHero;
    const OBJID id = usAction == FRIENDQUERY_OFFLINE ? r.U32(8) : r.U32(kQueryRecords);
    if (CFriendInfo* pInfo = hero.GetRelationRecord(id)) {
        if (usAction == FRIENDQUERY_OFFLINE) {
            pInfo->ucOnline = 0;
            pInfo->dwOnlineTime = 0;
        } else {
            const CFriendInfo fresh = QueryRecord(r, kQueryRecords);
            pInfo->SetLook(r.U32(kQueryRecords + 24));
            if (usAction == FRIENDQUERY_ONLINE) {
                pInfo->ucOnline = 1;
                pInfo->dwOnlineTime = timeGetTime();
            } else {
                std::memcpy(pInfo->szName, fresh.szName, sizeof pInfo->szName);
                pInfo->SetKey(fresh.dwKey);
            }
        }
    }
    PostCmd(4234, 0);
}

}  // namespace

BOOL CMsgFriendQuery::Create(BYTE ucAction, const char* pszName) {
    Init();
    if (!pszName || std::strlen(pszName) > 15) return FALSE;
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    m_bufMsg[4] = static_cast<char>(ucAction);
    msgbuild::PutBounded(m_bufMsg + 12, 16, pszName);
    return TRUE;
}

BOOL CMsgFriendQuery::Create(BYTE ucAction, OBJID idRole) {
    Init();
    if (idRole == 0) return FALSE;
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    m_bufMsg[4] = static_cast<char>(ucAction);
    msgbuild::PutDword(m_bufMsg + 8, idRole);
    return TRUE;
}

void CMsgFriendQuery::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    CHero& hero = g_objHero;
    const WORD usAction = r.U8(4);
    switch (usAction) {
    case FRIENDQUERY_ADD: QueryAdd(r); break;
    case FRIENDQUERY_DEL:
        if (r.U32(8) != 0) hero.DelRelationRecord(r.U32(8));
        PostCmd(4234, 0);
        break;
    case FRIENDQUERY_LIST: {
        const unsigned nCount = r.Count(r.U16(28), kQueryRecords, kQueryRecord, kQueryCapacity);
        for (unsigned i = 0; i < nCount; ++i) hero.AddRelationRecord(QueryRecord(r, kQueryRecords + i * kQueryRecord));
        PostCmd(4234, 0);
        break;
    }
    case FRIENDQUERY_INFO: {
        BYTE detail[kQueryDetail];
        r.Bytes(kQueryRecords, kQueryDetail, detail);
        hero.SetRelationRecordInfo(detail, sizeof detail);
        PostCmd(4235, r.U32(kQueryRecords));
        break;
    }
    case FRIENDQUERY_ONLINE:
    case FRIENDQUERY_OFFLINE:
    case FRIENDQUERY_UPDATE: QueryUpdate(r, usAction); break;
    default: break;
    }
}

void CMsgFriendInfo::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    CHero& hero = g_objHero;
    const OBJID id = r.U32(4);
    const BYTE ucList = r.U8(37);
    const BOOL bFriendList = ucList == 0 || ucList == 2;
    const int nShown = ucList == 0 ? 0 : (ucList == 2 ? 1 : 2);
    CFriendInfo* pInfo = bFriendList ? hero.GetFriend(id, ucList == 2 ? 1 : 0) : hero.FindMentorRelation(id);
    if (!pInfo) return;
    const DWORD dwLook = r.U32(8);
    pInfo->ucLevel = r.U8(12);
    pInfo->dwPortrait = dwLook / 10000 % 1000;
    pInfo->dwFace = dwLook % 1000;
    pInfo->sValue = static_cast<short>(r.U16(14));
    pInfo->ucProfession = r.U8(13);
    pInfo->idSyn = r.U32(16) & 0xffffff;
    r.Text(20, 16, pInfo->szSecondName, sizeof pInfo->szSecondName);
    pInfo->ucValue = r.U8(36);
    pInfo->dwFlags = r.U32(44);
    pInfo->usSynRank = r.U16(40);
    pInfo->ucSynKind = r.U8(38);
    pInfo->dwValue2 = r.U32(52);
    if (ucList == 0) {
        r.Text(56, 16, pInfo->szThirdName, sizeof pInfo->szThirdName);
        pInfo->ucMark = (pInfo->dwFlags & 0x8) ? 1 : ((pInfo->dwFlags & 0x10) ? 2 : 0);
    }
    if (hero.m_idShownFriend[nShown] == id) hero.m_bShownFriendChanged[nShown] = TRUE;
}
