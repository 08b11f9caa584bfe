// The news list (dialog 598). So far: the 16 items the news ticker showed
// last, newest first.
#pragma once

#include <array>
#include <deque>

#include "gui/KvDialog.h"
#include "platform/net/NewsModule.h"

class CDlgNewsList : public CKvDialog {
public:
    enum { IDD = 598, MAX_ITEMS = 16 };
    CDlgNewsList() : CKvDialog(IDD) {}
    using NewsItem = std::array<char, NEWS_ITEM_SIZE>;
    // With 16 kept, the oldest goes first; the item is copied to the front.
    void AddNews(const char* pItem);
    const std::deque<NewsItem>& GetItems() const { return m_dqItems; }
    void Refresh() {}

private:
    std::deque<NewsItem> m_dqItems;
};

CDlgNewsList& GetDlgNewsList();
