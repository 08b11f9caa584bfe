/*
 * Collects a creature and a soul stone by item id and sends them to the hero as a revive or an
 * intensify request. Setters store the ids of picked-up items, and a click on a frame while an
 * icon is held checks the item against the mode and puts its icon there. Whether a frame is filled
 * is judged by its icon, not by the id. Hiding the window empties both frames, so OnConfirm sends
 * its request before it hides.
 */
#include "ui/creatures/DlgBestionRevive.h"

#include <initializer_list>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "gui/KvImage.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/data/DataAni.h"
#include "platform/data/RoleData.h"
#include "platform/ui/Input.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellDlg.h"

namespace bestion_revive {

void Line(DWORD idText) { g_objChatMsgManager.AddMsgById(static_cast<int>(idText), 2005, 0xFF0000, 0, 0, 0); }
void ReturnHeld() {
    CKvDialog::PostCmd(19, 60);
    CKvDialog::PostCmd(1003, 0);
}

}  // namespace bestion_revive

namespace rv = bestion_revive;

void CDlgBestionRevive::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_FACE, m_imgFace);
    DDX_Control(pDX, IDC_BESTION, m_imgBestion);
    DDX_Control(pDX, IDC_STONE, m_imgStone);
    DDX_Control(pDX, IDC_CONFIRM, m_btnConfirm);
    DDX_Control(pDX, IDC_CLOSE_LOW, m_btnCloseLow);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgBestionRevive::PreSetParam() {
    CKvDialog::PreSetParam();
    // The face gets no picture name here; Show draws it directly.
    m_imgFace.SetIconStyle(nullptr, 3, -1, nullptr);
    m_imgBestion.SetIconStyle(nullptr, 1, -1, "PublicSash50");
    m_imgStone.SetIconStyle(nullptr, 1, -1, "PublicSash50");
}

void CDlgBestionRevive::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CONFIRM, &CDlgBestionRevive::OnConfirm);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE_LOW, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgBestionRevive::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_staText, &m_imgFace, &m_imgBestion, &m_imgStone,
                                                       &m_btnConfirm, &m_btnCloseLow, &m_btnClose, &m_btnHelp})
        AddCtrl(p, 1);
    m_staText.SetMutiLine(TRUE);
    return TRUE;
}

// The mode decides which items the frames accept and which request OnConfirm sends. A value other
// than 0 or 1 is stored but changes no text, and OnClickStone then accepts no stone.
void CDlgBestionRevive::SetMode(int nMode) {
    m_nMode = nMode;
    if (nMode != MODE_REVIVE && nMode != MODE_INTENSIFY) return;
    const bool bRevive = nMode == MODE_REVIVE;
    m_staText.SetWindowTextA(GameText(bRevive ? 10697 : 10696));
    m_staTitle.SetWindowTextA(GameText(bRevive ? 61063 : 61062));
    m_btnConfirm.SetBackGroundAni(bRevive ? "PetRelife" : "PetIntensify");
}

LRESULT CDlgBestionRevive::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam) {
            // The face is looked up at each opening, and Show draws from the value found here.
            g_objHero.FindLookRecord(3, m_dwFace);
        } else {
            // Every way of closing ends here, so ids set before a hide do not survive it and must
            // be set again.
            m_idBestion = m_idStone = m_idStoneCandidate = 0;
            m_imgBestion.ClearIcon();
            m_imgStone.ClearIcon();
        }
    } else if (message == WM_COMMAND) {
        // Enter reaches a dialog as IDOK. It is swallowed, so it neither confirms nor reaches the
        // base class; Escape arrives as IDCANCEL and hides the window.
        if (LOWORD(wParam) == IDOK) return 1;
        if (LOWORD(wParam) == IDCANCEL) {
            ShowWindow(SW_HIDE);
            return 1;
        }
    } else if (message == WM_MY_MESSAGE) {
        // The frames' drags go on to the main window.
        if (wParam == 12) PostCmd(12, 0);
        if (wParam == 13) PostCmd(13, static_cast<DWORD>(lParam));
        if (wParam == 15) PostCmd(11, 71);
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgBestionRevive::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && IsWindowVisible()) {
        // A single click fills an empty frame and a double click empties a filled one. The first
        // press of a double click does no harm, because both click handlers return when the frame
        // has an icon.
        if (pMsg->message == WM_LBUTTONDOWN) {
            if (IsCursorInWindow(&m_imgBestion))
                OnClickBestion();
            else if (IsCursorInWindow(&m_imgStone))
                OnClickStone();
        } else if (pMsg->message == WM_LBUTTONDBLCLK) {
            if (IsCursorInWindow(&m_imgBestion) && m_imgBestion.HasIcon() && m_idBestion != 0) {
                m_imgBestion.ClearIcon();
                m_idBestion = 0;
            } else if (IsCursorInWindow(&m_imgStone) && m_imgStone.HasIcon() && m_idStone != 0) {
                m_imgStone.ClearIcon();
                // The candidate goes too, or the next click with any icon held would put the same
                // stone back.
                m_idStone = m_idStoneCandidate = 0;
            }
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

void CDlgBestionRevive::OnClickBestion() {
    if (!g_bHoldingIcon || m_imgBestion.HasIcon()) return;
    // With an empty frame and no creature remembered, the held icon is something else, so a hint
    // for the current mode is printed.
    if (m_idBestion != 0)
        PlaceBestion(m_idBestion);
    else
        rv::Line(m_nMode == MODE_REVIVE ? 10800 : 10801);
}

void CDlgBestionRevive::PlaceBestion(DWORD idItem) {
    CItem* pItem = g_objHero.FindItem(idItem, 1);
    // An item that is gone or not of use class 1 returns silently and stays held. The three
    // outcomes below, both refusals included, run ReturnHeld.
    if (!pItem || pItem->GetUseClass() != 1 || m_imgBestion.HasIcon()) return;
    const ItemPetInfo* pInfo = pItem->GetPetInfo();
    // Missing pet data counts as not dead: it is refused for a revive but accepted for
    // intensifying.
    if (m_nMode == MODE_REVIVE && (!pInfo || pInfo->dwDead == 0)) {
        rv::Line(10725);
        m_idBestion = 0;
    } else if (m_nMode == MODE_INTENSIFY && pInfo && pInfo->dwDead != 0) {
        rv::Line(10726);
        m_idBestion = 0;
    } else {
        m_imgBestion.ClearIcon();
        m_idBestion = idItem;
        m_imgBestion.SetIcon(nullptr, idItem, 0, 1, 0);
    }
    rv::ReturnHeld();
}

void CDlgBestionRevive::OnClickStone() {
    if (!g_bHoldingIcon || m_imgStone.HasIcon() || m_idStoneCandidate == 0) return;
    CItem* pItem = g_objHero.FindItem(m_idStoneCandidate, 1);
    if (!pItem) return;
    const bool bFits = m_nMode == MODE_REVIVE ? pItem->IsAliveSoulStone() != FALSE
                                              : m_nMode == MODE_INTENSIFY && pItem->IsImproveSoulStone();
    // A stone of the wrong kind is refused without a message and stays held.
    if (!bFits) {
        m_idStone = 0;
        return;
    }
    // Only this copy is sent by OnConfirm, so picking up another item later does not change the
    // stone in the frame.
    m_idStone = m_idStoneCandidate;
    m_imgStone.SetIcon(nullptr, m_idStone, 9, 1, 0);
    rv::ReturnHeld();
}

void CDlgBestionRevive::OnConfirm() {
    if (!m_imgStone.HasIcon()) return rv::Line(10622);
    if (!m_imgBestion.HasIcon()) return rv::Line(10623);
    if (m_nMode == MODE_REVIVE)
        g_objHero.RequestRevive(m_idBestion, m_idStone);
    else
        g_objHero.RequestIntensify(m_idBestion, m_idStone);
    // Must come after the request, because hiding zeroes both ids.
    ShowWindow(SW_HIDE);
}

BOOL CDlgBestionRevive::Show() {
    CKvDialog::Show();
    if (!IsWindowVisible()) return TRUE;
    IRoleData* pRole = RoleDataQuery();
    platform::data::IDataAni* pFace = pRole ? pRole->QueryAni70(m_dwFace, 1) : nullptr;
    if (!pFace) return TRUE;
    RECT rc;
    GetWindowRect(&rc);
    // The offset is taken from the window's current corner, so the face follows a dragged window:
    // a corner at 100, 200 draws it at 123, 232.
    pFace->ShowEx(0, rc.left + 23, rc.top + 32, nullptr, 90, 90, 255, 0);
    return TRUE;
}
