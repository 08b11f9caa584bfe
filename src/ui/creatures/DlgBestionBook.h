// The creature book (dialog 464): every creature kind of one creature type
// stands as a pillar whose height is the hero's book level of the kind; the
// player scrolls along them, feeds a kind and claims its milestone rewards.
#pragma once

#include <memory>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvProgress.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "role/GameEffectSet.h"
#include "role/SimpleRole.h"
#include "role/SpeechBubble.h"
#include "ui/creatures/PillarStrip.h"

// One creature kind of the shown type.
struct BestionBookEntry {
    int nLevel = 0;
    DWORD dwExp = 0;
    // 1, 2, 4: milestones 70, 80, 100 claimed; 8 the level-132 reward.
    WORD wFlags = 0;
    RECT rcExp{};
    RECT rcFeed{};
    RECT rcBadge[3]{};
    // 0 still, 1 growing, 2 shrinking.
    int nState = 1;
    int bFresh = 1;
    DWORD idKind = 0;
    // The kind's model placement: value, width, height, x and y offsets.
    int nPlaceValue = 0;
    int nModelWidth = 0;
    int nModelHeight = 0;
    int nOffsetX = 0;
    int nOffsetY = 0;
    int nWidth = 55;
    int nTarget = 0;
    int nX = 0;
    int nHeight = 0;
    BOOL bShake = FALSE;
    DWORD dwShakeEnd = 0;
    BOOL bNote[3]{};
    BOOL bClaim[3]{};
    BOOL bClosing[3]{};
    DWORD dwFadeIn[3]{};
};

// The scrolled strip of pillars.
struct BestionBookView : CPillarStrip {
    int nPointed = -1;
    int nShown = -1;
    int nPitch = 100;
    int nAreaHeight = 0;
    DWORD dwModelFadeEnd = 0;
    std::vector<std::unique_ptr<BestionBookEntry>> vecEntry;
};

// The 3D model of an entry with its pillar and foot effects and its bubble.
class CBookModel : public CSimpleRole {
public:
    CGameEffectSet m_effPillar;
    CGameEffectSet m_effFoot;
    CSpeechBubble m_objBubble;
};

class CDlgBestionBook : public CKvDialog {
public:
    enum {
        IDD = 464,
        TYPES = 3,
        IDC_TAB0 = 2329,
        IDC_TAB1 = 2330,
        IDC_TAB2 = 2331,
        IDC_TYPE_LABEL = 1863,
        IDC_BOOK_TAB = 2343,
        IDC_ALBUM_TAB = 2338,
        IDC_HELP = 1113,
        IDC_CLOSE = 1180,
        IDC_LEFT = 1582,
        IDC_RIGHT = 1583,
        IDC_SLIDER = 1609,
    };

    CDlgBestionBook() : CKvDialog(IDD) {}
    ~CDlgBestionBook() override;

    void Open();
    void Close();
    // Type tab i (0 to 2).
    void SelectType(int nIndex);
    // The current type's entries from the handbook (command 1650, 1814).
    void BuildList();
    // The strip from its start with the current type's entries.
    void Refresh();
    // A handbook record changed (its key): the entry grows or shrinks to it.
    void UpdateEntry(int nKey);
    // The upgrade effect over a kind's pillar; sound 1 the item's sound.
    void PlayUpgradeEffect(int nKind, int nSound);
    // The player confirmed the pending milestone claim.
    void MarkPendingClaim();
    const char* GetFeedItemName() const { return m_szFeedItemName; }
    int GetFeedKind() const { return m_nFeedKind; }
    const char* GetFeedKindName() const { return m_szFeedKindName; }
    int GetFeedBookKind() const { return m_nFeedBookKind; }
    int GetFeedLevel() const { return m_nFeedLevel; }
    // The name of the creature of the last milestone click.
    const char* GetPendingName() const { return m_szPendingName; }
    int GetPendingKind() const { return m_nPendingKind; }
    int GetPendingMilestone() const { return m_nPendingMilestone; }
    const char* GetTypeKey() const { return m_szTypeKey; }
    const BestionBookView* GetView() const { return m_pView.get(); }
    const BestionBookEntry* GetEntry(int nIndex) const;
    CBookModel* GetModel(int nIndex) const;
    int GetEntryAmount() const { return m_pView ? static_cast<int>(m_pView->vecEntry.size()) : 0; }
    // The hover state of the last frame (0 none; 1 to 7 as the tips).
    int GetHoverState() const { return m_nHoverState; }

    BOOL Show() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void ResetView();
    void ClearList();
    void HideTypeTabs();
    void UpdateScrollSlider();
    void ScrollBy(int nDirection);
    void ShowSpeech(int nIndex, const char* pszText);
    int FindKind(DWORD idKind) const;
    // A release over the strip ends the drag, opens the pointed entry and
    // presses an entry's button under the pointer.
    void OnStripRelease(POINT pt);
    void OnExpButton(const BestionBookEntry& entry);
    void OnFeedButton(int nIndex);
    void OnMilestone(int nIndex, int nSlot);
    // Per frame: scrolling, heights, effects and the level digits.
    void ProcessFrame();
    void DrawEntries();
    void DrawBadges(int nIndex, int nPillarX, int nWidth);
    void DrawScale();
    void ShowInfoTip(int nIndex, int x, int y);
    void ShowHoverTip();
    void DrawKindPicture(DWORD idKind, int x, int y, int nPercent, int nAlpha);

    CKvCheck m_chkType[TYPES];
    CKvCheck m_chkBook, m_chkAlbum;
    CKvStatic m_staType;
    CKvButton m_btnHelp, m_btnClose, m_btnLeft, m_btnRight;
    CKvSlider m_sldScroll;

    RECT m_rcLeftZone{}, m_rcRightZone{};
    std::unique_ptr<BestionBookView> m_pView;
    std::vector<std::unique_ptr<CBookModel>> m_vecModels;
    std::vector<std::unique_ptr<CGameEffectSet>> m_vecLevelEffects;
    CGameEffectSet m_effBack[3];
    char m_szTypeKey[16] = "";
    char m_szFeedItemName[16] = "";
    char m_szFeedKindName[16] = "";
    int m_nFeedLevel = 0;
    int m_nFeedKind = 0;
    int m_nFeedBookKind = 0;
    DWORD m_dwCloseStart[3] = {0, 0, 0};
    char m_szPendingName[64] = "";
    int m_nPendingKind = 0;
    int m_nPendingMilestone = 70;
    int m_nPendingIndex = 0;
    int m_nPendingSlot = 0;
    int m_nHoverState = 0;
    int m_nHoverIndex = -1;
    // The held button's press was taken by a badge.
    BOOL m_bPressHandled = FALSE;
    // The bubbles to draw after the pillars: model index, x, y, flag.
    struct BubbleAt {
        int nIndex, x, y, nFlag;
    };
    std::vector<BubbleAt> m_vecBubbles;
};

CDlgBestionBook& GetDlgBestionBook();
