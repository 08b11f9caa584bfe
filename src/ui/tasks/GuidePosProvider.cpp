#include "ui/tasks/GuidePosProvider.h"

#include "ui/tasks/TutorialItemMgr.h"
#include "ui/trade/DlgItemBag.h"

namespace {

constexpr DWORD kGuideTokenType = 810010;

}  // namespace

CGuidePosProvider g_objGuidePos;

BOOL CGuidePosProvider::GetSpecialItemPos(POINT* pOut) { return GetDlgItemBag().LocateItemType(kGuideTokenType, pOut); }

BOOL CGuidePosProvider::GetBagItemPos(DWORD idItem, POINT* pOut) { return GetDlgItemBag().LocateItem(idItem, pOut); }

BOOL CGuidePosProvider::GetBagTypePos(DWORD dwKey, POINT* pOut) { return GetDlgItemBag().LocateItemType(dwKey, pOut); }

BOOL CGuidePosProvider::GetTutorialItemPos(DWORD idType, POINT* pOut) {
    const int nId = g_objTutorialItemMgr.GetItemId(idType);
    return nId != 0 && GetBagItemPos(static_cast<DWORD>(nId), pOut);
}

// The bag shows one page: only page 0 has places.
BOOL CGuidePosProvider::GetBagItemPosEx(DWORD idItem, POINT* pOut, int nPage) {
    return nPage == 0 && GetBagItemPos(idItem, pOut);
}

// The exchange window, the bag's tip item and the creature window's anchors
// have no places of their own yet: their windows answer none.
BOOL CGuidePosProvider::GetExchangeSlotPos(POINT*, int) { return FALSE; }
BOOL CGuidePosProvider::GetBagTipItemPos(POINT*) { return FALSE; }
BOOL CGuidePosProvider::GetCreatureAnchor1(POINT*) { return FALSE; }
BOOL CGuidePosProvider::GetCreatureAnchor2(POINT*) { return FALSE; }
