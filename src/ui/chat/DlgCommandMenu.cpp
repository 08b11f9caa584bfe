/*
 * Shows a menu of commands for the current map, with one level of sub-menus, and runs the entry
 * that is pressed. Enabling the window loads the main menu and disabling it closes the menu. After
 * that the work happens while drawing: ShowDialog draws the entries, and DrawMenuEntries tests the
 * cursor against each one, opens sub-menus on hover and runs commands while m_bPressed is set by
 * the mouse messages. Entry rectangles are in client coordinates, and GetDrawPos is added just for
 * drawing. The window region is kept in step with the open menus.
 */
#include "ui/chat/DlgCommandMenu.h"

#include <algorithm>

#include "base/GameTextFormat.h"
#include "base/ShellExecuteAsync.h"
#include "base/SharedHelpers.h"
#include "gui/ControlPicture.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/core/Files.h"
#include "platform/core/Threads.h"
#include "platform/data/ClientData.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/WindowAttributes.h"
#include "platform/ui/WindowRegion.h"
#include "shell/MyShellDlg.h"
#include "ui/chat/DlgChatBar.h"

namespace {

constexpr DWORD kTextMenuTitle = 230007;
constexpr const char* kUpdateNotesCommand = "readupdata";
constexpr const char* kUpdateNotesFile = "patch.txt";

void DrawMenuPicture(const char* pszTitle, int nFrame, int x, int y) {
    if (platform::data::IDataAni* pAni = ControlPicture(pszTitle)) pAni->Show(nFrame, x, y, 0, 0);
}

int CurrentMapId() {
    CGameMap* pMap = GetGameMap();
    return pMap ? static_cast<int>(pMap->GetID()) : 0;
}

// The right and bottom edges lie outside, so of two stacked rows sharing an edge just the lower
// one is hit.
bool Inside(const RECT& rc, POINT pt) { return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom; }

bool IsEmptyRect(const RECT& rc) { return rc.right <= rc.left || rc.bottom <= rc.top; }

// The bounding rectangle of the two; an empty one adds nothing.
RECT Bounding(const RECT& a, const RECT& b) {
    if (IsEmptyRect(a)) return b;
    if (IsEmptyRect(b)) return a;
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

void MoveDown(RECT& rc, int dy) {
    rc.top += dy;
    rc.bottom += dy;
}

// The table's records of a map (bSubMenu false) or of a sub-menu.
std::vector<CommandMenuRecord> MenuRecords(int nOwner, bool bSubMenu) {
    std::vector<CommandMenuRecord> records;
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::CCommandMenuTable* pTable = pData ? pData->QueryCommandMenuData() : nullptr;
    // Without client data or the table the menu is simply empty; callers need no separate error
    // path.
    if (!pTable) return records;
    std::vector<const platform::data::CCommandMenuInfo*> found;
    if (bSubMenu)
        pTable->QueryBySubMenu(nOwner, found);
    else
        pTable->QueryByMap(nOwner, found);
    // The fields are copied, so the menus hold no pointers into the table.
    for (const platform::data::CCommandMenuInfo* pInfo : found) {
        CommandMenuRecord record;
        record.strName = pInfo->strName;
        record.strTip = pInfo->strTip;
        record.strCommand = pInfo->strCommand;
        record.idSubMenu = pInfo->idSubMenu;
        record.nData1 = pInfo->nData1;
        record.nData2 = pInfo->nData2;
        record.nData3 = pInfo->nData3;
        records.push_back(record);
    }
    return records;
}

}  // namespace

void CDlgCommandMenu::DoDataExchange(CDataExchange* pDX) {
    CMyDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_stcTitle);
    DDX_Control(pDX, IDC_ANCHOR, m_btnAnchor);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

BOOL CDlgCommandMenu::OnInitDialog() {
    CMyDialog::OnInitDialog();
    SetDefaultFlyDir(1);
    RECT rc{0, 0, 0, 0};
    LoadTemplateRect(&rc);
    // The template's corner is turned into the shell window's client coordinates before the move,
    // and the hero's panel offset shifts the menu vertically.
    POINT pt{rc.left, rc.top};
    if (g_pShellDlg) g_pShellDlg->ScreenToClient(&pt);
    MoveWindow(pt.x, pt.y + g_objHero.GetPanelOffsetY(), rc.right - rc.left, rc.bottom - rc.top, TRUE);
    // Read again after the move, because the skins below take the window's new corner.
    GetWindowRect(&rc);
    m_stcTitle.SetSkin(rc.left, rc.top, 3, nullptr, "NULL", 0);
    m_stcTitle.SetFontSize(9, 18);
    m_stcTitle.SetText(GameText(kTextMenuTitle), 0);
    m_btnHelp.SetSkin(rc.left, rc.top, "PublicBtnHelp", "NULL", 0);
    m_btnClose.SetSkin(rc.left, rc.top, "PublicBtnClose", "NULL", 0);
    m_btnAnchor.SetSkin(rc.left, rc.top, nullptr, 2, -1, "NULL");
    // Only the anchor's place is used: its window leaves the mouse to the menu.
    m_btnAnchor.ShowWindow(SW_HIDE);
    return TRUE;
}

LRESULT CDlgCommandMenu::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ENABLE:
        // Enabling is the opening event, so the records are loaded afresh for the map the hero is
        // on now. Resetting the open sub-menu id lets an entry hovered in the last session load
        // its sub-menu again.
        if (wParam) {
            m_idMap = CurrentMapId();
            BuildMainMenu(m_idMap);
            m_vecSubMenu.clear();
            ++m_nSubMenuSerial;
            m_idOpenSubMenu = 0;
        }
        break;
    case WM_LBUTTONDOWN:
        // With the mouse captured, the button's release arrives here even when the cursor has left
        // the menu, so m_bPressed cannot stay set.
        SetCapture(GetSafeHwnd());
        m_bPressed = TRUE;
        break;
    case WM_LBUTTONUP:
        m_bPressed = FALSE;
        ReleaseCapture();
        break;
    // Covers the capture being taken by another window, in which case no button release may
    // follow.
    case WM_CAPTURECHANGED: m_bPressed = FALSE; break;
    default: break;
    }
    return CMyDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgCommandMenu::OnCommand(WPARAM wParam, LPARAM lParam) {
    // A high word of 0 is a plain button click. The window is disabled rather than destroyed, so
    // it can be enabled and filled again.
    if (static_cast<int>(wParam & 0xFFFF) == IDC_CLOSE && (wParam >> 16) == 0) {
        EnableWindow(FALSE);
        return TRUE;
    }
    return CMyDialog::OnCommand(wParam, lParam);
}

RECT CDlgCommandMenu::AnchorRect() const {
    RECT rc{0, 0, 0, 0};
    if (!m_btnAnchor.GetSafeHwnd()) return rc;
    m_btnAnchor.GetWindowRect(&rc);
    ScreenToClient(&rc);
    return rc;
}

POINT CDlgCommandMenu::CursorInClient() const {
    POINT pt{0, 0};
    GetCursorPos(&pt);
    ScreenToClient(&pt);
    return pt;
}

void CDlgCommandMenu::SetRegion(const RECT& rc) {
    // After a successful SetWindowRgn the system owns the region, so it must not be deleted here.
    if (GetSafeHwnd()) SetWindowRgn(GetSafeHwnd(), CreateRectRgn(rc.left, rc.top, rc.right, rc.bottom), TRUE);
}

// Stacks one row per record from the anchor downwards. With rows of 20, the anchor's top at 20 and
// 3 records, the entries fill 20 to 80 and the region reaches from 0 to 100: a title row above and
// a bottom row below.
void CDlgCommandMenu::BuildMainMenu(int idMap) {
    m_vecMainMenu.clear();
    const std::vector<CommandMenuRecord> records = MenuRecords(idMap, false);
    const RECT rcAnchor = AnchorRect();
    RECT row{rcAnchor.left, rcAnchor.top, rcAnchor.right, rcAnchor.top + ROW_HEIGHT};
    RECT region = Bounding(RECT{rcAnchor.left, 0, rcAnchor.right, ROW_HEIGHT}, row);
    for (const CommandMenuRecord& record : records) {
        CommandMenuEntry entry;
        static_cast<CommandMenuRecord&>(entry) = record;
        entry.rcEntry = row;
        m_vecMainMenu.push_back(entry);
        MoveDown(row, ROW_HEIGHT);
        // The row has already moved on, so the region ends one row below the last entry, leaving
        // space for the bottom picture.
        region = Bounding(region, row);
    }
    SetRegion(region);
    m_rcMainRegion = region;
}

// Takes the left and top of the hovered entry in client coordinates. It is called on every frame
// of a hover, so an id of -1 or the one already open returns at once.
void CDlgCommandMenu::OpenSubMenu(int idSubMenu, int x, int y) {
    if (idSubMenu == -1 || idSubMenu == m_idOpenSubMenu) return;
    // Set before the records are known, so a sub-menu without records is not looked up again on
    // each frame.
    m_idOpenSubMenu = idSubMenu;
    m_vecSubMenu.clear();
    ++m_nSubMenuSerial;
    const std::vector<CommandMenuRecord> records = MenuRecords(idSubMenu, true);
    if (records.empty()) return;
    const int nLeft = x + SUBMENU_WIDTH;
    RECT rcWnd{0, 0, 0, 0};
    GetWindowRect(&rcWnd);
    // The height of the sub-menu is checked against the screen, while y is relative to this
    // window; the window's own top has to be added in the shell's coordinates.
    POINT ptTop{rcWnd.left, rcWnd.top};
    if (g_pShellDlg) g_pShellDlg->ScreenToClient(&ptTop);
    // A sub-menu that would come closer than 75 pixels to the screen's
    // bottom moves up by the difference.
    const int nOverflow = ptTop.y + y + SUBMENU_TITLE_HEIGHT + ROW_HEIGHT * static_cast<int>(records.size()) +
                          SCREEN_MARGIN - CMyBitmap::GetScreenHeight();
    // With the window at 100, y 300, a title and rows of 20, 10 records, the margin of 75 and a
    // screen of 600, the sum is 695. That is 95 too many, so y becomes 205 and the last entry ends
    // at 525.
    if (nOverflow > 0) y -= nOverflow;
    const RECT title{nLeft, y, nLeft + SUBMENU_WIDTH, y + SUBMENU_TITLE_HEIGHT};
    RECT row{nLeft, y + SUBMENU_TITLE_HEIGHT, nLeft + SUBMENU_WIDTH, y + SUBMENU_TITLE_HEIGHT + ROW_HEIGHT};
    RECT sub = Bounding(title, row);
    for (const CommandMenuRecord& record : records) {
        CommandMenuEntry entry;
        static_cast<CommandMenuRecord&>(entry) = record;
        entry.rcEntry = row;
        m_vecSubMenu.push_back(entry);
        MoveDown(row, ROW_HEIGHT);
        sub = Bounding(sub, row);
    }
    if (!GetSafeHwnd()) return;
    HRGN hRegion = CreateRectRgn(sub.left, sub.top, sub.right, sub.bottom);
    HRGN hMain = CreateRectRgn(m_rcMainRegion.left, m_rcMainRegion.top, m_rcMainRegion.right, m_rcMainRegion.bottom);
    // The two rectangles are joined as a region instead of one bounding box, so the space beside
    // the shorter menu does not belong to the window. hMain is just a source and is deleted;
    // hRegion passes to the window.
    CombineRgn(hRegion, hRegion, hMain, RGN_OR);
    DeleteObject(hMain);
    SetWindowRgn(GetSafeHwnd(), hRegion, TRUE);
}

// --- drawing ------------------------------------------------------------------------------------

void CDlgCommandMenu::ShowDialog() {
    CMyDialog::ShowDialog();
    if (!m_bOpen) return;
    // The entries belong to the map they were loaded for, so a change of map closes the menu,
    // though not while it is still flying in or out.
    if (m_nFlyState == MYDLG_FLY_REST && CurrentMapId() != m_idMap) EnableWindow(FALSE);
    if (!GetSafeHwnd()) return;
    // The main menu comes first because hovering it may open the sub-menu, which is then drawn in
    // the same frame. The tip follows both, since they decide its text and it has to lie over
    // them.
    DrawMainMenu();
    DrawSubMenu();
    DrawMenuTip();
    const POINT pt = GetDrawPos();
    m_stcTitle.Show(pt.x, pt.y);
    m_btnClose.Show(pt.x, pt.y);
    m_btnHelp.Show(pt.x, pt.y);
}

void CDlgCommandMenu::DrawMainMenu() {
    const POINT pt = GetDrawPos();
    const RECT rcAnchor = AnchorRect();
    const int nEntries = static_cast<int>(m_vecMainMenu.size());
    DrawMenuPicture("path_title", 0, pt.x + rcAnchor.left, pt.y + rcAnchor.top - ROW_HEIGHT);
    DrawMenuEntries(m_vecMainMenu);
    // The bottom goes below the last entry: 3 entries with rows of 20 put it at 80. This counts
    // from the window's top and fits the rows when the anchor sits one ROW_HEIGHT down.
    DrawMenuBottom(pt.x + rcAnchor.left, pt.y + ROW_HEIGHT * (nEntries + 1));
}

void CDlgCommandMenu::DrawSubMenu() {
    if (m_vecSubMenu.empty()) return;
    const DWORD dwNow = timeGetTime();
    // Closes the sub-menu once no entry or sub-menu title has been hovered for SUBMENU_CLOSE_MS.
    // The unsigned difference stays right when timeGetTime wraps round to 0. Setting the id to -1
    // lets the same sub-menu open again.
    if (dwNow - m_dwLastHover > SUBMENU_CLOSE_MS) {
        m_idOpenSubMenu = -1;
        m_vecSubMenu.clear();
        ++m_nSubMenuSerial;
        SetRegion(m_rcMainRegion);
        return;
    }
    const POINT pt = GetDrawPos();
    const int nLeft = m_vecSubMenu.front().rcEntry.left;
    const int nTop = m_vecSubMenu.front().rcEntry.top;
    const int nEntries = static_cast<int>(m_vecSubMenu.size());
    DrawMenuPicture("path_menutitle", 0, pt.x + nLeft, pt.y + nTop - SUBMENU_TITLE_HEIGHT);
    const RECT title{nLeft, nTop - SUBMENU_TITLE_HEIGHT, nLeft + SUBMENU_WIDTH, nTop};
    // The title is no entry, so DrawMenuEntries does not count it; without this the sub-menu would
    // close under a cursor resting there.
    if (Inside(title, CursorInClient())) m_dwLastHover = dwNow;
    // FALSE means the list was replaced during the drawing, so nLeft, nTop and nEntries describe
    // the old one and no bottom is drawn for it.
    if (!DrawMenuEntries(m_vecSubMenu)) return;
    DrawMenuBottom(pt.x + nLeft, pt.y + nTop + ROW_HEIGHT * nEntries);
}

// Draws a list and acts on the entry under the cursor in the same pass. The picture frame is 0 for
// a normal entry, 1 for a hovered and 2 for a pressed one. Without the target picture nothing can
// be hovered or run, but the names are still drawn.
BOOL CDlgCommandMenu::DrawMenuEntries(const std::vector<CommandMenuEntry>& vecEntries) {
    const POINT pt = GetDrawPos();
    const POINT ptCursor = CursorInClient();
    platform::data::IDataAni* pTarget = ControlPicture("path_target");
    // Compared by address, so the member itself must be passed; a copy of the sub-menu would not
    // be recognised.
    const bool bSubMenuList = &vecEntries == &m_vecSubMenu;
    // OpenSubMenu may clear and refill the very vector being walked. The serial changes with each
    // replacement, which tells the loop to stop before it reads on.
    const unsigned nSerial = m_nSubMenuSerial;
    bool bHovered = false, bTipArmed = false;
    for (size_t i = 0; i < vecEntries.size(); ++i) {
        // Copied: hovering may replace the sub-menu this list belongs to.
        const CommandMenuEntry entry = vecEntries[i];
        const RECT& r = entry.rcEntry;
        int nState = 0;
        if (pTarget && Inside(r, ptCursor)) {
            bHovered = true;
            if (m_bPressed) {
                nState = 2;
                if (!entry.strCommand.empty()) {
                    RunCommand(entry.strCommand);
                    // Makes one press run one command; otherwise a held button would run it again
                    // on every frame.
                    m_bPressed = FALSE;
                }
            } else {
                nState = 1;
                bTipArmed = true;
                OpenSubMenu(entry.idSubMenu, r.left, r.top);
            }
        }
        if (pTarget) pTarget->Show(nState, pt.x + r.left, pt.y + r.top, 0, 0);
        CMyBitmap::ShowString(pt.x + r.left + NAME_X, pt.y + r.top + NAME_Y, 0xFFFFFF, entry.strName.c_str(), nullptr,
                              0, 0, _TEXT_STYLE_NORMAL, 0xFF000000);
        if (nState == 1) {
            m_nTipX = pt.x + r.left + TIP_X;
            m_nTipY = pt.y + r.top + NAME_Y;
            m_strTip = entry.strTip;
        }
        // The sub-menu was replaced while it was drawn: the new one draws next frame.
        if (bSubMenuList && nSerial != m_nSubMenuSerial) {
            m_bShowTip = bTipArmed;
            if (bHovered) m_dwLastHover = timeGetTime();
            return FALSE;
        }
    }
    // Written once per list, so an open sub-menu, drawn second, has the last word on whether a tip
    // shows.
    m_bShowTip = bTipArmed;
    if (bHovered) m_dwLastHover = timeGetTime();
    return TRUE;
}

void CDlgCommandMenu::DrawMenuTip() {
    if (!m_bShowTip || m_strTip.empty()) return;
    std::vector<std::string> vecLines;
    SplitByLineMark(m_strTip, vecLines);
    const int nHeight = CMyBitmap::GetFontSize();
    const int nLines = static_cast<int>(vecLines.size());
    platform::data::IDataAni* pBox = ControlPicture("DialogNorMsg");
    int nWidth = 0, nBoxHeight = 0;
    if (pBox && pBox->GetSize(0, nWidth, nBoxHeight)) {
        const RECT source{0, 0, nWidth, nBoxHeight};
        // The picture is stretched to the tip with 4 pixels of border: 3 lines of 12 pixel text
        // give a height of 3 * 14 + 8 = 50. If the picture is missing, the text is drawn without a
        // box.
        pBox->ShowEx(0, m_nTipX - 4, m_nTipY - 4, &source, TIP_WIDTH, nLines * (nHeight + 2) + 8, 0, 0);
    }
    for (int i = 0; i < nLines; ++i)
        CMyBitmap::ShowString(m_nTipX, m_nTipY + i * (nHeight + 2), 0xFFFFFFFF, vecLines[static_cast<size_t>(i)].c_str(),
                              nullptr, 0, 0, _TEXT_STYLE_NORMAL, 0xFF000000);
}

void CDlgCommandMenu::DrawMenuBottom(int x, int y) { DrawMenuPicture("path_bottom", 0, x, y); }

void CDlgCommandMenu::RunCommand(const std::string& strCommand) {
    if (strCommand == kUpdateNotesCommand) {
        // The client folder's update notes open as a document in the desktop's
        // own viewer; no program is named and no shell is involved.
        const std::string strNotes = platform::ResolvePath(kUpdateNotesFile);
        // Nothing here waits for the worker, so its handle is closed at once.
        if (HANDLE hWorker = ShellExecuteAsync(nullptr, nullptr, strNotes.c_str(), nullptr, nullptr, SW_SHOWNORMAL))
            CloseHandle(hWorker);
        return;
    }
    // The table writes spaces as underscores: "a_b_1" is sent as "a b 1", so a command cannot
    // carry a real underscore. The length is cut to COMMAND_BYTES first, which the one-for-one
    // replacement leaves unchanged.
    std::string strLine = strCommand.substr(0, COMMAND_BYTES);
    std::replace(strLine.begin(), strLine.end(), '_', ' ');
    CDlgChatBar& bar = GetDlgChatBar();
    // The command goes out through the chat bar like a typed line, so the text has to be set
    // before SendLine.
    bar.SetInputText(strLine.c_str());
    bar.SetInputFocused(TRUE);
    bar.SendLine();
}
