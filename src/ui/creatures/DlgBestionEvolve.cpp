#include "ui/creatures/DlgBestionEvolve.h"

#include <initializer_list>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "gui/KvImage.h"
#include "chat/ChatMsgManager.h"
#include "chat/NormalMsgBox.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "platform/ui/Input.h"
#include "platform/ui/MessageBox.h"
#include "base/PostCmd.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellDlg.h"
#include "ui/creatures/BestionValues.h"

namespace bestion_evolve {

namespace bv = bestion;

constexpr int kChannel = 2005;
constexpr DWORD kRed = 0xFF0000;
constexpr DWORD kRegionCreatureGround = 128;

void Line(DWORD idText) { g_objChatMsgManager.AddMsgById(static_cast<int>(idText), kChannel, kRed, 0, 0, 0); }
// A required number of whole stars from a text, with its default.
int RequiredStars(DWORD idText, int nDefault, int nFloor) {
    const int n = GameTextNumber(idText);
    return n >= nFloor ? n : nDefault;
}
int WholeStars(const CItem& item) {
    const int nStar = bv::StarScore(item);
    return nStar > 999 ? nStar / 1000 : 0;
}

}  // namespace bestion_evolve

namespace ev = bestion_evolve;

void CDlgBestionEvolve::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FRAME, m_imgFrame);
    DDX_Control(pDX, IDC_RESULT, m_imgResult);
    DDX_Control(pDX, IDC_NAME, m_staName);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_EVOLVE, m_btnEvolve);
    DDX_Control(pDX, IDC_VIEW, m_btnView);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgBestionEvolve::PreSetParam() {
    CKvDialog::PreSetParam();
    m_imgFrame.SetIconStyle("PetVrBg", 2, -1, nullptr);
    m_imgResult.SetIconStyle("PetVrBg", 2, -1, nullptr);
}

void CDlgBestionEvolve::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_EVOLVE, &CDlgBestionEvolve::OnBtnEvolve);
    PushMsgMap(WM_COMMAND, IDC_VIEW, &CDlgBestionEvolve::OnBtnView);
    PushMsgMap(WM_COMMAND, IDC_CANCEL, &CDlgBestionEvolve::OnBtnCancel);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgBestionEvolve::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_imgFrame, &m_imgResult, &m_staName, &m_staTitle, &m_btnEvolve,
                                                       &m_btnView, &m_btnCancel, &m_btnClose, &m_btnHelp})
        AddCtrl(p, 1);
    m_staTitle.SetWindowTextA(GameText(50130));
    m_imgResult.EnableWindow(FALSE);
    RECT rcDlg, rc;
    GetWindowRect(&rcDlg);
    m_imgFrame.GetWindowRect(&rc);
    m_ptFrame = POINT{rc.left - rcDlg.left, rc.top - rcDlg.top};
    m_imgResult.GetWindowRect(&rc);
    m_ptResult = POINT{rc.left - rcDlg.left, rc.top - rcDlg.top};
    return TRUE;
}

LRESULT CDlgBestionEvolve::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam) {
        m_idBestion = 0;
        m_idLockedType = m_idResultType = 0;
        m_bView = FALSE;
        m_roleBestion.ResetLook();
        m_roleResult.ResetLook();
        m_staName.SetWindowTextA("");
        m_btnEvolve.ShowWindow(SW_SHOW);
        m_btnEvolve.EnableWindow(FALSE);
        m_btnCancel.ShowWindow(SW_SHOW);
    } else if (message == WM_COMMAND) {
        if (LOWORD(wParam) == IDOK) return 1;
        if (LOWORD(wParam) == IDCANCEL) {
            ShowWindow(SW_HIDE);
            return 1;
        }
    } else if (message == WM_MY_MESSAGE && wParam == 516) {
        if (m_imgFrame.HasIcon() && !g_bHoldingIcon && m_idBestion != 0) {
            HideActions();
            m_idBestion = 0;
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgBestionEvolve::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONDOWN && IsWindowVisible() && IsCursorInWindow(&m_imgFrame) && g_bHoldingIcon) {
        if (m_idLockedType == 0 && m_idBestion != 0)
            Place(m_idBestion, TRUE);
        else if (m_idLockedType == 0)
            ev::Line(10819);
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

DWORD CDlgBestionEvolve::CheckBestion(const CItem& item) const {
    if (bestion::IsDead(item)) return 10803;
    const int nStage = bestion::Stage(item);
    const int nStars = ev::WholeStars(item);
    if (m_nKind == 1) {
        const int nRequired = ev::RequiredStars(290180, 10, 1);
        if (nStage == 0 && nStars < nRequired) return 10804;
        if (nStage == 1) return 10805;
        if (nStage == 2 || nStage == 5 || nStage == 8) return 10807;
    } else if (m_nKind == 2) {
        if (nStage == 0) return 290191;
        if (nStage == 2 || nStage == 5 || nStage == 8) return 290190;
        if (nStars < ev::RequiredStars(290181, 35, 1)) return 290192;
    }
    return 0;
}

void CDlgBestionEvolve::SetCandidate(DWORD idItem) {
    if (m_idLockedType == 0 && g_objHero.FindItem(idItem, 1)) m_idBestion = idItem;
}

void CDlgBestionEvolve::PlaceBestion(DWORD idItem) { Place(idItem, FALSE); }

void CDlgBestionEvolve::Place(DWORD idItem, BOOL bByClick) {
    if (m_idLockedType != 0) return;
    CItem* pItem = g_objHero.FindItem(idItem, 1);
    if (!pItem) return;
    m_idBestion = idItem;
    const DWORD idRefusal = CheckBestion(*pItem);
    if (idRefusal == 290192) {
        char szText[256] = "";
        FormatGameText(szText, sizeof szText, GameText(290192), {ev::RequiredStars(290181, 35, 1)});
        g_objChatMsgManager.AddMsg(szText, ev::kChannel, ev::kRed, 0, 0, 0);
    } else if (idRefusal != 0) {
        ev::Line(idRefusal);
    }
    if (idRefusal == 0) {
        m_idResultType = pItem->GetTypeID() + 1;
        m_idLockedType = pItem->GetTypeID();
        m_staName.SetWindowTextA(pItem->GetName());
        m_btnEvolve.ShowWindow(SW_SHOW);
        m_btnEvolve.EnableWindow(TRUE);
        m_btnCancel.ShowWindow(SW_SHOW);
    } else {
        m_idBestion = 0;
    }
    PostCmd(19, 60);
    PostCmd(1003, 0);
    if (bByClick) PostCmd(275, idItem);
}

void CDlgBestionEvolve::OnBtnEvolve() {
    CHero& hero = g_objHero;
    CGameMap* pMap = GetGameMap();
    if (m_idBestion != 0 && pMap && pMap->TestRegionType(hero.GetPosX(), hero.GetPosY(), ev::kRegionCreatureGround) &&
        !hero.GetPetByItemId(m_idBestion))
        hero.CallOutPetChecked(m_idBestion);
    if (m_idLockedType == 0 || m_idResultType == 0) return;
    const CPlayer* pRole = hero.FindPetRoleByItemId(m_idBestion, 0);
    if (pRole && !pRole->TestStatusBit65()) hero.RequestEvolve(m_idBestion, m_nKind);
}

void CDlgBestionEvolve::OnEvolved() {
    if (m_idLockedType != 0 && m_idBestion != 0) {
        if (const CItem* pItem = g_objHero.FindItem(m_idBestion, 1)) {
            m_roleBestion.ResetLook();
            char szText[256] = "";
            FormatGameText(szText, sizeof szText, GameText(10820), {pItem->GetName()});
            g_objChatMsgManager.AddMsg(szText, ev::kChannel, ev::kRed, 0, 0, 0);
            m_idLockedType = pItem->GetTypeID();
            HideActions();
        }
    }
    m_idResultType = 0;
}

void CDlgBestionEvolve::HideActions() {
    m_btnEvolve.ShowWindow(SW_HIDE);
    m_btnCancel.ShowWindow(SW_HIDE);
    m_staName.SetWindowTextA("");
}

void CDlgBestionEvolve::OnBtnCancel() {
    HideActions();
    ShowWindow(SW_HIDE);
}

BOOL CDlgBestionEvolve::Show() {
    CKvDialog::Show();
    if (!IsWindowVisible()) return TRUE;
    RECT rc;
    GetWindowRect(&rc);
    if (m_idLockedType != 0)
        m_roleBestion.SetPetLook(DSimpleRole{static_cast<int>(m_idLockedType % 100000), rc.left + m_ptFrame.x,
                                             rc.top + m_ptFrame.y, 0, 0, 0, 1.0f});
    if (m_bView && m_idResultType != 0)
        m_roleResult.SetPetLook(DSimpleRole{static_cast<int>(m_idResultType % 100000), rc.left + m_ptResult.x,
                                            rc.top + m_ptResult.y, 0, 0, 0, 1.0f});
    return TRUE;
}

void CDlgBestionEvolve::ShowFlyTip() {
    CKvDialog::ShowFlyTip();
    if (m_nKind != 2 || !m_btnEvolve.IsWindowVisible() || m_btnEvolve.IsWindowEnabled() || !IsCursorInWindow(&m_btnEvolve))
        return;
    RECT rc;
    m_btnEvolve.GetWindowRect(&rc);
    ShowNormalMsgBox(GameText(290182), rc.left, rc.top, 12, 0xFFFFFF, 0);
}
