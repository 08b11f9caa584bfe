// The corps hall screen (dialog 613): one corps, the hero's own (kind 0) or
// a visited one (kind 1), outside its hall (mode 0) or inside (mode 1). Four
// panels lie over the scene: the corps information, the hero's own figures,
// the corps billboard with the leader's notice editor, and the building
// buttons. Behind and in front of the panels it draws the scene figures that
// the role data's scene tables choose by the corps's level, member count and
// totem level; action figures light up under the cursor and enter the hall
// or open the totem altar when clicked.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvEdit.h"
#include "gui/KvImage.h"
#include "gui/KvProgress.h"
#include "gui/KvStatic.h"
#include "role/GameEffectSet.h"

namespace platform::data {
struct CSceneFigureInfo;
}

class CDlgCastleScene : public CKvDialog {
public:
    enum {
        IDD = 613,
        TIMER_OPEN = 1,
        MODE_OUTSIDE = 0,
        MODE_HALL = 1,
        KIND_OWN = 0,
        KIND_VISITED = 1,
        NOTICE_CHARS = 255,
        // Corps information panel.
        IDC_INFO_ANCHOR = 2502,
        IDC_BADGE = 2503,
        IDC_CORPS_NAME = 2422,
        IDC_LEVEL_LABEL = 2423,
        IDC_LEVEL = 2424,
        IDC_LEADER_LABEL = 2425,
        IDC_LEADER = 2428,
        IDC_MEMBERS_LABEL = 2426,
        IDC_MEMBERS = 2429,
        IDC_FUND_LABEL = 2427,
        IDC_FUND = 2430,
        IDC_GUIDE_LABEL = 2448,
        IDC_GUIDE = 2450,
        IDC_RECRUIT = 2504,
        IDC_DONATE = 2505,
        IDC_APPOINTMENTS = 1723,
        // Personal panel.
        IDC_PERSONAL_ANCHOR = 2506,
        IDC_PORTRAIT = 1438,
        IDC_RANK_BADGE = 1439,
        IDC_HERO_NAME = 2431,
        IDC_POWER_LABEL = 2432,
        IDC_POWER = 2433,
        IDC_IDENTITY_LABEL = 2434,
        IDC_IDENTITY = 2437,
        IDC_OUT_BENEFIT_LABEL = 2442,
        IDC_OUT_BENEFIT = 2443,
        IDC_OUT_TOTAL_LABEL = 2441,
        IDC_OUT_TOTAL = 2440,
        IDC_OUT_DETAIL = 2514,
        IDC_OUT_BOOKS = 2511,
        IDC_OUT_REGISTER = 2512,
        IDC_OUT_SCOUT = 2513,
        IDC_HALL_BENEFIT_LABEL = 2435,
        IDC_HALL_BENEFIT = 2438,
        IDC_HALL_TOTAL_LABEL = 2436,
        IDC_HALL_TOTAL = 2439,
        IDC_HALL_DETAIL = 2507,
        IDC_HALL_BOOKS = 2508,
        IDC_HALL_REGISTER = 2509,
        IDC_HALL_SCOUT = 2510,
        // Billboard.
        IDC_BILLBOARD_ANCHOR = 2515,
        IDC_BILLBOARD_TITLE = 2444,
        IDC_GREETING = 2445,
        IDC_AUTHOR = 2446,
        IDC_NOTICE_TIME = 2447,
        IDC_NOTICE = 1093,
        IDC_SCROLL_UP = 2533,
        IDC_SCROLL_DOWN = 2535,
        IDC_SLIDER = 2023,
        IDC_PUBLISH = 2524,
        IDC_CANCEL = 2525,
        IDC_NOTICE_DETAIL = 2534,
        // Hall buttons.
        IDC_DIPLOMACY = 2516,
        IDC_HALL_DONATE = 2518,
        IDC_STRUCTURE = 2517,
        IDC_GO_OUT = 2521,
        IDC_ALL_CONTRIBUTIONS = 2520,
        IDC_HOW_TO_RISE = 2519,
        IDC_HOW_TO_GROW = 2523,
        IDC_PERSONNEL = 2522,
        // Scene.
        IDC_SMALL_ANCHOR = 2526,
        IDC_LARGE_ANCHOR = 2527,
        IDC_HALL = 2528,
        IDC_ALTAR = 2529,
        IDC_GUILD = 2530,
        IDC_PAGE = 2531,
        IDC_CLOSE = 1180
    };

    CDlgCastleScene();
    ~CDlgCastleScene() override;

    // Fills the screen for a scene and a corps; while the opening transition
    // is pending it only arms the timer that opens it later.
    void Open(int nMode, int nKind);
    // The screen opened again in its scene for the own corps (the hero's
    // corps changed).
    void RefreshCastle() { Open(m_nMode, KIND_OWN); }
    void RefreshBillboard();
    void RefreshGuideChance();

    int GetMode() const { return m_nMode; }
    int GetKind() const { return m_nKind; }
    // Set before Open while the opening transition plays.
    void SetTransitionPending(BOOL bPending) { m_bTransitionPending = bPending; }
    BOOL IsTransitionPending() const { return m_bTransitionPending; }
    void FlipDebugOverlay() { m_bDebugOverlay = !m_bDebugOverlay; }
    // Set by the notice-detail button: the billboard's frame is not drawn
    // while the notice's own window shows it.
    void SetNoticeHidden(BOOL bHidden) { m_bNoticeHidden = bHidden; }
    BOOL IsNoticeHidden() const { return m_bNoticeHidden; }
    BOOL IsEditFocused() override;
    BOOL GetPageFlag() const { return m_bPageFlag; }

    const std::vector<const platform::data::CSceneFigureInfo*>& GetFrontFigures() const { return m_vecFront; }
    const std::vector<const platform::data::CSceneFigureInfo*>& GetBackFigures() const { return m_vecBack; }
    const std::vector<const platform::data::CSceneFigureInfo*>& GetEffectFigures() const { return m_vecEffect; }
    // The hover effect set of a figure (null before its first hover).
    CGameEffectSet* GetHoverEffects(const platform::data::CSceneFigureInfo* pFigure) const;
    int GetHoverEffectSetCount() const { return static_cast<int>(m_mapHoverEffects.size()); }

    // The screen stays beneath the windows it opens, when shown and when pressed.
    void BringWindowToTop() override;
    BOOL Show() override;
    void OnTimer(UINT_PTR id) override;
    void OnLButtonDown(UINT nFlags, POINT pt) override;
    void OnLButtonUp(UINT nFlags, POINT pt) override;
    void OnRButtonDown(UINT nFlags, POINT pt) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    void OnRecruit();
    void OnDonate();
    void OnAppointments();
    void OnDetail();
    void OnHallBooks();
    void OnScout();
    void OnRegister();
    void OnOutsideBooks();
    void OnHowToRise();
    void OnHowToGrow();
    void OnDiplomacy();
    void OnStructure();
    void OnAllContributions();
    void OnGoOut();
    void OnHall();
    void OnAltar();
    void OnPage();
    void OnNoticeDetail();
    void OnClose();
    void OnPublish();
    void OnNoticeFocus();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void ResetView(int nKind);
    void SetButtonSkins(int nKind);
    void FillOwnCorps();
    BOOL FillVisitedCorps();
    void FillHeroPanel();
    void FillOutside();
    void FillHall();
    // Puts the notice into the editor, cut after a number of lines when it
    // holds more than that.
    void PutNotice(const char* pszNotice, int nCutLines);
    void BuildSceneLists();
    void ShowBackFigures();
    void ShowFrontFigures();
    void ReleaseHoverEffects();
    // The growth values of the current corps: level, member count and totem level.
    void GrowthValues(int& nLevel, DWORD& dwMembers, int& nTotem) const;
    void DrawPicture(const char* pszTitle, int nX, int nY) const;
    void DrawAtAnchor(const char* pszTitle, const CJxBaseWindow& anchor) const;
    int OrganisationType() const;

    int m_nMode = MODE_OUTSIDE;
    int m_nKind = KIND_OWN;
    BOOL m_bPageFlag = FALSE;
    BOOL m_bTransitionPending = FALSE;
    DWORD m_dwTransitionStart = 0;
    BOOL m_bDebugOverlay = FALSE;
    BOOL m_bMouseDown = FALSE;
    BOOL m_bAddExtras = TRUE;
    BOOL m_bNoticeHidden = FALSE;
    RECT m_rcHover{0, 0, 0, 0};
    std::vector<const platform::data::CSceneFigureInfo*> m_vecFront, m_vecBack, m_vecEffect;
    std::map<const platform::data::CSceneFigureInfo*, std::unique_ptr<CGameEffectSet>> m_mapHoverEffects;
    CGameEffectSet m_sceneEffects;

    CKvButton m_btnInfoAnchor, m_btnPersonalAnchor, m_btnBillboardAnchor, m_btnSmallAnchor, m_btnLargeAnchor;
    CKvImage m_imgBadge, m_imgPortrait, m_imgRankBadge;
    CKvStatic m_staCorpsName, m_staLevelLabel, m_staLevel, m_staLeaderLabel, m_staLeader, m_staMembersLabel,
        m_staMembers, m_staFundLabel, m_staFund, m_staGuideLabel, m_staGuide;
    CKvStatic m_staHeroName, m_staPowerLabel, m_staPower, m_staIdentityLabel, m_staIdentity;
    CKvStatic m_staOutBenefitLabel, m_staOutBenefit, m_staOutTotalLabel, m_staOutTotal;
    CKvStatic m_staHallBenefitLabel, m_staHallBenefit, m_staHallTotalLabel, m_staHallTotal;
    CKvStatic m_staBillboardTitle, m_staGreeting, m_staAuthor, m_staNoticeTime;
    CKvEdit m_edtNotice;
    CKvScrollButton m_btnScrollUp, m_btnScrollDown;
    CKvSlider m_sldNotice;
    CKvButton m_btnRecruit, m_btnDonate, m_btnAppointments;
    CKvButton m_btnOutDetail, m_btnOutBooks, m_btnOutRegister, m_btnOutScout;
    CKvButton m_btnHallDetail, m_btnHallBooks, m_btnHallRegister, m_btnHallScout;
    CKvButton m_btnPublish, m_btnCancel, m_btnNoticeDetail;
    CKvButton m_btnDiplomacy, m_btnHallDonate, m_btnStructure, m_btnGoOut, m_btnAllContributions, m_btnHowToRise,
        m_btnHowToGrow, m_btnPersonnel;
    CKvButton m_btnHall, m_btnAltar, m_btnGuild, m_btnPage, m_btnClose;
};

CDlgCastleScene& GetDlgCastleScene();
