/*
 * Shows what raising a creature's score would give and sends the request for it. SetItem is the
 * gate: it goes through the refusals first and changes the window and the members only when all
 * have passed. OnBtnOk then works from the stored m_idItem, after checking the magic stones, and
 * clears m_bCanRequest, which blocks further requests and portrait drops while it is FALSE. Show
 * places the figure from the type SetItem stored and the offsets OnInitDialog measured.
 */
#include "ui/creatures/DlgBestionStarRaise.h"

#include <initializer_list>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/data/RoleData.h"
#include "role/GameUI.h"
#include "shell/MyShellDlg.h"
#include "social/SyndicateManager.h"
#include "ui/creatures/BestionValues.h"

namespace star_raise {

// The cast is only for the call; callers get a const pointer to read from, and it may be null.
const CCreatureRecord* Record(const CItem& item) { return const_cast<CItem&>(item).GetCreatureRecord(); }

}  // namespace star_raise

int CDlgBestionStarRaise::RemainingAllowance(const CItem& item) {
    const CCreatureRecord* pRecord = star_raise::Record(item);
    IRoleDataEx* pRole = RoleDataQueryEx();
    const long long nBase = pRole ? pRole->QueryInfo04(item.GetTypeID()) : 0;
    // The sum is signed and 64-bit, so use beyond the allowance comes out negative instead of
    // wrapping: 500 + 200 - 650 leaves 50, and 100 + 0 - 300 gives -200. Without a record only the
    // base counts.
    const long long nLeft = nBase + (pRecord ? pRecord->dwExtraAllowance : 0) - (pRecord ? pRecord->dwKey3 : 0);
    // Limited to a million either way so that the cast to int fits.
    return nLeft < -1000000 ? -1000000 : nLeft > 1000000 ? 1000000 : static_cast<int>(nLeft);
}

void CDlgBestionStarRaise::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_PORTRAIT, m_btnPortrait);
    DDX_Control(pDX, IDC_NAME, m_staName);
    DDX_Control(pDX, IDC_BEFORE, m_staBefore);
    DDX_Control(pDX, IDC_AFTER, m_staAfter);
    DDX_Control(pDX, IDC_LINE, m_staLine);
    DDX_Control(pDX, IDC_ALLOWANCE, m_staAllowance);
    DDX_Control(pDX, IDC_DESC1, m_staDesc[0]);
    DDX_Control(pDX, IDC_DESC2, m_staDesc[1]);
    DDX_Control(pDX, IDC_DESC3, m_staDesc[2]);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgBestionStarRaise::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, &CDlgBestionStarRaise::OnBtnOk);
    PushMsgMap(WM_COMMAND, IDC_PORTRAIT, &CDlgBestionStarRaise::OnPortrait);
    PushMsgMap(WM_COMMAND, IDC_CANCEL, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_HELP, [] {});
}

BOOL CDlgBestionStarRaise::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_btnPortrait, &m_staName, &m_staBefore, &m_staAfter,
                                                       &m_staLine, &m_staAllowance, &m_staDesc[0], &m_staDesc[1],
                                                       &m_staDesc[2], &m_btnOk, &m_btnCancel, &m_btnClose, &m_btnHelp})
        AddCtrl(p, 1);
    m_staTitle.SetWindowTextA(GameText(140011));
    m_staTitle.SetWindowTextA(GameText(143450));
    m_staLine.SetWindowTextA(GameText(143453));
    m_staDesc[0].SetWindowTextA(GameText(143456));
    m_staDesc[1].SetWindowTextA(GameText(143457));
    m_staDesc[2].SetWindowTextA(GameText(143465));
    // Until a creature is set only the descriptions show.
    for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_staBefore, &m_staAfter, &m_staLine,
                                                                   &m_staAllowance, &m_btnOk})
        p->ShowWindow(SW_HIDE);
    RECT rcWindow{0, 0, 0, 0}, rc{0, 0, 0, 0};
    GetWindowRect(&rcWindow);
    m_btnPortrait.GetWindowRect(&rc);
    m_nOffsetX = rc.left - rcWindow.left;
    m_nOffsetY = rc.top - rcWindow.top;
    return TRUE;
}

LRESULT CDlgBestionStarRaise::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Each showing starts with a fresh figure look; Show sets it again from m_idType once a
    // creature is loaded.
    if (message == WM_SHOWWINDOW && wParam) m_objRole.ResetLook();
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgBestionStarRaise::SetItem(DWORD idItem) {
    CHero& hero = g_objHero;
    const CItem* pItem = hero.FindItem(idItem, true);
    // A creature not found by the first search is looked for in the storage; one in neither place
    // is ignored without a message.
    if (!pItem) pItem = hero.GetStorageItem(idItem, -1);
    if (!pItem) return;
    const CCreatureRecord* pRecord = star_raise::Record(*pItem);
    if ((pRecord && pRecord->dwLock != 0) || bestion::Life(*pItem) == 0)
        return g_objChatMsgManager.AddRefusalById(143462);
    const DWORD dwScore = pRecord ? pRecord->dwKey1 : 0;
    // Both sides are cut to whole thousands, so the last three digits do not count: a score of
    // 4,999 compares as 4.
    if (dwScore / 1000 < MIN_SCORE / 1000) return g_objChatMsgManager.AddRefusalById(143461);
    if (hero.FindPetId(idItem)) return g_objChatMsgManager.AddRefusalById(143464);
    // pRecord is not tested here: a null record has score 0 and was refused above, as long as
    // MIN_SCORE is at least 1000.
    if (pRecord->dwState == 2) {
        PostCmd(1197, 161379);
        return;
    }
    const int nLeft = RemainingAllowance(*pItem);
    // A full RAISE must fit: an allowance exactly equal to RAISE passes, one less is refused.
    if (nLeft < RAISE) {
        PostCmd(1197, 161413);
        return;
    }
    // Swaps the descriptions that OnInitDialog left showing for the values and the OK button.
    for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_staBefore, &m_staAfter, &m_staLine,
                                                                   &m_staAllowance, &m_btnOk})
        p->ShowWindow(SW_SHOW);
    for (CKvStatic& desc : m_staDesc) desc.ShowWindow(SW_HIDE);
    char szText[128] = "";
    SafeStrCopy(szText, sizeof szText, pItem->GetName());
    m_staName.SetWindowTextA(szText);
    FormatGameText(szText, sizeof szText, GameText(143451), {static_cast<unsigned>(dwScore)});
    m_staBefore.SetWindowTextA(szText);
    // A preview worked out from the score read above; the record itself is not changed.
    FormatGameText(szText, sizeof szText, GameText(143452), {static_cast<unsigned>(dwScore + RAISE)});
    m_staAfter.SetWindowTextA(szText);
    FormatGameText(szText, sizeof szText, GameText(143454), {nLeft});
    m_staAllowance.SetWindowTextA(szText);
    m_idType = pItem->GetTypeID();
    m_idItem = idItem;
    m_bLoaded = TRUE;
}

void CDlgBestionStarRaise::OnBtnOk() {
    if (!m_bLoaded || !m_bCanRequest) return;
    CHero& hero = g_objHero;
    // Too few stones end here with m_bCanRequest unchanged, so OK can be pressed again later.
    if (!hero.CheckMagicStone(COST, 1)) {
        PostCmd(1197, 143460);
        return;
    }
    if (CSyndicateManager* pSyn = hero.GetSynMgr()) pSyn->SendAction9854(m_idItem);
    if (IGameUI* pUI = GetGameUI()) pUI->SetWordA(m_idItem);
    m_bCanRequest = FALSE;
}

void CDlgBestionStarRaise::OnPortrait() {
    if (g_bHoldingIcon && m_bCanRequest) PostCmd(19, DROP_TARGET);
}

BOOL CDlgBestionStarRaise::Show() {
    CKvDialog::Show();
    if (!IsWindowVisible() || !m_bLoaded) return TRUE;
    RECT rc{0, 0, 0, 0};
    // Read on each call so that the figure follows the window when it is moved.
    GetWindowRect(&rc);
    m_objRole.SetPetLook(
        DSimpleRole{static_cast<int>(m_idType % 100000), rc.left + m_nOffsetX, rc.top + m_nOffsetY, 0, 0, 0, 1.0f});
    return TRUE;
}
