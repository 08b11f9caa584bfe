/*
 * Turns the hero's list of script lines into a talk window and sends the player's choice back.
 * Showing the window runs Build, which walks the list once, stacks answers and the input field
 * downwards with m_nHeight as the running position, and lays out the joined script text last.
 * Painting and mouse handling then work from the stored segments and rectangles, which are
 * relative to the window. An answer, OK or cancel calls AnswerTaskDialog with the index its line
 * carried and then hides the window, and hiding clears everything that was built.
 */
#include "ui/trade/DlgNpcScriptDialog.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/SharedHelpers.h"
#include "hero/DialogLineList.h"
#include "hero/Hero.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/data/RoleDataRecords.h"
#include "platform/gfx/MyBitmap.h"
#include "shell/MyShellDlg.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/trade/GoodsHelpers.h"

namespace {

// Full alpha, added to style colours because the game texts are read as plain hexadecimal values
// that may lack it.
constexpr DWORD kStyleOpaque = 0xFF000000;
// Bytes counted as one line when an answer's height is estimated; the wrapping of the drawn text
// uses WrapBytes instead.
constexpr int kAnswerLineBytes = 36;
constexpr int kAnswerMaxLines = 8;
constexpr int kAnswerLineHeight = 18;
constexpr int kAnswerStep = 33;
constexpr int kAnswerLeft = 50;
constexpr int kAnswerRight = 256;
constexpr int kInputX = 130;
constexpr int kInputStep = 75;
constexpr int kBackgroundTop = 290;
constexpr int kBackgroundFixed = 345;
constexpr DWORD kPromptColor = 0xFFFFFF00;
constexpr DWORD kPromptOutline = 0xFF000000;

// A number held by a game text; 0 when there is none.
int TextNumber(DWORD idText) { return std::atoi(GameText(idText)); }

// The byte length of a text counted in whole characters (a double-byte one is two).
int ByteWidth(const char* pszText) { return pszText ? static_cast<int>(std::strlen(pszText)) : 0; }

}  // namespace

CDlgNpcScriptDialog::CDlgNpcScriptDialog(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgNpcScriptDialog::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 3283, m_edtInput);
    DDX_Control(pDX, 3284, m_btnOk);
    DDX_Control(pDX, 3286, m_btnCancel);
    DDX_Control(pDX, 3285, m_btnHelp);
    DDX_Control(pDX, 5685, m_staPointer);
}

void CDlgNpcScriptDialog::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, 3286, &CDlgNpcScriptDialog::OnCancel);
    PushMsgMap(WM_COMMAND, 3284, &CDlgNpcScriptDialog::OnOk);
    PushMsgMap(WM_COMMAND, 1113, &CDlgNpcScriptDialog::OnHelp);
    PushMsgMap(WM_COMMAND, 3285, &CDlgNpcScriptDialog::OnHelp);
    PushMsgMap(WM_COMMAND, (JXN_CHANGE << 16) | 3283, &CDlgNpcScriptDialog::OnInputChanged);
}

void CDlgNpcScriptDialog::ReadStyles() {
    for (int i = 0; i < 3; ++i) {
        // Each style takes three consecutive texts, font, colour and size: style 1 reads 270003,
        // 270004 and 270005.
        const DWORD idFirst = 270000 + static_cast<DWORD>(i) * 3;
        TextStyle& style = m_style[i];
        style.strFont = GameText(idFirst);
        unsigned int uColor = 0;
        // A text that does not parse as hexadecimal gives white.
        if (std::sscanf(GameText(idFirst + 1), "%x", &uColor) != 1) uColor = 0xFFFFFF;
        style.dwColor = uColor | kStyleOpaque;
        style.nSize = TextNumber(idFirst + 2);
        // A missing or non-numeric size text reads as 0, which would be no usable font size, so 12
        // stands in.
        if (style.nSize <= 0) style.nSize = 12;
    }
}

BOOL CDlgNpcScriptDialog::OnInitDialog() {
    CKvDialog::OnInitDialog();
    ReadStyles();
    m_setup.ReadSetup();
    m_edtInput.PreSetParam(FALSE, 0, 0xFFFFFF);
    m_edtInput.SetLimitText(INPUT_LIMIT);
    m_edtInput.ShowWindow(SW_HIDE);
    m_btnOk.ShowWindow(SW_HIDE);
    m_staPointer.ShowWindow(SW_HIDE);
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_edtInput, &m_btnOk, &m_btnCancel, &m_btnHelp,
                                                         &m_staPointer})
        AddCtrl(pCtrl);
    return TRUE;
}

void CDlgNpcScriptDialog::Open(int nMode) {
    m_nMode = nMode;
    ShowWindow(SW_SHOW);
}

LRESULT CDlgNpcScriptDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The content lives only as long as the window is shown: it is rebuilt from the hero's list on
    // each show and dropped on each hide. Hiding also cancels the beginner task's pending choice,
    // whichever way the window was closed.
    if (message == WM_SHOWWINDOW) {
        if (wParam) {
            m_bHover = FALSE;
            m_nHover = -1;
            Build();
        } else {
            Clear();
            GetBeginnerTaskManager().CancelChoice();
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

int CDlgNpcScriptDialog::WrapBytes() const { return TextNumber(230174); }

// Returns the dialog to its empty state. Build calls it first so that nothing of an earlier script
// remains, and hiding calls it again, which invalidates every Answer pointer handed out by
// GetAnswer.
void CDlgNpcScriptDialog::Clear() {
    m_vecText.clear();
    m_strText.clear();
    m_vecTextSegment.clear();
    m_vecAnswer.clear();
    m_strPrompt.clear();
    m_dwInputIndex = 0;
    m_nInputLimit = 0;
    m_nInputs = 0;
    m_bMoneyMode = FALSE;
    m_nFaceId = -1;
    m_idEndRole = 0;
    m_dwCancelIndex = 0;
    // m_nHeight doubles as the layout position: answers and inputs are placed at it and push it
    // down, and its final value becomes the window height.
    m_nHeight = START_HEIGHT;
    m_bHover = FALSE;
    m_nHover = -1;
    m_bRegrouping = TRUE;
    m_edtInput.SetWindowTextA("");
    m_bRegrouping = FALSE;
    m_staPointer.SetTipShow("");
    m_staPointer.DeleteFgEffect(nullptr);
    m_staPointer.DeleteBgEffect(nullptr);
    m_staPointer.ShowWindow(SW_HIDE);
}

// The list order decides the layout, since each answer or input line takes the next free place
// below the earlier ones. Text lines are gathered into one string and laid out together after the
// loop, so their position among the other lines does not matter.
void CDlgNpcScriptDialog::Build() {
    Clear();
    // The same edit serves every script, so a money or number setting from the previous one has to
    // be undone.
    m_edtInput.SetMoneyType(FALSE);
    m_edtInput.ShowWindow(SW_HIDE);
    m_btnOk.ShowWindow(SW_HIDE);
    const CHero& hero = g_objHero;
    const int nWrap = WrapBytes();
    for (int i = 0; i < hero.GetExchangeLineAmount(); ++i) {
        const TaskDialogLine* pLine = hero.GetExchangeLine(i);
        if (!pLine) continue;
        switch (pLine->dwKind) {
            case KIND_TEXT:
                // This break leaves the switch, not the loop: a ninth text is dropped, while later
                // answers, inputs and the end line are still read.
                if (static_cast<int>(m_vecText.size()) >= MAX_TEXTS) break;
                m_vecText.emplace_back(pLine->szText);
                m_strText += pLine->szText;
                break;
            case KIND_ANSWER:
                if (static_cast<int>(m_vecAnswer.size()) < MAX_ANSWERS) AddAnswer(*pLine);
                break;
            case KIND_INPUT:
            case KIND_MONEY:
            // There is a single edit, so a further input line moves it down and replaces the
            // prompt, the limit and the answer index of the one before.
            case KIND_NUMBER: AddInput(*pLine); break;
            case KIND_FACE: m_nFaceId = static_cast<int>(pLine->dwLineData); break;
            case KIND_END:
                m_idEndRole = pLine->dwLineData;
                // Cancel sends this index; a script without an end line leaves it at 0.
                m_dwCancelIndex = pLine->dwIndex;
                break;
            default: break;
        }
    }
    RECT rc{};
    GetWindowRect(&rc);
    // Position and width stay as they are; the height follows the content but never falls below
    // MIN_HEIGHT. A script whose content ends at 251 still gets a window 382 high.
    MoveWindow(rc.left, rc.top, rc.right - rc.left, std::max(static_cast<int>(MIN_HEIGHT), m_nHeight));
    m_vecTextSegment = LayoutScriptText(m_strText.c_str(), m_style[STYLE_TEXT].nSize, m_style[STYLE_TEXT].dwColor, nWrap,
                                        IsGameLanguage("English"));
}

// Places one answer at the current layout position and moves the position past it. As a first
// answer, a text of 80 bytes counts as 3 lines: it starts at 175, the position goes from 185 to
// 221, the rectangle ends at 239, and the next answer works from 254.
void CDlgNpcScriptDialog::AddAnswer(const TaskDialogLine& line) {
    Answer answer;
    answer.strText = line.szText;
    answer.dwIndex = line.dwIndex;
    answer.vecSegment = LayoutScriptText(line.szText, m_style[STYLE_ANSWER].nSize, m_style[STYLE_ANSWER].dwColor,
                                         WrapBytes(), IsGameLanguage("English"));
    const int nBytes = ByteWidth(line.szText);
    // Rounds the byte count up to whole lines, with at least 1 for an empty text and at most 8 for
    // a very long one.
    const int nLines = std::min(kAnswerMaxLines, std::max(1, (nBytes + kAnswerLineBytes - 1) / kAnswerLineBytes));
    // The rectangle starts 10 above the layout position and the text is drawn 10 below the
    // rectangle's top, so the clickable area has a margin above the words.
    const int nTop = m_nHeight - 10;
    m_nHeight += kAnswerLineHeight * (nLines - 1);
    answer.rc = RECT{kAnswerLeft, nTop, kAnswerRight, m_nHeight + kAnswerLineHeight};
    // The step leaves 5 pixels between this rectangle's bottom and the next one's top, so two
    // answers never overlap under the cursor.
    m_nHeight += kAnswerStep;
    m_vecAnswer.push_back(std::move(answer));
}

void CDlgNpcScriptDialog::AddInput(const TaskDialogLine& line) {
    m_edtInput.ShowWindow(SW_SHOW);
    m_btnOk.ShowWindow(SW_SHOW);
    char szPrompt[32] = {};
    // The copy is limited to 31 bytes, which leaves the last byte of the zeroed buffer as the
    // terminator.
    CopyDBCSString(szPrompt, line.szText, sizeof szPrompt - 1);
    m_strPrompt = szPrompt;
    // Money and number inputs share the edit's money type, but only money sets m_bMoneyMode, which
    // turns on regrouping while typing and the removal of commas in OnOk.
    if (line.dwKind == KIND_MONEY) {
        m_bMoneyMode = TRUE;
        m_edtInput.SetMoneyType(TRUE);
        m_edtInput.SetFocus();
    } else if (line.dwKind == KIND_NUMBER) {
        m_edtInput.SetMoneyType(TRUE);
        m_edtInput.SetFocus();
    }
    // A limit of 300 becomes 255. One of 0 is stored as it is, and the edit below then gets the
    // full INPUT_LIMIT.
    m_nInputLimit = std::min(static_cast<int>(line.dwLineData), static_cast<int>(INPUT_LIMIT));
    m_dwInputIndex = line.dwIndex;
    RECT rcEdit{};
    m_edtInput.GetWindowRect(&rcEdit);
    // The old rectangle supplies only the size. The 18 pixels above the edit are room for the
    // prompt, which ShowBackGround draws there.
    m_edtInput.MoveWindow(kInputX, m_nHeight + 18, rcEdit.right - rcEdit.left, rcEdit.bottom - rcEdit.top);
    m_btnOk.MoveWindow(kInputX, m_nHeight + 42, 50, 20);
    m_edtInput.SetBackGroundAni("PublicSashName");
    m_edtInput.SetLimitText(m_nInputLimit > 0 ? m_nInputLimit : INPUT_LIMIT);
    m_nHeight += kInputStep;
    ++m_nInputs;
}

const CDlgNpcScriptDialog::Answer* CDlgNpcScriptDialog::GetAnswer(int nIndex) const {
    // An index out of range, including the -1 that stands for no hovered answer, gives null, so
    // callers have to test the result.
    return nIndex >= 0 && nIndex < GetAnswerAmount() ? &m_vecAnswer[static_cast<size_t>(nIndex)] : nullptr;
}

BOOL CDlgNpcScriptDialog::GetAnswerCenter(int nIndex, POINT& pt) {
    const Answer* pAnswer = GetAnswer(nIndex);
    if (!pAnswer) return FALSE;
    RECT rc{};
    GetWindowRect(&rc);
    pt.x = rc.left + (pAnswer->rc.left + pAnswer->rc.right) / 2;
    pt.y = rc.top + (pAnswer->rc.top + pAnswer->rc.bottom) / 2;
    return TRUE;
}

BOOL CDlgNpcScriptDialog::PointAtAnswer(int nIndex, int dx, int dy, const char* pszPicture, const char* pszTip) {
    const Answer* pAnswer = GetAnswer(nIndex);
    if (!IsWindowVisible() || !pAnswer) return FALSE;
    RECT rc{};
    m_staPointer.GetWindowRect(&rc);
    m_staPointer.MoveWindow(pAnswer->rc.left + dx, pAnswer->rc.top + dy, rc.right - rc.left, rc.bottom - rc.top);
    m_staPointer.SetBackGroundAni(pszPicture);
    m_staPointer.SetTipShow(pszTip ? pszTip : "");
    m_staPointer.ShowWindow(SW_SHOW);
    return TRUE;
}

BOOL CDlgNpcScriptDialog::IsEditFocused() { return IsWindowVisible() && m_edtInput.IsFocus(); }

void CDlgNpcScriptDialog::OnMouseMove(UINT nFlags, POINT pt) {
    CKvDialog::OnMouseMove(nFlags, pt);
    RECT rc{};
    GetWindowRect(&rc);
    // Answer rectangles are relative to the window, so the cursor position is brought into the
    // same terms before the test.
    const POINT local{pt.x - rc.left, pt.y - rc.top};
    auto holds = [&](const Answer& answer) {
        return local.x >= answer.rc.left && local.x < answer.rc.right && local.y >= answer.rc.top &&
               local.y < answer.rc.bottom;
    };
    if (m_bHover) {
        const Answer* pAnswer = GetAnswer(m_nHover);
        // Staying on the same answer ends here, so the hover sound is played once on entering an
        // answer and not on every move.
        if (pAnswer && holds(*pAnswer)) return;
        m_bHover = FALSE;
        m_nHover = -1;
    }
    for (int i = 0; i < GetAnswerAmount(); ++i) {
        if (!holds(m_vecAnswer[static_cast<size_t>(i)])) continue;
        m_nHover = i;
        m_bHover = TRUE;
        if (g_pShellDlg) g_pShellDlg->PlayUISound(10118);
        return;
    }
}

void CDlgNpcScriptDialog::OnLButtonDown(UINT nFlags, POINT pt) {
    // A click goes to the answer that the last mouse move marked as hovered; pt itself is not
    // tested against the rectangles. With none hovered the base dialog handles the press.
    const Answer* pAnswer = m_bHover ? GetAnswer(m_nHover) : nullptr;
    if (!pAnswer) {
        CKvDialog::OnLButtonDown(nFlags, pt);
        return;
    }
    // The index is copied first because hiding the window clears m_vecAnswer, after which pAnswer
    // no longer points at anything.
    const int nIndex = static_cast<int>(pAnswer->dwIndex);
    if (g_pShellDlg) g_pShellDlg->PlayUISound(10113);
    g_objHero.AnswerTaskDialog(nIndex, nullptr);
    // The choice is reported before the window is hidden, since hiding calls CancelChoice.
    GetBeginnerTaskManager().OnChoice(nIndex);
    ShowWindow(SW_HIDE);
}

void CDlgNpcScriptDialog::OnOk() {
    // Room for the 255 bytes the edit accepts at most, plus the terminator.
    char szText[257] = {};
    m_edtInput.GetWindowTextA(szText, sizeof szText);
    if (!szText[0]) return;
    std::string strText = szText;
    // The grouping commas are for display: "1,250,000" goes out as "1250000".
    if (m_bMoneyMode) strText.erase(std::remove(strText.begin(), strText.end(), ','), strText.end());
    // Money mode is still on here, so without the flag emptying the edit would make OnInputChanged
    // regroup it.
    m_bRegrouping = TRUE;
    m_edtInput.SetWindowTextA("");
    m_bRegrouping = FALSE;
    // A text that fails the check is not sent: the red line is shown and the window stays open
    // with the edit already emptied.
    if (!CheckGbkString(strText.c_str())) {
        RedLine(100500);
        return;
    }
    g_objHero.AnswerTaskDialog(static_cast<int>(m_dwInputIndex), strText.c_str());
    ShowWindow(SW_HIDE);
}

void CDlgNpcScriptDialog::OnCancel() {
    g_objHero.AnswerTaskDialog(static_cast<int>(m_dwCancelIndex), nullptr);
    GetBeginnerTaskManager().CancelChoice();
    ShowWindow(SW_HIDE);
}

void CDlgNpcScriptDialog::OnInputChanged() {
    // The edit tells of the window's own rewrite too: that notice is not regrouped.
    if (!m_bMoneyMode || m_bRegrouping) return;
    m_bRegrouping = TRUE;
    m_edtInput.Regroup();
    m_bRegrouping = FALSE;
}

// Draws laid-out segments from the origin (x, y). Colours come from the segments, fixed when the
// text was laid out; the style supplies the font and the size, and an empty font name is passed as
// null.
void CDlgNpcScriptDialog::ShowSegments(int x, int y, const std::vector<ScriptTextSegment>& vecSegment,
                                       const TextStyle& style) const {
    const char* pszFont = style.strFont.empty() ? nullptr : style.strFont.c_str();
    for (const ScriptTextSegment& segment : vecSegment)
        CMyBitmap::ShowString(x + segment.nX, y + segment.nY, segment.dwColor, segment.strText.c_str(), pszFont,
                              style.nSize);
}

void CDlgNpcScriptDialog::ShowFaces(const RECT& rc) {
    IRoleData* pRoleData = RoleDataQuery();
    if (!pRoleData) return;
    if (m_nFaceId != -1) {
        const DWORD idFace = static_cast<DWORD>(m_nFaceId);
        const platform::data::CNpcTypeInfo* pInfo = pRoleData->QueryInfo17(idFace);
        // A type with a look of its own is shown through the preview role; otherwise the face
        // picture for the id is drawn, if there is one.
        if (pInfo && pInfo->idLook != 0) {
            m_objPreview.SetNpcLook(DSimpleRole{static_cast<int>(pInfo->idLook), rc.left, rc.top, 0, 0, 0, 1.0f});
        } else if (platform::data::IDataAni* pFace = pRoleData->QueryAni70(idFace, 0)) {
            pFace->Show(0, rc.left + TextNumber(230267), rc.top + TextNumber(230268), 0, 0);
        }
    }
    CHero& hero = g_objHero;
    if (platform::data::IDataAni* pHead = pRoleData->QueryAni69(hero.GetFace(), hero.GetLook(), 0)) {
        int w = 0, h = 0;
        pHead->GetSize(0, w, h);
        // The head is aligned to the right, so its left edge depends on the frame's width: 10
        // pixels stay free whatever the size of the picture.
        pHead->Show(0, rc.right - 10 - w, rc.top + 170, 0, 0);
    }
}

// Paints from back to front: the background, the faces, the script text, the answers with their
// dots, and the input prompt. A later step covers an earlier one, so the order matters.
void CDlgNpcScriptDialog::ShowBackGround() {
    RECT rc{};
    GetWindowRect(&rc);
    const int nWidth = rc.right - rc.left;
    const int nHeight = rc.bottom - rc.top;
    IGameDataSet* pData = GameDataSetQuery();
    platform::data::IDataAni* pBack = pData ? pData->GetDataAni(g_szControlAni, "TaskTalk", 1, 30000) : nullptr;
    // The stretched background needs a top, a middle and a bottom frame; with fewer, the base
    // dialog's background is used.
    if (pBack && pBack->GetFrameAmount() >= 3) {
        // The talk window shares the picture with shorter end frames: the
        // middle always starts where the top frame ends and fills the window.
        int w = 0, nTop = 0, nBottom = 0, h = 0;
        pBack->GetSize(0, w, nTop);
        pBack->GetSize(2, w, nBottom);
        nTop = std::min(nTop > 0 ? nTop : kBackgroundTop, kBackgroundTop);
        nBottom = nBottom > 0 ? nBottom : kBackgroundFixed - kBackgroundTop;
        // With the fallback heights of 290 and 55, a window 382 high leaves 37 for the stretched
        // middle; a window too short for both ends gets none.
        const int nMiddle = std::max(0, nHeight - nTop - nBottom);
        pBack->Show(0, rc.left, rc.top, 0, 0);
        pBack->GetSize(1, w, h);
        const RECT rcSource{0, 0, w, h};
        if (nMiddle > 0) pBack->ShowEx(1, rc.left, rc.top + nTop, &rcSource, nWidth, nMiddle, 0, 0);
        pBack->Show(2, rc.left, rc.top + nTop + nMiddle, 0, 0);
    } else {
        CKvDialog::ShowBackGround();
    }
    ShowFaces(rc);
    int tx = TextNumber(220182), ty = TextNumber(220183);
    // The text origin comes from game texts; a value of 0, which is also what a missing number
    // reads as, means the default of 230 across or 50 down.
    if (tx == 0) tx = 230;
    if (ty == 0) ty = 50;
    ShowSegments(rc.left + tx, rc.top + ty, m_vecTextSegment, m_style[STYLE_TEXT]);
    platform::data::IDataAni* pDot = pData ? pData->GetDataAni(g_szControlAni, "NPC_DotPic", 1, 30000) : nullptr;
    for (int i = 0; i < GetAnswerAmount(); ++i) {
        const Answer& answer = m_vecAnswer[static_cast<size_t>(i)];
        if (pDot) pDot->Show(0, rc.left + 30, rc.top + answer.rc.top + 10, 0, 0);
        const bool bHovered = m_bHover && i == m_nHover;
        ShowSegments(rc.left + answer.rc.left, rc.top + answer.rc.top + 10, answer.vecSegment,
                     m_style[bHovered ? STYLE_HOVER : STYLE_ANSWER]);
    }
    if (m_nInputs > 0) {
        RECT rcEdit{};
        m_edtInput.GetWindowRect(&rcEdit);
        // The prompt keeps its yellow; on the light background it is
        // outlined in the set-up's effect colour (black when it has none) so
        // that it reads.
        CConfirmTextStyle outlined = m_setup;
        outlined.nStyle = _TEXT_STYLE_OUTLINE;
        outlined.posOffset = CMyPos{1, 1};
        if ((outlined.dwEffectColor >> 24) == 0) outlined.dwEffectColor = kPromptOutline;
        outlined.Draw(rcEdit.left, rcEdit.top - 18, kPromptColor, m_strPrompt.c_str(), 12);
    }
}

CDlgNpcScriptDialog& GetDlgNpcScriptDialog() {
    static CDlgNpcScriptDialog s_dlg;
    return s_dlg;
}
