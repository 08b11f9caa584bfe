// Contacts: requests, additions and removals, and the details of one contact.
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "messages/MsgContactPerson.cpp"
#include "messages/MsgContactPerson.h"

#include "base/Assert.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "messages/MsgBuild.h"
#include "messages/MsgContactInfo.h"
#include "messages/MsgReader.h"
#include "messages/MsgSocialKit.h"
#include "social/RelationRequestHelper.h"

namespace {
// Used both to ask whether a refusal is on record and to note a new one; the two calls must agree
// on it.
constexpr int kContactRefusalKind = 8;
}

// The pack is filled in place behind the id and the action, and the header comes last because its
// size depends on the pack.
BOOL CMsgContactPerson::Create(WORD usAction, OBJID idRole, const char* pszName) {
    Init();
    msgbuild::PutDword(m_bufMsg + 4, idRole);
    msgbuild::PutWord(m_bufMsg + 8, usAction);
    CStringPack pack;
    pack.SetBuffer(m_bufMsg + PACK_OFFSET, MSG_BUF_SIZE - PACK_OFFSET);
    ASSERT(pszName);
    if (pszName) pack.AddString(pszName);
    // One byte more than the fixed part and the pack.
    msgbuild::PutHeader(m_bufMsg, PACK_OFFSET + 1 + pack.GetSize(), MSG_TYPE);
    return TRUE;
}

void CMsgContactPerson::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    CHero& hero = g_objHero;
    const OBJID id = r.U32(4);
    char szName[256];
    switch (r.U16(8)) {
    case CONTACT_APPLY:
        // A refusal on record for this id drops the request before the name is stored or command
        // 1452 is posted.
        if (GetRelationRequestHelper()->HasRefused(id, kContactRefusalKind)) break;
        r.GetString(PACK_OFFSET, 0, szName, sizeof szName);
        hero.SetContactRequesterName(szName);
        PostCmd(1452, id);
        break;
    case CONTACT_ADDED: {
        r.GetString(PACK_OFFSET, 0, szName, sizeof szName);
        CContactInfo* pInfo = CContactInfo::Create(id, szName, 1, 0);
        // The name is used before the add, because a record that the hero does not take is deleted
        // right after it.
        msgsocial::Line(127347, {pInfo->name});
        if (!hero.AddContactRecord(pInfo)) delete pInfo;
        break;
    }
    case CONTACT_AGREE: GetRelationRequestHelper()->NoteRefusalBy(id, kContactRefusalKind); break;
    case CONTACT_DEL: hero.DelContactPerson(id, false); break;
    default: break;
    }
}

// Fills in a contact the hero already holds. An unknown id changes nothing, yet command 1453 is
// posted either way.
void CMsgContactInfo::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    if (CContactInfo* pInfo = g_objHero.GetContactPerson(r.U32(4))) {
        const DWORD dwLook = r.U32(8);
        // The look packs decimal fields: 21234567 gives face 123 and look 4567, and the leading 2
        // is dropped.
        pInfo->face = dwLook / 10000 % 1000;
        pInfo->look = dwLook % 10000;
        pInfo->level = r.U8(12);
        pInfo->profession = r.U8(13);
        pInfo->sortValue = r.U16(14);
        // Keeps the low 24 bits: 0x05001234 becomes 0x001234.
        pInfo->synId = r.U32(16) & 0xffffff;
        pInfo->detailValue = r.U8(20);
        pInfo->synType = r.U8(21);
        pInfo->synRank = r.U16(22);
        r.Text(24, 16, pInfo->detailText, sizeof pInfo->detailText);
    }
    PostCmd(1453, 0);
}

#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE RepoSourceName(__FILE__)
