/*
 * Builds, draws and runs a two-level menu of destinations, with the rows kept as plain rectangles
 * rather than controls. Showing the window records the map and builds the main list; from then on
 * each Show call is one frame that draws the rows and also reacts to the cursor. WindowProc only
 * notes the button state in m_bPressed, and ProcessList uses it during the next frame to set the
 * walk target and send WM_DESTINATION_CLICKED. Row rectangles are relative to the window, so the
 * cursor is converted before hit tests and the window origin is added for drawing. Whatever
 * changes a list must call UpdateRegion, or the window shape no longer fits the rows.
 */
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "MYSHELL\\DlgPathPanel"
#include "ui/tasks/DlgPathPanel.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "gui/ControlPicture.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/DiZarMgr.h"
#include "shell/MyShellDlg.h"
#include "ui/tasks/BeginnerTaskManager.h"

namespace {

using platform::data::CDestinationInfo;

constexpr DWORD kPathTextTitle = 142506;
constexpr DWORD kPathTextNoPlace = 142500;
constexpr DWORD kPathTextNameColour = 230350;
constexpr DWORD kPathTextTipColour = 230351;
// This text holds three numbers: the alignment of a row's name, then its x and y offsets.
constexpr DWORD kPathTextNamePlace = 300392;
constexpr DWORD kPathCmdWalk = 332;
constexpr int kPathEventClicked = 3009;
constexpr int kPathTipLeft = 170;
constexpr int kPathTipDown = 10;
// Pixels kept free between the last row of a sub-menu and the foot of the screen.
constexpr int kPathScreenMargin = 92;

// The text holds a hexadecimal RGB value; the top byte is forced to ff so that the colour is
// opaque. For example "ffcc00" gives 0xffffcc00.
DWORD PathColour(DWORD idText) {
    return 0xff000000 | (static_cast<DWORD>(std::strtoul(GameText(idText), nullptr, 16)) & 0xffffff);
}

// The right and bottom edges do not belong to the rectangle, so neighbouring rows never both claim
// the cursor: with rows 0-30 and 30-60, y = 30 hits only the second.
bool PathInside(const RECT& rc, POINT pt) { return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom; }

RECT PathUnion(const RECT& a, const RECT& b) {
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

}  // namespace

void CDlgPathPanel::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ANCHOR, m_btnAnchor);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
}

void CDlgPathPanel::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgPathPanel::OnInitDialog() {
    CKvDialog::OnInitDialog();
    // The anchor only places the list: the rows take its place and the mouse.
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_btnClose, &m_btnHelp}) AddCtrl(pCtrl);
    m_staTitle.SetWindowTextA(GameText(kPathTextTitle));
    const int nOffset = g_objHero.GetPanelOffsetY();
    if (nOffset != 0) OffsetWindow(0, nOffset);
    return TRUE;
}

// Needs m_idMap to be set already, because the destinations are looked up by it. The list is never
// left empty: without data a single placeholder row is added.
void CDlgPathPanel::BuildMainList() {
    m_vecMain.clear();
    m_bPlaceholder = FALSE;
    std::vector<CDestinationInfo> vecInfo;
    if (IRoleDataEx* pData = RoleDataQueryEx()) pData->QueryInfo22(m_idMap, vecInfo);
    if (vecInfo.empty()) {
        CDestinationInfo none{};
        // The record starts zeroed and the last byte is left out of the copy, so the name stays
        // terminated even when the text is cut.
        CopyDBCSString(none.szName, GameText(kPathTextNoPlace), sizeof none.szName - 1);
        // With key -1 OpenSubMenu returns at once, so hovering over the placeholder opens nothing.
        none.nSubMenu = -1;
        vecInfo.push_back(none);
        m_bPlaceholder = TRUE;
    }
    RECT rcAnchor{};
    m_btnAnchor.GetWindowRect(&rcAnchor);
    ScreenToClient(&rcAnchor);
    for (size_t i = 0; i < vecInfo.size(); ++i) {
        // Rows are stacked downwards from the anchor's top: with the anchor at 40, three rows
        // start at 40, 70 and 100, and m_rcMain ends at 130.
        const int nTop = rcAnchor.top + static_cast<int>(i) * ROW_HEIGHT;
        m_vecMain.push_back(MenuItem{RECT{rcAnchor.left, nTop, rcAnchor.right, nTop + ROW_HEIGHT}, vecInfo[i]});
    }
    m_rcMain = RECT{rcAnchor.left, rcAnchor.top, rcAnchor.right,
                    rcAnchor.top + static_cast<int>(m_vecMain.size()) * ROW_HEIGHT};
    UpdateRegion();
}

// Cuts the window to the parts in use: a strip one row high across the top, the main list and,
// while open, the sub-menu with its title strip. The sub-menu's part is the union of its rows,
// extended upwards by SUB_TITLE_HEIGHT.
void CDlgPathPanel::UpdateRegion() {
    RECT rcWindow{};
    GetWindowRect(&rcWindow);
    std::vector<RECT> vecRegion{RECT{0, 0, rcWindow.right - rcWindow.left, ROW_HEIGHT}, m_rcMain};
    if (!m_vecSub.empty()) {
        RECT rcSub = m_vecSub.front().rc;
        rcSub.top -= SUB_TITLE_HEIGHT;
        for (const MenuItem& item : m_vecSub) rcSub = PathUnion(rcSub, item.rc);
        vecRegion.push_back(rcSub);
    }
    SetWindowRgn(vecRegion);
}

void CDlgPathPanel::OpenSubMenu(const MenuItem& item) {
    const int nKey = item.info.nSubMenu;
    // Hovering calls this again on each frame, so the key already open is ignored; otherwise the
    // list would be queried and rebuilt every time. A row without a sub-menu leaves the open one
    // in place.
    if (nKey == -1 || nKey == m_nSubKey) return;
    m_nSubKey = nKey;
    m_vecSub.clear();
    std::vector<CDestinationInfo> vecInfo;
    if (IRoleDataEx* pData = RoleDataQueryEx()) pData->QueryInfo23(nKey, vecInfo);
    RECT rcWindow{};
    GetWindowRect(&rcWindow);
    const int nRows = static_cast<int>(vecInfo.size());
    // A menu that would run past the screen's foot moves up by the excess.
    const int nExcess = rcWindow.top + item.rc.top + nRows * ROW_HEIGHT + kPathScreenMargin - CMyBitmap::GetScreenHeight();
    // With the window at 100, the row at 400, ten rows and a screen 768 high, the excess is 100 +
    // 400 + 300 + 92 - 768 = 124, so the menu starts at 276 instead of 400.
    const int nShift = nExcess > 0 ? nExcess : 0;
    for (int i = 0; i < nRows; ++i) {
        const int nTop = item.rc.top + i * ROW_HEIGHT - nShift;
        // The sub-menu lies to the left of its parent row, its right edge touching the row's left
        // edge.
        m_vecSub.push_back(MenuItem{RECT{item.rc.left - SUB_WIDTH, nTop, item.rc.left, nTop + ROW_HEIGHT},
                                    vecInfo[static_cast<size_t>(i)]});
    }
    // The lifetime starts at opening, so a menu just opened is not closed by the check in Show.
    m_dwSubTime = timeGetTime();
    UpdateRegion();
}

void CDlgPathPanel::CloseSubMenu() {
    // Resetting the key lets the same row open its sub-menu again.
    m_nSubKey = -1;
    m_vecSub.clear();
    UpdateRegion();
}

BOOL CDlgPathPanel::ProcessList(std::vector<MenuItem>& vecList, POINT pt, BOOL bMain) {
    RECT rcWindow{};
    GetWindowRect(&rcWindow);
    platform::data::IDataAni* pRow = ControlPicture("path_target");
    int nAlign = 1, nOffsetX = 0, nOffsetY = 0;
    // All three numbers must be read; otherwise the name is centred without offsets, so a partly
    // read text is never used.
    if (std::sscanf(GameText(kPathTextNamePlace), "%d %d %d", &nAlign, &nOffsetX, &nOffsetY) != 3) {
        nAlign = 1;
        nOffsetX = 0;
        nOffsetY = 0;
    }
    CMySize sizeFont{0, 0};
    CMyBitmap::GetFontSize(sizeFont);
    const DWORD dwNameColour = PathColour(kPathTextNameColour);
    BOOL bHovered = FALSE;
    for (size_t i = 0; i < vecList.size(); ++i) {
        MenuItem& item = vecList[i];
        const bool bInside = PathInside(item.rc, pt);
        int nFrame = 0;
        if (bInside) nFrame = m_bPressed ? 2 : 1;
        if (pRow) pRow->ShowEx(nFrame, rcWindow.left + item.rc.left, rcWindow.top + item.rc.top, nullptr,
                               item.rc.right - item.rc.left, ROW_HEIGHT, 255, 0);
        // A press takes precedence over hovering: while the button is down over a row, neither a
        // sub-menu nor a tip is prepared.
        if (bInside && m_bPressed) {
            SetWalkTarget(item.info.nCellX, item.info.nCellY, item.info.szName);
            // The main list's placeholder row is no destination, so it sends no click. Rows of a
            // sub-menu are not held back by the flag.
            if (!m_bPlaceholder || !bMain) {
                // One press walks once.
                m_bPressed = FALSE;
                PostMessageA(WM_DESTINATION_CLICKED, i, 0);
            }
        } else if (bInside) {
            OpenSubMenu(item);
            m_strTip = item.info.szTip;
            m_ptTip = POINT{item.rc.left - kPathTipLeft, item.rc.top + kPathTipDown};
        }
        if (bInside) bHovered = TRUE;
        const int nNameWidth = static_cast<int>(std::strlen(item.info.szName)) * sizeFont.iWidth;
        const int nWidth = item.rc.right - item.rc.left;
        // Alignment 0 starts at the left edge, 2 ends at the right edge, and other values centre
        // the name. A name of 10 bytes at 6 pixels each in a row 170 wide is centred 55 pixels in.
        int x = item.rc.left + nOffsetX;
        if (nAlign == 2)
            x = item.rc.right - nNameWidth + nOffsetX;
        else if (nAlign != 0)
            x = item.rc.left + (nWidth - nNameWidth) / 2 + nOffsetX;
        const int y = item.rc.top + (ROW_HEIGHT - sizeFont.iHeight) / 2 + nOffsetY;
        CMyBitmap::ShowString(rcWindow.left + x, rcWindow.top + y, dwNameColour, item.info.szName);
    }
    // Hovering over either list renews the sub-menu's lifetime, which gives the cursor time to
    // travel from the main row to the sub-menu.
    if (bHovered) m_dwSubTime = timeGetTime();
    return bHovered;
}

void CDlgPathPanel::DrawTip(int x, int y) {
    if (!m_bHovered || m_strTip.empty()) return;
    std::vector<std::string> vecLine;
    SplitByLineMark(m_strTip, vecLine);
    CMySize sizeFont{0, 0};
    CMyBitmap::GetFontSize(sizeFont);
    // Each line takes the font height plus 2, and the 8 extra pixels are the margin of 4 above and
    // below. Three lines of a 12 pixel font need 3 * 14 + 8 = 50.
    const int nHeight = static_cast<int>(vecLine.size()) * (sizeFont.iHeight + 2) + 8;
    if (platform::data::IDataAni* pBack = ControlPicture("DialogNorMsg"))
        pBack->ShowEx(0, x + m_ptTip.x - 4, y + m_ptTip.y - 4, nullptr, SUB_WIDTH, nHeight, 255, 0);
    const DWORD dwColour = PathColour(kPathTextTipColour);
    for (size_t i = 0; i < vecLine.size(); ++i)
        CMyBitmap::ShowString(x + m_ptTip.x, y + m_ptTip.y + static_cast<int>(i) * (sizeFont.iHeight + 2), dwColour,
                              vecLine[i].c_str());
}

BOOL CDlgPathPanel::Show() {
    if (!IsWindowVisible()) return TRUE;
    CGameMap* pMap = GetGameMap();
    if (pMap && pMap->GetID() != m_idMap) {
        // The hero changed map: the list is another map's.
        ShowWindow(SW_HIDE);
        return TRUE;
    }
    RECT rcWindow{};
    GetWindowRect(&rcWindow);
    POINT pt{0, 0};
    if (CDiZarMgr* pMgr = GetGuiMgr()) pt = pMgr->GetCursor();
    // From here the cursor is relative to the window, like the row rectangles.
    pt.x -= rcWindow.left;
    pt.y -= rcWindow.top;
    RECT rcAnchor{};
    m_btnAnchor.GetWindowRect(&rcAnchor);
    if (platform::data::IDataAni* pTitle = ControlPicture("path_title")) pTitle->Show(0, rcAnchor.left, rcAnchor.top - 32, 255, 0);
    // Hover state and tip are rebuilt each frame, so the tip disappears as soon as no row is under
    // the cursor.
    m_bHovered = FALSE;
    m_strTip.clear();
    // The main list goes first: its hover may open or replace the sub-menu, and it renews
    // m_dwSubTime before the lifetime is checked below.
    if (ProcessList(m_vecMain, pt, TRUE)) m_bHovered = TRUE;
    platform::data::IDataAni* pBottom = ControlPicture("path_bottom");
    if (pBottom)
        pBottom->Show(0, rcAnchor.left, rcAnchor.top + static_cast<int>(m_vecMain.size()) * ROW_HEIGHT + ROW_HEIGHT, 255, 0);
    if (!m_vecSub.empty()) {
        // The unsigned difference stays correct when timeGetTime wraps round to 0.
        if (timeGetTime() - m_dwSubTime >= SUB_LIFE_MS) {
            CloseSubMenu();
        } else {
            const RECT& rcFirst = m_vecSub.front().rc;
            if (platform::data::IDataAni* pMenuTitle = ControlPicture("path_menutitle"))
                pMenuTitle->Show(0, rcWindow.left + rcFirst.left, rcWindow.top + rcFirst.top - SUB_TITLE_HEIGHT, 255, 0);
            const RECT rcStrip{rcFirst.left, rcFirst.top - SUB_TITLE_HEIGHT, rcFirst.left + SUB_WIDTH, rcFirst.top};
            // The title strip is not a row, so ProcessList would not count it; hovering there has
            // to keep the menu open as well.
            if (PathInside(rcStrip, pt)) m_dwSubTime = timeGetTime();
            if (ProcessList(m_vecSub, pt, FALSE)) m_bHovered = TRUE;
            if (pBottom && !m_vecSub.empty())
                pBottom->Show(0, rcWindow.left + m_vecSub.back().rc.left, rcWindow.top + m_vecSub.back().rc.bottom, 255, 0);
        }
    }
    // Drawn after both lists so that the tip lies over their rows.
    DrawTip(rcWindow.left, rcWindow.top);
    return CKvDialog::Show();
}

void CDlgPathPanel::OnDestinationClicked() {
    // A coordinate of -1 means there is no place to walk to; the panel then stays open.
    if (m_nWalkX == -1 || m_nWalkY == -1) return;
    GetBeginnerTaskManager().OnEvent(kPathEventClicked, 0);
    // The earlier auto-run target is dropped before command 332 starts the new walk from the
    // stored target.
    g_objHero.ClearAutoRunTarget();
    PostCmd(kPathCmdWalk, 0);
    ShowWindow(SW_HIDE);
}

LRESULT CDlgPathPanel::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SHOWWINDOW:
        if (wParam) {
            // A press left over from the last showing must not count as a click on the new list.
            // The map is stored before BuildMainList, which queries by it, and the old sub-menu is
            // closed first so that the final region does not include it.
            m_bPressed = FALSE;
            CGameMap* pMap = GetGameMap();
            m_idMap = pMap ? pMap->GetID() : 0;
            CloseSubMenu();
            BuildMainList();
        }
        break;
    case WM_DESTINATION_CLICKED: OnDestinationClicked(); break;
    case WM_LBUTTONDOWN: m_bPressed = TRUE; break;
    case WM_LBUTTONUP: m_bPressed = FALSE; break;
    default: break;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// Row rectangles must be converted to screen pixels, while the anchor's rectangle already is in
// them.
POINT CDlgPathPanel::ItemCenter(const MenuItem* pItem) {
    RECT rc{};
    if (pItem) {
        rc = pItem->rc;
        ClientToScreen(&rc);
    } else {
        m_btnAnchor.GetWindowRect(&rc);
    }
    return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

POINT CDlgPathPanel::GetFirstItemCenter() { return ItemCenter(m_vecMain.empty() ? nullptr : &m_vecMain.front()); }
POINT CDlgPathPanel::GetLastItemCenter() { return ItemCenter(m_vecMain.empty() ? nullptr : &m_vecMain.back()); }
