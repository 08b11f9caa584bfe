#include "gui/IconBar.h"

#include <algorithm>

#include "platform/data/DataAni.h"
#include "platform/data/RoleData.h"
#include "platform/core/Clock.h"
#include "platform/ui/Input.h"
#include "platform/ui/WindowAttributes.h"
#include "base/PostCmd.h"
#include "role/GameEffectSet.h"

CIconBarItem::CIconBarItem() : m_pEffects(new CGameEffectSet) {}

CIconBarItem::~CIconBarItem() { delete m_pEffects; }

void CIconBarItem::Show() {
    IRoleData* pRoleData = RoleDataQuery();
    platform::data::IDataAni* pAni = pRoleData ? pRoleData->QueryInfo86(m_info.strPicture.c_str(), 0) : nullptr;
    if (!pAni || pAni->GetFrameAmount() <= 0) return;
    const int nFrame = static_cast<int>((timeGetTime() / 100) % static_cast<DWORD>(pAni->GetFrameAmount()));
    pAni->Show(nFrame, m_rcIcon.left, m_rcIcon.top, 0, 0);
}

BOOL CIconBarItem::IsMouseOver() const {
    POINT pt{0, 0};
    if (!GetCursorPos(&pt)) return FALSE;
    if (HWND hwnd = g_hwnd.load()) ScreenToClient(hwnd, &pt);
    return pt.x >= m_rcIcon.left && pt.x < m_rcIcon.right && pt.y >= m_rcIcon.top && pt.y < m_rcIcon.bottom;
}

CIconBar::CIconBar(int nCtrlId, const char* pszAnchorPicture)
    : m_strAnchorPicture(pszAnchorPicture ? pszAnchorPicture : ""), m_nCtrlId(nCtrlId) {}

CIconBar::~CIconBar() { ClearAll(); }

void CIconBar::Show() {
    ShowItems();
    Refresh();
    SyncItems();
}

void CIconBar::ShowItems() {
    for (size_t i = 0; i < m_vecItem.size(); ++i) {
        CIconBarItem* pItem = m_vecItem[i];
        if (m_bExpanded || i < ROW_LENGTH) pItem->Show();
        pItem->Process();
    }
}

BOOL CIconBar::HasItem(int nKey1, int nKey2) { return FindItem(nKey1, nKey2) ? TRUE : FALSE; }

void CIconBar::RemoveItem(int nKey1, int nKey2) {
    auto it = m_vecItem.begin();
    while (it != m_vecItem.end()) {
        CIconBarItem* pItem = *it;
        if (pItem->m_info.nKey1 != nKey1 || pItem->m_info.nKey2 != nKey2) {
            ++it;
            continue;
        }
        try {
            delete pItem;
        } catch (...) {
        }
        it = m_vecItem.erase(it);
    }
}

void CIconBar::AddItem(CIconBarItem* pItem) {
    if (pItem) m_vecItem.push_back(pItem);
}

CIconBarItem* CIconBar::FindItem(int nKey1, int nKey2) {
    for (CIconBarItem* pItem : m_vecItem)
        if (pItem->m_info.nKey1 == nKey1 && pItem->m_info.nKey2 == nKey2) return pItem;
    return nullptr;
}

CIconBarItem* CIconBar::GetItem(int nIndex) const {
    return nIndex >= 0 && nIndex < GetItemAmount() ? m_vecItem[static_cast<size_t>(nIndex)] : nullptr;
}

void CIconBar::ClearAll() {
    for (CIconBarItem* pItem : m_vecItem) {
        try {
            delete pItem;
        } catch (...) {
        }
    }
    m_vecItem.clear();
}

namespace {

// One insertion pass: an item less than the first jumps to the front, any
// other moves back past the directly preceding items it is less than.
template <class Less>
void InsertionPass(std::vector<CIconBarItem*>& items, Less less) {
    for (size_t r = 1; r < items.size(); ++r) {
        CIconBarItem* pItem = items[r];
        size_t nTo = r;
        if (less(pItem, items[0])) {
            nTo = 0;
        } else {
            while (nTo > 0 && less(pItem, items[nTo - 1])) --nTo;
        }
        if (nTo == r) continue;
        std::move_backward(items.begin() + static_cast<long>(nTo), items.begin() + static_cast<long>(r),
                           items.begin() + static_cast<long>(r) + 1);
        items[nTo] = pItem;
    }
}

}  // namespace

void CIconBar::Sort() {
    if (m_vecItem.size() < 2) return;
    InsertionPass(m_vecItem, [](const CIconBarItem* a, const CIconBarItem* b) {
        return a->m_info.nKind == b->m_info.nKind && a->m_dwTime < b->m_dwTime;
    });
    InsertionPass(m_vecItem,
                  [](const CIconBarItem* a, const CIconBarItem* b) { return a->m_info.nOrder < b->m_info.nOrder; });
}

void CIconBar::Layout() {
    if (!m_bHasAnchorPos) return;
    const int nX0 = m_ptAnchor.x + m_nAnchorWidth;
    const int nY0 = m_ptAnchor.y - 3;
    for (size_t i = 0; i < m_vecItem.size(); ++i) {
        const int nX = nX0 + CIconBarItem::ICON_SIZE * static_cast<int>(i % ROW_LENGTH);
        const int nY = nY0 + CIconBarItem::ICON_SIZE * static_cast<int>(i / ROW_LENGTH);
        m_vecItem[i]->m_rcIcon = RECT{nX, nY, nX + CIconBarItem::ICON_SIZE, nY + CIconBarItem::ICON_SIZE};
    }
}

void CIconBar::MoveTo(int nX, int nY) {
    m_ptAnchor = POINT{nX, nY};
    m_bHasAnchorPos = TRUE;
}

BOOL CIconBar::OnClick() {
    for (CIconBarItem* pItem : m_vecItem) {
        if (!pItem->IsMouseOver()) continue;
        pItem->OnClick();
        return TRUE;
    }
    return FALSE;
}
