/*
 * Lets the player step through the forms and hairs on offer for the hero, shows the choice as a
 * turning figure and sends it to the server. Init fills both lists and has to succeed before the
 * arrows do anything, since Step returns on an empty list. Each arrow command goes through Step,
 * which changes one value and hands both to the figure. Show draws a frame: the base dialog, the
 * soul's effects, then the figure at the angle TurnFigure has added up. OK sends the two current
 * values and hides the window.
 */
#include "ui/character/DlgSoulFormPreview.h"

#include <cstdio>

#include "base/GameTextFormat.h"
#include "chat/ChatMsgManager.h"
#include "chat/NormalMsgBox.h"
#include "hero/Hero.h"
#include "ui/character/PreviewTurn.h"
#include "platform/data/ClientData.h"

namespace {

constexpr DWORD kTextTitle = 260120;
constexpr DWORD kTextFigureTip = 240137;

// Writes a position counted from 1 and the list's size, so the second of five entries reads "2/5".
void ShowPosition(CKvStatic& sta, int nIndex, size_t nCount) {
    char szText[32];
    std::snprintf(szText, sizeof szText, "%d/%d", nIndex, static_cast<int>(nCount));
    sta.SetWindowTextA(szText);
}

}  // namespace

CDlgSoulFormPreview::CDlgSoulFormPreview(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgSoulFormPreview::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_FIGURE, m_staFigure);
    DDX_Control(pDX, IDC_CAPTION, m_staCaption);
    DDX_Control(pDX, IDC_FORM_TEXT, m_staForm);
    DDX_Control(pDX, IDC_HAIR_TEXT, m_staHair);
    DDX_Control(pDX, IDC_FORM_PREV, m_btnFormPrev);
    DDX_Control(pDX, IDC_FORM_NEXT, m_btnFormNext);
    DDX_Control(pDX, IDC_HAIR_PREV, m_btnHairPrev);
    DDX_Control(pDX, IDC_HAIR_NEXT, m_btnHairNext);
    DDX_Control(pDX, IDC_TURN_LEFT, m_btnTurnLeft);
    DDX_Control(pDX, IDC_TURN_RIGHT, m_btnTurnRight);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_UNUSED_OK, m_btnUnusedOk);
}

void CDlgSoulFormPreview::MessageMap() {
    CKvDialog::MessageMap();
    // Each arrow passes its own list, position, value and label by reference, so one Step serves
    // both choices. The turn buttons have no command here, because TurnFigure reads whether the
    // cursor is over them.
    PushMsgMap(WM_COMMAND, IDC_HAIR_PREV, [this] { Step(m_vecHair, m_nHairIndex, m_nHair, m_staHair, -1); });
    PushMsgMap(WM_COMMAND, IDC_HAIR_NEXT, [this] { Step(m_vecHair, m_nHairIndex, m_nHair, m_staHair, 1); });
    PushMsgMap(WM_COMMAND, IDC_FORM_PREV, [this] { Step(m_vecForm, m_nFormIndex, m_nForm, m_staForm, -1); });
    PushMsgMap(WM_COMMAND, IDC_FORM_NEXT, [this] { Step(m_vecForm, m_nFormIndex, m_nForm, m_staForm, 1); });
    PushMsgMap(WM_COMMAND, IDC_OK, [this] { OnBtnOk(); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_HELP, [] {});
}

BOOL CDlgSoulFormPreview::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvStatic* pSta : {&m_staTitle, &m_staFigure, &m_staCaption, &m_staForm, &m_staHair}) AddCtrl(pSta, FALSE);
    for (CKvButton* pBtn : {&m_btnFormPrev, &m_btnFormNext, &m_btnHairPrev, &m_btnHairNext, &m_btnTurnLeft,
                            &m_btnTurnRight, &m_btnOk, &m_btnClose, &m_btnHelp})
        AddCtrl(pBtn);
    // The control with id 1 is bound but not added with the others; hidden and disabled, it can be
    // neither seen nor pressed.
    m_btnUnusedOk.ShowWindow(SW_HIDE);
    m_btnUnusedOk.EnableWindow(FALSE);
    m_staTitle.SetWindowTextA(GameText(kTextTitle));
    return TRUE;
}

void CDlgSoulFormPreview::Init() {
    CHero& hero = g_objHero;
    IClientDataMgr* pData = QueryClientDataMgr();
    const platform::data::CSoulFormInfo* pRecord =
        pData ? pData->QuerySoulFormData()->Find(static_cast<int>(hero.GetProfession()), static_cast<int>(hero.m_ucSex))
              : nullptr;
    // Both lists must hold an entry, as front() is called on each below. On failure no member has
    // been changed yet, so an earlier choice stays in place while the window hides.
    if (!pRecord || pRecord->vecForm.empty() || pRecord->vecHair.empty()) {
        GetChatMsgManager().AddMsg("Init holyspirit fail", 2005, 0xFF0000, 0, 0, 0);
        ShowWindow(SW_HIDE);
        return;
    }
    m_effects.Clear();
    // Professions 10 and 20 get the "xian" pair of effects, all others the "mo" pair.
    const bool bImmortal = hero.GetProfession() == 10 || hero.GetProfession() == 20;
    m_effects.Add(bImmortal ? "xianbabyback" : "mobabyback");
    m_effects.Add(bImmortal ? "xianbabyform" : "mobabyform");
    m_vecForm = pRecord->vecForm;
    m_vecHair = pRecord->vecHair;
    m_nForm = m_vecForm.front();
    m_nHair = m_vecHair.front();
    m_dummy.SetAppearance(static_cast<int>(m_nForm), static_cast<int>(m_nHair), 0, 0, 0);
    // Positions count from 1 and must agree with the front() entries just taken.
    m_nFormIndex = 1;
    m_nHairIndex = 1;
    ShowPosition(m_staForm, 1, m_vecForm.size());
    ShowPosition(m_staHair, 1, m_vecHair.size());
}

// Moves the position and wraps at both ends: with 5 entries, +1 from 5 gives 6 and becomes 1,
// while -1 from 1 gives 0 and becomes 5.
void CDlgSoulFormPreview::Step(std::vector<DWORD>& vecList, int& nIndex, DWORD& nValue, CKvStatic& staText, int nStep) {
    if (vecList.empty()) return;
    const int nCount = static_cast<int>(vecList.size());
    nIndex += nStep;
    if (nIndex > nCount) nIndex = 1;
    if (nIndex < 1) nIndex = nCount;
    ShowPosition(staText, nIndex, vecList.size());
    // nValue is m_nForm or m_nHair itself, so it has to be written before SetAppearance reads
    // both.
    nValue = vecList[static_cast<size_t>(nIndex - 1)];
    m_dummy.SetAppearance(static_cast<int>(m_nForm), static_cast<int>(m_nHair), 0, 0, 0);
}

void CDlgSoulFormPreview::OnBtnOk() {
    g_objHero.SendSoulForm(m_nHair, m_nForm);
    ShowWindow(SW_HIDE);
}

LRESULT CDlgSoulFormPreview::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // wParam is not looked at, so the angle and the tick start over on showing and on hiding
    // alike.
    if (message == WM_SHOWWINDOW) {
        m_fAngle = 0.0F;
        m_dwLastTick = 0;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// Holding the cursor over a turn button is enough to turn the figure; no click is needed.
void CDlgSoulFormPreview::TurnFigure() {
    m_fAngle += PreviewTurnStep(m_dwLastTick, m_btnTurnLeft.m_bMouseOver, m_btnTurnRight.m_bMouseOver);
}

BOOL CDlgSoulFormPreview::Show() {
    const BOOL bShown = CKvDialog::Show();
    if (!bShown) return bShown;
    RECT rc{};
    m_staFigure.GetWindowRect(&rc);
    // The figure is anchored at the middle of its frame's bottom edge: a frame from 100 to 300
    // gives x = 200.
    const int x = (rc.left + rc.right) / 2;
    const int y = rc.bottom;
    // The soul's effects stand at the figure.
    m_effects.Process();
    m_effects.Show(x, y);
    TurnFigure();
    // At 110 percent the figure stands inside its frame.
    m_dummy.Show(x, y, 110, -35, static_cast<int>(m_fAngle), TRUE);
    if (m_staFigure.m_bMouseOver) ShowNormalMsgBox(GameText(kTextFigureTip), x, rc.top, 20, static_cast<DWORD>(-1), 0);
    return bShown;
}
