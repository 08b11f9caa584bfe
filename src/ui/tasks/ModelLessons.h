// The beginner lessons that show turning 3D previews inside their window: the
// guide page with one creature, the spirit-beast introduction with one beast
// per faction, the riding lesson with a paged row of four riding pets and the
// flight lesson with three mounted copies of the hero flying across their rows.
// Each window owns its previews for the whole run.
#pragma once

#include <memory>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvRichStatic.h"
#include "gui/KvStatic.h"

class CDummy;
class CSimpleRole;

// The guide page (dialog 1002): a text, one creature model turned with "<<"
// and ">>", and next or close by its kind.
class CDlgGuidePage : public CKvDialog {
public:
    enum {
        IDD = 1002, IDC_TEXT = 5630, IDC_MODEL = 5635, IDC_GOD_TITLE = 3586, IDC_ECO_TITLE = 3587, IDC_NEXT = 5632,
        IDC_KIND1 = 5631, IDC_LEFT = 1463, IDC_RIGHT = 1115, IDC_CLOSE = 1180, IDC_OK = 5633
    };
    enum { TURN_NONE = 0, TURN_LEFT = 1, TURN_RIGHT = 2, TURN_DEGREES = 3 };
    CDlgGuidePage();
    ~CDlgGuidePage() override;

    // Kind 1 or 2 and the model (0: none drawn); the turn stops.
    void SetPage(int nKind, DWORD idModel);
    int GetPageKind() const { return m_nPageKind; }
    DWORD GetModel() const { return m_idModel; }
    int GetTurn() const { return m_nTurn; }
    int GetAngle() const { return m_nAngle; }
    const CSimpleRole& GetPreview() const { return *m_pModel; }

    CKvRichStatic m_richText;
    CKvStatic m_staModel, m_staGodTitle, m_staEcoTitle;
    CKvButton m_btnNext, m_btnLeft, m_btnRight, m_btnClose, m_btnOk;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL bShow) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL Show() override;

private:
    std::unique_ptr<CSimpleRole> m_pModel;
    int m_nPageKind = 1;
    DWORD m_idModel = 0;
    int m_nTurn = TURN_NONE;
    int m_nAngle = 0;
};

// The spirit-beast introduction (dialog 1536): four beasts, one per faction,
// each turned with its own "<<" and ">>", switching between two motions on
// two timers; the hero's own faction is marked.
class CDlgSpiritBeastIntro : public CKvDialog {
public:
    enum {
        IDD = 1536, IDC_TITLE = 1457, IDC_INTRO = 5297, IDC_HOW_TO_GET = 5680, IDC_OWNED_NOTE = 5681, IDC_CLOSE = 1180,
        PREVIEWS = 4, TIMER_MOTION = 6667, TIMER_SWAP = 6700, KIND_EVENT = 30
    };
    CDlgSpiritBeastIntro();
    ~CDlgSpiritBeastIntro() override;

    float GetDirection(int i) const { return i >= 0 && i < PREVIEWS ? m_fDirection[i] : 0.0F; }
    int GetSize(int i) const { return i >= 0 && i < PREVIEWS ? m_nSize[i] : 0; }
    CDummy& GetPreview(int i) const { return *m_pPreview[i < 0 || i >= PREVIEWS ? 0 : i]; }
    BOOL IsPreviewDrawn(int i) const { return i >= 0 && i < PREVIEWS && m_bLoaded[i]; }
    UINT GetMotionInterval() const { return m_uMotionMs; }
    UINT GetSwapInterval() const { return m_uSwapMs; }

    CKvStatic m_staTitle, m_staIntro, m_staOwnedNote;
    CKvStatic m_staFaction[PREVIEWS], m_staBack[PREVIEWS], m_staPlace[PREVIEWS], m_staNote[PREVIEWS];
    CKvStatic m_staMark[PREVIEWS];
    CKvButton m_btnLeft[PREVIEWS], m_btnRight[PREVIEWS], m_btnHowToGet, m_btnClose;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL bShow) override;
    void OnTimer(UINT_PTR id) override;
    BOOL Show() override;

private:
    // The owned-creature note and the mark of the hero's faction.
    void MarkFaction();

    std::unique_ptr<CDummy> m_pPreview[PREVIEWS];
    // A preview whose look did not load is not drawn (it would show the hero).
    BOOL m_bLoaded[PREVIEWS] = {};
    int m_nSize[PREVIEWS] = {100, 100, 100, 100};
    float m_fDirection[PREVIEWS] = {};
    DWORD m_dwLastTick = 0;
    BOOL m_bSwapped = FALSE;
    UINT m_uMotionMs = 3000;
    UINT m_uSwapMs = 1000;
};

// The spirit-beast riding lesson (dialog 1307): four riding pets of a list
// at a time, paged one by one.
class CDlgSpiritRideLesson : public CKvDialog {
public:
    enum {
        IDD = 1307, IDC_TITLE = 5630, IDC_HINT = 5632, IDC_TEXT = 5633, IDC_PAGE_LEFT = 5666, IDC_PAGE_RIGHT = 5667,
        IDC_BENEFITS = 5650, IDC_CLOSE = 5631, SLOTS = 4
    };
    CDlgSpiritRideLesson();
    ~CDlgSpiritRideLesson() override;

    int GetFirst() const { return m_nFirst; }
    const std::vector<DWORD>& GetLooks() const { return m_vecLook; }
    // The look of a slot; 0 outside the list.
    DWORD GetSlotLook(int i) const;
    float GetDirection(int i) const { return i >= 0 && i < SLOTS ? m_fDirection[i] : 0.0F; }
    CDummy& GetPreview(int i) const { return *m_pPreview[i < 0 || i >= SLOTS ? 0 : i]; }
    BOOL IsPreviewDrawn(int i) const { return i >= 0 && i < SLOTS && m_bLoaded[i]; }
    void PageLeft();
    void PageRight();

    CKvStatic m_staTitle, m_staHint, m_staText, m_staName[SLOTS], m_staPlace[SLOTS];
    CKvButton m_btnLeft[SLOTS], m_btnRight[SLOTS], m_btnPageLeft, m_btnPageRight, m_btnBenefits, m_btnClose;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL bShow) override;
    BOOL Show() override;

private:
    void Refresh();

    std::unique_ptr<CDummy> m_pPreview[SLOTS];
    // An empty slot, or one whose look did not load, is not drawn.
    BOOL m_bLoaded[SLOTS] = {};
    std::vector<DWORD> m_vecLook;
    int m_nFirst = 0;
    int m_nSize = 100;
    float m_fDirection[SLOTS] = {};
    DWORD m_dwLastTick = 0;
};

// The riding-pet flight lesson (dialog 1309): three mounted copies of the
// hero fly along their rows at their own speeds and start again on a timer.
class CDlgRideFlightLesson : public CKvDialog {
public:
    enum {
        IDD = 1309, IDC_TITLE = 5654, IDC_HINT = 5655, IDC_FIGHT = 5662, IDC_CLOSE = 5663, PREVIEWS = 3,
        TIMER_RESTART = 6666
    };
    CDlgRideFlightLesson();
    ~CDlgRideFlightLesson() override;

    float GetOffset(int i) const { return i >= 0 && i < PREVIEWS ? m_fOffset[i] : 0.0F; }
    float GetSpeed(int i) const { return i >= 0 && i < PREVIEWS ? m_fSpeed[i] : 0.0F; }
    int GetSize() const { return m_nSize; }
    UINT GetRestartInterval() const { return m_uRestartMs; }
    CDummy& GetPreview(int i) const { return *m_pPreview[i < 0 || i >= PREVIEWS ? 0 : i]; }

    CKvStatic m_staTitle, m_staHint, m_staStars[PREVIEWS], m_staRow[PREVIEWS];
    CKvButton m_btnFight, m_btnClose;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL bShow) override;
    void OnTimer(UINT_PTR id) override;
    BOOL Show() override;

private:
    void Restart();

    std::unique_ptr<CDummy> m_pPreview[PREVIEWS];
    float m_fSpeed[PREVIEWS] = {1.0F, 1.0F, 1.0F};
    float m_fOffset[PREVIEWS] = {};
    int m_nSize = 100;
    UINT m_uRestartMs = 10000;
    DWORD m_dwLastTick = 0;
};

CDlgGuidePage& GetDlgGuidePage();
CDlgSpiritBeastIntro& GetDlgSpiritBeastIntro();
CDlgSpiritRideLesson& GetDlgSpiritRideLesson();
CDlgRideFlightLesson& GetDlgRideFlightLesson();
