// The chat contacts (dialog 280): seven names a page from the hero's chat
// friends, recent chat partners or the players around; a name opens a
// private chat, goes into the chat friends or the address book, or leaves
// the chat friends.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CDlgChatContacts : public CKvDialog {
public:
    enum { IDD = 280, ROWS = 7, NAME_BYTES = 16, MAX_CHAT_FRIENDS = 50 };
    enum { MODE_FRIENDS = 1, MODE_RECENT = 2, MODE_AROUND = 3 };
    enum {
        IDC_PAGE = 1457, IDC_MODE_FRIENDS = 1187, IDC_MODE_RECENT = 1188, IDC_MODE_AROUND = 1954, IDC_ADD = 1636,
        IDC_REMOVE = 1612, IDC_PREV = 1477, IDC_NEXT = 1478, IDC_ADDRESS_BOOK = 1955, IDC_ADD_TO_BOOK = 3029,
        IDC_CLOSE = 1180, IDC_HELP = 1113, IDC_TITLE = 1036
    };
    CDlgChatContacts() : CKvDialog(IDD) {}

    void SetMode(int nMode);
    void Refresh();
    int GetMode() const { return m_nMode; }
    int GetPage() const { return m_nPage; }
    int GetSelectedRow() const { return m_nSelectedRow; }
    const char* GetSelectedName() const { return m_szSelectedName; }
    // The name of a shown row ("" when empty).
    const char* GetRowName(int nRow) const;
    // The players around, taken again from the current player set.
    static void RebuildPlayersAround();

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CKvStatic m_staName[ROWS], m_staPage, m_staTitle;
    CKvButton m_btnRow[ROWS], m_btnAdd, m_btnRemove, m_btnPrev, m_btnNext, m_btnAddressBook, m_btnAddToBook,
        m_btnClose, m_btnHelp;
    CKvCheck m_chkMode[3];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    int ListCount() const;
    const char* ListName(int nIndex) const;
    void OnRow(int nRow);
    void OnModeButton(int nMode);
    void OnAdd();
    void OnRemove();
    void OnPrev();
    void OnNext();
    void OnAddToBook();
    void SelectAt(POINT pt);
    void UpdateSelectionButtons();

    int m_nMode = MODE_AROUND;
    int m_nPage = 1;
    int m_nSelectedRow = -1;
    char m_szSelectedName[NAME_BYTES] = {};
};

CDlgChatContacts& GetDlgChatContacts();
