// The small windows the beginner tasks put in front of a new player: task
// offers, step pages with next and finish buttons, notices with a picture, a
// tip, a reward preview, the spirit-skill task button and the crystal-ball
// toggle. Every button is a CKvButton, so each release also reaches the
// beginner task manager as (dialog id, control id); a button with no action
// of its own answers the manager that way.
#pragma once

#include <string>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvRichStatic.h"
#include "gui/KvStatic.h"
#include "platform/gui/JxSlider.h"

// The step guide (dialog 1001): one page of text with next or finish.
class CDlgTaskStepGuide : public CKvDialog {
public:
    enum { IDD = 1001, IDC_TEXT = 5630, IDC_NEXT = 5631, IDC_FINISH = 5632, IDC_DONE = 5633 };
    CDlgTaskStepGuide() : CKvDialog(IDD) {}
    // 1: next (text 340202), 2: finish (340203), 3: done (230184); others change nothing.
    void SetKind(int nKind);
    int GetKind() const { return m_nKind; }

    CKvRichStatic m_richText;
    CKvButton m_btnNext, m_btnFinish, m_btnDone;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL bShow) override;

private:
    void OnReport();
    int m_nKind = 1;
};

// The god-blessing introduction (dialog 775), five layouts by kind.
class CDlgGodBlessIntro : public CKvDialog {
public:
    enum {
        IDD = 775, IDC_TEXT = 3602, IDC_SLIDER = 1617, IDC_UP = 3264, IDC_DOWN = 3266, IDC_GOD_TITLE = 3586,
        IDC_ECO_TITLE = 3587, IDC_ICON = 1438, IDC_TAKE = 3582, IDC_MORE = 3583, IDC_ECO_LEARN = 1193,
        IDC_ECO_ENTER = 1194, IDC_CLOSE = 1180, IDC_HELP = 1113
    };
    CDlgGodBlessIntro() : CKvDialog(IDD) {}
    void SetKind(int nKind);
    int GetKind() const { return m_nKind; }
    // Up (-1) or down (1) by one page of twelve lines; nothing without lines.
    void ScrollPage(int nDir);

    CKvRichStatic m_richText;
    CJxSlider m_slider;
    CKvButton m_btnUp, m_btnDown, m_btnTake, m_btnMore, m_btnEcoLearn, m_btnEcoEnter, m_btnClose, m_btnHelp;
    CKvStatic m_staGodTitle, m_staEcoTitle;
    CKvImage m_imgIcon;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL bShow) override;

private:
    int m_nKind = 1;
};

// The creature revival introduction (dialog 774).
class CDlgBestionReviveIntro : public CKvDialog {
public:
    enum { IDD = 774, IDC_TEXT = 2302, IDC_TITLE = 3585, IDC_ICON = 3581, IDC_TAKE = 1193, IDC_KNOWN = 1194, IDC_CLOSE = 1180 };
    CDlgBestionReviveIntro() : CKvDialog(IDD) {}
    // 1: take the task (text 290114), 2: only "known" (290113).
    void SetKind(int nKind);
    int GetKind() const { return m_nKind; }

    CKvRichStatic m_richText;
    CKvStatic m_staTitle;
    CKvImage m_imgIcon;
    CKvButton m_btnTake, m_btnKnown, m_btnClose;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL bShow) override;

private:
    void OnTake();
    int m_nKind = 1;
};

// The XP task prompt (dialog 780).
class CDlgXpTaskPrompt : public CKvDialog {
public:
    enum { IDD = 780, IDC_TEXT = 3597, IDC_TITLE = 3598, IDC_ICON = 3596, IDC_ACCEPT = 3594, IDC_CLOSE = 3595 };
    CDlgXpTaskPrompt() : CKvDialog(IDD) {}

    CKvStatic m_staText, m_staTitle;
    CKvImage m_imgIcon;
    CKvButton m_btnAccept, m_btnClose;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL bShow) override;
};

// The explanation prompt (dialog 782).
class CDlgExplainPrompt : public CKvDialog {
public:
    enum { IDD = 782, IDC_TEXT = 3601, IDC_OK = 3599, IDC_NO = 3600 };
    CDlgExplainPrompt() : CKvDialog(IDD) {}

    CKvStatic m_staText;
    CKvButton m_btnOk, m_btnNo;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL bShow) override;
};

// The lesson task prompt (dialog 761).
class CDlgLessonTaskPrompt : public CKvDialog {
public:
    enum { IDD = 761, IDC_TEXT = 3237, IDC_TITLE = 1457, IDC_PICTURE = 3581, IDC_ACCEPT = 1623, IDC_CLOSE = 1180 };
    CDlgLessonTaskPrompt() : CKvDialog(IDD) {}

    CKvStatic m_staText, m_staTitle;
    CKvImage m_imgPicture;
    CKvButton m_btnAccept, m_btnClose;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
};

// Take a lesson task or skip it (dialog 1308): the offer of one task row.
class CDlgLessonTakeSkip : public CKvDialog {
public:
    enum { IDD = 1308, IDC_TEXT = 5653, IDC_TAKE = 5651, IDC_SKIP = 5652 };
    CDlgLessonTakeSkip() : CKvDialog(IDD) {}
    // A task the beginner table lacks changes nothing.
    void Open(DWORD idTask);
    DWORD GetTaskId() const { return m_idTask; }

    CKvStatic m_staText;
    CKvButton m_btnTake, m_btnSkip;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    DWORD m_idTask = 0;
};

// The start-task prompt (dialog 762).
class CDlgStartTaskPrompt : public CKvDialog {
public:
    enum { IDD = 762, IDC_TITLE = 1457, IDC_TEXT = 3237, IDC_PICTURE = 3582, IDC_RADIO = 3605, IDC_START = 1114, IDC_CANCEL = 1258 };
    CDlgStartTaskPrompt() : CKvDialog(IDD) {}

    CKvStatic m_staTitle, m_staText;
    CKvImage m_imgPicture;
    CKvButton m_btnStart, m_btnCancel;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
};

// The holy-crystal notice (dialog 763).
class CDlgHolyCrystalNotice : public CKvDialog {
public:
    enum { IDD = 763, IDC_TITLE = 1457, IDC_LINE1 = 2283, IDC_LINE2 = 2284, IDC_LINE3 = 2285, IDC_TEXT = 2286,
           IDC_PICTURE = 3582, IDC_OK = 1114 };
    CDlgHolyCrystalNotice() : CKvDialog(IDD) {}

    CKvStatic m_staTitle, m_staLine[3];
    CKvRichStatic m_richText;
    CKvImage m_imgPicture;
    CKvButton m_btnOk;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
};

// The next-or-close notice (dialog 769) of a step: its text, next and close.
class CDlgNextCloseNotice : public CKvDialog {
public:
    enum { IDD = 769, IDC_TEXT = 3237, IDC_NEXT = 1748, IDC_CLOSE = 1180, CMD_CLOSED = 885 };
    CDlgNextCloseNotice() : CKvDialog(IDD) {}
    // A null text is ignored; in step mode 2 "next" goes away.
    void SetText(const char* pszText);
    void SetTaskId(DWORD idTask) { m_idTask = idTask; }
    void SetStepMode(int nMode) { m_nStepMode = nMode; }
    DWORD GetTaskId() const { return m_idTask; }
    int GetStepMode() const { return m_nStepMode; }

    CKvStatic m_staText;
    CKvButton m_btnNext, m_btnClose;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnNext();
    DWORD m_idTask = 0;
    int m_nStepMode = 0;
};

// The tip with a confirm button (dialog 657): the interface bridge's tip state.
class CDlgTipConfirm : public CKvDialog {
public:
    enum { IDD = 657, IDC_TIP = 2302, IDC_CONFIRM = 2234 };
    CDlgTipConfirm() : CKvDialog(IDD) {}
    // Kind 1 formats text 161256 with the stored value; any other kind empties the tip.
    void Refresh();

    CKvStatic m_staTip;
    CKvButton m_btnConfirm;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
};

// The flashing spirit-skill task button (dialog 1510).
class CDlgSpiritSkillTaskBtn : public CKvDialog {
public:
    enum { IDD = 1510, IDC_TASK = 5354, CMD_SPIRIT_SKILL_LESSON = 3955 };
    CDlgSpiritSkillTaskBtn() : CKvDialog(IDD) {}

    CKvFlashButton m_btnTask;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    void ShowDialog() override;
};

// The crystal-ball toggle (dialog 1000): puts the map view popup back in
// its place or folds it away.
class CDlgCrystalBallToggle : public CKvDialog {
public:
    enum { IDD = 1000, IDC_SHOW = 3610, IDC_HIDE = 3611 };
    CDlgCrystalBallToggle() : CKvDialog(IDD) {}
    void ShowPopup();
    void HidePopup();

    CKvButton m_btnShow, m_btnHide;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL bShow) override;
};

// The beginner reward preview (dialog 1622): three items with their notes.
class CDlgBeginnerReward : public CKvDialog {
public:
    enum { IDD = 1622, IDC_ICON1 = 5664, IDC_ICON2 = 5665, IDC_ICON3 = 5666, IDC_TEXT1 = 5667, IDC_TEXT2 = 1480,
           IDC_TEXT3 = 1481, ICON_KIND_ITEM = 12 };
    CDlgBeginnerReward() : CKvDialog(IDD) {}
    // While locked the alternate-character window stays closed.
    BOOL IsLocked() const { return m_bLocked; }
    BOOL m_bLocked = FALSE;

    CKvImage m_imgItem[3];
    CKvStatic m_staText[3];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};

CDlgTaskStepGuide& GetDlgTaskStepGuide();
CDlgGodBlessIntro& GetDlgGodBlessIntro();
CDlgBestionReviveIntro& GetDlgBestionReviveIntro();
CDlgXpTaskPrompt& GetDlgXpTaskPrompt();
CDlgExplainPrompt& GetDlgExplainPrompt();
CDlgLessonTaskPrompt& GetDlgLessonTaskPrompt();
CDlgLessonTakeSkip& GetDlgLessonTakeSkip();
CDlgStartTaskPrompt& GetDlgStartTaskPrompt();
CDlgHolyCrystalNotice& GetDlgHolyCrystalNotice();
CDlgNextCloseNotice& GetDlgNextCloseNotice();
CDlgTipConfirm& GetDlgTipConfirm();
CDlgSpiritSkillTaskBtn& GetDlgSpiritSkillTaskBtn();
CDlgCrystalBallToggle& GetDlgCrystalBallToggle();
CDlgBeginnerReward& GetDlgBeginnerReward();
