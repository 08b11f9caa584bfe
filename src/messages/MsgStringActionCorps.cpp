// String actions of the organisations above the syndicate: corps records
// and posts, the castle's name and cells, the castle land, the corps war's
// sides, towers and lists, and the magic-field notices.
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "messages/MsgActivity.h"
#include "messages/MsgStringAction.h"
#include "platform/core/Clock.h"
#include "platform/data/RoleData.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "role/GameUI.h"
#include "effects/MagicFieldManager.h"
#include "social/CorpsManager.h"
#include "social/NobilityManager.h"
#include "social/SocialManagers.h"
#include "social/SyndicateManager.h"
#include "views/BattlePowerManager.h"
#include "views/CorpsWarManager.h"

namespace {

// Applies string actions to the managers of the corps, castle, nobility, corps war and magic
// fields, and posts commands about the changes. Text mostly passes through CorpsString, is parsed
// or taken whole, and then goes to a manager. The list and tower handlers store everything before
// they post, so whatever reacts to the command finds the new values. The own syndicate id, 0
// without a syndicate manager, lets CorpsPosts tell own ranks from those of others. Field handlers
// do nothing while CorpsFields gives null.
DWORD CorpsOwnSynId() {
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    return pSyn ? pSyn->GetSynId() : 0;
}

// A post is kept for kinds 490-497, 590-597 and 650, or a value b.
bool CorpsPostKept(int nKind, int nB) {
    // The caller passes the rank as the kind and the maximum as b. Rank 500 with maximum 0 is
    // dropped, with maximum 3 it is kept, and 495 is kept with either.
    return (nKind >= 490 && nKind <= 497) || (nKind >= 590 && nKind <= 597) || nKind == 650 || nB != 0;
}

CMagicFieldManager* CorpsFields() {
    IGameUI* pUI = GetGameUI();
    // Null while there is no game interface, so callers test the result before use.
    return pUI ? pUI->GetMagicFieldManager() : nullptr;
}

// String n bounded to nSize bytes (empty when absent or longer).
std::string CorpsString(const CMsgStringAction::Record& rec, unsigned nIndex, int nSize) {
    char szText[CMsgStringAction::FIRST_TEXT_SIZE];
    // A request larger than the local buffer is cut to its size, so GetString is never told of
    // more room than there is.
    if (nSize > static_cast<int>(sizeof szText)) nSize = sizeof szText;
    rec.GetString(nIndex, szText, nSize);
    // The buffer ends with the call, so a copy is returned. c_str() on that temporary is valid
    // only to the end of the calling statement.
    return szText;
}

// The shown land level: value / 10 + (value mod 10) x 0.1.
float LandLevel(WORD usValue) { return static_cast<float>(usValue / 10) + static_cast<float>(usValue % 10) * 0.1f; }

}  // namespace

namespace msgstract {

void CorpsRecord(const CMsgStringAction::Record& rec) {
    CCorpsManager::CTextRecord text;
    // At most three strings are taken; those the record lacks stay empty.
    for (unsigned i = 0; i < 3; ++i)
        if (i < rec.nStrings) text.strText[i] = CorpsString(rec, i, 128);
    text.nNumber = static_cast<int>(rec.dwData);
    CCorpsManager* pCorps = GetCorpsManager();
    // Records that arrive before the manager is loaded are added by the plain call, later ones by
    // the call with a notice.
    if (pCorps->IsLoaded())
        pCorps->AddTextRecordWithNotice(text);
    else
        pCorps->AddTextRecord(text);
}

// Lines "syndicate rank current maximum"; the first that does not read ends the list.
void CorpsPosts(const CMsgStringAction::Record& rec) {
    if (rec.nStrings == 0) return;
    CCorpsManager* pCorps = GetCorpsManager();
    const DWORD idOwn = CorpsOwnSynId();
    // Two flags are needed because the first line decides on clearing and on the command, while
    // the last line read decides which list is sorted. For a pack about one syndicate they agree.
    bool bFirstOwn = false;
    bool bLastOwn = false;
    bool bScanned = false;
    for (unsigned i = 0; i < rec.nStrings; ++i) {
        int nSyn = 0, nRank = 0, nCurrent = 0, nMaximum = 0;
        if (std::sscanf(CorpsString(rec, i, CMsgStringAction::FIRST_TEXT_SIZE).c_str(), "%d %d %d %d", &nSyn, &nRank,
                        &nCurrent, &nMaximum) != 4)
            break;
        const bool bOwn = static_cast<DWORD>(nSyn) == idOwn;
        if (i == 0) {
            bFirstOwn = bOwn;
            // The own ranks are cleared once, on the first line, so the pack replaces them. The
            // ranks of others are not cleared by this handler.
            if (bOwn) pCorps->ClearOwnRanks();
        }
        bLastOwn = bOwn;
        bScanned = true;
        // The filter comes after the flags are set, so a pack whose posts are all dropped still
        // clears, sorts and posts like any other.
        if (!CorpsPostKept(nRank, nMaximum)) continue;
        const CCorpsManager::CRankRecord rank{static_cast<WORD>(nRank), nCurrent, nMaximum};
        if (bOwn)
            pCorps->AddOwnRank(rank);
        else
            pCorps->AddOtherRank(rank);
    }
    // When even the first line did not read, nothing was changed, and there is nothing to sort or
    // announce.
    if (!bScanned) return;
    if (bLastOwn)
        pCorps->SortOwnRanks();
    else
        pCorps->SortOtherRanks();
    // The command is posted only when the first line names another syndicate.
    if (!bFirstOwn) PostCmd(1840, 1);
}

void LandValue(const CMsgStringAction::Record& rec) {
    // The value is stored as it came; LandTimer is the one that splits it into a level.
    GetNobilityManager()->SetBattleRaw(rec.usData2);
    PostCmd(1863);
}

void LandTimer(const CMsgStringAction::Record& rec) {
    // The first value is turned from seconds into milliseconds and stored with the current tick as
    // its start. The second is stored twice: 37 gives the whole level 3 and the shown level 3.7.
    GetNobilityManager()->SetBattleNumbers(static_cast<DWORD>(rec.usData1) * 1000, rec.usData2 / 10, timeGetTime(),
                                           LandLevel(rec.usData2));
    PostCmd(1863);
}

void CastleName(const CMsgStringAction::Record& rec) {
    CCastleManager* pCastle = GetCastleManager();
    // Outside castle state 0, or without a string, the name is ignored and neither the chat line
    // nor the command follows.
    if (!pCastle->IsCastleState0() || rec.nStrings == 0) return;
    pCastle->SetCastleText(0, CorpsString(rec, 0, 256).c_str());
    g_objChatMsgManager.AddMsgById(160773, 2005, 0xff0000);
    PostCmd(1854);
}

void CastleCells(const CMsgStringAction::Record& rec) {
    // An empty pack leaves the old entries in place; any other replaces the whole list.
    if (rec.nStrings == 0) return;
    CCastleManager* pCastle = GetCastleManager();
    pCastle->ClearEntryRecords();
    for (unsigned i = 0; i < rec.nStrings; ++i) {
        CCastleManager::CEntryRecord record;
        unsigned uId = 0;
        char szName[64];
        // All five fields must be read. A line that fails is skipped and the next one is tried,
        // whereas CorpsPosts stops at such a line.
        if (std::sscanf(CorpsString(rec, i, CMsgStringAction::FIRST_TEXT_SIZE).c_str(), "%d %d %u %63s %d",
                        &record.nFirst, &record.nSecond, &uId, szName, &record.nValue) != 5)
            continue;
        record.id = uId;
        record.strName = szName;
        pCastle->AddEntryRecord(record);
    }
    CCastleManager::CEntryRecord found;
    // Only the result of the search counts, not the record found. The entry for 0,0 is preferred
    // and posts 0; otherwise the one for 1,0 posts 1, and with neither no command goes out.
    if (pCastle->FindEntryRecord(0, 0, found))
        PostCmd(1850, 0);
    else if (pCastle->FindEntryRecord(1, 0, found))
        PostCmd(1850, 1);
}

void NobilityText(const CMsgStringAction::Record& rec) {
    // A number of 0 clears the text, even if the record carries a string.
    GetNobilityManager()->SetLandText({rec.dwData ? CorpsString(rec, 0, 100) : std::string(), rec.dwData});
}

void CastlePower(const CMsgStringAction::Record& /*rec*/) {
    PostCmd(1197, 160873);
    // Sets the level to a fixed 1, while CastleOwner raises whatever level is there.
    GetBattlePowerManager()->SetPowerLevel(1);
}

void CastleOwner(const CMsgStringAction::Record& rec) {
    const std::string strName = CorpsString(rec, 0, CMsgStringAction::FIRST_TEXT_SIZE);
    GetCastleManager()->SetOwnerName(strName.c_str());
    PostCmd(1852, rec.dwData);
    // The hero is recognised by an exact match of the name. Each record that names the hero adds
    // one level, so a repeated record adds again.
    if (strName == g_objHero.GetName()) {
        CBattlePowerManager* pPower = GetBattlePowerManager();
        pPower->SetPowerLevel(pPower->GetPowerLevel() + 1);
    }
}

void FieldTaken(const CMsgStringAction::Record& rec) {
    int nNumber = 0;
    char szName[256];
    CMagicFieldManager* pFields = CorpsFields();
    // The manager is tested first, then both the number and the name must be read before a
    // conflict is reported.
    if (!pFields || std::sscanf(rec.szText, "%d %255s", &nNumber, szName) != 2) return;
    pFields->NoticeConflict(rec.usData1, rec.usData2, nNumber, szName);
}

void FieldClear(const CMsgStringAction::Record& rec) {
    if (CMagicFieldManager* pFields = CorpsFields()) pFields->NoticeOwnerFields(rec.dwData);
}

void FieldNamed(const CMsgStringAction::Record& rec) {
    CMagicFieldManager* pFields = CorpsFields();
    if (!pFields || rec.nStrings == 0) return;
    const std::string strText = CorpsString(rec, 0, 128);
    // Two actions share this handler and differ only in whether dwData goes to the call for an
    // owner or to the call for a kind.
    if (rec.usAction == STRACT_FIELD_NAMED)
        pFields->NoticeOwnerFieldsText(rec.dwData, strText.c_str());
    else
        pFields->NoticeKindText(rec.dwData, strText.c_str());
}

void FieldLost(const CMsgStringAction::Record& rec) {
    if (CMagicFieldManager* pFields = CorpsFields()) pFields->NoticeKind(rec.dwData);
}

void FieldEvent(const CMsgStringAction::Record& rec) {
    // The event number counts from 1: the first event action gives 1 and the next gives 2, so the
    // action codes must stay consecutive.
    if (CMagicFieldManager* pFields = CorpsFields())
        pFields->NoticeRelation(rec.dwData, rec.usAction - STRACT_FIELD_EVENT1 + 1);
}

// An empty pack changes nothing (170, 171, 177).
void WarAttackers(const CMsgStringAction::Record& rec) {
    if (rec.nStrings == 0) return;
    CCorpsWarManager* pWar = GetCorpsWarManager();
    // The list is rebuilt from the pack, so names missing from it disappear.
    pWar->ClearListB();
    for (unsigned i = 0; i < rec.nStrings; ++i)
        pWar->AddListB(CorpsString(rec, i, CMsgStringAction::FIRST_TEXT_SIZE).c_str());
}

void WarDefenders(const CMsgStringAction::Record& rec) {
    if (rec.nStrings == 0) return;
    CCorpsWarManager* pWar = GetCorpsWarManager();
    // The total comes from the record's number and not from the count of strings, and it is set
    // before the first entry is added.
    pWar->SetListATotal(static_cast<int>(rec.dwData));
    for (unsigned i = 0; i < rec.nStrings; ++i)
        pWar->AddListA(CorpsString(rec, i, CMsgStringAction::FIRST_TEXT_SIZE).c_str());
}

void WarValue(const CMsgStringAction::Record& rec) {
    CCorpsWarManager* pWar = GetCorpsWarManager();
    const int nValue = static_cast<int>(rec.dwData);
    // Actions 172 and 173 store a tower's funds and post the same command, which carries 1 for
    // tower 2. Any other action routed here stores the marked syndicate id and posts nothing.
    switch (rec.usAction) {
        case STRACT_WAR_VALUE172:
            pWar->SetTower1Funds(nValue);
            PostCmd(1874);
            return;
        case STRACT_WAR_VALUE173:
            pWar->SetTower2Funds(nValue);
            PostCmd(1874, 1);
            return;
        default: pWar->SetMarkedSynId(nValue); return;
    }
}

// The leader of the holding corps and its power; no holder: text 10840.
void WarText(const CMsgStringAction::Record& rec) {
    if (rec.nStrings == 0) return;
    CCorpsWarManager* pWar = GetCorpsWarManager();
    const int nPower = static_cast<int>(rec.dwData);
    // The holder is looked up as it stands now, so its id must already be set when this record
    // arrives. The power is stored in both cases.
    if (pWar->GetHolderSynId() != 0)
        pWar->SetLeader(CorpsString(rec, 0, CMsgStringAction::FIRST_TEXT_SIZE).c_str(), nPower);
    else
        pWar->SetLeader(GameText(10840), nPower);
    PostCmd(1872);
}

// "%d %d %d %d %s": role id, funds, HP, deposit rate, name; string 0 is
// tower 2, string 1 tower 1, string 2 tower 3.
void WarSides(const CMsgStringAction::Record& rec) {
    CCorpsWarManager* pWar = GetCorpsWarManager();
    static constexpr int kTowerOfString[3] = {2, 1, 3};
    // The limit of 3 also keeps the index inside kTowerOfString; further strings are ignored.
    for (unsigned i = 0; i < 3 && i < rec.nStrings; ++i) {
        int idRole = 0, nFunds = 0, nHp = 0, nRate = 0;
        // The buffer is zeroed because four fields are enough: a line without a name sets an empty
        // name instead of leftover bytes.
        char szName[256] = {};
        if (std::sscanf(CorpsString(rec, i, CMsgStringAction::FIRST_TEXT_SIZE).c_str(), "%d %d %d %d %255s", &idRole,
                        &nFunds, &nHp, &nRate, szName) < 4)
            continue;
        switch (kTowerOfString[i]) {
            case 1:
                pWar->SetTower1RoleId(idRole);
                pWar->SetTower1Funds(nFunds);
                pWar->SetTower1Hp(nHp);
                pWar->SetTower1Rate(nRate);
                pWar->SetTower1Name(szName);
                break;
            case 2:
                pWar->SetTower2RoleId(idRole);
                pWar->SetTower2Funds(nFunds);
                pWar->SetTower2Hp(nHp);
                pWar->SetTower2Rate(nRate);
                pWar->SetTower2Name(szName);
                break;
            default:
                pWar->SetTower3RoleId(idRole);
                pWar->SetTower3Funds(nFunds);
                pWar->SetTower3Hp(nHp);
                pWar->SetTower3Rate(nRate);
                pWar->SetTower3Name(szName);
                break;
        }
    }
    // Posted once after all towers are stored, even if no line could be read.
    for (DWORD dwCmd : {1872u, 4203u, 4204u, 4206u}) PostCmd(dwCmd);
}

void WarQuery420(const CMsgStringAction::Record& rec) {
    int nFirst = 0, nSecond = 0;
    // "0 25" posts the command with 25, while "1 25" posts nothing.
    if (std::sscanf(CorpsString(rec, 0, 64).c_str(), "%d %d", &nFirst, &nSecond) == 2 && nFirst == 0)
        PostCmd(3716, static_cast<DWORD>(nSecond));
}

void WarDeposit(const CMsgStringAction::Record& rec) {
    if (rec.dwData == 1) {
        PostCmd(3714);
        return;
    }
    // All three numbers must be there although only the first is passed on; a shorter text posts
    // nothing.
    int a = 0, b = 0, c = 0;
    if (std::sscanf(CorpsString(rec, 0, 64).c_str(), "%d %d %d", &a, &b, &c) == 3) PostCmd(3715, static_cast<DWORD>(a));
}

// The second rank list; string 0 carries the general value as its tail number.
void WarList422(const CMsgStringAction::Record& rec) {
    CCorpsWarManager* pWar = GetCorpsWarManager();
    // The list is cleared before the count is looked at, so an empty pack empties it, unlike the
    // packs of attackers.
    pWar->ClearRanks2();
    if (rec.nStrings > 0) {
        int nHead = 0, nTail = 0;
        char szFirst[64] = {}, szSecond[64] = {};
        // If string 0 does not give all four fields, the old general value stays.
        if (std::sscanf(CorpsString(rec, 0, CMsgStringAction::FIRST_TEXT_SIZE).c_str(), "%d %63s %63s %d", &nHead,
                        szFirst, szSecond, &nTail) == 4)
            pWar->SetGeneralValue(nTail);
    }
    // Starts at 1 because string 0 is the head line and no rank.
    for (unsigned i = 1; i < rec.nStrings; ++i)
        pWar->AddRank2(CorpsString(rec, i, CMsgStringAction::FIRST_TEXT_SIZE).c_str());
    PostCmd(1873, 4);
}

void WarList423(const CMsgStringAction::Record& rec) {
    CCorpsWarManager* pWar = GetCorpsWarManager();
    pWar->ClearRanks();
    // Here string 0 is already a rank, so the loop starts at 0. An empty pack leaves the list
    // empty and still posts.
    for (unsigned i = 0; i < rec.nStrings; ++i)
        pWar->AddRank(CorpsString(rec, i, CMsgStringAction::FIRST_TEXT_SIZE).c_str());
    PostCmd(1873, 4);
}

void WarTimer(const CMsgStringAction::Record& rec) {
    // The seconds left are stored as a tick in the future: 30 gives the current time plus 30000.
    GetCorpsWarManager()->SetNextExpTick(timeGetTime() + rec.dwData * 1000);
    // The corps war's activity message (1033) asks for the war's state.
    CMsgActivity msg;
    // The braces give the argument the exact type WORD, which decides the overload if Create has
    // several. The message is sent only if it could be built.
    if (msg.Create(WORD{14})) msg.Send();
}

// The first tower, in the order 1, 2, 3, of the role id takes the HP.
void WarTower(const CMsgStringAction::Record& rec) {
    CCorpsWarManager* pWar = GetCorpsWarManager();
    const int idRole = static_cast<int>(rec.dwData);
    // atoi gives 0 for an empty or unreadable text, so such a record sets the tower's HP to 0.
    const int nHp = std::atoi(CorpsString(rec, 0, 64).c_str());
    if (pWar->GetTower1RoleId() == idRole)
        pWar->SetTower1Hp(nHp);
    else if (pWar->GetTower2RoleId() == idRole)
        pWar->SetTower2Hp(nHp);
    else if (pWar->GetTower3RoleId() == idRole)
        pWar->SetTower3Hp(nHp);
    // Posted whether or not a tower had the role id.
    PostCmd(4204);
}

void WarState(const CMsgStringAction::Record& rec) {
    CCorpsWarManager* pWar = GetCorpsWarManager();
    // The counters are read before the flash starts, so it begins with the new numbers in place.
    pWar->ParseCounters(CorpsString(rec, 0, CMsgStringAction::FIRST_TEXT_SIZE).c_str());
    pWar->StartCounterFlash();
    PostCmd(1872);
}

void WarNotice(const CMsgStringAction::Record& rec) {
    char szLine[256];
    // The string made by CorpsString lives until the condition is evaluated, which covers the
    // formatting. If that fails only the chat line is left out; the flash below starts anyway.
    if (FormatGameText(szLine, sizeof szLine, GameText(300180), {CorpsString(rec, 0, 256).c_str()}))
        g_objChatMsgManager.AddMsg(szLine, 2000, 0xff0000ff, 16, 0, 1);
    GetCorpsWarManager()->StartCounterFlash();
}

}  // namespace msgstract

namespace msgstract {

void NobilityRank(const CMsgStringAction::Record& rec) {
    int idLevel = 0, nRank = 0;
    int64_t i64Amount = 0;
    // SCNd64 gives the conversion that fits int64_t on the platform at hand; a plain %d would
    // store too few bytes.
    if (std::sscanf(rec.szText, "%d %d %" SCNd64, &idLevel, &nRank, &i64Amount) != 3) return;
    CNobilityManager* pNobility = GetNobilityManager();
    // The rank counts from 0 and the position from 1, so rank 0 becomes 1 and -1 becomes 0. The
    // sum is unsigned to avoid signed overflow at the largest int.
    const int nPosition = static_cast<int>(static_cast<unsigned>(nRank) + 1u);
    pNobility->SetNobilityInfo({static_cast<UI64>(i64Amount), nPosition, idLevel});
    IRoleDataEx* pRoleDataEx = RoleDataQueryEx();
    const platform::data::CNobilityInfo* pLevel = pRoleDataEx ? pRoleDataEx->QueryInfo03(idLevel) : nullptr;
    // Without role data or a record for this id the level falls back to 0, so an earlier level
    // does not linger.
    pNobility->SetNobilityLevel(pLevel ? pLevel->nLevel : 0);
    g_objHero.ShowNobilityEffect(idLevel, 0);
    if (g_objHero.m_bHelpTipsOn && g_objHero.TestTipCondition(4)) {
        g_objHero.SetHelpTip(0, 0, 0, 1);
        g_objHero.SetHelpTipState(1);
    }
}

void NobilityBite(const CMsgStringAction::Record& rec) {
    unsigned idFirst = 0, uValue = 0;
    int nAmount = 0;
    if (std::sscanf(rec.szText, "%u %u %d", &idFirst, &uValue, &nAmount) != 3) return;
    CGamePlayerSet& set = GetPlayerSet();
    // The first role comes from the text, the second from dwData. Either may be null, so each is
    // tested before use.
    CPlayer* pFirst = set.GetPlayer(idFirst, TRUE);
    CPlayer* pRole = set.GetPlayer(rec.dwData, TRUE);
    if (pRole) {
        // The test keeps a repeated record from adding the effect a second time while it is
        // present.
        if (!pRole->GetBodyEffect().Test("bite01")) pRole->GetBodyEffect().Add("bite01");
        // The role is turned towards the first one before its action starts; if that one is not
        // found it keeps its direction.
        if (pFirst) pRole->SetDir(pRole->GetDirTo(pFirst->GetPosX(), pFirst->GetPosY()));
        pRole->PlayAction(pRole->GetRoleData(118) + RandomInt(3, FALSE), -1, 0, 0);
    }
    // The number belongs to the first id, not to the role that plays the action, and is requested
    // even if neither role was found.
    GetNobilityManager()->ShowFloatingNumber(idFirst, nAmount);
}

}  // namespace msgstract
