// The data-array actions that keep data of the hero, its items and
// equipment, its creatures, the current map and the keyed data manager.
#include <cstring>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "creatures/Pet.h"
#include "creatures/PetHandbook.h"
#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "items/EquipBindManager.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "map/GameMap.h"
#include "messages/MsgDataArray.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "role/GamePlayerSet.h"
#include "social/GuideManager.h"

namespace {

constexpr DWORD kHeroDataChannel = 2005;
constexpr DWORD kHeroDataColour = 0xff0000;
constexpr int kHeroDataLineSize = 256;

void HeroDataLine(const char* pszText) {
    g_objChatMsgManager.AddMsg(pszText, kHeroDataChannel, kHeroDataColour, 0, 0, 0);
}

}  // namespace

namespace msgdataarray {

// The values here are single bytes, so the loop runs to GetByteAmount and reads with Byte. The
// list is not cleared here; the entries go on top of what the hero already holds.
void Medal(const CMsgDataArray::Record& rec) {
    const unsigned nAmount = rec.GetByteAmount();
    for (unsigned i = 0; i < nAmount; ++i) g_objHero.AddByteListItemB(rec.Byte(i));
}

void HonorTitle(const CMsgDataArray::Record& rec) {
    const unsigned nAmount = rec.GetByteAmount();
    for (unsigned i = 0; i < nAmount; ++i) g_objHero.AddByteListItemA(rec.Byte(i));
}

// A type id of 0 selects text 240098, and another id selects 240097 with the item's name and a
// quality word. The command at the end carries the id in both cases, so its receiver can tell them
// apart by 0.
void UpgradeQuality(const CMsgDataArray::Record& rec) {
    // Starts empty because the format step is skipped for an unknown type or a last digit outside
    // 1 to 4, and the buffer is read below in any case.
    char szLine[kHeroDataLineSize] = "";
    const DWORD idType = rec.Value(0);
    if (idType != 0) {
        const ItemTypeInfo* pType = GetItemTypeData()->GetItemType(idType);
        // The last decimal digit of the type id picks the quality word: 1 to 4 give texts 10130 to
        // 10133, so an id ending in 3 uses 10132.
        const DWORD dwDigit = idType % 10;
        if (pType && dwDigit >= 1 && dwDigit <= 4)
            FormatGameText(szLine, sizeof szLine, GameText(240097),
                           {pType->szName, GameText(10130 + dwDigit - 1)});
    } else {
        FormatGameText(szLine, sizeof szLine, GameText(240098), {});
    }
    HeroDataLine(szLine);
    PostCmd(3708, idType);
}

// Value 0 is the mode: 0 posts 3810 and stops, 1 names the old and new type from values 1 and 2,
// and other modes do nothing. In mode 1 command 3811 is posted even when a type is unknown and no
// line is written.
void UpgradeEquipLevel(const CMsgDataArray::Record& rec) {
    const DWORD dwMode = rec.Value(0);
    if (dwMode == 0) {
        PostCmd(3810, 1);
        return;
    }
    if (dwMode != 1) return;
    const ItemTypeInfo* pOld = GetItemTypeData()->GetItemType(rec.Value(1));
    const ItemTypeInfo* pNew = GetItemTypeData()->GetItemType(rec.Value(2));
    if (pOld && pNew) {
        char szLine[kHeroDataLineSize];
        // The buffer has no starting value, so it goes to the chat only when the format call
        // reports success.
        if (FormatGameText(szLine, sizeof szLine, GameText(280074),
                           {pOld->szName, pNew->szName, static_cast<int>(pNew->ucAttrib)}))
            HeroDataLine(szLine);
    }
    PostCmd(3811, 0);
}

void HeroColors(const CMsgDataArray::Record& rec) { g_objHero.SetPetSlots(rec.Value(0), rec.Value(1), rec.Value(2)); }

// Reads 16 bits directly at the start of the values instead of going through Value, which gives a
// whole DWORD.
void HeroShortValue(const CMsgDataArray::Record& rec) { g_objHero.SetShortValue(rec.U16(CMsgDataArray::VALUE_OFFSET)); }

void RebuildCondition(const CMsgDataArray::Record& rec) {
    for (int i = 0; i < CHero::REBUILD_CONDITIONS; ++i)
        g_objHero.SetRebuildCondition(i, rec.Value(static_cast<unsigned>(i)));
    // Posted after the loop, so the whole set of conditions is in place before the command goes
    // out.
    PostCmd(1210, 0);
}

// The message carries DWORDs but the table holds WORDs, so the upper half is dropped: 0x12345 is
// stored as 0x2345.
void HeroShortTable(const CMsgDataArray::Record& rec) {
    for (int i = 0; i < CHero::SHORT_TABLE; ++i)
        g_objHero.SetShortTable(i, static_cast<WORD>(rec.Value(static_cast<unsigned>(i))));
}

// Value 0 is the key of all the rows. Values 1 to 3 make two fixed rows, marked 999 and 888, which
// share value 1. From value 4 on come groups of three, handed over in reverse order. The last
// argument keeps the sorts of row apart: 0 and 2 for the fixed rows, 1 for the groups.
void HuntGameBalance(const CMsgDataArray::Record& rec) {
    const DWORD idKey = rec.Value(0);
    g_objHero.SetHuntGameKey(idKey);
    g_objHero.AddOfflineTraining(idKey, rec.Value(3), rec.Value(1), 999, 0);
    g_objHero.AddOfflineTraining(idKey, rec.Value(2), rec.Value(1), 888, 2);
    // A row is taken only when its three values lie inside the message.
    for (unsigned i = 4; i < rec.ucAmount && rec.HasValue(i + 2); i += 3)
        g_objHero.AddOfflineTraining(idKey, rec.Value(i + 2), rec.Value(i + 1), rec.Value(i), 1);
    PostCmd(1214, 1);
}

void BonusPoint(const CMsgDataArray::Record& rec) {
    // SetCheckPoint takes the value first and the index second, the other way round from
    // SetRebuildCondition.
    for (int i = 0; i < CHero::CHECK_POINTS; ++i) g_objHero.SetCheckPoint(rec.Value(static_cast<unsigned>(i)), i);
    g_objHero.SetCheckPointExtra(rec.Value(3));
    PostCmd(1226, 1);
}

// The short form of BonusPoint: it changes point 0 and the extra value and leaves the other points
// alone. The extra value is at index 1 here, not 3.
void BonusPointFirst(const CMsgDataArray::Record& rec) {
    g_objHero.SetCheckPoint(rec.Value(0), 0);
    g_objHero.SetCheckPointExtra(rec.Value(1));
    PostCmd(1226, 1);
}

void BoothInvestInfo(const CMsgDataArray::Record& rec) {
    g_objHero.SetInvestInfo(rec.Value(0), rec.Value(1), rec.Value(2), rec.Value(3));
    PostCmd(1231, 0);
}

void PetHandbookPage(const CMsgDataArray::Record& rec) {
    // One handler serves a run of actions; the page is the distance of the action from PAGE0, so
    // the first action gives page 0 and the next one page 1. The page actions must therefore keep
    // consecutive numbers.
    GetPetHandbook()->SetUnlocked(rec.Value(0), rec.Value(1), rec.ucAction - _DATAARRAY_PET_HANDBOOK_PAGE0);
}

void StarMonsterSet(const CMsgDataArray::Record& rec) {
    // The duration arrives in seconds and is stored in milliseconds to match timeGetTime, which
    // marks the start: 30 becomes 30000.
    g_objHero.SetStarMonster(CHero::CStarMonster{rec.Value(0), timeGetTime(), rec.Value(1) * 1000, rec.Value(2)});
}

void VendorBegSellConfirm(const CMsgDataArray::Record& rec) {
    // The last two words in the opposite order from the message.
    const DWORD dwRecord[CHero::SALE_RECORD_WORDS] = {rec.Value(0), rec.Value(1), rec.Value(2),
                                                      rec.Value(3), rec.Value(5), rec.Value(4)};
    g_objHero.SetSaleRecord(dwRecord);
}

void VendorSellConfirm(const CMsgDataArray::Record& rec) {
    // Word 2 takes the local clock, because value 2 of the message is the item id and not part of
    // the offer.
    const DWORD dwRecord[6] = {rec.Value(0), rec.Value(1), timeGetTime(), rec.Value(3), rec.Value(4), rec.Value(5)};
    const DWORD idItem = rec.Value(2);
    // The item may be carried or in storage, so the storage is asked when the first search finds
    // nothing. When both fail, the two commands are still posted.
    CItem* pItem = g_objHero.FindItem(idItem, 1);
    if (!pItem) pItem = g_objHero.GetStorageItem(idItem, -1);
    if (pItem) {
        // An item with a flag set gets no offer, and the return also skips both commands.
        if (pItem->m_dwFlags != 0) return;
        pItem->SetSaleOffer(dwRecord);
    }
    PostCmd(1003, 1);
    PostCmd(1252, idItem);
}

void VendorTradeFail(const CMsgDataArray::Record& rec) {
    CItem* pItem = g_objHero.FindItem(rec.Value(2), 1);
    if (!pItem) return;
    const DWORD* pRecord = pItem->GetSaleOffer();
    // Word 0 is what VendorSellConfirm stored from its own value 0. Comparing it keeps a failure
    // that belongs to another offer from removing the one now on the item.
    if (pRecord && pRecord[0] == rec.Value(0)) pItem->ClearSaleOffer();
}

void EquipmentUnlockEnd(const CMsgDataArray::Record& rec) {
    CEquipBindManager* pBind = GetEquipBindManager();
    const unsigned nValues = rec.GetValueAmount();
    for (unsigned i = 0; i < nValues; ++i) pBind->AddPending(rec.Value(i));
    // Called once after the loop, so the values of one message are announced together.
    pBind->AnnouncePending();
}

void BankInfo(const CMsgDataArray::Record& rec) {
    g_objHero.SetBankInfo(rec.Value(0), rec.Value(1), rec.Value(2), rec.Value(3), rec.Value(4));
}

void Notify1811(const CMsgDataArray::Record& rec) { PostCmd(1811, rec.Value(0)); }

void ItemConfirmList(const CMsgDataArray::Record& rec) { PostCmd(3746, rec.Value(0)); }

void PortalControlData(const CMsgDataArray::Record& rec) {
    CGuideManager* pGuide = GetGuideManager();
    // The mark is taken back before the portal data is stored, and this does not depend on the
    // table being there.
    if (pGuide && pGuide->IsMapChanging() != 0) pGuide->SetMapChanging(0);
    if (IClientDataMgr* pData = QueryClientDataMgr())
        if (platform::data::IClientDataTable37* pTable = pData->GetTable37())
            pTable->SetPortalControl(rec.Value(0), rec.Value(1), rec.Value(2), rec.Value(3));
    PostCmd(1471, 0);
}

// Value 0 is the pet's item, value 1 its owner, value 2 the timer's kind and value 3 the outcome.
// A message for another owner is ignored.
void BestionTalent(const CMsgDataArray::Record& rec) {
    if (rec.Value(1) != g_objHero.GetID()) return;
    // The cast gives null both when no role is found and when the role is not a CPet, so one test
    // covers the two cases.
    CPet* pPet = dynamic_cast<CPet*>(g_objHero.FindPetRoleByItemId(rec.Value(0), 0));
    if (!pPet) return;
    g_objHero.SetLastTimedPet(pPet->GetID());
    pPet->SetKindTimer(static_cast<WORD>(rec.Value(2)), timeGetTime(), 1);
    // The effect needs the pet's role in the player set; without it the timer is still set and the
    // command still posted.
    if (CPlayer* pRole = GetPlayerSet().GetPlayer(pPet->GetID(), FALSE))
        pRole->GetBodyEffect().Add(rec.Value(3) != 0 ? "talentsucceed2" : "talentfail2");
    PostCmd(1207, rec.Value(3));
}

void RegionStageInfo(const CMsgDataArray::Record& rec) {
    // Both values must be present, or a missing one would be stored as a region or stage.
    if (rec.ucAmount < 2) return;
    if (CGameMap* pMap = GetGameMap()) pMap->SetRegionStage(static_cast<int>(rec.Value(0)), static_cast<int>(rec.Value(1)));
}

void EvocatorXpSoul(const CMsgDataArray::Record& rec) {
    if (CPlayer* pRole = GetPlayerSet().GetPlayer(rec.Value(0), TRUE)) pRole->SetEvocatorXpSoul(rec.Value(1));
}

void SubUserOnlineStatus(const CMsgDataArray::Record& rec) {
    // A state of 1 changes nothing here; any other value sets the role's state to 0 and posts the
    // two commands.
    if (rec.Value(1) == 1) return;
    GetKeyedDataMgr()->SetRoleState(rec.Value(0), 0);
    PostCmd(3723, 0);
    PostCmd(3730, rec.Value(0));
}

void SubUserLevel(const CMsgDataArray::Record& rec) { GetKeyedDataMgr()->SetRoleLevel(rec.Value(0), rec.Value(1)); }

void MentorAmountA(const CMsgDataArray::Record& rec) {
    g_objHero.SetMentorAmountA(rec.Value(0));
    PostCmd(4207, 0);
}

void MentorAmountB(const CMsgDataArray::Record& rec) {
    g_objHero.SetMentorAmountB(rec.Value(0));
    PostCmd(4208, 0);
}

}  // namespace msgdataarray
