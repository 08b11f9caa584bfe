// The announcement board of a syndicate, dialog 618: the hero's own
// syndicate's (mode 0) or the one the castle scene shows (mode 1), with its
// title, text, author and time. The own syndicate's leader rewrites and
// publishes it. Every close posts 563 and leaves the mode at -1.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvEdit.h"
#include "gui/KvStatic.h"

class CDlgSynAnnouncement : public CKvDialog {
public:
    enum {
        IDD = 618,
        IDC_TITLE = 1457,
        IDC_TEXT = 1093,
        IDC_AUTHOR = 2555,
        IDC_TIME = 2556,
        IDC_PUBLISH = 2554,
        IDC_BACK = 2235,
        CMD_CLOSED = 563,
        LEADER_POSITION = 1000,
        TEXT_LIMIT = 255,
    };
    CDlgSynAnnouncement() : CKvDialog(IDD) {}

    void Reset();
    void Refresh();
    int GetMode() const { return m_nMode; }
    void SetMode(int nMode) { m_nMode = nMode; }
    BOOL IsEditing() const { return m_bEditing; }
    BOOL IsEditFocused() override;

protected:
    void PreSetParam() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

private:
    void OnPublish();
    void OnBack();
    void ShowNotice(const char* pszNotice, int nSynType, const char* pszLeader, const char* pszTime);
    BOOL IsOwnLeader() const;

    int m_nMode = -1;
    BOOL m_bEditing = FALSE;
    CKvStatic m_staTitle, m_staAuthor, m_staTime;
    CKvEdit m_edtText;
    CKvButton m_btnPublish, m_btnBack;
};

CDlgSynAnnouncement& GetDlgSynAnnouncement();
