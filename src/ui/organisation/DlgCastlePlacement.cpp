/*
 * Shows two of the castle manager's lists as rows of pictures and turns mouse input into requests
 * on their records. Slot i stands for record i of its list, and no copy of the lists is kept here,
 * so each press looks its record up again. A button press starts placing an object or asks for a
 * dismantling, while a right release takes a record back. Both are ignored while the hero is
 * already placing something, and for a record that is busy.
 */
#include "ui/organisation/DlgCastlePlacement.h"

#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/ui/Messages.h"
#include "role/GamePlayerSet.h"
#include "shell/MyShellDlg.h"
#include "social/CastleManager.h"

namespace {

// The figure that follows the pointer while the hero places an object.
constexpr OBJID kPreviewRoleId = 4000000001u;
constexpr int kIconKindCastle = 23;

// No flag is kept: placing is under way exactly when the preview figure is among the map's
// players. With no map or player set the answer is false.
bool IsPlacing() {
    CGameMap* pMap = GetGameMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    return pSet && pSet->GetPlayer(kPreviewRoleId, FALSE) != nullptr;
}

bool IsBusy(const CastlePlacement* pRecord) { return pRecord->nState != CastlePlacement::STATE_ACTIVE; }

}  // namespace

const int CDlgCastlePlacement::s_aPlace[SLOTS] = {2512, 2514, 2516, 2518, 2520, 2522, 2524, 2526, 2528, 2530};
const int CDlgCastlePlacement::s_aPlacePicture[SLOTS] = {2511, 2513, 2515, 2517, 2519, 2521, 2523, 2525, 2527, 2529};
// The ids jump from 2540 to 2544 after the fifth slot, and 2541 is the anchor, so they cannot be
// computed from the slot number.
const int CDlgCastlePlacement::s_aDismantle[SLOTS] = {2532, 2534, 2536, 2538, 2540, 2544, 2546, 2548, 2550, 2552};
const int CDlgCastlePlacement::s_aDismantlePicture[SLOTS] = {2531, 2533, 2535, 2537, 2539,
                                                             2543, 2545, 2547, 2549, 2551};

void CDlgCastlePlacement::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < SLOTS; ++i) {
        DDX_Control(pDX, s_aPlace[i], m_btnPlace[i]);
        DDX_Control(pDX, s_aPlacePicture[i], m_imgPlace[i]);
        DDX_Control(pDX, s_aDismantle[i], m_btnDismantle[i]);
        DDX_Control(pDX, s_aDismantlePicture[i], m_imgDismantle[i]);
    }
    // The anchor is bound but not added to the controls; only its rectangle is used, in Show.
    DDX_Control(pDX, IDC_DISMANTLE_ANCHOR, m_imgAnchor);
}

BOOL CDlgCastlePlacement::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (int i = 0; i < SLOTS; ++i) {
        AddCtrl(&m_btnPlace[i]);
        AddCtrl(&m_imgPlace[i]);
        AddCtrl(&m_btnDismantle[i]);
        AddCtrl(&m_imgDismantle[i]);
        m_imgPlace[i].SetIconStyle(nullptr, kIconKindCastle, -1, nullptr);
        m_imgDismantle[i].SetIconStyle(nullptr, kIconKindCastle, -1, nullptr);
    }
    return TRUE;
}

void CDlgCastlePlacement::Refresh() {
    if (!IsWindowVisible()) return;
    CCastleManager* pCastle = GetCastleManager();
    // All slots are emptied first, so a shorter list leaves no old pictures: with three records,
    // slots 3 to 9 stay blank. Records past the tenth are not shown.
    for (int i = 0; i < SLOTS; ++i) {
        m_imgPlace[i].ClearIcon();
        m_imgDismantle[i].ClearIcon();
    }
    for (int i = 0; i < SLOTS && i < pCastle->GetPlacementAmount(); ++i) {
        const CastlePlacement* pRecord = pCastle->GetPlacementByIndex(i);
        // A busy record is drawn at alpha 128 of 255, about half transparent, and OnButton and
        // OnRightRelease refuse it.
        m_imgPlace[i].SetIcon("", pRecord->idType, IsBusy(pRecord) ? BUSY_ALPHA : IDLE_ALPHA, 0, 0);
    }
    for (int i = 0; i < SLOTS && i < pCastle->GetPlacement2Amount(); ++i) {
        const CastlePlacement* pRecord = pCastle->GetPlacement2ByIndex(i);
        m_imgDismantle[i].SetIcon("", pRecord->idType, IsBusy(pRecord) ? BUSY_ALPHA : IDLE_ALPHA, 0, 0);
    }
}

void CDlgCastlePlacement::OnButton(int nId) {
    if (IsPlacing()) return;
    CCastleManager* pCastle = GetCastleManager();
    for (int i = 0; i < SLOTS; ++i) {
        if (nId == s_aPlace[i]) {
            const CastlePlacement* pRecord = pCastle->GetPlacementByIndex(i);
            // An empty slot still has a button, so a null record simply ends the press.
            if (!pRecord || IsBusy(pRecord)) return;
            g_objHero.StartCastlePlacement(pRecord);
            // The record is read again after the hero has started placing, so StartCastlePlacement
            // must leave it in the list.
            pCastle->HidePlacement(pRecord->idRole);
            return;
        }
        if (nId == s_aDismantle[i]) {
            const CastlePlacement* pRecord = pCastle->GetPlacement2ByIndex(i);
            // This only sends the request; neither the list nor the picture changes here.
            if (pRecord && !IsBusy(pRecord)) pCastle->SendCastleAction21(pRecord->idRole);
            return;
        }
    }
}

void CDlgCastlePlacement::OnRightRelease() {
    if (IsPlacing()) return;
    CCastleManager* pCastle = GetCastleManager();
    for (int i = 0; i < SLOTS; ++i) {
        // The slot is found by the pointer's position. The first row takes back by role id but the
        // second by index, so slots and list positions must keep matching.
        if (m_imgPlace[i].IsMouseIntersect()) {
            const CastlePlacement* pRecord = pCastle->GetPlacementByIndex(i);
            if (pRecord && !IsBusy(pRecord)) pCastle->RemovePlacements(pRecord->idRole);
            return;
        }
        if (m_imgDismantle[i].IsMouseIntersect()) {
            const CastlePlacement* pRecord = pCastle->GetPlacement2ByIndex(i);
            if (pRecord && !IsBusy(pRecord)) pCastle->RemovePlacementAt(i);
            return;
        }
    }
}

LRESULT CDlgCastlePlacement::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam) {
        // The base class goes first because Refresh returns at once when the window is not
        // visible.
        const LRESULT lResult = CKvDialog::WindowProc(message, wParam, lParam);
        Refresh();
        return lResult;
    }
    // Only a zero high word passes, which for a button is a plain click: 2512 is accepted,
    // 0x000109D0 is not. The message still goes on to the base class.
    if (message == WM_COMMAND && LOWORD(wParam) == wParam) OnButton(static_cast<int>(wParam));
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgCastlePlacement::PreTranslateMessage(MSG* pMsg) {
    // The release is acted on but not swallowed.
    if (pMsg && pMsg->message == WM_RBUTTONUP && IsWindowVisible()) OnRightRelease();
    return CKvDialog::PreTranslateMessage(pMsg);
}

BOOL CDlgCastlePlacement::Show() {
    const BOOL bShown = CKvDialog::Show();
    if (!IsWindowVisible()) return bShown;
    IGameDataSet* pData = GameDataSetQuery();
    platform::data::IDataAni* pSight = pData ? pData->GetDataAni(g_szControlAni, "alc_sightGB", 1, 30000) : nullptr;
    if (!pSight) return bShown;
    RECT rc, rcAnchor;
    GetWindowRect(&rc);
    m_imgAnchor.GetWindowRect(&rcAnchor);
    // Drawn after the base class, so the frame lies over the bar: once at the window's corner and
    // once at the anchor's.
    pSight->Show(0, rc.left, rc.top, 255, 0);
    pSight->Show(0, rc.left + (rcAnchor.left - rc.left), rc.top + (rcAnchor.top - rc.top), 255, 0);
    return bShown;
}
