// String actions of the hero, the roles around it, the account protection
// and the personal settings.
#include <cstdio>
#include <cstring>
#include <string>

#include "base/BaseFunc.h"
#include "base/DebugLog.h"
#include "base/GameTextFormat.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "map/GameMapManager.h"
#include "messages/ArmorLook.h"
#include "messages/MsgReader.h"
#include "messages/MsgStringAction.h"
#include "platform/data/ClientData.h"
#include "role/GamePlayerSet.h"
#include "role/RoleId.h"
#include "shell/ClientState.h"
#include "views/PkGame.h"
#include "views/SpiritRoles.h"
#include "views/BoothSaleRecords.h"
#include "views/TargetInfo.h"

namespace {

// Channel and colour that StractChatLine passes for the chat lines of this file.
constexpr DWORD kStractChatChannel = 2005;
constexpr DWORD kStractChatColour = 0xFF0000;
// The show flag RoleName sets or clears on a role found by name.
constexpr DWORD kStractNewNameFlag = 32;
// Offsets taken off by StractSetting: with 99 the server value 100 becomes action 1, with 199 the
// value 200 becomes effect 1.
constexpr int kStractActionOffset = 99;
constexpr int kStractEffectOffset = 199;

// The role of the current scene, the hero included; null when unknown.
CPlayer* StractRole(DWORD idRole) { return GetPlayerSet().GetPlayer(idRole, TRUE); }

void StractChatLine(const char* pszText) {
    g_objChatMsgManager.AddMsg(pszText, kStractChatChannel, kStractChatColour, 0, 0, 0);
}

// A server value of the settings: 0 stays none, others lose the offset.
int StractSetting(int nValue, int nOffset) { return nValue != 0 ? nValue - nOffset : 0; }

// The answer to the hero's request 413 or 414: the value in minutes as a real number.
void StractPendingAnswer(DWORD dwData, DWORD idFormat, int& nPending, DWORD idCommand) {
    char szText[256];
    // The factor is 1/600 as a double, so 6000 gives about 10 and 300 about 0.5. A text that
    // cannot be formatted only costs the chat line; the two steps below still run.
    if (FormatGameText(szText, sizeof szText, GameText(idFormat), {static_cast<double>(dwData) * 0.0016666667}))
        StractChatLine(szText);
    // nPending refers to the hero's own field, so this ends the request that was answered, before
    // the command goes out.
    nPending = 0;
    PostCmd(idCommand, 0);
}

// The hero is free for a greeting: no attack motion, no busy state, not in
// one of the set poses, no PK game, no map that forbids it, no status 118.
bool StractHeroFree() {
    CHero& hero = g_objHero;
    if (hero.IsStatusEqual(118) || hero.IsStatusEqual(119) || hero.IsStatusEqual(120)) return false;
    if (hero.IsBusyB() || hero.IsBusyC()) return false;
    // One match among these poses is enough to refuse; their order has no effect on the result.
    for (int nItem : {95, 96, 21, 22, 90, 23, 24})
        if (hero.IsStatusEqual(nItem)) return false;
    if (GetPkGame()->GetState() != 0) return false;
    // Without a map there are no flags to forbid anything, and the check goes on.
    if (CGameMap* pMap = GetGameMap()) {
        // The flags are 64 bits wide, hence the 1ULL shifts; one of the bits 7, 10 and 12 is
        // enough to refuse.
        const unsigned long long u64Flags = pMap->GetFlag();
        if (u64Flags & ((1ULL << 12) | (1ULL << 7) | (1ULL << 10))) return false;
    }
    // The status bit 118 is a separate test from IsStatusEqual(118) above: the hero is free only
    // when both are false.
    return !hero.TestStatusBit(118);
}

}  // namespace

namespace msgstract {

// Another role just takes the new name. For the hero the name flag, the help tip and command 1026
// follow as well.
void RoleName(const CMsgStringAction::Record& rec) {
    CPlayer* pRole = StractRole(rec.dwData);
    if (!pRole) return;
    if (pRole != &g_objHero) {
        // At most 15 bytes are taken; a longer name leaves the role with its old one.
        if (std::strlen(rec.szText) < 16) pRole->SetName(rec.szText);
        return;
    }
    // Text 100021 is a special name. A different new name puts the flag on the role already found
    // under it; the special name itself takes the flag off the role found under the hero's present
    // name. Both lookups must come before SetName below, because the second one needs the old
    // name.
    if (std::strcmp(rec.szText, GameText(100021)) != 0) {
        if (CPlayer* pNamed = GetPlayerSet().GetPlayerByName(rec.szText)) pNamed->SetShowFlag(kStractNewNameFlag);
    } else if (CPlayer* pOld = GetPlayerSet().GetPlayerByName(g_objHero.GetName())) {
        pOld->ClearShowFlag(kStractNewNameFlag);
    }
    g_objHero.SetName(rec.szText);
    if (g_objHero.m_bHelpTipsOn && g_objHero.TestTipCondition(5)) {
        g_objHero.SetHelpTip(0, 0, 0, 1);
        g_objHero.SetHelpTipState(1);
    }
    PostCmd(1026, 0);
}

void WatchName1(const CMsgStringAction::Record& rec) { g_objHero.SetWatchedName(CHero::WATCHED_NAME1, rec.szText); }

void WatchName2(const CMsgStringAction::Record& rec) { g_objHero.SetWatchedName(CHero::WATCHED_NAME2, rec.szText); }

// The name is stored first, so that it is in place when 1074 goes out.
void LookQuery(const CMsgStringAction::Record& rec) {
    g_objHero.SetWatchedName(CHero::LOOK_QUERY_NAME, rec.szText);
    PostCmd(1074, 0);
}

// Keeps the first three characters as the card query, then lets the value choose: 0 switches the
// client to the password check status, 2 posts 1619 with 4, other values do neither. Command 1621
// goes out in each case and carries the value.
void PwdChallenge(const CMsgStringAction::Record& rec) {
    // The first text is zero-filled past its end: a short challenge keeps its zeros.
    g_objHero.SetCardQuery(rec.szText[0], rec.szText[1], rec.szText[2]);
    if (rec.dwData == 0) {
        g_nStatus = _STATUS_CHECKPWDPROTECT;
    } else if (rec.dwData == 2) {
        PostCmd(1619, 4);
    }
    PostCmd(1621, rec.dwData);
}

void PwdResult(const CMsgStringAction::Record& rec) { PostCmd(1622, rec.dwData); }

void BagNotice(const CMsgStringAction::Record&) { g_objHero.ClearBagItemMarks(); }

void HeroFlag119(const CMsgStringAction::Record&) { g_objHero.SetMarkFlag(1); }

// Acts on the value 0 alone. Command 1003 goes out even when no item carried a mark.
void BagMarks(const CMsgStringAction::Record& rec) {
    if (rec.dwData != 0) return;
    // Slots without an item are passed over, and SetMark is called only where a mark is set.
    for (int i = 0; i < g_objHero.GetPackageAmount(0); ++i)
        if (CItem* pItem = g_objHero.GetPackageItem(i, 0); pItem && pItem->GetMark()) pItem->SetMark(0);
    PostCmd(1003, 1);
}

// Has a role with status bit 126 perform the action held in its role data 116. Roles that are
// unknown or lack the bit are left alone.
void RoleAction(const CMsgStringAction::Record& rec) {
    CPlayer* pRole = StractRole(rec.dwData);
    if (!pRole || !pRole->TestStatusBit(126)) return;
    // Zeroed first, so that the fields not filled in below are 0.
    CommandInfo cmd{};
    cmd.iType = _COMMAND_ACTION;
    // The target is the role's own position, so the action takes place where it stands.
    pRole->GetPos(cmd.posTarget);
    cmd.nDir = -1;
    cmd.nData = pRole->GetRoleData(116);
    pRole->SetCommand(&cmd, 0);
}

// Two independent steps: the chat line appears only when the value is the hero's own id, while the
// effect goes to whichever role the id finds.
void RoleBite(const CMsgStringAction::Record& rec) {
    if (rec.dwData == g_objHero.GetID()) {
        char szWords[100];
        rec.GetString(0, szWords, sizeof szWords);
        char szText[256];
        if (FormatGameText(szText, sizeof szText, GameText(121013), {szWords})) StractChatLine(szText);
    }
    CPlayer* pRole = StractRole(rec.dwData);
    // The test keeps a repeated message from adding a second effect while the first is still
    // there.
    if (pRole && !pRole->GetBodyEffect().Test("bite02")) pRole->GetBodyEffect().Add("bite02");
}

void WaitState(const CMsgStringAction::Record&) { g_nStatus = _STATUS_WAITING; }

// String 0 holds six numbers, strings 1 and 2 the two texts. The parts do not depend on each
// other: if the numbers fail to scan, the masks and choices stay as they were and the texts are
// still taken.
void EffectSettings(const CMsgStringAction::Record& rec) {
    if (rec.nStrings == 0) return;
    CHeroComeGoSetting& settings = g_objHero.GetComeGoSetting();
    int n[6] = {};
    // All six or nothing. For "3 1 101 0 0 205" the masks are 3 and 1, action 1 becomes 2, effect
    // 1 and action 2 stay 0, and effect 2 becomes 6.
    if (std::sscanf(rec.szText, "%d %d %d %d %d %d", &n[0], &n[1], &n[2], &n[3], &n[4], &n[5]) == 6) {
        // Values 1 and 2 are the masks of the owned show actions and effects.
        settings.SetActionMask(static_cast<DWORD>(n[0]));
        settings.SetEffectMask(static_cast<DWORD>(n[1]));
        settings.SetAction1(StractSetting(n[2], kStractActionOffset), FALSE);
        settings.SetEffect1(StractSetting(n[3], kStractEffectOffset), FALSE);
        settings.SetAction2(StractSetting(n[4], kStractActionOffset), FALSE);
        settings.SetEffect2(StractSetting(n[5], kStractEffectOffset), FALSE);
    }
    char szText[256];
    // A string that was not sent leaves the stored text unchanged; one that is sent replaces it.
    if (rec.nStrings >= 2) {
        rec.GetString(1, szText, sizeof szText);
        settings.SetText1(szText, FALSE);
    }
    if (rec.nStrings >= 3) {
        rec.GetString(2, szText, sizeof szText);
        settings.SetText2(szText, FALSE);
    }
}

void Empty405(const CMsgStringAction::Record&) {}

void BoothSaleCount(const CMsgStringAction::Record& rec) {
    CBoothSaleRecords* pRecords = GetBoothSaleRecords();
    // The value is turned round: 0 counts as TRUE, other values as FALSE.
    pRecords->IncCounter(rec.dwData == 0 ? TRUE : FALSE);
    // Gives back the pointer taken above; it must not be used after this.
    pRecords->Release();
}

// Collects the greeting from up to three strings (numbers, words, look) into one data set for
// command 3041. It is dropped when the hero is not free, or when string 0 or 2 is there but does
// not scan.
void Greeting(const CMsgStringAction::Record& rec) {
    if (!StractHeroFree()) return;
    unsigned idRole = 0;
    int nSuit = 0, nAction = 0, nEffect = 0;
    // With no strings at all the zeros above stand; a string with fewer than four numbers ends the
    // greeting.
    if (rec.nStrings > 0 && std::sscanf(rec.szText, "%u %d %d %d", &idRole, &nSuit, &nAction, &nEffect) != 4) return;
    nAction = StractSetting(nAction, kStractActionOffset);
    nEffect = StractSetting(nEffect, kStractEffectOffset);
    int nFace = 0, nHair = 0, nArmor = 0;
    char szLook[256];
    // The look is optional: if string 2 cannot be read the three values stay 0, but a string that
    // is read must hold all three.
    if (rec.GetString(2, szLook, sizeof szLook) && std::sscanf(szLook, "%d %d %d", &nFace, &nHair, &nArmor) != 3)
        return;
    char szWords[256];
    rec.GetString(1, szWords, sizeof szWords);
    CMyData data;
    data["Action"].SetInt(nAction);
    data["Effect"].SetInt(nEffect);
    data["LookFace"].SetInt(nFace);
    data["Hair"].SetInt(nHair);
    data["ArmorType"].SetInt(nArmor);
    data["HelloWords"].SetString(szWords);
    data["DefaultSuit"].SetInt(nSuit);
    // Asks with 0 first and with 1 only if that finds nobody. FriendName is set only for a friend,
    // so a reader must cope without it.
    const CFriendInfo* pFriend = g_objHero.GetFriend(idRole, 0);
    if (!pFriend) pFriend = g_objHero.GetFriend(idRole, 1);
    if (pFriend) data["FriendName"].SetString(pFriend->name);
    PostCmdData(3041, data);
}

// Both numbers must scan although only the first is sent: "3 7" posts 3, while "3" alone posts
// nothing.
void EffectPage(const CMsgStringAction::Record& rec) {
    char szText[64];
    rec.GetString(0, szText, sizeof szText);
    int nFirst = 0, nSecond = 0;
    if (std::sscanf(szText, "%d %d", &nFirst, &nSecond) == 2) PostCmd(3217, static_cast<DWORD>(nFirst));
}

// Requests 413 and 414 share the helper and differ in text, pending field and command; these three
// must stay matched.
void HeroReq413(const CMsgStringAction::Record& rec) {
    StractPendingAnswer(rec.dwData, 300205, g_objHero.m_nPendingReq413, 4207);
}

void HeroReq414(const CMsgStringAction::Record& rec) {
    StractPendingAnswer(rec.dwData, 300206, g_objHero.m_nPendingReq414, 4208);
}

// Changes other roles only; the hero's own look is not touched here. A text that is no number
// leaves the role as it is.
void RoleLook(const CMsgStringAction::Record& rec) {
    CPlayer* pRole = StractRole(rec.dwData);
    if (!pRole || pRole == &g_objHero) return;
    char szText[32];
    rec.GetString(0, szText, sizeof szText);
    int nValue = 0;
    if (std::sscanf(szText, "%d", &nValue) != 1) return;
    ShowRoleArmor(*pRole, static_cast<DWORD>(nValue));
}

void RecommendedPartner(const CMsgStringAction::Record& rec) {
    CHero::CRecommendedPartner record{};
    // "%s %d %d %d %d %d": name, level, battle power, two numbers the
    // list does not keep, packed look.
    const char* pszText = rec.szText;
    while (*pszText == ' ') ++pszText;
    // The name ends at the first blank and is measured here, so that the numbers can be scanned
    // from right behind it whatever its length.
    const size_t nWord = std::strcspn(pszText, " \t\r\n");
    SafeStrCopy(record.name, sizeof record.name, std::string(pszText, nWord).c_str());
    int nLevel = 0, nPower = 0, nSkipA = 0, nSkipB = 0, nLook = 0;
    // Numbers that do not scan stay 0, and the record is added all the same.
    std::sscanf(pszText + nWord, "%d %d %d %d %d", &nLevel, &nPower, &nSkipA, &nSkipB, &nLook);
    // The level is kept in one byte, so its range is 0 to 255.
    record.level = static_cast<BYTE>(nLevel);
    record.battlePower = static_cast<DWORD>(nPower);
    // The last four digits are the body and the three before them the face: 21230045 gives face
    // 123 and body 45, and the leading 2 is dropped.
    record.face = static_cast<DWORD>(nLook) / 10000 % 1000;
    record.body = static_cast<DWORD>(nLook) % 10000;
    g_objHero.AddRecommendedPartner(record);
    PostCmd(4237, 0);
}

// The whole contact list: "%d %s %u" (on-line value, name, id) per string,
// cleared first when the word at 6 is 1.
void ContactList(const CMsgStringAction::Record& rec) {
    CHero& hero = g_objHero;
    // With another word the strings are added to the contacts already there.
    if (rec.usData2 == 1) hero.ClearContacts();
    char szText[256];
    for (unsigned i = 0; i < rec.nStrings; ++i) {
        // A string that cannot be read ends the loop, whereas one that reads but does not scan is
        // only skipped.
        if (!rec.GetString(i, szText, sizeof szText)) break;
        int nValue = 0;
        char szName[16] = {};
        unsigned uId = 0;
        if (std::sscanf(szText, "%d %15s %u", &nValue, szName, &uId) != 3) continue;
        CContactInfo* pInfo = CContactInfo::Create(uId, szName, static_cast<BYTE>(nValue), 0);
        // The record belongs to the hero once it is accepted; a refused one is still ours and must
        // be deleted here.
        if (!hero.AddContactRecord(pInfo)) delete pInfo;
    }
    PostCmd(1451, 0);
}

// One contact's ordering value: "%u %d" (id, value).
void ContactValue(const CMsgStringAction::Record& rec) {
    char szText[64];
    if (!rec.GetString(0, szText, sizeof szText)) return;
    unsigned uId = 0;
    int nValue = 0;
    if (std::sscanf(szText, "%u %d", &uId, &nValue) != 2) return;
    // An unknown id changes nothing and posts no command.
    CContactInfo* pInfo = g_objHero.GetContactPerson(uId);
    if (!pInfo) return;
    // Written straight into the hero's record, so 1451 follows for the new order.
    pInfo->sortValue = static_cast<DWORD>(nValue);
    PostCmd(1451, 0);
}

// Shows a separate role dressed as the hero's holy spirit, at the hero's place and under the
// hero's name. Only the hero's own id is accepted.
void SpiritShow(const CMsgStringAction::Record& rec) {
    if (rec.dwData == 0 || rec.dwData != g_objHero.GetID()) return;
    CPlayer* pRole = GetSpiritRoles().Show(rec.dwData);
    // Set before the check below, so the flag is TRUE even when the role or the spirit is not
    // there; SpiritHide takes it back.
    g_objHero.m_bSpiritShown = TRUE;
    CPlayer* pSpirit = g_objHero.GetHolySpirit();
    if (!pRole || !pSpirit) return;
    // Look, hair and face come from the spirit; position, name and, if needed, layer come from the
    // hero.
    pRole->CreateRoleView(pSpirit->m_Info.usLook, 1);
    pRole->SetActionSpeed(100, TRUE);
    pRole->SetHair(pSpirit->m_Info.usHair);
    pRole->SetLook(pSpirit->m_Info.usLook);
    pRole->SetFace(pSpirit->m_Info.usFace);
    CMyPos posHero{};
    g_objHero.GetPos(posHero);
    // A role outside any map keeps no cell: it goes on the hero's layer.
    if (!pRole->GetLayer()) pRole->SetLayer(g_objHero.GetLayer());
    pRole->SetPos(posHero.x, posHero.y);
    pRole->SetName(g_objHero.GetName());
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::CSpiritLookInfo look;
    // The effect is optional: it needs the client data, an entry for the spirit's profession and
    // type, and an effect name that is not empty.
    if (pData && pData->GetTable87()->GetSpiritLook(pSpirit->GetProfessionSort(), 0, g_objHero.GetHolySpiritType(), look) &&
        !look.strEffect.empty())
        pRole->ShowRoleEffect(look.strEffect.c_str());
}

// Unlike SpiritShow this takes any id but 0; the shown flag changes only for the hero.
void SpiritHide(const CMsgStringAction::Record& rec) {
    if (rec.dwData == 0) return;
    GetSpiritRoles().Hide(rec.dwData);
    if (rec.dwData == g_objHero.GetID()) g_objHero.m_bSpiritShown = FALSE;
}

// One answer serves two askers, the target selector and the target info. Each compares the id with
// its own role, so either, both or neither may use it.
void LifeQuery(const CMsgStringAction::Record& rec) {
    int nLife = 0, nMaxLife = 0, nMana = 0, nMaxMana = 0, nValue1 = 0, nValue2 = 0;
    unsigned uValue3 = 0;
    // All seven numbers must scan. A shorter text still reaches the selector, as FALSE, but no
    // value is written to a role.
    const bool bValues = std::sscanf(rec.szText, "%d %d %d %d %d %d %u", &nLife, &nMaxLife, &nMana, &nMaxMana,
                                     &nValue1, &nValue2, &uValue3) == 7;
    CGameMapManager* pMaps = GetGameMapManager();
    // The answer to the target selector's question about its role.
    CTargetSelector& selector = g_objHero.GetTargetSelector();
    // Only a selector that is waiting for this very role is told, and only if the role is found.
    if (selector.GetTargetId() == rec.dwData && selector.IsWaitingAnswer())
        if (CPlayer* pSelected = pMaps ? pMaps->FindRoleInAllMaps(rec.dwData, TRUE) : nullptr)
            selector.OnSelectAnswer(pSelected, bValues ? TRUE : FALSE);
    if (GetTargetInfo().GetRoleId() != rec.dwData || !bValues) return;
    CPlayer* pRole = pMaps ? pMaps->FindRoleInAllMaps(rec.dwData, TRUE) : nullptr;
    if (!pRole) {
        DebugMsg("Query_lifeMana fail!");
        return;
    }
    const OBJID idRole = pRole->GetID();
    // An owned role counts with the players whatever its id, so an owned creature comes under
    // bPlayer and not bCreature. Roles in neither group keep their values.
    const bool bPlayer = IsPlayerId(idRole) || pRole->m_Info.bOwned;
    const bool bCreature = IsCreatureId(idRole) && !pRole->m_Info.bOwned;
    if (bPlayer || bCreature) {
        pRole->SetLife(static_cast<DWORD>(nLife));
        pRole->SetMaxLife(static_cast<DWORD>(nMaxLife));
        pRole->SetMana(static_cast<DWORD>(nMana));
        pRole->SetMaxMana(static_cast<DWORD>(nMaxMana));
        pRole->SetQueryValue1(nValue1);
        pRole->SetQueryValue2(nValue2);
        pRole->SetQueryValue3(uValue3);
    }
    // Comes after the setters so that the refresh sees the new values; it also runs when the role
    // took none.
    GetTargetInfo().Refresh(rec.dwData);
}

}  // namespace msgstract
