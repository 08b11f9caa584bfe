// The family messages: actions (2051), records and alliance lists (2053),
// the hero's 52-byte record (2054) and the rank window's equipment (1048).
#include "messages/MsgFamily.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "messages/MsgBuild.h"
#include "messages/MsgFamily2053.h"
#include "messages/MsgFamily2054.h"
#include "messages/MsgFamilyMember.h"
#include "messages/MsgReader.h"
#include "messages/MsgSocialKit.h"
#include "platform/core/Gbk.h"
#include "role/Dummy.h"
#include "social/RequestMgr.h"
#include "social/SocialManagers.h"
#include "social/SyndicateManager.h"

namespace {

// The kind is part of a pending request's key, so an answer must remove it with the same kind it
// was added with.
constexpr int kFamilyInviteKind = 3;
constexpr int kFamilyApplyKind = 4;

// The local buffer limits a text to 64 bytes. The default of 16 suits names; callers that expect
// whole lines of numbers pass 64.
std::string FamilyString(const CMsgReader& r, unsigned nIndex, int nSize = 16) {
    char szText[64];
    r.GetString(CMsgFamily::PACK_OFFSET, nIndex, szText, nSize < 64 ? nSize : 64);
    return szText;
}

// The player of the id in view, the hero included.
CPlayer* FamilyPlayer(OBJID id) {
    // The test for 0 keeps an empty id from matching a hero whose own id is still 0.
    if (id != 0 && id == g_objHero.GetID()) return &g_objHero;
    return msgsocial::PlayerInView(id);
}

// Turns an invitation or application into a pending request and a prompt. The sender has to be in
// view, because id and name are taken from the player and not from the packet. If AddRequest does
// not return 0, no prompt is shown.
void FamilyRequest(const CMsgReader& r, OBJID id, BOOL bInvite) {
    CPlayer* pRole = msgsocial::PlayerInView(id);
    if (!pRole || GetRequestMgr()->AddRequest(pRole->GetID(), bInvite ? kFamilyInviteKind : kFamilyApplyKind) != 0)
        return;
    CFamilyInvite request;
    request.idInviter = pRole->GetID();
    platform::CopyGbk(request.szName, sizeof request.szName, pRole->GetName());
    if (bInvite) {
        // An invitation is answered by action 3 (ReplyFamilyInvite2).
        CSyndicateManager* pSyn = g_objHero.GetSynMgr();
        // The second name is filled only when the hero belongs to a syndicate. In the other branch
        // it comes from the packet.
        if (pSyn && pSyn->GetSynId()) platform::CopyGbk(request.szName2, sizeof request.szName2, pSyn->GetSynName());
        g_objHero.SetFamilyInvite2(&request);
        PostCmd(1401, 0);
    } else {
        // An application is answered by action 5 (ReplyFamilyInvite).
        request.dwValue = pRole->GetSynMgr() ? pRole->GetSynMgr()->GetSynId() : 0;
        platform::CopyGbk(request.szName2, sizeof request.szName2, FamilyString(r, 0).c_str());
        g_objHero.SetFamilyInvite(&request);
        PostCmd(1400, 0);
    }
}

// Merges a list of families into the hero's records. FAMILYACT_LIST starts afresh, while the two
// other list actions add to what is there, so a long list can come in several messages.
void FamilyList(const CMsgReader& r, WORD usAction) {
    CHero& hero = g_objHero;
    const unsigned nAmount = r.GetStrAmount(CMsgFamily::PACK_OFFSET);
    // Leaving before the clearing means that an empty answer keeps the old list and posts nothing.
    if (nAmount == 0) return;
    if (usAction == CMsgFamily::FAMILYACT_LIST) hero.ClearFamilyRecords();
    for (unsigned i = 0; i < nAmount; ++i) {
        const std::string strRecord = FamilyString(r, i, 64);
        CHero::CFamilyListRecord record{0, 0, 0, {}, 0, 100};
        // Four parts are enough; a missing fifth keeps the initial value of nValue3. The name
        // width 15 leaves room for the terminator.
        if (std::sscanf(strRecord.c_str(), "%u %d %d %15s %d", &record.idFamily, &record.nValue1, &record.nValue2,
                        record.szName, &record.nValue3) < 4)
            continue;
        // A known family is overwritten in place, so a repeated id does not create a second
        // record.
        if (CHero::CFamilyListRecord* pKept = hero.FindFamilyRecord(record.idFamily))
            *pKept = record;
        else
            hero.AddFamilyRecord(record);
    }
    PostCmd(1402, 0);
}

// Spreads one territory answer over the hero's territory, the territory manager and the occupation
// data, then chooses which of two windows opens. The stores come before the last command so that
// the window can read them.
void FamilyTerritory(const CMsgReader& r, OBJID id, DWORD dwValue, DWORD dwValue2) {
    CHero& hero = g_objHero;
    const std::string str0 = FamilyString(r, 0), str1 = FamilyString(r, 1), str2 = FamilyString(r, 2, 64);
    // An empty text, plain words and "0" all count as not entered, since atoi gives 0 for them.
    const bool bEnter = std::atoi(str2.c_str()) > 0;
    // A hero without a territory skips just these two flags; the occupation data below is still
    // stored.
    if (CHero::CFamilyTerritory* pTerritory = hero.GetFamilyTerritory()) {
        pTerritory->bFirst = dwValue2 > 0;
        pTerritory->bSecond = bEnter;
    }
    GetFamilyTerritoryManager()->SetFlag(bEnter);
    PostCmd(1430, 0);
    // The occupation data: the occupying family's id (string 0) and name
    // (string 1), the challenge fee (the value) and the battle map (the id,
    // the field every family request names its map in).
    const DWORD idOccupier = static_cast<DWORD>(std::strtoul(str0.c_str(), nullptr, 10));
    hero.m_idOccupierFamily = idOccupier;
    hero.SetOccupierName(str1.c_str());
    hero.SetChallengeFee(dwValue);
    hero.SetFamilyBattleMap(id);
    // The hero's own family holds the map: the occupier's view. Otherwise the
    // challenger's, told whether the family has applied for this map.
    const DWORD idLegionFamily = hero.GetSynInfo().idSyn;
    // The test for 0 matters: a hero without a family has id 0 and so does a free map, and without
    // it they would be equal and open the occupier's view.
    if (idLegionFamily == 0 || idLegionFamily != idOccupier)
        PostCmd(1618, id != 0 && hero.GetFamily().idChallengedMap == id ? 1 : 0);
    else
        PostCmd(1617, dwValue2);
}

// Action 27: "%u %d %s %d" lines (family id, region, name, value).
void FamilyTerritoryList(const CMsgReader& r, OBJID id, DWORD dwValue) {
    const unsigned nAmount = r.GetStrAmount(CMsgFamily::PACK_OFFSET);
    // An empty list leaves the flag as it was and posts no command.
    if (nAmount == 0) return;
    CFamilyTerritoryManager* pMgr = GetFamilyTerritoryManager();
    for (unsigned i = 0; i < nAmount; ++i) {
        CFamilyOccupant occupant{0, {}, 0};
        int nRegion = 0;
        char szName[64] = {};
        // All four parts are required. A line is at most 64 bytes long with its terminator, so the
        // name fits szName before CopyGbk shortens it to the occupant's field.
        if (std::sscanf(FamilyString(r, i, 64).c_str(), "%u %d %63s %d", &occupant.idFamily, &nRegion, szName,
                        &occupant.nValue) != 4)
            continue;
        platform::CopyGbk(occupant.szName, sizeof occupant.szName, szName);
        pMgr->AddOccupant(nRegion, &occupant);
    }
    pMgr->SetFlag(dwValue != 0);
    PostCmd(1818, id);
}

// Makes two family items: the first from the packet's value, the second from the type in string 0.
// If the text does not parse, the first item stays without parameters and the second is not made.
void FamilyItems(const CMsgReader& r, OBJID id, DWORD dwValue, DWORD dwValue2) {
    CHero& hero = g_objHero;
    CItem* pFirst = hero.MakeFamilyItem(0, dwValue);
    if (!pFirst) return;
    DWORD idType = 0;
    int a = 0, b = 0, c = 0;
    if (std::sscanf(FamilyString(r, 0, 64).c_str(), "%u %d %d %d", &idType, &a, &b, &c) != 4) return;
    if (const CHero::CFamilyTerritory* pTerritory = hero.GetFamilyTerritory()) {
        CItem::CFamilyParams params;
        // The size is taken from the target, so ucParam must hold at least that many bytes.
        std::memcpy(params.ucTerritory, pTerritory->ucParam, sizeof params.ucTerritory);
        params.bFirst = dwValue2 != 0;
        params.dwValue = dwValue;
        params.idFamily = id;
        pFirst->SetFamilyParams(params);
    }
    hero.MakeFamilyItem(1, idType);
}

void FamilyGain(DWORD idRole, DWORD dwKind) {
    static const char* const s_apszGain[] = {"fam_gain", "fam_exp", "fam_gain_special", "fam_exp_special"};
    // Kinds run from 1 to 4 and the table from 0, so kind 2 gives "fam_exp". Kind 0 has to be
    // refused first, since subtracting 1 from it would wrap around.
    if (dwKind < 1 || dwKind > 4 || !FamilyPlayer(idRole)) return;
    g_objHero.GetBodyEffect().Add(s_apszGain[dwKind - 1]);
}

// Tells whether two lists of five ids share one. Zeros are empty slots and do not count: 0 7 0 0 0
// and 7 0 0 0 0 meet, two lists of zeros do not.
BOOL FamilyListsMeet(const DWORD* pA, const DWORD* pB) {
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            if (pA[i] != 0 && pA[i] == pB[j]) return TRUE;
    return FALSE;
}

}  // namespace

BOOL CMsgFamily::Create(WORD usAction, DWORD dwData1, DWORD dwData2) {
    Init();
    // 23 bytes of fields and a string pack of no strings (its count byte).
    constexpr WORD kSize = 24;
    msgbuild::PutHeader(m_bufMsg, kSize, MSG_TYPE);
    msgbuild::PutWord(m_bufMsg + 4, usAction);
    msgbuild::PutDword(m_bufMsg + 8, dwData1);
    msgbuild::PutDword(m_bufMsg + 12, dwData2);
    return TRUE;
}

// Reads the fields once and hands them to the branch of the action. The dword at 8 is often a role
// or family id, but some actions use it as a map or a plain word.
void CMsgFamily::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    CHero& hero = g_objHero;
    const WORD usAction = r.U16(4);
    const OBJID id = r.U32(8);
    const DWORD dwValue = r.U32(12), dwValue2 = r.U32(16);
    switch (usAction) {
    case FAMILYACT_SETINFO:
        // Data for another role is ignored, and just the low 16 bits of the second value are kept.
        if (id == hero.GetID()) hero.SetFamilyInfo(dwValue, static_cast<int>(dwValue2 & 0xffff));
        break;
    case FAMILYACT_INVITE: FamilyRequest(r, id, TRUE); break;
    case FAMILYACT_INVITE_ANSWER:
        // Zero is a refusal: the pending request is removed and a line printed. Otherwise the id
        // is looked up as a syndicate record, and its relation becomes 1 if it is found.
        if (dwValue == 0) {
            GetRequestMgr()->RemoveRequest(id, kFamilyInviteKind);
            msgsocial::Line(129070);
        } else if (CSynRecord* pRecord = hero.FindSynRecord(id, 0)) {
            pRecord->nRelation = 1;
        }
        break;
    case FAMILYACT_APPLY: FamilyRequest(r, id, FALSE); break;
    case FAMILYACT_APPLY_ANSWER:
        // A non-zero answer changes nothing in this branch.
        if (dwValue == 0) {
            GetRequestMgr()->RemoveRequest(id, kFamilyApplyKind);
            msgsocial::Line(129071);
        }
        break;
    case FAMILYACT_LIST:
    case FAMILYACT_LIST2:
    case FAMILYACT_LIST3: FamilyList(r, usAction); break;
    case FAMILYACT_MEMBER: {
        CFamilyMemberInfo member{};
        member.idRole = id;
        member.dwValue = dwValue;
        // The hero is entered with state 1 and other members with 4; the state also decides about
        // the command below.
        member.nState = id == hero.GetID() ? 1 : 4;
        platform::CopyGbk(member.szName, sizeof member.szName, FamilyString(r, 0).c_str());
        if (member.nState == 1) PostCmd(1403, 0);
        hero.AddFamilyMember(&member);
        // The hero's own entry updates the family info too, just as FAMILYACT_SETINFO does.
        if (id == hero.GetID()) hero.SetFamilyInfo(dwValue, static_cast<int>(dwValue2 & 0xffff));
        break;
    }
    case FAMILYACT_DELMEMBER: hero.RemoveFamilyMember(id); break;
    case FAMILYACT_SETWORD:
        // The id field carries a plain value in this action.
        hero.m_dwFamilyWord = id;
        PostCmd(1623, 0);
        break;
    case FAMILYACT_TERRITORY: FamilyTerritory(r, id, dwValue, dwValue2); break;
    case FAMILYACT_TERRITORY_LIST: FamilyTerritoryList(r, id, dwValue); break;
    case FAMILYACT_ITEMS: FamilyItems(r, id, dwValue, dwValue2); break;
    case FAMILYACT_GAIN: FamilyGain(dwValue, dwValue2); break;
    case FAMILYACT_NOTICE:
        PostCmd(1445, 0);
        hero.m_bFamilyNotice = TRUE;
        break;
    default: break;
    }
}

// Action 1 replaces the hero's family data. Actions 2 and 3 store one of two id lists in another
// record and derive that family's relation to the hero's own from it.
void CMsgFamily2053::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    CHero& hero = g_objHero;
    const WORD usAction = r.U16(4);
    const DWORD idFamily = r.U32(8);
    if (usAction == 1) {
        // The word at 80 also lies inside the 80 bytes copied next, at offset 72 of data.
        hero.SetFamilyInfo(idFamily, r.U16(80));
        BYTE data[80];
        r.Bytes(8, sizeof data, data);
        hero.SetFamilyData(data);
        PostCmd(4031, 24);
        return;
    }
    if (usAction != 2 && usAction != 3) return;
    CSynRecord* pRecord = hero.FindSynRecord(idFamily, 0);
    if (!pRecord) return;
    // Points into the record itself, so the loop below changes the stored list directly and the
    // later comparison sees the new ids.
    DWORD* pList = usAction == 2 ? pRecord->idList1 : pRecord->idList2;
    for (unsigned i = 0; i < 5; ++i) pList[i] = r.U32(12 + 4 * i);
    const DWORD idOwn = hero.GetFamily().idFamily;
    // No relation is worked out for a hero without a family or for the family's own list.
    if (idOwn == 0 || idOwn == idFamily) return;
    const CSynRecord* pOwn = hero.FindSynRecord(idOwn, 0);
    // The same kind of list is compared on both sides. For action 2, own ids 11 and 12 against a
    // list holding 12 set the relation to 2; without a common id the old relation stays.
    if (pOwn && FamilyListsMeet(usAction == 2 ? pOwn->idList1 : pOwn->idList2, pList))
        pRecord->nRelation = usAction == 2 ? 2 : 3;
}

void CMsgFamily2054::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    BYTE record[52];
    // The record follows the four header bytes directly and is passed on as raw bytes, so its
    // layout must stay as SetFamilyValue reads it.
    r.Bytes(4, sizeof record, record);
    g_objHero.SetFamilyValue(record);
}

// Puts one piece of equipment on the preview figure of the rank window. The checks that need no
// item come first, so that most refusals have nothing to release.
void CMsgFamilyMember::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    const int nPosition = r.U8(20);
    if (nPosition == 50) return;
    const OBJID idOwner = r.U32(8);
    const CFamilyRankManager::CShownRecord* pShown = GetFamilyRankManager()->GetShownRecord();
    // Equipment for a role that is no longer shown, such as a late answer, is dropped.
    if (!pShown || pShown->idRole != idOwner) return;
    // The item belongs to this method until SetEquipment accepts it; on the other ways out it must
    // be released.
    CItem* pItem = new CItem;
    if (!pItem->Create(idOwner, r.U32(12))) {
        pItem->Release();
        return;
    }
    pItem->SetOwnerId(idOwner);
    pItem->SetAmount(r.U16(16));
    // A position the figure does not keep releases the item.
    if (CDummy::KeepsPosition(nPosition) && CFamilyRankManager::GetPreview()->SetEquipment(nPosition, pItem)) {
        PostCmd(3406, 0);
        return;
    }
    pItem->Release();
}
