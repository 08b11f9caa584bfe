// The common base of the character window's three skill tree pages: up to 16
// skills of the hero's profession on a 4 x 4 grid laid over a tree picture.
// A cell shows the skill's icon with its level digits and state effects, a
// selection marker, a quick button (choose an F-key slot for the skill) and an
// upgrade button (spend skill points on the next level); hovering shows the
// skill's tip, a click opens the task that teaches the skill or its next level.
#pragma once

#include "base/SafeVector.h"
#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "platform/data/ClientDataRecords.h"

using platform::data::SkillTreeEntry;
using platform::data::SkillTreeLayout;

// One grid position: what it shows and its four controls.
struct SkillTreeCell {
    DWORD idMagicType;
    int nLevel;
    BOOL bCanQuick;
    BOOL bSelected;
    BOOL bCanUpgrade;
    CKvImage* pImage;
    CKvButton* pQuick;
    CKvStatic* pMarker;
    CKvButton* pUpgrade;
};

// How far a skill tip at (x, y) of w x h moves left and up: left of the cell
// with a gap of 10 when there is room, else from the cell's right edge; lifted
// to end 30 above the screen's bottom when it would leave it, never above the top.
POINT SkillTipShift(int x, int y, int w, int h, const SkillTreeLayout* pLayout, int nScreenHeight);

class CDlgSkillTreeBase : public CKvDialog {
public:
    enum { CELLS = 16, IDC_CELL_FIRST = 1767, IDC_MARKER_FIRST = 5510, IDC_UPGRADE_FIRST = 5526, IDC_POINTS = 5542 };
    // Tree kinds as the skill tree table knows them.
    enum { TREE_NORMAL = 0, TREE_SPIRIT = 1, TREE_STATE = 2 };
    static const int s_idQuick[CELLS];

    // The page's template, the tree it shows and its GUI event; the side bar
    // is the page's own member.
    CDlgSkillTreeBase(int nTemplateId, int nTreeKind, int nEvent, CKvDialog& dlgFKeyBar);

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void ShowFlyTip() override;
    void ShowBackGround() override;
    BOOL OnEvent(int nEvent) override;

    // The next layout marks that skill's cell as just learned, once.
    void SetLearnedMark(DWORD idMagicType) { m_idLearnedMark = idMagicType; }
    DWORD GetLearnedMark() const { return m_idLearnedMark; }
    // The skill whose quick button opened the side bar; 0 for none.
    DWORD GetPendingQuickSkill() const { return m_idPendingQuick; }
    void GetTipAnchor(POINT& pt) const { pt = POINT{m_nTipX, m_nTipY}; }
    const SkillTreeCell& CellAt(int nIndex) const { return m_cell[nIndex & (CELLS - 1)]; }
    const CSafeVector<const SkillTreeEntry*>& GetEntries() const { return m_vecEntry; }

    // The cell image under the cursor inside the tree picture's band; null for none.
    virtual CKvImage* GetHoveredCell();
    virtual void Refresh();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

    virtual void InitCells();
    virtual void OnHoldTick();
    virtual void ClearCells();
    virtual BOOL IsCursorInTreeArea();
    virtual void OnQuickButton(int nCell);
    virtual void OnSkillClick(int nCell);
    virtual void OnUpgradeButton(int nCell);
    virtual CKvImage* GetCellImage(int nColumn, int nRow);
    virtual void LayoutCells();
    virtual BOOL GetCellRect(const SkillTreeLayout* pLayout, int nColumn, int nRow, RECT& rc);
    virtual void ShowLevelDigits();
    virtual const SkillTreeLayout* GetLayout();
    virtual void UpdateUpgradeButtons();

    // --- queries over the page's entries and the hero's magics -------------
    BOOL HasLearned(DWORD idType, int nLevel);
    BOOL IsTopLevel(DWORD idType, int nLevel) const;
    const SkillTreeEntry* FindEntry(DWORD idType, int nLevel) const;
    const SkillTreeEntry* FindNextLevelEntry(const SkillTreeEntry& entry) const;
    // The skill tree table's entry of the next level (it may lie beyond the listed ones).
    const SkillTreeEntry* QueryNextLevelEntry(const SkillTreeEntry& entry) const;
    BOOL CanLearn(DWORD idType, int nLevel);
    BOOL FindEntryOfWindow(const CJxCtrl* pWnd, SkillTreeEntry& out) const;
    DWORD GetEntryTask(const SkillTreeEntry* pEntry) const;
    void OpenSkillTask(DWORD idTask);
    const char* GetMagicName(DWORD idType, int nLevel);
    const char* GetMagicDesc(DWORD idType, int nLevel);
    SkillTreeCell* GetCell(int nColumn, int nRow);
    SkillTreeCell* FindCellOfMagic(DWORD idType);
    void ClearCellImage(CKvImage& img);
    // The three conditions of buying a next level.
    BOOL CanBuyLevel(const SkillTreeEntry& next);

    // --- drawing -------------------------------------------------------------
    void ShowTreePicture();
    void ShowSkillTip(int x, int y, const SkillTreeEntry& entry);
    void ShowUnlearnedTip(int x, int y, const SkillTreeEntry& entry);
    void ShowTopLevelTip(int x, int y, const SkillTreeEntry& entry);
    void ShowLearnedTip(int x, int y, const SkillTreeEntry& entry);

    CSafeVector<const SkillTreeEntry*> m_vecEntry;
    DWORD m_dwHoldStart = 0;
    BYTE m_ucHold = 0;
    DWORD m_idPendingQuick = 0;
    char m_szName[128] = {};
    char m_szDesc[256] = {};
    DWORD m_idLearnedMark = 0;
    int m_nTipX = 0;
    int m_nTipY = 0;
    SkillTreeCell m_cell[CELLS] = {};
    CKvDialog& m_dlgFKeyBar;

    CKvImage m_imgCell[CELLS];
    CKvButton m_btnQuick[CELLS];
    CKvStatic m_staMarker[CELLS];
    CKvButton m_btnUpgrade[CELLS];
    CKvStatic m_staPoints;

    const int m_nTreeKind;
    const int m_nEvent;
    BOOL m_bCreated = FALSE;
};
