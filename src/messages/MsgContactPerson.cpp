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
#include "social/RequestMgr.h"

namespace {
constexpr int kContactRequestKind = 8;
}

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
        if (GetRequestMgr()->AddRequest(id, kContactRequestKind) != 0) break;
        r.GetString(PACK_OFFSET, 0, szName, sizeof szName);
        hero.SetContactRequestName(szName);
        PostCmd(1452, id);
        break;
    case CONTACT_ADDED: {
        r.GetString(PACK_OFFSET, 0, szName, sizeof szName);
        CContactPerson info;
        if (!CRoleListInfo::Create(info, id, szName, 1, 0)) break;
        msgsocial::Line(127347, {info.szName});
        hero.AddContact(info);
        break;
    }
    case CONTACT_AGREE: GetRequestMgr()->RemoveRequest(id, kContactRequestKind); break;
    case CONTACT_DEL: hero.DelContactPerson(id, false); break;
    default: break;
    }
}

void CMsgContactInfo::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    if (CContactPerson* pInfo = g_objHero.GetContactPerson(r.U32(4))) {
        const DWORD dwLook = r.U32(8);
        pInfo->dwPortrait = dwLook / 10000 % 1000;
        pInfo->dwFace = dwLook % 1000;
        pInfo->ucLevel = r.U8(12);
        pInfo->ucProfession = r.U8(13);
        pInfo->sValue = static_cast<short>(r.U16(14));
        pInfo->dwSynWord = r.U32(16);
        pInfo->ucValue[0] = r.U8(20);
        pInfo->ucValue[1] = r.U8(21);
        pInfo->usRank = r.U16(22);
        r.Text(24, 16, pInfo->szSecondName, sizeof pInfo->szSecondName);
    }
    PostCmd(1453, 0);
}

#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE RepoSourceName(__FILE__)
