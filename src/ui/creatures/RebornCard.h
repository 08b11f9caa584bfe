// One creature card of the rebirth windows' candidate strip and list: head,
// name, level and stars, the score its addition brings, the reason it cannot
// take the role with a mark, a ring or info mark while hovered, and a rename
// button. The strip and the list differ only in picture sets, mark pictures
// and GUI logic states, which they hand in.
#pragma once

#include "gui/KvAniImage.h"
#include "gui/KvButton.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CJxDialog;
class CDataExchange;
class CRebornRecord;

struct RebornCardIds {
    int nReason, nMark, nScore, nRing, nHead, nStar, nName, nLevel, nBack, nChange;
    int nTitle;  // 0: none
};

// What sets the strip's cards and the list's cells apart.
struct RebornCardLook {
    int nStarSet;
    int nScoreSet;
    const char* pszJudge;  // the mark of top flag 64
    DWORD idCrystalTip;    // 0: the level shortcut has no tip
    // The background of an allowed and of a refused card; null keeps the
    // template's.
    const char* pszBackAllowed;
    const char* pszBackRefused;
    // GUI logic states: filled (allowed, refused) and hovered, by mode.
    int nFilled[2][2];
    int nHovered[2][2];
};

class CRebornCard {
public:
    enum { EMPTY_FLAGS = 4096 };

    void Bind(CJxDialog& dlg, CDataExchange* pDX, const RebornCardIds& ids);
    void AddTo(CJxDialog& dlg);
    // Shows the creature for a role (mode 0 main, 1 deputy) with the
    // check's flags; hidden without a record (or, in mode 1, without its
    // deputy candidate entry).
    void Set(int nMode, DWORD idItem, DWORD dwFlags, const RebornCardLook& look);
    void Clear(int nMode, const RebornCardLook& look) { Set(nMode, 0, EMPTY_FLAGS, look); }
    // Per frame: the pointer over the shown background hovers the card.
    void UpdateHover(int nMode, const RebornCardLook& look);
    BOOL IsOver() const;
    BOOL IsShown() const { return m_imgBack.IsWindowVisible(); }
    // The veil over a refused card, then its score, mark and reason again.
    void DrawVeil();

    DWORD GetItemId() const { return m_idItem; }
    DWORD GetFlags() const { return m_dwFlags; }
    BOOL IsHovered() const { return m_bHover; }
    // Holds a creature that may take the role.
    BOOL IsPickable() const { return m_idItem != 0 && m_dwFlags == 0; }
    // The mark is the level shortcut (top flag 2 in mode 1, 1024 in mode 0).
    BOOL IsLevelShortcut(int nMode) const;

    CKvStatic& Reason() { return m_staReason; }
    CKvStatic& Name() { return m_staName; }
    CKvStatic& Level() { return m_staLevel; }
    CKvButton& Mark() { return m_btnMark; }
    CKvButton& Change() { return m_btnChange; }
    CKvAniImage& Score() { return m_aniScore; }
    CKvAniImage& Star() { return m_aniStar; }
    CKvImage& Ring() { return m_imgRing; }
    CKvImage& Head() { return m_imgHead; }
    CKvImage& Back() { return m_imgBack; }

private:
    void ShowAll(BOOL bShow);
    void SetLogic(int nState);
    void FillReason(CRebornRecord& record, DWORD dwTop);
    void FillMark(int nMode, DWORD dwTop, const RebornCardLook& look);

    DWORD m_idItem = 0;
    DWORD m_dwFlags = EMPTY_FLAGS;
    BOOL m_bHover = FALSE;
    int m_nLogic = 0;
    BOOL m_bTitle = FALSE;
    CKvStatic m_staReason, m_staName, m_staLevel;
    CKvButton m_btnMark, m_btnChange;
    CKvAniImage m_aniScore, m_aniStar;
    CKvImage m_imgRing, m_imgHead, m_imgBack, m_imgTitle;
};

// The exp balls and full exp crystals of the hero's main package.
void CountRebornExpItems(int& nBalls, int& nCrystals);
// A candidate's rename request (confirm kind 100013) and, for the level
// shortcut, the creature main panel's experience feeding.
void AskRebornRename(DWORD idItem);
void FeedRebornCreature(DWORD idItem);
