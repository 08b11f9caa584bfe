// The friend list and the mentor and partner relations.
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "messages/MsgFriend.cpp"
#include "messages/MsgFriend.h"

#include <cstring>

#include "base/Assert.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"
#include "messages/MsgSocialKit.h"
#include "platform/core/Clock.h"
#include "social/RelationRequestHelper.h"

namespace {

// HasRefused and NoteRefusalBy must be given the same kind. The second friend list uses 7 for its
// own requests.
constexpr int kFriendRefusalKind = 6;

struct FriendFields {
    OBJID id;
    DWORD dwLook;
    BYTE ucAction, ucOnline, ucLevel;
    char szName[16];
    DWORD dwOptions, dwFriendliness;
};

// The fields are read the same way for each action, so a handler must use only those its action
// fills.
FriendFields ReadFriendFields(const CMsgReader& r) {
    // The values are matched by position and must keep the order of the struct's members. The
    // empty braces stand for the name, which is read next.
    FriendFields f{r.U32(4), r.U32(8), r.U8(12), r.U8(13), r.U8(14), {}, r.U32(32), r.U32(36)};
    r.Text(16, 16, f.szName, sizeof f.szName);
    return f;
}

// The prompt of a request: the lowest option bit picks it; 0 when it is dropped.
DWORD FriendPromptText(DWORD dwOptions) {
    // With options 6 (binary 110) bit 0 is clear and bit 1 is set, so the text is 260006; bit 2 is
    // not looked at.
    for (int nBit = 0; nBit < 5; ++nBit)
        if (dwOptions >> nBit & 1) return 260005 + static_cast<DWORD>(nBit);
    // The request switch matters only when none of the five bits is set.
    return g_objHero.m_nRequestSwitch == 1 ? 0 : 100101;
}

// The options are stored before the checks, so they stay with the hero even when the request is
// then dropped. Text, id and name are all set before 1052 is posted; the index 0 stands for this
// list, and the second list uses 1.
void FriendApply(const FriendFields& f) {
    CHero& hero = g_objHero;
    hero.SetFriendOptions(f.dwOptions);
    // A noted refusal does not block a member of the hero's team.
    if (GetRelationRequestHelper()->HasRefused(f.id, kFriendRefusalKind) && !hero.GetTeamMember(f.id)) return;
    const DWORD idText = FriendPromptText(f.dwOptions);
    if (idText == 0) return;
    char szPrompt[256];
    msgsocial::Format(szPrompt, sizeof szPrompt, idText, {f.szName});
    hero.SetFriendRequestText(szPrompt, 0);
    hero.SetFriendRequesterId(f.id, 0);
    hero.SetFriendRequesterName(f.szName, 0);
    PostCmd(1052, 0);
}

// Leaves the online state and the name alone; callers set those through Create or by themselves.
void FriendFill(CFriendInfo& info, const FriendFields& f) {
    info.SetLook(f.dwLook);
    info.level = f.ucLevel;
    info.SetFriendliness(f.dwFriendliness);
}

// An id that is not in the list is ignored; no record is made for it here.
void FriendOnline(const FriendFields& f, BOOL bOnline) {
    CHero& hero = g_objHero;
    CFriendInfo* pFriend = hero.GetFriend(f.id, 0);
    if (!pFriend) return;
    pFriend->online = bOnline ? 1 : 0;
    pFriend->SetLook(f.dwLook);
    pFriend->level = f.ucLevel;
    pFriend->onlineSince = bOnline ? timeGetTime() : 0;
    PostCmd(1018, 0);
    // The list refresh above goes out for each friend found, but the chat line is left out for the
    // one whose name equals the hero's mate.
    if (std::strncmp(pFriend->name, hero.GetMateName(), sizeof pFriend->name) != 0)
        msgsocial::Line(bOnline ? 100103 : 100104, {pFriend->name});
}

// Updates a known friend in place or adds a new record, so a repeated packet for a listed id makes
// no duplicate. Only the team variant of the action goes on to set the team mark.
void FriendGetInfo(const FriendFields& f) {
    CHero& hero = g_objHero;
    if (msgsocial::WorldEntered()) PostCmd(1308, 0);
    if (CFriendInfo* pFriend = hero.GetFriend(f.id, 0)) {
        pFriend->online = f.ucOnline ? 1 : 0;
        FriendFill(*pFriend, f);
        PostCmd(1018, 0);
    } else {
        CFriendInfo* pInfo = CFriendInfo::Create(f.id, f.szName, f.dwLook, f.ucOnline);
        FriendFill(*pInfo, f);
        hero.AddFriendRecord(pInfo, 0);
        // Only a newly created record can answer the pending id; an update of a known friend does
        // not post 3945.
        if (f.id == hero.GetPendingFriendId()) PostCmd(3945, 0);
    }
    if (f.ucAction != _FRIEND_GETINFO_TEAM || hero.GetTeamMemberAmount() == 0) return;
    // The lookup is repeated because the record may have been created only just now, in the branch
    // above.
    CFriendInfo* pFriend = hero.GetFriend(f.id, 0);
    if (pFriend && hero.GetTeamMember(f.id)) {
        pFriend->teamMark = 1;
        PostCmd(1020, 0);
    }
}

// Look and friendliness are taken from the packet only when the relation comes online. Going
// offline resets the friendliness to 0 and keeps the last look.
void FriendRelationOnline(const FriendFields& f, BOOL bOnline) {
    CMentorInfo* pRelation = g_objHero.GetMentorRelation(f.id);
    if (!pRelation) return;
    pRelation->online = bOnline ? 1 : 0;
    PostCmd(1081, 0);
    msgsocial::Line(bOnline ? 100144 : 100145, {pRelation->name});
    if (bOnline) {
        pRelation->SetLook(f.dwLook);
        pRelation->SetFriendliness(f.dwFriendliness);
    } else {
        pRelation->SetFriendliness(0);
    }
}

void FriendRelationAdd(const FriendFields& f) {
    CHero& hero = g_objHero;
    // A relation already held is left as it is, so a repeated packet neither duplicates nor
    // updates it.
    if (hero.GetMentorRelation(f.id)) return;
    CMentorInfo* pInfo = CMentorInfo::Create(f.id, f.szName, f.dwLook, f.ucOnline);
    if (f.ucOnline) pInfo->SetFriendliness(f.dwFriendliness);
    hero.AddMentorRelation(pInfo);
}

}  // namespace

BOOL CMsgFriend::Create(BYTE ucAction, OBJID idFriend, BYTE ucOnline, const char* pszName) {
    Init();
    ASSERT(pszName);
    // The offsets match those in ReadFriendFields. Look, level, options and friendliness are not
    // written for an outgoing message.
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutDword(m_bufMsg + 4, idFriend);
    m_bufMsg[12] = static_cast<char>(ucAction);
    m_bufMsg[13] = static_cast<char>(ucOnline);
    msgbuild::PutBounded(m_bufMsg + 16, 16, pszName);
    return TRUE;
}

void CMsgFriend::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    const FriendFields f = ReadFriendFields(r);
    CHero& hero = g_objHero;
    switch (f.ucAction) {
    case _FRIEND_APPLY: FriendApply(f); break;
    case _FRIEND_ACCEPT: {
        CFriendInfo* pInfo = CFriendInfo::Create(f.id, f.szName, f.dwLook, f.ucOnline);
        FriendFill(*pInfo, f);
        hero.AddFriendRecord(pInfo, 0);
        char szNotice[256];
        // The hero's name fills the first place of the text and the friend's name the second.
        msgsocial::Format(szNotice, sizeof szNotice, 100102, {hero.GetName(), f.szName});
        hero.SetFriendAddedText(szNotice, 0);
        PostCmd(1088, 0);
        break;
    }
    case _FRIEND_ONLINE: FriendOnline(f, TRUE); break;
    case _FRIEND_OFFLINE: FriendOnline(f, FALSE); break;
    case _FRIEND_BREAK: hero.DelFriendRecord(f.id, 0); break;
    case _FRIEND_GETINFO:
    case _FRIEND_GETINFO_TEAM: FriendGetInfo(f); break;
    case _FRIEND_RELATION_ONLINE: FriendRelationOnline(f, TRUE); break;
    case _FRIEND_RELATION_OFFLINE: FriendRelationOnline(f, FALSE); break;
    case _FRIEND_RELATION_BREAK: hero.RemoveMentorRelation(f.id, false); break;
    case _FRIEND_RELATION_ADD: FriendRelationAdd(f); break;
    case _FRIEND_AGREE: GetRelationRequestHelper()->NoteRefusalBy(f.id, kFriendRefusalKind); break;
    default: break;
    }
}

#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE RepoSourceName(__FILE__)
