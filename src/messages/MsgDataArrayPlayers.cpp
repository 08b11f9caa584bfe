// The data-array actions about other players and the hero's relations:
// flowers, mounts, combined roles, battle power, team, family, mentors,
// syndicates, nobility, totems, the battle-power ranking and the last login.
#include <cstdio>
#include <cstring>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "chat/ChatMsgManager.h"
#include "creatures/PetTotemManager.h"
#include "hero/Hero.h"
#include "hero/MagicData.h"
#include "map/GameMapManager.h"
#include "messages/MsgDataArray.h"
#include "platform/core/Threads.h"
#include "platform/data/RoleData.h"
#include "role/GamePlayerSet.h"
#include "role/GameUI.h"
#include "social/CorpsManager.h"
#include "social/DefenceShareManager.h"
#include "social/NobilityManager.h"
#include "social/PlayerInfoHelper.h"
#include "social/SyndicateManager.h"
#include "social/Tutor.h"
#include "views/BattlePowerManager.h"
#include "views/CorpsWarManager.h"

namespace {

constexpr DWORD kPlayerDataChannel = 2005;
constexpr DWORD kPlayerDataColour = 0xff0000;
constexpr int kPlayerDataLineSize = 256;
// Names go into the lines with at most 255 characters.
constexpr int kPlayerDataNameSize = 256;

void PlayerDataLine(const char* pszText) {
    g_objChatMsgManager.AddMsg(pszText, kPlayerDataChannel, kPlayerDataColour, 0, 0, 0);
}

void DataArrayPlaySound(const char* pszName) {
    if (IRoleData* pRoleData = RoleDataQuery()) pRoleData->PlaySound(pszName);
}

// The hero for its own id, else the role of the scene.
CPlayer* DataArrayFlowerRole(OBJID id) {
    if (id == g_objHero.GetID()) return &g_objHero;
    return GetPlayerSet().GetPlayer(id, FALSE);
}

// Asks the map manager instead of the player set. A missing manager gives null, which callers
// treat like a role that was not found. The flag decides whether the hero may be the result.
CPlayer* DataArrayFindRole(OBJID id, BOOL bWithHero) {
    CGameMapManager* pManager = GetGameMapManager();
    return pManager ? pManager->FindRoleInAllMaps(id, bWithHero) : nullptr;
}

// Gives 0 when the hero has no syndicate manager, so callers can compare ids without a null test.
DWORD DataArrayHeroSynId() {
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    return pSyn ? pSyn->GetSynId() : 0;
}

// A name bounded for a line.
void DataArrayCopyName(char* pszBuf, const char* pszName) { SafeStrCopy(pszBuf, kPlayerDataNameSize, pszName ? pszName : ""); }

}  // namespace

namespace msgdataarray {

// Spreads one message over the battle power manager, the hero and the magic data. The values are
// not used in a row: 5 goes to the hero with 2 and 3, while 4 goes to the power manager. Value 0
// is not read.
void OtherPlayerBattle(const CMsgDataArray::Record& rec) {
    CBattlePowerManager* pPower = GetBattlePowerManager();
    pPower->SetOtherBattleValue(rec.Value(1));
    g_objHero.SetOtherRoleValues(rec.Value(2), rec.Value(3), rec.Value(5));
    pPower->SetOtherPower(rec.Value(4));
    g_objHero.SetOtherRoleLook(rec.Value(6), rec.Value(7));
    GetMagicData()->SetOtherValue(rec.Value(8));
    GetMagicData()->SetOtherFlag(rec.Value(9) != 0);
}

void SendFlowerInfo(const CMsgDataArray::Record& rec) {
    // The last decimal digit of the look decides how the message is read: 1 uses value 0 as a
    // flag, 2 stores four values, and other digits ignore it.
    switch (g_objHero.GetLook() % 10) {
        case 1:
            // The flag is the reverse of the value: 0 sets it to 1, and anything else clears it.
            g_objHero.SetFlowerFlag(rec.Value(0) == 0 ? 1 : 0);
            break;
        case 2:
            g_objHero.SetFlowerInfo(rec.Value(0), rec.Value(1), rec.Value(2), rec.Value(3));
            break;
        default:
            break;
    }
}

// Handles three views of one gift: the hero gave it, the hero received it, or the hero is a
// bystander. The tests run in that order and each of the first two returns, so at most one view is
// handled.
void ReceiveFlowerInfo(const CMsgDataArray::Record& rec) {
    const OBJID idGiver = rec.Value(0);
    const OBJID idReceiver = rec.Value(1);
    const BOOL bSecondPair = rec.Value(2) != 0;
    const DWORD idFlowerType = rec.Value(5);
    if (idGiver == g_objHero.GetID()) {
        g_objHero.GetBodyEffect().Add("flower1");
        DataArrayPlaySound("Sound/flower1.wav");
        // A gift of type 0 clears the flag that SendFlowerInfo sets.
        if (idFlowerType == 0) g_objHero.SetFlowerFlag(0);
        // The line needs the receiver's name, so it is left out when the receiver is not in the
        // player set. The effect, the sound and the flag above do not depend on it.
        if (CPlayer* pReceiver = GetPlayerSet().GetPlayer(idReceiver, FALSE)) {
            char szName[kPlayerDataNameSize];
            DataArrayCopyName(szName, pReceiver->GetName());
            char szLine[kPlayerDataLineSize];
            if (FormatGameText(szLine, sizeof szLine, GameText(142600), {szName})) PlayerDataLine(szLine);
        }
        return;
    }
    if (idReceiver == g_objHero.GetID()) {
        g_objHero.SetFlowerGiftMark(1);
        // Type 0 has its own command and is remembered as kind 0. Other types are remembered as
        // kind 1 or 2, by the pair that value 2 selects.
        if (idFlowerType == 0) {
            PostCmd(1233, idGiver);
            g_objHero.SetLastFlowerKind(0);
        } else {
            PostCmd(1250, idGiver);
            g_objHero.SetFlowerName(idFlowerType);
            g_objHero.SetLastFlowerKind(bSecondPair ? 2 : 1);
        }
        // The setter stores the two values and also returns the increase that the giver's entry
        // needs. It therefore runs before the giver is looked up, and the hero's values are kept
        // even when the giver is not found.
        const int nIncrease = bSecondPair ? g_objHero.SetFlowerInfo2(rec.Value(3), rec.Value(4))
                                          : g_objHero.SetFlowerInfo1(rec.Value(3), rec.Value(4));
        CPlayer* pGiver = GetPlayerSet().GetPlayer(idGiver, FALSE);
        // Entries are kept by name, so a giver without one is left out. The number 2000 or 1000
        // tells the second pair from the first.
        if (pGiver && pGiver->GetName()[0]) g_objHero.AddFlowerGiver(pGiver->GetName(), bSecondPair ? 2000 : 1000, nIncrease);
        return;
    }
    // For a bystander the effect and sound follow the receiver; nothing happens when that role is
    // not in the player set.
    if (CPlayer* pReceiver = GetPlayerSet().GetPlayer(idReceiver, FALSE)) {
        pReceiver->GetBodyEffect().Add("flower2");
        DataArrayPlaySound("Sound/flower2.wav");
    }
}

// Sets both ranks of a role at once, from values 1 to 4, where FlowerSort changes one. A role
// without a rank record is skipped, and its linked ranks stay as they were.
void FlowerSortQuery(const CMsgDataArray::Record& rec) {
    CPlayer* pRole = DataArrayFlowerRole(rec.Value(0));
    if (!pRole || !pRole->GetFlowerRank()) return;
    const BYTE uc1 = static_cast<BYTE>(rec.Value(1)), uc2 = static_cast<BYTE>(rec.Value(2));
    const BYTE uc3 = static_cast<BYTE>(rec.Value(3)), uc4 = static_cast<BYTE>(rec.Value(4));
    // Both ranks are stored before UpdateFlowerTitle runs, so the title is refreshed after the new
    // values are in.
    pRole->GetFlowerRank()->SetRankA(uc1, uc2);
    pRole->GetFlowerRank()->SetRankB(uc3, uc4);
    pRole->UpdateFlowerTitle();
    pRole->SetLinkedFlowerRankA(uc1, uc2);
    pRole->SetLinkedFlowerRankB(uc3, uc4);
}

void FlowerSort(const CMsgDataArray::Record& rec) {
    CPlayer* pRole = DataArrayFlowerRole(rec.Value(0));
    if (!pRole || !pRole->GetFlowerRank()) return;
    const BYTE uc2 = static_cast<BYTE>(rec.Value(2)), uc3 = static_cast<BYTE>(rec.Value(3));
    // Value 1 picks the rank to change: 0 means rank A, anything else rank B. The other rank keeps
    // its value.
    if (rec.Value(1) == 0) {
        pRole->GetFlowerRank()->SetRankA(uc2, uc3);
        pRole->SetLinkedFlowerRankA(uc2, uc3);
    } else {
        pRole->GetFlowerRank()->SetRankB(uc2, uc3);
        pRole->SetLinkedFlowerRankB(uc2, uc3);
    }
    pRole->UpdateFlowerTitle();
}

void StudentAward(const CMsgDataArray::Record& rec) {
    ITutor* pTutor = GetTutor();
    if (!pTutor) return;
    // Read as signed numbers, so 0xffffffff counts as -1 and does not pass the tests for more than
    // 0 below.
    const int a = static_cast<int>(rec.Value(0)), b = static_cast<int>(rec.Value(1)), c = static_cast<int>(rec.Value(2));
    // Runs for the first message only. Command 1893 goes out if one of the three numbers is above
    // 0, but the mark is set either way, so after a first message of zeros a later award no longer
    // posts it.
    if (pTutor->GetTutorExpSeen() == 0) {
        if (a > 0 || b > 0 || c > 0) PostCmd(1893, 0);
        pTutor->SetTutorExpSeen(1);
    }
    pTutor->SetTutorExpInfo(a, b, c);
    PostCmd(1892, 0);
}

// The tutor and the player info helper each hold a shared battle power, and only the stronger one
// stays in force. This handler takes a new tutor value and drops the weaker side;
// TeamFamilyShareBattle does the same for a new helper value.
void TutorShareBattle(const CMsgDataArray::Record& rec) {
    ITutor* pTutor = GetTutor();
    if (!pTutor || !pTutor->IsOpen()) return;
    // Read before SetSharedPower overwrites it, because the line below depends on the old value.
    const int nShared = pTutor->GetSharedPower();
    const CRoleListInfo* pMember = pTutor->GetKind4Member();
    // The line appears only when the power really changes: from 40 to 45 it is written, and a
    // repeated 45 gives none. An old value of -1 gives no line either.
    if (pMember && !pMember->ucValueA && pMember->ucValueB && nShared != -1 &&
        static_cast<DWORD>(nShared) != rec.Value(1)) {
        char szLine[kPlayerDataLineSize];
        if (FormatGameText(szLine, sizeof szLine, GameText(161213), {rec.Value(1)})) PlayerDataLine(szLine);
    }
    pTutor->SetSharedPower(rec.Value(0), static_cast<int>(rec.Value(1)));
    CPlayerInfoHelper* pHelper = GetPlayerInfoHelper();
    if (!pHelper) return;
    // On a tie the helper's value stays: with 50 shown, a new 50 sets the tutor's pair to 0, while
    // 51 clears the helper.
    if (rec.Value(1) <= pHelper->GetShownValue())
        pTutor->SetSharedPower(0, 0);
    else
        pHelper->Clear();
    PostCmd(1093, 0);
    PostCmd(1881, 0);
}

void TeamXpShareDef(const CMsgDataArray::Record& rec) {
    // Two 16-bit numbers share this value, the upper half being used first: 0x00030005 gives 3 and
    // 5.
    const DWORD dwShares = rec.Value(2);
    GetDefenceShareManager()->Update(rec.Value(0), static_cast<int>(dwShares >> 16), rec.Value(1),
                                     static_cast<int>(dwShares & 0xffff));
}

// Without the first role nothing is shown. When only the second is missing, text 142428 is used,
// which needs just the first name.
void DefShareProtected(const CMsgDataArray::Record& rec) {
    CPlayer* pRoleA = DataArrayFindRole(rec.Value(0), FALSE);
    if (!pRoleA) return;
    char szNameA[kPlayerDataNameSize];
    DataArrayCopyName(szNameA, pRoleA->GetName());
    char szLine[kPlayerDataLineSize] = "";
    if (CPlayer* pRoleB = DataArrayFindRole(rec.Value(1), FALSE)) {
        char szNameB[kPlayerDataNameSize];
        DataArrayCopyName(szNameB, pRoleB->GetName());
        FormatGameText(szLine, sizeof szLine, GameText(142427), {szNameA, szNameB});
        // Either of the two lowest bits asks for the effect, so 1, 2 and 3 do and 4 does not. The
        // test keeps a repeated message from adding the effect twice.
        if ((rec.Value(2) & 3) != 0 && !pRoleB->GetBodyEffect().Test("defshare")) pRoleB->GetBodyEffect().Add("defshare");
    } else {
        FormatGameText(szLine, sizeof szLine, GameText(142428), {szNameA});
    }
    PlayerDataLine(szLine);
}

void TeamFamilyShareBattle(const CMsgDataArray::Record& rec) {
    IGameUI* pUI = GetGameUI();
    if (!pUI || !pUI->IsFeatureOn()) return;
    CPlayerInfoHelper* pHelper = GetPlayerInfoHelper();
    // The new pair is stored first and taken back below if the tutor's power is at least as high.
    pHelper->Set(rec.Value(0), rec.Value(1));
    ITutor* pTutor = GetTutor();
    const int nShared = pTutor ? pTutor->GetSharedPower() : 0;
    // Compared in 64 bits because the value is unsigned and the shared power is signed. In 32 bits
    // a shared power of -1 would turn into 4294967295 and beat nearly every value. A missing tutor
    // counts as 0.
    if (static_cast<I64>(rec.Value(1)) > nShared) {
        if (pTutor) pTutor->SetSharedPower(0, 0);
        PostCmd(1093, 0);
        PostCmd(1881, 0);
    } else {
        pHelper->Clear();
    }
}

void TotemRegBestion(const CMsgDataArray::Record& rec) {
    // The result starts in the form used when value 1 is 0: code 4 and value 2. Otherwise the code
    // becomes 3, value 3 moves to the middle and value 2 to the end, and the corps manager is told
    // as well.
    DWORD dwResult[3] = {4, rec.Value(2), 0};
    if (rec.Value(1) != 0) {
        dwResult[0] = 3;
        dwResult[1] = rec.Value(3);
        dwResult[2] = rec.Value(2);
        GetCorpsManager()->OnJobDone(rec.Value(0));
    }
    GetPetTotemManager()->SetTotemInfo(dwResult);
}

void TotemBattleSynchro(const CMsgDataArray::Record& rec) {
    // The hero's own syndicate sets the totem level, another one the power level. Without a
    // syndicate manager the hero's id is 0, so a message with id 0 counts as its own.
    if (rec.Value(0) == DataArrayHeroSynId())
        GetPetTotemManager()->SetTotemLevel(static_cast<int>(rec.Value(1)));
    else
        GetPetTotemManager()->SetPowerLevel(static_cast<int>(rec.Value(1)));
}

void SynTotemInfo(const CMsgDataArray::Record& rec) {
    CCorpsManager* pCorps = GetCorpsManager();
    pCorps->SetTotemState(static_cast<int>(rec.Value(0)));
    pCorps->SetTotemValue(static_cast<int>(rec.Value(1)));
    pCorps->SetTotemFlag(rec.Value(2) != 0);
}

void FamilyMapIdSynchro(const CMsgDataArray::Record& rec) {
    // A reference, so the fields are written straight into the hero's record before 1403 is
    // posted.
    CHero::CFamilyRecord& family = g_objHero.GetFamily();
    family.idFamily = rec.Value(0);
    family.idFamilyMap = rec.Value(1);
    family.nFamilyMapData = rec.Value(2);
    PostCmd(1403, 0);
}

// Puts a role on its mount: end the state of status bit 12, look the mount up, change look and
// speed, store the mount's data, then add effects and sound. Value 1 is the mount type and value 3
// its look; the two together are the key of the lookup.
void UserMount(const CMsgDataArray::Record& rec) {
    CPlayer* pRole = DataArrayFindRole(rec.Value(0), TRUE);
    if (!pRole) return;
    // Done before the lookup, so a role with this status is reset even when the mount turns out to
    // be unknown.
    if (pRole->TestStatusBit(12)) {
        pRole->SetCmdParam(0);
        pRole->SetViewPart60(0);
        pRole->ResetCommands();
        pRole->SendActionCommand(pRole->GetRoleData(8), -1, 0, 0);
    }
    IRoleData* pRoleData = RoleDataQuery();
    const platform::data::CMountInfo* pMount =
        pRoleData ? pRoleData->QueryInfo121(rec.Value(1), static_cast<int>(rec.Value(3))) : nullptr;
    // Null stands for missing role data as well as for an unknown mount. Past this line pRoleData
    // is therefore not null, and the later calls use it without a test.
    if (!pMount) return;
    pRole->SetViewPart7(pMount->idLook);
    pRole->SetActionSpeed(pMount->nSpeed, TRUE);
    CRole::CRoleMount& mount = pRole->m_mount;
    mount.nMountLook = static_cast<int>(rec.Value(3));
    mount.nMountFlag = static_cast<int>(rec.Value(4));
    mount.nMountGrade = static_cast<int>(rec.Value(5));
    mount.nMountState = static_cast<int>(rec.Value(2));
    mount.idMountType = rec.Value(1);
    // The kind is the last decimal digit of the mount type.
    mount.nMountKind = static_cast<int>(rec.Value(1) % 10);
    pRole->GetBodyEffect().Add("rideup");
    // The search above may return the hero itself, so comparing addresses is enough to recognise
    // it. Only the hero has a wait to end.
    if (pRole == &g_objHero) {
        g_objHero.SetMountWait(0);
        PostCmd(1131, 2);
    }
    if (mount.nMountFlag == 1) {
        // The grade selects a block of 1000 keys: grade 2 gives 302001.
        const DWORD idKey = 300001 + 1000 * rec.Value(5);
        const platform::data::CTextListInfo* pFirst = pRoleData->QueryInfo57(idKey, 2);
        if (pFirst && !pFirst->vecText.empty()) pRole->GetBodyEffect().Add(pFirst->vecText[0].c_str());
        const platform::data::CTextListInfo* pSecond = pRoleData->QueryInfo57(idKey, 3);
        // This list is used for its second entry, so it needs at least two, where the first list
        // needs one.
        if (pSecond && pSecond->vecText.size() > 1) pRole->GetBodyEffect().Add(pSecond->vecText[1].c_str());
    }
    pRoleData->PlaySound("10347");
}

void LowestProffer(const CMsgDataArray::Record& rec) {
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    if (!pSyn) return;
    // Value 11 names the syndicate the numbers belong to: table 0 is for the hero's own, table 1
    // for another.
    const int nWhich = rec.Value(11) == pSyn->GetSynId() ? 0 : 1;
    // The loops below add entries, so the chosen table is emptied first; otherwise a second
    // message would pile up on the first.
    pSyn->ClearPostTables(nWhich);
    static const WORD kRanks[4] = {890, 690, 590, 490};
    // Values 0 to 3 belong to the ranks in the order of the array, so value 1 goes to rank 690.
    for (unsigned i = 0; i < 4; ++i) pSyn->AddRankPost(nWhich, kRanks[i], rec.Value(i));
    // Values 4 to 10 belong to kinds 2 to 8, so value 6 goes to kind 4.
    for (unsigned i = 0; i < 7; ++i) pSyn->AddKindPost(nWhich, 2 + i, rec.Value(4 + i));
}

// Builds a text from the donated amount, the total and the nobility's place. Position 0 and
// positions above 50 have texts without a place number; the others name the place. The total and
// the position come from the nobility manager, not from the message.
void NobilityRankDonation(const CMsgDataArray::Record& rec) {
    CNobilityManager* pNobility = GetNobilityManager();
    const CNobilityManager::CNobilityInfo* pInfo = pNobility->GetNobilityInfo();
    char szAmount[64];
    std::snprintf(szAmount, sizeof szAmount, "%u", rec.Value(0));
    FormatThousands(szAmount);
    char szTotal[64];
    // A 64-bit total has up to 20 digits, so the buffer leaves ample room for the separators that
    // are put in place.
    std::snprintf(szTotal, sizeof szTotal, "%llu", static_cast<unsigned long long>(pInfo->u64Donation));
    FormatThousands(szTotal);
    // A rank without a record of its own gives an empty name.
    IRoleDataEx* pRoleDataEx = RoleDataQueryEx();
    const platform::data::CNobilityInfo* pName = pRoleDataEx ? pRoleDataEx->QueryInfo03(pInfo->nRank) : nullptr;
    const char* pszName = pName ? pName->strName.c_str() : "";
    char szText[kPlayerDataLineSize] = "";
    const int nPosition = pInfo->nPosition;
    if (nPosition == 0) {
        FormatGameText(szText, sizeof szText, GameText(127213), {szAmount, szTotal, pszName});
    } else if (nPosition > 50) {
        // Past position 50 the rank name is used only when there is a rank; text 127214 has no
        // place for one.
        if (pInfo->nRank != 0)
            FormatGameText(szText, sizeof szText, GameText(190008), {szAmount, szTotal, pszName});
        else
            FormatGameText(szText, sizeof szText, GameText(127214), {szAmount, szTotal});
    } else {
        // A smaller number is a better place: moving from 12 to 9 takes text 190009, while staying
        // at 9 or falling to 12 takes 127212.
        const DWORD idText = nPosition < pNobility->GetPreviousPosition() ? 190009 : 127212;
        FormatGameText(szText, sizeof szText, GameText(idText), {szAmount, szTotal, nPosition, pszName});
    }
    // The text travels through the hero, since the command carries only a 0. It must be handed
    // over before the command is posted.
    g_objHero.FormatName(szText);
    PostCmd(1086, 0);
}

void LandInvestInfo(const CMsgDataArray::Record& rec) {
    const CNobilityManager::CLandOwnerInfo record{{rec.Value(0), rec.Value(1), rec.Value(2), rec.Value(3)}};
    GetNobilityManager()->SetLandOwnerInfo(&record);
}

void DonationMarket(const CMsgDataArray::Record& rec) {
    // Entry i is made of values 2i and 2i + 1, so entry 3 comes from values 6 and 7.
    for (unsigned i = 0; i < CNobilityManager::DONATION_ENTRIES; ++i)
        GetNobilityManager()->SetDonationValue(static_cast<int>(i), rec.Value(2 * i), rec.Value(2 * i + 1));
    PostCmd(1871, 0);
}

// The message carries increases, not totals, so they are added to what is held. Value 0 belongs to
// the first total and value 1 to the second.
void GainBitePrize(const CMsgDataArray::Record& rec) {
    CCorpsWarManager* pWar = GetCorpsWarManager();
    pWar->SetTotal2(pWar->GetTotal2() + rec.Value(1));
    pWar->SetTotal1(pWar->GetTotal1() + rec.Value(0));
}

void QueryFriendShareExp(const CMsgDataArray::Record& rec) {
    // Pairs of (friend id, shared experience), then the total.
    const unsigned nValues = rec.GetValueAmount();
    unsigned i = 0;
    // The loop stops at the value that has no partner, which is the total. With five values the
    // pairs start at 0 and 2 and i ends at 4. Ids that are not in the friend list are skipped.
    for (; i + 1 < nValues; i += 2)
        if (CFriendInfo* pFriend = g_objHero.GetFriend(rec.Value(i), 0))
            pFriend->SetShareExp(static_cast<I64>(static_cast<int>(rec.Value(i + 1))));
    // Widened through a signed type, so a negative total keeps its sign across both halves:
    // 0xffffffff is passed on as two words of 0xffffffff.
    const unsigned long long u64Total = static_cast<unsigned long long>(static_cast<I64>(static_cast<int>(rec.Value(i))));
    if (IGameUI* pUI = GetGameUI()) pUI->SetValuePair(static_cast<DWORD>(u64Total), static_cast<DWORD>(u64Total >> 32));
    PostCmd(1639, 0);
}

void QueryOtherTeamInfo(const CMsgDataArray::Record& rec) {
    PostCmd(1464, rec.Value(1));
    // Each row holds the index of a value and the parameter posted when it is not 0; a value of 0
    // posts the next number. Value 2 thus gives 10 or 11, and value 8 gives 70 or 71.
    static const DWORD kSettings[7][2] = {{2, 10}, {3, 40}, {4, 50}, {5, 60}, {6, 80}, {7, 90}, {8, 70}};
    for (const DWORD* pSetting : kSettings) PostCmd(1179, rec.Value(pSetting[0]) != 0 ? pSetting[1] : pSetting[1] + 1);
}

// The numbers are packed as signed 16-bit fields at byte offsets, not as DWORD values. The
// thresholds are rebuilt from nothing, and the band is worked out after thresholds and rank are
// both in.
void SuperiorSort(const CMsgDataArray::Record& rec) {
    CBattlePowerManager* pPower = GetBattlePowerManager();
    pPower->Enable();
    pPower->ClearThresholds();
    const CBattlePowerManager::CThreshold pairs[3] = {
        {10, rec.I16(8)}, {50, rec.I16(10)}, {9999, rec.I16(12)}};
    for (const CBattlePowerManager::CThreshold& pair : pairs) pPower->AddThreshold(&pair);
    // The two fields are passed in the opposite order from the message, offset 16 before 14.
    pPower->SetRankInfo(rec.I16(16), rec.I16(14));
    pPower->UpdateRankBand();
    PostCmd(1644, 0);
}

// Replaces the limits for 10 and 50 only. The 9999 entry and the rank info stay as SuperiorSort
// left them, and the band is then worked out again from the mix.
void SuperiorSortBroadcast(const CMsgDataArray::Record& rec) {
    CBattlePowerManager* pPower = GetBattlePowerManager();
    pPower->SetThreshold(10, rec.I16(8));
    pPower->SetThreshold(50, rec.I16(10));
    pPower->UpdateRankBand();
    PostCmd(1644, 0);
}

void UserLoginTimeIp(const CMsgDataArray::Record& rec) {
    IGameUI* pUI = GetGameUI();
    if (!pUI) return;
    pUI->SetLoginInfo(rec.Value(0), rec.Value(1), rec.Value(2), rec.Value(3), static_cast<int>(rec.Value(4)));
    // The query thread reports through the bridge; its handle is not kept.
    if (HANDLE hThread = pUI->QueryIpInfoIfEnabled()) CloseHandle(hThread);
}

void CheckOutAllCard(const CMsgDataArray::Record& rec) {
    if (IGameUI* pUI = GetGameUI()) pUI->SetValueTriple(1, rec.Value(0), 0);
    PostCmd(1896, 0);
}

void CombineRole(const CMsgDataArray::Record& rec) {
    // A leader alone is not a group: with fewer than two values the message is ignored and the
    // members already stored remain.
    if (rec.ucAmount <= 1) return;
    const OBJID idLeader = rec.Value(0);
    CPlayer* pLeader = DataArrayFindRole(idLeader, TRUE);
    if (!pLeader) return;
    // The message carries the full list, so the old members go first and those no longer named
    // drop out.
    pLeader->ClearCombineMembers();
    const unsigned nValues = rec.GetValueAmount();
    for (unsigned i = 1; i < nValues; ++i) {
        const OBJID idMember = rec.Value(i);
        // An id of 0 is an empty place in the list, and the ids after it still count.
        if (idMember == 0) continue;
        pLeader->AddCombineMember(idMember);
        g_objHero.SetCombineLeader(idLeader, idMember);
    }
}

}  // namespace msgdataarray
