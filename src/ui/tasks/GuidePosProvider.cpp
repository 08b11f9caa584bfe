#include "ui/tasks/GuidePosProvider.h"

#include "ui/creatures/DlgBestionMain.h"
#include "ui/tasks/TutorialItemMgr.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/trade/DlgNpcScriptDialog.h"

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

// The exchange slots are the answers of the character's script dialog.
BOOL CGuidePosProvider::GetExchangeSlotPos(POINT* pOut, int nSlot) {
    CDlgNpcScriptDialog& dlg = GetDlgNpcScriptDialog();
    return pOut && dlg.IsWindowVisible() && dlg.GetAnswerCenter(nSlot, *pOut);
}

// The bag's tip item is the first cell of the items the guidance marked.
BOOL CGuidePosProvider::GetBagTipItemPos(POINT* pOut) { return GetDlgItemBag().LocateMarkedCell(pOut); }

// The creature window's anchors: the first join button, the first part button.
BOOL CGuidePosProvider::GetCreatureAnchor1(POINT* pOut) { return pOut && GetDlgBestionMain().FindJoinButton(pOut); }
BOOL CGuidePosProvider::GetCreatureAnchor2(POINT* pOut) { return pOut && GetDlgBestionMain().FindPartButton(pOut); }
