// The three public billboards (dialog 461): each board shows its latest
// advertisement scrolling in its area under a header naming the author, and
// offers to publish on it, to see one's own advertisements and those still to
// come. Without an advertisement a board says so in red.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvScrollText.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CDlgBillboardList : public CKvDialog {
public:
    enum { IDD = 461, BOARDS = 3, AUTHOR_SIZE = 40, TEXT_SIZE = 120 };
    explicit CDlgBillboardList(CJxBaseWindow* pParent = nullptr);

    // A board's (1 to 3) advertisement, taken while the list is shown.
    void SetBoard(const char* pszAuthor, const char* pszText, int nBoard);
    const char* GetAuthor(int nBoard) const;
    const char* GetHeader(int nBoard) const;
    // The rectangle of a board's author name (screen pixels) for the hover frame.
    RECT GetAuthorRect(int nBoard) const;
    // The author whose name the mouse is over, "" when none.
    const char* GetPublisherName() const;
    // The scrolling text of a board (1 to 3; any other number gives the first).
    const CKvScrollText& GetScroll(int nBoard) const {
        return m_board[nBoard >= 1 && nBoard <= BOARDS ? nBoard - 1 : 0].scroll;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void ShowDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    struct Board {
        char szAuthor[AUTHOR_SIZE + 1] = {};
        char szText[TEXT_SIZE + 1] = {};
        char szHeader[128] = {};
        CKvScrollText scroll;
        RECT rcAuthor{};
        // The content area the scrolling text was started in (the window moves).
        RECT rcSet{};
    };
    void Store(int nIndex, const char* pszAuthor, const char* pszText);
    void Rebuild(int nIndex);
    RECT ContentRect(int nIndex);
    void DrawBoard(int nIndex);

    CKvStatic m_staNumber[BOARDS], m_staContent[BOARDS], m_staFrame[BOARDS];
    CKvButton m_btnHelp[BOARDS], m_btnPublish[BOARDS], m_btnOwn[BOARDS], m_btnUpcoming[BOARDS];
    Board m_board[BOARDS];
    DWORD m_dwFrameCounter = 0;
};

CDlgBillboardList& GetDlgBillboardList();
