// The universal confirm box (dialog 158). So far: shown with a text, hidden,
// drawn by the login-time states while it is shown, and the requests of
// message 1128 (a confirm kind with its tree), which it records and shows.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"

class CMyData;

class CDlgConfirm {
public:
    CDlgConfirm() = default;
    virtual ~CDlgConfirm() = default;
    CDlgConfirm(const CDlgConfirm&) = delete;
    CDlgConfirm& operator=(const CDlgConfirm&) = delete;

    BOOL IsShown() const { return m_bShown; }
    void ShowWindow(int nCmdShow) { m_bShown = nCmdShow != 0; }
    // Draws the box for this frame.
    void ShowDialog() { ++m_nShowCount; }
    // Opens the box with a text and an OK button only.
    void ShowText(const char* pszText);
    const std::string& GetText() const { return m_strText; }
    int GetShowCount() const { return m_nShowCount; }

    // A request of a confirm kind (100001 to 100091): its text ("strTextCFM")
    // is shown; the OK and cancel commands stay in the recorded request.
    void OnRequest(DWORD dwKind, CMyData* pData);
    struct Request {
        DWORD dwKind;
        std::string strText;
        int nOkCmd;
        int nOkData;
        int nCancelCmd;
        int nCancelData;
        int nTargetId;
        int nOkEventId;   // the listener OK fires, 0 for none
        int nSubKind;     // "subconfirmTypeCFM" as the sender wrote it, 0 for none
    };
    const std::vector<Request>& GetRequests() const { return m_vecRequest; }
    void ClearRequests() { m_vecRequest.clear(); }
    // While the box waits for a syndicate name, Shift and a click on a player
    // fill its input (at most 16 bytes).
    BOOL IsWaitingSynName() const { return m_bWaitSynName; }
    void SetWaitingSynName(BOOL bWait) { m_bWaitSynName = bWait; }
    void SetInputText(const char* pszText);
    const std::string& GetInputText() const { return m_strInput; }

private:
    BOOL m_bShown = FALSE;
    int m_nShowCount = 0;
    std::string m_strText;
    std::vector<Request> m_vecRequest;
    BOOL m_bWaitSynName = FALSE;
    std::string m_strInput;
};

// The main window's confirm box.
CDlgConfirm& GetDlgConfirm();

// Opens the universal confirm box with a text only.
void ShowMsgBox(const char* pszText);

// The confirm-box requests: each completes a tree and posts it as message 1128.
// OK posts okCmd with okData, cancel posts cancelCmd with cancelData (0: none).
BOOL ShowConfirmBox(int nOkCmd, const char* pszText, int nOkData = 0, int nCancelCmd = 0, int nCancelData = 0,
                    int nTargetId = 0);
BOOL ShowConfirmBoxEx(const char* pszText, DWORD dwKind, int nOkCmd, int nCancelCmd = 0, int nOkData = 0);
// "confirmTypeCFM" becomes 2 unless the tree already holds one.
BOOL PostConfirmBox(CMyData& data, const char* pszText, DWORD dwKind, int nOkCmd, int nCancelCmd = 0,
                    int nOkData = 0);
