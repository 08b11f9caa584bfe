// The game state's frame steps: advance the world, begin a frame (or recover
// a lost device), place the camera and draw the world, present the frame.
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "MYSHELL\\MyShellDlg"
#include "effects/AttribTipManager.h"
#include "shell/GameFrame.h"

#include "base/CrashGuard.h"
#include "base/SharedHelpers.h"
#include "creatures/XiuzhenManager.h"
#include "effects/ScreenLabel.h"
#include "hero/Hero.h"
#include "map/3DBattleMap.h"
#include "map/GameMap.h"
#include "map/ScreenEdgeBars.h"
#include "views/CameraController.h"
#include "network/Network.h"
#include "platform/core/Clock.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/sound/SoundManager.h"
#include "platform/ui/Input.h"
#include "role/GamePlayerSet.h"
#include "role/ScreenEffectManager.h"
#include "scripts/ScriptSayHelloMgr.h"
#include "social/ChallengeRepresentManager.h"
#include "views/ScreenView.h"
#include "views/ScriptStreamMgr.h"
#include "views/WeddingMgr.h"
#include "shell/MyShellDlg.h"
#include "ui/activities/DlgMindCompete.h"
#include "ui/main/DlgMain.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/tasks/MouseEffectMgr.h"
#include "ui/trade/DlgBoothAdBar.h"

DWORD g_nFrameCount = 0;
int g_bDeviceLost = 0;
int g_nSlidePercent = 0;
int g_nSlideStep = 1;
int g_nSlideRange = 0;

namespace {

// The due time that stops the slide until the main panel starts another.
constexpr DWORD kSlideStopped = 99999999;

CMyPos HeroWorldPos() {
    CMyPos pos{0, 0};
    g_objHero.GetCurPos(&pos);
    return pos;
}

// The view centres on the hero, or, for a spectator of a ceremony, on its
// leading role.
CMyPos ObservedWorldPos() {
    CMyPos pos{0, 0};
    const CWeddingMgr* pWedding = GetWeddingMgr();
    if (pWedding && pWedding->GetSpectatorView(&pos)) return pos;
    return HeroWorldPos();
}

// The strip shown at the top of the screen (the quiz contest or, without it,
// the booth advertisement bar): the view moves up by half its height, so
// that the hero stands in the middle of what the strip leaves.
int TopStripHeight() {
    if (CDlgMindCompete* pContest = GetDlgMindCompete(); pContest && pContest->IsWindowVisible())
        return pContest->GetCurHeight();
    CDlgBoothAdBar& bar = GetDlgBoothAdBar();
    return bar.IsWindowVisible() ? bar.GetHeight() : 0;
}

// The camera slide moves the view up by half the screen height and back.
int StepCameraSlide() {
    CDlgMain& main = GetDlgMain();
    if (timeGetTime() < main.m_dwSlideDueTime) return 0;
    if (main.m_bSlideStart) {
        g_nSlideRange = CMyBitmap::GetScreenHeight() / 2;
        main.m_bSlideStart = FALSE;
    }
    g_nSlidePercent += 2 * g_nSlideStep;
    if (g_nSlidePercent >= 100) {
        g_nSlidePercent = 100;
        g_nSlideStep = -1;
    } else if (g_nSlidePercent <= 0) {
        g_nSlidePercent = 0;
        g_nSlideStep = 1;
        main.m_dwSlideDueTime = kSlideStopped;
    }
    return g_nSlidePercent * g_nSlideRange / 100;
}

}  // namespace

void CMyShellDlg::GameProcess() {
    DEBUG_TRY
    CGameMap* pMap = GetGameMap();
    const CMyPos posHero = HeroWorldPos();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    if (pSet) pSet->Process(posHero.x, posHero.y, g_bDeviceLost);
    // Map sounds are heard from where the hero stands.
    if (IRoleData* pRoleData = RoleDataQuery()) pRoleData->SetSoundListener(posHero.x, posHero.y);
    if (IRiVeruzManager* pSound = QuerySoundManagerInstance()) {
        pSound->SetListenerPos(static_cast<float>(posHero.x), static_cast<float>(posHero.y), 0.0f);
        pSound->Process();
    }
    g_objNetwork.ProcessMsg(1);
    if (pSet) pSet->ProcessDelPlayer();
    if (IsBattleMapOn())
        if (C3DBattleMap* pBattle = GetBattleMap()) pBattle->Process(0);
    if (pMap) pMap->Process(0);
    GetScriptStreamMgr()->Process();
    GetChallengeRepresentManager().Process();
    GetScriptSayHelloMgr()->Process();
    g_objScreenView.Process();
    if (IGameDataSet* pData = GameDataSetQuery()) pData->Process();
    GetMouseEffectMgr()->Process();
    GetScreenEffectManager()->Process();
    GetBeginnerTaskManager().Process();
    GetXiuzhenManager()->Process();
    DEBUG_CATCH("GameProcess")
}

BOOL CMyShellDlg::BeginShow() {
    DEBUG_TRY
    switch (CMyBitmap::IfDeviceLost()) {
    case 1:
        g_bDeviceLost = 1;
        return FALSE;
    case 2:
        g_bDeviceLost = 1;
        CMyBitmap::ResetDevice();
        return FALSE;
    default:
        break;
    }
    CMyBitmap::Begin3D();
    m_bFrameOpen = TRUE;
    CMyBitmap::ClearBuffer(1, 1, 0xff000000);
    return TRUE;
    DEBUG_CATCH("BeginShow")
    // After a crash the frame is not drawn.
    return FALSE;
}

void CMyShellDlg::GameShow(BOOL bDraw) {
    DEBUG_TRY
    CGameMap* pMap = GetGameMap();
    if (!pMap) return;
    CMyPos pos = ObservedWorldPos();
    pos.x -= CMyBitmap::GetScreenWidth() / 2;
    pos.y -= CMyBitmap::GetScreenHeight() / 2;
    pos.y -= TopStripHeight() / 2;
    const BOOL bShift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    pos.y -= StepCameraSlide();
    // The camera keeps the view on the hero unless a script has taken it.
    GetCameraController()->Process(pos);
    ClearMouseClick();
    if (!bDraw) return;
    // While the battle map is on it is all of the world that is drawn.
    if (IsBattleMapOn()) {
        if (C3DBattleMap* pBattle = GetBattleMap()) pBattle->Show(0);
        return;
    }
    pMap->Show(m_bShowItemName || bShift ? 1 : 0);
    // The labels the map queued while drawing (ground item names) go over the scene.
    ShowScreenLabels();
    GetAttribTipManager()->Show();
    GetScreenEffectManager()->Show();
    GetScriptSayHelloMgr()->Show();
    GetMouseEffectMgr()->Show();
    // After the mouse effects: the screen edge bars.
    if (CScreenEdgeBars* pBars = GetScreenEdgeBars()) pBars->Show();
    m_objScreenFader.Show();
    DEBUG_CATCH("GameShow")
}

void CMyShellDlg::EndShow() {
    m_bFrameOpen = FALSE;
    CMyBitmap::End3D();
    CMyBitmap::Flip();
}

void CMyShellDlg::CloseFailedFrame() {
    if (!m_bFrameOpen) return;
    // A state failed between the frame's begin and end: the device is given
    // back, nothing is presented.
    m_bFrameOpen = FALSE;
    CMyBitmap::End3D();
}

#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE RepoSourceName(__FILE__)
