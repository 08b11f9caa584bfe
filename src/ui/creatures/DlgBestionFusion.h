// The bestion fusion window (dialog 417): a main and a secondary bestion
// dropped on the two heads are checked and fused in one of five kinds, or one
// bestion is combined with a shooting star or a dragon heart (luck compose).
#pragma once

#include <string>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvProgress.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "role/SimpleRole.h"

class CItem;

class CDlgBestionFusion : public CKvDialog {
public:
    enum {
        IDD = 417,
        KIND_MAIN_GROWTH = 0,
        KIND_SECOND_GROWTH = 1,
        KIND_INITIAL_GROWTH = 2,
        KIND_LUCK_RATE = 3,
        KIND_IDENTITY = 4,
        KIND_LUCK_COMPOSE = 7,
        KIND_BUTTONS = 6,
        IDC_TITLE = 2041,
        IDC_CLOSE = 1180,
        IDC_HELP = 1113,
        IDC_OK = 2043,
        IDC_CANCEL = 2044,
        IDC_EXP_BAR = 2046,
        IDC_EXP_BACK = 2045,
        IDC_MAIN_LABEL = 2058,
        IDC_SECOND_LABEL = 2059,
        IDC_MAIN_NAME = 2052,
        IDC_SECOND_NAME = 2053,
        IDC_MAIN_STAR = 2057,
        IDC_SECOND_STAR = 2055,
        IDC_LEFT_ARROW = 2049,
        IDC_RIGHT_ARROW = 2056,
        IDC_MAIN_HEAD = 2047,
        IDC_SECOND_HEAD = 2048,
        IDC_REQUIREMENT = 2060,
        IDC_KIND_MAIN = 2050,
        IDC_KIND_SECOND = 2051,
        IDC_KIND_INITIAL = 2054,
        IDC_KIND_LUCK = 2061,
        IDC_KIND_COMPOSE = 2062,
        IDC_KIND_IDENTITY = 2063,
        IDC_COMPOSE_ITEM = 2040,
        IDC_COMPOSE_NAME2 = 2233,
        IDC_COMPOSE_MODEL = 2231,
        IDC_COMPOSE_NAME = 2232,
        IDC_COMPOSE_HEAD = 2230,
        IDC_KIND_HELP = 2065,
        IDC_TITLE_SECOND = 3580,
        IDC_TITLE_INITIAL = 3581,
        IDC_TITLE_LUCK = 3582,
        IDC_TITLE_IDENTITY = 3583,
        TIMER_SHOW_MAIN = 1,
        PICK_MAIN = 1,
        PICK_SECOND = 2
    };

    CDlgBestionFusion() : CKvDialog(IDD) {}

    // --- called from outside ------------------------------------------------
    // A bestion dropped on a head (after command 19 with 94): 1 when taken or
    // when no side is being picked, 0 when refused or ignored.
    int Pick(DWORD idItem);
    // An object dropped in luck compose (after command 19 with 102).
    int PickCompose(DWORD idItem);
    // The fusion requirement record arrived (command 1210).
    void OnRequirement() { m_bRequirement = 1; }
    // The answers of the warnings (commands 203 and 254).
    void CheckWarnings();
    void ClearSecond();
    void SendFusion();
    void Close();
    BOOL m_bConfirmed = 1;

    // Kind buttons: kind 0 always, the others only above hero level 66.
    void OnBtnKind(int nKind);
    int GetKind() const { return m_nKind; }
    // Read back by the warnings' text and the tests.
    const std::string& GetGrassName() const { return m_strGrass; }
    DWORD GetMainId() const { return m_bMainChosen ? m_idMain : 0; }
    DWORD GetSecondId() const { return m_bSecondChosen ? m_idSecond : 0; }
    DWORD GetComposeMainId() const { return m_bComposeMain ? m_idComposeMain : 0; }
    DWORD GetComposeItemId() const { return m_bSecondChosen ? m_idComposeItem : 0; }
    BOOL HasRequirement() const { return m_bRequirement != 0; }
    BOOL HasStarWarning() const { return m_bStarWarning != 0; }
    CKvCheck& KindButton(int nIndex) { return m_chkKind[nIndex >= 0 && nIndex < KIND_BUTTONS ? nIndex : 0]; }
    // The last experience percent drawn for the main bestion.
    int GetExpPercent() const { return m_nExpPercent; }
    // The copy of the user value kept in its dialog base.
    int m_nUserValue = 0;

    BOOL Show() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnTimer(UINT_PTR id) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void OnBtnMainHead();
    void OnBtnSecondHead();
    void OnBtnComposeHead();
    void OnBtnComposeItem();
    void StartDrop(int nPicking, DWORD dwMode);
    void OnBtnOk();
    void OnBtnCancel();
    void SelectKind(int nKind);
    void SetKind(int nKind);
    void HideAll();
    void SelectCheck(int nIndex);
    void ShowKindTitle();
    void Reset();
    void ClearCompose();
    void ShowMain();
    void ShowSecond();
    void ShowBestion(DWORD idItem, CKvStatic& name, CKvStatic& star);
    int PickMain(DWORD idItem);
    int PickSecond(DWORD idItem);
    // The secondary's refusal text, or 0 when it passes its kind's rules.
    DWORD CheckSecond(const CItem& main, const CItem& second);
    void OnSecondChosen();
    void FindGrass();
    void ShowFusionBestions(int x, int y);
    void ShowRequirement(int x, int y);
    void ShowKindHelp();
    void ShowComposeIcon(int x, int y);
    RECT CtrlRect(const CJxBaseWindow& ctrl) const;

    int m_nKind = KIND_MAIN_GROWTH;
    DWORD m_idMain = 0, m_idSecond = 0;
    BOOL m_bMainChosen = 0, m_bSecondChosen = 0;
    int m_nPicking = 0;
    BOOL m_bRequirement = 0;
    BOOL m_bStarWarning = 0;
    int m_nMainStar = 0, m_nSecondStar = 0;
    int m_nMainLuck = 0;
    BOOL m_bShowExpText = 0;
    POINT m_ptMainHead = {0, 0}, m_ptSecondHead = {0, 0};
    std::string m_strLuckGrass, m_strCurseGrass, m_strGrass;
    BOOL m_bLuckGrass = 0, m_bCurseGrass = 0;
    CSimpleRole m_roleMain, m_roleSecond, m_roleCompose;
    DWORD m_idComposeMain = 0, m_idComposeItem = 0;
    BOOL m_bComposeMain = 0;
    int m_nCheckIndex = 0;
    int m_nExpPercent = 0;

    CKvStatic m_staTitle, m_staMainLabel, m_staSecondLabel, m_staMainName, m_staSecondName, m_staMainStar,
        m_staSecondStar, m_staRequirement, m_staComposeName2, m_staComposeModel, m_staComposeName, m_staKindHelp,
        m_staTitleKind[4];
    CKvButton m_btnClose, m_btnHelp, m_btnOk, m_btnCancel, m_btnLeft, m_btnRight, m_btnMainHead, m_btnSecondHead;
    CKvProgress m_barExp;
    CKvImage m_imgExpBack, m_imgComposeItem, m_imgComposeHead;
    CKvCheck m_chkKind[KIND_BUTTONS];
};

CDlgBestionFusion& GetDlgBestionFusion();
