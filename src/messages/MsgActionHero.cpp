// The action codes that change the hero's own state: statuses, timed
// bonus periods, the toggle and offline training, security advice, item
// values, gem slots, online time, battle power and the lucky turn.
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/ServerClock.h"
#include "chat/ChatMsgManager.h"
#include "chat/TalkHelper.h"
#include "creatures/CounsellorManager.h"
#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "items/EquipBindManager.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "messages/MsgActionKit.h"
#include "messages/MsgActionRoles.h"
#include "platform/core/Clock.h"
#include "platform/data/RoleData.h"
#include "role/GameUI.h"
using msgaction::IsHero;
using msgaction::SystemLine;

namespace {

// The role-data setting that allows the offline and security features, and
// the hero's level for them.
bool OfflineFeaturesOn() {
    // Without the role data the features count as off. With it, the setting must be non-zero and
    // the hero at least level 10.
    IRoleDataEx* pData = RoleDataQueryEx();
    return pData && pData->QueryInfo37("10002") != 0 && g_objHero.GetLevel() >= 10;
}

// Joins the two cell words into one key with x as the low half: x 1 and y 2 give 131073. The cast
// before the shift keeps a y of 0x8000 or more out of signed arithmetic.
DWORD KeyAt12(const CMsgAction::Record& rec) {
    return static_cast<DWORD>(rec.usPosX) | (static_cast<DWORD>(rec.usPosY) << 16);
}

}  // namespace

namespace msgaction {

void StopHeroMove(CMsgAction::Record& /*rec*/, CRole& role) {
    if (!IsHero(role)) return;
    g_objHero.ResetMoveState();
    g_objHero.m_server.dwMoveValue = 0;
}

void HeroStatusA(CMsgAction::Record& /*rec*/, CRole& /*role*/) {
    g_objHero.SetStatus(0, 0, 0, 0x40);
    PostCmd(1175, 0);
}

void HeroStatusB(CMsgAction::Record& /*rec*/, CRole& /*role*/) {
    CHero& hero = g_objHero;
    hero.SetStatus(0, 0, 1, 0x2000000);
    hero.m_server.ucPetListDirty = 1;
    hero.RebuildPetIdList();
}

// Flag 23 is also what BonusTime tests before it posts command 3933, so bonus messages handled
// after this one post it as well.
void HeroFlag23(CMsgAction::Record& /*rec*/, CRole& /*role*/) {
    g_objHero.AddFlag(23);
    PostCmd(1643, 0);
    if (IGameUI* pUI = GetGameUI()) pUI->SetWordD(1);
    GetEquipBindManager()->AnnouncePending();
    GetEquipBindManager()->UpdateReminder();
    GetTalkHelper()->SetClock(timeGetTime());
}

void StopAutoAction(CMsgAction::Record& /*rec*/, CRole& role) {
    if (IsHero(role)) g_objHero.StopAutoAction();
}

void BonusTime(CMsgAction::Record& rec, CRole& role) {
    if (!IsHero(role)) return;
    CHeroServerValues& values = g_objHero.m_server;
    const DWORD dwNow = timeGetTime();
    // The data is a length in seconds while the clock counts milliseconds: 90 puts the end 90000
    // ticks from now. A length of 0 stores 0 rather than the current time.
    values.dwBonusEnd = rec.dwData != 0 ? dwNow + rec.dwData * 1000 : 0;
    values.dwBonusSecond = dwNow / 1000;
    // The end date is the decimal YYMMDDhh.
    const DWORD dwDate = rec.dwTimeStamp;
    values.dwBonusDate = dwDate;
    // The date is split by division: 30010212 gives year 2030, month 1, day 2 and hour 12.
    values.nBonusDays = GetDaysUntil(2000 + static_cast<int>(dwDate / 1000000), static_cast<int>(dwDate % 1000000 / 10000),
                                     static_cast<int>(dwDate % 10000 / 100), static_cast<int>(dwDate % 100));
    // The line appears for 61 to 86400 seconds, that is for more than a minute and up to one full
    // day.
    if (rec.dwData > 60 && rec.dwData <= 86400) SystemLine(GameText(120135));
    if (g_objHero.TestFlag(23)) PostCmd(3933, 0);
}

void BonusEffect(CMsgAction::Record& /*rec*/, CRole& role) {
    if (!IsHero(role)) return;
    g_objHero.m_objEffect.Add("mdexp");
    SystemLine(GameText(120134));
}

void ToggleState(CMsgAction::Record& rec, CRole& /*role*/) {
    g_objHero.SetToggleValue(static_cast<int>(rec.dwData));
    PostCmd(1214, 0);
}

// The cell and the toggle value are stored before the post. The command is the one ToggleState
// posts, with 3 instead of 0.
void OfflineTraining(CMsgAction::Record& rec, CRole& /*role*/) {
    CHero& hero = g_objHero;
    hero.m_server.nOfflineX = rec.usPosX;
    hero.m_server.nOfflineY = rec.usPosY;
    hero.SetToggleValue(static_cast<int>(rec.dwData));
    PostCmd(1214, 3);
}

// With the features on, this only arms the request, and SecurityAdvice sends it when advice 2
// arrives. With them off, the request goes out at once.
void OfflineCheck(CMsgAction::Record& /*rec*/, CRole& /*role*/) {
    if (OfflineFeaturesOn())
        g_objHero.m_server.ucOfflineArmed = 1;
    else
        g_objHero.RequestOfflineTraining(3, 0);
}

void TimerValue(CMsgAction::Record& rec, CRole& /*role*/) {
    g_objHero.m_server.dwTimerValue = rec.dwData;
    // The arrival time is kept beside the value, because the value alone does not tell when it was
    // received.
    g_objHero.m_server.dwTimerStart = timeGetTime();
}

void ItemPowerValue(CMsgAction::Record& rec, CRole& /*role*/) {
    // The time stamp field carries the item's id here, and only the low 16 bits of the data are
    // stored. An unknown item is ignored.
    if (CItem* pItem = g_objHero.FindItem(rec.dwTimeStamp, 0)) pItem->SetPowerValue(static_cast<WORD>(rec.dwData));
}

void CounsellorItem(CMsgAction::Record& rec, CRole& /*role*/) {
    if (CItem* pItem = g_objHero.GetItemIn(rec.dwData, 0)) pItem->SetCounsellorValue(rec.usDir);
    // The record is searched for by the same item id, whether or not the hero holds the item. Its
    // time is the direction word plus 360000, so 50 gives 360050.
    if (CCounsellorRecord* pRecord = GetCounsellorManager()->FindCounsellorByItem(rec.dwData)) {
        pRecord->dwTime = static_cast<DWORD>(rec.usDir) + 360000;
        PostCmd(1467, 1);
    }
}

void ClientFlagNotice(CMsgAction::Record& rec, CRole& /*role*/) {
    // Only the main client posts this one; ClientNotice below has no such test.
    if (GetKeyedDataMgr()->IsMainClient()) PostCmd(1619, rec.dwData);
}

void ClientNotice(CMsgAction::Record& rec, CRole& /*role*/) { PostCmd(1620, rec.dwData); }

void ClearGemSlot(CMsgAction::Record& /*rec*/, CRole& /*role*/) {
    CHero& hero = g_objHero;
    // The message names neither item nor gem. Both come from the pending values in the hero's
    // server state, which must be set before this code arrives.
    CItem* pItem = hero.FindItem(hero.m_server.idPendingGemItem, 1);
    if (!pItem) return;
    const DWORD dwGem = hero.m_server.dwPendingGemValue;
    // Pointers are gathered so that the matching slot can be written in place. The last two stay
    // null, and are skipped, when the item has no pet info.
    BYTE* apSlot[5] = {&pItem->m_ucGem[0], &pItem->m_ucGem[1], &pItem->m_ucGem[2], nullptr, nullptr};
    if (ItemPetInfo* pExt = pItem->GetPetInfo()) {
        apSlot[3] = &pExt->ucGem[0];
        apSlot[4] = &pExt->ucGem[1];
    }
    // Only the first slot that matches is set to 255: gems 7, 0, 7 with a pending 7 become 255, 0,
    // 7. With no match nothing changes and no command is posted.
    for (BYTE* pSlot : apSlot)
        if (pSlot && *pSlot == dwGem) {
            *pSlot = 255;
            PostCmd(1815, 0);
            return;
        }
}

void SecurityAdvice(CMsgAction::Record& rec, CRole& /*role*/) {
    if (!OfflineFeaturesOn()) return;
    CHeroServerValues& values = g_objHero.m_server;
    switch (rec.usPosX) {
        case 0:
        case 1:
            // The state is the advice plus one, so 0 and 1 become 1 and 2, and the case below
            // stores 3. Other advice values leave the state alone.
            values.nSecurityState = rec.usPosX + 1;
            PostCmd(1822, 0);
            break;
        case 2:
            values.nSecurityState = 3;
            // For this advice the post depends on the shown mark, while the other two cases post
            // without it.
            if (values.ucSecurityShown) PostCmd(1822, 0);
            // This completes what OfflineCheck put off when it set the armed mark.
            if (values.ucOfflineArmed) g_objHero.RequestOfflineTraining(3, 0);
            break;
        default:
            break;
    }
}

void LuckyTurnSet(CMsgAction::Record& rec, CRole& /*role*/) {
    g_objHero.SetWheelValue(KeyAt12(rec), rec.dwData);
}

void LuckyTurnResult(CMsgAction::Record& rec, CRole& /*role*/) {
    // A result whose key differs from the hero's current lucky turn is dropped.
    if (KeyAt12(rec) == g_objHero.m_server.dwLuckyTurn) PostCmd(4306, rec.dwData);
}

void LuckyTurnEnd(CMsgAction::Record& rec, CRole& /*role*/) {
    if (rec.dwData == 1) PostCmd(4307, 0);
}

void ItemTypeNotice(CMsgAction::Record& rec, CRole& /*role*/) {
    // The key at the cell words is an item type id here. An unknown type shows no line, because
    // there is no name to put in the text.
    const ItemTypeInfo* pType = GetItemTypeData()->GetItemType(KeyAt12(rec));
    if (!pType) return;
    char szText[256];
    FormatGameText(szText, sizeof szText, GameText(3400155), {pType->szName});
    SystemLine(szText);
}

}  // namespace msgaction
