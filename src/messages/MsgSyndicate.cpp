// The syndicate messages: actions (1107), the hero's syndicate (1106), a
// syndicate record (1114), a member by name (1112), the stall site record
// (1129), values by kind (2056) and the totem lists (2057).
#include "messages/MsgSyndicate.h"

#include <cstdlib>
#include <cstring>

#include "base/PostCmd.h"
#include "creatures/PetTotemManager.h"
#include "hero/Hero.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"
#include "messages/MsgSocialKit.h"
#include "platform/core/Gbk.h"
#include "platform/data/RoleData.h"
#include "messages/MsgSynMember1112.h"
#include "messages/MsgSynMember1114.h"
#include "messages/MsgSynMember1129.h"
#include "messages/MsgSyndicate2056.h"
#include "messages/MsgSyndicate2057.h"
#include "messages/MsgSyndicateInfo.h"
#include "social/CorpsManager.h"
#include "social/RequestMgr.h"
#include "social/SyndicateManager.h"

namespace {

// The request manager files requests by role id and kind. Actions 143 and 144 remove with the same
// kinds that actions 1 and 2 add with, so the pairs must stay in step.
constexpr int kSynApplyKind = 1;
constexpr int kSynInviteKind = 2;
// Compared for equality only; the info message and the stall site record both use it to recognise
// the leader.
constexpr int kSynLeaderRank = 1000;

// The pointer is dereferenced unchecked, so the hero must have a syndicate manager before any of
// these messages is processed.
CSyndicateManager& HeroSyn() { return *g_objHero.GetSynMgr(); }

// Pack string nIndex (16 bytes), empty when missing.
std::string SynString(const CMsgReader& r, unsigned nIndex) {
    char szText[16];
    r.GetString(CMsgSyndicate::PACK_OFFSET, nIndex, szText, sizeof szText);
    return szText;
}

// Sends nothing while the hero's syndicate has no name, since the corps query goes by name.
void SynCorpsQuery() {
    const char* pszName = HeroSyn().GetSynName();
    if (pszName && pszName[0]) GetCorpsManager()->SendCorpsQuery(pszName);
}

// The names go into the player set's cache first, whoever they belong to. The rest concerns the
// hero and ends early while he has no syndicate. A non-zero second value selects 4 as the last
// argument, zero selects 2.
void SynInfo(const CMsgReader& r, DWORD dwData, DWORD dwData2) {
    const std::string strName = SynString(r, 0), strSecond = SynString(r, 1);
    if (CGamePlayerSet* pSet = msgsocial::PlayerSet())
        pSet->AddSynInfo(dwData, dwData2 ? dwData2 : 0, strName.c_str(), strSecond.c_str(), dwData2 ? 4 : 2);
    CSyndicateManager& syn = HeroSyn();
    if (syn.GetSynId() == 0) return;
    // A name already known is used for the corps query; otherwise the first name of this message
    // is stored under the hero's syndicate id and queried instead.
    if (syn.GetSynName()[0]) {
        GetCorpsManager()->SendCorpsQuery(syn.GetSynName());
    } else if (!strName.empty()) {
        if (CGamePlayerSet* pSet = msgsocial::PlayerSet())
            pSet->SetSynNames(syn.GetSynId(), strName.c_str(), strSecond.c_str());
        GetCorpsManager()->SendCorpsQuery(strName.c_str());
    }
}

// Handles a rank change of the hero or of another member. The hero gets a line with his new title,
// if that rank has one; in both cases the member's rank is stored, the command posted and the
// corps query repeated.
void SynSetRank(const CMsgReader& r, DWORD idMember, int nRank) {
    CSyndicateManager& syn = HeroSyn();
    const char* pszTitle = QueryRankName(nRank, syn.GetSynType());
    if (idMember == g_objHero.GetID()) {
        if (pszTitle) msgsocial::Line(143173, {pszTitle});
    } else if (nRank == 510 || nRank == 511 || nRank == 610 || nRank == 611) {
        msgsocial::Line(143172);
        syn.SetLinkedName(SynString(r, 0).c_str());
    }
    syn.SetMemberRank(idMember, nRank);
    PostCmd(1613, 0);
    SynCorpsQuery();
}

// The two ids play different parts: idMember is put back to rank 200, while idRole is only
// compared with the hero to decide whether his linked name is cleared.
void SynResetRank(DWORD idMember, DWORD idRole) {
    CSyndicateManager& syn = HeroSyn();
    static const int s_nOffices[] = {840, 850, 880, 890, 920, 980, 990};
    // The hero's rank is read before SetMemberRank() runs, so the test sees the office held until
    // now. A rank outside the table keeps the linked name.
    if (idRole == g_objHero.GetID())
        for (int nOffice : s_nOffices)
            if (syn.GetRank() == nOffice) syn.SetLinkedName(nullptr);
    syn.SetMemberRank(idMember, 200);
    PostCmd(1613, 0);
    SynCorpsQuery();
}

// Covers both sides of a hand-over. If dwData is the hero, he is shown the title of rank 603 and
// dwData2 gets the rank from the pack; otherwise the pack's rank is meant for the hero himself.
// Without a pack the second case changes nothing, but 1613 is still posted.
void SynHandOver(const CMsgReader& r, DWORD dwData, DWORD dwData2) {
    CSyndicateManager& syn = HeroSyn();
    const BOOL bPack = r.GetStrAmount(CMsgSyndicate::PACK_OFFSET) > 0;
    // The rank travels as text in the first pack string: "990" becomes 990, and text without
    // leading digits becomes 0.
    const int nValue = bPack ? std::atoi(SynString(r, 0).c_str()) : 0;
    if (dwData == g_objHero.GetID()) {
        if (const char* pszTitle = QueryRankName(603, syn.GetSynType())) msgsocial::Line(160557, {pszTitle});
        if (bPack) syn.SetMemberRank(dwData2, nValue);
        // Info and member list are asked for again after the local rank change.
        syn.QuerySynInfo();
        syn.QuerySynMembers();
    } else if (bPack) {
        // A rank without a title for this syndicate type is ignored: no line is shown and the
        // hero's rank stays.
        if (const char* pszTitle = QueryRankName(nValue, syn.GetSynType())) {
            if (IRoleDataEx* pData = RoleDataQueryEx()) pData->QueryInfo14(nValue);
            msgsocial::Line(160558, {pszTitle});
            syn.SetMemberRank(g_objHero.GetID(), nValue);
        }
    }
    PostCmd(1613, 0);
}

// The request of actions 120 and 137: its text, value and 16-bit value.
void SynRequestText(const CMsgReader& r, DWORD dwData, DWORD dwData2, DWORD dwCmd) {
    CSyndicateManager& syn = HeroSyn();
    const bool bText = r.GetStrAmount(CMsgSyndicate::PACK_OFFSET) > 0;
    // The temporary string lives until the end of this full expression, so its pointer is valid
    // during the call but not after it. The cast keeps the low 16 bits: 70000 is passed as 4464.
    syn.SetRequest(bText ? SynString(r, 0).c_str() : "", dwData, static_cast<WORD>(dwData2));
    PostCmd(dwCmd, 0);
    PostCmd(1613, 0);
}

void SynRequest(DWORD idRole, int nKind, DWORD dwCmd) {
    // Any non-zero answer stops here, so neither the command nor the stored request id changes.
    if (GetRequestMgr()->AddRequest(idRole, nKind) != 0) return;
    PostCmd(dwCmd, 0);
    HeroSyn().SetRequestId(idRole);
}

}  // namespace

BOOL CMsgSyndicate::Create(int nAction, DWORD dwData) { return Create(nAction, dwData, 0); }

// Fixed layout that Process() reads back: the action at 4 and the values at 8 and 12, within a
// message of 20 bytes.
BOOL CMsgSyndicate::Create(int nAction, DWORD dwData, DWORD dwData2) {
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutWord(m_bufMsg + 4, static_cast<WORD>(nAction));
    msgbuild::PutDword(m_bufMsg + 8, dwData);
    msgbuild::PutDword(m_bufMsg + 12, dwData2);
    return TRUE;
}

// The header is written last because the length depends on the packed name. Bytes 12 to 16 stay as
// Init() left them, since this form has no second value.
BOOL CMsgSyndicate::Create(int nAction, const char* pszName, DWORD dwData) {
    Init();
    msgbuild::PutWord(m_bufMsg + 4, static_cast<WORD>(nAction));
    msgbuild::PutDword(m_bufMsg + 8, dwData);
    CStringPack pack;
    pack.SetBuffer(m_bufMsg + PACK_OFFSET, MSG_BUF_SIZE - PACK_OFFSET);
    pack.AddString(pszName);
    msgbuild::PutHeader(m_bufMsg, PACK_OFFSET + 2 + pack.GetSize(), MSG_TYPE);
    return TRUE;
}

// A literal 0 as second argument fits both this overload and the DWORD one and does not compile;
// pass a typed DWORD for a value.
BOOL CMsgSyndicate::Create(int nAction, const char* pszName) { return Create(nAction, pszName, 0); }

// Reads the action and both values once and branches on the action. What the values mean differs
// by action, and pack strings are read only in the branches that use them. An action without a
// case is ignored.
void CMsgSyndicate::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    CSyndicateManager& syn = HeroSyn();
    CGamePlayerSet* pSet = msgsocial::PlayerSet();
    const DWORD dwData = r.U32(8), dwData2 = r.U32(12);
    switch (r.U16(4)) {
    case SYNACT_APPLYJOIN: SynRequest(dwData, kSynApplyKind, 1032); break;
    case SYNACT_INVITE:
        // An invitation counts only while the inviting player is in view, because the request
        // needs that player's syndicate id.
        if (CPlayer* pRole = msgsocial::PlayerInView(dwData)) {
            if (GetRequestMgr()->AddRequest(pRole->GetID(), kSynInviteKind) != 0) break;
            PostCmd(1033, 0);
            syn.SetRequestId(pRole->GetID());
            // CMsgSyndicateInfo::Process() checks this id later when the hero's own syndicate
            // goes; 0 stands for an inviter without a syndicate manager.
            syn.SetRequestSynId(pRole->GetSynMgr() ? pRole->GetSynMgr()->GetSynId() : 0);
        }
        break;
    case SYNACT_NAMED4:
        syn.DelMemberEntry(dwData);
        PostCmd(1613, 0);
        break;
    // Action 8 takes the syndicate out of the ally list (A), 10 out of the
    // enemy list (B).
    case SYNACT_ENEMY_DEL:
        // An id of 0 removes nothing, yet the command is still posted.
        if (dwData) syn.DelRelationA(dwData);
        PostCmd(1808, 0);
        break;
    case SYNACT_ALLY_DEL:
        if (dwData) syn.DelRelationB(dwData);
        PostCmd(1809, 0);
        break;
    case SYNACT_SYNINFO: SynInfo(r, dwData, dwData2); break;
    case SYNACT_WHITEFRAME:
        if (pSet) pSet->SetWhiteFrame(dwData);
        break;
    case SYNACT_BLACKFRAME:
        if (pSet) pSet->SetBlackFrame(dwData);
        break;
    case SYNACT_DESTROY:
        // The player set's removal posts 1151.
        syn.DelRelation(dwData);
        if (pSet) pSet->DelSyndicate(dwData);
        break;
    case SYNACT_SETMARK:
        if (pSet) pSet->SetSynExtraPart(dwData, dwData);
        break;
    case SYNACT_SETVALUE21:
        // Stored before the command is posted, so that whoever handles 1164 finds the new value.
        syn.m_dwPendingValue = dwData;
        PostCmd(1164, 0);
        break;
    case SYNACT_NAMELIST: {
        const unsigned nAmount = r.GetStrAmount(PACK_OFFSET);
        // Names are added to those already held; nothing is cleared here.
        for (unsigned i = 0; i < nAmount; ++i) syn.AddName(SynString(r, i).c_str());
        PostCmd(1150, 0);
        break;
    }
    case SYNACT_DATE:
        // The same action serves the hero's own syndicate and a viewed one; the id decides which
        // date is set, and the command's value, 0 or 1, tells them apart.
        if (dwData == syn.GetSynId()) {
            syn.SetOwnDate(dwData2);
            PostCmd(1044, 0);
        } else {
            syn.SetViewDate(dwData2);
            PostCmd(1044, 1);
        }
        break;
    case SYNACT_VIEWINFO: SynRequestText(r, dwData, dwData2, 1612); break;
    case SYNACT_VIEWINFO2: SynRequestText(r, dwData, dwData2, 1826); break;
    // Only the low 16 bits are the rank: 0x103E8 gives 1000.
    case SYNACT_SETRANK: SynSetRank(r, dwData, static_cast<int>(dwData2 & 0xffff)); break;
    case SYNACT_RESETRANK: SynResetRank(dwData, dwData2); break;
    case SYNACT_HANDOVER: SynHandOver(r, dwData, dwData2); break;
    // Both actions put the member back to rank 200; only 141 also asks for the info and member
    // list again.
    case SYNACT_RANK200:
    case SYNACT_RANK200_QUERY:
        syn.SetMemberRank(dwData, 200);
        if (r.U16(4) == SYNACT_RANK200_QUERY) {
            syn.QuerySynInfo();
            syn.QuerySynMembers();
        }
        PostCmd(1613, 0);
        break;
    case SYNACT_APPLY_DONE: GetRequestMgr()->RemoveRequest(dwData, kSynApplyKind); break;
    case SYNACT_INVITE_DONE: GetRequestMgr()->RemoveRequest(dwData, kSynInviteKind); break;
    default: break;
    }
}

// Takes over the hero's syndicate state. The old id and rank are compared with the new ones first,
// because the commands for joining, leaving and becoming leader depend on the change; moving the
// setters above these tests would lose it.
void CMsgSyndicateInfo::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    CSyndicateManager& syn = HeroSyn();
    const DWORD idSyn = r.U32(4);
    const int nRank = r.U16(34);
    const BOOL bEntered = msgsocial::WorldEntered();
    // Joining is reported only once the world is entered, so values that arrive before that do not
    // look like a new membership.
    if (bEntered && syn.GetSynId() == 0 && idSyn != 0) PostCmd(1307, 0);
    // Leaving needs no world check: an id held before and 0 now is enough.
    if (syn.GetSynId() != 0 && idSyn == 0) PostCmd(1321, 0);
    // Fires on the change only. A leader who receives the same rank 1000 again gets no second
    // command.
    if (syn.GetRank() != kSynLeaderRank && bEntered && nRank == kSynLeaderRank) PostCmd(1322, 0);
    CGamePlayerSet* pSet = msgsocial::PlayerSet();
    // An invitation still held when the syndicate goes: every cached
    // syndicate loses its relation.
    if (syn.GetRequestSynId() != 0 && idSyn == 0 && pSet) pSet->ResetSynStates();
    // From here on the old values are overwritten.
    syn.SetSynId(idSyn);
    syn.SetRank(nRank);
    syn.SetInfoWords(r.U32(8), r.U32(28), r.U8(37));
    syn.SetFund(r.U64(12));
    syn.SetAmount(static_cast<int>(r.U32(20)));
    syn.SetSynLevel(r.U8(36));
    syn.SetLeaderName(r.Text(39, 16).c_str());
    syn.SetMemberAmount(static_cast<int>(r.U32(24)));
    // The type comes from the message, but the flag is handed back unchanged;
    // CMsgSyndicate2057::Process() sets it.
    syn.SetSynType(r.U8(38), syn.GetSynFlag());
    const WORD usMark = r.U16(32);
    // The mark is an offset from 999000: 5 gives 999005, while 0 means no mark and stays 0.
    g_objHero.m_dwSynMark = usMark ? 999000 + usMark : 0;
    if (idSyn != 0 && pSet) pSet->SetSynState(idSyn, 2);
    PostCmd(1034, 0);
}

// Actions 0 and 1 fill slot 0 and rebuild the member list; action 2 fills slot 1 for a viewed
// syndicate and leaves the list alone. Higher actions are ignored.
void CMsgSynMember1114::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    CSyndicateManager& syn = HeroSyn();
    const WORD usAction = r.U16(4);
    if (usAction > 2) return;
    CSyndicateManager::CSynData& data = syn.m_synData[usAction == 2 ? 1 : 0];
    data.idSyn = r.U32(8);
    // The fields lie back to back: five values at 12 to 31, three bytes at 32 to 34, then the
    // names at 35 and 51, 16 bytes each.
    for (unsigned i = 0; i < 5; ++i) data.dwValue[i] = r.U32(12 + 4 * i);
    for (unsigned i = 0; i < 3; ++i) data.ucValue[i] = r.U8(32 + i);
    r.Text(35, 16, data.szName, sizeof data.szName);
    r.Text(51, 16, data.szLeaderName, sizeof data.szLeaderName);
    if (usAction == 2) {
        syn.SetViewId(data.idSyn);
        PostCmd(1163, 2);
        return;
    }
    PostCmd(1163, usAction);
    if (usAction == 0) syn.SetLeaderName(data.szLeaderName);
    // The page and the old list are reset before UpdateMemberList(), so the members of the earlier
    // record do not remain.
    syn.m_nMemberPage = -1;
    syn.ClearMemberList();
    syn.UpdateMemberList();
    syn.SendSynText(data.idSyn, 1, 1);
}

BOOL CMsgSynMember1112::Create(const char* pszName) {
    Init();
    // 15 characters leave room for the terminator in the 16-byte field. On failure no header has
    // been written, so the message must not be sent.
    if (!pszName || std::strlen(pszName) > 15) return FALSE;
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutBounded(m_bufMsg + 16, 16, pszName);
    return TRUE;
}

// Copies the answer into the one viewed-member block, replacing the previous member. The digits in
// the field names are message offsets. The name comes at 32 here, while Create() puts the queried
// name at 16.
void CMsgSynMember1112::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    CSyndicateManager::CMemberBlock& block = HeroSyn().m_viewedMember;
    block.usValue4 = r.U16(4);
    for (unsigned i = 0; i < 3; ++i) block.ucValue[i] = r.U8(6 + i);
    block.usValue10 = r.U16(10);
    block.dwValue12 = r.U32(12);
    r.Text(32, 16, block.szName, sizeof block.szName);
    block.dwValue48 = r.U32(48);
    block.ucValue52[0] = r.U8(52);
    block.ucValue52[1] = r.U8(53);
    PostCmd(1072, 0);
}

// Builds the record in a local and derives from it how the site relates to the hero: the owner
// kind picks the rule, the owner id decides between own and foreign, and a flag marks what the
// hero himself controls.
void CMsgSynMember1129::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    CHero& hero = g_objHero;
    CStallSiteRecord site;
    site.dwFee = r.U32(4);
    site.dwAbandon = r.U32(8);
    site.u64Takeover = r.U64(12);
    site.u64Fourth = r.U64(20);
    site.idOwner = r.U32(28);
    site.usOwnerKind = r.U16(32);
    site.usBooth = r.U16(34);
    r.GetString(PACK_OFFSET, 0, site.szOwnerName, sizeof site.szOwnerName);
    const CSyndicateManager& syn = HeroSyn();
    switch (site.usOwnerKind) {
    case 0: site.usSiteType = 4; break;
    case 1:
        // A player's site: the hero's own gives type 0 with flag 1, anyone else's gives type 1
        // with flag 0.
        site.usSiteType = site.idOwner == hero.GetID() ? 0 : 1;
        site.dwOwnerFlag = site.usSiteType == 0 ? 1 : 0;
        break;
    case 2:
        // A syndicate's site: type 2 for the hero's syndicate, otherwise 3. The test against 0
        // keeps a hero without a syndicate from matching an owner id of 0. Only the leader gets
        // the flag.
        site.usSiteType = syn.GetSynId() != 0 && site.idOwner == syn.GetSynId() ? 2 : 3;
        site.dwOwnerFlag = site.usSiteType == 2 && syn.GetRank() == kSynLeaderRank ? 1 : 0;
        break;
    default: site.usSiteType = 5; break;
    }
    // The whole record is replaced at once and before the command, so no field of the previous
    // booth survives.
    hero.m_stallSite = site;
    PostCmd(1232, 0);
}

void CMsgSyndicate2056::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    CSyndicateManager& syn = HeroSyn();
    const BOOL bHero = r.U32(4) == g_objHero.GetID();
    // Records of 8 bytes start at 12, with the kind at +0 and the value at +4: record 1 has them
    // at 20 and 24.
    const unsigned nCount = r.Count(r.U32(8), 12, 8);
    for (unsigned i = 0; i < nCount; ++i) {
        const WORD usKind = r.U16(12 + 8 * i);
        const DWORD dwValue = r.U32(16 + 8 * i);
        // The kind is used directly as array index, so this range check also guards the array.
        // Kinds 2 to 6 are kept for the hero (row 0) and the other player (row 1), 7 and 8 for the
        // hero only; the rest are dropped.
        if (usKind >= 2 && usKind <= 6)
            syn.m_dwKindValue[bHero ? 0 : 1][usKind] = dwValue;
        else if ((usKind == 7 || usKind == 8) && bHero)
            syn.m_dwKindValue[0][usKind] = dwValue;
    }
    if (!bHero) {
        PostCmd(1812, 0);
        return;
    }
    PostCmd(1810, 0);
    // The promotion check runs after the hero's values are stored, and only when the corps data is
    // loaded.
    if (GetCorpsManager()->IsLoaded()) GetCorpsManager()->CheckPromotionNotice();
}

// Kind 0 carries the rank list, kind 1 the items under one key. Each list is cleared and refilled,
// then its command is posted with the key. Any other kind returns before the syndicate's flag is
// touched.
void CMsgSyndicate2057::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    CPetTotemManager* pTotem = GetPetTotemManager();
    const DWORD dwKey = r.U32(8);
    // The count is signed in the message: 0xFFFF reads as -1 and becomes 0 instead of 65535.
    const short sCount = static_cast<short>(r.U16(18));
    const DWORD dwCount = sCount > 0 ? static_cast<DWORD>(sCount) : 0;
    const WORD usKind = r.U16(4);
    if (usKind == 0) {
        pTotem->ClearRank();
        pTotem->SetContribution(static_cast<int>(r.U32(12)));
        // Rank records of 60 bytes from offset 32, at most 16.
        const unsigned nCount = r.Count(dwCount, 32, 60, 16);
        for (unsigned i = 0; i < nCount; ++i) {
            // Record 1 starts at 92, with its names at 120 and 136, and ends at 152, where record
            // 2 begins.
            const unsigned nAt = 32 + 60 * i;
            CTotemRankInfo row;
            row.dwValue[0] = r.U32(nAt);
            row.dwValue[1] = r.U32(nAt + 4);
            row.dwValue3 = r.U32(nAt + 8);
            // Whole-number division: 12345 is stored as 123.
            row.dwContribution = r.U32(nAt + 24) / 100;
            r.Text(nAt + 28, 16, row.szName, sizeof row.szName);
            r.Text(nAt + 44, 16, row.szSecondName, sizeof row.szSecondName);
            pTotem->AddRank(row);
        }
        PostCmd(1425, dwKey);
    } else if (usKind == 1) {
        const int nKey = static_cast<int>(dwKey);
        pTotem->ClearPets(nKey);
        pTotem->SetTotemState(static_cast<int>(r.U32(20)));
        const unsigned nCount = r.Count(dwCount, 32, 28);
        for (unsigned i = 0; i < nCount; ++i) {
            // Each record takes 28 bytes although only the first 21 are read, so the step must
            // stay 28.
            const unsigned nAt = 32 + 28 * i;
            CTotemPetInfo info;
            info.idType = r.U32(nAt);
            info.dwValue[0] = r.U32(nAt + 4);
            info.dwValue[1] = r.U32(nAt + 8);
            info.dwValue2[0] = r.U32(nAt + 12);
            info.dwValue2[1] = r.U32(nAt + 16);
            info.ucValue = r.U8(nAt + 20);
            IRoleDataEx* pData = RoleDataQueryEx();
            // The name is not in the message; it is looked up in the role data by type. Without
            // role data or an entry, szName is left as constructed and the item is still added.
            if (const platform::data::CCreatureNameInfo* pName = pData ? pData->QueryInfo15(info.idType) : nullptr)
                platform::CopyGbk(info.szName, sizeof info.szName, pName->strName.c_str());
            pTotem->AddPet(nKey, info);
        }
        PostCmd(1424, dwKey);
    } else {
        return;
    }
    // Whether the totem shown is the hero's syndicate's own.
    CSyndicateManager& syn = HeroSyn();
    // The type is written back unchanged; only the flag changes, to 1 or 2.
    syn.SetSynType(syn.GetSynType(), r.U32(24) == syn.GetSynId() ? 1 : 2);
}
