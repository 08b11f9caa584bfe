/*
 * Draws a sideways scrolled hall of creature pillars for one syndicate and one pillar type, and
 * turns clicks on it into requests and posted commands. Opening the hall or choosing a type asks
 * the totem manager for a list; the refresh that follows builds the scene from the role data's
 * layout and the manager's records. From then on the drawing drives everything: each frame
 * scrolls, moves the pillar heights towards their targets, and notes the button rectangles and the
 * hovered pillar. Clicks are tested against those noted rectangles, so input depends on the frame
 * drawn last. Pillars and their effects lie in two parallel vectors that must be filled and
 * cleared together. Hiding the window frees the whole scene.
 */
#include "ui/creatures/DlgTotemHall.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <initializer_list>
#include <string>

#include "base/BaseFunc.h"
#include "base/DebugLog.h"
#include "base/FunctionHideMgr.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/ServerClock.h"
#include "base/SharedHelpers.h"
#include "chat/ChatText.h"
#include "creatures/PetHandbook.h"
#include "creatures/PetTotemManager.h"
#include "gui/ControlPicture.h"
#include "hero/Hero.h"
#include "platform/core/Clock.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellDlg.h"
#include "social/SyndicateManager.h"
#include "ui/main/DlgMainPanelKit.h"

namespace totem_hall {

// The strip kept free above and below the scene. The pillars stand on a line this far above the
// window's lower edge, and mouse input within the strips does not reach the scene.
constexpr int kEdge = 38;
constexpr int kZone = 20;
// The pillar of layout index i starts at i * kPitch + kMargin, so index 2 stands at 290.
constexpr int kPitch = 120;
constexpr int kMargin = 50;
constexpr int kPillarWidth = 25;
constexpr int kLevelPixels = 50;
constexpr int kMaxShownLevel = 8;
constexpr int kButtonWidth = 45;
constexpr int kButtonHeight = 25;
// The lowest syndicate rank that gets the buttons for opening and blessing pillars.
constexpr int kManagerRank = 900;
constexpr DWORD kFade = 1500;
constexpr DWORD kFlash = 1500;
constexpr DWORD kTypePictureBase = 10800000;

// The right and bottom edges lie outside. An empty rectangle holds no point, which is why clearing
// a button's rectangle is enough to switch the button off.
bool InRect(const RECT& rc, POINT pt) {
    return rc.right > rc.left && pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}

// The high bit tells that the button is down right now; the other bits are left out because they
// say nothing about the present state.
bool LButtonDown() { return (GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0; }

CSyndicateManager& Syn() { return *g_objHero.GetSynMgr(); }

// 1 the list shown is the hero's syndicate's, 2 another syndicate's.
int ListOwner() { return static_cast<int>(Syn().GetSynFlag()); }

bool IsManager() { return Syn().GetRank() >= kManagerRank; }

// The shown level: the creature's level and its blessings.
int ShownLevel(const CTotemPetInfo& info) { return static_cast<int>(info.dwValue[0] + info.dwValue2[0]); }
int Star(const CTotemPetInfo& info) { return static_cast<int>(info.dwValue[1]); }
int Blessings(const CTotemPetInfo& info) { return static_cast<int>(info.dwValue2[0]); }
DWORD BlessDate(const CTotemPetInfo& info) { return info.dwValue2[1]; }
bool Registered(const CTotemPetInfo& info) { return info.ucValue != 0; }

// The height a pillar moves to, in pixels: 30 while unregistered, 45 at level 0, then 50 a level
// up to level 8. Level 3 gives 150; level 10 gives 400, the same as level 8.
int TargetHeight(bool bRegistered, int nLevel) {
    if (!bRegistered) return 30;
    return nLevel > 0 ? std::min(nLevel, kMaxShownLevel) * kLevelPixels : 45;
}

// Unregistered pillars and levels up to 4 get TJ01, levels 5 to 7 TJ02 and level 8 TJ03.
const char* LevelEffect(bool bRegistered, int nLevel) {
    if (!bRegistered || nLevel <= 4) return "TJ01";
    return nLevel == kMaxShownLevel ? "TJ03" : "TJ02";
}

// Whether a blessing ending on that date (yyyymmdd) ends today or tomorrow
// on the server's calendar.
bool EndsSoon(DWORD dwDate) {
    // Only month and day are taken from the date: 20250307 leaves 307, which gives month 3 and day
    // 7. A date of 0 gives month 0 and so matches no day.
    const int nMonth = static_cast<int>(dwDate % 10000 / 100), nDay = static_cast<int>(dwDate % 100);
    for (int nDays = 0; nDays < 2; ++nDays) {
        // Day 0 is today and day 1 is 86400 seconds later. tm_mon counts from 0, hence the 1 added
        // to it below.
        const std::tm* pTm = GetServerTmAfter(nDays * 86400);
        if (pTm && pTm->tm_mon + 1 == nMonth && pTm->tm_mday == nDay) return true;
    }
    return false;
}

}  // namespace totem_hall

namespace thall = totem_hall;

CDlgTotemHall::~CDlgTotemHall() = default;

void CDlgTotemHall::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_WARRIOR, m_btnWarrior);
    DDX_Control(pDX, IDC_MAGE, m_btnMage);
    DDX_Control(pDX, IDC_SPECIAL, m_btnSpecial);
    DDX_Control(pDX, IDC_RANKING, m_btnRanking);
    DDX_Control(pDX, IDC_REGISTER, m_btnRegister);
    DDX_Control(pDX, IDC_REG_QUERY, m_btnRegQuery);
    DDX_Control(pDX, IDC_CITY, m_btnCity);
    DDX_Control(pDX, IDC_LEFT, m_btnLeft);
    DDX_Control(pDX, IDC_RIGHT, m_btnRight);
    DDX_Control(pDX, IDC_SLIDER, m_sldScroll);
    DDX_Control(pDX, IDC_HEADER, m_staHeader);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_SECRET, m_btnSecret);
}

void CDlgTotemHall::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_WARRIOR, &CDlgTotemHall::OnBtnWarrior);
    PushMsgMap(WM_COMMAND, IDC_MAGE, &CDlgTotemHall::OnBtnMage);
    PushMsgMap(WM_COMMAND, IDC_SPECIAL, &CDlgTotemHall::OnBtnSpecial);
    PushMsgMap(WM_COMMAND, IDC_RANKING, &CDlgTotemHall::OnBtnRanking);
    PushMsgMap(WM_COMMAND, IDC_REGISTER, &CDlgTotemHall::OnBtnRegister);
    PushMsgMap(WM_COMMAND, IDC_REG_QUERY, &CDlgTotemHall::OnBtnRegQuery);
    PushMsgMap(WM_COMMAND, IDC_CITY, &CDlgTotemHall::OnBtnCity);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgTotemHall::OnBtnClose);
    PushMsgMap(WM_COMMAND, IDC_SECRET, &CDlgTotemHall::OnBtnSecret);
    // These buttons do nothing on a click. The two arrows work while held down instead:
    // ScrollAndAnimate looks at the mouse button and the cursor on every frame.
    for (UINT nId : {static_cast<UINT>(IDC_HELP), static_cast<UINT>(IDC_LEFT), static_cast<UINT>(IDC_RIGHT)})
        PushMsgMap(WM_COMMAND, nId, [] {});
}

void CDlgTotemHall::PreSetParam() {
    CKvDialog::PreSetParam();
    m_sldScroll.PreSetParam(100, 1);
    m_sldScroll.SetOwner(this);
}

BOOL CDlgTotemHall::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_btnWarrior, &m_btnMage, &m_btnSpecial, &m_btnRanking,
                                                       &m_btnRegister, &m_btnRegQuery, &m_btnCity, &m_btnLeft,
                                                       &m_btnRight, &m_sldScroll, &m_staHeader, &m_btnHelp,
                                                       &m_btnClose, &m_btnSecret})
        AddCtrl(p, 1);
    return TRUE;
}

// Takes a position in the scene's vector, not the layout index kept in nIndex; the two differ once
// a place has been skipped. The pointer holds only until the scene is rebuilt or cleared.
const CTotemPillar* CDlgTotemHall::GetPillar(int nIndex) const {
    if (!m_pScene || nIndex < 0 || nIndex >= static_cast<int>(m_pScene->vecPillar.size())) return nullptr;
    return &m_pScene->vecPillar[static_cast<size_t>(nIndex)];
}

// The same index as for GetPillar, since BuildPillars adds a pillar and its effects together.
TotemPillarEffects* CDlgTotemHall::GetPillarEffects(int nIndex) const {
    if (nIndex < 0 || nIndex >= static_cast<int>(m_vecEffects.size())) return nullptr;
    return m_vecEffects[static_cast<size_t>(nIndex)].get();
}

// These effects are replaced when another pillar is hovered, so the pointer must not be kept
// between frames.
CGameEffectSet* CDlgTotemHall::GetDigitEffect(int nIndex) const {
    if (nIndex < 0 || nIndex >= static_cast<int>(m_vecDigits.size())) return nullptr;
    return m_vecDigits[static_cast<size_t>(nIndex)].get();
}

DWORD CDlgTotemHall::ViewedSynId() const { return thall::Syn().GetSceneOrgId(); }

// The city's request has to name the syndicate being viewed; the other one carries the type alone.
void CDlgTotemHall::AskForList(int nType) {
    CPetTotemManager* pTotem = GetPetTotemManager();
    if (m_nMode == 1)
        pTotem->SendAction9849(nType, ViewedSynId());
    else
        pTotem->SendAction9839(nType);
}

void CDlgTotemHall::Open(int nMode) {
    if (CFunctionHideMgr* pHide = GetFunctionHideMgr())
        if (pHide->IsHideOthers() == 0) pHide->SetHideOthers(1);
    GetPetTotemManager()->RebuildList();
    // The mode must be set before the request, because AskForList chooses the request by it.
    m_nMode = nMode;
    AskForList(TYPE_WARRIOR);
    // The key is a game text that also serves as the section name in the role data's pillar
    // layout. It has to change together with m_nType, or places of one type would be looked up
    // among the records of another.
    SafeStrCopy(m_szTypeKey, sizeof m_szTypeKey, GameText(160068));
    m_nType = TYPE_WARRIOR;
}

void CDlgTotemHall::Refresh() {
    if (!IsWindowVisible()) return;
    // The flag counts for one refresh. A level change keeps the scene, its scroll position and its
    // running effects; any other refresh starts the scene over and lets the pillars rise from the
    // ground again.
    if (m_bLevelChanged) {
        m_bLevelChanged = FALSE;
        UpdatePillarLevel();
        return;
    }
    ResetScene();
    BuildPillars();
}

// Key and type are set first because the rebuild reads both. If the manager already finds
// something for the type, the hall is redrawn at once; otherwise a request goes out and the redraw
// waits for the list.
void CDlgTotemHall::OnBtnType(int nType, int idKeyText) {
    SafeStrCopy(m_szTypeKey, sizeof m_szTypeKey, GameText(static_cast<DWORD>(idKeyText)));
    m_nType = nType;
    if (GetPetTotemManager()->FindPet(nType))
        Refresh();
    else
        AskForList(nType);
}

// In the syndicate city both requests carry the viewed syndicate's id; in the other case a single
// request without one is sent. The same two commands follow either way.
void CDlgTotemHall::OnBtnRanking() {
    CSyndicateManager& syn = thall::Syn();
    syn.ClearMemberList();
    if (m_nMode == 1) {
        syn.SendDataArrayAction(ViewedSynId());
        syn.SendPointsDetail(5, ViewedSynId());
    } else {
        syn.SendSynAction(5, 0);
    }
    PostCmd(471, 5);
    PostCmd(555, 0);
}

// BuildPillars hides this button and the query button in the city; the mode test here also covers
// a hall that was not opened yet, whose mode is -1.
void CDlgTotemHall::OnBtnRegister() {
    if (m_nMode == 0) PostCmd(1421, 0);
}

void CDlgTotemHall::OnBtnRegQuery() {
    if (m_nMode == 0) PostCmd(544, 0);
}

// The mode goes along with the command. Hiding the window then frees the scene through WindowProc
// but leaves the mode as it is.
void CDlgTotemHall::OnBtnCity() {
    PostCmd(1834, static_cast<DWORD>(m_nMode));
    ShowWindow(SW_HIDE);
}

// In the city the window is not hidden here; only the command is posted.
void CDlgTotemHall::OnBtnClose() {
    if (m_nMode == 1)
        PostCmd(469, 0);
    else
        ShowWindow(SW_HIDE);
}

void CDlgTotemHall::OnBtnSecret() { PostCmd(540, 0); }

// The three are dropped together: effects are reached by pillar index, and the digits belong to a
// pillar of this scene.
void CDlgTotemHall::ClearScene() {
    m_pScene.reset();
    m_vecEffects.clear();
    m_vecDigits.clear();
}

void CDlgTotemHall::ResetScene() {
    if (!IsWindowVisible()) return;
    ClearScene();
    // A new scene object also drops the old hover, drag and fade state, so nothing of the former
    // list carries over.
    m_pScene = std::make_unique<CTotemHallScene>();
    CTotemHallScene& s = *m_pScene;
    s.nBackStep = static_cast<int>(GameTextHex(160657));
    s.nBackWidth = static_cast<int>(GameTextHex(160658));
    s.nScrollStep = static_cast<int>(GameTextHex(160659));
    s.nPitch = thall::kPitch;
    RECT rc{};
    GetWindowRect(&rc);
    s.nViewWidth = rc.right - rc.left;
    // Only one strip is taken off: a window 600 high gives 562, and this is the line, counted from
    // the window's top, on which the pillars stand.
    s.nViewHeight = rc.bottom - rc.top - thall::kEdge;
    m_sldScroll.SetSliderValue(0, FALSE);
    // Both zones are in screen coordinates because they are compared with the cursor position as
    // GetCursorPos gives it.
    m_rcLeftZone = RECT{rc.left, rc.top + thall::kEdge, rc.left + thall::kZone, rc.bottom - thall::kEdge};
    m_rcRightZone = RECT{rc.right - thall::kZone, rc.top + thall::kEdge, rc.right, rc.bottom - thall::kEdge};
    m_staHeader.SetWindowTextA("");
}

// Looks the record up anew on each call instead of keeping a pointer in the pillar, so a list that
// changes leaves no stale pointer behind. The result can be null and has to be tested.
const CTotemPetInfo* CDlgTotemHall::RecordOf(const CTotemPillar& pillar) const {
    return GetPetTotemManager()->GetPetRecord(m_nType, pillar.dwKey);
}

// Sets only the target; the height itself is moved step by step in ScrollAndAnimate. bRegistered
// must be up to date before the call, since both the target and the effect depend on it.
void CDlgTotemHall::SetPillarLevel(CTotemPillar& pillar, TotemPillarEffects& effects, int nLevel) {
    pillar.nLevel = nLevel;
    pillar.nTarget = thall::TargetHeight(pillar.bRegistered != FALSE, nLevel);
    // Whichever of the three effects is present goes first, so that just one of them remains after
    // the new one is added.
    for (const char* pszEffect : {"TJ01", "TJ02", "TJ03"})
        if (effects.effLevel.Test(pszEffect)) effects.effLevel.Del(pszEffect);
    effects.effLevel.Add(thall::LevelEffect(pillar.bRegistered != FALSE, nLevel));
}

// Fills the scene that ResetScene has just made; called twice on one scene it would add the
// pillars a second time. Without role data the amount is 0 and the hall stays empty apart from its
// header.
void CDlgTotemHall::BuildPillars() {
    if (!IsWindowVisible() || !m_pScene) return;
    CSyndicateManager& syn = thall::Syn();
    const bool bOwn = m_nMode != 1;
    char szHeader[256] = "";
    FormatGameText(szHeader, sizeof szHeader, GameText(160665),
                   {QueryRankName(9999, bOwn ? syn.GetSynType() : syn.GetViewedSynType())});
    m_staHeader.SetWindowTextA(szHeader);
    m_btnRegister.ShowWindow(bOwn ? SW_SHOW : SW_HIDE);
    m_btnRegQuery.ShowWindow(bOwn ? SW_SHOW : SW_HIDE);
    CTotemHallScene& s = *m_pScene;
    IRoleDataEx* pData = RoleDataQueryEx();
    const int nAmount = pData ? pData->QueryInfo65(m_szTypeKey) : 0;
    for (int i = 0; i < nAmount; ++i) {
        CTotemPillar pillar;
        pillar.idPillar = pData->QueryInfo68(m_szTypeKey, i);
        pillar.dwKey = static_cast<DWORD>(pData->QueryInfo70(pillar.idPillar));
        const CTotemPetInfo* pRecord = GetPetTotemManager()->GetPetRecord(m_nType, pillar.dwKey);
        // A place the manager has no record for is left out but keeps its gap, because nX comes
        // from the layout index. With index 1 missing, index 2 still stands at 290 though it is
        // second in the vector.
        if (!pRecord) continue;
        pillar.nIndex = i;
        pillar.nX = i * thall::kPitch + thall::kMargin;
        pillar.nDirection = 1;
        pillar.nWidth = thall::kPillarWidth;
        // Starting from 0 makes each pillar rise out of the ground to the target set below.
        pillar.nHeight = 0;
        pillar.bRegistered = thall::Registered(*pRecord) ? TRUE : FALSE;
        auto pEffects = std::make_unique<TotemPillarEffects>();
        SetPillarLevel(pillar, *pEffects, thall::ShownLevel(*pRecord));
        pData->QueryInfo69(pillar.idPillar, pillar.anLayout);
        s.vecPillar.push_back(pillar);
        m_vecEffects.push_back(std::move(pEffects));
        s.nWidth += thall::kPitch;
    }
    // One more margin behind the last pillar: three pillars with no place skipped add 3 * 120 + 50
    // = 410.
    s.nWidth += thall::kMargin;
    s.dwFadeEnd = timeGetTime() + thall::kFade;
}

// Accepts either the key or the pillar id and returns the position in the vector, or -1. An id of
// 0 matches nothing, which lets m_nRisingPillar use 0 for no pillar.
int CDlgTotemHall::FindPillar(DWORD idPillar) const {
    if (!m_pScene || idPillar == 0) return -1;
    const std::vector<CTotemPillar>& v = m_pScene->vecPillar;
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i].dwKey == idPillar || v[i].idPillar == idPillar) return static_cast<int>(i);
    return -1;
}

// Adds the marks and starts the shaking, but leaves level and height alone. They change in
// UpdatePillarLevel, which the next Refresh reaches only if m_bLevelChanged is set.
void CDlgTotemHall::MarkLevelUp(DWORD idPillar) {
    const int nIndex = FindPillar(idPillar);
    if (nIndex < 0) return;
    CTotemPillar& pillar = m_pScene->vecPillar[static_cast<size_t>(nIndex)];
    TotemPillarEffects& effects = *m_vecEffects[static_cast<size_t>(nIndex)];
    effects.effLevel.Add("bstbook_uplev");
    effects.effMove.Add("bst_move");
    pillar.bFlash = TRUE;
    pillar.dwFlashEnd = timeGetTime() + thall::kFlash;
    // Keeps the pillar id even if the caller passed the key; FindPillar accepts both.
    m_nRisingPillar = static_cast<int>(pillar.idPillar);
}

void CDlgTotemHall::UpdatePillarLevel() {
    const int nIndex = FindPillar(static_cast<DWORD>(m_nRisingPillar));
    if (nIndex < 0) return;
    CTotemPillar& pillar = m_pScene->vecPillar[static_cast<size_t>(nIndex)];
    const CTotemPetInfo* pRecord = RecordOf(pillar);
    if (!pRecord) return;
    const int nLevel = thall::ShownLevel(*pRecord);
    const BOOL bRegistered = thall::Registered(*pRecord) ? TRUE : FALSE;
    // Must be worked out before pillar.bRegistered is overwritten below, as it compares the old
    // state with the new.
    const bool bJustRegistered = bRegistered && !pillar.bRegistered;
    // With nothing changed the running movement and effects are left alone.
    if (nLevel == pillar.nLevel && !bJustRegistered) return;
    const int nOld = pillar.nLevel;
    pillar.bRegistered = bRegistered;
    SetPillarLevel(pillar, *m_vecEffects[static_cast<size_t>(nIndex)], nLevel);
    if (bJustRegistered) {
        // A newly registered pillar starts again from the ground: one that stood at 30 and now has
        // level 3 drops to 0 and rises to 150.
        pillar.nHeight = 0;
        pillar.nDirection = 1;
    } else {
        // From level 5 to level 3 the direction is 2, and the pillar sinks from 250 to 150.
        pillar.nDirection = nLevel < nOld ? 2 : 1;
    }
}

LRESULT CDlgTotemHall::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam != 0) {
        BringWindowToTop();
    } else if (message == WM_SHOWWINDOW) {
        if (CFunctionHideMgr* pHide = GetFunctionHideMgr())
            if (pHide->IsHideOthers() != 0) pHide->SetHideOthers(1);
        ClearScene();
        // A flag left set would make the first refresh after reopening look only for the rising
        // pillar and return without building a scene.
        m_bLevelChanged = FALSE;
        m_nRisingPillar = 0;
        PostCmd(554, 0);
        PostCmd(633, 0);
    } else if (message == WM_HSCROLL && m_pScene) {
        m_pScene->ScrollToSlider(m_sldScroll.GetSliderValue());
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgTotemHall::UpdateSlider() {
    if (const int nValue = m_pScene->SliderValue(); nValue > 0) m_sldScroll.SetSliderValue(nValue, FALSE);
}

// Needs a scene. The slider follows only when the strip reports that it moved.
void CDlgTotemHall::ScrollBy(int nDirection) {
    if (m_pScene->ScrollBy(nDirection)) UpdateSlider();
}

BOOL CDlgTotemHall::PreTranslateMessage(MSG* pMsg) {
    if (!pMsg || !m_pScene || !IsWindowVisible()) return CKvDialog::PreTranslateMessage(pMsg);
    CTotemHallScene& s = *m_pScene;
    const UINT msg = pMsg->message;
    const bool bMouse = msg == WM_LBUTTONDOWN || msg == WM_LBUTTONUP || msg == WM_MOUSEMOVE;
    // While the whole hall fits into the view there is nothing to scroll, so mouse input on the
    // slider is swallowed.
    if (bMouse && IsPointInWindow(m_sldScroll, pMsg->pt) && s.nWidth < s.nViewWidth) return TRUE;
    RECT rc{};
    GetWindowRect(&rc);
    rc.top += thall::kEdge;
    rc.bottom -= thall::kEdge;
    // Presses, moves and releases in the strips above and below neither drag the scene nor click a
    // pillar. What happens inside is still handed on to the base class afterwards, so the dialog's
    // controls get their messages too.
    if (bMouse && thall::InRect(rc, pMsg->pt)) {
        if (msg == WM_LBUTTONDOWN) {
            s.bDrag = TRUE;
            s.nDragStart = pMsg->pt.x;
        } else if (msg == WM_LBUTTONUP) {
            s.bDrag = FALSE;
            OnPillarClick(pMsg->pt);
        } else if (s.bDrag && s.Scrolls()) {
            s.DragTo(pMsg->pt.x);
            UpdateSlider();
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

// Tests the rectangles written by the last DrawPillars. A button that was not drawn has an empty
// rectangle and cannot be hit, so the conditions for showing a button also decide whether it can
// be clicked.
void CDlgTotemHall::OnPillarClick(POINT pt) {
    if (!m_pScene) return;
    CPetTotemManager* pTotem = GetPetTotemManager();
    for (const CTotemPillar& pillar : m_pScene->vecPillar) {
        const CTotemPetInfo* pRecord = RecordOf(pillar);
        if (!pRecord) continue;
        if (thall::InRect(pillar.rcTurnOn, pt)) {
            if (!thall::IsManager()) return;
            // A fund exactly equal to the amount is enough.
            if (thall::Syn().GetFund() >= static_cast<unsigned long long>(pTotem->GetGradeCap()))
                PostCmd(414, pillar.dwKey);
            else
                PostCmd(543, 0);
            return;
        }
        if (thall::InRect(pillar.rcParticular, pt)) {
            // Which request is sent depends on whose list is shown. The command after it is posted
            // in either case, even when the owner is neither 1 nor 2 and no request went out.
            const int nOwner = thall::ListOwner();
            if (nOwner == 1)
                pTotem->SendAction9840(static_cast<int>(pillar.dwKey), 1);
            else if (nOwner == 2)
                pTotem->SendAction9850(static_cast<int>(pillar.dwKey), 1, ViewedSynId());
            PostCmd(546, pillar.dwKey);
            return;
        }
        if (thall::InRect(pillar.rcAddHold, pt)) {
            // The command differs between a first blessing and one added to blessings already
            // there.
            PostCmd(thall::Blessings(*pRecord) < 1 ? 431 : 430, pillar.dwKey);
            return;
        }
    }
}

// Runs once a frame before the pillars are drawn, so it works with the pillar found under the
// cursor in the previous frame.
void CDlgTotemHall::ScrollAndAnimate() {
    CTotemHallScene& s = *m_pScene;
    if (s.Scrolls()) {
        POINT pt{0, 0};
        GetCursorPos(&pt);
        const bool bHeld = thall::LButtonDown();
        // The scene scrolls while the cursor merely rests in an edge zone, but an arrow button
        // needs the mouse button held down on it.
        if (const int nDirection = s.EdgeDirection(thall::InRect(m_rcLeftZone, pt), thall::InRect(m_rcRightZone, pt),
                                                   bHeld && IsPointInWindow(m_btnLeft, pt),
                                                   bHeld && IsPointInWindow(m_btnRight, pt)))
            ScrollBy(nDirection);
    }
    // Pixels per frame. A step of 0 or less would keep a pillar from reaching its target, so 3 is
    // used instead; a pillar then needs 15 frames to rise to 45.
    int nStep = static_cast<int>(GameTextHex(129336));
    if (nStep <= 0) nStep = 3;
    for (CTotemPillar& p : s.vecPillar) {
        if (p.nHeight == p.nTarget) {
            p.nDirection = 0;
            continue;
        }
        // A pillar at rest whose target has changed gets its direction from the two heights.
        if (p.nDirection == 0) p.nDirection = p.nHeight < p.nTarget ? 1 : 2;
        // The last step is cut short so that the height lands exactly on the target: with a step
        // of 7, a pillar rising to 45 goes from 42 to 45 and not to 49.
        p.nHeight = p.nDirection == 1 ? std::min(p.nHeight + nStep, p.nTarget) : std::max(p.nHeight - nStep, p.nTarget);
        if (p.nHeight == p.nTarget) p.nDirection = 0;
    }
    for (auto& pEffects : m_vecEffects) {
        pEffects->effLevel.Process();
        pEffects->effStar.Process();
        for (CGameEffectSet& mark : pEffects->effBless) mark.Process();
        pEffects->effMove.Process();
    }
    // The digit effects are rebuilt only when another pillar comes under the cursor; doing it each
    // frame would start their animation over and over.
    if (s.nHovered == -1 || s.nHovered == s.nLastHovered) return;
    s.nLastHovered = s.nHovered;
    m_vecDigits.clear();
    const CTotemPillar* pPillar = GetPillar(s.nHovered);
    const CTotemPetInfo* pRecord = pPillar ? RecordOf(*pPillar) : nullptr;
    auto add = [this](const char* pszEffect) {
        auto pSet = std::make_unique<CGameEffectSet>();
        pSet->Add(pszEffect);
        m_vecDigits.push_back(std::move(pSet));
    };
    if (pRecord && pPillar->bRegistered) {
        add("Lveffect");
        add("TJ05");
        char szDigits[16] = "";
        // The number shown is the star value, one effect for each digit: 123 gives Lveffect, TJ05,
        // fig1, fig2, fig3 in this order.
        std::snprintf(szDigits, sizeof szDigits, "%d", thall::Star(*pRecord));
        for (const char* p = szDigits; *p; ++p) {
            char szName[8] = "";
            std::snprintf(szName, sizeof szName, "fig%c", *p);
            add(szName);
        }
    } else {
        add("uncreated");
        add("TJ05");
    }
}

// The order of the calls is the order of the layers: background, back effects, frame, the dialog
// itself, and the pillars on top. Without the background picture nothing is drawn, not even the
// controls.
BOOL CDlgTotemHall::Show() {
    if (!IsWindowVisible()) return TRUE;
    platform::data::IDataAni* pBack = ControlPicture("BstBookRiseBG");
    if (!pBack || !m_pScene) return TRUE;
    CTotemHallScene& s = *m_pScene;
    RECT rc{};
    GetWindowRect(&rc);
    const int nHeight = rc.bottom - rc.top;
    s.DrawBack(*pBack, rc.left, rc.top, nHeight, nHeight);
    int nUpWidth = 0, nUpHeight = 0;
    if (platform::data::IDataAni* pUp = ControlPicture("Up")) {
        pUp->Show(0, rc.left, rc.top, 0, 0);
        pUp->GetSize(0, nUpWidth, nUpHeight);
    }
    const POINT ptBack = mainpanel::ScreenToScene(rc.left - 15, rc.top);
    for (int i = 0; i < 3; ++i) {
        char szName[32] = "";
        std::snprintf(szName, sizeof szName, "backeffect%02d", i);
        // Added only when missing, so that the animation runs on from frame to frame.
        if (!m_effBack[i].Test(szName)) m_effBack[i].Add(szName);
        m_effBack[i].Process();
        m_effBack[i].Show(ptBack.x, ptBack.y);
    }
    DrawFrame(rc);
    CKvDialog::Show();
    // Scrolling and heights are settled before the drawing, so pillars and button rectangles of
    // this frame match.
    ScrollAndAnimate();
    DrawPillars();
    return TRUE;
}

void CDlgTotemHall::DrawFrame(const RECT& rc) {
    if (platform::data::IDataAni* p = ControlPicture("guage")) p->Show(0, rc.left + 1006, rc.top + 20, 0, 0);
    if (platform::data::IDataAni* p = ControlPicture("BstBookDirection")) {
        p->Show(1, rc.left, rc.top + 502, 0, 0);
        p->Show(2, rc.left, rc.top, 0, 0);
        p->Show(3, rc.left + 1021, rc.top, 0, 0);
    }
    // Marks for levels 5 to 8, 50 pixels apart like the levels themselves. A level 5 pillar ends
    // 38 + 250 = 288 above the window's lower edge, and its mark is placed at 298.
    const int anAbove[4] = {298, 348, 398, 448};
    for (int i = 0; i < 4; ++i) {
        char szName[16] = "";
        std::snprintf(szName, sizeof szName, "PowerPoint%d", i + 5);
        if (platform::data::IDataAni* p = ControlPicture(szName)) p->Show(0, rc.left + 965, rc.bottom - anAbove[i], 0, 0);
    }
}

void CDlgTotemHall::DrawPillars() {
    CTotemHallScene& s = *m_pScene;
    platform::data::IDataAni* pPillar = ControlPicture("newpillar");
    RECT rc{};
    GetWindowRect(&rc);
    const int nBase = rc.top + s.nViewHeight;
    POINT ptCursor{0, 0};
    GetCursorPos(&ptCursor);
    const DWORD dwNow = timeGetTime();
    const bool bHeld = thall::LButtonDown();
    const bool bManager = thall::IsManager();
    const bool bOwnList = thall::ListOwner() == 1;
    // The signed difference stays right when the millisecond clock wraps round to 0.
    const bool bFading = static_cast<int>(s.dwFadeEnd - dwNow) > 0;
    // The part of the fade already passed: 375 milliseconds after the build it is 0.25.
    const double dFade = bFading ? static_cast<double>(dwNow + thall::kFade - s.dwFadeEnd) / thall::kFade : 1.0;
    int nHovered = -1;
    for (size_t i = 0; i < s.vecPillar.size(); ++i) {
        CTotemPillar& p = s.vecPillar[i];
        TotemPillarEffects& effects = *m_vecEffects[i];
        // Cleared on each frame before anything can skip the pillar, so that one scrolled out of
        // view keeps no clickable buttons.
        p.rcTurnOn = p.rcParticular = p.rcAddHold = RECT{};
        int nShake = 0;
        if (p.bFlash) {
            if (static_cast<int>(p.dwFlashEnd - dwNow) > 0)
                nShake = RandomInt(3, FALSE);
            else
                p.bFlash = FALSE;
        }
        const int x = rc.left + p.nX - s.nScroll + nShake;
        const int nTop = nBase - p.nHeight;
        // A pillar wholly outside the view is skipped, including its creature, buttons and hover
        // test.
        if (x + p.nWidth < rc.left || x > rc.left + s.nViewWidth) continue;
        // The picture cut at the view's edges.
        const int nSourceLeft = std::max(rc.left - x, 0);
        const int nSourceRight = std::min(p.nWidth, rc.left + s.nViewWidth - x);
        if (pPillar && p.nHeight > 0 && nSourceRight > nSourceLeft) {
            // The picture is shown from its top down to the current height, so a rising pillar
            // seems to come out of the ground. If 10 of its 25 pixels lie left of the view,
            // columns 10 to 25 are drawn, 15 wide.
            const RECT rcSource{nSourceLeft, 0, nSourceRight, p.nHeight};
            pPillar->ShowEx(0, x + nSourceLeft, nTop, &rcSource, nSourceRight - nSourceLeft, p.nHeight, 255, 0);
        }
        const CTotemPetInfo* pRecord = RecordOf(p);
        // The marks stand on the pillar's middle line.
        const int xMid = x + p.nWidth / 2;
        const POINT ptTop = mainpanel::ScreenToScene(xMid, nTop);
        if (pRecord) {
            // TJ04 comes on top of the level effect from level 8 on. It is tested each frame
            // because SetPillarLevel does not touch it.
            if (p.nLevel > 7 && !effects.effLevel.Test("TJ04")) effects.effLevel.Add("TJ04");
            if (p.nLevel <= 7 && effects.effLevel.Test("TJ04")) effects.effLevel.Del("TJ04");
            effects.effLevel.Show(ptTop.x, ptTop.y);
            const bool bHundred = thall::Star(*pRecord) > 99;
            if (bHundred && !effects.effStar.Test("hundredstar")) effects.effStar.Add("hundredstar");
            if (!bHundred && effects.effStar.Test("hundredstar")) effects.effStar.Del("hundredstar");
            if (bHundred) {
                const POINT ptStar = mainpanel::ScreenToScene(xMid, nBase - p.anLayout[5]);
                effects.effStar.Show(ptStar.x, ptStar.y);
            }
            const char* pszMark = thall::EndsSoon(thall::BlessDate(*pRecord)) ? "current1" : "current2";
            const int nMarks = std::min(thall::Blessings(*pRecord), static_cast<int>(TotemPillarEffects::BLESS_MARKS));
            for (int m = 0; m < TotemPillarEffects::BLESS_MARKS; ++m) {
                CGameEffectSet& mark = effects.effBless[m];
                // Marks stand at 50, 100 and so on up to 300 above the foot, and each appears only
                // once the pillar is tall enough. With two blessings and a height of 80, only the
                // first is shown.
                const int nAbove = 50 + m * 50;
                if (m >= nMarks || nAbove > p.nHeight) {
                    mark.Clear();
                    continue;
                }
                // The mark is exchanged only when the kind changes, for instance when the end date
                // comes near; otherwise its animation goes on.
                if (!mark.Test(pszMark)) {
                    mark.Clear();
                    mark.Add(pszMark);
                }
                const POINT ptMark = mainpanel::ScreenToScene(xMid, nBase - nAbove);
                mark.Show(ptMark.x, ptMark.y);
            }
            const POINT ptFoot = mainpanel::ScreenToScene(xMid, nBase);
            effects.effMove.Show(ptFoot.x, ptFoot.y);
        }
        // The pillar's buttons, pressed while the left button is down inside.
        const int nButtonTop = nBase - thall::kButtonHeight;
        // The rectangle is stored in the pillar for OnPillarClick. That happens even if the
        // button's picture cannot be found.
        auto button = [&](RECT& rcButton, int nLeft, const char* pszTitle) {
            rcButton = RECT{nLeft, nButtonTop, nLeft + thall::kButtonWidth, nButtonTop + thall::kButtonHeight};
            if (platform::data::IDataAni* pButton = ControlPicture(pszTitle))
                pButton->Show(bHeld && thall::InRect(rcButton, ptCursor) ? 1 : 0, rcButton.left, rcButton.top, 0, 0);
        };
        if (pRecord && !p.bRegistered) {
            if (bManager && bOwnList) button(p.rcTurnOn, x + p.nWidth, "TurnOn");
        } else if (pRecord) {
            button(p.rcParticular, x - thall::kButtonWidth, "NSParticular");
            // The limit looks at the creature's own level without its blessings: level 7 with
            // three blessings still gets the button, level 8 does not.
            if (bManager && static_cast<int>(pRecord->dwValue[0]) <= 7 && bOwnList)
                button(p.rcAddHold, x + p.nWidth, "addhold");
        }
        // The creature on top, or the type's picture over an empty pillar.
        if (pRecord && p.bRegistered) {
            // Grows in to the look's own size (percent 0), which it keeps.
            const int nScale = dFade >= 1.0 ? 0 : std::max(static_cast<int>(dFade * effects.objModel.GetSize()), 1);
            // While the fade runs the scale is kept at 1 or more, because 0 stands for full size
            // and would show the creature fully grown at the very start.
            effects.objModel.SetPetLook(DSimpleRole{static_cast<int>(p.idPillar % 100000), x + p.anLayout[3],
                                                    nTop + p.anLayout[4], p.anLayout[0], 0, nScale, 1.0f});
        } else if (pRecord) {
            DrawTypePicture(p, x + p.nWidth / 2 - 20, nTop - 44);
        }
        // The first pillar whose area holds the cursor wins. The area stands on the pillar's top,
        // centred over it: a width of 80 over a pillar at 100 reaches from 72 to 152.
        if (nHovered == -1) {
            const int nHoverLeft = x + p.nWidth / 2 - p.anLayout[1] / 2;
            const RECT rcHover{nHoverLeft, nTop - p.anLayout[2], nHoverLeft + p.anLayout[1], nTop};
            if (thall::InRect(rcHover, ptCursor)) nHovered = static_cast<int>(i);
        }
    }
    s.nHovered = nHovered;
    if (nHovered == -1) {
        // Forgetting the last pillar makes its digits start afresh when the cursor comes back to
        // it.
        s.nLastHovered = -1;
        return;
    }
    const CTotemPillar& hovered = s.vecPillar[static_cast<size_t>(nHovered)];
    const int x = rc.left + hovered.nX - s.nScroll;
    const int nTop = nBase - hovered.nHeight;
    const POINT ptDigits = mainpanel::ScreenToScene(x, nTop - hovered.anLayout[2]);
    for (size_t k = 0; k < m_vecDigits.size(); ++k) {
        m_vecDigits[k]->Process();
        m_vecDigits[k]->Show(ptDigits.x + static_cast<int>(k) * 16, ptDigits.y);
    }
    // Drawn after the loop so that no other pillar covers the tip.
    ShowPillarTip(hovered, x + hovered.nWidth, nTop);
}

void CDlgTotemHall::DrawTypePicture(const CTotemPillar& pillar, int x, int y) {
    IRoleData* pData = RoleDataQuery();
    // Takes the last five digits of the id with the final one set to 0: 1234567 gives 34560, and
    // so the picture 10834560.
    const DWORD idAni = thall::kTypePictureBase + pillar.idPillar % 100000 / 10 * 10;
    platform::data::IDataAni* pAni = pData ? pData->QueryAni68(idAni, 0) : nullptr;
    if (!pAni) return;
    const DWORD dwNow = timeGetTime();
    const int nFrames = pAni->GetFrameAmount();
    // Ten frames a second, picked by the clock: with 8 frames, 1250 milliseconds gives 12 % 8 =
    // frame 4. A picture with a single frame stays on frame 0.
    const int nFrame = nFrames >= 2 ? static_cast<int>(dwNow / 100 % static_cast<DWORD>(nFrames)) : 0;
    const CTotemHallScene& s = *m_pScene;
    // Opacity grows with the time passed: after 750 of the 1500 milliseconds it is 127.
    const int nAlpha = static_cast<int>(s.dwFadeEnd - dwNow) > 0
                           ? static_cast<int>((dwNow + thall::kFade - s.dwFadeEnd) * 255 / thall::kFade)
                           : 255;
    // 40 pixels wide, whatever the picture's own size.
    int nWidth = 0, nHeight = 0;
    // The width is a divisor below, so a picture without one is not drawn.
    if (!pAni->GetSize(nFrame, nWidth, nHeight) || nWidth <= 0) return;
    const RECT rcSource{0, 0, nWidth, nHeight};
    // The height follows the width: a picture of 60 by 90 is drawn 40 by 60.
    pAni->ShowEx(nFrame, x, y, &rcSource, 40, nHeight * 40 / nWidth, std::clamp(nAlpha, 0, 255), 0);
}

void CDlgTotemHall::ShowPillarTip(const CTotemPillar& pillar, int x, int y) {
    const CTotemPetInfo* pRecord = RecordOf(pillar);
    IRoleDataEx* pData = RoleDataQueryEx();
    // The name is looked up by layout index, not by the position in the scene's vector.
    const char* pszName = pData ? pData->QueryInfo67(m_szTypeKey, pillar.nIndex) : "";
    std::vector<std::string> vecDescription;
    const bool bCreature = pRecord && pillar.bRegistered;
    if (bCreature) SplitTextByWidth(GetPetHandbook()->GetDescription(pillar.idPillar, 1), 16, vecDescription);
    // Three lines are fixed: the name, the type, and the star value or the text for an empty
    // pillar. The wrapped description adds its own lines for a registered creature only.
    const int nLines = 3 + static_cast<int>(vecDescription.size());
    const CMySize sizeChar = CTipRuns::CharSize();
    // Room for 16 double-width characters and a small border: with characters 6 wide and 12 high,
    // five lines need a box of 196 by 74.
    const int nBoxWidth = 2 * sizeChar.iWidth * 16 + 4;
    const int nBoxHeight = (sizeChar.iHeight + 2) * nLines + 4;
    RECT rc{};
    GetWindowRect(&rc);
    // Kept inside the view.
    const int nLeft = std::clamp(x, static_cast<int>(rc.left), static_cast<int>(rc.right) - nBoxWidth);
    // The box stands above the given point. The inner max keeps the upper limit from falling below
    // the lower one when the box is taller than the view, since std::clamp requires the limits in
    // order.
    const int nTop = std::clamp(y - nBoxHeight, static_cast<int>(rc.top) + thall::kEdge,
                                std::max(static_cast<int>(rc.top) + thall::kEdge,
                                         static_cast<int>(rc.top) + m_pScene->nViewHeight - nBoxHeight));
    CTipRuns::DrawBox(nLeft, nTop, nBoxWidth, nBoxHeight);
    CTipRuns tip(nLeft, nTop);
    auto text = [&tip](const char* pszText, DWORD idColour) { tip.Put(pszText, idColour); };
    auto newLine = [&tip] { tip.NewLine(); };
    text(GameText(160660), 129256);
    text(pszName, 160071);
    newLine();
    text(GameText(129263), 129256);
    const DWORD idTypeColour = m_nType == TYPE_WARRIOR ? 129257 : m_nType == TYPE_MAGE ? 129280 : 129281;
    text(m_szTypeKey, idTypeColour);
    newLine();
    if (!bCreature) {
        text(GameText(160663), 129279);
        // An empty pillar's tip ends here, which matches the three lines its box was sized for.
        return;
    }
    char szStar[16] = "";
    std::snprintf(szStar, sizeof szStar, "%d", thall::Star(*pRecord));
    text(GameText(160662), 129256);
    text(szStar, 129256);
    // This text follows on the same line as the number and adds no line to the box.
    if (thall::Star(*pRecord) >= 100) text(GameText(129322), 129256);
    for (const std::string& strLine : vecDescription) {
        newLine();
        text(strLine.c_str(), 160078);
    }
}
