/*
 * Shows what the hero can do with a controlled area and with an area applied for, and turns the
 * buttons into posted commands. Refresh rebuilds the whole state from the luckarea helpers, and
 * runs when the window is shown and when one of the two registered record events arrives. The
 * handlers keep no state of their own: they ask the helpers again at each press, so they act on
 * the current records rather than on what was last drawn.
 */
#include "ui/organisation/DlgLuckAreaControl.h"

#include <initializer_list>
#include <utility>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/LuckTerraMgr.h"
#include "platform/ui/Messages.h"
#include "ui/organisation/LuckAreaWindows.h"
#include "ui/system/ConfirmRequests.h"

namespace {

constexpr int kEventUseRecord = 18, kEventOwnRecord = 19;
constexpr DWORD kTextIntro = 300294, kTextApplyIntro = 300295, kTextControlled = 300296;
constexpr DWORD kTextApplied = 300297, kTextInUse = 300298, kTextAlreadyUsing = 300299;
constexpr DWORD kTextLocked = 300300, kTextUseConfirm = 300301;
constexpr DWORD kCmdUse = 4250, kCmdQuit = 4251, kCmdMembers = 4252, kCmdApply = 898, kCmdInvite = 899;

using luckarea::UseName;
using luckarea::UseValue;

// Formats into a local buffer and returns a copy as a string. Callers pass its c_str() straight
// on, which is valid because the temporary lives until the end of that full call.
std::string UseText(DWORD idText, std::initializer_list<GameTextArg> args) {
    char szText[128] = "";
    FormatGameText(szText, sizeof szText, GameText(idText), args);
    return szText;
}

}  // namespace

// Both events are registered here because OnEvent redraws the window for these two numbers.
CDlgLuckAreaControl::CDlgLuckAreaControl() : CKvDialog(IDD) {
    RegisterEvent(kEventUseRecord);
    RegisterEvent(kEventOwnRecord);
}

void CDlgLuckAreaControl::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    const std::pair<int, CJxCtrl*> aCtrl[] = {
        {IDC_CONTROLLED, &m_staControlled}, {IDC_INTRO, &m_staIntro},   {IDC_APPLIED, &m_staApplied},
        {IDC_APPLY_INTRO, &m_staApplyIntro}, {IDC_MEMBERS, &m_btnMembers}, {IDC_USE, &m_btnUse},
        {IDC_INVITE, &m_btnInvite},         {IDC_QUIT, &m_btnQuit},     {IDC_APPLY, &m_btnApply},
        {IDC_HELP, &m_btnHelp},             {IDC_CLOSE, &m_btnClose}};
    for (const auto& ctrl : aCtrl) DDX_Control(pDX, ctrl.first, *ctrl.second);
}

void CDlgLuckAreaControl::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_MEMBERS, &CDlgLuckAreaControl::OnMembers);
    PushMsgMap(WM_COMMAND, IDC_USE, &CDlgLuckAreaControl::OnUse);
    PushMsgMap(WM_COMMAND, IDC_INVITE, &CDlgLuckAreaControl::OnInvite);
    PushMsgMap(WM_COMMAND, IDC_APPLY, &CDlgLuckAreaControl::OnApply);
    PushMsgMap(WM_COMMAND, IDC_QUIT, &CDlgLuckAreaControl::OnQuit);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgLuckAreaControl::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staControlled, &m_staIntro, &m_staApplied, &m_staApplyIntro,
                                                      &m_btnMembers, &m_btnUse, &m_btnInvite, &m_btnQuit, &m_btnApply,
                                                      &m_btnHelp, &m_btnClose})
        AddCtrl(p);
    m_staIntro.SetWindowTextA(GameText(kTextIntro));
    m_staApplyIntro.SetWindowTextA(GameText(kTextApplyIntro));
    return TRUE;
}

// Hides every control that depends on the records, then shows those that fit. With neither area
// only apply appears. A controlled area adds its text, invite, members and use; an area applied
// for adds its text and quit. If that area is already in use, use goes away again and apply comes
// back.
void CDlgLuckAreaControl::Refresh() {
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staControlled, &m_staApplied, &m_btnMembers, &m_btnUse,
                                                      &m_btnQuit, &m_btnInvite, &m_btnApply})
        p->ShowWindow(SW_HIDE);
    if (const LuckTerraInfo* pControlled = luckarea::ControlledArea()) {
        const LuckTerraInfo& c = *pControlled;
        m_btnInvite.ShowWindow(SW_SHOW);
        m_btnMembers.ShowWindow(SW_SHOW);
        m_staControlled.ShowWindow(SW_SHOW);
        m_staControlled.SetWindowTextA(UseText(kTextControlled, {UseName(c, 2), UseValue(c, 1), UseValue(c, 2),
                                                                  UseValue(c, 5), UseName(c, 1), UseValue(c, 4),
                                                                  UseValue(c, 3)})
                                           .c_str());
        m_btnUse.ShowWindow(SW_SHOW);
    }
    const LuckTerraInfo* pApplied = luckarea::AppliedArea();
    if (!pApplied) {
        m_btnApply.ShowWindow(SW_SHOW);
        return;
    }
    const LuckTerraInfo& a = *pApplied;
    const bool bInUse = luckarea::IsUsingArea();
    // This has to follow the controlled block above, which may just have shown the use button that
    // is hidden here.
    if (bInUse) {
        m_btnUse.ShowWindow(SW_HIDE);
        m_btnApply.ShowWindow(SW_SHOW);
    }
    m_btnQuit.ShowWindow(SW_SHOW);
    m_staApplied.ShowWindow(SW_SHOW);
    if (bInUse)
        m_staApplied.SetWindowTextA(
            UseText(kTextInUse, {UseName(a, 2), UseValue(a, 1), UseValue(a, 2), UseName(a, 1), UseValue(a, 5)}).c_str());
    else
        m_staApplied.SetWindowTextA(UseText(kTextApplied, {UseName(a, 3), UseName(a, 2), UseValue(a, 1),
                                                           UseValue(a, 2), UseName(a, 1), UseValue(a, 5)})
                                        .c_str());
}

// Returns true after telling the player about the lock, so a handler only has to stop. OnUse and
// OnInvite call it first; the other buttons work regardless of the lock. The area's name is left
// blank if no controlled area is found.
bool CDlgLuckAreaControl::RefusedWhileLocked() {
    if (!luckarea::IsControlLocked()) return false;
    const LuckTerraInfo* pControlled = luckarea::ControlledArea();
    ShowMsgBox(UseText(kTextLocked, {pControlled ? UseName(*pControlled, 1) : ""}).c_str());
    return true;
}

void CDlgLuckAreaControl::OnMembers() {
    GetLuckTerraMgr()->SendRequest8(0);
    PostCmd(kCmdMembers, 0);
}

void CDlgLuckAreaControl::OnUse() {
    if (RefusedWhileLocked()) return;
    const LuckTerraInfo* pControlled = luckarea::ControlledArea();
    const LuckTerraInfo* pApplied = luckarea::AppliedArea();
    // The question compares value 5 of both areas, applied one first, so it is asked only when
    // both records exist. The box is given the same command that is posted directly when no
    // question is needed.
    if (luckarea::NeedsUseConfirm() && pControlled && pApplied) {
        ShowConfirmBox(kCmdUse, UseText(kTextUseConfirm, {UseValue(*pApplied, 5), UseValue(*pControlled, 5)}).c_str());
        return;
    }
    PostCmd(kCmdUse, 0);
}

void CDlgLuckAreaControl::OnInvite() {
    if (RefusedWhileLocked()) return;
    PostCmd(kCmdInvite, 0);
}

void CDlgLuckAreaControl::OnApply() {
    // Refresh shows the apply button even while an area is in use, so a press in that state ends
    // in a message instead of the command.
    if (luckarea::IsUsingArea()) {
        ShowMsgBox(GameText(kTextAlreadyUsing));
        return;
    }
    PostCmd(kCmdApply, 0);
}

void CDlgLuckAreaControl::OnQuit() { PostCmd(kCmdQuit, 0); }

BOOL CDlgLuckAreaControl::OnEvent(int nEvent) {
    // The base class sees the event first and its result is returned unchanged, whether or not the
    // window refreshes.
    const BOOL bHandled = CKvDialog::OnEvent(nEvent);
    if (nEvent == kEventUseRecord || nEvent == kEventOwnRecord) Refresh();
    return bHandled;
}

LRESULT CDlgLuckAreaControl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A nonzero wParam means the window is being shown; hiding it needs no refresh.
    if (message == WM_SHOWWINDOW && wParam) Refresh();
    return CKvDialog::WindowProc(message, wParam, lParam);
}
