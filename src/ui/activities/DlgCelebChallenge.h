// The hall of celebrities: the challenge window (dialog 554) shows one ranked
// celebrity with its statistics and lets the player apply to challenge that
// place; the statue result (dialog 755) reports the challenges' outcomes one
// by one and offers to create a statue.
#pragma once

#include <memory>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CDummy;

class CDlgCelebChallenge : public CKvDialog {
public:
    enum { IDD = 554 };
    enum {
        IDC_NAME = 3291, IDC_RANK = 3292, IDC_LEVEL = 3306, IDC_PROFESSION = 3293, IDC_LIFE = 3294, IDC_MANA = 3295,
        IDC_VALUE_FIRST = 3296, IDC_CREATURE_FIRST = 3303, IDC_POWER = 3374, IDC_REWARD = 3301, IDC_HELP = 3370,
        IDC_TURN_LEFT = 3372, IDC_TURN_RIGHT = 3373, IDC_CLOSE = 3371, IDC_APPLY = 3302,
    };
    enum { REFRESH_MS = 20000, POWER_MARGIN = 50 };
    // The figure's place in the window and the tooltip's layout.
    enum { FIGURE_X = 90, FIGURE_Y = 200, FIGURE_SCALE = 100, FIGURE_PITCH = -35, DIGIT_OFFSET = 23, DIGIT_STEP = 15 };
    CDlgCelebChallenge();
    ~CDlgCelebChallenge() override;
    using CKvDialog::Show;
    // Shows the window and asks for the ranked player's details (castle
    // action 51 with the key); mode 1 shows it without the challenge button.
    void Show(DWORD idKey, int nMode);
    BOOL IsViewOnly() const { return m_bViewOnly; }
    // Command 3404: the window filled from the celebrity record.
    void Refresh();
    // Command 3406: the equipment icons of the preview figure.
    void RefreshCreatures();
    // The hovered creature's tooltip, drawn by the main window over
    // everything while the window asks for it.
    void DrawCreatureInfo();
    float GetAngle() const { return m_fAngle; }
    // TRUE while the preview figure holds the shown celebrity.
    BOOL HasFigure() const { return m_bFigure; }
    // The hovered creature (0 to 2), -1 none.
    int GetTipCreature() const { return m_nTipCreature; }

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void MessageMap() override;

private:
    void OnApply();
    // Empties the texts and icons (nothing stale shows when no figure fits).
    void ClearShown();
    // The hovered creature and the tooltip request to the main window.
    void TrackCreatureTip();

    BOOL m_bViewOnly = FALSE;
    BOOL m_bFigure = FALSE;
    int m_nTipCreature = -1;
    POINT m_ptTip{0, 0};
    std::unique_ptr<CDummy> m_pTipFigure;
    DWORD m_idTipType = 0;
    float m_fAngle = 0.0f;
    DWORD m_dwLastTurn = 0;
    BOOL m_bRefreshed = FALSE;
    DWORD m_dwLastRefresh = 0;
    CKvStatic m_staName, m_staRank, m_staLevel, m_staProfession, m_staLife, m_staMana, m_staValue[5];
    CKvImage m_imgEquip[6], m_imgCreature[3], m_imgPower;
    CKvButton m_btnReward, m_btnHelp, m_btnTurnLeft, m_btnTurnRight, m_btnClose, m_btnApply;
};

class CDlgCelebStatueResult : public CKvDialog {
public:
    enum { IDD = 755, IDC_TEXT = 3311, IDC_OK = 3290, IDC_STATUE = 3291, CMD_STATUE_POSE = 3411 };
    CDlgCelebStatueResult() : CKvDialog(IDD) {}
    // Command 3407: while hidden, the next queued result.
    void Open();
    // The kind (0 to 4), the old and new ranks (0-based, -1 none) and the name.
    void ShowResult(int nKind, int nOldRank, int nNewRank, const char* pszName);
    BOOL IsStatueAllowed() const { return m_bStatue; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void MessageMap() override;

private:
    // The next queued result, or FALSE when none is left.
    BOOL ShowNext();
    void OnOk();

    BOOL m_bStatue = FALSE;
    CKvStatic m_staText;
    CKvButton m_btnOk, m_btnStatue;
};

CDlgCelebChallenge& GetDlgCelebChallenge();
CDlgCelebStatueResult& GetDlgCelebStatueResult();
