// String actions where the hero meets other players: the title list, the
// saved value pair, the casino table, the guide, the training ground,
// the tutor and the troop rows.
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "map/GameMapManager.h"
#include "messages/MsgStringAction.h"
#include "platform/data/RoleData.h"
#include "platform/partners/ChaterInfoMgr.h"
#include "role/GamePlayerSet.h"
#include "role/GameUI.h"
#include "social/GuideManager.h"
#include "social/SavedValue.h"
#include "social/RequestMgr.h"
#include "social/NobilityManager.h"
#include "social/SyndicateManager.h"
#include "social/Tutor.h"
#include "views/BattlePowerManager.h"
#include "views/TitleList.h"
#include "views/TrainingGroundMgr.h"

namespace msgstract {

// Handlers that take one string-action record each, read its numbers and texts, and write them
// into long-lived managers reached through g_objHero or the Get functions. They keep no state of
// their own, so records build on one another through those managers: GuideNames fills the list
// that GuideAdd, GuideRemove and GuideClear later edit. Many handlers finish by posting a command,
// usually after the new state is stored. GuideTarget, GuideRecord, TutorMember, TroopSelect and
// PlayerCard drop a record whose text lacks a field before they write anything.
void FameRestore(const CMsgStringAction::Record&) { GetSavedValue()->Restore(); }

// Keeps the grouped title and the last type in step: kind 0 takes the title away and resets the
// type to 0, while a nonzero kind stores itself as the type and adds the title.
void TitleGroup(const CMsgStringAction::Record& rec) {
    CTitleList& titles = g_objHero.m_objTitleList;
    const WORD usKind = rec.usData2;
    if (usKind == 0) {
        titles.RemoveTitle(CTitleList::CODE_GRADE, 1);
        titles.SetLastType(0);
        return;
    }
    titles.SetLastType(usKind);
    titles.AddTitle(CTitleList::CODE_GRADE, 1);
    // Kinds 1 to 4 map to 81 to 84, so kind 3 posts 83. Higher kinds still get the title but post
    // nothing here.
    if (usKind >= 1 && usKind <= 4) PostCmd1126(80 + usKind, 0);
}

namespace {

// The request for a gained code-254 title: only while the shown title, or
// failing that the one shown before, is the grouped 253, or neither is set.
bool ShouldSendCustomTitle(const CTitleList& titles) {
    // A nonzero current title settles the answer alone, whatever the previous one is. The previous
    // title is looked at only when the current one is 0.
    if (const DWORD idCurrent = titles.GetCurrentTitle()) return GetServerTitleCode(idCurrent) == CTitleList::CODE_1005;
    if (const DWORD idPrevious = titles.GetPreviousTitle())
        return GetServerTitleCode(idPrevious) == CTitleList::CODE_1005;
    return true;
}

}  // namespace

// Adds the title and its body effect for whatever id arrives, then uses the switch to decide
// whether a show request follows. Ids without a case are still added and stored as the last type,
// but send nothing.
void TitleGain(const CMsgStringAction::Record& rec) {
    CTitleList& titles = g_objHero.m_objTitleList;
    const DWORD idTitle = rec.dwData;
    titles.AddTitle(idTitle, 1);
    char szEffect[32];
    // Id 3 gives "Title3". The longest result is five letters, ten digits and the terminator, 16
    // bytes, so 32 is enough.
    std::snprintf(szEffect, sizeof szEffect, "Title%u", idTitle);
    // The test keeps a title that is gained twice from adding its effect a second time.
    if (!g_objHero.GetBodyEffect().Test(szEffect)) g_objHero.GetBodyEffect().Add(szEffect);
    titles.SetLastType(idTitle);
    bool bSend = false;
    switch (idTitle) {
    case 1:
    case 2:
    case 3:
    case 4:
        // Same mapping as in TitleGroup: ids 1 to 4 post 81 to 84.
        PostCmd1126(80 + idTitle, 0);
        bSend = true;
        break;
    case CTitleList::CODE_1007:
        titles.SetTitleText1007(g_objHero.GetName());
        bSend = true;
        break;
    case CTitleList::CODE_1008:
        titles.SetTitleText1008(g_objHero.GetName());
        bSend = true;
        break;
    case CTitleList::CODE_1006:
        // An empty text leaves the title text set earlier in place.
        if (rec.szText[0] != '\0') titles.SetTitleText1006(rec.szText);
        bSend = ShouldSendCustomTitle(titles);
        break;
    default: break;
    }
    // The request carries the server's code for the title, not the id from the record, so the
    // translation has to happen here.
    if (bSend) SendShowTitle(static_cast<int>(GetServerTitleCode(idTitle)));
}

// The casino: player names, the hero's own seat and the table values.
void CasinoJoin(const CMsgStringAction::Record& rec) {
    CHeroCasino& casino = g_objHero.m_objCasino;
    char szName[CMsgStringAction::FIRST_TEXT_SIZE];
    for (unsigned i = 0; i < rec.nStrings; ++i) {
        // A string that can't be read is skipped and the remaining names are still handled.
        if (!rec.GetString(i, szName, sizeof szName)) continue;
        // The hero's own name seats the hero at the table given in dwData. There is no continue
        // after it, so the hero is also added to the player list like the others.
        if (std::strcmp(szName, g_objHero.GetName()) == 0) {
            casino.JoinTable(rec.dwData, FALSE);
            PostCmd(1077);
        }
        casino.AddPlayer(szName, 0, 0);
    }
    // Posted once after the loop, so one record with many names causes a single 1079.
    PostCmd(1079);
}

// The mirror of CasinoJoin: the hero's own name leaves the table first and is then removed from
// the player list along with the other names.
void CasinoLeave(const CMsgStringAction::Record& rec) {
    CHeroCasino& casino = g_objHero.m_objCasino;
    char szName[CMsgStringAction::FIRST_TEXT_SIZE];
    for (unsigned i = 0; i < rec.nStrings; ++i) {
        if (!rec.GetString(i, szName, sizeof szName)) continue;
        if (std::strcmp(szName, g_objHero.GetName()) == 0) {
            casino.LeaveTable(FALSE);
            PostCmd(1078);
        }
        casino.RemovePlayer(szName);
    }
    PostCmd(1079);
}

void CasinoPlayerValue(const CMsgStringAction::Record& rec) {
    CHeroCasino& casino = g_objHero.m_objCasino;
    // The action picks the slot: STRACT_CASINO_VALUE1 writes slot 0, and whatever other action is
    // routed here writes slot 1. The same dwData goes to all readable names in the record.
    const int nIndex = rec.usAction == STRACT_CASINO_VALUE1 ? 0 : 1;
    char szName[CMsgStringAction::FIRST_TEXT_SIZE];
    for (unsigned i = 0; i < rec.nStrings; ++i)
        if (rec.GetString(i, szName, sizeof szName)) casino.SetPlayerValue(szName, nIndex, static_cast<int>(rec.dwData));
    PostCmd(1079);
}

void CasinoTable(const CMsgStringAction::Record& rec) {
    // The zeros are what gets stored for a number the text lacks: "500" sets value 0 to 500 and
    // value 1 to 0.
    unsigned uValue1 = 0, uValue2 = 0;
    std::sscanf(rec.szText, "%u %u", &uValue1, &uValue2);
    g_objHero.m_objCasino.SetValue(0, uValue1);
    g_objHero.m_objCasino.SetValue(1, uValue2);
}

// The guide: its timer, names, target.
void GuideQuery(const CMsgStringAction::Record& rec) {
    CGuideManager* pGuide = GetGuideManager();
    // The mode is switched before the timer starts, and only for exactly 600. Other durations
    // start the timer and leave the mode as it was.
    if (rec.dwData == 600) pGuide->SetGuideMode(2);
    pGuide->StartGuideTimer(rec.dwData);
}

void GuideNames(const CMsgStringAction::Record& rec) {
    CGuideManager* pGuide = GetGuideManager();
    // The count comes from dwData, not from the number of names, so the two can differ when a
    // string is empty or unreadable.
    pGuide->SetSynGuideCount(static_cast<int>(rec.dwData));
    // Clearing first makes the record replace the list. GuideAdd is the handler that appends.
    pGuide->ClearNames();
    char szName[CMsgStringAction::FIRST_TEXT_SIZE];
    for (unsigned i = 0; i < rec.nStrings; ++i)
        if (rec.GetString(i, szName, sizeof szName) && szName[0] != '\0') pGuide->AddName(szName);
}

namespace {

// Guards the guide edits below, so a record about another syndicate changes nothing. Without a
// syndicate manager the answer is false.
bool IsOwnSyndicate(DWORD idSyn) {
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    return pSyn && idSyn == pSyn->GetSynId();
}

}  // namespace

void GuideRemove(const CMsgStringAction::Record& rec) {
    if (IsOwnSyndicate(rec.dwData)) GetGuideManager()->RemoveName(rec.szText);
}

void GuideClear(const CMsgStringAction::Record& rec) {
    if (!IsOwnSyndicate(rec.dwData)) return;
    GetGuideManager()->ClearNames();
    GetGuideManager()->SetSynGuideCount(0);
}

// Adds one name and raises the count by one, so it relies on GuideNames or GuideClear having set a
// starting count.
void GuideAdd(const CMsgStringAction::Record& rec) {
    if (!IsOwnSyndicate(rec.dwData)) return;
    CGuideManager* pGuide = GetGuideManager();
    pGuide->AddName(rec.szText);
    pGuide->SetSynGuideCount(pGuide->GetSynGuideCount() + 1);
    PostCmd(1868);
}

void GuideTarget(const CMsgStringAction::Record& rec) {
    unsigned uA = 0, uB = 0;
    // Both numbers must be present. "12" alone converts one field and plays nothing.
    if (std::sscanf(rec.szText, "%u %u", &uA, &uB) == 2) GetGuideManager()->PlayInstruct(uA, uB);
}

// The guide's notices: its role's name with its id or count, and a record.
void GuideNotice(const CMsgStringAction::Record& rec) {
    CGuideManager* pGuide = GetGuideManager();
    // The role is looked up at the time of the notice. If the player set does not hold the target,
    // no line is shown.
    CPlayer* pRole = GetPlayerSet().GetPlayer(pGuide->GetTargetId(), FALSE);
    if (!pRole) return;
    // Kind 1 shows the guide value divided by 100 with the rest dropped, so 250 appears as 2.
    if (rec.dwData == 1)
        g_objChatMsgManager.AddMsgFormat(2005, GameText(160942), {pRole->GetName(), static_cast<unsigned>(pGuide->GetGuideValue() / 100)});
    else if (rec.dwData == 2)
        g_objChatMsgManager.AddMsgFormat(2005, GameText(160943), {pRole->GetName(), pGuide->GetSynGuideRemain()});
    else
        g_objChatMsgManager.AddMsg("", 2005, 0xff0000, 0, 0, 0);
}

void GuideRecord(const CMsgStringAction::Record& rec) {
    unsigned idRole = 0;
    int nValue[4] = {};
    uint64_t u64Value = 0;
    // The scan below stops at 15 characters, which leaves one byte for the terminator. Change the
    // size and the width in the format together.
    char szName[16];
    if (std::sscanf(rec.szText, "%u %15s %d %d %d %d %" SCNu64, &idRole, szName, &nValue[0], &nValue[1], &nValue[2],
                    &nValue[3], &u64Value) != 7)
        return;
    // The numbers after the name: one unused, the values A and B, one unused.
    g_objChatMsgManager.AddMsgFormat(2005, GameText(160944), {szName, nValue[1], nValue[2]});
    // The 64-bit value is passed as its low and then its high half: 4294967298 is 2^32 + 2 and
    // goes in as 2 and 1.
    GetGuideManager()->SetGuideInfo(static_cast<DWORD>(u64Value), static_cast<DWORD>(u64Value >> 32), nValue[1], szName);
    PostCmd(1886);
    PostCmd(1887);
    IRoleDataEx* pData = RoleDataQueryEx();
    // Without the role data interface only this last post is skipped. The record has already been
    // stored and announced.
    if (pData && pData->QueryInfo37("10004") == 1) PostCmd1126(7, 0);
}

// The training ground: its roster, the join value and the active flag.
void TrainRoster(const CMsgStringAction::Record& rec) {
    CTrainingGroundMgr* pGround = GetTrainingGroundMgr();
    // The roster is rebuilt from scratch, so members that are not in this record disappear.
    pGround->ClearMembers();
    pGround->SetMode(rec.dwData);
    char szText[CMsgStringAction::FIRST_TEXT_SIZE];
    for (unsigned i = 0; i < rec.nStrings; ++i) {
        unsigned idRole = 0, uPacked = 0;
        int nValue = 0;
        char szName[256];
        // The name is read with %s and so ends at the first blank. A row that does not give all
        // four fields is skipped, not the whole roster.
        if (!rec.GetString(i, szText, sizeof szText) ||
            std::sscanf(szText, "%u %d %255s %u", &idRole, &nValue, szName, &uPacked) != 4)
            continue;
        // The hero's own row is left out of the member list.
        if (idRole == g_objHero.GetID()) continue;
        // One number carries two values: the low four digits and the three above them. 1230045
        // gives 45 and 123. The member is created with new and handed to AddMember; nothing here
        // deletes it.
        pGround->AddMember(new CTrainingGroundMgr::CMember{idRole, szName, nValue, static_cast<int>(uPacked % 10000),
                                                          static_cast<int>(uPacked / 10000 % 1000)});
    }
    PostCmd(1485);
}

void TrainJoin(const CMsgStringAction::Record& rec) {
    GetTrainingGroundMgr()->SetValue(rec.dwData);
    // The flag is added only when it is not yet set, so repeated joins do not add it again.
    if (!g_objHero.TestFlag(7)) g_objHero.AddFlag(7);
    PostCmd(1486);
}

// STRACT_TRAIN_REQ246 switches the ground on without a post. Other actions switch it off and post
// 1485, the command that TrainRoster also uses.
void TrainActive(const CMsgStringAction::Record& rec) {
    if (rec.usAction == STRACT_TRAIN_REQ246) {
        GetTrainingGroundMgr()->SetActive(1);
        return;
    }
    GetTrainingGroundMgr()->SetActive(0);
    PostCmd(1485);
}

// The tutor: a member's value, the 407 value, two times and an invitation.
void TutorMember(const CMsgStringAction::Record& rec) {
    unsigned idRole = 0;
    int nValue = 0;
    char szName[256];
    // The text is parsed only when dwData is 0, since || stops at the first true test.
    if (rec.dwData != 0 || std::sscanf(rec.szText, "%u %d %255s", &idRole, &nValue, szName) != 3) return;
    CRoleListInfo* pMember = GetTutor()->GetMember(idRole);
    // A value for an id that the tutor does not list is dropped, and 1881 is not posted.
    if (!pMember) return;
    pMember->SetValue(static_cast<DWORD>(nValue));
    PostCmd(1881);
}

void TutorValue(const CMsgStringAction::Record& rec) { GetTutor()->SetActionValue(static_cast<int>(rec.dwData)); }

// One number feeds both the timer's end and the date of the same pair. STRACT_TUTOR_TIME1 selects
// the first pair and other actions the second.
void TutorTime(const CMsgStringAction::Record& rec) {
    ITutor* pTutor = GetTutor();
    if (rec.usAction == STRACT_TUTOR_TIME1) {
        pTutor->SetTimer1End(static_cast<int>(rec.dwData));
        pTutor->SetDate1(rec.dwData);
    } else {
        pTutor->SetTimer2End(static_cast<int>(rec.dwData));
        pTutor->SetDate2(rec.dwData);
    }
}

void TutorInvite(const CMsgStringAction::Record& rec) {
    int nValue = 0;
    // Zero-filled because the scan result is not checked: a text with just "5" passes 5 and an
    // empty name.
    char szName[256] = {};
    std::sscanf(rec.szText, "%d %255s", &nValue, szName);
    GetTutor()->SetRequestA(rec.dwData, nValue, szName);
}

// A troop row for the selection dialog; 3603 when the list was empty.
void TroopSelect(const CMsgStringAction::Record& rec) {
    unsigned idRole = 0, uPacked = 0;
    int nValue = 0;
    char szName[256];
    if (std::sscanf(rec.szText, "%u %255s %u %d", &idRole, szName, &uPacked, &nValue) != 4) return;
    // The hero's own row never reaches the dialog's list.
    if (idRole == g_objHero.GetID()) return;
    IGameUI* pUI = GetGameUI();
    if (!pUI) return;
    NOTICE_INFO first{};
    // Asked before the push, so that the row added below does not count as an existing entry and
    // 3603 is posted just for the first one.
    const BOOL bHadEntry = pUI->PopNotice(first, 0);
    // Packed as in TrainRoster but passed with the upper part first: 1230045 goes in as 123 and
    // then 45.
    pUI->PushNotice(static_cast<int>(idRole), szName, static_cast<int>((uPacked / 10000) % 1000),
                    static_cast<int>(uPacked % 10000), static_cast<WORD>(nValue), static_cast<int>(rec.dwData));
    if (!bHadEntry) PostCmd(3603);
}

}  // namespace msgstract

namespace msgstract {

// String 0 is the name and string 1 holds the card's nine fields. The fields are checked before
// anything is stored, so a malformed card leaves the power manager and the hero untouched.
void PlayerCard(const CMsgStringAction::Record& rec) {
    char szCard[CMsgStringAction::FIRST_TEXT_SIZE];
    rec.GetString(1, szCard, sizeof szCard);
    unsigned idRole = 0;
    int nA = 0, nB = 0, nC = 0, nD = 0, nE = 0;
    // Each buffer is one byte larger than its %127s width. As %s splits at blanks, a text that is
    // empty or contains a space shifts the later fields.
    char szText1[128], szText2[128], szText3[128];
    if (std::sscanf(szCard, "%u %d %d %d %127s %127s %127s %d %d", &idRole, &nA, &nB, &nC, szText1, szText2, szText3,
                    &nD, &nE) != 9)
        return;
    CBattlePowerManager* pPower = GetBattlePowerManager();
    pPower->SetOtherPower(static_cast<DWORD>(nB));
    g_objHero.m_nCardValue = nA;
    char szName[64];
    rec.GetString(0, szName, sizeof szName);
    // The pointer may be null, in which case the card gets rank 0.
    const CNobilityManager::CNobilityInfo* pNobility = GetNobilityManager()->GetNobilityInfo();
    const int nInView = GetPlayerSet().GetPlayer(idRole, FALSE) ? 1 : 0;
    const int nStranger = g_objHero.IsStranger(idRole) ? 1 : 0;
    const int nFriend = g_objHero.IsFriend(idRole) ? 1 : 0;
    IChaterInfoMgr* pChater = ChaterInfoMgrQuery();
    pChater->ShowPlayerCard(szName, idRole, nA, nB, nC, pNobility ? pNobility->nRank : 0, szText1, szText2, szText3,
                            nInView, nFriend, nD, nE, rec.dwData, nStranger);
    if (rec.dwData == 7) PostCmd(4243);
    // These three values are set after ShowPlayerCard. The mark and the flag come from the hero's
    // own status bits, not from the role on the card.
    pChater->SetCardPower(pPower->GetTotalPower());
    pChater->SetCardMark(g_objHero.TestStatusBit(58) ? 1 : 0);
    pChater->SetCardFlag(g_objHero.TestStatusBit(62) ? 1 : 0);
}

}  // namespace msgstract
