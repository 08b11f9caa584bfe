// The news list (dialog 598): the 16 items the news ticker showed last,
// newest first, eight a page with their numbers, shortened titles and a link
// that opens the item's address.
#pragma once

#include <array>
#include <deque>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"
#include "platform/net/NewsModule.h"

class CDlgNewsList : public CKvDialog {
public:
    enum {
        IDD = 598,
        MAX_ITEMS = 16,
        ROWS = 8,
        TITLE_BYTES = 25,
        IDC_PREV = 2988,
        IDC_NEXT = 2989,
        IDC_HELP = 2990,
        IDC_CLOSE = 2991,
        IDC_CUSTOMISE = 1631,
        IDC_TITLE = 3023,
    };
    // The number, read button and title of rows 0 to 7.
    static const int s_anNumberId[ROWS];
    static const int s_anReadId[ROWS];
    static const int s_anTitleId[ROWS];
    CDlgNewsList() : CKvDialog(IDD) {}
    using NewsItem = std::array<char, NEWS_ITEM_SIZE>;

    // With 16 kept, the oldest goes first; the item is copied to the front.
    void AddNews(const char* pItem);
    const std::deque<NewsItem>& GetItems() const { return m_dqItems; }
    // The current page, while shown.
    void Refresh();
    // The row's item goes to the news ticker's opener.
    void OpenItem(int nRow);
    int GetPage() const { return m_nPage; }

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void ShowFlyTip() override;

    CKvStatic m_staNumber[ROWS];
    CKvButton m_btnRead[ROWS];
    CKvStatic m_staTitle[ROWS];
    CKvButton m_btnPrev;
    CKvButton m_btnNext;
    CKvButton m_btnHelp;
    CKvButton m_btnClose;
    CKvButton m_btnCustomise;
    CKvStatic m_staListTitle;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    int PageAmount() const { return (static_cast<int>(m_dqItems.size()) + ROWS - 1) / ROWS; }

    std::deque<NewsItem> m_dqItems;
    int m_nPage = 0;
};

CDlgNewsList& GetDlgNewsList();
