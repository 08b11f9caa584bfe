// The corps alliances window (dialog 608): the allied and the enemy
// syndicates of the own or a visited corps with their member counts. The
// corps leader founds an alliance, declares enmity, and dissolves an
// alliance or makes peace with the syndicate chosen in a list. One instance
// is the syndicate window's diplomacy page, one a main-panel window.
#pragma once

#include <string>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvList.h"
#include "gui/KvStatic.h"

class CDlgCorpsAlliance : public CKvDialog {
public:
    enum {
        IDD = 608,
        IDC_TITLE = 1457,
        IDC_ALLY_HEAD = 2513,
        IDC_ENEMY_HEAD = 2514,
        IDC_ALLY_NAME_HEAD = 2515,
        IDC_ENEMY_NAME_HEAD = 2516,
        IDC_ALLY_COUNT_HEAD = 2517,
        IDC_ENEMY_COUNT_HEAD = 2518,
        IDC_ALLIES = 1598,
        IDC_ENEMIES = 1599,
        IDC_FOUND = 2519,
        IDC_ENMITY = 2520,
        IDC_DISSOLVE_ALLY = 3525,
        IDC_MAKE_PEACE = 3526,
        IDC_DISSOLVE = 2503,
        IDC_SCOUT = 2523,
        IDC_MAGNIFIER = 2524,
        IDC_CLOSE = 1180
    };
    // The detail label and value pairs: name, leader, members, level.
    static const int kDetailIds[8];
    enum { LIST_NONE = -1, LIST_ALLIES = 0, LIST_ENEMIES = 1 };

    CDlgCorpsAlliance() : CKvDialog(IDD) {}

    // The lists of the own corps (0) or of the visited corps (1).
    void Fill(int nKind);
    void Reset();
    // The leader's dissolve or peace button for the list chosen in.
    void RefreshSelection();

    int GetKind() const { return m_nKind; }
    int GetSelectedList() const { return m_nSelectedList; }
    const std::string& GetSelectedName() const { return m_strSelectedName; }

    void OnFound();
    void OnEnmity();
    void OnDissolveAlly();
    void OnMakePeace();
    void OnDissolve();
    void OnClose();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    // False for a hero who is not the leader; a leader under status 65 or 66
    // is told so in the chat.
    static bool LeaderMayAct();
    void OnListNotify(int nRow);

    int m_nKind = 0;
    int m_nSelectedRow = 0;
    int m_nSelectedList = LIST_NONE;
    std::string m_strSelectedName;
    CKvStatic m_staTitle, m_staAllyHead, m_staEnemyHead, m_staAllyNameHead, m_staEnemyNameHead, m_staAllyCountHead,
        m_staEnemyCountHead;
    CKvStatic m_staDetail[8];
    CKvList m_lstAllies, m_lstEnemies;
    CKvButton m_btnFound, m_btnEnmity, m_btnDissolveAlly, m_btnMakePeace, m_btnDissolve, m_btnScout, m_btnClose;
    CKvImage m_imgMagnifier;
};
