// The tutor notice board (dialog 337), the list of the notices tutors
// published, and the publish window (dialog 335) in which the hero writes
// and publishes a notice of its own.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvEdit.h"
#include "gui/KvList.h"
#include "gui/KvStatic.h"

class CDlgTutorBoard : public CKvDialog {
public:
    enum { IDD = 337, IDC_TITLE = 1457, IDC_LIST = 1598, IDC_CLOSE = 1180, IDC_UP = 1691, IDC_DOWN = 1692, IDC_HELP = 1113 };
    CDlgTutorBoard() : CKvDialog(IDD) {}

    // The notices the board answer brought, one line each.
    void FillList();
    // A picked line asks for its notice in full.
    void OnPick(int nLine);

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CKvStatic m_staTitle;
    CKvList m_lstNotices;
    CKvButton m_btnClose, m_btnUp, m_btnDown, m_btnHelp;

protected:
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
};

class CDlgTutorBoardPublish : public CKvDialog {
public:
    enum {
        IDD = 335, IDC_TITLE_EDIT = 1094, IDC_CONTENT_EDIT = 1093, IDC_LABEL_TITLE = 1457, IDC_LABEL_CONTENT = 1708,
        IDC_LABEL_NOTE = 1709, IDC_PUBLISH = 1609, IDC_CLOSE = 1180, IDC_CLOSE2 = 1181, IDC_HELP = 1113
    };
    enum { TITLE_LIMIT = 16, CONTENT_LIMIT = 128 };
    CDlgTutorBoardPublish() : CKvDialog(IDD) {}

    // Sends the notice when both fields hold text, else says what is missing.
    void OnPublish();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CKvEdit m_edtTitle, m_edtContent;
    CKvStatic m_staTitleLabel, m_staContentLabel, m_staNote;
    CKvButton m_btnPublish, m_btnClose, m_btnClose2, m_btnHelp;

protected:
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
};

CDlgTutorBoard& GetDlgTutorBoard();
CDlgTutorBoardPublish& GetDlgTutorBoardPublish();

// One notice of the tutor board in full (dialog 338): the owner's name,
// level, profession and tutor level, the title and the text; the hero's own
// notice can be deleted, another tutor's applied to as a student.
class CDlgTutorBoardMine : public CKvDialog {
public:
    enum {
        IDD = 338, IDC_NAME = 1389, IDC_LEVEL = 1632, IDC_PROFESSION = 1494, IDC_TUTOR_LEVEL = 1694,
        IDC_TITLE = 1457, IDC_CONTENT = 1695, IDC_ACTION = 1696, IDC_CLOSE = 1180, IDC_CLOSE2 = 1181, IDC_HELP = 1113
    };
    CDlgTutorBoardMine() : CKvDialog(IDD) {}

    // The notice the server's answer brought.
    void FillNotice();
    // 1 while the notice shown is the hero's own.
    void SetOwnNotice(int nOwn) { m_nOwnNotice = nOwn; }
    int GetOwnNotice() const { return m_nOwnNotice; }
    // Deletes the hero's own notice or applies to the owner; the view hides.
    void OnAction();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CKvStatic m_staName, m_staLevel, m_staProfession, m_staTutorLevel, m_staTitle, m_staContent;
    CKvButton m_btnAction, m_btnClose, m_btnClose2, m_btnHelp;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    int m_nOwnNotice = 0;
};

CDlgTutorBoardMine& GetDlgTutorBoardMine();
