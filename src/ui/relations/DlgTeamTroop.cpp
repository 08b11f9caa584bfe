/*
 * Lets the hero pick one of the preset team calls, sends it as a team chat line and announces it.
 * OnInitDialog loads the calls and keeps the set for the hero's sex, Open goes to the first page,
 * and FillRows cuts each call to the window's width. m_nFirst, the index of the top row's call,
 * ties paging, drawing and choosing together, so a row stands for call m_nFirst + row. Choose
 * applies a minimum gap between calls, then hides the dialog.
 */
#include "ui/relations/DlgTeamTroop.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "chat/ChatMsgManager.h"
#include "chat/NormalMsgBox.h"
#include "hero/Hero.h"
#include "messages/MsgStringAction.h"
#include "platform/core/Clock.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/gui/GuiMessages.h"
#include "role/GameUI.h"
#include "shell/MyShellDlg.h"
#include "ui/chat/DlgChatBar.h"

namespace {

constexpr DWORD kTextTooSoon = 200152;
constexpr DWORD kTextCallFont = 10049;
constexpr int kCallFontSize = 14;
constexpr int kCallAction = 282;
constexpr DWORD kCmdGreetingQueued = 3603;
constexpr const char* kTroopCutMark = "......";

const int kTroopRowButtons[CDlgTeamTroop::ROWS] = {3246, 3247, 3248, 3249, 3255};
const int kTroopRowTexts[CDlgTeamTroop::ROWS] = {3256, 3257, 3258, 3259, 3260};

// Measured in the calls' own font and size, so that FitText compares real widths; an empty font
// text passes null as the font name.
int TroopTextWidth(const std::string& strText) {
    const char* pszFont = GameText(kTextCallFont);
    return CMyBitmap::CalcuTextExtent(strText.c_str(), pszFont[0] ? pszFont : nullptr, kCallFontSize).iWidth;
}

// The texts from `idFirst` on until a missing one (an empty text, or one
// that only names its own number), at most `nMax`.
std::vector<std::string> TroopPresetTexts(DWORD idFirst, int nMax) {
    std::vector<std::string> texts;
    for (int i = 0; i < nMax; ++i) {
        char szId[16];
        std::snprintf(szId, sizeof szId, "%u", static_cast<unsigned>(idFirst + i));
        const std::string strText = GameText(idFirst + static_cast<DWORD>(i));
        // With a first id of 500, a text for 502 that is empty or contains 502 ends the list at
        // two entries, even if 503 has a text.
        if (strText.empty() || strText.find(szId) != std::string::npos) break;
        texts.push_back(strText);
    }
    return texts;
}

}  // namespace

void CDlgTeamTroop::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < ROWS; ++i) {
        DDX_Control(pDX, kTroopRowButtons[i], m_btnRow[i]);
        DDX_Control(pDX, kTroopRowTexts[i], m_staRow[i]);
    }
    DDX_Control(pDX, IDC_UP, m_btnUp);
    DDX_Control(pDX, IDC_DOWN, m_btnDown);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgTeamTroop::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_UP, [this] { OnPageUp(); });
    PushMsgMap(WM_COMMAND, IDC_DOWN, [this] { OnPageDown(); });
    PushMsgMap(WM_COMMAND, IDC_CANCEL, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_HELP, [] {});
}

BOOL CDlgTeamTroop::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvButton& btn : m_btnRow) AddCtrl(&btn);
    for (CKvStatic& sta : m_staRow) {
        sta.SetMutiLine(FALSE);
        AddCtrl(&sta);
    }
    for (CKvButton* pBtn : {&m_btnUp, &m_btnDown, &m_btnCancel, &m_btnClose, &m_btnHelp}) AddCtrl(pBtn);
    RECT rc{0, 0, 0, 0};
    GetWindowRect(&rc);
    // FillRows cuts the calls to this width, so it must be measured before the dialog is first
    // opened.
    m_nRowWidth = rc.right - rc.left;
    LoadCalls();
    m_strBack = "GrouTroopBG-1";
    // Emptied first, so a repeated initialisation does not list the calls twice. The position in
    // this list is also the number sent to others when a call is chosen.
    m_vecCalls.clear();
    if (g_objHero.m_ucSex == 1) {
        m_strBack = "GrouTroopBG";
        m_vecCalls.insert(m_vecCalls.end(), m_vecCallsA.begin(), m_vecCallsA.end());
    } else {
        m_vecCalls.insert(m_vecCalls.end(), m_vecCallsB.begin(), m_vecCallsB.end());
    }
    return TRUE;
}

void CDlgTeamTroop::LoadCalls() {
    m_vecCallsA = TroopPresetTexts(TEXT_CALLS_A, MAX_CALLS);
    m_vecCallsB = TroopPresetTexts(TEXT_CALLS_B, MAX_CALLS);
}

// Resets the paging but does not show the window. With 5 rows the down button appears from 6 calls
// on, and the up button starts hidden because the first page is on top.
void CDlgTeamTroop::Open(const char*) {
    m_btnDown.ShowWindow(CallCount() >= ROWS + 1 ? SW_SHOW : SW_HIDE);
    m_btnUp.ShowWindow(SW_HIDE);
    m_nFirst = 0;
    FillRows();
}

// Returns a text that fits unchanged; otherwise drops bytes from the end until text and mark fit
// together. With a width of 150 and a mark of 30, the kept part must be narrower than 120. If not
// even one character fits, only the mark is left. The flag reports the cut and may be null.
std::string CDlgTeamTroop::FitText(const std::string& strText, int nWidth, bool* pbCut) {
    if (pbCut) *pbCut = false;
    if (TroopTextWidth(strText) <= nWidth) return strText;
    const int nRoom = nWidth - TroopTextWidth(kTroopCutMark);
    size_t nLength = strText.size();
    // Never half a double-byte character: a cut that leaves a lead byte
    // alone moves one byte shorter.
    while (nLength > 0) {
        if (!IsDBCSLeadByteAt(strText.c_str(), static_cast<int>(nLength) - 1) &&
            TroopTextWidth(strText.substr(0, nLength)) < nRoom)
            break;
        --nLength;
    }
    if (pbCut) *pbCut = true;
    return strText.substr(0, nLength) + kTroopCutMark;
}

void CDlgTeamTroop::FillRows() {
    for (int i = 0; i < ROWS; ++i) {
        const int nCall = m_nFirst + i;
        if (nCall >= 0 && nCall < CallCount()) {
            // The cut flag is kept for each row, because Show offers the full text only for calls
            // that were shortened.
            m_staRow[i].SetWindowTextA(FitText(m_vecCalls[static_cast<size_t>(nCall)], m_nRowWidth, &m_bCut[i]).c_str());
        } else {
            m_staRow[i].SetWindowTextA("");
            m_bCut[i] = false;
        }
    }
}

void CDlgTeamTroop::OnPageUp() {
    const int nCount = CallCount();
    if (m_nFirst > 0) m_nFirst -= ROWS;
    if (m_nFirst <= 0) m_btnUp.ShowWindow(SW_HIDE);
    // Shows the down button again only on the step that leaves the last page. With 12 calls and 5
    // rows, going from 10 to 5 meets both limits (5 < 7 and 5 >= 2); from 5 to 0 the button is
    // already there.
    if (m_nFirst < nCount - ROWS && m_nFirst >= nCount - 2 * ROWS) m_btnDown.ShowWindow(SW_SHOW);
    FillRows();
}

void CDlgTeamTroop::OnPageDown() {
    const int nCount = CallCount();
    if (m_nFirst < nCount - ROWS) m_nFirst += ROWS;
    // With 12 calls and 5 rows the pages start at 0, 5 and 10. At 10 no further page is left,
    // since 10 >= 7, and the button goes.
    if (m_nFirst >= nCount - ROWS) m_btnDown.ShowWindow(SW_HIDE);
    if (m_nFirst == ROWS) m_btnUp.ShowWindow(SW_SHOW);
    FillRows();
}

BOOL CDlgTeamTroop::Choose(int nRow) {
    if (nRow < 0 || nRow >= ROWS) return FALSE;
    const DWORD dwNow = timeGetTime();
    // The first call of the session is never too soon, however early it comes.
    if (m_bSent && dwNow - m_dwLastSend < CALL_GAP_MS) {
        g_objChatMsgManager.AddRefusalById(kTextTooSoon);
        return FALSE;
    }
    const int nChosen = m_nFirst + nRow;
    // Checked before the time is recorded, so a click on an empty row does not start the waiting
    // gap.
    if (nChosen >= CallCount()) return FALSE;
    m_bSent = true;
    m_dwLastSend = dwNow;
    m_nChosen = nChosen;
    const std::string& strCall = m_vecCalls[static_cast<size_t>(m_nChosen)];

    CDlgChatBar& bar = GetDlgChatBar();
    // The call goes out through the chat bar like a typed line: the channel and the text must be
    // in place before SendLine, and the input is emptied afterwards.
    bar.SetChannel(CDlgChatBar::CHANNEL_TEAM);
    bar.SetInputText(strCall.c_str());
    bar.SetInputFocused(TRUE);
    bar.SendLine();
    bar.ClearInput();

    if (IGameUI* pUI = GetGameUI()) {
        NOTICE_INFO front{};
        // Asked before the hero's own notice is pushed; the command goes out only when this
        // returns false.
        const BOOL bQueued = pUI->PopNotice(front, 0);
        pUI->PushNotice(static_cast<int>(g_objHero.GetID()), g_objHero.GetName(),
                        static_cast<int>(g_objHero.GetFace() & 0xFFFF), static_cast<int>(g_objHero.GetLook() & 0xFFFF),
                        g_objHero.m_ucSex, m_nChosen);
        if (!bQueued) PostCmd(kCmdGreetingQueued, 0);
    }

    char szId[16];
    std::snprintf(szId, sizeof szId, "%u", static_cast<unsigned>(g_objHero.GetID()));
    CMsgStringAction msg;
    // Sends the hero's id as text and the number of the call, not its wording.
    if (msg.Create(kCallAction, szId, m_nChosen)) msg.Send();

    // The dialog hides while the mouse is still down on this button, so the pressed state is
    // cleared by hand.
    m_btnRow[nRow].m_bPressed = 0;
    ShowWindow(SW_HIDE);
    return TRUE;
}

// Draws from back to front: background, controls, tip. Without the background image nothing is
// drawn and the result is FALSE.
BOOL CDlgTeamTroop::Show() {
    if (!IsWindowVisible()) return FALSE;
    IGameDataSet* pSet = GameDataSetQuery();
    platform::data::IDataAni* pBack = pSet ? pSet->GetDataAni(g_szControlAni, m_strBack.c_str(), 1, 30000) : nullptr;
    if (!pBack) return FALSE;
    RECT rcWnd{0, 0, 0, 0};
    GetWindowRect(&rcWnd);
    pBack->Show(0, rcWnd.left, rcWnd.top, 0, 0);
    const BOOL bShown = CKvDialog::Show();
    // The whole call over the rows, so the tip is drawn last.
    POINT pt{0, 0};
    if (GetGuiMgr()) GetGuiMgr()->GetCursorPos(&pt);
    for (int i = 0; i < ROWS; ++i) {
        const int nCall = m_nFirst + i;
        // Only a shortened call needs the tip; the others can be read in full in their row.
        if (nCall < 0 || nCall >= CallCount() || !m_bCut[i]) continue;
        RECT rcText{0, 0, 0, 0}, rcButton{0, 0, 0, 0};
        m_staRow[i].GetWindowRect(&rcText);
        m_btnRow[i].GetWindowRect(&rcButton);
        // The tip appears with the cursor over either the row's text or its button.
        if (!platform::gui::RectContains(rcText, pt) && !platform::gui::RectContains(rcButton, pt)) continue;
        const std::string& strCall = m_vecCalls[static_cast<size_t>(nCall)];
        // Half the call's bytes a line, but never wider than the window, so
        // that a long call wraps instead of running off the screen.
        const int nLine = std::min(static_cast<int>(strCall.size() / 2), static_cast<int>(TIP_LINE_CHARS));
        ShowNormalMsgBox(strCall.c_str(), pt.x, pt.y - 14, nLine, 0xFFFFFF, 1);
    }
    return bShown;
}

// A press on a visible row button ends here and does not reach the base class, even when Choose
// refuses it as too soon or the row is empty. Other messages pass through.
BOOL CDlgTeamTroop::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONDOWN) {
        for (int i = 0; i < ROWS; ++i) {
            RECT rc{0, 0, 0, 0};
            m_btnRow[i].GetWindowRect(&rc);
            if (!m_btnRow[i].IsWindowVisible() || !platform::gui::RectContains(rc, pMsg->pt)) continue;
            Choose(i);
            return TRUE;
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}
