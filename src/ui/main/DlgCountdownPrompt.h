// The countdown prompt (dialog 707): a request of the server to accept or
// refuse within 30 seconds. However it closes (accept, refuse, the countdown
// reaching 0 or any other hide) the answer goes to the server when it hides:
// "1" only after accept, "0" otherwise.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgCountdownPrompt : public CKvDialog {
public:
    enum { IDD = 707, IDC_TEXT = 3309, IDC_LABEL = 3310, IDC_COUNT = 3312, IDC_ACCEPT = 3311, IDC_REFUSE = 3291,
           ANSWER_SECONDS = 30 };
    CDlgCountdownPrompt();

    // Shows the hero's countdown request; the countdown has run elapsed ms.
    void Open(DWORD dwElapsed);
    void OnAccept();
    void OnRefuse();
    DWORD GetRequestId() const { return m_idRequest; }
    const char* GetAnswer() const { return m_szAnswer; }

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CKvStatic m_staText;
    CKvStatic m_staLabel;
    CKvStatic m_staCount;
    CKvButton m_btnAccept;
    CKvButton m_btnRefuse;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void SetAnswer(char cAnswer);

    DWORD m_dwOpenTime;
    DWORD m_dwElapsed = 0;
    DWORD m_idRequest = 0;
    char m_szAnswer[2] = {};
};

CDlgCountdownPrompt& GetDlgCountdownPrompt();
