// The deity selection screen (dialog 1100, the skill of magic type 110):
// fourteen deities turn on three tilted rings; a click on one or on its
// region button zooms to it, its confirmation box sends the hero to the
// deity's view area. The models are loaded by an intro worker while the
// intro effect plays; the screen is shown when the worker hands back.
#pragma once

#include <atomic>
#include <thread>

#include "base/MotionValue.h"
#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "ui/trade/DlgGoToAreaConfirm.h"

class ISimple3DObj;
class IMy3DEffect;
namespace platform::data {
struct CNumenInfo;
}

class CDlgNumenSelect : public CKvDialog {
public:
    enum {
        IDD = 1100,
        ROLE_FLAG_CARRIED = 21,
        ROLE_FLAG_SEND = 4,
        NUMENS = 14,
        RINGS = 3,
        INTRO_MS = 2500,
        INTRO_TIMER = 1,
        INTRO_TIMER_MS = 50,
        CMD_INTRO_DONE = 4195,
        IDC_REGION_FIRST = 3612,
        IDC_BACK = 2235,
        IDC_LABEL = 3610,
        IDC_TITLE = 3611,
        IDC_TITLE_ANCHOR = 5286,
        // The selection states.
        STATE_CAROUSEL = 1,
        STATE_ZOOMING = 2,
        STATE_CHOSEN = 3,
        STATE_LEAVING = 4,
        STATE_RETURNING = 5,
        OPEN_CLOSED = 0,
        OPEN_INTRO = 1,
        OPEN_SHOWN = 2,
    };
    // A deity on its ring: angle (degrees), ring, the ring's five layout
    // values as they move, the deity's id and its model.
    struct Slot {
        float fAngle = 0.0f;
        int nRing = 0;
        CMotionValue value[5];
        DWORD idNumen = 0;
        ISimple3DObj* pModel = nullptr;
    };
    // Where a deity on its ring stands and how large it is drawn.
    struct Placement {
        int x, y, nDepth;
        float fScale;
    };

    CDlgNumenSelect();
    ~CDlgNumenSelect() override;

    // Starts the intro (closed) or shows the screen again (shown).
    void Open();
    BOOL IsOpen() const { return IsWindowVisible(); }
    void Close() { ShowWindow(SW_HIDE); }
    // The intro worker handed back (command 4195): the screen shows once the
    // intro has lasted its time.
    void OnIntroDone();
    // Per frame while the intro runs: shows the screen once its time is up.
    void ProcessIntro();

    void SelectDeity(int nIndex);
    // Draws the current selection's effects and its confirmation again (shown only).
    void Refresh() {
        if (IsWindowVisible()) OnStateChanged();
    }
    void Back();
    void ChooseRegion(int nIndex);
    // Action 9872 with the chosen deity, once while the hero is marked carried.
    void SendChoice();

    // The point, depth and scale of a deity at an angle on a ring of a layout
    // (tilt, centre x and y, x and y radius) around the picture centre.
    static Placement PlaceOnRing(float fAngle, const float (&layout)[5], int nCentreX, int nCentreY);

    int GetState() const { return m_nState; }
    int GetCurrent() const { return m_nCurrent; }
    int GetQueued() const { return m_bQueued ? m_nQueued : -1; }
    DWORD GetChosenId() const { return m_idChosen; }
    int GetOpenState() const { return m_nOpenState; }
    int GetModelCount() const;
    const Slot& GetSlot(int nIndex) const { return m_slot[nIndex]; }
    DWORD GetIntroStart() const { return m_dwIntroStart; }
    // The last frame's placements of the carousel (index order).
    const Placement& GetShownPlacement(int nIndex) const { return m_shown[nIndex]; }
    float GetTurnAngle() { return m_turn.GetValue(); }
    // Advances the current selection phase as its effects would (a test's step).
    void SetState(int nState);

    CDlgGoToAreaConfirm m_dlgGoToAreaConfirm;

    BOOL Show() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL bShow) override;
    void OnTimer(UINT_PTR id) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Reset();
    void LoadDeities();
    void ReleaseModels();
    void JoinIntro();
    void Render();
    void ShowPhases(int nCentreX, int nCentreY);
    void ShowLight();
    void OnStateChanged();
    const platform::data::CNumenInfo* Row(int nIndex) const;
    void MoveRings(bool bAway, DWORD dwMs);

    Slot m_slot[NUMENS];
    Placement m_shown[NUMENS] = {};
    int m_nMode = 0;
    int m_nState = STATE_CAROUSEL;
    int m_nCurrent = -1;
    ISimple3DObj* m_pChosen = nullptr;
    DWORD m_idChosen = 0;
    int m_nQueued = -1;
    BOOL m_bQueued = FALSE;
    int m_nOpenState = OPEN_CLOSED;
    CMotionValue m_centreX, m_centreY, m_depth, m_turn{80.0f}, m_phaseScale{3000.0f};
    int m_nLightState = 0;
    IMy3DEffect* m_pBackground = nullptr;
    IMy3DEffect* m_pPhases = nullptr;
    IMy3DEffect* m_pLight = nullptr;
    IMy3DEffect* m_pNumenEffect = nullptr;
    int m_nPhaseFrame = 0;
    std::thread m_intro;
    std::atomic<bool> m_bIntroDone{false};
    BOOL m_bHandedBack = FALSE;
    DWORD m_dwIntroStart = 0;

    CKvButton m_btnRegion[NUMENS];
    CKvButton m_btnBack;
    CKvStatic m_staLabel;
    CKvImage m_imgTitle, m_imgAnchor;
};

CDlgNumenSelect& GetDlgNumenSelect();
