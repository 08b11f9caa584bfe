/*
 * Shows a conversation held in the hero's task dialog lines and sends back the player's choice or
 * typed answer, beside a small yes/no dialog that reports through a message of its own. Becoming
 * visible makes WindowProc call BuildContent, which turns the lines into coloured text pieces,
 * option hit areas and an input field; Show then paints from that stored state. Mouse moves set
 * the hovered option, and a press acts on that index alone. Hiding the window runs Reset, so
 * handlers must use or copy the answer and option numbers before they hide it.
 */
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "MYSHELL\\DlgNpcTalk"
#include "ui/tasks/DlgNpcTalk.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/SharedHelpers.h"
#include "chat/ChatMsgManager.h"
#include "creatures/WanderRole.h"
#include "gui/ControlPicture.h"
#include "gui/KvStatic.h"
#include "hero/Hero.h"
#include "messages/MsgAction.h"
#include "platform/data/ClientData.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "role/GamePlayerSet.h"
#include "shell/MyShellDlg.h"
#include "social/CastleManager.h"

namespace {

// First of three consecutive text ids for each style: font, colour, size. Style 1, for instance,
// reads 270003, 270004 and 270005.
constexpr DWORD kTalkStyleText[3] = {270000, 270003, 270006};
// Fallbacks for a style whose colour text is empty. They hold 24 bits only, since DrawPieces adds
// the top byte.
constexpr DWORD kTalkStyleColour[3] = {0x000000, 0x993300, 0xf00712};
constexpr int kTalkDefaultSize = 12;
constexpr DWORD kTalkTextColumns = 230174;
constexpr int kTalkDefaultColumns = 48;
constexpr DWORD kTalkSpeechX = 220184;
constexpr DWORD kTalkSpeechY = 220185;
constexpr DWORD kTalkTextBadInput = 100500;
constexpr DWORD kTalkSoundHover = 10118;
constexpr DWORD kTalkSoundPress = 10113;
constexpr DWORD kTalkPromptColour = 0xff603010;
constexpr int kTalkOptionLeft = 40;
constexpr int kTalkOptionRight = 256;
constexpr int kTalkOptionBreak = 18;
// Leaves 5 pixels between neighbouring hit areas: an area ends 18 below the running height and the
// next begins 10 above its own start, so 33 - 18 - 10 = 5.
constexpr int kTalkOptionGap = 33;
constexpr int kTalkInputX = 130;
constexpr int kTalkInputHeight = 75;
constexpr int kTalkPictureSize = 90;
constexpr int kTalkBodyTop = 85;
// Height of the frame outside its stretched middle: 85 above it (kTalkBodyTop) and 83 below.
constexpr int kTalkFrameRest = 168;
// Both lengths leave out the terminating zero, which the buffers add as + 1.
constexpr int kTalkAnswerLength = 255;
constexpr int kTalkNumberLength = 63;

// Right and bottom edges are outside, as in Win32 rectangles.
bool TalkInside(const RECT& rc, POINT pt) { return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom; }

// A lead byte directly before the terminator counts as a single byte, so loops that step by two
// can't jump past the end of a text cut inside a character.
bool TalkLead(const char* psz, int i) { return CMyBitmap::IsDBCSLeadByte(psz, i) && psz[i + 1] != '\0'; }

// Reads a number kept as client text. A missing table, a missing text, non-numeric text and a
// stored 0 all give the default, so 0 can't be configured this way.
int TalkClientNumber(DWORD id, int nDefault) {
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::IClientDataTable57* pTable = pData ? pData->QueryStrData() : nullptr;
    const char* pszText = pTable ? pTable->GetText(id) : nullptr;
    const int n = pszText ? std::atoi(pszText) : 0;
    return n != 0 ? n : nDefault;
}

// A colour code at i: "</#" + code + ">", the code's colour; false when the
// bytes there are ordinary text.
bool ReadColourCode(const char* psz, int nLength, int i, DWORD& dwColour, int& nCodeEnd) {
    // The shortest code, such as "</#B>", takes five bytes, so at least five must remain from i
    // on.
    if (i >= nLength - 4 || psz[i] != '<' || psz[i + 1] != '/' || psz[i + 2] != '#') return false;
    const char* pszClose = std::strchr(psz + i + 3, '>');
    if (!pszClose) return false;
    // "</#B>" gives 2 and "</#ff8000>" gives 7. The default branch wants at least 3, which means
    // two or more characters between the number sign and the bracket.
    const int nCode = static_cast<int>(pszClose - (psz + i + 2));  // the number sign counted
    switch (psz[i + 3]) {
    case 'B': dwColour = 0x0000ff; break;
    case 'G': dwColour = 0x00ff00; break;
    case 'K': dwColour = 0x000000; break;
    case 'R': dwColour = 0xff0000; break;
    case 'W': dwColour = 0xffffff; break;
    case 'Y': dwColour = 0xffff00; break;
    default:
        if (nCode < 3) return false;
        // The characters are read as hexadecimal and cut to 24 bits: "ff8000" becomes 0xff8000.
        // Text without a leading hex digit still counts as a code and gives 0, black.
        dwColour = static_cast<DWORD>(std::strtoul(std::string(psz + i + 3, pszClose).c_str(), nullptr, 16)) & 0xffffff;
        break;
    }
    // Index of the first byte after the closing bracket, where the caller goes on reading.
    nCodeEnd = static_cast<int>(pszClose - psz) + 1;
    return true;
}

}  // namespace

// Loads the speech, option and hovered-option styles once, so later changes to these texts don't
// reach an existing dialog. An unusable size falls back to 12.
CDlgNpcTalk::CDlgNpcTalk() : CKvDialog(IDD) {
    for (int n = 0; n < 3; ++n) {
        m_aStyle[n].strFont = GameText(kTalkStyleText[n]);
        const char* pszColour = GameText(kTalkStyleText[n] + 1);
        m_aStyle[n].dwColor =
            pszColour[0] ? static_cast<DWORD>(std::strtoul(pszColour, nullptr, 16)) & 0xffffff : kTalkStyleColour[n];
        const int nSize = GameTextNumber(kTalkStyleText[n] + 2);
        m_aStyle[n].nSize = nSize > 0 ? nSize : kTalkDefaultSize;
    }
}

void CDlgNpcTalk::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_INPUT, m_edtInput);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgNpcTalk::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, &CDlgNpcTalk::OnInputOk);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgNpcTalk::OnClose);
    // Change notifications carry their code in the high word and the control id in the low word,
    // so both must be in the key.
    PushMsgMap(WM_COMMAND, (JXN_CHANGE << 16) | IDC_INPUT, &CDlgNpcTalk::OnInputChanged);
}

BOOL CDlgNpcTalk::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_edtInput, &m_btnOk, &m_btnClose, &m_btnHelp}) AddCtrl(pCtrl);
    // The field and its button stay hidden until BuildContent meets an input line.
    m_edtInput.ShowWindow(SW_HIDE);
    m_btnOk.ShowWindow(SW_HIDE);
    return TRUE;
}

BOOL CDlgNpcTalk::IsEditFocused() { return IsWindowVisible() && m_edtInput.IsWindowVisible() && m_edtInput.IsFocus(); }

// A window already on screen gets no new show message, so its content is rebuilt directly;
// otherwise ShowWindow leads to BuildContent through WindowProc.
void CDlgNpcTalk::Show(int nMode) {
    m_nMode = nMode;
    if (IsWindowVisible())
        BuildContent();
    else
        ShowWindow(SW_SHOW);
}

// Splits a text into runs of one colour on one line, each with its pixel offset from the text's
// origin. Columns are counted in bytes, so a double-byte character takes two. strPlain receives
// the text without colour codes; it keeps the line feeds of the source, but gets none for lines
// wrapped here. A null text leaves both outputs empty.
void CDlgNpcTalk::LayoutColourText(const char* pszText, const TextStyle& style, std::string& strPlain,
                                   std::vector<ColourPiece>& vecPiece) {
    strPlain.clear();
    vecPiece.clear();
    if (!pszText) return;
    const int nLength = static_cast<int>(std::strlen(pszText));
    const int nLimit = GameTextNumber(kTalkTextColumns) != 0 ? GameTextNumber(kTalkTextColumns) : kTalkDefaultColumns;
    int nLine = 0;
    int nColumn = 0;
    DWORD dwColour = style.dwColor;
    ColourPiece piece{dwColour, 0, 0, ""};
    auto flush = [&] {
        if (!piece.strText.empty()) vecPiece.push_back(piece);
        piece = ColourPiece{dwColour, nColumn * style.nSize / 2, nLine * (style.nSize + 5), ""};
    };
    // Line and column must change before flush, because flush takes the next run's position from
    // them; the finished run already holds its own.
    auto newLine = [&] {
        ++nLine;
        nColumn = 0;
        flush();
    };
    // In an English text a word that would cross the limit starts the next
    // line instead (a word longer than a line is still cut at the limit).
    const bool bWordWrap = IsGameLanguage("English");
    // Bytes from nFrom to the next space, line feed or end. Colour codes inside the word are
    // skipped, as they take no room on screen.
    auto wordWidth = [&](int nFrom) {
        int nWidth = 0;
        for (int k = nFrom; k < nLength && pszText[k] != ' ' && pszText[k] != '\n';) {
            DWORD dwSkipped = 0;
            int nSkipEnd = 0;
            if (ReadColourCode(pszText, nLength, k, dwSkipped, nSkipEnd)) {
                k = nSkipEnd;
                continue;
            }
            const int nBytes = TalkLead(pszText, k) ? 2 : 1;
            nWidth += nBytes;
            k += nBytes;
        }
        return nWidth;
    };
    bool bAfterSpace = false;
    int i = 0;
    while (i < nLength) {
        DWORD dwCode = 0;
        int nCodeEnd = 0;
        if (ReadColourCode(pszText, nLength, i, dwCode, nCodeEnd)) {
            // The run so far is closed in the old colour first. The run flush opens still has that
            // old colour, hence the second assignment below.
            flush();
            dwColour = dwCode;
            piece.dwColor = dwColour;
            i = nCodeEnd;
            continue;
        }
        if (pszText[i] == '\n') {
            strPlain += '\n';
            ++i;
            newLine();
            bAfterSpace = false;
            continue;
        }
        // With a limit of 48, a five-byte word at column 45 would reach 50 and moves down whole.
        // The nColumn test prevents an empty line when the word already stands at the start.
        if (bWordWrap && bAfterSpace && pszText[i] != ' ' && nColumn > 0 && nColumn + wordWidth(i) > nLimit)
            newLine();
        bAfterSpace = pszText[i] == ' ';
        const int nBytes = TalkLead(pszText, i) ? 2 : 1;
        piece.strText.append(pszText + i, static_cast<size_t>(nBytes));
        strPlain.append(pszText + i, static_cast<size_t>(nBytes));
        nColumn += nBytes;
        i += nBytes;
        // Checked after the character is added, so a double-byte character at column 47 still ends
        // on a line of 48, bringing it to 49. No new line is opened when the text ends here.
        if (nColumn >= nLimit && i < nLength) {
            // The space after a word that ends the line stays behind with it.
            if (bWordWrap && pszText[i] == ' ') {
                piece.strText += ' ';
                strPlain += ' ';
                ++i;
                bAfterSpace = true;
            }
            if (i < nLength) newLine();
        }
    }
    flush();
}

// Counts the lines an option takes and the extra height beyond the first, 18 pixels a break: three
// lines add 36. Null gives 0 lines, an empty text 1. Counting stops at MAX_OPTIONS lines.
// AddOption uses only the height.
int CDlgNpcTalk::MeasureOptionLines(const char* pszText, int& nAddedHeight) {
    nAddedHeight = 0;
    if (!pszText) return 0;
    const int nLength = static_cast<int>(std::strlen(pszText));
    const bool bEnglish = IsGameLanguage("English");
    int nLines = 1;
    int nStart = 0;
    while (nStart < nLength && nLines < MAX_OPTIONS) {
        int c = 0;
        int nSingles = 0;
        int i = nStart;
        int nBreak = -1;
        while (i < nLength) {
            const bool bDouble = TalkLead(pszText, i);
            const int w = bDouble ? 2 : 1;
            // The character that reaches the limit normally stays on this line, so the break lies
            // behind it.
            if (c + w >= OPTION_COLUMNS) {
                // A double-byte character over the limit goes on when the singles before it are odd.
                nBreak = (bDouble && c + w > OPTION_COLUMNS && nSingles % 2 == 1) ? i : i + w;
                break;
            }
            c += w;
            if (!bDouble) ++nSingles;
            i += w;
        }
        if (nBreak < 0) break;
        if (bEnglish) {
            // Moves the break back to just after the last space of the line; without a space the
            // word is cut at the limit.
            for (int k = nBreak - 1; k >= std::max(nStart, nBreak - OPTION_COLUMNS); --k) {
                if (pszText[k] != ' ') continue;
                nBreak = k + 1;
                break;
            }
        }
        if (nBreak >= nLength) break;  // the whole text fits the line
        nAddedHeight += kTalkOptionBreak;
        ++nLines;
        nStart = nBreak;
    }
    return nLines;
}

// Appends an option at the running height m_nHeight and advances it for whatever line follows.
// Starting at 200 with one wrapped line, the hit area runs from 190 to 236 and the next option
// starts at 251. The area is relative to the window, and Show draws the text 10 below its top,
// back at the starting height.
void CDlgNpcTalk::AddOption(const TaskDialogLine& line) {
    TalkOption option;
    std::string strPlain;
    LayoutColourText(line.szText, m_aStyle[1], strPlain, option.vecPiece);
    option.strText = strPlain.substr(0, OPTION_BYTES - 1);
    const int nTop = m_nHeight;
    int nAdded = 0;
    MeasureOptionLines(option.strText.c_str(), nAdded);
    m_nHeight += nAdded;
    option.rcHit = RECT{kTalkOptionLeft, nTop - 10, kTalkOptionRight, m_nHeight + 18};
    m_nHeight += kTalkOptionGap;
    option.idOption = static_cast<int>(line.dwIndex);
    m_vecOption.push_back(std::move(option));
}

void CDlgNpcTalk::PlaceInput() {
    RECT rc{};
    m_edtInput.GetWindowRect(&rc);
    ScreenToClient(&rc);
    // The 18 pixels above the field hold the prompt, which Show draws that far over the field's
    // top edge.
    m_edtInput.MoveWindow(kTalkInputX, m_nHeight + 18, rc.right - rc.left, rc.bottom - rc.top);
    m_btnOk.MoveWindow(kTalkInputX, m_nHeight + 42, 50, 20);
    m_edtInput.SetBackGroundAni("PublicSashName");
    m_nHeight += kTalkInputHeight;
}

// Rebuilds the window from the hero's lines. Options and input are stacked in the order they
// arrive, since each moves m_nHeight on. The portrait, role and close answer are not cleared here:
// on a rebuild of a visible window they keep their values until a line replaces them.
void CDlgNpcTalk::BuildContent() {
    m_edtInput.ShowWindow(SW_HIDE);
    m_btnOk.ShowWindow(SW_HIDE);
    m_strSpeech.clear();
    m_vecSpeech.clear();
    m_vecOption.clear();
    m_nParagraphs = 0;
    m_szPrompt[0] = '\0';
    m_nHeight = BASE_HEIGHT;
    m_nHovered = -1;
    m_bNumberInput = FALSE;
    std::string strSpeech;
    const CHero& hero = g_objHero;
    for (int n = 0; n < hero.GetTaskDialogLineAmount(); ++n) {
        const TaskDialogLine* pLine = hero.GetTaskDialogLine(n);
        if (!pLine) continue;
        switch (pLine->dwKind) {
        case LINE_SPEECH:
            // Leaves only the switch: surplus paragraphs are dropped while later options and
            // inputs are still read.
            if (m_nParagraphs >= MAX_PARAGRAPHS) break;
            strSpeech += pLine->szText;
            ++m_nParagraphs;
            break;
        case LINE_OPTION:
            if (static_cast<int>(m_vecOption.size()) < MAX_OPTIONS) AddOption(*pLine);
            break;
        case LINE_PORTRAIT: m_nLook = static_cast<int>(pLine->dwLineData); break;
        case LINE_CLOSE:
            m_idNpcRole = pLine->dwLineData;
            m_nCloseAnswer = static_cast<int>(pLine->dwIndex);
            break;
        case LINE_INPUT:
        case LINE_FOCUS_INPUT:
        case LINE_NUMBER_INPUT: {
            m_edtInput.ShowWindow(SW_SHOW);
            m_btnOk.ShowWindow(SW_SHOW);
            // A plain input line shows the field without taking the keyboard focus; the other two
            // kinds take it.
            if (pLine->dwKind != LINE_INPUT) m_edtInput.SetFocus();
            m_bNumberInput = pLine->dwKind == LINE_NUMBER_INPUT;
            CopyDBCSString(static_cast<char*>(std::memset(m_szPrompt, 0, sizeof m_szPrompt)), pLine->szText,
                           PROMPT_BYTES - 1);
            m_edtInput.SetLimitText(static_cast<int>(pLine->dwLineData));
            m_nInputAnswer = static_cast<int>(pLine->dwIndex);
            PlaceInput();
            break;
        }
        default: break;
        }
    }
    RECT rc{};
    GetWindowRect(&rc);
    // Position and width stay; only the height follows the options and input. The speech doesn't
    // add to it.
    MoveWindow(rc.left, rc.top, rc.right - rc.left, std::max<int>(m_nHeight, MIN_HEIGHT));
    // Paragraphs are joined without a separator and laid out in one go, so a colour set in one
    // carries on into the next until another code changes it.
    LayoutColourText(strSpeech.c_str(), m_aStyle[0], m_strSpeech, m_vecSpeech);
}

// Forgets the conversation when the window is hidden. m_nMode survives, and the flag around the
// clearing keeps OnInputChanged from reacting to it.
void CDlgNpcTalk::Reset() {
    m_nLook = 0;
    m_idNpcRole = 0;
    m_nCloseAnswer = 0;
    m_nParagraphs = 0;
    m_nHeight = BASE_HEIGHT;
    m_nHovered = -1;
    m_strSpeech.clear();
    m_vecSpeech.clear();
    m_vecOption.clear();
    m_szPrompt[0] = '\0';
    m_bRegrouping = TRUE;
    m_edtInput.SetWindowTextA("");
    m_bRegrouping = FALSE;
}

void CDlgNpcTalk::OnClose() {
    // Must precede hiding, because Reset sets m_nCloseAnswer to 0.
    g_objHero.AnswerTaskDialog(m_nCloseAnswer, nullptr);
    ShowWindow(SW_HIDE);
}

// Closes a visible talk with the fixed answer 255 in place of the one its close line gave; a
// hidden window sends nothing.
void CDlgNpcTalk::CloseWithAnswer() {
    if (!IsWindowVisible()) return;
    m_nCloseAnswer = 255;
    OnClose();
}

void CDlgNpcTalk::OnInputOk() {
    if (m_edtInput.GetWindowTextLengthA() == 0) return;
    char szText[kTalkAnswerLength + 1] = {};
    m_edtInput.GetWindowText(szText, sizeof szText);
    // The separators are for display only: "12,345" is sent as "12345".
    if (m_bNumberInput) RemoveChar(szText, ',');
    // The field is emptied before the text is checked, so a refused answer has to be typed anew;
    // field and button then stay visible for it.
    m_bRegrouping = TRUE;
    m_edtInput.SetWindowTextA("");
    m_bRegrouping = FALSE;
    if (!CheckGbkString(szText)) {
        g_objChatMsgManager.AddMsgById(kTalkTextBadInput, kChannelSystem, kColourRefusal);
        return;
    }
    g_objHero.AnswerTaskDialog(m_nInputAnswer, szText);
    // Only the input controls disappear; the window itself stays open after a typed answer.
    m_edtInput.ShowWindow(SW_HIDE);
    m_btnOk.ShowWindow(SW_HIDE);
}

// Regroups a number while it is typed: "1,2345" loses its commas and becomes "12,345".
// m_bRegrouping stops the text set here from starting the handler again.
void CDlgNpcTalk::OnInputChanged() {
    if (!m_bNumberInput || m_bRegrouping) return;
    char szText[kTalkNumberLength + 1] = {};
    m_edtInput.GetWindowText(szText, sizeof szText);
    if (szText[0] == '\0') return;
    m_bRegrouping = TRUE;
    // Drops one leading zero per change, so "05" becomes "5", while a lone "0" stays.
    if (szText[0] == '0' && szText[1] != '\0') {
        m_edtInput.SetWindowTextA(szText + 1);
    } else {
        // Grouping may add a comma for every three digits: room for 255 bytes.
        char szGrouped[256] = {};
        std::memcpy(szGrouped, szText, sizeof szText);
        RemoveChar(szGrouped, ',');
        FormatThousands(szGrouped);
        m_edtInput.SetWindowTextA(szGrouped);
        // Puts the caret behind the last digit, so typing continues at the end of the replaced
        // text.
        const int nEnd = static_cast<int>(std::strlen(szGrouped));
        m_edtInput.SetSel(nEnd, nEnd);
    }
    m_bRegrouping = FALSE;
}

// Takes a point relative to the window. Leaving the hovered option only clears the hover; another
// option under the pointer is picked up by the next move. The sound therefore plays once on
// entering an option, not on each move inside it.
void CDlgNpcTalk::OnMouseMoveAt(POINT pt) {
    if (m_nHovered >= 0) {
        if (m_nHovered < static_cast<int>(m_vecOption.size()) && TalkInside(m_vecOption[static_cast<size_t>(m_nHovered)].rcHit, pt))
            return;
        m_nHovered = -1;
        return;
    }
    for (size_t n = 0; n < m_vecOption.size(); ++n) {
        if (!TalkInside(m_vecOption[n].rcHit, pt)) continue;
        if (g_pShellDlg) g_pShellDlg->PlayUISound(kTalkSoundHover);
        m_nHovered = static_cast<int>(n);
        return;
    }
}

void CDlgNpcTalk::OnOptionPressed() {
    if (m_nHovered < 0 || m_nHovered >= static_cast<int>(m_vecOption.size())) return;
    // Copied before the window is hidden, because Reset empties m_vecOption.
    const int idOption = m_vecOption[static_cast<size_t>(m_nHovered)].idOption;
    if (g_pShellDlg) g_pShellDlg->PlayUISound(kTalkSoundPress);
    // In castle mode the choice goes to the castle manager instead of the hero, and the window is
    // hidden, with its state reset, before the manager acts.
    if (m_nMode == MODE_CASTLE) {
        ShowWindow(SW_HIDE);
        GetCastleManager()->TakeTalkOption(idOption);
        return;
    }
    g_objHero.AnswerTaskDialog(idOption, nullptr);
    ShowWindow(SW_HIDE);
}

LRESULT CDlgNpcTalk::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SHOWWINDOW:
        if (wParam) {
            BuildContent();
            ClearHover();
        } else {
            // Has to run before Reset clears m_idNpcRole. The cast gives null for a role that is
            // gone or of another type, and then nothing is resumed.
            if (m_nMode == MODE_CASTLE && m_idNpcRole != 0)
                if (auto* pRole = dynamic_cast<CWanderRole*>(GetPlayerSet().GetPlayer(m_idNpcRole, FALSE))) pRole->Resume();
            Reset();
        }
        break;
    case WM_MOUSEMOVE: {
        RECT rc{};
        // The pointer arrives in screen coordinates, while hit areas are relative to the window,
        // so its corner is subtracted.
        GetWindowRect(&rc);
        const POINT pt = platform::gui::PointFromLParam(lParam);
        OnMouseMoveAt(POINT{pt.x - rc.left, pt.y - rc.top});
        break;
    }
    case WM_LBUTTONDOWN:
        if (m_nHovered >= 0) OnOptionPressed();
        break;
    default: break;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// Draws pieces at their stored offsets from (x, y). A given pdwColour overrides the colour of
// every piece, which is how a hovered option loses its own colour codes. An empty font name is
// passed as null.
void CDlgNpcTalk::DrawPieces(const std::vector<ColourPiece>& vecPiece, int x, int y, const TextStyle& style,
                             const DWORD* pdwColour) const {
    const char* pszFont = style.strFont.empty() ? nullptr : style.strFont.c_str();
    for (const ColourPiece& piece : vecPiece) {
        std::string strLine = piece.strText;
        if (!strLine.empty() && strLine.back() == '\n') strLine.pop_back();
        CMyBitmap::ShowString(x + piece.nX, y + piece.nY, 0xff000000 | (pdwColour ? *pdwColour : piece.dwColor),
                              strLine.c_str(), pszFont, style.nSize);
    }
}

BOOL CDlgNpcTalk::Show() {
    if (!IsWindowVisible()) return TRUE;
    platform::data::IDataAni* pFrame = ControlPicture("TaskTalk");
    if (!pFrame) return TRUE;
    RECT rc{};
    GetWindowRect(&rc);
    const int x = rc.left;
    const int y = rc.top;
    const int h = rc.bottom - rc.top;
    // The middle part takes what the fixed parts leave: a window 300 high gives 132, and the lower
    // part starts at 85 + 132 = 217. The clamp keeps a low window from giving a negative height.
    const int nBody = std::max(h - kTalkFrameRest, 0);
    pFrame->Show(0, x, y, 255, 0);
    const RECT rcSource{0, 0, 512, 56};
    if (nBody > 0) pFrame->ShowEx(1, x, y + kTalkBodyTop, &rcSource, 512, nBody, 255, 0);
    pFrame->Show(2, x, y + kTalkBodyTop + nBody, 255, 0);
    if (platform::data::IDataAni* pLine = ControlPicture("TaskTalkLine")) pLine->Show(0, x, y + 113, 255, 0);
    IRoleData* pRoleData = RoleDataQuery();
    if (m_nLook != 0 && pRoleData) {
        platform::data::IDataAni* pFace =
            m_nMode == MODE_CASTLE
                ? pRoleData->QueryAni69(static_cast<DWORD>(m_nLook / 10000 - 1), static_cast<DWORD>(m_nLook % 10), 1)
                : pRoleData->QueryAni70(static_cast<DWORD>(m_nLook), 1);
        if (pFace) pFace->ShowEx(0, x + 15, y + 15, nullptr, kTalkPictureSize, kTalkPictureSize, 255, 0);
    }
    if (pRoleData) {
        CHero& hero = g_objHero;
        if (platform::data::IDataAni* pHero = pRoleData->QueryAni69(hero.GetFace() & 0xffff, hero.GetLook() & 0xffff, 1))
            pHero->ShowEx(0, rc.right - 100, y + 121, nullptr, kTalkPictureSize, kTalkPictureSize, 255, 0);
    }
    DrawPieces(m_vecSpeech, x + TalkClientNumber(kTalkSpeechX, 120), y + TalkClientNumber(kTalkSpeechY, 18), m_aStyle[0],
               nullptr);
    platform::data::IDataAni* pMouse = ControlPicture("TaskMouse");
    for (size_t n = 0; n < m_vecOption.size(); ++n) {
        const TalkOption& option = m_vecOption[n];
        if (pMouse) pMouse->Show(0, x + 5, y + option.rcHit.top - 8, 255, 0);
        const bool bHovered = static_cast<int>(n) == m_nHovered;
        // Hovering changes font, size and colour, but the offsets still come from the layout made
        // with style 1; nothing is laid out again.
        const TextStyle& style = bHovered ? m_aStyle[2] : m_aStyle[1];
        DrawPieces(option.vecPiece, x + option.rcHit.left, y + option.rcHit.top + 10, style,
                   bHovered ? &m_aStyle[2].dwColor : nullptr);
    }
    if (m_edtInput.IsWindowVisible() && m_szPrompt[0]) {
        RECT rcEdit{};
        m_edtInput.GetWindowRect(&rcEdit);
        CMyBitmap::ShowString(rcEdit.left, rcEdit.top - 18, kTalkPromptColour, m_szPrompt);
    }
    return CKvDialog::Show();
}

void CDlgNpcTalkConfirm::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
}

void CDlgNpcTalkConfirm::MessageMap() {
    CKvDialog::MessageMap();
    // Lambdas let both buttons share Answer, each binding its own choice.
    PushMsgMap(WM_COMMAND, IDC_OK, [this] { Answer(TRUE); });
    PushMsgMap(WM_COMMAND, IDC_CANCEL, [this] { Answer(FALSE); });
}

BOOL CDlgNpcTalkConfirm::OnInitDialog() {
    CKvDialog::OnInitDialog();
    m_staText.SetMutiLine(TRUE);
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staText, &m_btnOk, &m_btnCancel}) AddCtrl(pCtrl);
    return TRUE;
}

// Keeps dwNumber for Answer to send back with the choice. A null text leaves the dialog as it was,
// including the number of an earlier question.
void CDlgNpcTalkConfirm::Show(const char* pszText, DWORD dwNumber) {
    if (!pszText) return;
    ShowWindow(SW_SHOW);
    m_staText.SetWindowTextA(pszText);
    m_dwNumber = dwNumber;
}

// Sends 1 for yes and 0 for no together with the stored number. If the message can't be created
// nothing is sent, yet the dialog closes all the same.
void CDlgNpcTalkConfirm::Answer(BOOL bYes) {
    CMsgAction msg;
    if (msg.CreateUnstamped(m_dwNumber, bYes ? 1 : 0, ACTION_ANSWER)) msg.Send();
    ShowWindow(SW_HIDE);
}

// The dialog is created on the first call, so the constructor reads its style texts then and not
// at program start.
CDlgNpcTalk& GetDlgNpcTalk() {
    static CDlgNpcTalk s_dlg;
    return s_dlg;
}
