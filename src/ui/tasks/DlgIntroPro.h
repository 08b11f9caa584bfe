// The feature introductions of the beginner tasks: team play, the study
// page, the fight modes, a free-floating note, the study task, the mentor
// system, finding a tutor and a page with a next button. Each shows a
// title picture, a mark and a content text; the note and the next page
// also hold the task whose step they belong to.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvRichStatic.h"
#include "gui/KvStatic.h"

// Team play and its benefits (dialog 768).
class CDlgIntroProTeam : public CKvDialog {
public:
    enum { IDD = 768, IDC_TEXT = 3237, IDC_HINT = 3520, IDC_TITLE = 1610, IDC_MARK = 3283, IDC_DEFEND = 3581,
           IDC_SHARE = 3419, IDC_TAKE = 1193, IDC_CLOSE = 1180, CMD_TEAM_BADGE = 4230 };
    CDlgIntroProTeam() : CKvDialog(IDD) {}

    CKvStatic m_staText, m_staHint;
    CKvImage m_imgTitle, m_imgMark, m_imgDefend, m_imgShare;
    CKvButton m_btnTake, m_btnClose;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
};

// The study page (dialog 770); the main window sets its text.
class CDlgIntroProStudy : public CKvDialog {
public:
    enum { IDD = 770, IDC_TEXT = 3237, IDC_TITLE = 1610, IDC_MARK = 3283, IDC_DONE = 3586 };
    CDlgIntroProStudy() : CKvDialog(IDD) {}

    CKvStatic m_staText;
    CKvImage m_imgTitle, m_imgMark;
    CKvButton m_btnDone;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
};

// The fight modes (dialog 771).
class CDlgIntroProPk : public CKvDialog {
public:
    enum { IDD = 771, IDC_TEXT = 3237, IDC_TITLE = 1610, IDC_MARK = 3283, IDC_OK = 1114 };
    CDlgIntroProPk() : CKvDialog(IDD) {}

    CKvStatic m_staText;
    CKvImage m_imgTitle, m_imgMark;
    CKvButton m_btnOk;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
};

// The free-floating note of a step (dialog 1419): as high as its text, on a
// nine-piece background.
class CDlgIntroProNote : public CKvDialog {
public:
    enum { IDD = 1419, IDC_TEXT = 3237, IDC_CLOSE = 1180 };
    CDlgIntroProNote() : CKvDialog(IDD) {}
    void SetTaskId(DWORD idTask) { m_idTask = idTask; }
    DWORD GetTaskId() const { return m_idTask; }
    // Moves the note to (x, y) and sizes it to the text; a null text only empties it.
    void SetText(int x, int y, const char* pszText);

    CKvRichStatic m_richText;
    CKvButton m_btnClose;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL bShow) override;
    void ShowBackGround() override;

private:
    void OnClose();
    DWORD m_idTask = 0;
};

// The study task (dialog 1410).
class CDlgIntroProStudyTask : public CKvDialog {
public:
    enum { IDD = 1410, IDC_TEXT = 3237, IDC_STUDY = 1623, IDC_CLOSE = 1180 };
    CDlgIntroProStudyTask() : CKvDialog(IDD) {}

    CKvStatic m_staText;
    CKvButton m_btnStudy, m_btnClose;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
};

// The mentor system (dialog 772).
class CDlgIntroProTask : public CKvDialog {
public:
    enum { IDD = 772, IDC_TEXT = 3237, IDC_TITLE = 1610, IDC_MARK = 3283, IDC_TAKE = 1193, IDC_KNOWN = 1180 };
    CDlgIntroProTask() : CKvDialog(IDD) {}

    CKvStatic m_staText;
    CKvImage m_imgTitle, m_imgMark;
    CKvButton m_btnTake, m_btnKnown;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
};

// Finding a tutor (dialog 773).
class CDlgIntroProTutor : public CKvDialog {
public:
    enum { IDD = 773, IDC_TEXT = 3237, IDC_TITLE = 1610, IDC_MARK = 3283, IDC_APPLY = 3587, IDC_ALONE = 1180,
           EVENT_TUTOR = 1301, CMD_TUTOR_APPLICANTS = 886 };
    CDlgIntroProTutor() : CKvDialog(IDD) {}

    CKvStatic m_staText;
    CKvImage m_imgTitle, m_imgMark;
    CKvButton m_btnApply, m_btnAlone;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
};

// A page with a next button (dialog 1411).
class CDlgIntroProNext : public CKvDialog {
public:
    enum { IDD = 1411, IDC_TEXT = 3237, IDC_NEXT = 1748 };
    CDlgIntroProNext() : CKvDialog(IDD) {}
    // A null text is ignored.
    void SetText(const char* pszText);
    void SetTaskId(DWORD idTask) { m_idTask = idTask; }
    DWORD GetTaskId() const { return m_idTask; }

    CKvRichStatic m_richText;
    CKvButton m_btnNext;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL bShow) override;

private:
    DWORD m_idTask = 0;
};

CDlgIntroProTeam& GetDlgIntroProTeam();
CDlgIntroProStudy& GetDlgIntroProStudy();
CDlgIntroProPk& GetDlgIntroProPk();
CDlgIntroProNote& GetDlgIntroProNote();
CDlgIntroProStudyTask& GetDlgIntroProStudyTask();
CDlgIntroProTask& GetDlgIntroProTask();
CDlgIntroProTutor& GetDlgIntroProTutor();
CDlgIntroProNext& GetDlgIntroProNext();
