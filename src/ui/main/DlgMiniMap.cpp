/*
 * Runs the small map: its picture, labels, zoom, walking by a click and the mark of the walking
 * target. Show drives it each frame: it picks the map, lets the radar draw the picture, draws the
 * controls over it, then brings labels and buttons in line with the hero and the map. A click
 * takes the opposite way, from screen point through the radar's transform to a cell that becomes
 * the hero's target. Zoom, concise layout and automatic path state are kept in members that the
 * button handlers and the frame code share. Walking and the larger panels are requested through
 * posted commands.
 */
#include "ui/main/DlgMiniMap.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/ui/MessageParams.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellDlg.h"
#include "ui/activities/ActivityDialogs.h"
#include "ui/main/DlgMainPanelKit.h"
#include "ui/tasks/AutoPathManager.h"
#include "ui/tasks/DlgAutoRunMap.h"
#include "views/CorpsWarManager.h"
#include "views/Radar.h"
#include "views/TrainingGroundMgr.h"

namespace {

constexpr int kEventPathTarget = 14;
constexpr int kEventPathArrived = 15;
constexpr int kArrivalRange = 8;

constexpr DWORD kCmdBigMap = 142;
constexpr DWORD kCmdBigMapClosed = 4104;
constexpr DWORD kCmdPathPanel = 331;
constexpr DWORD kCmdCorpsWarStatus = 602;
constexpr DWORD kCmdCorpsWarStatusHide = 603;
constexpr DWORD kCmdPlaceBar = 583;
constexpr DWORD kCmdWalkToMark = 332;
constexpr DWORD kCmdTeleportTeacher = 701;
constexpr DWORD kCmdTrainees = 698;
constexpr DWORD kCmdRemoteAuction = 892;
constexpr DWORD kCmdRemoteBooth = 893;
constexpr DWORD kCmdTowerButton = 1879;
constexpr DWORD kCmdTowerBarMode = 4202;

constexpr DWORD kTimeColour = 0xB3C094;
constexpr DWORD kTimeHoverColour = 0xFFFFFF;
constexpr DWORD kOverlayColour = 0xFFFF00;
constexpr DWORD kTipColour = 0xFFFFFFFF;
constexpr unsigned long long kCorpsWarMapFlag = 0x80;
// The hero's statuses that keep it from walking off by a click: bound and transformed.
constexpr int kStatusBound = 31;
constexpr int kStatusTransformed = 40;
constexpr DWORD kTextBound = 290217;
constexpr DWORD kTextTransformed = 300327;

constexpr DWORD kTextTimeFormat = 161602;
constexpr DWORD kTextMarkOffset = 290212;
constexpr DWORD kTextViewOffset = 290455;
constexpr DWORD kTextTipName = 240083;
constexpr DWORD kTextTipCoord = 240084;
constexpr DWORD kTipPlaceThings = 180001, kTipPlacePets = 180000;
constexpr DWORD kTipConciseOn = 190059, kTipConciseOff = 190058;
constexpr const char* kPictureThings = "alc_thing";
constexpr const char* kPicturePets = "alc_pet";

// The four buttons that the concise layout moves, with the texts of their offsets.
struct ShortcutOffset {
    int nCtrlId;
    DWORD idTextX;
    DWORD idTextY;
};
// The ids are looked up with GetCtrl when the buttons move, and one without a control is passed
// over.
constexpr ShortcutOffset kShortcuts[] = {
    {CDlgMiniMap::IDC_BIG, 340191, 340192},
    {CDlgMiniMap::IDC_AUTO_PATH, 340193, 340194},
    {CDlgMiniMap::IDC_REMOTE_AUCTION, 340180, 340181},
    {CDlgMiniMap::IDC_REMOTE_BOOTH, 340182, 340183},
};

// An offset pair of a text read as "%d %d", or the defaults.
void ReadPair(DWORD idText, int& nX, int& nY, int nDefaultX, int nDefaultY) {
    // The defaults are replaced only when both numbers are read: "5 7" gives 5 and 7, while "5"
    // alone keeps both defaults.
    nX = nDefaultX;
    nY = nDefaultY;
    int x = 0, y = 0;
    if (std::sscanf(GameText(idText), "%d %d", &x, &y) == 2) {
        nX = x;
        nY = y;
    }
}

// The second layout variant of a control: its own "AniSection_<n>" picture
// and offsets; variants 0 and 1 are the layout's plain picture.
void LoadCtrlBackGround(CJxBaseWindow& wnd, int nSection) {
    const platform::gui::CJxLayout* pLayout = wnd.GetLayout();
    if (!pLayout) return;
    if (nSection <= 1) {
        wnd.SetBackGroundAni(pLayout->GetAniSection());
        wnd.SetBackGroundOffset(pLayout->GetOffsetX(), pLayout->GetOffsetY());
        return;
    }
    char szKey[32];
    std::snprintf(szKey, sizeof szKey, "AniSection_%d", nSection);
    // A layout without this key leaves the control's present picture in place.
    if (const char* pszValue = pLayout->GetValue(szKey)) wnd.SetBackGroundAni(pszValue);
}

// Shifts the control from where it stands and keeps its size, so calls add up and a move is undone
// by its exact opposite.
void MoveBy(CJxBaseWindow& wnd, int dx, int dy) {
    const POINT pos = wnd.GetPos();
    RECT rc{};
    wnd.GetWindowRect(&rc);
    wnd.MoveWindow(pos.x + dx, pos.y + dy, rc.right - rc.left, rc.bottom - rc.top, FALSE);
}

// The smoothed frame rate and the tick of the last overlay frame.
int g_nFps = 0;
DWORD g_dwLastFpsTick = 0;

}  // namespace

// Both events are handled in OnEvent: one sets the hero's target from the path manager, the other
// clears it on arrival.
CDlgMiniMap::CDlgMiniMap() : CKvDialog(IDD) {
    RegisterEvent(kEventPathArrived);
    RegisterEvent(kEventPathTarget);
}

void CDlgMiniMap::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MAP_NAME, m_staMapName);
    DDX_Control(pDX, IDC_CASTLE_NAME, m_staCastleName);
    DDX_Control(pDX, IDC_TIME, m_staTime);
    DDX_Control(pDX, IDC_COORD_X, m_staCoord[0]);
    DDX_Control(pDX, IDC_COORD_Y, m_staCoord[1]);
    DDX_Control(pDX, IDC_CELL_X, m_staCell[0]);
    DDX_Control(pDX, IDC_CELL_Y, m_staCell[1]);
    DDX_Control(pDX, IDC_MARKER, m_staMarker);
    DDX_Control(pDX, IDC_ZOOM_IN, m_btnZoomIn);
    DDX_Control(pDX, IDC_ZOOM_OUT, m_btnZoomOut);
    DDX_Control(pDX, IDC_BIG, m_btnBig);
    DDX_Control(pDX, IDC_AUTO_PATH, m_btnAutoPath);
    DDX_Control(pDX, IDC_PLACE, m_btnPlace);
    DDX_Control(pDX, IDC_TELEPORT_TEACHER, m_btnTeleportTeacher);
    DDX_Control(pDX, IDC_TRAINEES, m_btnTrainees);
    DDX_Control(pDX, IDC_CONCISE, m_btnConcise);
    DDX_Control(pDX, IDC_TARGET_MARK, m_btnTargetMark);
    DDX_Control(pDX, IDC_SHADE, m_btnShade);
    DDX_Control(pDX, IDC_REMOTE_AUCTION, m_btnRemoteAuction);
    DDX_Control(pDX, IDC_REMOTE_BOOTH, m_btnRemoteBooth);
}

void CDlgMiniMap::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_BIG, &CDlgMiniMap::OnBtnBig);
    PushMsgMap(WM_COMMAND, IDC_AUTO_PATH, &CDlgMiniMap::OnBtnAutoPath);
    PushMsgMap(WM_COMMAND, IDC_PLACE, [] { PostCmd(kCmdPlaceBar, 0); });
    PushMsgMap(WM_COMMAND, IDC_ZOOM_IN, &CDlgMiniMap::OnZoomIn);
    PushMsgMap(WM_COMMAND, IDC_ZOOM_OUT, &CDlgMiniMap::OnZoomOut);
    PushMsgMap(WM_COMMAND, IDC_CONCISE, &CDlgMiniMap::OnBtnConcise);
    PushMsgMap(WM_COMMAND, IDC_TELEPORT_TEACHER, &CDlgMiniMap::OnBtnTeleportTeacher);
    PushMsgMap(WM_COMMAND, IDC_TRAINEES, &CDlgMiniMap::OnBtnTrainees);
    PushMsgMap(WM_COMMAND, IDC_REMOTE_AUCTION, [] { PostCmd(kCmdRemoteAuction, 0); });
    PushMsgMap(WM_COMMAND, IDC_REMOTE_BOOTH, [] { PostCmd(kCmdRemoteBooth, 0); });
}

BOOL CDlgMiniMap::OnInitDialog() {
    CKvDialog::OnInitDialog();
    // The marker is only the picture's place: drawn, it would cover the picture.
    for (CKvStatic* pLabel : {&m_staMapName, &m_staCastleName, &m_staTime, &m_staCoord[0], &m_staCoord[1],
                              &m_staCell[0], &m_staCell[1]})
        AddCtrl(pLabel, FALSE);
    for (CKvButton* pButton : {&m_btnZoomIn, &m_btnZoomOut, &m_btnBig, &m_btnAutoPath, &m_btnPlace,
                               &m_btnTeleportTeacher, &m_btnTrainees, &m_btnConcise, &m_btnTargetMark, &m_btnShade,
                               &m_btnRemoteAuction, &m_btnRemoteBooth})
        AddCtrl(pButton);
    m_staTime.SetFontColor(kTimeColour);
    m_staTime.SetFontSize(6, 12);
    m_staTime.SetFontFormat(GameTextNumber(kTextTimeFormat) != 0 ? JX_FORMAT_RIGHT : JX_FORMAT_LEFT);
    for (CKvStatic* pLabel :
         {&m_staMapName, &m_staCastleName, &m_staCoord[0], &m_staCoord[1], &m_staCell[0], &m_staCell[1]})
        pLabel->SetFontFormat(JX_FORMAT_CENTER);
    // The labels' texts sit on the window's own frame.
    for (CKvStatic* pLabel : {&m_staMapName, &m_staCastleName, &m_staTime, &m_staCoord[0], &m_staCoord[1],
                              &m_staCell[0], &m_staCell[1]})
        pLabel->m_nBgShowMode = 6;
    // The marker only gives the picture its place.
    m_staMarker.SetWindowTextA("");
    // The mark and the shade are pictures only.
    m_btnTargetMark.SetWindowTextA("");
    m_btnShade.SetWindowTextA("");
    m_staTime.SetWindowTextA("");
    m_staCastleName.SetWindowTextA("");
    const struct {
        CKvButton* pButton;
        DWORD idText;
    } tips[] = {{&m_btnZoomIn, 190056},  {&m_btnZoomOut, 190057},       {&m_btnBig, 10740},
                {&m_btnPlace, 180001},   {&m_btnConcise, kTipConciseOff}, {&m_btnRemoteAuction, 127908},
                {&m_btnRemoteBooth, 127262}};
    for (const auto& tip : tips) tip.pButton->SetTipShow(GameText(tip.idText), kTipColour, nullptr);
    // Sets the first state of the zoom buttons from m_nZoom, so that a button with no step left
    // does not show.
    ShowZoomButtons();
    // These wait for a reason to appear: ShowPlaceButton for the first, an active training ground,
    // tested each frame in Show, for the other two.
    for (CKvButton* pButton : {&m_btnPlace, &m_btnTeleportTeacher, &m_btnTrainees}) pButton->ShowWindow(SW_HIDE);
    m_btnTargetMark.ShowWindow(SW_HIDE);
    return TRUE;
}

// --- what the main window sets -----------------------------------------------------------

void CDlgMiniMap::ShowPlaceButton(BOOL bShow) { m_btnPlace.ShowWindow(bShow ? SW_SHOW : SW_HIDE); }

void CDlgMiniMap::SetPlaceButtonMode(BOOL bThings) {
    m_btnPlace.SetTipShow(GameText(bThings ? kTipPlaceThings : kTipPlacePets), kTipColour, nullptr);
    m_btnPlace.SetBackGroundAni(bThings ? kPictureThings : kPicturePets);
}

void CDlgMiniMap::SetCastleName(const char* pszName) { m_staCastleName.SetWindowTextA(pszName ? pszName : ""); }

void CDlgMiniMap::SetTimeText(const char* pszText) {
    // A text that arrives while the dialog is hidden is dropped, not kept for the next show.
    if (IsWindowVisible() && pszText) m_staTime.SetWindowTextA(pszText);
}

void CDlgMiniMap::SetShortNames(int nMode) {
    // Only the value 1 turns short names on. The label is rewritten at once, because Show does so
    // only when the map changes.
    m_bShortNames = nMode == 1 ? 1 : 0;
    if (CGameMap* pMap = GetGameMap()) m_staMapName.SetWindowTextA(ShownMapName(pMap->GetName()).c_str());
}

void CDlgMiniMap::RefreshMapName() {
    if (CGameMap* pMap = GetGameMap()) m_staMapName.SetWindowTextA(ShownMapName(pMap->GetName()).c_str());
    m_staCastleName.SetWindowTextA("");
}

// Cuts a long name to whole characters within SHORT_NAME_BYTES and adds three dots, which come on
// top of that limit. A null name counts as empty, and a name of exactly the limit stays whole.
std::string CDlgMiniMap::ShownMapName(const char* pszName) const {
    std::string strName = pszName ? pszName : "";
    if (!m_bShortNames || strName.size() <= SHORT_NAME_BYTES) return strName;
    // Half a double-byte character never stays at the cut.
    size_t nCut = 0;
    // A byte from 0x81 up starts a two-byte character. If the limit were 7, four such characters
    // would be cut after the third: nCut goes 2, 4, 6, and the next would end at 8.
    while (nCut < SHORT_NAME_BYTES) {
        const bool bLead = static_cast<unsigned char>(strName[nCut]) >= 0x81;
        if (bLead && nCut + 2 > SHORT_NAME_BYTES) break;
        nCut += bLead ? 2 : 1;
    }
    return strName.substr(0, nCut) + "...";
}

// Replaces a screen point by the map cell under it. The steps run from window to picture, then
// background, world and cell. It needs the transform the radar reports for the picture.
void CDlgMiniMap::ViewToCell(POINT& pt) const {
    int dx = 0, dy = 0;
    ReadPair(kTextViewOffset, dx, dy, -2, -20);
    CMyPos posOrigin{0, 0};
    float fScaleX = 0.0f, fScaleY = 0.0f;
    GetRadar()->GetMiniMapTransform(posOrigin, fScaleX, fScaleY);
    RECT rc{};
    GetWindowRect(&rc);
    CGameMap* pMap = GetGameMap();
    // Before the radar drew the picture there is no scale to map a point with.
    if (!pMap || fScaleX <= 0.0f || fScaleY <= 0.0f) {
        pt = POINT{0, 0};
        return;
    }
    // The picture's pixels are the background's, scaled; the hero walks to cells.
    const int nBgX = static_cast<int>(static_cast<float>(dx + posOrigin.x + pt.x - rc.left) / fScaleX);
    // With origin 300, a point 120 below the window's top, dy -20 and scale 0.25 the background
    // row is (-20 + 300 + 120) / 0.25 = 1600.
    const int nBgY = static_cast<int>(static_cast<float>(dy + posOrigin.y + pt.y - rc.top) / fScaleY);
    int nWorldX = 0, nWorldY = 0, nCellX = 0, nCellY = 0;
    pMap->Bg2World(nBgX, nBgY, &nWorldX, &nWorldY);
    pMap->World2Cell(nWorldX, nWorldY, &nCellX, &nCellY);
    pt = POINT{nCellX, nCellY};
}

// --- buttons -----------------------------------------------------------------------------------

void CDlgMiniMap::OnBtnBig() {
    PostCmd(kCmdBigMap, 0);
    // The second command goes out only if the large map is visible and a fixed map is set.
    if (GetDlgAutoRunMap().IsWindowVisible() && m_idFixedMap != 0) PostCmd(kCmdBigMapClosed, 0);
}

void CDlgMiniMap::OnBtnAutoPath() {
    // FollowAutoPathFlag keeps this state: 1 on a map with the corps war flag, 0 elsewhere. One
    // button thus opens either the path panel or the war status.
    if (m_nAutoPathState == 0)
        PostCmd(kCmdPathPanel, 0);
    else if (m_nAutoPathState == 1)
        PostCmd(kCmdCorpsWarStatus, 0);
}

// Hides the button that has no step left: zooming in at MAX_ZOOM, zooming out at 0.
void CDlgMiniMap::ShowZoomButtons() {
    m_btnZoomIn.ShowWindow(m_nZoom < MAX_ZOOM ? SW_SHOW : SW_HIDE);
    m_btnZoomOut.ShowWindow(m_nZoom > 0 ? SW_SHOW : SW_HIDE);
}

void CDlgMiniMap::OnZoomIn() {
    if (m_nZoom >= MAX_ZOOM) return;
    // No redraw is asked for, since Show hands m_nZoom to the radar each time it draws the
    // picture.
    ++m_nZoom;
    ShowZoomButtons();
}

void CDlgMiniMap::OnZoomOut() {
    if (m_nZoom <= 0) return;
    --m_nZoom;
    ShowZoomButtons();
}

// The sign chooses the way: 1 into the concise layout, -1 back. The two must alternate, or the
// shifts add up and the buttons drift.
void CDlgMiniMap::MoveShortcutButtons(int nSign) {
    for (const ShortcutOffset& entry : kShortcuts) {
        CJxCtrl* pCtrl = GetCtrl(entry.nCtrlId);
        if (!pCtrl) continue;
        const int dx = GameTextNumber(entry.idTextX), dy = GameTextNumber(entry.idTextY);
        // The vertical offset is negated, so a positive text value moves the button up. Offsets 10
        // and 30 give +10 and -30 with sign 1, then -10 and +30 with sign -1.
        MoveBy(*pCtrl, nSign * dx, -nSign * dy);
    }
}

void CDlgMiniMap::OnBtnConcise() {
    m_bConcise = m_bConcise ? FALSE : TRUE;
    if (m_bConcise) {
        LoadBackGroundOffset(2);
        // This puts the layout's picture on the button even on a corps war map. FollowAutoPathFlag
        // would not mend that, as it acts only on a change of state, so the war picture is set
        // again at the end of this method.
        LoadCtrlBackGround(m_btnAutoPath, 2);
        m_btnConcise.SetBackGroundAni("MapMaximize");
        m_btnConcise.SetTipShow(GameText(kTipConciseOn), kTipColour, nullptr);
        for (CKvButton* pButton : {&m_btnZoomIn, &m_btnZoomOut, &m_btnShade}) pButton->ShowWindow(SW_HIDE);
        // Show calls ShowTargetMark only outside the concise layout, so a mark still visible here
        // would otherwise stay on.
        m_btnTargetMark.ShowWindow(SW_HIDE);
        MoveShortcutButtons(1);
    } else {
        LoadBackGroundOffset(1);
        LoadCtrlBackGround(m_btnAutoPath, 1);
        m_btnConcise.SetBackGroundAni("MapDeoxidize");
        m_btnConcise.SetTipShow(GameText(kTipConciseOff), kTipColour, nullptr);
        m_btnShade.ShowWindow(SW_SHOW);
        // The zoom buttons return by the current level and not both at once, which keeps the one
        // without a step hidden.
        ShowZoomButtons();
        MoveShortcutButtons(-1);
    }
    // The automatic path button's face follows the map again.
    if (m_nAutoPathState == 1) m_btnAutoPath.SetBackGroundAni("CorpsW_jtz");
}

void CDlgMiniMap::OnBtnTeleportTeacher() {
    CTrainingGroundMgr* pGround = GetTrainingGroundMgr();
    if (pGround->IsActive())
        PostCmd(kCmdTeleportTeacher, 0);
    else
        pGround->SendAction243();
}

void CDlgMiniMap::OnBtnTrainees() {
    CDlgTrainingMembers& members = GetDlgTrainingMembers();
    // The button works as a switch: an open member list is closed, and only opening it sends the
    // request to the training ground manager.
    if (members.IsWindowVisible()) {
        members.ShowWindow(SW_HIDE);
        return;
    }
    PostCmd(kCmdTrainees, 0);
    GetTrainingGroundMgr()->SendAction242(1);
}

// --- mouse -------------------------------------------------------------------------------------

void CDlgMiniMap::OnMapClick(POINT pt) {
    CHero& hero = g_objHero;
    // Either status stops the click with a chat line before a target is set, so an earlier target
    // stays as it was.
    if (hero.TestStatusBit(kStatusBound)) {
        mainpanel::SystemLine(kTextBound);
        return;
    }
    if (hero.TestStatusBit(kStatusTransformed)) {
        mainpanel::SystemLine(kTextTransformed);
        return;
    }
    // pt changes its meaning here from screen point to cell. The target is stored before the walk
    // command is posted.
    ViewToCell(pt);
    hero.SetAutoRunTarget(1, pt.x, pt.y);
    PostCmd(kCmdWalkToMark, 1);
}

LRESULT CDlgMiniMap::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP: {
        // The GUI manager hands the dialog screen points; the map's bounds are the dialog's own.
        const POINT ptScreen{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        RECT rc{};
        GetWindowRect(&rc);
        const int x = ptScreen.x - rc.left, y = ptScreen.y - rc.top;
        // Only a left press from 8 across and 24 down to the top of the automatic path button
        // counts as a click on the map. Other presses and the releases go on to the main window
        // with their screen point, so the dialog does not swallow them. With the window at
        // (800,0), a press at (850,100) is tested as (50,100).
        if (message == WM_LBUTTONDOWN && x >= 8 && y >= 24 && y <= m_btnAutoPath.GetPos().y)
            OnMapClick(ptScreen);
        else if (g_pShellDlg)
            ::SendMessageA(g_pShellDlg->GetSafeHwnd(), message, wParam, MAKELPARAM(ptScreen.x, ptScreen.y));
        break;
    }
    default: break;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgMiniMap::OnEvent(int nEvent) {
    // The base class sees the event first, and its result is returned whatever is done below.
    const BOOL bResult = CKvDialog::OnEvent(nEvent);
    CHero& hero = g_objHero;
    if (nEvent == kEventPathTarget) {
        int nCellX = 0, nCellY = 0;
        // The path manager's target becomes the hero's own, which is what ShowTargetMark looks at.
        GetAutoPathManager()->GetTarget(&nCellX, &nCellY);
        hero.SetAutoRunTarget(1, nCellX, nCellY);
    } else if (nEvent == kEventPathArrived) {
        // The radar's check is made while the hero's target is still set; clearing it then lets
        // the next frame hide the mark.
        GetRadar()->CheckTargetReached(kArrivalRange);
        hero.ClearAutoRunTarget();
    }
    return bResult;
}

// --- each frame --------------------------------------------------------------------------------

void CDlgMiniMap::ShowFpsOverlay() {
    DWORD dwNow = timeGetTime();
    if (dwNow - g_dwLastFpsTick < FPS_FRAME_MS) {
        // Waiting here holds back the whole calling thread, so with debug information on each
        // frame lasts about FPS_FRAME_MS or longer.
        Sleep(FPS_FRAME_MS - (dwNow - g_dwLastFpsTick));
        dwNow = timeGetTime();
    }
    int nElapsed = static_cast<int>(dwNow - g_dwLastFpsTick);
    // The tick may not have moved, and the next line divides by this value.
    if (nElapsed <= 0) nElapsed = 1;
    // Averaging with the previous figure smooths the display: 60 before and a frame of 20 ms give
    // (60 + 50) / 2 = 55.
    g_nFps = (g_nFps + 1000 / nElapsed) / 2;
    g_dwLastFpsTick = dwNow;
    int nCellX = 0, nCellY = 0, nWorldX = 0, nWorldY = 0;
    g_objHero.GetPosXY(nCellX, nCellY);
    if (CGameMap* pMap = GetGameMap()) pMap->Cell2World(nCellX, nCellY, &nWorldX, &nWorldY);
    char szLine[64];
    std::snprintf(szLine, sizeof szLine, "(%03d,%03d) [%03d,%03d]", nCellX, nCellY, nWorldX, nWorldY);
    CMyBitmap::ShowString(700, 0, kOverlayColour, szLine);
    std::snprintf(szLine, sizeof szLine, "Fps:%d", g_nFps);
    CMyBitmap::ShowString(700, 20, kOverlayColour, szLine);
}

void CDlgMiniMap::ShowTargetMark() {
    CMyPos posTarget{0, 0};
    if (g_objHero.GetAutoRunTarget(posTarget) == 0) {
        // Dropping the effect along with the window lets the next target add it anew.
        m_btnTargetMark.DeleteFgEffect(nullptr);
        m_btnTargetMark.ShowWindow(SW_HIDE);
        return;
    }
    // This runs each frame, so the test keeps the effect from being added over and over.
    if (!m_btnTargetMark.TestFgEffect("autorun2")) m_btnTargetMark.AddFgEffect("autorun2", TRUE, TRUE);
    int x = 0, y = 0, dx = 0, dy = 0;
    GetRadar()->GetMiniAutoRunMarkPos(x, y);
    ReadPair(kTextMarkOffset, dx, dy, 7, 10);
    RECT rc{};
    GetWindowRect(&rc);
    // The radar's position is on the screen, so the window's corner is taken off before it is
    // compared with the size. In a window 200 wide at 800, x 950 with dx 7 gives 157 and fits,
    // while x 1000 gives 207 and hides the mark.
    if (x + dx - rc.left < rc.right - rc.left && y + dy - rc.top < rc.bottom - rc.top) {
        RECT rcMark{};
        m_btnTargetMark.GetWindowRect(&rcMark);
        m_btnTargetMark.ShowWindow(SW_SHOW);
        m_btnTargetMark.MoveWindow(x - rc.left + dx, y - rc.top, rcMark.right - rcMark.left,
                                   rcMark.bottom - rcMark.top, FALSE);
    } else {
        m_btnTargetMark.ShowWindow(SW_HIDE);
    }
}

void CDlgMiniMap::ShowHeroPlace() {
    int nCellX = 0, nCellY = 0;
    g_objHero.GetPosXY(nCellX, nCellY);
    // The cell labels are only for heroes with one of these two flags; the map coordinates below
    // are shown to all.
    const BOOL bMarked = g_bHeroIsPM || g_bHeroIsGM;
    char szText[16];
    const int nCell[2] = {nCellX, nCellY};
    for (int i = 0; i < 2; ++i) {
        if (bMarked) {
            std::snprintf(szText, sizeof szText, "%d", nCell[i]);
            m_staCell[i].SetWindowTextA(szText);
        }
        m_staCell[i].ShowWindow(bMarked ? SW_SHOW : SW_HIDE);
    }
    CGameMap* pMap = GetGameMap();
    if (!pMap) return;
    int nWorldX = 0, nWorldY = 0;
    pMap->Cell2World(nCellX, nCellY, &nWorldX, &nWorldY);
    // The result stays in m_nCoord because ShowNameTip prints the same pair later in the frame.
    // Without a map the last values remain.
    pMap->World2MapCoord(nWorldX, nWorldY, &m_nCoord[0], &m_nCoord[1]);
    for (int i = 0; i < 2; ++i) {
        std::snprintf(szText, sizeof szText, "%d", m_nCoord[i]);
        m_staCoord[i].SetWindowTextA(szText);
    }
}

void CDlgMiniMap::FollowAutoPathFlag() {
    CGameMap* pMap = GetGameMap();
    if (!pMap) return;
    const bool bCorpsWar = (pMap->GetFlag() & kCorpsWarMapFlag) != 0;
    // Comparing with the stored state makes the change happen once on entering or leaving such a
    // map, though the method runs each frame.
    if (bCorpsWar && m_nAutoPathState != 1) {
        m_btnAutoPath.SetBackGroundAni("CorpsW_jtz");
        m_nAutoPathState = 1;
    } else if (!bCorpsWar && m_nAutoPathState != 0) {
        m_btnAutoPath.SetBackGroundAni("path_auto");
        m_nAutoPathState = 0;
        // Leaving a corps war map also hides its status, clears the selection and resets the tower
        // controls. This is done only on the way out.
        PostCmd(kCmdCorpsWarStatusHide, 0);
        GetCorpsWarManager()->SetSelection(0);
        PostCmd(kCmdTowerButton, 0);
        PostCmd(kCmdTowerBarMode, 0);
    }
}

void CDlgMiniMap::ShowNameTip() {
    // The tip gives the full name, so it is needed only while names are shortened and the mouse is
    // over the label.
    if (!m_bShortNames || !m_staMapName.IsMouseIntersect()) return;
    CGameMap* pMap = GetGameMap();
    char szLine[2][64] = {};
    FormatGameText(szLine[0], sizeof szLine[0], GameText(kTextTipName), {pMap ? pMap->GetName() : ""});
    FormatGameText(szLine[1], sizeof szLine[1], GameText(kTextTipCoord), {m_nCoord[0], m_nCoord[1]});
    CMySize sizeFont{0, 0};
    CMyBitmap::GetFontSize(sizeFont);
    // The box is sized by the longer line, counted in bytes. Twelve bytes in a font of 6 by 12
    // give 12 * 6 + 10 = 82 wide and 2 * 12 + 10 = 34 high.
    const int nLength = static_cast<int>(std::max(std::strlen(szLine[0]), std::strlen(szLine[1])));
    RECT rc{};
    m_staMapName.GetWindowRect(&rc);
    IGameDataSet* pData = GameDataSetQuery();
    // If the picture is not to be had, only the background is missing; the two lines are still
    // drawn.
    if (platform::data::IDataAni* pBg = pData ? pData->GetDataAni(g_szControlAni, "DialogNorMsg", 1, 30000) : nullptr) {
        int w = 0, h = 0;
        if (pBg->GetSize(0, w, h)) {
            const RECT rcSource{0, 0, w, h};
            pBg->ShowEx(0, rc.left - 5, rc.top - 5, &rcSource, nLength * sizeFont.iWidth + 10,
                        2 * sizeFont.iHeight + 10, 0, 0);
        }
    }
    for (int i = 0; i < 2; ++i) CMyBitmap::ShowString(rc.left, rc.top + i * sizeFont.iHeight, kTipColour, szLine[i]);
}

BOOL CDlgMiniMap::Show() {
    CHero& hero = g_objHero;
    CGameMap* pMap = GetGameMap();
    if (m_bDebugInfo) ShowFpsOverlay();
    // The label is rewritten only when the map's id changes. The castle name belongs to the old
    // map and stays empty until SetCastleName is called again.
    if (pMap && static_cast<int>(pMap->GetDocID()) != m_idLastMap) {
        m_staMapName.SetWindowTextA(ShownMapName(pMap->GetName()).c_str());
        m_staCastleName.SetWindowTextA("");
        m_idLastMap = static_cast<int>(pMap->GetDocID());
    }
    if (!m_bConcise) {
        DWORD dwMapCode = 0;
        // A fixed map goes before a pending map change, and that before the current map. The fixed
        // id takes the upper 16 bits of the code, so 1002 becomes 0x03EA0000.
        if (m_idFixedMap > 0)
            dwMapCode = (static_cast<DWORD>(m_idFixedMap) & 0xFFFF) << 16;
        else if (hero.IsMapChgPending() && hero.GetMapChgId() != 0)
            dwMapCode = hero.GetMapChgId();
        else if (pMap)
            dwMapCode = pMap->GetID();
        const POINT posMarker = m_staMarker.GetPos();
        RECT rc{};
        GetWindowRect(&rc);
        // The picture is drawn before the base class draws the controls, which would otherwise be
        // covered by it. The concise layout skips both the picture and the mark.
        GetRadar()->Show(rc.left + posMarker.x, rc.top + posMarker.y, dwMapCode, m_nZoom);
        ShowTargetMark();
    }
    CKvDialog::Show();
    ShowHeroPlace();
    FollowAutoPathFlag();
    m_staTime.SetFontColor(m_staTime.m_bMouseOver ? kTimeHoverColour : kTimeColour);
    const BOOL bInGround = GetTrainingGroundMgr()->IsActive();
    m_btnTeleportTeacher.ShowWindow(bInGround ? SW_SHOW : SW_HIDE);
    m_btnTrainees.ShowWindow(bInGround ? SW_SHOW : SW_HIDE);
    // Drawn last, so the tip lies over the dialog's own controls.
    ShowNameTip();
    return TRUE;
}
