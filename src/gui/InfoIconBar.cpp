/*
 * Keeps one icon for each running field, told apart by effect id and owner key. The magic-field
 * manager calls the listener methods, which end in AddIcon and RemoveIcon; both work on the item
 * vector of the base class and finish with Sort and then Layout. The bar is a single object made
 * on demand, and it stays registered as listener until its destructor.
 */
#include "gui/InfoIconBar.h"

#include <new>

#include "platform/data/ClientData.h"
#include "role/GameUI.h"
#include "role/GameUIImpl.h"

namespace {
CInfoIconBar* g_pInfoIconBar = nullptr;
constexpr const char* kInfoAnchorPicture = "PublicSelectD";
}  // namespace

CInfoIconItem::CInfoIconItem(const platform::data::CRegionEffectInfo& record, DWORD dwOwnerKey)
    : m_dwOwnerKey(dwOwnerKey) {
    m_info.strTitle = record.strName;
    m_info.nKind = record.nGroup;
    m_info.strPicture = record.strPicture;
    m_info.strValueFormat = record.strTip;
    m_info.nOrder = record.nOrder;
    m_info.nKey1 = static_cast<int>(record.idKind);
    m_info.nKey2 = 0;
    m_info.vecDescription = record.vecTipLine;
}

void CInfoIconItem::OnClick() {
    IGameUI* pGameUI = GetGameUI();
    CMagicFieldManager* pFields = pGameUI ? pGameUI->GetMagicFieldManager() : nullptr;
    if (pFields) pFields->ShowFieldTip(m_dwOwnerKey, m_rcIcon.left, m_rcIcon.top);
}

CInfoIconBar::CInfoIconBar() : CIconBar(CTRL_ID, kInfoAnchorPicture) {
    IGameUI* pGameUI = GetGameUI();
    if (CMagicFieldManager* pFields = pGameUI ? pGameUI->GetMagicFieldManager() : nullptr)
        pFields->SetListener(this);
}

CInfoIconBar::~CInfoIconBar() {
    // The bridge may already be gone at exit; it is not made again for this.
    CGameUI* pGameUI = GetGameUIImpl();
    CMagicFieldManager* pFields = pGameUI ? pGameUI->GetMagicFieldManager() : nullptr;
    // Unregisters only while this bar is still the listener, so one registered later stays in
    // place.
    if (pFields && pFields->GetListener() == this) pFields->SetListener(nullptr);
}

CInfoIconItem* CInfoIconBar::FindIcon(DWORD idEffect, int nKey2, DWORD dwOwnerKey) {
    for (CIconBarItem* pItem : m_vecItem) {
        // The cast is unchecked, so this bar may hold CInfoIconItem objects only, although AddItem
        // accepts other items.
        auto* pIcon = static_cast<CInfoIconItem*>(pItem);
        if (static_cast<DWORD>(pIcon->m_info.nKey1) == idEffect && pIcon->m_info.nKey2 == nKey2 &&
            pIcon->GetOwnerKey() == dwOwnerKey)
            return pIcon;
    }
    return nullptr;
}

void CInfoIconBar::AddIcon(DWORD idEffect, DWORD dwOwnerKey) {
    // A repeated enter for the same pair changes nothing, while fields 7 and 9 of one effect get
    // an icon each.
    if (FindIcon(idEffect, 0, dwOwnerKey)) return;
    IClientDataMgr* pClient = QueryClientDataMgr();
    platform::data::IClientDataTable23* pTable = pClient ? pClient->GetTable23() : nullptr;
    const platform::data::CRegionEffectInfo* pRecord = pTable ? pTable->Find(idEffect) : nullptr;
    if (!pRecord) return;
    CInfoIconItem* pIcon = new (std::nothrow) CInfoIconItem(*pRecord, dwOwnerKey);
    if (!pIcon) return;
    AddItem(pIcon);
    // Layout places items by index, so the sorting must come first.
    Sort();
    Layout();
}

BOOL CInfoIconBar::RemoveIcon(DWORD idEffect, DWORD dwOwnerKey) {
    if (!FindIcon(idEffect, 0, dwOwnerKey)) return FALSE;
    auto it = m_vecItem.begin();
    while (it != m_vecItem.end()) {
        auto* pIcon = static_cast<CInfoIconItem*>(*it);
        if (static_cast<DWORD>(pIcon->m_info.nKey1) != idEffect || pIcon->m_info.nKey2 != 0 ||
            pIcon->GetOwnerKey() != dwOwnerKey) {
            ++it;
            continue;
        }
        // A throwing destructor must not skip the erase below, or the vector would keep a dangling
        // pointer.
        try {
            delete pIcon;
        } catch (...) {
        }
        it = m_vecItem.erase(it);
    }
    Sort();
    Layout();
    return TRUE;
}

CInfoIconBar* GetInfoIconBar() {
    if (!g_pInfoIconBar) g_pInfoIconBar = new (std::nothrow) CInfoIconBar;
    return g_pInfoIconBar;
}

void DestroyInfoIconBar() {
    delete g_pInfoIconBar;
    // Clearing the pointer lets the next GetInfoIconBar make a new bar.
    g_pInfoIconBar = nullptr;
}
