/*
 * Keeps the hero's creature stores and the depot's creature list in step with the server and
 * builds the outgoing request of the same type. Process reads the action at 12 and the kind at 13,
 * and the id at 8 tells whether the depot is meant. Lists and single creatures go through BstItem,
 * which makes a CItem from a record, and then BstPlace, which picks the container. Removals go by
 * item id, and the remaining actions mostly store or post one value.
 */
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "3DROLE\\Network\\MsgBstPackage"
// Creature stores: whole lists, single creatures, removals and the values
// of the hatching and creature features.
#include "messages/MsgBstPackage.h"

#include <cstring>

#include "base/PostCmd.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "views/HeroDepot.h"
#include "items/Item.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"
#include "platform/core/Clock.h"
#include "views/ChatLinkMgr.h"

namespace {

constexpr unsigned kBstHead = CMsgBstPackage::HEAD_SIZE;
constexpr unsigned kBstRecord = CMsgBstPackage::RECORD_SIZE;
constexpr int kBstStoreKind = 70;
constexpr int kBstHatchKind = 120;

// The record values that go to the extension as they stand (offset, width).
struct BstValueField {
    WORD usOffset;
    BYTE ucWidth;
};
// The offset is also the key in mapValue: {24, 4} reads four bytes at record offset 24 into
// mapValue[24]. Changing an offset therefore changes the key under which the value is found.
constexpr BstValueField kBstValueFields[] = {
    {8, 2},  {10, 2},  {12, 2},  {14, 2},  {16, 2},  {18, 2},  {24, 4},  {30, 2},  {32, 4},  {36, 4},
    {40, 1}, {43, 1},  {44, 2},  {50, 1},  {51, 1},  {52, 2},  {54, 2},  {56, 2},  {58, 2},  {60, 2},
    {64, 4}, {68, 4},  {76, 2},  {84, 4},  {88, 4},  {112, 4}, {116, 4}, {120, 4}, {124, 4}, {128, 4},
    {132, 4}, {136, 4}, {140, 2}, {144, 4},
};

DWORD BstField(const CMsgReader& r, unsigned nOffset, int nWidth) {
    return nWidth == 1 ? r.U8(nOffset) : nWidth == 2 ? r.U16(nOffset) : r.U32(nOffset);
}

// A creature item from the record at nOffset; null for an unknown type.
CItem* BstItem(const CMsgReader& r, unsigned nOffset, int nKind) {
    CItem* pItem = new CItem;
    if (!pItem->Create(r.U32(nOffset), r.U32(nOffset + 4))) {
        // The new item is released here on failure; on success it passes to the caller, who must
        // hand it on.
        pItem->Release();
        return nullptr;
    }
    ItemPetInfo* pInfo = pItem->GetPetInfo();
    if (pInfo)
        for (const BstValueField& field : kBstValueFields)
            pInfo->mapValue[field.usOffset] = BstField(r, nOffset + field.usOffset, field.ucWidth);
    pItem->m_dwData2 = r.U32(nOffset + 20);
    if (pInfo) pInfo->bZeroValue = pItem->m_dwData2 == 0;
    pItem->SetAmount(static_cast<short>(r.U16(nOffset + 28)));
    pItem->m_dwAmountLimit = r.U8(nOffset + 41);
    pItem->m_ucProperty = r.U8(nOffset + 42);
    // Attribute bytes 1, 3, 4 and 5; the second is left as it is.
    pItem->m_ucAttr[0] = r.U8(nOffset + 46);
    pItem->m_ucAttr[2] = r.U8(nOffset + 47);
    pItem->m_ucAttr[3] = r.U8(nOffset + 48);
    pItem->m_ucAttr[4] = r.U8(nOffset + 49);
    pItem->m_dwData4 = r.U32(nOffset + 72);
    // The countdown starts at receipt; none at all never reopens the own store.
    pItem->m_bCountDone = pItem->m_dwData4 == 0;
    pItem->m_dwCountTick = timeGetTime();
    // One value is split in two: 0x05000012 gives the flags 0x05000000 and mapValue[80] = 0x12.
    // Bits 16 to 23 are not kept.
    const DWORD dwStatus = r.U32(nOffset + 80);
    pItem->m_dwFlags = dwStatus & 0xFF000000u;
    if (pInfo) pInfo->mapValue[80] = dwStatus & 0xFFFF;
    pItem->m_nData8 = r.U8(nOffset + 92);
    // One byte more than the 19 of the field, for the terminator. An empty name does not call
    // SetPetName.
    char szName[20];
    r.Text(nOffset + 93, 19, szName, sizeof szName);
    if (szName[0]) pItem->SetPetName(szName);
    CHero& hero = g_objHero;
    if (CItem* pOld = hero.FindItem(pItem->GetID(), 0)) {
        // The link value is not filled from the record, so it is carried over from the item the
        // hero already has.
        if (pInfo && pOld->GetPetInfo()) pInfo->dwLinkValue = pOld->GetPetInfo()->dwLinkValue;
        // For kind 131 the value at 4 in the message head goes under key 0, which the field table
        // does not use. It is set whether or not the hero already has the item; an item already
        // held also gets the record's byte 43.
        if (nKind == 131) {
            if (pInfo) pInfo->mapValue[0] = r.U32(4);
            if (pOld->GetPetInfo()) pOld->GetPetInfo()->mapValue[43] = r.U8(nOffset + 43);
        }
    } else if (nKind == 131 && pInfo) {
        pInfo->mapValue[0] = r.U32(4);
    }
    return pItem;
}

// The item goes to the depot's creature list, the creature store or the store of the kind.
void BstPlace(CItem* pItem, bool bDepot, int nKind) {
    CHero& hero = g_objHero;
    // The depot comes first: for a depot message the kind plays no part, and no hatching role is
    // made.
    if (bDepot) {
        GetHeroDepot()->AddListItem(pItem);
        return;
    }
    if (nKind == kBstHatchKind) {
        // A hatching creature gets its role once; the item id names both.
        const DWORD idItem = pItem->GetID();
        if (!hero.FindPetRoleByItemId(idItem, 1))
            if (CPet* pPet = CreatePet(idItem, 0, idItem)) hero.AddPet(pPet, 0);
        // The hatch list gets its own copy because pItem itself goes into the store of kind 120
        // below; otherwise two lists would hold one object.
        hero.AddHatchListItem(new CItem(*pItem));
    }
    if (nKind == kBstStoreKind)
        hero.AddOwnStoreItem(pItem);
    else
        hero.AddStoreItem(pItem, nKind);
}

// Makes the same split as BstPlace, so a creature is looked for in the store where it was put.
CItem* StoredCreature(int nKind, DWORD idItem) {
    return nKind == kBstStoreKind ? g_objHero.GetOwnStoreItem(idItem) : g_objHero.GetStorageItem(idItem, nKind);
}

void BstStoreValue(const CMsgReader& r, int nKind) {
    // Only for these two kinds is the value at 14 taken as the store value; for the others the
    // call does nothing.
    if (nKind == 50 || nKind == 110) g_objHero.GetItemValues().dwStoreValue = r.U32(14);
}

}  // namespace

BOOL CMsgBstPackage::Create(BYTE ucAction, BYTE ucKind, OBJID idStore, DWORD dwValue18, DWORD dwValue14) {
    return Create(ucAction, ucKind, idStore, dwValue18, dwValue14, 0);
}

// The value for offset 18 comes before the one for offset 14 in the parameters, the reverse of
// their order in the message.
BOOL CMsgBstPackage::Create(BYTE ucAction, BYTE ucKind, OBJID idStore, DWORD dwValue18, DWORD dwValue14,
                            OBJID idDepot) {
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutDword(m_bufMsg + 4, idStore);
    msgbuild::PutDword(m_bufMsg + 8, idDepot);
    m_bufMsg[12] = static_cast<char>(ucAction);
    m_bufMsg[13] = static_cast<char>(ucKind);
    msgbuild::PutDword(m_bufMsg + 14, dwValue14);
    msgbuild::PutDword(m_bufMsg + 18, dwValue18);
    return TRUE;
}

TransformHostInfo g_objTransformHostInfo;

void CMsgBstPackage::SetTransformInfo() {
    const CMsgReader r(*this);
    // Filled apart and assigned as a whole, so nothing of an earlier message remains in the
    // global. The receive time is kept beside the seconds that the server sent.
    TransformHostInfo info;
    info.idItem = r.U32(20);
    info.nUsedScore = static_cast<int>(r.U32(24));
    info.nTransformTimes = r.U32(40);
    info.nNeedScore = r.U32(52);
    info.nMagicStone = r.U32(84);
    info.nMainScore = static_cast<int>(r.U32(88));
    info.nHostSeconds = r.U32(92);
    info.dwRecvTime = timeGetTime();
    g_objTransformHostInfo = info;
}

void CMsgBstPackage::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    CHero& hero = g_objHero;
    CHeroDepot* pDepot = GetHeroDepot();
    const bool bDepot = pDepot->IsPartner(r.U32(8)) != FALSE;
    const BYTE ucAction = r.U8(12);
    const int nKind = r.U8(13);
    // The count comes from the server: only the records inside the message are read.
    const unsigned nCount = r.Count(r.U16(18), kBstHead, kBstRecord);
    switch (ucAction) {
    case 0:
    case 3:
        // Action 0 empties the container that BstPlace will fill and so replaces the list; action
        // 3 leaves it and adds to what is there.
        if (ucAction == 0) {
            if (bDepot) pDepot->ClearList();
            else if (nKind == kBstStoreKind) hero.ClearOwnStore();
            else hero.ClearStorage(nKind);
        }
        BstStoreValue(r, nKind);
        // Record i starts at kBstHead + i * kBstRecord. One of an unknown type gives null and is
        // passed over, and the rest still load.
        for (unsigned i = 0; i < nCount; ++i)
            if (CItem* pItem = BstItem(r, kBstHead + i * kBstRecord, nKind)) BstPlace(pItem, bDepot, nKind);
        PostCmd(bDepot ? 4216 : 1015, 0);
        break;
    case 1:
        BstStoreValue(r, nKind);
        if (nCount != 0)
            if (CItem* pItem = BstItem(r, kBstHead, nKind)) BstPlace(pItem, bDepot, nKind);
        PostCmd(1015, 0);
        break;
    case 2: {
        // A removal has no records: the bytes at 18, read as a count above, are the start of the
        // item id here.
        const DWORD idItem = r.U32(18);
        CItem* pItem = StoredCreature(nKind, idItem);
        // The depot must get the creature before the deletion below, after which pItem may no
        // longer be valid.
        if (pItem && pDepot->GetFlag()) pDepot->AddItem(*pItem);
        if (nKind == kBstStoreKind)
            hero.DelOwnStoreItem(idItem);
        else
            hero.DelStoreItem(idItem, nKind, FALSE);
        BstStoreValue(r, nKind);
        PostCmd(nKind == 10 ? 4218 : 1015, 0);
        break;
    }
    case 5:
        // Kind 90 brings the transform values, kind 120 a single value to post; other kinds do
        // nothing.
        if (nKind == 90) {
            SetTransformInfo();
            PostCmd(1803, 0);
            break;
        }
        if (nKind != kBstHatchKind) break;
        PostCmd(1417, r.U32(14));
        break;
    case 6:
        PostCmd(1417, r.U32(14));
        break;
    case 7:
        if (nKind == 50 || nKind == 110) {
            BstStoreValue(r, nKind);
            PostCmd(1015, 0);
        }
        break;
    case 8:
        if (nKind == kBstHatchKind) hero.SetHatchFreeRight(static_cast<int>(r.U32(14)));
        break;
    case 9:
        PostCmd(1437, r.U32(14));
        break;
    case 13:
        if (nCount != 0) {
            if (CItem* pItem = BstItem(r, kBstHead, nKind)) {
                // This item is not put into a store; it is handed to the chat link manager alone.
                GetChatLinkMgr()->SetLinkObject(pItem);
                PostCmd(1480, 1);
            }
        }
        break;
    default:
        break;
    }
}

#undef MY_SOURCE_FILE
// From here on the macro takes the name from __FILE__, so the fixed name above covers only the
// code before this point.
#define MY_SOURCE_FILE RepoSourceName(__FILE__)
