/*
 * Lets the player pick one chat line, choose a reason and send both to the server. Mode, name,
 * level and lines are set first, because Open reads them when it fills the reasons, resets the
 * choices, sorts the lines and shows the first page. Clicks then change m_nFirstLine,
 * m_vecSelected or m_nReason, and ShowLines repaints the six rows from the first two. Selected
 * line numbers are indices into the sorted m_vecLine, not row numbers, so a choice survives
 * paging. Submit reads the same index back and turns the line into a CMsgStringAction.
 */
#include "ui/chat/DlgChatReport.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/SharedHelpers.h"
#include "chat/ChatRecordStore.h"
#include "chat/NormalMsgBox.h"
#include "messages/MsgServerTime.h"
#include "messages/MsgStringAction.h"
#include "platform/gui/GuiMessages.h"
#include "platform/ui/Input.h"
#include "role/GameUI.h"
#include "shell/MyShellDlg.h"
#include "views/BattlePowerManager.h"
#include "ui/system/ConfirmRequests.h"

namespace {

// Entry i here and entry i of kLineIds form one row: the check and text that ShowLines fills
// together and OnCheck(i) answers for.
constexpr int kCheckIds[CDlgChatReport::ROWS] = {1463, 1464, 1465, 1466, 1467, 1468};
constexpr int kLineIds[CDlgChatReport::ROWS] = {3250, 3251, 3252, 3253, 3254, 3255};
constexpr int kLabelIds[3] = {3244, 3245, 3247};
constexpr DWORD kTextReasonPrompt = 200173;
constexpr DWORD kTextSays = 100018;
constexpr int kReportAction = 276;
constexpr int kPunishAction = 277;

// The text between the last "【" and the last "】"; false without both.
bool BracketText(const std::string& strLine, std::string& strOut) {
    const size_t nOpen = strLine.rfind("【");
    const size_t nClose = strLine.rfind("】");
    // Both marks are searched from the end and independently, so a closing mark before the last
    // opening one gives no text. "【a】x【b】" yields "b"; "】x【" yields false and leaves strOut
    // untouched.
    if (nOpen == std::string::npos || nClose == std::string::npos || nClose < nOpen) return false;
    const size_t nStart = nOpen + std::strlen("【");
    strOut = strLine.substr(nStart, nClose - nStart);
    return true;
}

// At most nChars bytes of a line, never half a double-byte character.
std::string CutDbcs(const std::string& str, int nBytes) {
    if (nBytes <= 0) return "";
    if (static_cast<int>(str.size()) <= nBytes) return str;
    int n = nBytes;
    // The last byte kept must not be the first half of a character. With nBytes 5 and a lead byte
    // at index 4, the cut drops back to 4 bytes.
    if (IsDBCSLeadByteAt(str.c_str(), n - 1)) --n;
    return str.substr(0, static_cast<size_t>(n));
}

}  // namespace

void CDlgChatReport::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    for (int i = 0; i < 3; ++i) DDX_Control(pDX, kLabelIds[i], m_staLabel[i]);
    DDX_Control(pDX, IDC_NAME, m_staName);
    DDX_Control(pDX, IDC_LEVEL, m_staLevel);
    DDX_Control(pDX, IDC_POWER, m_staPower);
    DDX_Control(pDX, IDC_LINES_LABEL, m_staLinesLabel);
    DDX_Control(pDX, IDC_REASON_LABEL, m_staReasonLabel);
    for (int i = 0; i < ROWS; ++i) {
        DDX_Control(pDX, kCheckIds[i], m_chkLine[i]);
        DDX_Control(pDX, kLineIds[i], m_staLine[i]);
    }
    DDX_Control(pDX, IDC_REASON, m_edtReason);
    DDX_Control(pDX, IDC_REASON_BUTTON, m_btnReason);
    DDX_Control(pDX, IDC_PREV, m_btnPrev);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_SUBMIT, m_btnSubmit);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgChatReport::MessageMap() {
    CKvDialog::MessageMap();
    for (int i = 0; i < ROWS; ++i) PushMsgMap(WM_COMMAND, static_cast<UINT>(kCheckIds[i]), [this, i] { OnCheck(i); });
    PushMsgMap(WM_COMMAND, IDC_REASON_BUTTON, &CDlgChatReport::OnReasonButton);
    PushMsgMap(WM_COMMAND, IDC_PREV, &CDlgChatReport::OnPrev);
    PushMsgMap(WM_COMMAND, IDC_NEXT, &CDlgChatReport::OnNext);
    PushMsgMap(WM_COMMAND, IDC_SUBMIT, &CDlgChatReport::OnSubmitButton);
    PushMsgMap(WM_COMMAND, IDC_CANCEL, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgChatReport::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvStatic& sta : m_staLabel) AddCtrl(&sta, FALSE);
    for (CKvStatic* pSta : {&m_staTitle, &m_staName, &m_staLevel, &m_staPower, &m_staLinesLabel, &m_staReasonLabel})
        AddCtrl(pSta, FALSE);
    for (int i = 0; i < ROWS; ++i) {
        m_chkLine[i].SetAdjustStatus(TRUE);
        AddCtrl(&m_chkLine[i]);
        AddCtrl(&m_staLine[i], FALSE);
    }
    AddCtrl(&m_edtReason);
    m_edtReason.SetFontColor(0xffffff);
    for (CKvButton* pBtn : {&m_btnReason, &m_btnPrev, &m_btnNext, &m_btnSubmit, &m_btnCancel, &m_btnClose, &m_btnHelp})
        AddCtrl(pBtn);
    m_dlgReportDropList.GetList().SetParentCob(this);
    RECT rc{0, 0, 0, 0};
    m_staLine[0].GetWindowRect(&rc);
    // Characters that fit a row, measured once on the first row and applied to all six. A 320
    // pixel row with 6 pixel characters gives 320 / 8 - 2 = 38. ShowLines takes a result of 0 or
    // less as no limit.
    m_nRowChars = (rc.right - rc.left) / (m_staLine[0].GetTextCharWidth() + 2) - 2;
    return TRUE;
}

// --- opening --------------------------------------------------------------------------------

std::vector<std::string> CDlgChatReport::ReasonTexts(int nMode) {
    std::vector<std::string> vecReason;
    const DWORD idFirst = nMode == MODE_ADMIN ? 200071 : 200011;
    // Ten ids are tried at most, 200071 to 200080 for the administrator and 200011 to 200020
    // otherwise. A gap ends the list, so the position of a reason is its offset from the first id.
    for (DWORD id = idFirst; id < idFirst + MAX_REASONS; ++id) {
        const std::string strText = GameText(id);
        char szId[16];
        std::snprintf(szId, sizeof szId, "%u", static_cast<unsigned>(id));
        // A missing text stands as its own number (or nothing).
        if (strText.empty() || strText.find(szId) != std::string::npos) break;
        vecReason.push_back(strText);
    }
    return vecReason;
}

// Two unmarked lines compare as equal, which lets the stable sort in Open keep their given order.
// The texts compare byte by byte, not as numbers: "【10:05】" goes before "【09:30】", but "【9】" goes
// before "【10】".
bool CDlgChatReport::LineGoesFirst(const std::string& a, const std::string& b) {
    std::string strA, strB;
    const bool bA = BracketText(a, strA);
    const bool bB = BracketText(b, strB);
    if (!bA) return false;
    if (!bB) return true;
    return strA > strB;
}

void CDlgChatReport::ApplyModeLabels() {
    const bool bAdmin = m_nMode == MODE_ADMIN;
    m_staLinesLabel.SetWindowTextA(GameText(bAdmin ? 200066 : 200006));
    m_staReasonLabel.SetWindowTextA(GameText(bAdmin ? 200069 : 200009));
    m_btnSubmit.SetBackGroundAni(bAdmin ? "ChatAdmin-TalkPunish" : "ChatAdmin-TalkComplain");
    m_btnCancel.SetBackGroundAni(bAdmin ? "ChatAdmin-FreezeOnes" : "ChatAdmin-ComplainOnes");
}

void CDlgChatReport::FillReasons() {
    CKvList& lst = m_dlgReportDropList.GetList();
    lst.ResetContent();
    for (const std::string& strReason : ReasonTexts(m_nMode)) lst.AddString(strReason.c_str());
}

void CDlgChatReport::Open(int nLineCount) {
    // The labels of a mode, the first time and after each change.
    if (m_nMode != m_nPrevMode || !m_bLabelsBuilt) ApplyModeLabels();
    m_bLabelsBuilt = TRUE;
    // With both modes equal, the next Open skips the labels until SetMode brings a different mode.
    m_nPrevMode = m_nMode;
    FillReasons();
    m_edtReason.SetWindowTextA(GameText(kTextReasonPrompt));
    for (CKvCheck& chk : m_chkLine) chk.SetChecked(0);
    // The old choices must go before the lines are sorted again, since an index kept from the last
    // opening could point at another line.
    m_vecSelected.clear();
    m_nReason = -1;
    // Lines handed in through SetLines take precedence over the record store. A line built here is
    // sender, separator text, message; Submit relies on that shape to strip the sender again.
    if (m_vecLine.empty()) {
        if (const ChatRecordList* pRecords = GetChatRecordStore()->GetSenderSince(
                m_strName.c_str(), static_cast<int>(CMsgServerTime::GetReportTime())))
            for (const ChatRecord& record : *pRecords)
                m_vecLine.push_back(record.strSender + GameText(kTextSays) + record.strMsg);
    }
    // Keeps the count within the lines that exist, so ShowLines can index m_vecLine without a
    // check of its own: 20 asked for with 8 lines gives 8, and -1 gives 0.
    m_nLineCount = std::max(0, std::min(nLineCount, static_cast<int>(m_vecLine.size())));
    // The whole list is sorted, not just the part shown, so the count picks the first lines of the
    // sorted order.
    std::stable_sort(m_vecLine.begin(), m_vecLine.end(), &CDlgChatReport::LineGoesFirst);
    m_staName.SetWindowTextA(m_strName.c_str());
    char szNumber[16] = "";
    if (m_nLevel) std::snprintf(szNumber, sizeof szNumber, "%d", m_nLevel);
    m_staLevel.SetWindowTextA(szNumber);
    szNumber[0] = '\0';
    if (const int nPower = GetBattlePowerManager()->GetPlayerPower()) std::snprintf(szNumber, sizeof szNumber, "%d", nPower);
    m_staPower.SetWindowTextA(szNumber);
    m_nFirstLine = 0;
    UpdatePageButtons();
    ShowLines();
}

// Shows a page button just where there is a page to go to. With 14 lines the pages start at 0, 6
// and 12: at 6 both buttons show, while at 12 the test 18 < 14 fails and next is hidden.
void CDlgChatReport::UpdatePageButtons() {
    m_btnPrev.ShowWindow(m_nFirstLine > 0 ? SW_SHOW : SW_HIDE);
    m_btnNext.ShowWindow(m_nFirstLine + ROWS < m_nLineCount ? SW_SHOW : SW_HIDE);
}

// Repaints the rows for the current page. Rows past the last line are hidden along with their
// checks, and the check marks are set again from m_vecSelected because the same six controls serve
// every page.
void CDlgChatReport::ShowLines() {
    for (int i = 0; i < ROWS; ++i) {
        const int nLine = m_nFirstLine + i;
        if (nLine >= m_nLineCount) {
            m_staLine[i].SetWindowTextA("");
            m_staLine[i].ShowWindow(SW_HIDE);
            m_chkLine[i].ShowWindow(SW_HIDE);
            continue;
        }
        std::string strLine = m_vecLine[static_cast<size_t>(nLine)];
        while (!strLine.empty() && (strLine.back() == ' ' || strLine.back() == '\r' || strLine.back() == '\n'))
            strLine.pop_back();
        // The limit applies to the text alone: the six dots come on top of it. Just the copy is
        // cut, so m_vecLine keeps the full line for Submit and for the hover box.
        if (m_nRowChars > 0 && static_cast<int>(strLine.size()) > m_nRowChars)
            strLine = CutDbcs(strLine, m_nRowChars) + "......";
        m_staLine[i].SetWindowTextA(strLine.c_str());
        m_staLine[i].ShowWindow(SW_SHOW);
        m_chkLine[i].ShowWindow(SW_SHOW);
        m_chkLine[i].SetChecked(std::find(m_vecSelected.begin(), m_vecSelected.end(), nLine) != m_vecSelected.end());
    }
}

// --- the player's choices -------------------------------------------------------------------

void CDlgChatReport::OnReasonButton() {
    CDlgReportDropList& list = m_dlgReportDropList;
    if (list.IsWindowVisible()) {
        list.ShowWindow(SW_HIDE);
        return;
    }
    // A child of the window: placed in the window's own pixels.
    RECT rc{0, 0, 0, 0};
    m_edtReason.GetWindowRect(&rc);
    const POINT pos = GetPos();
    // The list is made as tall as its rows, each the text height plus 4 pixels: 5 reasons with 12
    // pixel text give 80.
    const int nHeight = list.GetList().GetCount() * (list.GetList().GetTextHeight() + 4);
    list.MoveWindow(rc.left - pos.x, rc.bottom - pos.y, rc.right - rc.left, nHeight, TRUE);
    list.ShowWindow(SW_SHOW);
}

// The row itself is kept as the reason and later sent by Submit. It matches the text ids because
// FillReasons adds the texts in id order: row 2 in administrator mode is text 200073.
void CDlgChatReport::OnReasonChosen(int nRow) {
    if (g_pShellDlg) g_pShellDlg->PlayUISound(10030);
    m_nReason = nRow;
    if (const char* pszText = m_dlgReportDropList.GetList().GetText(nRow)) m_edtReason.SetWindowTextA(pszText);
    m_dlgReportDropList.ShowWindow(SW_HIDE);
}

void CDlgChatReport::OnCheck(int nRow) {
    const int nLine = m_nFirstLine + nRow;
    if (nLine < m_nLineCount) {
        const bool bSelected = std::find(m_vecSelected.begin(), m_vecSelected.end(), nLine) != m_vecSelected.end();
        if (bSelected) {
            m_vecSelected.erase(std::remove(m_vecSelected.begin(), m_vecSelected.end(), nLine), m_vecSelected.end());
        } else {
            m_vecSelected.assign(1, nLine);
        }
        ShowLines();
    }
    m_dlgReportDropList.ShowWindow(SW_HIDE);
}

void CDlgChatReport::OnPrev() {
    m_nFirstLine = std::max(0, m_nFirstLine - ROWS);
    UpdatePageButtons();
    ShowLines();
}

void CDlgChatReport::OnNext() {
    // On the last page the start stays where it is, so m_nFirstLine does not run past the lines.
    if (m_nFirstLine + ROWS < m_nLineCount) m_nFirstLine += ROWS;
    UpdatePageButtons();
    ShowLines();
}

void CDlgChatReport::OnSubmitButton() {
    IGameUI* pUI = GetGameUI();
    // Submits directly only when one of the two low mode bits and the mode byte are set; otherwise
    // command 3115 is posted and the window stays open. A failed check in Submit also leaves it
    // open, so the player can correct the choice.
    if (pUI && (pUI->GetMode() & 3) && pUI->GetModeByte1()) {
        if (Submit()) ShowWindow(SW_HIDE);
        return;
    }
    CKvDialog::PostCmd(3115, 0);
}

BOOL CDlgChatReport::Submit() {
    // Text in the edit does not prove a choice, because Open puts the prompt there. m_nReason
    // stays -1 until a row of the list is chosen.
    if (m_edtReason.GetWindowTextString().empty() || m_nReason < 0) return ShowMsgBox(GameText(200031)), FALSE;
    if (m_vecSelected.empty()) return ShowMsgBox(GameText(200030)), FALSE;
    if (m_vecSelected.size() > 1) return ShowMsgBox(GameText(200166)), FALSE;
    const int nLine = m_vecSelected[0];
    if (nLine < 0 || nLine >= static_cast<int>(m_vecLine.size())) return FALSE;
    std::string strLine = m_vecLine[static_cast<size_t>(nLine)];
    const std::string strSays = GameText(kTextSays);
    // Cuts away everything up to and including the first separator, so "Name says hello" with the
    // separator " says " is sent as "hello". A line without the separator goes out whole.
    const size_t nAt = strSays.empty() ? std::string::npos : strLine.find(strSays);
    if (nAt != std::string::npos) strLine = strLine.substr(nAt + strSays.size());
    strLine = CutDbcs(strLine, LINE_BYTES);
    CMsgStringAction msg;
    if (msg.Create(m_nMode == MODE_ADMIN ? kPunishAction : kReportAction, static_cast<DWORD>(m_nReason),
                   m_staName.GetWindowTextString().c_str(), strLine.c_str()))
        msg.Send();
    return TRUE;
}

// --- drawing and messages -------------------------------------------------------------------

BOOL CDlgChatReport::Show() {
    if (!IsWindowVisible()) return FALSE;
    const BOOL bShown = CKvDialog::Show();
    POINT pt{0, 0};
    GetCursorPos(&pt);
    for (int i = 0; i < ROWS; ++i) {
        const int nLine = m_nFirstLine + i;
        if (nLine >= m_nLineCount || !m_staLine[i].IsWindowVisible()) continue;
        RECT rc{0, 0, 0, 0};
        m_staLine[i].GetWindowRect(&rc);
        if (!platform::gui::RectContains(rc, pt)) continue;
        const POINT pos = GetPos();
        // The box shows the full line, since the row may have been shortened. It sits 30 pixels
        // from the window's left edge and follows the cursor in height alone.
        ShowNormalMsgBox(m_vecLine[static_cast<size_t>(nLine)].c_str(), pos.x + 30, pt.y - 10, 32, 0xffffff, 0);
    }
    return bShown;
}

LRESULT CDlgChatReport::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The drop list has this dialog as its parent since OnInitDialog; lParam carries the chosen
    // row.
    if (message == GUI_MSG_LIST_CHOSEN) {
        OnReasonChosen(static_cast<int>(lParam));
        return 0;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}
