// Item attribute words, booth items, the auction exchange and item values:
// the small item messages beside the item record.
#include "messages/MsgItemAttrib.h"

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/BoothAssets.h"
#include "items/Item.h"
#include "messages/MsgBuild.h"
#include "messages/MsgItem2043.h"
#include "messages/MsgItem2045.h"
#include "messages/MsgItemEx1108.h"
#include "messages/MsgReader.h"
#include "role/GamePlayerSet.h"

namespace {

// The message offset of each of the twenty attribute words.
constexpr unsigned kAttribOffsets[20] = {28, 27, 25, 18, 19, 12, 20, 13, 23, 16, 21, 14, 22, 15, 24, 17, 26, 29, 30, 31};

constexpr unsigned kItemExPack = CMsgItemEx1108::STRING_PACK_OFFSET;

// The values of a booth item or of the second set's item (offsets of 1108).
void ItemExValues(CItem& item, const CMsgReader& r) {
    item.m_dwData6 = r.U32(72);
    // The 16 bits are taken as a signed number, so 65535 becomes -1.
    item.SetAmount(static_cast<short>(r.U16(20)));
    item.m_dwAmountLimit = r.U16(22);
    item.m_ucProperty = r.U8(25);
    // The five bytes are at 27 to 31. The last of them is also the addition level, and the booth
    // path passes the same byte to SetSmelt.
    r.Bytes(27, 5, item.m_ucAttr);
    item.m_ucAdditionLevel = item.m_ucAttr[4];
}

// Second part of the values, used for the second set. The booth path writes these fields itself,
// so a change of an offset has to be made in both places.
void ItemExRest(CItem& item, const CMsgReader& r) {
    for (int i = 0; i < 4; ++i) item.m_dwValue[i] = r.U8(52 + static_cast<unsigned>(i));
    item.m_ucData10 = r.U8(56);
    item.m_dwData2 = r.U32(40);
    item.m_dwData3 = r.U32(44);
    item.m_dwData4 = r.U32(48);
}

void ItemExText(CItem& item, const CMsgReader& r) {
    if (r.GetStrAmount(kItemExPack) < 1) return;
    char szText[16];
    // The buffer size bounds the copy. The use class decides what the text means: a pet name for
    // 1, an engraving for 0; for other classes it is dropped.
    r.GetString(kItemExPack, 0, szText, sizeof szText);
    if (item.GetUseClass() == 1) item.SetPetName(szText);
    else if (item.GetUseClass() == 0) item.SetEngrave(szText);
}

// Actions 1, 3, 4 and 5: an item of a booth.
void ItemExBoothItem(const CMsgReader& r, int nAction) {
    // Two independent choices are packed in the action: 4 and 5 mean the remote booth, 3 and 5 the
    // second kind of price. Action 5 is therefore both.
    const bool bRemote = nAction == 4 || nAction == 5;
    CBoothAssets* pBooth = bRemote ? GetRemoteBoothAssets() : GetBoothAssets();
    const OBJID idOwner = r.U32(8);
    // The remote booth takes over the owner named in the message, while the nearby booth accepts
    // items of its current owner only.
    if (bRemote) pBooth->SetId(idOwner);
    else if (idOwner != pBooth->GetId()) return;
    CItem* pItem = new CItem;
    if (!pItem->Create(r.U32(4), r.U32(16))) {
        pItem->Release();
        return;
    }
    ItemExValues(*pItem, r);
    pItem->SetOwnerId(idOwner);
    pItem->SetSmelt(r.U8(31), static_cast<int>(r.U32(68)));
    for (int i = 0; i < 4; ++i) pItem->m_dwValue[i] = r.U8(52 + static_cast<unsigned>(i));
    pItem->m_ucData10 = r.U8(56);
    const DWORD dwPrice = r.U32(12);
    const bool bStones = nAction == 3 || nAction == 5;
    // One price field gets the value and the other is zeroed. Action 3 with 500 at offset 12 gives
    // m_dwBoothPrice 0 and m_nBoothEMoney 500.
    pItem->m_dwBoothPrice = bStones ? 0 : dwPrice;
    pItem->m_nBoothEMoney = bStones ? static_cast<int>(dwPrice) : 0;
    pItem->m_dwData2 = r.U32(40);
    pItem->m_dwData3 = r.U32(44);
    pItem->m_dwData4 = r.U32(48);
    pItem->m_nStoredExp = r.I32(32);
    pItem->m_nData1 = r.I32(32);
    pItem->m_dwFlags = r.U8(76);
    ItemExText(*pItem, r);
    pBooth->AddItem(pItem);
}

// Action 2: another player's equipment look, or the hero's second set.
void ItemExLook(const CMsgReader& r) {
    const OBJID idOwner = r.U32(8);
    const DWORD idType = r.U32(16);
    const int nPosition = r.U8(26);
    CHero& hero = g_objHero;
    // A player found in the set only changes look, and the message ends there. The hero's second
    // set is reached when no such player is found and the owner is the hero.
    if (CPlayer* pPlayer = GetPlayerSet().GetPlayer(idOwner, FALSE)) {
        switch (nPosition) {
        case 1: pPlayer->SetArmor(idType); break;
        case 3: pPlayer->SetMount(idType); break;
        case 4: pPlayer->SetRWeapon(idType); break;
        case 5: pPlayer->SetLWeapon(idType); break;
        default: break;
        }
        return;
    }
    if (idOwner != hero.GetID()) return;
    CItem* pItem = hero.FindItemInSecondSet(r.U32(4));
    if (!pItem) return;
    // The item is created again under its own id only if the type differs. When that fails, the
    // method returns before any value is copied or any command is posted.
    if (pItem->GetTypeID() != idType && !pItem->Create(pItem->GetID(), idType)) return;
    ItemExValues(*pItem, r);
    ItemExRest(*pItem, r);
    pItem->m_dwFlags = r.U8(76);
    // Only class 0 takes the text here, so this path does not rename a pet.
    if (pItem->GetUseClass() == 0) ItemExText(*pItem, r);
    pItem->m_ucPosition = static_cast<BYTE>(nPosition);
    PostCmd(1019, 0);
}

}  // namespace

void CMsgItemAttrib::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    const DWORD idItem = r.U32(4);
    CHero& hero = g_objHero;
    // Place 0 is tried for the hero's own items and 1 for another owner's, then 4 and 5 for both.
    // nPlace is reassigned inside the calls, so the command at the end reports where the item was
    // found.
    int nPlace = r.U32(8) == hero.GetID() ? 0 : 1;
    CItem* pItem = hero.GetItemIn(idItem, nPlace);
    if (!pItem) pItem = hero.GetItemIn(idItem, nPlace = 4);
    if (!pItem) pItem = hero.GetItemIn(idItem, nPlace = 5);
    if (!pItem) return;
    // The table maps attribute number to message byte: attribute 0 is at 28, attribute 5 at 12.
    // Its entries use each byte from 12 to 31 once.
    for (int i = 0; i < 20; ++i) pItem->SetPetAttr(i, r.U8(kAttribOffsets[i]));
    PostCmd(1222, static_cast<DWORD>(nPlace));
}

void CMsgItemEx1108::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    const int nAction = r.U8(24);
    switch (nAction) {
    case 1:
    case 3:
    case 4:
    case 5: ItemExBoothItem(r, nAction); break;
    case 2: ItemExLook(r); break;
    default: break;
    }
}

BOOL CMsgItem2043::Create(DWORD dwFirst, DWORD dwSecond, DWORD dwAction) {
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutDword(m_bufMsg + 4, dwFirst);
    msgbuild::PutDword(m_bufMsg + 8, dwSecond);
    msgbuild::PutDword(m_bufMsg + 12, dwAction);
    return TRUE;
}

BOOL CMsgItem2043::Create(DWORD dwFirst, DWORD dwSecond, DWORD dwThird, DWORD dwAction) {
    // The shorter form must run first, because it starts with Init; the third value is then added
    // at 16.
    Create(dwFirst, dwSecond, dwAction);
    msgbuild::PutDword(m_bufMsg + 16, dwThird);
    return TRUE;
}

BOOL CMsgItem2043::SendRequest(DWORD dwFirst, DWORD dwSecond, DWORD dwThird, DWORD dwAction) {
    // Zero values are refused before the lock is looked at, so they return FALSE without posting
    // 2002.
    if (dwFirst == 0 || dwSecond == 0) return FALSE;
    if ((dwAction == 0 || dwAction == 1) && g_objHero.IsAccountLocked()) {
        PostCmd(2002, 0);
        return FALSE;
    }
    CMsgItem2043 msg;
    // The third value travels with actions 0 and 1 only; for other actions the argument is
    // ignored.
    if (dwAction == 0 || dwAction == 1) msg.Create(dwFirst, dwSecond, dwThird, dwAction);
    else msg.Create(dwFirst, dwSecond, dwAction);
    return msg.Send();
}

void CMsgItem2043::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    CHero& hero = g_objHero;
    const DWORD dwAction = r.U32(12);
    switch (dwAction) {
    case 2:
    case 3: {
        char szName[16] = {};
        if (r.GetStrAmount(STRING_PACK_OFFSET) >= 1) r.GetString(STRING_PACK_OFFSET, 0, szName, sizeof szName);
        // Action 2 fills name slot 1 and posts 1122, action 3 fills slot 0 and posts 1121. Both
        // write the same two values, so the later message wins. Without a string the stored name
        // becomes empty.
        hero.m_strAuctionName[dwAction == 2 ? 1 : 0] = szName;
        hero.m_dwAuctionValue[0] = r.U32(8);
        hero.m_dwAuctionValue[1] = r.U32(16);
        PostCmd(dwAction == 2 ? 1122 : 1121, 0);
        break;
    }
    case 4:
        hero.ClearAuction();
        PostCmd(1123, 0);
        break;
    default:
        break;
    }
}

void CMsgItem2045::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    CItem* pItem = g_objHero.FindItem(r.U32(4), 1);
    if (!pItem) return;
    // Only the pairs inside the message are read, whatever the count says.
    const unsigned nPairs = r.Count(r.U32(8), PAIR_OFFSET, PAIR_SIZE);
    for (unsigned i = 0; i < nPairs; ++i) {
        // Pair 2 starts at 12 + 16 = 28, with its kind there and its value at 32.
        const unsigned nOffset = PAIR_OFFSET + i * PAIR_SIZE;
        const DWORD dwValue = r.U32(nOffset + 4);
        switch (r.U32(nOffset)) {
        // The amount keeps the low 16 bits, so 65537 arrives as 1. Unknown kinds are skipped and
        // the loop goes on with the next pair.
        case 0: pItem->SetAmount(static_cast<WORD>(dwValue)); break;
        case 1: pItem->m_dwAmountLimit = dwValue; break;
        case 2: pItem->m_dwData2 = dwValue; break;
        case 3: pItem->m_dwData3 = dwValue; break;
        default: break;
        }
    }
    if (pItem->GetUseClass() == 1) PostCmd(1130, pItem->GetID());
}
