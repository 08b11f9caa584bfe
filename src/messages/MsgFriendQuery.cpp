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

// Offset of the first entry; the similar name below is the size of one entry. A full list of 24
// therefore ends at 32 + 24 * 40 = 992.
constexpr unsigned kQueryRecords = 32;
constexpr unsigned kQueryRecord = 40;
constexpr unsigned kQueryCapacity = 24;
constexpr unsigned kQueryDetail = 52;

// The list entry at nAt as a new chat-friend record.
CFriendInfo* QueryRecord(const CMsgReader& r, unsigned nAt) {
    // Within an entry the id is at 0, the name at 4, the online byte at 20, the look at 24 and the
    // friendliness at 28. The caller gets a new object and has to pass it on; both callers give it
    // to the hero's relation records.
    char szName[16];
    r.Text(nAt + 4, 16, szName, sizeof szName);
    CFriendInfo* pInfo = CFriendInfo::Create(r.U32(nAt), szName, r.U32(nAt + 24), r.U8(nAt + 20));
    pInfo->SetFriendliness(r.U32(nAt + 28));
    return pInfo;
}

void QueryAdd(const CMsgReader& r) {
    // A count of 0 or an incomplete entry is answered with 4236 alone, and no record is added.
    if (r.U16(28) == 0 || !r.Has(kQueryRecords, kQueryRecord)) {
        PostCmd(4236, 0);
        return;
    }
    char szName[32];
    r.Text(kQueryRecords + 4, 16, szName, sizeof szName);
    msgsocial::Line(300252, {szName});
    PostCmd(3945, 0);
    CFriendInfo* pInfo = QueryRecord(r, kQueryRecords);
    g_objHero.AddRelationRecord(pInfo);
    // The window finds the record by its id (the name's address would not
    // fit the command's data).
    PostCmd(4234, pInfo->id);
}

void QueryUpdate(const CMsgReader& r, WORD usAction) {
    CHero& hero = g_objHero;
    // The offline action carries its id at 8 and needs no entry; the other two take the id from
    // the entry at 32.
    const OBJID id = usAction == FRIENDQUERY_OFFLINE ? r.U32(8) : r.U32(kQueryRecords);
    CFriendInfo* pInfo = hero.GetRelationRecord(id);
    if (pInfo && usAction == FRIENDQUERY_OFFLINE) {
        pInfo->online = 0;
        pInfo->onlineSince = 0;
    } else if (pInfo && r.Has(kQueryRecords, kQueryRecord)) {
        pInfo->SetLook(r.U32(kQueryRecords + 24));
        if (usAction == FRIENDQUERY_ONLINE) {
            pInfo->online = 1;
            pInfo->onlineSince = timeGetTime();
        } else {
            r.Text(kQueryRecords + 4, 16, pInfo->name, sizeof pInfo->name);
            pInfo->SetFriendliness(r.U32(kQueryRecords + 28));
        }
    }
    // Posted even when the id is unknown or the entry is incomplete.
    PostCmd(4234, 0);
}

}  // namespace

BOOL CMsgFriendQuery::Create(BYTE ucAction, const char* pszName) {
    Init();
    // The scan stops after MAX_NAME + 1 characters, so an overlong name is rejected without being
    // read to its end. A name of exactly MAX_NAME passes and leaves one byte of the field for the
    // terminator. On FALSE no header has been written.
    if (!pszName || strnlen(pszName, MAX_NAME + 1) > MAX_NAME) return FALSE;
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    m_bufMsg[4] = static_cast<char>(ucAction);
    msgbuild::PutBounded(m_bufMsg + 12, MAX_NAME + 1, pszName);
    return TRUE;
}

BOOL CMsgFriendQuery::Create(BYTE ucAction, OBJID idRole) {
    Init();
    // Id 0 is refused before the header is written, so the caller must check the result before
    // sending.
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
        // Id 0 deletes nothing, but the refresh below is still posted.
        if (r.U32(8) != 0) hero.DelRelationRecord(r.U32(8));
        PostCmd(4234, 0);
        break;
    case FRIENDQUERY_LIST: {
        const unsigned nCount = r.Count(r.U16(28), kQueryRecords, kQueryRecord, kQueryCapacity);
        // Entry 2 starts at 32 + 2 * 40 = 112. Each new record is passed straight to the hero.
        for (unsigned i = 0; i < nCount; ++i) hero.AddRelationRecord(QueryRecord(r, kQueryRecords + i * kQueryRecord));
        PostCmd(4234, 0);
        break;
    }
    case FRIENDQUERY_INFO: {
        BYTE detail[kQueryDetail];
        r.Bytes(kQueryRecords, kQueryDetail, detail);
        // The copied bytes are used only if the packet holds the full block, which means it must
        // reach 32 + 52 = 84 bytes.
        if (!r.Has(kQueryRecords, kQueryDetail)) break;
        hero.UpdateRelationRecordDetails(detail);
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
    // Maps the list byte to the slot of the shown friend: 0 to slot 0, 2 to slot 1 and other
    // values to slot 2, which is the slot for relations.
    const int nShown = ucList == 0 ? 0 : (ucList == 2 ? 1 : 2);
    if (ucList != 0 && ucList != 2) {
        if (CMentorInfo* pRelation = hero.GetMentorRelation(id)) {
            pRelation->SetLook(r.U32(8));
            pRelation->profession = r.U8(13);
            // Only the low 24 bits are kept: 0x05000123 becomes 0x000123.
            pRelation->synId = r.U32(16) & 0xffffff;
            pRelation->synRank = r.U16(40);
            pRelation->synType = r.U8(38);
            pRelation->level = r.U8(12);
            pRelation->pkValue = r.U16(14);
            r.Text(20, 16, pRelation->spouseName, sizeof pRelation->spouseName);
            pRelation->nobility = r.U8(36);
            hero.SetRelationDetailsAnswered();
        }
        // Runs even when no relation with this id was found, unlike the friend branch below, which
        // returns early for an unknown id.
        if (hero.m_idShownFriend[nShown] == id) hero.m_bShownFriendChanged[nShown] = TRUE;
        return;
    }
    const int nKind = ucList == 2 ? 1 : 0;
    CFriendInfo* pInfo = hero.GetFriend(id, nKind);
    if (!pInfo) return;
    pInfo->SetLook(r.U32(8));
    pInfo->level = r.U8(12);
    pInfo->profession = r.U8(13);
    pInfo->pkValue = r.U16(14);
    pInfo->synId = r.U32(16) & 0xffffff;
    r.Text(20, 16, pInfo->spouseName, sizeof pInfo->spouseName);
    pInfo->nobility = r.U8(36);
    pInfo->synRank = r.U16(40);
    pInfo->synType = r.U8(38);
    pInfo->detailValue = r.U32(52);
    if (nKind == 0) {
        r.Text(56, 16, pInfo->detailText, sizeof pInfo->detailText);
        const DWORD dwFlags = r.U32(44);
        // Bit 0x8 takes precedence, so flags of 0x18 give 1; 0x10 alone gives 2.
        pInfo->infoFlags = (dwFlags & 0x8) ? 1 : ((dwFlags & 0x10) ? 2 : 0);
    }
    // Details for a different id still update that friend's record, but they do not count as the
    // answer to the open query.
    if (id == hero.GetFriendInfoQueryId(nKind)) hero.SetFriendInfoAnswered(nKind);
    // Set last, once the record holds the new details.
    if (hero.m_idShownFriend[nShown] == id) hero.m_bShownFriendChanged[nShown] = TRUE;
}
