// The second friend list.
#include "messages/MsgFriend2059.h"

#include <cstring>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/EquipBindManager.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"
#include "messages/MsgSocialKit.h"
#include "social/RequestMgr.h"

namespace {

constexpr int kFriend2RequestKind = 7;

struct Friend2Fields {
    WORD usAction;
    OBJID id;
    DWORD dwValue, dwLook;
    char szName[16];
    BYTE ucOnline;
};

// The record of the list, made (look 0) when the hero has none yet.
CFriendInfo& Friend2Record(const Friend2Fields& f, DWORD dwLook) {
    CHero& hero = g_objHero;
    if (CFriendInfo* pFriend = hero.GetFriend(f.id, 1)) return *pFriend;
    hero.AddFriend(CFriendInfo::Create(f.id, f.szName, dwLook, f.ucOnline), 1);
    return *hero.GetFriend(f.id, 1);
}

void Friend2Online(const Friend2Fields& f, BOOL bOnline) {
    CHero& hero = g_objHero;
    CFriendInfo* pFriend = hero.GetFriend(f.id, 1);
    if (!pFriend) return;
    pFriend->ucOnline = bOnline ? 1 : 0;
    pFriend->SetLook(f.dwLook);
    PostCmd(1018, 0);
    if (std::strcmp(pFriend->szName, hero.GetName()) == 0) return;
    const BOOL bValued = pFriend->dwValue > 0;
    msgsocial::Line(bOnline ? (bValued ? 129916 : 129912) : (bValued ? 129917 : 129913), {pFriend->szName});
}

void Friend2Break(const Friend2Fields& f) {
    CHero& hero = g_objHero;
    const CFriendInfo* pFriend = hero.GetFriend(f.id, 1);
    const BOOL bValued = pFriend && pFriend->dwValue > 0;
    if (f.ucOnline == 0) {
        char szText[256];
        msgsocial::Format(szText, sizeof szText, bValued ? 129918 : 129907, {f.szName});
        hero.FormatName(szText);
        PostCmd(1086, 0);
    } else {
        msgsocial::Line(bValued ? 129919 : 129906, {f.szName});
    }
    hero.RemoveFriend(f.id, 1);
    GetEquipBindManager()->RemoveRole(f.id);
}

}  // namespace

BOOL CMsgFriend2059::Create(WORD usAction, OBJID idRole) {
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutWord(m_bufMsg + 4, usAction);
    msgbuild::PutDword(m_bufMsg + 8, idRole);
    return TRUE;
}

void CMsgFriend2059::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    Friend2Fields f{r.U16(4), r.U32(8), r.U32(12), r.U32(16), {}, r.U8(36)};
    r.Text(20, 16, f.szName, sizeof f.szName);
    CHero& hero = g_objHero;
    switch (f.usAction) {
    case FRIEND2_APPLY: {
        if (GetRequestMgr()->AddRequest(f.id, kFriend2RequestKind) != 0) break;
        char szPrompt[256];
        msgsocial::Format(szPrompt, sizeof szPrompt, 129905, {f.szName});
        hero.SetFriendRequest(f.id, 1);
        hero.SetFriendRequestText(szPrompt, 1);
        hero.SetFriendRequestName(f.szName, 1);
        PostCmd(1052, 1);
        break;
    }
    case FRIEND2_ADD: {
        CFriendInfo& info = Friend2Record(f, 0);
        info.ucOnline = f.ucOnline;
        char szNotice[256];
        msgsocial::Format(szNotice, sizeof szNotice, 100102, {info.szName});
        hero.SetFriendNotice(szNotice, 1);
        PostCmd(1088, 0);
        break;
    }
    case FRIEND2_AGREE: GetRequestMgr()->RemoveRequest(f.id, kFriend2RequestKind); break;
    case FRIEND2_BREAK: Friend2Break(f); break;
    case FRIEND2_LIST: {
        if (msgsocial::WorldEntered()) PostCmd(1308, 0);
        CFriendInfo& info = Friend2Record(f, f.dwLook);
        info.ucOnline = f.ucOnline;
        info.dwValue = f.dwValue;
        PostCmd(3945, 0);
        break;
    }
    case FRIEND2_ONLINE: Friend2Online(f, TRUE); break;
    case FRIEND2_OFFLINE: Friend2Online(f, FALSE); break;
    case FRIEND2_REMOVE: hero.RemoveFriend(f.id, 1); break;
    default: break;
    }
}
