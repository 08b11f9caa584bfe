// The news list (dialog 598). So far: the 16 items the news ticker showed
// last, newest first.
#pragma once

#include <array>
#include <deque>

#include "platform/net/NewsModule.h"

class CDlgNewsList {
public:
    enum { MAX_ITEMS = 16 };
    using NewsItem = std::array<char, NEWS_ITEM_SIZE>;
    // With 16 kept, the oldest goes first; the item is copied to the front.
    void AddNews(const char* pItem);
    const std::deque<NewsItem>& GetItems() const { return m_dqItems; }
    void Refresh() {}
    BOOL IsWindowVisible() const { return m_bVisible; }
    void ShowWindow(int nCmdShow) { m_bVisible = nCmdShow != 0; }

private:
    std::deque<NewsItem> m_dqItems;
    BOOL m_bVisible = FALSE;
};

CDlgNewsList& GetDlgNewsList();
