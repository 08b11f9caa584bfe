/*
 * Runs a prompt with one creature slot and two modes: a check whose results come back through the
 * hero, and a conversion paid in magic stones. Open shows the window and puts the mode back to 0,
 * so SetMode has to come after it and before SetBestion. SetBestion vets the creature, then sends
 * it for checking or looks up the cost, and ShowChecks later writes the hero's check points into
 * the lines. OnBtnOk acts on what these left in m_idBestion, m_nCost, m_bChecked and m_bAllPassed,
 * which Reset clears between creatures.
 */
#include "ui/creatures/DlgBestionObjectTip.h"

#include <cstdio>
#include <initializer_list>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "creatures/CounsellorManager.h"
#include "hero/Hero.h"
#include "items/Distil.h"
#include "items/Item.h"
#include "platform/core/Clock.h"
#include "platform/data/RoleData.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellApp.h"
#include "shell/MyShellDlg.h"
#include "ui/creatures/BestionValues.h"
#include "ui/tasks/BeginnerTaskManager.h"

namespace object_tip {

constexpr DWORD kTextTitleCheck = 141600, kTextTitleConvert = 110090;
constexpr DWORD kTextWild = 220320, kTextPact = 290233, kTextMarkedConvert = 127307, kTextMarkedCheck = 127308;
constexpr DWORD kTextTotemConvert = 143206, kTextTotemCheck = 143205, kTextCost = 129064;
constexpr DWORD kTextSubtitlePackage = 141602, kTextSubtitleCalled = 141601, kTextName = 141607;
constexpr DWORD kTextLevel = 141603, kTextCalledName = 141604, kTextStars = 141605, kTextLevelChat = 142401;
constexpr DWORD kTextFailed = 141609, kTextPassed = 141608, kTextPassedOther = 141615;
constexpr DWORD kTextAllPassed = 141610, kTextNotPassed = 141606, kTextGone = 120132;
constexpr DWORD kTextRebirths = 129061, kTextKind = 129062, kTextDead = 129063, kTextFewStones = 129065,
                kTextStoreFull = 129066, kTextNoCost = 129067;
constexpr DWORD kCmdMsgBox = 1197, kCmdDrop = 19, kCmdLocked = 3204, kCmdItemState = 3005, kCmdCounsellor = 645;
constexpr int kEventShown = 1310, kEventPut = 1311;
constexpr DWORD kTutorialTask = 23;
// The rebirth limit is the last count accepted, because the test is "greater than": 50 passes and
// 51 is refused. The store limit is the first amount refused, because the test is "at least": 5
// passes and 6 is refused.
constexpr int kMaxRebirths = 50, kSecondStoreLimit = 6, kRefusedKind = 5, kSuspiciousMark = 64;

// Only 0 is a failure. A result of 2 still counts as passed with the other pass text, in line with
// SetCheckLine, which fails a line on 0 alone.
DWORD ResultText(DWORD dwResult) {
    return dwResult == 0 ? kTextFailed : dwResult == 1 ? kTextPassed : kTextPassedOther;
}

void ChatRefusal(DWORD idText) { g_objChatMsgManager.AddRefusalById(idText); }

void EndTutorialTask() { GetBeginnerTaskManager().AbortTaskById(kTutorialTask, TRUE); }

// Whole-number division decides, so origins 10 to 29 count: 17 / 10 = 1 is wild, while 9 gives 0
// and 30 gives 3, and neither is.
bool IsWild(const CItem& item) {
    const int nOrigin = item.m_ucOrigin / 10;
    return nOrigin == 1 || nOrigin == 2;
}

}  // namespace object_tip

namespace ot = object_tip;

void CDlgBestionObjectTip::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_SLOT, m_imgSlot);
    DDX_Control(pDX, IDC_SUBTITLE, m_staSubtitle);
    DDX_Control(pDX, IDC_LINE1, m_staLine1);
    DDX_Control(pDX, IDC_LINE2, m_staLine2);
    DDX_Control(pDX, IDC_LINE3, m_staLine3);
    DDX_Control(pDX, IDC_RESULT, m_staResult);
    DDX_Control(pDX, IDC_NOTICE, m_staNotice);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgBestionObjectTip::PreSetParam() {
    CKvDialog::PreSetParam();
    m_imgSlot.SetIconStyle(nullptr, 20, 2, "PetVrBg");
}

// Cancel and close both go through ResetAndHide, so a hidden prompt keeps no creature or cost.
// Help is bound to a handler that does nothing.
void CDlgBestionObjectTip::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CANCEL, &CDlgBestionObjectTip::ResetAndHide);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgBestionObjectTip::ResetAndHide);
    PushMsgMap(WM_COMMAND, IDC_OK, &CDlgBestionObjectTip::OnBtnOk);
    PushMsgMap(WM_COMMAND, IDC_HELP, [] {});
}

BOOL CDlgBestionObjectTip::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_imgSlot, &m_staSubtitle, &m_staLine1, &m_staLine2,
                                                       &m_staLine3, &m_staResult, &m_staNotice, &m_btnOk, &m_btnCancel,
                                                       &m_btnClose, &m_btnHelp})
        AddCtrl(p, 1);
    m_staTitle.SetWindowTextA(GameText(ot::kTextTitleCheck));
    Reset(FALSE);
    return TRUE;
}

LRESULT CDlgBestionObjectTip::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam) {
            GetBeginnerTaskManager().OnEvent(ot::kEventShown, 0);
        } else if (m_bTutorial) {
            // This hangs on the hide message rather than on a button, so the task ends whichever
            // way the window is hidden. Clearing the flag keeps a later hide from ending it again.
            ot::EndTutorialTask();
            m_bTutorial = FALSE;
        }
    } else if (message == WM_COMMAND && wParam == IDOK) {
        // Enter reaches a Windows dialog as IDOK and is swallowed, so it neither closes the prompt
        // nor confirms. The prompt's own OK button has a different id and reaches OnBtnOk through
        // the message map.
        return 0;
    } else if (message == WM_COMMAND && wParam == IDCANCEL) {
        ResetAndHide();
        return 0;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// The click is not consumed: after a possible drop the message still goes to the base class.
BOOL CDlgBestionObjectTip::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONDOWN && IsWindowVisible() && IsCursorInWindow(&m_imgSlot)) OnClickSlot();
    return CKvDialog::PreTranslateMessage(pMsg);
}

void CDlgBestionObjectTip::Open() {
    ShowWindow(SW_SHOW);
    Reset(FALSE);
}

// m_bAllPassed starts TRUE because Fail can only lower it, so m_bChecked is needed to tell "not
// checked yet" from "checked and passed". m_nSource keeps its old value; the methods here read it
// only with a creature in the slot.
void CDlgBestionObjectTip::Reset(BOOL bKeepMode) {
    for (CKvStatic* p : {&m_staSubtitle, &m_staLine1, &m_staLine2, &m_staLine3, &m_staResult, &m_staNotice})
        p->SetWindowTextA("");
    m_imgSlot.ClearIcon();
    m_idBestion = 0;
    if (!bKeepMode) m_nMode = 0;
    m_nCost = 0;
    m_bChecked = FALSE;
    m_bAllPassed = TRUE;
    for (CKvStatic* p : {&m_staLine1, &m_staLine2, &m_staLine3, &m_staResult}) p->SetFontColor(LINE_COLOUR);
    m_vecFailLine.clear();
    m_staNotice.ShowWindow(SW_HIDE);
}

void CDlgBestionObjectTip::ResetAndHide() {
    Reset(FALSE);
    ShowWindow(SW_HIDE);
}

// The mode is stored even while the window is hidden, but the title changes only in a visible one.
// Pass 0 or 1: the title tests for 0, while SetBestion and OnBtnOk test for 1.
void CDlgBestionObjectTip::SetMode(int nMode) {
    m_nMode = static_cast<BYTE>(nMode);
    if (IsWindowVisible())
        m_staTitle.SetWindowTextA(GameText(m_nMode == 0 ? ot::kTextTitleCheck : ot::kTextTitleConvert));
}

void CDlgBestionObjectTip::OnClickSlot() {
    if (g_bHoldingIcon) PostCmd(ot::kCmdDrop, DROP_TARGET);
}

// Refusals come before Reset, so a creature turned down leaves the one already in the slot, and
// its results, as they were. The first matching reason picks the message.
void CDlgBestionObjectTip::SetBestion(DWORD idItem, int nSource) {
    if (!IsWindowVisible()) return;
    CHero& hero = g_objHero;
    CItem* pItem = hero.FindItem(idItem, true);
    if (!pItem) return;
    DWORD idRefusal = 0;
    if (ot::IsWild(*pItem))
        idRefusal = ot::kTextWild;
    else if (bestion::HasSoulPact(*pItem))
        idRefusal = ot::kTextPact;
    else if (pItem->TestProperty(ot::kSuspiciousMark))
        idRefusal = m_nMode == 1 ? ot::kTextMarkedConvert : ot::kTextMarkedCheck;
    if (idRefusal != 0) {
        PostCmd(ot::kCmdMsgBox, idRefusal);
        return;
    }
    if (hero.IsAccountLocked()) {
        PostCmd(ot::kCmdLocked, 0);
        return;
    }
    // A nonzero bind state stops the check mode alone. Conversion has its own gate below, where a
    // nonzero answer from CheckItemTime ends the call.
    if (m_nMode == 0 && pItem->m_ucBindState != 0) {
        PostCmd(ot::kCmdItemState, idItem);
        return;
    }
    if (m_nMode == 1 && GetDistil()->CheckItemTime(idItem)) return;
    // The mode must survive this reset, because the branches below choose by it.
    Reset(TRUE);
    m_nSource = nSource;
    m_idBestion = idItem;
    const ItemPetInfo* pInfo = pItem->GetPetInfo();
    const CCounsellorRecord* pPost = GetCounsellorManager()->FindCounsellorByItem(idItem);
    // A creature with a totem, like a counsellor, is taken out of the slot again. With m_idBestion
    // at 0, ShowChecks returns early and OnBtnOk sends nothing.
    if (pInfo && pInfo->dwTotem != 0) {
        m_idBestion = 0;
        m_nSource = 0;
        char szText[512] = "";
        SafeStrCopy(szText, sizeof szText, GameText(m_nMode == 1 ? ot::kTextTotemConvert : ot::kTextTotemCheck));
        m_staNotice.SetWindowTextA(FormatText(szText, 0));
        m_staNotice.ShowWindow(SW_SHOW);
    } else if (pPost) {
        // A counsellor keeps its post: the prompt takes nothing.
        m_idBestion = 0;
        m_nSource = 0;
        // The division drops the last digit of the code: 23 posts 2.
        PostCmd(ot::kCmdCounsellor, pPost->nPosCode / 10);
    } else if (m_nMode == 1) {
        IRoleData* pData = RoleDataQuery();
        // Without role data the cost is 0, which OnBtnOk refuses, so a failed lookup cannot become
        // a free conversion.
        m_nCost = pData ? static_cast<DWORD>(pData->QueryInfo118(pItem->GetTypeID())) : 0;
        char szText[128] = "";
        FormatGameText(szText, sizeof szText, GameText(ot::kTextCost), {static_cast<int>(m_nCost)});
        m_staLine2.SetWindowTextA(szText);
    } else {
        // m_bChecked stays FALSE until ShowChecks runs, so an early OK confirms nothing.
        hero.SendPlaceBestion(idItem, nSource);
    }
    GetBeginnerTaskManager().OnEvent(ot::kEventPut, 0);
}

// Copies the text the line shows now, so the text must be set before the call. The collected lines
// are what OnBtnOk repeats in the chat.
void CDlgBestionObjectTip::Fail(CKvStatic& line) {
    line.SetFontColor(FAIL_COLOUR);
    m_vecFailLine.push_back(line.GetText());
    m_bAllPassed = FALSE;
}

void CDlgBestionObjectTip::SetCheckLine(CKvStatic& line, const char* pszText, DWORD dwResult) {
    std::string strLine = pszText;
    strLine += GameText(ot::ResultText(dwResult));
    line.SetWindowTextA(strLine.c_str());
    if (dwResult == 0) Fail(line);
}

void CDlgBestionObjectTip::ShowChecks() {
    if (!IsWindowVisible()) return;
    CHero& hero = g_objHero;
    const CItem* pItem = m_idBestion ? hero.FindItem(m_idBestion, true) : nullptr;
    if (!pItem) return;
    m_bChecked = TRUE;
    char szText[256] = "";
    // A creature from the package gets one line, with check point 0 folded to 0 or 1 so the other
    // pass text cannot appear. A called one gets three, and they do not follow the point numbers:
    // level reads point 1, name point 0 and stars point 2.
    if (m_nSource == SOURCE_PACKAGE) {
        m_staSubtitle.SetWindowTextA(GameText(ot::kTextSubtitlePackage));
        FormatGameText(szText, sizeof szText, GameText(ot::kTextName), {pItem->GetName()});
        SetCheckLine(m_staLine2, szText, hero.GetCheckPoint(0) != 0 ? 1 : 0);
    } else {
        m_staSubtitle.SetWindowTextA(GameText(ot::kTextSubtitleCalled));
        FormatGameText(szText, sizeof szText, GameText(ot::kTextLevel), {bestion::Level(*pItem)});
        SetCheckLine(m_staLine1, szText, hero.GetCheckPoint(1));
        if (hero.GetCheckPoint(1) == 0) ot::ChatRefusal(ot::kTextLevelChat);
        FormatGameText(szText, sizeof szText, GameText(ot::kTextCalledName), {pItem->GetName()});
        SetCheckLine(m_staLine2, szText, hero.GetCheckPoint(0));
        FormatGameText(szText, sizeof szText, GameText(ot::kTextStars), {pItem->GetTypeDesc()});
        SetCheckLine(m_staLine3, szText, hero.GetCheckPoint(2));
    }
    if (m_bAllPassed) {
        FormatGameText(szText, sizeof szText, GameText(ot::kTextAllPassed),
                       {static_cast<int>(hero.GetCheckPointExtra())});
        m_staResult.SetWindowTextA(szText);
    } else {
        m_staResult.SetWindowTextA(GameText(ot::kTextNotPassed));
        m_staResult.SetFontColor(FAIL_COLOUR);
        m_vecFailLine.push_back(m_staResult.GetText());
    }
    m_imgSlot.SetIcon(nullptr, m_idBestion, 0, 1, 0);
}

void CDlgBestionObjectTip::OnBtnOk() {
    CHero& hero = g_objHero;
    if (m_nMode == 1) {
        if (m_idBestion == 0) return;
        const CItem* pItem = hero.FindItem(m_idBestion, true);
        DWORD idRefusal = 0;
        // The first reason met wins, and the null test must stay first because later ones read the
        // item. A life of 0 refuses only a creature whose state is nonzero. A cost of 0 needs its
        // own test, since the stone test cannot catch it.
        if (!pItem)
            idRefusal = ot::kTextGone;
        else if (bestion::Rebirths(*pItem) > ot::kMaxRebirths)
            idRefusal = ot::kTextRebirths;
        else if (bestion::LevelDataKind(*pItem) == ot::kRefusedKind)
            idRefusal = ot::kTextKind;
        else if (bestion::State(*pItem) != 0 && bestion::Life(*pItem) == 0)
            idRefusal = ot::kTextDead;
        else if (hero.GetMagicStone() < m_nCost)
            idRefusal = ot::kTextFewStones;
        else if (hero.GetPackageAmount(2) >= ot::kSecondStoreLimit)
            idRefusal = ot::kTextStoreFull;
        else if (m_nCost == 0)
            idRefusal = ot::kTextNoCost;
        if (idRefusal != 0) {
            ot::ChatRefusal(idRefusal);
            ot::EndTutorialTask();
            return;
        }
        hero.RequestEggExchange(m_idBestion, FALSE);
        // Keeps mode 1, so another creature can be put in straight away.
        Reset(TRUE);
        return;
    }
    if (m_idBestion != 0 && m_bChecked && m_bAllPassed) {
        if (!hero.FindItem(m_idBestion, true)) {
            ot::ChatRefusal(ot::kTextGone);
        } else {
            hero.SendConfirmPlaceBestion(m_idBestion, m_nSource, 0);
        }
        Reset(FALSE);
        return;
    }
    // Before any check the list is empty and OK is silent. After a failed check it holds each
    // failed line and then the closing verdict.
    for (const std::string& strLine : m_vecFailLine) g_objChatMsgManager.AddMsg(strLine.c_str(), 2005, 0xff0000, 0, 0, 0);
}

BOOL CDlgBestionObjectTip::Show() {
    // The slot is hidden while the dialog draws, then shown and drawn by itself for a called
    // creature, so that the preview can be placed at the slot's current corner.
    m_imgSlot.ShowWindow(SW_HIDE);
    CJxDialog::Show();
    if (!IsWindowVisible() || m_idBestion == 0 || m_nSource != SOURCE_CALLED) return TRUE;
    const CItem* pItem = g_objHero.FindItem(m_idBestion, true);
    if (!pItem) return TRUE;
    m_imgSlot.ShowWindow(SW_SHOW);
    m_imgSlot.Show();
    RECT rc;
    m_imgSlot.GetWindowRect(&rc);
    // The look is the last five digits of the type: 1234567 % 100000 gives 34567.
    m_objPreview.SetPetLook(DSimpleRole{static_cast<int>(pItem->GetTypeID() % 100000), rc.left, rc.top, 0, 0, 0, 1.0f});
    return TRUE;
}
