// The award wheel (dialog 700): the daily draw of VIP players. The player
// picks one of fifteen coloured buttons, the server names the won item, the
// picked button flies to the reel, the reel of item icons spins and slows
// until the won item rests near its start, and the item shows in a reward
// slot. Two re-rolls fill the next slots; the claim sends the item flying
// to the bag and the wheel returns to its idle state.
#pragma once

#include <deque>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "role/GameEffectSet.h"

class CDlgVipAward : public CKvDialog {
public:
    enum {
        IDD = 700, IDC_WHEEL_FIRST = 3398, COLOURS = 5, PER_COLOUR = 3, WHEEL_BUTTONS = COLOURS * PER_COLOUR,
        IDC_REMAIN = 3413, IDC_MORE = 2236, IDC_PRICE = 1446, IDC_TITLE = 1610, IDC_REWARD_FIRST = 2237,
        IDC_TIP = 3414, IDC_CLAIM = 2234, IDC_REROLL = 3488, IDC_REROLL_TIP = 3489, IDC_RETURN = 2235,
        IDC_CLOSE = 1180, IDC_CLOSE2 = 3245, IDC_HELP = 1113, REWARDS = 3
    };
    enum { STATE_IDLE = 0, STATE_WAITING = 1, STATE_FLYING = 2, STATE_SPINNING = 3, STATE_RESULT = 4 };
    enum { MOTION_BUTTON = 0, MOTION_REEL = 1, MOTION_CLAIM = 2 };
    // The panel kind of the main interface while the wheel is up.
    static constexpr int PANEL_KIND = 234;
    // Reel icons are this many pixels apart.
    static constexpr int ICON_PITCH = 64;
    // The most reel length factor taken from the texts (4g + 2 icons).
    static constexpr int MAX_LENGTH_FACTOR = 256;

    // One moving picture: the picked button, a reel icon or the claimed item.
    struct Motion {
        int nKind = 0;
        DWORD dwValue = 0;
        DWORD dwStart = 0;
        DWORD dwDelay = 0;
        DWORD dwDuration = 0;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        float vx = 0, vy = 0, ax = 0, ay = 0;
        float fShrink = 1.0f;
    };

    explicit CDlgVipAward(CJxBaseWindow* pParent = nullptr);
    ~CDlgVipAward() override;

    void Refresh();
    void RefreshRemain();
    void OnRollResult(DWORD idItemType);
    // The result item of the reward slot under the cursor, 0 for none.
    DWORD GetHoveredRewardItem();

    // The reel's item strip: 4g entries of the shuffled list (repeated when
    // it is shorter), the last of them the won item, then two more random
    // entries. Empty for an empty list.
    static std::vector<DWORD> BuildStrip(std::vector<DWORD> vecList, int nFactor, DWORD idWon);

    int GetState() const { return m_nState; }
    int GetRerolls() const { return m_nRerolls; }
    DWORD GetResult(int nRoll) const { return nRoll >= 0 && nRoll < REWARDS ? m_idResult[nRoll] : 0; }
    int GetPickedColour() const { return m_nColour; }
    int GetPickedIndex() const { return m_nIndex; }
    int GetRemain() const { return m_nRemain; }
    int GetLengthFactor() const { return m_nFactor; }
    DWORD GetSpinTime() const { return m_dwSpinTime; }
    POINT GetReelStart() const { return m_ptReelStart; }
    const std::deque<Motion>& GetMotions() const { return m_deqMotion; }
    // Where the reel's first icon was drawn in the latest frame.
    int GetLastReelX() const { return m_nLastReelX; }
    CGameEffectSet& GetWindowEffects() { return m_effWindow; }

    CKvButton m_btnWheel[WHEEL_BUTTONS];
    CKvStatic m_staRemain, m_staPrice, m_staTip, m_staRerollTip, m_staRewardName[REWARDS];
    CKvImage m_imgMore, m_imgTitle, m_imgReward[REWARDS];
    CKvButton m_btnClaim, m_btnReroll, m_btnReturn, m_btnClose, m_btnClose2, m_btnHelp;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    void PreSetParam() override;
    BOOL OnInitDialog() override;
    void ShowDialog() override;
    void OnMove(int x, int y) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

private:
    int WheelButtonUnderCursor();
    void OnWheelPress(int nButton);
    void OnClose();
    void OnClaim();
    void OnReroll();
    void StartMove();
    void StartSpin();
    void ShowResults();
    void ResetWheel();
    void ClearRewards(BOOL bHide);
    void EnableWheel(BOOL bEnable);
    void ShowRemainPicture();
    void ShowMotions();
    void ShowEffects(CGameEffectSet& set, POINT pt);

    int m_nState = STATE_IDLE;
    int m_nColour = -1, m_nIndex = -1;
    POINT m_ptPicked{0, 0}, m_ptHover{0, 0};
    int m_nRerolls = 0;
    DWORD m_idResult[REWARDS] = {};
    DWORD m_idLastResult = 0;
    int m_nRemain = 0;
    BOOL m_bFlyReset = FALSE;
    int m_nLastReelX = 0;

    // Numbers read from the texts when the window is made.
    POINT m_ptWindow{0, 0};
    POINT m_ptReelStart{0, 0}, m_ptClaimTarget{0, 0}, m_ptEffect{0, 0}, m_ptReelEnd{0, 0}, m_ptDigits{0, 0};
    DWORD m_dwButtonFlight = 0, m_dwReelDelay = 0, m_dwSpinTime = 2000, m_dwClaimFlight = 0;
    int m_nFactor = 1;

    CGameEffectSet m_effWindow, m_effPicked, m_effHover;
    std::deque<Motion> m_deqMotion;
};

CDlgVipAward& GetDlgVipAward();
