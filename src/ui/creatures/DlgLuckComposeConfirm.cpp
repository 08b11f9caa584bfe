/*
 * Pairs a bestion with an item and, in compose mode, sends both ids to the server side through the
 * hero; in information mode the same window draws advice lines instead. PlaceBestion and PlaceItem
 * store ids with a placed flag, never item pointers, and each use looks the id up again in the
 * hero's packages. Show draws the icon or the advice on top of the finished dialog, and the mode
 * decides what OK does.
 */
#include "ui/creatures/DlgLuckComposeConfirm.h"

#include <initializer_list>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/DebugLog.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/data/DataAni.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellDlg.h"
#include "ui/creatures/BestionValues.h"

namespace luck_compose_confirm {

// The package argument for FindItem when a bestion is looked up; plain items use 0.
constexpr int kBestions = 1;
constexpr DWORD kAdviceColour = 0xC69608;
constexpr int kLineHeight = 25;

RECT Rect(const CJxBaseWindow& wnd) {
    RECT rc{0, 0, 0, 0};
    wnd.GetWindowRect(&rc);
    return rc;
}

}  // namespace luck_compose_confirm

namespace lc = luck_compose_confirm;

void CDlgLuckComposeConfirm::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_HEAD, m_imgHead);
    DDX_Control(pDX, IDC_MODEL, m_staModel);
    DDX_Control(pDX, IDC_NAME, m_staName);
    DDX_Control(pDX, IDC_ITEM, m_imgItem);
    DDX_Control(pDX, IDC_ITEM_NAME, m_staItemName);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgLuckComposeConfirm::PreSetParam() {
    CKvDialog::PreSetParam();
    m_imgHead.SetIconStyle(nullptr, 2, -1, "PetVrBg");
    m_imgItem.SetIconStyle(nullptr, 2, -1, "SmeltSash");
}

void CDlgLuckComposeConfirm::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, [this] { OnBtnOk(); });
    for (UINT nId : {static_cast<UINT>(IDC_CANCEL), static_cast<UINT>(IDC_CLOSE)})
        PushMsgMap(WM_COMMAND, nId, [this] {
            // Both ways out forget the pair, so a cancelled choice is not there when the window is
            // next opened.
            Clear();
            ShowWindow(SW_HIDE);
        });
    for (UINT nId : {static_cast<UINT>(IDC_HEAD), static_cast<UINT>(IDC_ITEM)})
        PushMsgMap(WM_COMMAND, nId, [this] { OnClickFrame(); });
}

BOOL CDlgLuckComposeConfirm::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_imgHead, &m_staModel, &m_staName, &m_imgItem,
                                                       &m_staItemName, &m_btnOk, &m_btnCancel, &m_btnClose,
                                                       &m_btnHelp})
        AddCtrl(p, 1);
    m_staTitle.SetWindowTextA(GameText(140090));
    return TRUE;
}

void CDlgLuckComposeConfirm::Clear() {
    m_idBestion = 0;
    m_bBestionPlaced = FALSE;
    m_idItem = 0;
    m_bItemPlaced = FALSE;
}

// An id not found in the package changes nothing: an earlier placement and its name stay.
void CDlgLuckComposeConfirm::PlaceBestion(DWORD idItem) {
    const CItem* pItem = g_objHero.FindItem(idItem, lc::kBestions);
    if (!pItem) return;
    m_idBestion = idItem;
    m_bBestionPlaced = TRUE;
    m_staName.SetWindowTextA(pItem->GetName());
}

void CDlgLuckComposeConfirm::PlaceItem(DWORD idItem) {
    const CItem* pItem = g_objHero.FindItem(idItem, 0);
    if (!pItem) return;
    m_idItem = idItem;
    m_bItemPlaced = TRUE;
    m_staItemName.SetWindowTextA(pItem->GetName());
}

// Reacts only while an icon is being held, and not in information mode, where nothing can be
// placed. The placing itself is left to whoever handles the posted command, which ends in the
// Place methods being given an id.
void CDlgLuckComposeConfirm::OnClickFrame() {
    if (m_nMode == MODE_INFORMATION || !g_bHoldingIcon) return;
    PostCmd(19, 102);
}

// Compose mode sends only when both halves are placed; each early return leaves the window open
// with the pair intact. In information mode OK merely clears and closes.
void CDlgLuckComposeConfirm::OnBtnOk() {
    if (m_nMode == MODE_COMPOSE) {
        if (!m_bBestionPlaced || !m_bItemPlaced) return;
        // The request names the role the hero deals with; without one it
        // would go out empty, so the window stays open.
        if (g_objHero.GetInteractRoleId() == 0) {
            LogMsg("luck compose confirm: no interacting role, nothing sent");
            return;
        }
        g_objHero.SendLuckCompose(m_idBestion, m_idItem);
    } else if (m_nMode == MODE_INFORMATION) {
        Clear();
    }
    ShowWindow(SW_HIDE);
}

// Both pointers are set to empty strings first, so a caller may read them whatever the count is.
// The notice wins over the luck value. Otherwise a luck of 69 gives no line, 70 to 99 one line and
// 100 or more both.
int CDlgLuckComposeConfirm::GetAdvice(const char** ppszFirst, const char** ppszSecond) const {
    *ppszFirst = *ppszSecond = "";
    if (m_bNotice) {
        *ppszFirst = GameText(141200);
        *ppszSecond = GameText(141201);
        return 2;
    }
    // A bestion that has left the package since it was placed gives a null here, and so no advice.
    const CItem* pItem = m_bBestionPlaced ? g_objHero.FindItem(m_idBestion, lc::kBestions) : nullptr;
    const int nLuck = pItem ? bestion::Luck(*pItem) : 0;
    if (!pItem || nLuck < 70) return 0;
    *ppszFirst = GameText(141202);
    if (nLuck < 100) return 1;
    *ppszSecond = GameText(141203);
    return 2;
}

LRESULT CDlgLuckComposeConfirm::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Showing the window blanks both names but keeps the ids, so a name set before this message is
    // lost; place the pair after showing.
    if (message == WM_SHOWWINDOW && wParam) {
        m_staItemName.SetWindowTextA("");
        m_staName.SetWindowTextA("");
    }
    // Commands 1 and 2 are the standard IDOK and IDCANCEL that dialogs send for Enter and Escape.
    // Enter is swallowed so that it cannot send a request; Escape acts like the cancel button.
    if (message == WM_COMMAND && LOWORD(wParam) == 1) return 0;
    if (message == WM_COMMAND && LOWORD(wParam) == 2) {
        Clear();
        ShowWindow(SW_HIDE);
        return 0;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgLuckComposeConfirm::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONDOWN && IsWindowVisible() &&
        (IsCursorInWindow(&m_imgHead) || IsCursorInWindow(&m_imgItem)))
        OnClickFrame();
    return CKvDialog::PreTranslateMessage(pMsg);
}

BOOL CDlgLuckComposeConfirm::Show() {
    CKvDialog::Show();
    if (!IsWindowVisible()) return TRUE;
    const RECT rcItem = lc::Rect(m_imgItem);
    if (m_nMode == MODE_COMPOSE && m_bItemPlaced) {
        // Looked up on each draw, so an item that is gone simply has no icon.
        const CItem* pItem = g_objHero.FindItem(m_idItem, 0);
        IRoleData* pRole = pItem ? RoleDataQuery() : nullptr;
        if (platform::data::IDataAni* pIcon = pRole ? pRole->QueryAni68(pItem->GetTypeID(), 0) : nullptr) {
            int w = 0, h = 0;
            pIcon->GetSize(0, w, h);
            // Centres the icon in the frame: a frame from 100 to 164 and a width of 32 give x =
            // (264 - 32) / 2 = 116.
            pIcon->Show(0, (rcItem.left + rcItem.right - w) / 2, (rcItem.top + rcItem.bottom - h) / 2, 255, 0);
        }
    } else if (m_nMode == MODE_INFORMATION) {
        const char* pszFirst = "";
        const char* pszSecond = "";
        const int nLines = GetAdvice(&pszFirst, &pszSecond);
        char szLine[256] = "";
        if (nLines >= 1) {
            SafeStrCopy(szLine, sizeof szLine, pszFirst);
            CMyBitmap::ShowString(rcItem.left, rcItem.top, lc::kAdviceColour, szLine);
        }
        if (nLines >= 2) {
            SafeStrCopy(szLine, sizeof szLine, pszSecond);
            CMyBitmap::ShowString(rcItem.left, rcItem.top + lc::kLineHeight, lc::kAdviceColour, szLine);
        }
    }
    const CItem* pBestion = m_bBestionPlaced ? g_objHero.FindItem(m_idBestion, lc::kBestions) : nullptr;
    if (pBestion) {
        const RECT rc = lc::Rect(m_staModel);
        // Only the last five digits of the type id choose the look: 1234567 becomes 34567.
        m_rolePreview.SetPetLook(
            DSimpleRole{static_cast<int>(pBestion->GetTypeID() % 100000), rc.left, rc.top, 0, 0, 0, 1.0f});
    }
    return TRUE;
}
