/*
 * Hosts the character window's pages as child dialogs and keeps one of them up, with m_ucPage as
 * the record of which. Changing page means hiding the old child and releasing its button while
 * m_ucPage still names it, then storing the new number and showing the new child. Show repeats the
 * current page's display at each draw, which is also how a page appears after an opening has
 * hidden them all. Commands from the pages are passed on to the main window, and hiding the frame
 * resets the buttons for the next opening.
 */
#include "ui/character/DlgRoleFrame.h"

#include <cstdio>
#include <cstring>

#include "base/GameTextFormat.h"
#include "platform/data/RoleData.h"
#include "base/PostCmd.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "social/Tutor.h"
#include "ui/character/DlgSetupHotkey.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "views/MonsterFace.h"

namespace {

// The page buttons' tips: their text and the hot-key function that reaches the page.
constexpr DWORD kTipEquip = 310222, kTipAttribute = 10741, kTipSkill = 10745, kTipStatistics = 10738;
// SetPageTip turns these into the key text shown after the tip. Statistics has no such number, so
// Show sets its tip directly.
constexpr int kFunctionEquip = 2, kFunctionAttribute = 1, kFunctionSkill = 7;

// What the frame tells the main window.
constexpr DWORD kCmdLeaveBagPairing = 28, kDataLeaveBagPairing = 4;
constexpr DWORD kCmdHideDocked = 229, kDataHideDocked = 3;
constexpr DWORD kCmdHideBattlePowerOther = 287;
constexpr DWORD kCmdOpenEquip = 307, kCmdOpenSkill = 308;
// The hold protocol's drop: the frame lets its children speak it themselves.
constexpr DWORD kCmdHoldDrop = 19;

// The tutorial's actions of a closed character window.
constexpr int kActionFrameHidden = 20, kActionFrameClosed = 13, kCountFrameClosed = 11;

}  // namespace

CDlgRoleFrame::CDlgRoleFrame(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgRoleFrame::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_IDLE, m_btnIdle);
    DDX_Control(pDX, IDC_SKILL, m_chkSkill);
    DDX_Control(pDX, IDC_ATTRIBUTE, m_chkAttribute);
    DDX_Control(pDX, IDC_EQUIP, m_chkEquip);
    DDX_Control(pDX, IDC_STATISTICS, m_chkStatistics);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgRoleFrame::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgRoleFrame::OnBtnClose);
    PushMsgMap(WM_COMMAND, IDC_EQUIP, &CDlgRoleFrame::OnBtnEquip);
    PushMsgMap(WM_COMMAND, IDC_ATTRIBUTE, &CDlgRoleFrame::OnBtnAttribute);
    PushMsgMap(WM_COMMAND, IDC_SKILL, &CDlgRoleFrame::OnBtnSkill);
    PushMsgMap(WM_COMMAND, IDC_STATISTICS, &CDlgRoleFrame::OnBtnStatistics);
    PushMsgMap(WM_COMMAND, IDC_IDLE, [] {});
}

BOOL CDlgRoleFrame::OnInitDialog() {
    AddCtrl(&m_btnClose);
    AddCtrl(&m_btnIdle);
    AddCtrl(&m_chkEquip);
    AddCtrl(&m_chkAttribute);
    AddCtrl(&m_chkSkill);
    AddCtrl(&m_chkStatistics);
    AddCtrl(&m_staTitle);
    // Show checks this before it touches the skill tabs, so they are left alone until the controls
    // have been added.
    m_bInit = TRUE;
    return TRUE;
}

// The number is cut to a byte, the width of m_ucPage. A page without a case gives null, which
// ShowPage and HidePage take as nothing to do.
CKvDialog* CDlgRoleFrame::GetPageChild(int nPage) {
    switch (static_cast<BYTE>(nPage)) {
    case PAGE_EQUIP: return &m_dlgRoleEquip;
    case PAGE_ATTRIBUTE: return &m_dlgRoleDetail;
    case PAGE_SKILL: return &m_dlgSkillTabs;
    case PAGE_STATISTICS: return &m_dlgKillStatistics;
    default: return nullptr;
    }
}

// Has to cover the same pages as GetPageChild, or a page could be shown without its button
// following.
CKvCheck* CDlgRoleFrame::GetPageButton(int nPage) {
    switch (static_cast<BYTE>(nPage)) {
    case PAGE_EQUIP: return &m_chkEquip;
    case PAGE_ATTRIBUTE: return &m_chkAttribute;
    case PAGE_SKILL: return &m_chkSkill;
    case PAGE_STATISTICS: return &m_chkStatistics;
    default: return nullptr;
    }
}

// Neither hides the previous page nor changes m_ucPage; the caller does both. It must stay cheap
// to repeat, as Show calls it at every draw.
void CDlgRoleFrame::ShowPage(int nPage) {
    CKvDialog* pChild = GetPageChild(nPage);
    if (!pChild) return;
    pChild->ShowWindow(SW_SHOW);
    switch (static_cast<BYTE>(nPage)) {
    case PAGE_EQUIP: SetTitlePicture("RoleInfo_EquipTitle"); break;
    case PAGE_ATTRIBUTE: SetTitlePicture("RoleInfo_AttributeTitle"); break;
    case PAGE_STATISTICS: SetTitlePicture("RoleInfo_StatisticalTitle"); break;
    default: break;  // the skill tabs name their page themselves
    }
}

void CDlgRoleFrame::HidePage(int nPage) {
    if (CKvDialog* pChild = GetPageChild(nPage)) pChild->ShowWindow(SW_HIDE);
}

// Works on the button of m_ucPage, so it has to run before that is given the new page.
void CDlgRoleFrame::UncheckPageButton() {
    if (CKvCheck* pChk = GetPageButton(m_ucPage)) pChk->SetChecked(0);
}

// Opens the page without a click, so the button is pressed here by hand. It also holds when this
// page is already up: it is hidden and released, then shown and pressed again.
void CDlgRoleFrame::OpenAttributePage() {
    HidePage(m_ucPage);
    UncheckPageButton();
    m_ucPage = PAGE_ATTRIBUTE;
    ShowPage(PAGE_ATTRIBUTE);
    m_chkAttribute.SetChecked(1);
    PostCmd(kCmdLeaveBagPairing, kDataLeaveBagPairing);
}

void CDlgRoleFrame::SetTitlePicture(const char* pszName) {
    // The title picture changes only with the page; unchanged it is left alone.
    const char* pszOld = m_staTitle.GetBackGroundAni();
    // Compares the characters, not the pointers. If either name is null the test is passed over
    // and the picture is set.
    if (pszName && pszOld && std::strcmp(pszOld, pszName) == 0) return;
    m_staTitle.SetBackGroundAni(pszName);
}

void CDlgRoleFrame::OnPageButton(CKvCheck& chk, int nPage, BOOL bTellMain) {
    // The click has already toggled the button: released means it was the current page.
    if (chk.GetCheckValue()) {
        // The hide and the release below both read the old m_ucPage, so the new number is stored
        // only after them.
        HidePage(m_ucPage);
        UncheckPageButton();
        m_ucPage = static_cast<BYTE>(nPage);
        ShowPage(nPage);
        chk.SetChecked(1);
    } else {
        // Presses the current page's button back down, so one page stays chosen as with radio
        // buttons.
        chk.SetChecked(1);
    }
    if (bTellMain) PostCmd(kCmdLeaveBagPairing, kDataLeaveBagPairing);
}

void CDlgRoleFrame::OnBtnStatistics() {
    // Released by the click means this page was already up: it is pressed again and nothing is
    // asked for.
    if (!m_chkStatistics.GetCheckValue()) {
        m_chkStatistics.SetChecked(1);
        return;
    }
    // The page switches once the statistics have arrived (command 1209).
    UncheckPageButton();
    // m_ucPage still names the old page, which stays on show until the answer comes. Without a
    // monster face object no query is sent.
    if (CMonsterFace* pFace = GetMonsterFace()) pFace->SendFaceQuery(0, 1);
}

void CDlgRoleFrame::OnBtnClose() {
    const char* pszSound = m_ucPage == PAGE_EQUIP       ? "sound/10104.wav"
                           : m_ucPage == PAGE_ATTRIBUTE ? "sound/10106.wav"
                           : m_ucPage == PAGE_SKILL     ? "sound/10117.wav"
                                                        : nullptr;
    // A page with no sound of its own, such as statistics, closes silently.
    if (pszSound)
        if (IRoleData* pData = RoleDataQuery()) pData->PlaySound(pszSound);
    PostCmd(kCmdLeaveBagPairing, kDataLeaveBagPairing);
    PostCmd(kCmdHideBattlePowerOther, 0);
    // Hiding leads to WM_SHOWWINDOW, which hides the child and releases the buttons, so neither is
    // done here.
    ShowWindow(SW_HIDE);
    CBeginnerTaskManager& tutorial = GetBeginnerTaskManager();
    tutorial.OnKindEvent(kActionFrameHidden);
    tutorial.OnKindEvent(kActionFrameClosed);
    tutorial.AdvanceOnKind(kCountFrameClosed);
}

void CDlgRoleFrame::SetPageTip(CKvCheck& chk, DWORD idText, int nFunction) {
    char szKey[64];
    // The key is looked up at each call, so a changed hot key reaches the tip at the next draw.
    GetHotKeyTextForCommand(nFunction, szKey, sizeof szKey);
    char szTip[256];
    const char* pszText = GameText(idText);
    // With the text "Skills" and the key "K" the tip reads "Skills(K)"; without a key the brackets
    // are left out too.
    if (szKey[0])
        std::snprintf(szTip, sizeof szTip, "%s(%s)", pszText, szKey);
    else
        std::snprintf(szTip, sizeof szTip, "%s", pszText);
    // Set only when it changed, so that an unchanged tip costs nothing per frame.
    if (chk.GetTipText() != szTip) chk.SetTipShow(szTip, 0xFFFFFFFF, nullptr);
}

BOOL CDlgRoleFrame::Show() {
    if (CJxDialog::Show()) {
        SetPageTip(m_chkEquip, kTipEquip, kFunctionEquip);
        SetPageTip(m_chkAttribute, kTipAttribute, kFunctionAttribute);
        SetPageTip(m_chkSkill, kTipSkill, kFunctionSkill);
        if (m_chkStatistics.GetTipText() != GameText(kTipStatistics))
            m_chkStatistics.SetTipShow(GameText(kTipStatistics), 0xFFFFFFFF, nullptr);
        // This brings the page up after WM_SHOWWINDOW has hidden all the children, so m_ucPage
        // must name the wanted page by then.
        ShowPage(m_ucPage);
    }
    // The skill tabs belong to two page numbers, so their visibility is settled here for both, and
    // they are hidden on any other page.
    if (m_bInit && IsWindowVisible())
        m_dlgSkillTabs.ShowWindow(m_ucPage == PAGE_SKILL || m_ucPage == PAGE_SKILL_TABS ? SW_SHOW : SW_HIDE);
    return TRUE;
}

LRESULT CDlgRoleFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SHOWWINDOW:
        if (wParam) {
            if (ITutor* pTutor = GetTutor()) pTutor->SendTutorAction107();
            // Emptied on opening, so that the comparisons in Show find a difference and set all
            // four tips anew.
            for (CKvCheck* pChk : {&m_chkEquip, &m_chkAttribute, &m_chkSkill, &m_chkStatistics})
                pChk->SetTipShow("", 0xFFFFFFFF, nullptr);
            // All four are hidden whichever was last in use, so no child of an earlier page stays
            // beside the current one.
            for (CKvDialog* pChild : {static_cast<CKvDialog*>(&m_dlgRoleEquip), static_cast<CKvDialog*>(&m_dlgRoleDetail),
                                      static_cast<CKvDialog*>(&m_dlgKillStatistics),
                                      static_cast<CKvDialog*>(&m_dlgSkillTabs)})
                pChild->ShowWindow(SW_HIDE);
        } else {
            HidePage(m_ucPage);
            // Every page button goes up: the next opening presses the page it
            // opens on, and a button left pressed would not take its click.
            for (CKvCheck* pChk : {&m_chkEquip, &m_chkAttribute, &m_chkSkill, &m_chkStatistics}) pChk->SetChecked(0);
            PostCmd(kCmdHideDocked, kDataHideDocked);
            // Reported once for each time the flag was set, as it is cleared right after.
            if (m_bGuideNotify) GetBeginnerTaskManager().OnKindEvent(kActionFrameHidden);
            m_bGuideNotify = FALSE;
        }
        break;
    case WM_COMMAND:
        // Taken here so that Enter does not reach the base class; Escape below closes through
        // OnBtnClose, with its sound and tutorial reports.
        if (LOWORD(wParam) == IDOK) return 1;
        if (LOWORD(wParam) == IDCANCEL) {
            OnBtnClose();
            return 1;
        }
        break;
    case WM_MY_MESSAGE:
        // The pages' commands go on to the main window, all but the hold drop.
        if (wParam != kCmdHoldDrop) PostCmd(static_cast<DWORD>(wParam), static_cast<DWORD>(lParam));
        break;
    default: break;
    }
    // Messages that were acted on above still reach the base class, apart from the two commands
    // that return early.
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// Keeps only the page number, not whether the window was open; RestoreShowState relies on that
// number.
void CDlgRoleFrame::SaveShowState() { m_ucSavedPage = m_ucPage; }

// Reopens by asking the main window rather than showing the page itself. Only the equipment and
// skill pages have such a command, so with any other saved page nothing happens.
void CDlgRoleFrame::RestoreShowState() {
    if (m_ucSavedPage == PAGE_EQUIP)
        PostCmd(kCmdOpenEquip, 0);
    else if (m_ucSavedPage == PAGE_SKILL)
        PostCmd(kCmdOpenSkill, 0);
}
