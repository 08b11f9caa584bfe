#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "3DROLE\\Network\\MsgPackage"
// Store lists, single items that enter or leave a store, and the depot's list.
#include "messages/MsgPackage.h"

#include "base/LogToFile.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "views/HeroDepot.h"
#include "items/Item.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"

namespace {

constexpr unsigned kPackageHead = CMsgPackage::HEAD_SIZE;
constexpr unsigned kPackageRecord = CMsgPackage::RECORD_SIZE;
constexpr int kPackageSecondStore = 10;

// A new item from the record at nOffset; kept even for a type the item
// table does not know.
CItem* PackageItem(const CMsgReader& r, unsigned nOffset) {
    CItem* pItem = new CItem;
    const DWORD idItem = r.U32(nOffset);
    const DWORD idType = r.U32(nOffset + 4);
    if (!pItem->Create(idItem, idType)) {
        pItem->SetID(idItem);
        pItem->SetTypeID(idType);
    }
    pItem->SetAmount(static_cast<short>(r.U16(nOffset + 8)));
    pItem->m_dwAmountLimit = r.U16(nOffset + 10);
    pItem->m_ucProperty = r.U8(nOffset + 12);
    r.Bytes(nOffset + 13, 5, pItem->m_ucAttr);
    pItem->m_ucAdditionLevel = pItem->m_ucAttr[4];
    pItem->m_nStoredExp = r.I32(nOffset + 20);
    pItem->m_nData1 = r.I32(nOffset + 20);
    pItem->m_dwLock = r.U32(nOffset + 24);
    pItem->m_dwData2 = r.U32(nOffset + 28);
    pItem->m_dwData3 = r.U32(nOffset + 32);
    pItem->m_dwData4 = r.U32(nOffset + 36);
    for (int i = 0; i < 4; ++i) pItem->m_dwValue[i] = r.U8(nOffset + 40 + static_cast<unsigned>(i));
    pItem->m_ucData10 = r.U8(nOffset + 44);
    pItem->m_dwFlags = r.U8(nOffset + 45);
    pItem->SetSmelt(pItem->m_ucAttr[4], static_cast<int>(r.U32(nOffset + 48)));
    pItem->m_dwData6 = r.U32(nOffset + 52);
    char szText[16];
    r.Text(nOffset + 56, 16, szText, sizeof szText);
    pItem->SetEngrave(szText);
    pItem->m_nData5 = r.I32(nOffset + 72);
    pItem->SetSecondsLeft(r.I32(nOffset + 76));
    return pItem;
}

DWORD PackageListCommand(bool bDepot, int nKind) { return bDepot ? 4215 : (nKind == kPackageSecondStore ? 4218 : 1015); }

}  // namespace

BOOL CMsgPackage::Create(BYTE ucAction, BYTE ucKind, OBJID idStore, OBJID idItem) {
    return Create(ucAction, ucKind, idStore, idItem, 0);
}

BOOL CMsgPackage::Create(BYTE ucAction, BYTE ucKind, OBJID idStore, OBJID idItem, OBJID idDepot) {
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutDword(m_bufMsg + 4, idStore);
    m_bufMsg[8] = static_cast<char>(ucAction);
    m_bufMsg[9] = static_cast<char>(ucKind);
    msgbuild::PutDword(m_bufMsg + 12, idDepot);
    msgbuild::PutDword(m_bufMsg + 16, idItem);
    return TRUE;
}

void CMsgPackage::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    CHero& hero = g_objHero;
    CHeroDepot* pDepot = GetHeroDepot();
    const BYTE ucAction = r.U8(8);
    const int nKind = r.U8(9);
    const bool bDepot = pDepot->IsPartner(r.U32(12)) != FALSE;
    switch (ucAction) {
    case 0:
    case 3: {
        if (ucAction == 0) {
            if (bDepot) pDepot->ClearList2();
            else hero.ClearStorage(nKind);
        }
        // The count comes from the server: only the records inside the message are read.
        const unsigned nCount = r.Count(r.U16(16), kPackageHead, kPackageRecord);
        for (unsigned i = 0; i < nCount; ++i) {
            CItem* pItem = PackageItem(r, kPackageHead + i * kPackageRecord);
            if (bDepot) pDepot->AddListItem2(pItem);
            else hero.AddStoreItem(pItem, nKind);
        }
        PostCmd(PackageListCommand(bDepot, nKind), 0);
        break;
    }
    case 1: {
        if (nKind != hero.GetStoreKind() && nKind != kPackageSecondStore) break;
        if (r.U32(16) == 0 || !r.Has(kPackageHead, kPackageRecord)) break;
        CItem* pItem = PackageItem(r, kPackageHead);
        if (pItem->m_nSecondsLeft < 0) PostCmd(3900, pItem->GetID());
        hero.AddStoreItem(pItem, nKind);
        if (pItem->IsEquipment() && pItem->QueryLock(4)) {
            LogToFile("EquipBind.log", "RecvMsg Check In Equipment, ItemId: %d", static_cast<int>(pItem->GetID()));
            LogToFile("EquipBind.log", "===============================================");
        }
        PostCmd(PackageListCommand(false, nKind), 0);
        break;
    }
    case 2: {
        const DWORD idItem = r.U32(16);
        if (CItem* pItem = hero.GetStorageItem(idItem, nKind)) {
            if (pDepot->GetFlag()) pDepot->AddItem(*pItem);
        }
        if (r.I32(kPackageHead + 76) < 0) PostCmd(3900, idItem);
        hero.DelStoreItem(idItem, nKind);
        PostCmd(PackageListCommand(false, nKind), 0);
        break;
    }
    default:
        break;
    }
}

#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE RepoSourceName(__FILE__)
