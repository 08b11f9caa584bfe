/*
 * Draws the big map through the radar inside a dialog, sends the hero walking to a clicked spot
 * and names what lies under the pointer. Clicks and labels share one path: a screen point becomes
 * a map cell through the transform the radar keeps, so the picture must have been drawn before
 * either works. Each visible frame draws the picture, places the walk mark, draws the dialog's
 * controls and puts the labels on top. In tutorial mode a different picture id is used, and
 * closing the window also posts a command.
 */
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "MYSHELL\\DlgAutoRunMap"
#include "ui/tasks/DlgAutoRunMap.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "chat/NormalMsgBox.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/data/ClientData.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/DiZarMgr.h"
#include "ui/system/ConfirmRequests.h"
#include "views/Radar.h"

namespace {

constexpr DWORD kRunMapCmdWalk = 332;
constexpr DWORD kRunMapCmdTutorialClosed = 4104;
constexpr DWORD kRunMapTextMarkPlace = 290211;
constexpr DWORD kRunMapTextBound = 290217;
constexpr DWORD kRunMapTextTransformed = 300327;
constexpr DWORD kRunMapTextTutorial = 310001;
constexpr DWORD kRunMapChannel = 2005;
constexpr DWORD kRunMapRed = 0xff0000;
// Cells to either side of the pointer in which an NPC mark is still found, a square of 9 by 9
// cells.
constexpr int kRunMapMarkRange = 4;
constexpr int kRunMapCloseCommand = 2;
constexpr int kRunMapSwallowedCommand = 1;

// Rejects null, empty text and the word NULL in any letter case, so such table entries never
// become a label line.
bool RunMapUsable(const char* psz) { return psz && psz[0] && strcasecmp(psz, "NULL") != 0; }

}  // namespace

void CDlgAutoRunMap::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MARK, m_btnMark);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgAutoRunMap::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgAutoRunMap::OnClose);
}

BOOL CDlgAutoRunMap::OnInitDialog() {
    CKvDialog::OnInitDialog();
    // The mark shows where the hero walks; it never takes the click meant for the picture.
    AddCtrl(&m_btnMark, FALSE);
    AddCtrl(&m_btnClose);
    // Stays hidden until PlaceMark finds a walk target.
    m_btnMark.ShowWindow(SW_HIDE);
    return TRUE;
}

void CDlgAutoRunMap::OpenTutorial(DWORD dwTaskValue) {
    CGameMap* pMap = GetGameMap();
    if (!pMap) return;
    const OBJID idDoc = pMap->GetDocID();
    // On other maps nothing opens and the tutorial mode keeps its value. Map 1001 gives mode 2 and
    // map 1004 mode 1, which Show turns into picture ids 131072 and 65536.
    if (idDoc != 1001 && idDoc != 1004) return;
    m_nTutorialMode = idDoc == 1001 ? 2 : 1;
    // RunMapLesson compares this value with its task's id to tell whether the lesson was already
    // opened for it.
    SetTaskValue(dwTaskValue);
    ShowWindow(SW_SHOW);
    char szText[512];
    if (FormatGameText(szText, sizeof szText, GameText(kRunMapTextTutorial), {pMap->GetName()})) ShowMsgBox(szText);
}

void CDlgAutoRunMap::OnClose() {
    ShowWindow(SW_HIDE);
    if (m_nTutorialMode >= 1) PostCmd(kRunMapCmdTutorialClosed, 0);
}

// Undoes the picture's placement: the offset inside the picture plus the radar's origin, divided
// by the scale, is a background pixel, which the map turns into a world point and then a cell.
// With origin 100, a point 60 pixels into the picture and scale 0.5, the pixel is 320. Points
// outside the picture are converted as well, so callers do their own bounds test. On FALSE the
// cell is left untouched.
BOOL CDlgAutoRunMap::PictureToCell(POINT pt, int& nCellX, int& nCellY) const {
    CGameMap* pMap = GetGameMap();
    if (!pMap) return FALSE;
    CMyPos posOrigin{0, 0};
    float fScaleX = 0.0f, fScaleY = 0.0f;
    GetRadar()->GetBigMapTransform(posOrigin, fScaleX, fScaleY);
    // Before the radar drew the picture there is no scale to map a point with.
    if (fScaleX <= 0.0f || fScaleY <= 0.0f) return FALSE;
    RECT rc{};
    GetWindowRect(&rc);
    const int nBgX = static_cast<int>((posOrigin.x + pt.x - rc.left - PICTURE_X) / fScaleX);
    const int nBgY = static_cast<int>((posOrigin.y + pt.y - rc.top - PICTURE_Y) / fScaleY);
    int nWorldX = 0, nWorldY = 0;
    pMap->Bg2World(nBgX, nBgY, &nWorldX, &nWorldY);
    pMap->World2Cell(nWorldX, nWorldY, &nCellX, &nCellY);
    return TRUE;
}

void CDlgAutoRunMap::OnPictureClicked(POINT pt) {
    CHero& hero = g_objHero;
    // Either of two hero states refuses the walk with a red chat line, before a target is set, so
    // an earlier target survives the click.
    if (hero.TestStatusBit(31)) {
        g_objChatMsgManager.AddMsgById(kRunMapTextBound, kRunMapChannel, kRunMapRed);
        return;
    }
    if (hero.TestStatusBit(40)) {
        g_objChatMsgManager.AddMsgById(kRunMapTextTransformed, kRunMapChannel, kRunMapRed);
        return;
    }
    int nCellX = 0, nCellY = 0;
    if (!PictureToCell(pt, nCellX, nCellY)) return;
    // The target is stored before the command is posted, so it is ready whenever the command is
    // handled.
    hero.SetAutoRunTarget(1, nCellX, nCellY);
    PostCmd(kRunMapCmdWalk, 1);
}

// Fills up to two lines for a cell. The nearest NPC mark in range wins outright; regions of the
// map are searched only when there is none.
void CDlgAutoRunMap::FindLabels(int nCellX, int nCellY, std::vector<std::string>& vecLine) {
    vecLine.clear();
    CGameMap* pMap = GetGameMap();
    if (!pMap) return;
    const OBJID idDoc = pMap->GetDocID();
    CRadar* pRadar = GetRadar();
    const RadarNpcRecord* pNearest = nullptr;
    double dNearest = 0.0;
    for (int i = 0; i < pRadar->GetNpcAmount(); ++i) {
        const RadarNpcRecord* pMark = pRadar->GetNpcRecord(i);
        if (!pMark || pMark->idMap != idDoc) continue;
        const int dx = static_cast<int>(pMark->dwCellX) - nCellX;
        const int dy = static_cast<int>(pMark->dwCellY) - nCellY;
        // The range is a square, not a circle: a mark 4 cells off both ways counts although it is
        // about 5.7 cells away. Of marks equally near, the first one in the radar's list stays.
        if (std::abs(dx) > kRunMapMarkRange || std::abs(dy) > kRunMapMarkRange) continue;
        const double d = std::sqrt(static_cast<double>(dx * dx + dy * dy));
        if (pNearest && d >= dNearest) continue;
        pNearest = pMark;
        dNearest = d;
    }
    auto add = [&vecLine](const char* psz) {
        if (RunMapUsable(psz)) vecLine.emplace_back(psz);
    };
    if (pNearest) {
        add(pNearest->szName);
        IRoleData* pRoleData = RoleDataQuery();
        const platform::data::CNpcTypeInfo* pType = pRoleData ? pRoleData->QueryInfo17(pNearest->idRole) : nullptr;
        // The type's name becomes a second line only when it differs from the mark's own name, so
        // the same text is not shown twice.
        if (pType && pType->strName != pNearest->szName) add(pType->strName.c_str());
    } else {
        IClientDataMgr* pData = QueryClientDataMgr();
        platform::data::IClientDataTable83* pAreas = pData ? pData->GetTable83() : nullptr;
        const platform::data::CAreaMarkInfo* pChosen = nullptr;
        double dMin = 9999.0;
        for (int i = 0; pAreas && i < pAreas->GetAmount(); ++i) {
            const platform::data::CAreaMarkInfo* pArea = pAreas->GetRecord(i);
            if (!pArea || pArea->idMap != idDoc) continue;
            // Each region of the map first lowers the minimum to its diagonal.
            const double dDiagonal = std::sqrt(static_cast<double>(pArea->nWidth) * pArea->nWidth +
                                               static_cast<double>(pArea->nHeight) * pArea->nHeight);
            if (dDiagonal < dMin) dMin = dDiagonal;
            const int dx = nCellX - pArea->nCellX;
            const int dy = nCellY - pArea->nCellY;
            // Width and height are exclusive: a region 10 wide covers offsets 0 to 9 from its
            // origin cell.
            if (dx < 0 || dy < 0 || dx >= pArea->nWidth || dy >= pArea->nHeight) continue;
            // Distance is measured from the region's origin cell, not its centre, and the limit is
            // shared by the map's regions. After a 30 by 40 region has set it to 50, a larger
            // region holding the cell 60 away from its origin is passed over.
            const double d = std::sqrt(static_cast<double>(dx * dx + dy * dy));
            if (d >= dMin) continue;
            pChosen = pArea;
            dMin = d;
        }
        if (pChosen) {
            add(pChosen->strName.c_str());
            add(pChosen->strText2.c_str());
        }
    }
    if (vecLine.size() >= 2) {
        // The shorter of the first two lines is centred over the longer.
        std::string& strShort = vecLine[0].size() < vecLine[1].size() ? vecLine[0] : vecLine[1];
        // Lengths are in bytes and only leading spaces are added: lines of 4 and 10 bytes put 3
        // spaces before the shorter. Equal lengths add none.
        const size_t nLong = std::max(vecLine[0].size(), vecLine[1].size());
        strShort.insert(0, (nLong - strShort.size()) / 2, ' ');
    }
}

void CDlgAutoRunMap::PlaceMark() {
    CMyPos posMark{0, 0};
    if (g_objHero.GetAutoRunTarget(posMark) != 1) {
        m_btnMark.ShowWindow(SW_HIDE);
        m_btnMark.SetBackGroundAni("");
        return;
    }
    m_btnMark.SetBackGroundAni("autorun2");
    int nX = 0, nY = 0;
    GetRadar()->GetAutoRunMarkPos(nX, nY);
    int a = 13, b = -5;
    // A text with only one number would already have overwritten a, so both defaults are put back
    // unless both numbers were read. The pair shifts the edge test below, not the mark's position.
    if (std::sscanf(GameText(kRunMapTextMarkPlace), "%d %d", &a, &b) != 2) {
        a = 13;
        b = -5;
    }
    RECT rc{};
    GetWindowRect(&rc);
    // Only the right and bottom edges of the picture hide the mark.
    if (nX - rc.left + a >= PICTURE_WIDTH || nY - rc.top + b >= PICTURE_HEIGHT) {
        m_btnMark.ShowWindow(SW_HIDE);
        return;
    }
    RECT rcMark{};
    m_btnMark.GetWindowRect(&rcMark);
    m_btnMark.MoveWindow(nX - rc.left, nY - rc.top, rcMark.right - rcMark.left, rcMark.bottom - rcMark.top);
    m_btnMark.ShowWindow(SW_SHOW);
}

void CDlgAutoRunMap::ShowLabels() {
    // Cleared before the early returns, so no labels from the last frame remain once the pointer
    // leaves the window.
    m_vecLabel.clear();
    if (!IsMouseIntersect()) return;
    POINT pt{0, 0};
    if (CDiZarMgr* pMgr = GetGuiMgr()) pt = pMgr->GetCursor();
    int nCellX = 0, nCellY = 0;
    if (!PictureToCell(pt, nCellX, nCellY)) return;
    FindLabels(nCellX, nCellY, m_vecLabel);
    CMySize sizeFont{0, 0};
    CMyBitmap::GetFontSize(sizeFont);
    // The lines start above the pointer, one font height for each. With two lines, height 12 and
    // the pointer at y 100, they are drawn at 76 and 92, as each step adds 4 pixels of spacing.
    int y = pt.y - static_cast<int>(m_vecLabel.size()) * sizeFont.iHeight;
    for (const std::string& strLine : m_vecLabel) {
        ShowNormalMsgBox(strLine.c_str(), pt.x - 20, y, static_cast<int>(strLine.size()), 0xffffff, 1);
        y += sizeFont.iHeight + 4;
    }
}

BOOL CDlgAutoRunMap::Show() {
    if (!IsWindowVisible()) return TRUE;
    CGameMap* pMap = GetGameMap();
    if (!pMap) return CKvDialog::Show();
    DWORD dwMap = pMap->GetDocID();
    const CHero& hero = g_objHero;
    // The tutorial picture takes precedence over a map chosen for viewing, and that one over the
    // map the hero stands on.
    if (m_nTutorialMode >= 1)
        dwMap = static_cast<DWORD>(m_nTutorialMode) * 65536;
    else if (hero.IsViewMapSwitchOff() && hero.HasViewMap())
        dwMap = hero.GetViewMapId();
    RECT rc{};
    GetWindowRect(&rc);
    CRadar* pRadar = GetRadar();
    // Must come before PlaceMark, which asks the radar for the mark's position. The controls are
    // then drawn over the picture, and both sets of labels over the controls.
    pRadar->ShowBigMap(rc.left + PICTURE_X, rc.top + PICTURE_Y, dwMap, PICTURE_WIDTH, PICTURE_HEIGHT);
    PlaceMark();
    const BOOL bShown = CKvDialog::Show();
    pRadar->ShowLabels();
    ShowLabels();
    return bShown;
}

LRESULT CDlgAutoRunMap::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN: {
        const POINT pt = platform::gui::PointFromLParam(lParam);
        RECT rc{};
        GetWindowRect(&rc);
        const int x = pt.x - rc.left - PICTURE_X;
        const int y = pt.y - rc.top - PICTURE_Y;
        // Only clicks inside the picture start a walk. They still go on to the base class
        // afterwards, as do clicks elsewhere in the window.
        if (x >= 0 && y >= 0 && x < PICTURE_WIDTH && y < PICTURE_HEIGHT) OnPictureClicked(pt);
        break;
    }
    case WM_COMMAND:
        // Command 1 is dropped before the base class can act on it. Command 2 goes through
        // OnClose, so leaving a tutorial this way posts its closing command too.
        if (wParam == kRunMapSwallowedCommand) return 0;
        if (wParam == kRunMapCloseCommand) {
            OnClose();
            return 0;
        }
        break;
    default: break;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}
