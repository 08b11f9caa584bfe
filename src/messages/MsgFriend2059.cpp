// The second friend list.
#include "messages/MsgFriend2059.h"

#include <cstring>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/EquipBindManager.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"
#include "messages/MsgSocialKit.h"
#include "social/RelationRequestHelper.h"

namespace {

constexpr int kPartnerRefusalKind = 7;

// Filled by position in Process, so the order of the members must match the order of the reads
// there.
struct Friend2Fields {
    WORD usAction;
    OBJID id;
    DWORD dwGrade, dwLook;
    char szName[16];
    BYTE ucOnline;
};

// The partner's record, or a new one (id, name, look, on-line byte) that
// the list takes unless a placeholder covers the id; null then.
CFriendInfo* PartnerRecord(const Friend2Fields& f, DWORD dwLook) {
    CHero& hero = g_objHero;
    if (CFriendInfo* pFriend = hero.GetFriend(f.id, 1)) return pFriend;
    CFriendInfo* pInfo = CFriendInfo::Create(f.id, f.szName, dwLook, f.ucOnline);
    // An accepted record now belongs to the list, and the caller may go on changing it through the
    // returned pointer. Only a rejected one is deleted here.
    if (hero.AddFriendRecord(pInfo, 1)) return pInfo;
    delete pInfo;
    return nullptr;
}

void Friend2Online(const Friend2Fields& f, BOOL bOnline) {
    CHero& hero = g_objHero;
    CFriendInfo* pFriend = hero.GetFriend(f.id, 1);
    if (!pFriend) return;
    pFriend->online = bOnline ? 1 : 0;
    if (bOnline) pFriend->SetLook(f.dwLook);
    // Posted before the mate check, so the list is refreshed for the mate as well; only the chat
    // line is held back.
    PostCmd(1018, 0);
    if (std::strncmp(pFriend->name, hero.GetMateName(), sizeof pFriend->name) == 0) return;
    const BOOL bGraded = pFriend->partnerGrade > 0;
    // A partner with grade 2 coming online gets 129916, and one with grade 0 going offline gets
    // 129913.
    msgsocial::Line(bOnline ? (bGraded ? 129916 : 129912) : (bGraded ? 129917 : 129913), {pFriend->name});
}

// The grade is read before the record is deleted, because it picks the text and the pointer must
// not be used afterwards. An unknown id counts as ungraded, yet its message, the deletion and the
// equipment bind update still run.
void Friend2Break(const Friend2Fields& f) {
    CHero& hero = g_objHero;
    const CFriendInfo* pFriend = hero.GetFriend(f.id, 1);
    const BOOL bGraded = pFriend && pFriend->partnerGrade > 0;
    // Here the online byte chooses how the break is told: 0 stores a text with the hero and posts
    // 1086, other values write a chat line.
    if (f.ucOnline == 0) {
        char szText[256];
        msgsocial::Format(szText, sizeof szText, bGraded ? 129918 : 129907, {f.szName});
        hero.FormatName(szText);
        PostCmd(1086, 0);
    } else {
        msgsocial::Line(bGraded ? 129919 : 129906, {f.szName});
    }
    hero.DelFriendRecord(f.id, 1);
    GetEquipBindManager()->RemovePartnerAndRefresh(f.id);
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
    // Values go in by member order; the name is left empty here and read on the next line.
    Friend2Fields f{r.U16(4), r.U32(8), r.U32(12), r.U32(16), {}, r.U8(36)};
    r.Text(20, 16, f.szName, sizeof f.szName);
    CHero& hero = g_objHero;
    switch (f.usAction) {
    case FRIEND2_APPLY: {
        // Unlike the first friend list, this one makes no exception for team members.
        if (GetRelationRequestHelper()->HasRefused(f.id, kPartnerRefusalKind)) break;
        char szPrompt[256];
        msgsocial::Format(szPrompt, sizeof szPrompt, 129905, {f.szName});
        hero.SetFriendRequestText(szPrompt, 1);
        hero.SetFriendRequesterId(f.id, 1);
        hero.SetFriendRequesterName(f.szName, 1);
        PostCmd(1052, 1);
        break;
    }
    case FRIEND2_ADD: {
        if (CFriendInfo* pInfo = hero.GetFriend(f.id, 1)) {
            // A partner already listed only has the online state renewed; the notice below is
            // still set and posted.
            pInfo->online = f.ucOnline ? 1 : 0;
        } else {
            // The new record starts with look 0, not the look from the packet.
            pInfo = CFriendInfo::Create(f.id, f.szName, 0, f.ucOnline);
            if (!hero.AddFriendRecord(pInfo, 1)) delete pInfo;
        }
        char szNotice[256];
        msgsocial::Format(szNotice, sizeof szNotice, 100102, {hero.GetName(), f.szName});
        hero.SetFriendAddedText(szNotice, 1);
        PostCmd(1088, 0);
        break;
    }
    case FRIEND2_AGREE: GetRelationRequestHelper()->NoteRefusalBy(f.id, kPartnerRefusalKind); break;
    case FRIEND2_BREAK: Friend2Break(f); break;
    case FRIEND2_LIST: {
        if (msgsocial::WorldEntered()) PostCmd(1308, 0);
        if (CFriendInfo* pInfo = PartnerRecord(f, f.dwLook)) {
            // Needed for a record that was already listed, since PartnerRecord applies the online
            // byte only to a new one.
            pInfo->online = f.ucOnline ? 1 : 0;
            pInfo->partnerGrade = static_cast<int>(f.dwGrade);
        }
        // Goes out even when PartnerRecord returned null and nothing was stored.
        PostCmd(3945, 0);
        break;
    }
    case FRIEND2_ONLINE: Friend2Online(f, TRUE); break;
    case FRIEND2_OFFLINE: Friend2Online(f, FALSE); break;
    // A silent removal: unlike Friend2Break it writes no message and leaves the equipment binds
    // alone.
    case FRIEND2_REMOVE: hero.DelFriendRecord(f.id, 1); break;
    default: break;
    }
}
