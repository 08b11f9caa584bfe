/*
 * Applies one received item message to the client's state. Process copies the packet's fields into
 * an ItemRecord once, then switches on usAction and either hands the record to a helper or handles
 * a short action in place. The record's fields change meaning with the action: id can be an item,
 * a role, an equipment position or a small selector, so a helper must only be called for its own
 * action. The helpers work on shared objects (the hero, the depot, the booth lists, the roles in
 * view) and post numbered commands through PostCmd. Roles and items that cannot be found are
 * skipped, though some commands are posted even then.
 */
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "3DROLE\\Network\\MsgItem"
// What the client does with the server's item actions: packages and
// equipment, the three booth lists, the hero's creatures, exp balls and
// crystals, and a few stored values.
#include <cstdio>
#include <cstdlib>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "items/BoothAssets.h"
#include "items/BoothBusiness.h"
#include "items/Distil.h"
#include "views/HeroDepot.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "map/GameMap.h"
#include "map/GameMapManager.h"
#include "messages/MsgActionGuard.h"
#include "messages/MsgItem.h"
#include "messages/MsgReader.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/RoleData.h"
#include "role/GamePlayerSet.h"
#include "role/HolySpirit.h"
#include "role/RoleId.h"
#include "base/FunctionHideMgr.h"

namespace {

constexpr DWORD kItemChatChannel = 2005;
constexpr DWORD kItemChatColour = 0xFF0000;
// Both ends belong to the range. The last id is above 2147483647, the largest signed 32-bit value,
// so ids must stay unsigned when they are compared with these bounds.
constexpr DWORD kItemCreatureFirst = 2000000000u;
constexpr DWORD kItemCreatureLast = 3999999999u;
// Equipping or unequipping at this position also changes the hero's sprite look.
constexpr int kItemSpritePosition = 10;

// Several fields are overlapping views of the same packet bytes. uc8 and uc9 are the first two
// bytes of dwData, dw10 starts at its third byte and runs two bytes past it, and usData16 and uc18
// lie inside dwData2. Read little-endian, bytes 8 to 13 holding 03 07 2C 01 00 00 give uc8 = 3,
// uc9 = 7, dw10 = 300 and dwData = 0x012C0703. An action should therefore use one view or the
// other, not both as separate values.
struct ItemRecord {
    DWORD id, dwData, dwData2;
    WORD usAction, usTarget, usData16;
    BYTE uc8, uc9, uc18;
    DWORD dw10;
};

// Reads all the views whatever the action is, so the helpers need only the record and not the
// packet. The arguments are byte offsets and must match the message layout.
ItemRecord ReadItemRecord(const CMsgReader& r) {
    ItemRecord rec{};
    rec.id = r.U32(4);
    rec.dwData = r.U32(8);
    rec.uc8 = r.U8(8);
    rec.uc9 = r.U8(9);
    rec.dw10 = r.U32(10);
    rec.usAction = r.U16(14);
    rec.dwData2 = r.U32(16);
    rec.usData16 = r.U16(16);
    rec.uc18 = r.U8(18);
    rec.usTarget = r.U16(20);
    return rec;
}

void ItemChatLine(const char* pszText) {
    g_objChatMsgManager.AddMsg(pszText, kItemChatChannel, kItemChatColour, 0, 0, 0);
}

// A numbered text with its arguments through the checked formatter.
void ItemChatText(DWORD idText, std::initializer_list<GameTextArg> args) {
    char szText[256];
    // The line is added only when the formatter reports success, so a text that does not fit its
    // arguments or the buffer puts nothing in the chat.
    if (FormatGameText(szText, sizeof szText, GameText(idText), args)) ItemChatLine(szText);
}

bool IsItemCreatureId(DWORD id) { return id >= kItemCreatureFirst && id <= kItemCreatureLast; }

// Gives null for an id outside the creature range, for a role the player set does not find, and
// for a role that is not a CPet. Callers must test the result.
CPet* ItemCreatureInView(DWORD id) {
    if (!IsItemCreatureId(id)) return nullptr;
    return dynamic_cast<CPet*>(GetPlayerSet().GetPlayer(id, FALSE));
}

// Searches through the map manager instead of the player set that ItemCreatureInView uses. Null
// when there is no manager or no such role.
CPlayer* ItemRoleAnywhere(OBJID id) {
    CGameMapManager* pMgr = GetGameMapManager();
    return pMgr ? pMgr->FindRoleInAllMaps(id, FALSE) : nullptr;
}

// The hero's called-out creature of a role id and its item's extension.
ItemPetInfo* ItemFeedingInfo(OBJID idPet, CItem** ppItem = nullptr) {
    CPet* pPet = dynamic_cast<CPet*>(g_objHero.FindPetRole(idPet, 0));
    if (!pPet) return nullptr;
    CItem* pItem = g_objHero.FindItem(pPet->GetItemId(), 0);
    // The caller's pointer is written only once the pet is found, and may then be null. When the
    // function returns a non-null extension, the item is non-null too; ItemFeedingGift relies on
    // this.
    if (ppItem) *ppItem = pItem;
    return pItem ? pItem->GetPetInfo() : nullptr;
}

// The depot and distil steps need the item object, so they run before the package entry is
// deleted. The deletion and the command follow even when FindItem found nothing.
void ItemDrop(const ItemRecord& rec) {
    CHero& hero = g_objHero;
    if (CItem* pItem = hero.FindItem(rec.id, 1)) {
        if (GetHeroDepot()->GetFlag()) GetHeroDepot()->AddItem(*pItem);
        if (pItem->IsDistillate()) {
            GetDistil()->RemoveDistillate(pItem);
            GetDistil()->SortDistillates();
        }
    }
    hero.DelPackageItem(rec.id, true);
    PostCmd(1003, 0);
}

// Moves an item from the package to a position and sends the item worn there back to the package.
// An item the package refuses is released, since no list would hold it any more.
void ItemEquip(const ItemRecord& rec) {
    CHero& hero = g_objHero;
    CItem* pItem = hero.FindItem(rec.id, 1);
    if (!pItem) return;
    // A dwData above 2147483647 turns negative here and is refused by the lower bound below.
    const int nPosition = static_cast<int>(rec.dwData);
    // A position outside the hero's equipment leaves the item where it is.
    if (nPosition < 1 || nPosition > _MAX_EQUIPMENT) return;
    // The object is still needed for the position, so this passes false where ItemDrop passes
    // true.
    hero.DelPackageItem(pItem->GetID(), false);
    if (CItem* pOld = hero.GetEquipment(nPosition)) {
        // The position is emptied before the old item enters the package, so the item is not held
        // in both places at once.
        hero.SetEquipment(nPosition, nullptr);
        if (!hero.AddPackageItem(pOld, false, false)) pOld->Release();
    }
    hero.SetEquipment(nPosition, pItem);
    if (hero.GetEquipment(nPosition) != pItem && !hero.AddPackageItem(pItem, false, false)) pItem->Release();
    if (nPosition == kItemSpritePosition) {
        const ItemTypeInfo* pType = GetItemTypeData()->GetItemType(pItem->GetTypeID());
        // The look is kept within 0 to 255: ucLook[2] = 60 and ucLook[0] = 10 give 310, which
        // wraps to 54. Without type data it is 0.
        const int nLook = pType ? (5 * pType->ucLook[2] + pType->ucLook[0]) % 256 : 0;
        hero.SetSpriteLook(nLook);
    }
    PostCmd(1003, 0);
    PostCmd(1019, 0);
}

// The position in dwData alone decides which item comes off; the record's id is not looked at. An
// empty position ends the action with no command posted.
void ItemUnequip(const ItemRecord& rec) {
    CHero& hero = g_objHero;
    const int nPosition = static_cast<int>(rec.dwData);
    if (nPosition < 1 || nPosition > _MAX_EQUIPMENT) return;
    CItem* pItem = hero.GetEquipment(nPosition);
    if (!pItem) return;
    // Clearing the position must leave the object alive, because the next step reads its remaining
    // time and then hands it to the package or releases it.
    hero.SetEquipment(nPosition, nullptr);
    // An item whose time is over does not come back; it is released then.
    if (pItem->m_nSecondsLeft < 0 || !hero.AddPackageItem(pItem, false, false)) pItem->Release();
    // 255 is the look set once this position is empty.
    if (nPosition == kItemSpritePosition) hero.SetSpriteLook(255);
    PostCmd(1003, 0);
    PostCmd(1019, 0);
}

// Here the record's id is an equipment position, not an item id.
void ItemDurability(const ItemRecord& rec) {
    const int nPosition = static_cast<int>(rec.id);
    if (nPosition < 1 || nPosition > _MAX_EQUIPMENT) return;
    CItem* pItem = g_objHero.GetEquipment(nPosition);
    if (!pItem) return;
    pItem->SetAmount(static_cast<WORD>(rec.dwData));
    // Whole-number division makes the limit 1099: 1099 / 100 is 10 and posts the command, 1100 /
    // 100 is 11 and does not.
    if (rec.dwData / 100 <= 10) PostCmd1126(10, 0);
    PostCmd(1019, 0);
}

void ItemDropEquipment(const ItemRecord& rec) {
    CHero& hero = g_objHero;
    const int nPosition = static_cast<int>(rec.dwData);
    if (nPosition < 1 || nPosition > _MAX_EQUIPMENT) return;
    CItem* pItem = hero.GetEquipment(nPosition);
    if (!pItem) return;
    // A differing id is only logged. The item worn at the given position is dropped all the same.
    if (pItem->GetID() != rec.id) LogAssert("pItem->GetID() == m_pInfo->id", __LINE__, MY_SOURCE_FILE);
    // The hero deletes the worn item and empties its position, then the
    // empty position refreshes the looks. Emptied first, the item lay in no
    // list the hero searches and was never deleted.
    try {
        hero.ReleaseItem(pItem);
    } catch (const platform::ExitCalled&) {
        // The platform's exit signal must travel on. Other exceptions are swallowed so that the
        // position is still emptied below.
        throw;
    } catch (...) {
    }
    // After ReleaseItem the item pointer must not be used again; only the position number is
    // needed here.
    hero.SetEquipment(nPosition, nullptr);
    PostCmd(1019, 0);
}

void ItemSynchroAmount(const ItemRecord& rec) {
    CItem* pItem = g_objHero.FindItem(rec.id, 0);
    if (pItem) pItem->SetAmount(static_cast<WORD>(rec.dwData));
    PostCmd(1003, 0);
    PostCmd(1019, 0);
    // This command carries the item's type, so it needs the item, while the two refreshes above go
    // out even when the id is unknown.
    if (pItem) PostCmd(3119, pItem->GetTypeID());
}

// dwData names the booth. The viewed booth and the hero's own booth drop the item only when their
// id matches; the remote list drops it by item id alone.
void ItemBoothDel(const ItemRecord& rec) {
    CBoothAssets* pViewed = GetBoothAssets();
    CBoothBusiness* pOwn = GetBoothBusiness();
    if (rec.dwData == pViewed->GetId()) pViewed->RemoveItem(rec.id);
    if (rec.dwData == pOwn->GetId()) pOwn->RemoveItem(rec.id, rec.uc18);
    GetRemoteBoothAssets()->RemoveItem(rec.id);
}

// Mirrors ItemBoothDel with the remote number in place of the booth id: the remote list and the
// own booth are checked, and the viewed booth drops the item by its id alone.
void ItemBoothDelRemote(const ItemRecord& rec) {
    CBoothAssets* pRemote = GetRemoteBoothAssets();
    if (static_cast<WORD>(rec.dwData) == pRemote->GetRemoteNumber()) pRemote->RemoveItem(rec.id);
    GetBoothAssets()->RemoveItem(rec.id);
    CBoothBusiness* pOwn = GetBoothBusiness();
    if (rec.dwData == pOwn->GetRemoteNumber()) pOwn->RemoveItem(rec.id, rec.uc18);
}

// dwData is the creature's role id and dwData2 a state. States 0 and 2 start stage 1, or 2 with
// status bit 66; states 1 and 3 start stage 7, or 8 with the bit. States 1 and 3 also take a
// creature that is not the hero's off its owner's list.
void ItemCallBestion(const ItemRecord& rec) {
    CPet* pPet = ItemCreatureInView(rec.dwData);
    if (!pPet) return;
    const BOOL b66 = pPet->TestStatusBit(66);
    const DWORD dwState = rec.dwData2;
    if (dwState == 0 || dwState == 2) {
        pPet->StartStage(b66 ? 2 : 1);
    } else if (dwState == 1 || dwState == 3) {
        pPet->StartStage(b66 ? 8 : 7);
        if (!pPet->IsCreature()) {
            if (CPet* pOwner = dynamic_cast<CPet*>(ItemRoleAnywhere(pPet->GetMasterId()))) {
                // Must be a reference, so that the erase reaches the owner's own list.
                auto& list = pOwner->m_vecOwnPetId;
                for (auto it = list.begin(); it != list.end(); ++it)
                    if (*it == pPet->GetID()) {
                        // Erasing invalidates the iterator, so the loop has to end right after it.
                        list.erase(it);
                        break;
                    }
            }
        }
    }
    // States 0 and 1 end here; 2 and 3 go on to the appear effect.
    if (dwState == 0 || dwState == 1) return;
    const CPetLookRecord* pLook = pPet->GetAppearEffectKey();
    if (!pLook || pLook->c == 0) return;
    IRoleData* pData = RoleDataQuery();
    // Packs the look's two numbers into one key: a = 5 and b = 7 give (5 + 300) * 1000 + 7 =
    // 305007.
    const DWORD idKey = (static_cast<DWORD>(pLook->a) + 300) * 1000 + pLook->b;
    const platform::data::CTextListInfo* pRecord = pData ? pData->QueryInfo57(idKey, 2) : nullptr;
    // The effect name is the third text, so a shorter record shows nothing.
    if (pRecord && pRecord->vecText.size() >= 3) {
        pPet->GetBodyEffect().Add(pRecord->vecText[2].c_str(), TRUE, pPet->GetDir());
        pPet->SetAppearEffectTime(timeGetTime());
    }
}

// The counterpart of ItemCallBestion. State 0 starts stage 3, or 4 with status bit 66; state 1
// starts stage 5, or 6 with the bit, and puts a creature that is not the hero's on its owner's
// list.
void ItemKillBestion(const ItemRecord& rec) {
    CHero& hero = g_objHero;
    CPet* pPet = ItemCreatureInView(rec.dwData);
    if (!pPet) return;
    const BOOL b66 = pPet->TestStatusBit(66);
    // Read once before SetPetOwner runs, so the later tests all use the answer from before that
    // call.
    const BOOL bOwn = pPet->IsCreature();
    if (rec.dwData2 == 0) {
        pPet->StartStage(b66 ? 4 : 3);
    } else if (rec.dwData2 == 1) {
        pPet->StartStage(b66 ? 6 : 5);
        if (!bOwn) {
            const OBJID idOwner = pPet->GetMasterId();
            if (CPet* pOwner = dynamic_cast<CPet*>(ItemRoleAnywhere(idOwner))) pOwner->m_vecOwnPetId.push_back(pPet->GetID());
            // The owner's id is noted with the hero even when the owner was not found on any map.
            hero.SetPetOwner(pPet->GetID(), idOwner);
        }
    }
    hero.DelNotedRole(pPet->GetID());
    // The hero's own creature always shows the effects; another's shows them only while others are
    // not hidden.
    if (!(GetFunctionHideMgr()->IsHideOthers() && !bOwn)) {
        pPet->GetBodyEffect().Add("CallbackPet");
        if (CGameMap* pMap = GetGameMap()) {
            int x = 0, y = 0;
            // The creature's position is in cells, while the map effect is placed in world
            // coordinates, hence the conversion.
            pMap->Cell2World(pPet->GetPosX(), pPet->GetPosY(), &x, &y);
            pMap->AddMapEffect(CMyPos{x, y}, "CallbackPet", TRUE, FALSE, 0);
        }
    }
    if (!bOwn) return;
    if (pPet->TestFlag(33)) {
        // The flag works once: it selects text 310248 and is cleared, so the next time text 100175
        // is used unless the flag is set again.
        pPet->DelFlag(33);
        ItemChatText(310248, {pPet->GetName()});
    } else {
        ItemChatText(100175, {pPet->GetName()});
    }
}

void ItemAttachBestion(const ItemRecord& rec) {
    CHero& hero = g_objHero;
    CItem* pItem = hero.FindItem(rec.id, 0);
    // Only items of use class 1 are attached. The command at the end is posted for any item, found
    // or not.
    if (pItem && pItem->GetUseClass() == 1) {
        hero.AddAttachedPet(pItem->GetID());
        hero.LendPetMagics(pItem->GetID());
        PostCmd(1030, 0);
        ItemChatText(100172, {pItem->GetName()});
    }
    PostCmd(1131, 2);
}

void ItemDetachBestion(const ItemRecord& rec) {
    CHero& hero = g_objHero;
    CItem* pItem = hero.FindItem(rec.id, 0);
    // Besides the use class, the pet must be attached already; otherwise the magics are left alone
    // and no text appears.
    if (pItem && pItem->GetUseClass() == 1 && hero.FindPetId(pItem->GetID())) {
        hero.RemoveAttachedPet(pItem->GetID());
        // Runs after the pet has left the attached list, so the rebuild does not start from a list
        // that still names it.
        hero.RebuildLentMagics();
        PostCmd(1030, 0);
        ItemChatText(100173, {pItem->GetName()});
    }
    PostCmd(1131, 3);
}

// The same item id is looked up twice with different flags, and the two searches can yield
// different role objects. Each one found loses the magic, so both copies stay in step.
void ItemUnlearnMagic(const ItemRecord& rec) {
    CHero& hero = g_objHero;
    if (CPet* pRoster = dynamic_cast<CPet*>(hero.FindPetRoleByItemId(rec.id, 1))) pRoster->RemoveMagic(rec.dwData2);
    if (CPet* pOut = dynamic_cast<CPet*>(hero.FindPetRoleByItemId(rec.id, 0))) pOut->RemoveMagic(rec.dwData2);
    PostCmd(1131, 0);
}

// The id is tried as a role for the effect and as an item for the command, independently of each
// other.
void ItemUnderstand(const ItemRecord& rec) {
    if (CPlayer* pRole = GetPlayerSet().GetPlayer(rec.id, FALSE)) pRole->GetBodyEffect().Add("dayrob_realize");
    if (CItem* pItem = g_objHero.FindItem(rec.id, 0)) PostCmd(1195, pItem->GetID());
}

void ItemGainTalent(const ItemRecord& rec) {
    CPlayer* pRole = GetPlayerSet().GetPlayer(rec.id, FALSE);
    if (!pRole) return;
    // The effect comes before the talent lookup, so it shows even when the talent is unknown and
    // no text follows.
    pRole->GetBodyEffect().Add("talentgain");
    IRoleData* pData = RoleDataQuery();
    const platform::data::CTalentInfo* pTalent = pData ? pData->QueryTalent(rec.dwData2) : nullptr;
    if (!pTalent) return;
    // dwData is the owner's role id. The hero gets a text without an owner name; another owner
    // must be found in the player set, or no line appears.
    if (rec.dwData == g_objHero.GetID()) {
        ItemChatText(110029, {pRole->GetName(), pTalent->strName.c_str()});
    } else if (CPlayer* pOwner = GetPlayerSet().GetPlayer(rec.dwData, FALSE)) {
        ItemChatText(110042, {pOwner->GetName(), pRole->GetName(), pTalent->strName.c_str()});
    }
}

void ItemStarUp(const ItemRecord& rec) {
    // The value is in thousandths of a star and the rest is cut off: 20500 gives 20, 19999 gives
    // 19 and misses the effect below.
    const int nStars = static_cast<int>(rec.dwData / 1000);
    CPlayer* pRole = GetPlayerSet().GetPlayer(rec.id, FALSE);
    if (pRole && nStars >= 20 && IsItemCreatureId(rec.id) && !pRole->m_bSpecialState &&
        !pRole->GetBodyEffect().Test("bststartup"))
        pRole->GetBodyEffect().Add("bststartup");
    CPlayer* pOwner = GetPlayerSet().GetPlayer(rec.dwData2, TRUE);
    IRoleData* pData = RoleDataQuery();
    const platform::data::CStarGradeInfo* pStar = pData ? pData->QueryStarGrade(nStars) : nullptr;
    static const char* const s_aszGrade[] = {"FF15", "FF13", "FF12", "FF17"};
    // Grades 1 to 4 index the table from 0, so grade 3 picks "FF12". The range test keeps other
    // grades out of the array.
    if (pOwner && pStar && pStar->nGrade >= 1 && pStar->nGrade <= 4) pOwner->GetBodyEffect().Add(s_aszGrade[pStar->nGrade - 1]);
    if (rec.dwData2 == g_objHero.GetID()) g_objHero.ShowRiseStar(nStars);
}

// The dismount motion's speed: client text 220188, 5 when it reads 0.
int ItemDismountSpeed() {
    IClientDataMgr* pData = QueryClientDataMgr();
    const char* pszText = pData && pData->QueryStrData() ? pData->QueryStrData()->GetText(220188) : nullptr;
    // atoi gives 0 for text without a leading number, so missing data, a missing text and an
    // unreadable one all end in the speed 5.
    const int nSpeed = pszText ? std::atoi(pszText) : 0;
    return nSpeed != 0 ? nSpeed : 5;
}

// Takes a rider off the mount. For the hero it also sends a motion command and stores what to
// mount again; another rider is only looked up. The sound at the end plays even when no rider was
// found.
void ItemDismount(const ItemRecord& rec) {
    CHero& hero = g_objHero;
    CPlayer* pRider = nullptr;
    if (rec.id == hero.GetID()) {
        hero.FlushCommands();
        hero.SendActionCommand(hero.GetRoleData(8), hero.GetDir(), 0, 0);
        // The pet to mount again and the re-mount mode.
        hero.m_idAutoMountItem = rec.dwData;
        hero.SetAutoMount(static_cast<int>(rec.dwData2));
        PostCmd(1131, 0);
        pRider = &hero;
    } else {
        pRider = ItemRoleAnywhere(rec.id);
    }
    if (pRider) {
        if (pRider->TestStatusBit87()) {
            // A rider with status bit 87 gets the fly offset and no dismount motion. Bit 12 is
            // tested only without it.
            pRider->SetCmdParam(CHero::GetFlyOffset());
        } else if (pRider->TestStatusBit(12)) {
            pRider->SetCmdParam(ItemDismountSpeed());
            // The motion number comes from the mount's look, 12 giving 12000, so this has to run
            // before ClearMount.
            pRider->SendActionCommand(pRider->m_mount.nMountLook * 1000, pRider->GetDir(), 0, 0);
        }
        pRider->GetBodyEffect().Add("ridedown");
        pRider->SetViewPart7(0);
        pRider->ClearMount();
        pRider->SetActionSpeed(100, TRUE);
    }
    if (IRoleData* pData = RoleDataQuery()) pData->PlaySound("10348");
}

// The exp-ball values of answers 50, 51, 131 and 132.
void ItemExpBallValues(const ItemRecord& rec, bool bSpirit) {
    // Stores the values in one place only: the holy spirit or the hero.
    if (bSpirit) {
        if (CHolySpirit* pSpirit = dynamic_cast<CHolySpirit*>(g_objHero.GetHolySpirit())) pSpirit->SetExpBallValues(rec.uc9, rec.dw10);
        return;
    }
    CHeroItemValues& values = g_objHero.GetItemValues();
    values.ucExpBallSmall = rec.uc9;
    values.dwExpBallValue = rec.dw10;
}

void ItemFeedCount(OBJID idPet, BYTE ucCount) {
    // The count is dropped when the pet is not called out or its item has no pet extension.
    if (ItemPetInfo* pInfo = ItemFeedingInfo(idPet)) pInfo->ucFeedCount = ucCount;
}

void ItemExpBallPreview(const ItemRecord& rec) {
    // Target 1 without a holy spirit falls through, and the values go to the hero.
    if (rec.usTarget == 1 && g_objHero.GetHolySpirit()) {
        ItemExpBallValues(rec, true);
        PostCmd(4241, 0);
        PostCmd(1203, 0);
        return;
    }
    ItemExpBallValues(rec, false);
    PostCmd(1203, 0);
}

void ItemExpBallUseTimes(const ItemRecord& rec) {
    // Unlike the preview, target 1 without a holy spirit stores no use times at all. The command
    // and the pet's feed count follow in either case.
    if (rec.usTarget == 1) {
        if (CHolySpirit* pSpirit = dynamic_cast<CHolySpirit*>(g_objHero.GetHolySpirit())) pSpirit->SetExpBallUseTimes(rec.uc8);
    } else {
        g_objHero.GetItemValues().ucExpBallUseTimes = rec.uc8;
    }
    PostCmd(1203, 2);
    ItemFeedCount(rec.dwData2, rec.uc8);
}

void ItemExpBallUse(const ItemRecord& rec) {
    // Target 1 counts only when a holy spirit exists; otherwise the hero takes the values, as in
    // ItemExpBallPreview.
    ItemExpBallValues(rec, rec.usTarget == 1 && g_objHero.GetHolySpirit());
    PostCmd(1203, 1);
    PostCmd(1819, 0);
    g_objHero.GetItemValues().idExpBallTarget = rec.dwData2;
    ItemFeedCount(rec.dwData2, rec.uc8);
}

// dwData2 is the pet's role id, while the record's id is a selector: 1 posts 1206, 2 and 3 post
// 1203, others neither. If the pet's extension is missing, nothing is posted.
void ItemFeedingGift(const ItemRecord& rec) {
    CItem* pItem = nullptr;
    ItemPetInfo* pInfo = ItemFeedingInfo(rec.dwData2, &pItem);
    if (!pInfo) return;
    pInfo->ucFeedCount = rec.uc8;
    if (rec.id == 1) PostCmd(1206, 3);
    else if (rec.id == 2 || rec.id == 3) PostCmd(1203, 1);
    if (rec.uc9 != 0) ItemChatText(100178, {pItem->GetName()});
    PostCmd(1819, 0);
}

void ItemExpCrystalTimes(const ItemRecord& rec) {
    // Stored before the branch, so the count is updated even when only the chat text is shown.
    g_objHero.GetItemValues().ucExpCrystalTimes = rec.uc8;
    if (rec.dwData >= 2) {
        ItemChatLine(GameText(110027));
        return;
    }
    // The exp-crystal window takes the refresh when it exists.
    PostCmd(1212, 0);
}

}  // namespace

void CMsgItem::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    const ItemRecord rec = ReadItemRecord(reader);
    CHero& hero = g_objHero;
    switch (rec.usAction) {
    case ITEMACT_DROP:
        MSG_ACTION_TRY ItemDrop(rec); MSG_ACTION_CATCH(ITEMACT_DROP)
        break;
    case ITEMACT_EQUIP:
        MSG_ACTION_TRY ItemEquip(rec); MSG_ACTION_CATCH(ITEMACT_EQUIP)
        break;
    case ITEMACT_UNEQUIP:
        MSG_ACTION_TRY ItemUnequip(rec); MSG_ACTION_CATCH(ITEMACT_UNEQUIP)
        break;
    case ITEMACT_QUERYMONEYSAVED:
        MSG_ACTION_TRY
            hero.GetDepotMoney().SetMoney(rec.dwData, rec.dwData2);
            PostCmd(1626, 0);
        MSG_ACTION_CATCH(ITEMACT_QUERYMONEYSAVED)
        break;
    case ITEMACT_DURABILITY:
        MSG_ACTION_TRY ItemDurability(rec); MSG_ACTION_CATCH(ITEMACT_DURABILITY)
        break;
    case ITEMACT_DROPEQUIPMENT:
        MSG_ACTION_TRY ItemDropEquipment(rec); MSG_ACTION_CATCH(ITEMACT_DROPEQUIPMENT)
        break;
    case ITEMACT_SYNCHRO_AMOUNT:
        MSG_ACTION_TRY ItemSynchroAmount(rec); MSG_ACTION_CATCH(ITEMACT_SYNCHRO_AMOUNT)
        break;
    case ITEMACT_CODE_134:
        // dwData is the new type id, and 0 means no change and no command.
        if (rec.dwData != 0) {
            PostCmd(4264, rec.id);
            if (CItem* pItem = hero.FindItem(rec.id, 1)) pItem->SetTypeID(rec.dwData);
        }
        break;
    case ITEMACT_BOOTH_ADD:
    case ITEMACT_BOOTH_ADD_STONE:
        // Both actions share this call; the last argument tells the stone kind apart.
        GetBoothBusiness()->AddItem(rec.id, rec.dwData, FALSE, rec.usAction == ITEMACT_BOOTH_ADD_STONE);
        break;
    case ITEMACT_BOOTH_DEL:
        MSG_ACTION_TRY ItemBoothDel(rec); MSG_ACTION_CATCH(ITEMACT_BOOTH_DEL)
        break;
    case ITEMACT_BOOTH_DEL_REMOTE:
        MSG_ACTION_TRY ItemBoothDelRemote(rec); MSG_ACTION_CATCH(ITEMACT_BOOTH_DEL_REMOTE)
        break;
    case ITEMACT_BOOTH_BUY:
        MSG_ACTION_TRY
            if (rec.dwData == GetBoothAssets()->GetId()) GetBoothAssets()->RemoveItem(rec.id);
        MSG_ACTION_CATCH(ITEMACT_BOOTH_BUY)
        break;
    case ITEMACT_BOOTH_BUY_REMOTE:
        MSG_ACTION_TRY
            if (rec.dwData == GetRemoteBoothAssets()->GetId()) GetRemoteBoothAssets()->RemoveItem(rec.id);
        MSG_ACTION_CATCH(ITEMACT_BOOTH_BUY_REMOTE)
        break;
    case ITEMACT_CODE_28:
    case ITEMACT_CODE_33:
        PostCmd(1152, 0);
        break;
    case ITEMACT_CALL_BESTION:
        MSG_ACTION_TRY ItemCallBestion(rec); MSG_ACTION_CATCH(ITEMACT_CALL_BESTION)
        break;
    case ITEMACT_KILL_BESTION:
        MSG_ACTION_TRY ItemKillBestion(rec); MSG_ACTION_CATCH(ITEMACT_KILL_BESTION)
        break;
    case ITEMACT_ATTACH_BESTION:
        MSG_ACTION_TRY ItemAttachBestion(rec); MSG_ACTION_CATCH(ITEMACT_ATTACH_BESTION)
        break;
    case ITEMACT_DETACH_BESTION:
        MSG_ACTION_TRY ItemDetachBestion(rec); MSG_ACTION_CATCH(ITEMACT_DETACH_BESTION)
        break;
    case ITEMACT_CODE_39:
        PostCmd(1171, 0);
        break;
    case ITEMACT_CODE_40:
        PostCmd(1172, 0);
        break;
    case ITEMACT_BST_UNLEARN_MAGIC:
        MSG_ACTION_TRY ItemUnlearnMagic(rec); MSG_ACTION_CATCH(ITEMACT_BST_UNLEARN_MAGIC)
        break;
    case ITEMACT_CODE_42:
        PostCmd(1184, rec.id);
        PostCmd1126(3, 0);
        break;
    case ITEMACT_BESTION_UNDERSTAND:
        MSG_ACTION_TRY ItemUnderstand(rec); MSG_ACTION_CATCH(ITEMACT_BESTION_UNDERSTAND)
        break;
    case ITEMACT_BST_GAINTALENT:
        MSG_ACTION_TRY ItemGainTalent(rec); MSG_ACTION_CATCH(ITEMACT_BST_GAINTALENT)
        break;
    case ITEMACT_BESTION_REBUILD_STAR_UP:
        MSG_ACTION_TRY ItemStarUp(rec); MSG_ACTION_CATCH(ITEMACT_BESTION_REBUILD_STAR_UP)
        break;
    case ITEMACT_BESTION_DISMOUNT:
        MSG_ACTION_TRY ItemDismount(rec); MSG_ACTION_CATCH(ITEMACT_BESTION_DISMOUNT)
        break;
    case ITEMACT_EXPBALL_PREVIEW:
        MSG_ACTION_TRY ItemExpBallPreview(rec); MSG_ACTION_CATCH(ITEMACT_EXPBALL_PREVIEW)
        break;
    case ITEMACT_VIRTUAL_EXPBALL_PREVIEW:
        // Values for another target are ignored here, command included.
        if (rec.usTarget == 0) {
            ItemExpBallValues(rec, false);
            PostCmd(1203, 0);
        }
        break;
    case ITEMACT_EXPBALL_USETIMES:
        MSG_ACTION_TRY ItemExpBallUseTimes(rec); MSG_ACTION_CATCH(ITEMACT_EXPBALL_USETIMES)
        break;
    case ITEMACT_VIRTUAL_EXPBALL_USETIMES:
        MSG_ACTION_TRY
            hero.GetItemValues().ucVirtualUseTimes = rec.uc8;
            PostCmd(1203, 2);
        MSG_ACTION_CATCH(ITEMACT_EXPBALL_USETIMES)
        break;
    case ITEMACT_EXPBALL_USE:
        MSG_ACTION_TRY ItemExpBallUse(rec); MSG_ACTION_CATCH(ITEMACT_EXPBALL_USE)
        break;
    case ITEMACT_VIRTUAL_EXPBALL_USE:
        // Only target 0 stores the values, but the two commands are posted for every target.
        MSG_ACTION_TRY
            if (rec.usTarget == 0) ItemExpBallValues(rec, false);
            PostCmd(1203, 1);
            PostCmd(1819, 0);
        MSG_ACTION_CATCH(ITEMACT_VIRTUAL_EXPBALL_USE)
        break;
    case ITEMACT_CODE_54:
        hero.GetItemValues().ucSecondSmall = rec.uc8;
        hero.GetItemValues().ucThirdSmall = rec.uc9;
        PostCmd(1206, 2);
        PostCmd(1819, 0);
        break;
    case ITEMACT_FEEDING_EXPSPAR_SUC:
        // This action brings no count, so the stored one is raised by one; the other feeding
        // actions overwrite it with the received value.
        MSG_ACTION_TRY
            if (ItemPetInfo* pInfo = ItemFeedingInfo(rec.id)) ++pInfo->ucFeedCount;
            PostCmd(1206, 3);
            PostCmd(1819, 0);
        MSG_ACTION_CATCH(ITEMACT_FEEDING_EXPSPAR_SUC)
        break;
    case ITEMACT_FEEDING_BY_GIFT_ITEM_SUC:
        MSG_ACTION_TRY ItemFeedingGift(rec); MSG_ACTION_CATCH(ITEMACT_FEEDING_BY_GIFT_ITEM_SUC)
        break;
    case ITEMACT_QUERY_EXPCRYSTAL_TIMES:
        MSG_ACTION_TRY ItemExpCrystalTimes(rec); MSG_ACTION_CATCH(ITEMACT_QUERY_EXPCRYSTAL_TIMES)
        break;
    case ITEMACT_USE_EXPCRYSTAL:
        MSG_ACTION_TRY
            CPlayer* pRole = GetPlayerSet().GetPlayer(rec.id, TRUE);
            if (pRole) pRole->GetBodyEffect().Add(rec.dwData == 0 ? "superball01" : "superball02");
        MSG_ACTION_CATCH(ITEMACT_USE_EXPCRYSTAL)
        break;
    case ITEMACT_CODE_112:
        if (rec.dwData == 1) PostCmd(1824, 0);
        else if (rec.dwData == 2) ItemChatLine(GameText(160535));
        break;
    case ITEMACT_CODE_113:
        hero.GetItemValues().dwOfflineIncome = rec.dwData;
        // dwData2 is in thousandths: 1500 becomes 1.5.
        hero.GetItemValues().dOfflineIncome = rec.dwData2 * 0.001;
        PostCmd(1825, 0);
        break;
    case ITEMACT_CODE_125:
    case ITEMACT_CODE_126:
        // An answer about anyone but the depot's current partner is dropped, so it cannot
        // overwrite the values shown for another.
        if (rec.id == GetHeroDepot()->GetPartnerId()) {
            if (rec.usAction == ITEMACT_CODE_125) GetHeroDepot()->SetMoney(rec.dwData);
            else GetHeroDepot()->SetValue(rec.dwData);
        }
        break;
    // Actions not listed above change nothing and post nothing.
    default:
        break;
    }
}

#undef MY_SOURCE_FILE
// From here on the macro gives a name taken from __FILE__ again, not the fixed string that
// LogAssert gets above.
#define MY_SOURCE_FILE RepoSourceName(__FILE__)
