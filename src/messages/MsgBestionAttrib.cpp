/*
 * Applies a list of attribute changes to one creature item. Process gets the item from FindItem,
 * runs ApplyPair on the pairs in message order and ends with a command chosen by the place the
 * item came from. ApplyPair looks the type up in kAttr, stores the masked value and then runs that
 * type's side effects; LevelSteps and StarSteps compare old and new values. The order of pairs
 * matters: type 9 only fills m_bExpLow and m_dwExpLow, which a later type 42 of the same message
 * uses.
 */
#include "messages/MsgBestionAttrib.h"

#include <cstdio>
#include <cstdlib>

#include "base/CrashGuard.h"
#include "base/GameTextFormat.h"
#include "base/LevelData.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "creatures/CounsellorManager.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "hero/MagicData.h"
#include "items/BoothAssets.h"
#include "items/Distil.h"
#include "items/Item.h"
#include "items/ItemList.h"
#include "messages/MsgReader.h"
#include "platform/data/RoleData.h"
#include "role/GameUI.h"
#include "views/HeroDepot.h"

namespace {

constexpr unsigned kPairsAt = 16;
constexpr unsigned kPairSize = 8;
constexpr unsigned kMaxPairs = 126;
constexpr int kChatChannel = 2005;
constexpr DWORD kChatColour = 0xffffff;

// PLACE_NONE types are not stored, and PLACE_EXT types are stored only when the item has pet info.
enum AttrPlace { PLACE_NONE, PLACE_ITEM, PLACE_EXT };
struct AttrSlot {
    AttrPlace place;
    int nBits;
};
// Where each attribute type is kept and how wide (types 0 to 49).
constexpr AttrSlot kAttr[CMsgBestionAttrib::MAX_TYPE + 1] = {
    {PLACE_ITEM, 16}, {PLACE_ITEM, 16}, {PLACE_ITEM, 16}, {PLACE_ITEM, 32}, {PLACE_ITEM, 16},  // 0-4
    {PLACE_ITEM, 16}, {PLACE_ITEM, 32}, {PLACE_ITEM, 32}, {PLACE_ITEM, 16}, {PLACE_NONE, 0},   // 5-9
    {PLACE_ITEM, 32}, {PLACE_ITEM, 32}, {PLACE_ITEM, 8},  {PLACE_ITEM, 32}, {PLACE_ITEM, 8},   // 10-14
    {PLACE_ITEM, 8},  {PLACE_ITEM, 8},  {PLACE_EXT, 8},   {PLACE_EXT, 8},   {PLACE_EXT, 16},   // 15-19
    {PLACE_EXT, 32},  {PLACE_EXT, 32},  {PLACE_ITEM, 32}, {PLACE_EXT, 32},  {PLACE_EXT, 32},   // 20-24
    {PLACE_EXT, 32},  {PLACE_EXT, 32},  {PLACE_EXT, 32},  {PLACE_EXT, 32},  {PLACE_EXT, 32},   // 25-29
    {PLACE_EXT, 32},  {PLACE_EXT, 32},  {PLACE_EXT, 32},  {PLACE_EXT, 32},  {PLACE_EXT, 32},   // 30-34
    {PLACE_EXT, 32},  {PLACE_EXT, 32},  {PLACE_EXT, 16},  {PLACE_EXT, 32},  {PLACE_EXT, 32},   // 35-39
    {PLACE_EXT, 32},  {PLACE_EXT, 32},  {PLACE_EXT, 64},  {PLACE_EXT, 32},  {PLACE_NONE, 0},   // 40-44
    {PLACE_ITEM, 8},  {PLACE_NONE, 0},  {PLACE_EXT, 32},  {PLACE_EXT, 16},  {PLACE_EXT, 16},   // 45-49
};

// Shifting a 64-bit value by 64 is undefined, so the full width returns early. With 8 bits the
// mask is 255 and 300 becomes 44.
unsigned long long Masked(unsigned long long value, int nBits) {
    return nBits >= 64 ? value : value & ((1ull << nBits) - 1);
}

int LevelKey(const char* pszSection, const char* pszKey, int nDefault) {
    // The default goes in first, so it stands when GetLevel writes nothing.
    int nValue = nDefault;
    GetLevelData().GetLevel(pszSection, pszKey, &nValue);
    return nValue;
}

void ChatText(DWORD idText, std::initializer_list<GameTextArg> args) {
    char szLine[512] = {};
    if (FormatGameText(szLine, sizeof szLine, GameText(idText), args))
        g_objChatMsgManager.AddMsg(szLine, kChatChannel, kChatColour, 0, 0, 0);
}

// The store of the open kind 60, 120 or 130.
CItem* OpenStoreItem(DWORD idBst) {
    const int nKind = g_objHero.GetStoreKind();
    return nKind == 60 || nKind == 120 || nKind == 130 ? g_objHero.GetStorageItem(idBst, -1) : nullptr;
}

}  // namespace

// Null makes Process stop before it changes anything. A creature is looked up only for places 1, 7
// and 12; for the others *ppRole stays null and a life change reaches the item alone.
CItem* CMsgBestionAttrib::FindItem(DWORD idUser, DWORD idBst, CPet** ppRole) {
    *ppRole = nullptr;
    CHero& hero = g_objHero;
    switch (idUser) {
    case 1:
    case 7:
        *ppRole = hero.GetPetByItemId(idBst);
        return hero.FindItem(idBst, true);
    case 2: {
        CItem* pItem = nullptr;
        DEBUG_TRY
        CHeroDepot* pDepot = GetHeroDepot();
        pItem = pDepot && pDepot->GetFlag() ? pDepot->FindItemB(idBst) : hero.FindViewedBstItem(idBst);
        DEBUG_CATCH("CMsgBestionAttrib::Process__BSTATTRI_QUERY_OTHERPLAYER")
        return pItem;
    }
    case 3: return GetBoothAssets()->GetItem(idBst);
    case 4: return hero.FindOtherTradeItem(idBst);
    // Place 5, like place 11, takes the item without comparing its id with idBst.
    case 5: return hero.GetAuctionItem();
    case 6:
    case 13:
    case 15: return OpenStoreItem(idBst);
    case 10: return hero.GetStoreCapacity(-1) == 90 ? hero.GetStorageItem(idBst, -1) : nullptr;
    case 11: return hero.GetHatchItem();
    case 12: {
        CItem* pItem = GetKeyedDataMgr()->GetViewedId() != 0 ? hero.GetItemIn(idBst, 1) : hero.FindItem(idBst, true);
        // The hatch item is the last resort here and, unlike in place 11, must match the id.
        if (!pItem && hero.GetHatchItem() && hero.GetHatchItem()->GetID() == idBst) pItem = hero.GetHatchItem();
        *ppRole = hero.GetPetByItemId(idBst);
        return pItem;
    }
    case 14: return GetRemoteBoothAssets()->GetItem(idBst);
    default: return nullptr;
    }
}

void CMsgBestionAttrib::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    if (reader.GetSize() < kPairsAt) return;
    const DWORD idUser = reader.U32(4);
    const DWORD idBst = reader.U32(8);
    const DWORD dwNum = reader.U32(12);
    CPet* pRole = nullptr;
    CItem* pItem = FindItem(idUser, idBst, &pRole);
    if (!pItem) return;
    // Reset for each message, so a low half left from an earlier one cannot join this message's
    // type 42.
    m_bExpLow = FALSE;
    m_dwExpLow = 0;
    // The number comes from the server, so it is bounded by the message size and by kMaxPairs.
    const unsigned nPairs = reader.Count(dwNum, kPairsAt, kPairSize, kMaxPairs);
    for (unsigned i = 0; i < nPairs; ++i) {
        // Pair i starts at 16 + 8 * i with its type first: pair 2 has its type at 32 and its value
        // at 36.
        const DWORD dwType = reader.U32(kPairsAt + kPairSize * i);
        const DWORD dwData = reader.U32(kPairsAt + kPairSize * i + 4);
        char szStep[128];
        if (dwType == 47)
            std::snprintf(szStep, sizeof szStep, "CMsgBestionAttrib::Process__idUser=%d, idBst=%d, Num=%d",
                          static_cast<int>(idUser), static_cast<int>(idBst), static_cast<int>(dwNum));
        else
            std::snprintf(szStep, sizeof szStep, "CMsgBestionAttrib::Process__switch_case__i=%d, Type=%u, Data=%u",
                          static_cast<int>(i), static_cast<unsigned>(dwType), static_cast<unsigned>(dwData));
        // The guard is inside the loop, so a pair that fails is logged with its step text and the
        // next pair still runs.
        try {
            ApplyPair(*pItem, pRole, idUser, dwType, dwData);
        } catch (const platform::ExitCalled&) {
            // Has to be passed on; otherwise the catch-all handler below would swallow the request
            // to exit.
            throw;
        } catch (EXCEPTION_POINTERS& exceptionPointers) {
            LogCrash(&exceptionPointers, "CATCH: *** %s %d {%s} crash! ***", MY_SOURCE_FILE, __LINE__, szStep);
        } catch (...) {
            char szCallStack[4096];
            // Without a call stack the buffer is made an empty string, since the log call prints
            // it with %s.
            if (!GetCallStackText(6, szCallStack, nullptr)) szCallStack[0] = '\0';
            LogCrash(nullptr, "CATCH(...): *** %s %d {%s} crash! %s***", MY_SOURCE_FILE, __LINE__, szStep,
                     szCallStack);
        }
    }
    // Posted after the loop, when the pairs have been applied. For places 12 and 13 MirrorStep
    // posts the command itself.
    switch (idUser) {
    case 7: PostCmd(1412, 0); break;
    case 11: PostCmd(1438, pItem->GetID()); break;
    case 12:
    case 13: MirrorStep(*pItem); break;
    default: PostCmd(1130, 0); break;
    }
}

void CMsgBestionAttrib::ApplyPair(CItem& item, CPet* pRole, DWORD idUser, DWORD dwType, DWORD dwData) {
    // Keeps the index inside kAttr, which has MAX_TYPE + 1 entries; the type is unsigned, so one
    // test is enough.
    if (dwType > MAX_TYPE) return;
    const AttrSlot& slot = kAttr[dwType];
    const BOOL bExt = item.GetPetInfo() != nullptr;
    // Type 9 is PLACE_NONE in kAttr, so it must be taken before the test below would drop it.
    if (dwType == 9) {
        m_bExpLow = TRUE;
        m_dwExpLow = dwData;
        return;
    }
    if (slot.place == PLACE_NONE || (slot.place == PLACE_EXT && !bExt)) return;
    unsigned long long value = dwData;
    // Type 42 carries the high half: a value of 1 after a type 9 of 5 gives 4294967296 + 5 =
    // 4294967301. With no type 9 before it, the low half is 0.
    if (dwType == 42) value = (static_cast<unsigned long long>(dwData) << 32) | (m_bExpLow ? m_dwExpLow : 0);
    // Read before the write, because LevelSteps and StarSteps need the value from before the
    // change.
    const unsigned long long oldValue = item.GetBstAttr(static_cast<int>(dwType));
    item.SetBstAttr(static_cast<int>(dwType), Masked(value, slot.nBits));
    switch (dwType) {
    case 4: PostCmd(1131, 4); break;
    case 6:
        if (pRole) pRole->SetLife(dwData);
        // The dead mark follows from life alone: 0 sets it and any other value clears it.
        item.SetPetDead(dwData == 0 ? 1 : 0);
        break;
    case 7:
        if (pRole) pRole->SetMaxLife(dwData);
        break;
    case 10: LevelSteps(item, idUser, static_cast<int>(oldValue), static_cast<int>(dwData)); break;
    case 23:
        if (idUser == 11)
            if (IRoleDataEx* pData = RoleDataQueryEx()) pData->QueryInfo10(dwData);
        break;
    case 25: StarSteps(item, static_cast<int>(oldValue), static_cast<int>(dwData)); break;
    // The attribute keeps the low 16 bits and the top byte goes to the flags: 0x05000012 stores
    // 0x12 and sets the flags to 0x05000000.
    case 37: item.m_dwFlags = dwData & 0xFF000000u; break;
    case 47:
        item.SetPetTimeLeft(static_cast<int>(dwData));
        PostCmd(4031, 12);
        // The test is signed, so a value of 0x80000000 or more counts as negative and ends the
        // distilling, as 0 does.
        if (static_cast<int>(dwData) > 0)
            GetDistil()->UpdateDistilling(&item);
        else
            GetDistil()->DelDistilling(&item);
        break;
    default: break;
    }
}

// Runs after the new level has been stored in the attribute. The star-card command needs a
// crossing from the old level to the new one, while the steps for place 1 test the new level
// alone.
void CMsgBestionAttrib::LevelSteps(CItem& item, DWORD idUser, int nOld, int nNew) {
    item.m_nCreatureLevel = nNew;
    const int nHeroMin = LevelKey("ROLE", "Card_BST_MERGE_UP_STARLEV_Hero_MinLevel", 50);
    const int nHeroMax = LevelKey("ROLE", "Card_BST_MERGE_UP_STARLEV_Hero_MaxLevel", 52);
    const int nPetLevel = LevelKey("PET", "Card_BST_MERGE_UP_STARLEV_Pet_Level", 50);
    const int nHeroLevel = g_objHero.GetLevel();
    // Attribute 20 is a PLACE_EXT type, so an item without pet info counts as having no star.
    const BOOL bNoStarYet = !item.GetPetInfo() || static_cast<int>(item.GetBstAttr(20)) <= 0;
    IGameUI* pUI = GetGameUI();
    // With the default keys this needs a hero of level 50 to 52 and a creature that rises from
    // below 50 to exactly 50; a jump from 49 to 51 does not qualify.
    if (pUI && pUI->IsStarCardOn() && nHeroLevel >= nHeroMin && nHeroLevel <= nHeroMax && nOld < nPetLevel &&
        nNew == nPetLevel && bNoStarYet && idUser == 1)
        PostCmd1126(1, 0);
    if (idUser == 1) {
        // The last decimal digit of the type id picks the message: digit 0 at level 20 and digit 1
        // at level 40. Level 50 takes any digit.
        const DWORD dwDigit = item.GetTypeID() % 10;
        if (nNew == 20 && dwDigit == 0) {
            ChatText(100179, {item.GetName()});
            PostCmd(1178, item.GetID());
        } else if (nNew == 40 && dwDigit == 1) {
            ChatText(140901, {});
        } else if (nNew == 50) {
            ChatText(140902, {});
        }
        if (nHeroLevel <= 55 && nNew == 50) PostCmd(1241, item.GetID());
        // For a hero of level 5 this starts with a creature of level 8, as 8 - 5 = 3.
        if (nHeroLevel <= 5 && nNew - nHeroLevel >= 3) PostCmd(1242, item.GetID());
    }
    PostCmd(1131, 4);
}

void CMsgBestionAttrib::StarSteps(CItem& item, int nOld, int nNew) {
    // The grade is the value in whole thousands: 2999 is grade 2 and 3000 is grade 3, so going
    // from 2100 to 2900 is no rise.
    const int nOldGrade = nOld / 1000, nNewGrade = nNew / 1000;
    const BOOL bRose = nNewGrade > nOldGrade;
    if (bRose) {
        // The rebirth settlement lists what the new stars brought.
        GetMagicData()->CollectGainedSkills(nNewGrade, nOldGrade, item.GetTypeID() / 10);
        PostCmd(1131, 1);
    }
    CPet* pRole = g_objHero.GetPetByItemId(item.GetID());
    if (!pRole) return;
    // Updated even without a rise, so a fall shows too; a negative grade is shown as 0.
    pRole->m_dwShowValue = static_cast<DWORD>(nNewGrade > 0 ? nNewGrade : 0);
    if (!bRose) return;
    // Tested first so that the effect is not added a second time while it is there.
    if (!pRole->GetBodyEffect().Test("bststartup")) pRole->GetBodyEffect().Add("bststartup");
    int nThreshold = std::atoi(GameText(290180));
    // atoi gives 0 for a text that is not a number, and 10 then takes its place.
    if (nThreshold <= 0) nThreshold = 10;
    // Posted only on crossing the threshold: with 10, a rise from 9 to 12 counts and one from 10
    // to 11 does not.
    if (nNewGrade >= nThreshold && nOldGrade < nThreshold) PostCmd(3941, item.GetID());
}

// Brings the entry with the same id in the kind 5 list, if there is one, into line with the
// changed item; the command is posted either way.
void CMsgBestionAttrib::MirrorStep(CItem& item) {
    item.SetIdentified(1);
    if (CItem* pListed = g_objHero.GetKind5ItemList().GetItem(item.GetID())) {
        pListed->SetIdentified(item.IsIdentified());
        for (int nType = 26; nType <= 36; ++nType) {
            const unsigned long long value = item.GetBstAttr(nType);
            // Types 26 to 28 keep only their last four decimal digits in the listed entry, so
            // 30125 becomes 125; types 29 to 36 are copied whole.
            pListed->SetBstAttr(nType, nType <= 28 ? value % 10000 : value);
        }
        pListed->SetBstAttr(13, item.GetBstAttr(13));
    }
    PostCmd(1015, 0);
}
