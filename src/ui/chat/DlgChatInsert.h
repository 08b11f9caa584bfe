// The window in which the player writes a paid world broadcast (dialog 672):
// free text, face codes and one link from the broadcast link list. OK checks
// the money, the length, reserved faces and a doubled link, turns the link
// into its markup and hands the text to the main window (command 231), which
// asks for confirmation and sends it.
#pragma once

#include <string>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvEdit.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CDlgChatInsert : public CKvDialog {
public:
    enum { IDD = 672 };
    enum {
        IDC_TEXT = 3238, IDC_HINT = 3237, IDC_OK = 1114, IDC_CANCEL = 1258, IDC_CLOSE = 1180, IDC_FACE = 3236,
        IDC_ENEMY = 3235, IDC_BOOTH = 3234, IDC_HELP = 1113
    };
    // A broadcast holds at most 80 characters; the edit reads 255.
    enum { TEXT_LIMIT = 80, READ_BYTES = 255, CMD_SEND = 231 };
    CDlgChatInsert() : CKvDialog(IDD) {}

    // "" when empty.
    const char* GetBroadcastText() const { return m_strBroadcast.c_str(); }
    // The chat bar's world channel hands its prepared line over this way.
    void SetBroadcastText(const char* pszText) { m_strBroadcast = pszText ? pszText : ""; }
    void InsertFace(int nFace);
    // FALSE when hidden, for a second link while the first is still in the
    // text, or when the text would reach 80 characters.
    BOOL InsertLinkText(const char* pszText);
    void SetHint(const char* pszText);
    int GetLinkCount() const { return m_nLinkCount; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CKvEdit m_edtText;
    CKvStatic m_staHint;
    CKvButton m_btnOk, m_btnCancel, m_btnClose, m_btnFace, m_btnEnemy, m_btnBooth, m_btnHelp;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnOk();
    void OnFaceButton();
    // The edit still holds the selected prompt of a fresh window.
    bool HoldsPrompt() const;
    void FocusAtEnd();

    std::string m_strText;
    std::string m_strBroadcast;
    int m_nLinkCount = 0;
};

// The main window's broadcast window.
CDlgChatInsert& GetDlgChatInsert();
