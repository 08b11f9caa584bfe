/*
 * Holds an advertisement for each board and draws it scrolling, with its author and header. New
 * content arrives through SetBoard while the window is visible, or from the hero's notices when
 * the window is about to show. Both ways run Store first and Rebuild second, because Rebuild makes
 * the header, the scroll text and the author rectangle from the stored strings. ShowDialog then
 * draws the boards through DrawBoard, which calls Rebuild again if the window has moved. SetBoard
 * and the getters taking a board number count from 1, the private methods from 0.
 */
#include "ui/trade/DlgBillboardList.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "gui/KvImage.h"
#include "hero/Hero.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/ui/Input.h"

namespace {

// Per board: number, content area, frame area, help, publish, own and upcoming ads.
constexpr int kBoardIds[3][7] = {{2303, 2304, 2305, 1113, 1114, 1115, 1116},
                                 {2308, 2309, 2306, 1117, 1118, 1119, 1120},
                                 {2310, 2311, 2307, 1121, 1122, 1123, 1124}};
constexpr DWORD kBoardHeader = 142105, kBoardEmpty = 160080, kBoardPause = 160028, kBoardColour = 160029,
                kBoardHeaderColour = 160030, kBoardFontSize = 160031, kBoardFont = 160032, kBoardLineGap = 160033;
constexpr DWORD kBoardCmdPublish = 257, kBoardCmdQueue = 262;
// Added to the board number, so one value carries both the kind of list and the board: the
// upcoming advertisements of board 2 go out as 131072 + 2 = 131074.
constexpr DWORD kBoardOwnAds = 65536, kBoardUpcomingAds = 131072;
constexpr int kBoardDuration = 7000;
constexpr int kBoardAuthorOffset = 14, kBoardAuthorHeight = 14, kBoardByteWidth = 7;


// A missing or empty entry becomes null. The scroll text and the header drawn over it both take
// their font here, so they stay alike.
const char* BoardFont() {
    const char* pszFont = GameText(kBoardFont);
    return pszFont && *pszFont ? pszFont : nullptr;
}

int BoardFontSize() {
    const int nSize = GameTextNumber(kBoardFontSize);
    return nSize != 0 ? nSize : 12;
}

}  // namespace

CDlgBillboardList::CDlgBillboardList(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgBillboardList::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < BOARDS; ++i) {
        DDX_Control(pDX, kBoardIds[i][0], m_staNumber[i]);
        DDX_Control(pDX, kBoardIds[i][1], m_staContent[i]);
        DDX_Control(pDX, kBoardIds[i][2], m_staFrame[i]);
        DDX_Control(pDX, kBoardIds[i][3], m_btnHelp[i]);
        DDX_Control(pDX, kBoardIds[i][4], m_btnPublish[i]);
        DDX_Control(pDX, kBoardIds[i][5], m_btnOwn[i]);
        DDX_Control(pDX, kBoardIds[i][6], m_btnUpcoming[i]);
    }
}

void CDlgBillboardList::MessageMap() {
    CKvDialog::MessageMap();
    for (int i = 0; i < BOARDS; ++i) {
        // Captured by value, since the handlers run long after the loop has ended; the commands
        // count boards from 1.
        const DWORD dwBoard = static_cast<DWORD>(i + 1);
        PushMsgMap(WM_COMMAND, kBoardIds[i][4], [dwBoard] { PostCmd(kBoardCmdPublish, dwBoard); });
        PushMsgMap(WM_COMMAND, kBoardIds[i][5], [dwBoard] { PostCmd(kBoardCmdQueue, kBoardOwnAds + dwBoard); });
        PushMsgMap(WM_COMMAND, kBoardIds[i][6], [dwBoard] { PostCmd(kBoardCmdQueue, kBoardUpcomingAds + dwBoard); });
    }
}

BOOL CDlgBillboardList::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (int i = 0; i < BOARDS; ++i) {
        for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staNumber[i], &m_staContent[i], &m_staFrame[i],
                                                             &m_btnHelp[i], &m_btnPublish[i], &m_btnOwn[i],
                                                             &m_btnUpcoming[i]})
            AddCtrl(pCtrl);
        Rebuild(i);
    }
    return TRUE;
}

// Advertisements that came while the list was hidden show when it opens.
LRESULT CDlgBillboardList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Runs before the base class handles the message. Null counts as empty in the comparison and
    // in Store, so a notice that is gone clears its board, while an unchanged one keeps its scroll
    // state.
    if (message == WM_SHOWWINDOW && wParam) {
        for (int i = 0; i < BOARDS; ++i) {
            const char* pszAuthor = g_objHero.GetNoticeName(i);
            const char* pszText = g_objHero.GetNoticeWords(i);
            if (std::strcmp(pszAuthor ? pszAuthor : "", m_board[i].szAuthor) != 0 ||
                std::strcmp(pszText ? pszText : "", m_board[i].szText) != 0) {
                Store(i, pszAuthor, pszText);
                Rebuild(i);
            }
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgBillboardList::SetBoard(const char* pszAuthor, const char* pszText, int nBoard) {
    // Dropping the call while hidden loses nothing that the hero's notices still hold: WindowProc
    // compares against them at the next opening.
    if (nBoard < 1 || nBoard > BOARDS || !IsWindowVisible()) return;
    Store(nBoard - 1, pszAuthor, pszText);
    Rebuild(nBoard - 1);
}

void CDlgBillboardList::Store(int nIndex, const char* pszAuthor, const char* pszText) {
    Board& board = m_board[nIndex];
    // The copy writes no terminator: a shorter text must not keep the old tail.
    std::memset(board.szAuthor, 0, sizeof board.szAuthor);
    std::memset(board.szText, 0, sizeof board.szText);
    CopyDBCSString(board.szAuthor, pszAuthor ? pszAuthor : "", AUTHOR_SIZE);
    CopyDBCSString(board.szText, pszText ? pszText : "", TEXT_SIZE);
}

const char* CDlgBillboardList::GetAuthor(int nBoard) const {
    return nBoard >= 1 && nBoard <= BOARDS ? m_board[nBoard - 1].szAuthor : "";
}

const char* CDlgBillboardList::GetHeader(int nBoard) const {
    return nBoard >= 1 && nBoard <= BOARDS ? m_board[nBoard - 1].szHeader : "";
}

// Tests the rectangles left by the last Rebuild, right and bottom edges excluded. A board without
// an author has a rectangle of zero width and can't match. The result points into the board's own
// buffer, which the next Store overwrites.
const char* CDlgBillboardList::GetPublisherName() const {
    POINT pt{};
    GetCursorPos(&pt);
    for (const Board& board : m_board) {
        const RECT& rc = board.rcAuthor;
        if (pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom) return board.szAuthor;
    }
    return "";
}

RECT CDlgBillboardList::GetAuthorRect(int nBoard) const {
    return nBoard >= 1 && nBoard <= BOARDS ? m_board[nBoard - 1].rcAuthor : RECT{};
}

RECT CDlgBillboardList::ContentRect(int nIndex) {
    RECT rc{};
    m_staContent[nIndex].GetWindowRect(&rc);
    return rc;
}

void CDlgBillboardList::Rebuild(int nIndex) {
    Board& board = m_board[nIndex];
    board.szHeader[0] = '\0';
    if (board.szAuthor[0] != '\0')
        FormatGameText(board.szHeader, sizeof board.szHeader, GameText(kBoardHeader), {board.szAuthor});
    // Zero-filled because CopyDBCSString adds no terminator. The header goes first and the text
    // gets what is left of 160 bytes: a header of 50 leaves 110, so the end of a 120-byte text is
    // cut.
    char szLine[160 + 1] = {};
    std::snprintf(szLine, sizeof szLine, "%s", board.szHeader);
    const size_t nHead = std::strlen(szLine);
    CopyDBCSString(szLine + nHead, board.szText, static_cast<int>(sizeof szLine - 1 - nHead));
    const RECT rc = ContentRect(nIndex);
    // Remembered so that DrawBoard can tell when the window has moved.
    board.rcSet = rc;
    board.scroll.SetText(szLine, rc.left, rc.top, rc.right - rc.left, kBoardDuration, GameTextNumber(kBoardPause),
                         GameTextHex(kBoardColour), BoardFontSize(), BoardFont(), CKvScrollText::REPEAT_FOREVER);
    board.scroll.SetLineGap(GameTextNumber(kBoardLineGap));
    board.scroll.Start();
    const int nAuthor = static_cast<int>(std::strlen(board.szAuthor));
    // The width is estimated from the byte count, not measured: with rc.left at 100, a 10-byte
    // name spans 114 to 184. A font or header wording that places the name elsewhere needs other
    // constants.
    board.rcAuthor = RECT{rc.left + kBoardAuthorOffset, rc.top, rc.left + kBoardAuthorOffset + nAuthor * kBoardByteWidth,
                          rc.top + kBoardAuthorHeight};
}

void CDlgBillboardList::ShowDialog() {
    CKvDialog::ShowDialog();
    if (!IsWindowVisible()) return;
    IGameDataSet* pData = GameDataSetQuery();
    // Without the animation only the frames are left out; the boards are still drawn.
    platform::data::IDataAni* pAni = pData ? pData->GetDataAni(g_szControlAni, "advertisement", 1, 30000) : nullptr;
    for (int i = 0; i < BOARDS; ++i) {
        if (pAni) {
            RECT rc{};
            m_staFrame[i].GetWindowRect(&rc);
            pAni->Show(0, rc.left, rc.top, 255, 0);
        }
        DrawBoard(i);
    }
}

void CDlgBillboardList::DrawBoard(int nIndex) {
    Board& board = m_board[nIndex];
    const RECT rc = ContentRect(nIndex);
    if (board.szAuthor[0] == '\0') {
        CMyBitmap::ShowString(rc.left, rc.top, 0xff0000, GameText(kBoardEmpty));
        return;
    }
    // The scroll text and the author rectangle hold absolute positions, so a moved window needs
    // both made anew before Process. This also starts the scrolling from the beginning.
    if (board.rcSet.left != rc.left || board.rcSet.top != rc.top) Rebuild(nIndex);
    board.scroll.Process();
    // At rest: every line in and the pause running (lines leave to the right while still "in").
    if (!board.scroll.AllIn() || !board.scroll.IsPausing()) return;
    // At rest the header is drawn again in its own colour: the author stands out.
    CMyBitmap::ShowString(rc.left, rc.top, GameTextHex(kBoardHeaderColour), board.szHeader, BoardFont(),
                          BoardFontSize());
    // The colour runs from blue (j = 0, 0xff0000ff) to yellow (j = 15, 0xffffff00), then jumps
    // back to blue at k = 16 and climbs to j = 14. The boards share the counter, so it advances
    // once for each board at rest, not once per frame.
    const DWORD k = m_dwFrameCounter++ % 31;
    const DWORD j = k <= 15 ? k : k - 16;
    const DWORD dwColour = 0xff000000 | (17 * j) << 16 | (17 * j) << 8 | (255 - 17 * j);
    POINT pt{};
    GetCursorPos(&pt);
    const RECT& rcAuthor = board.rcAuthor;
    const BOOL bInside = pt.x >= rcAuthor.left && pt.x < rcAuthor.right && pt.y >= rcAuthor.top && pt.y < rcAuthor.bottom;
    // The high bit of GetKeyState means the key is down: the frame shows only while Alt is held
    // over the name.
    if (bInside && (GetKeyState(VK_MENU) & 0x8000))
        CMyBitmap::ShowRect(rcAuthor.left, rcAuthor.top, rcAuthor.right, rcAuthor.bottom, dwColour);
}
