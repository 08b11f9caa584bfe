#include "ui/main/DlgNewsList.h"

#include <cstring>

void CDlgNewsList::AddNews(const char* pItem) {
    if (!pItem) return;
    while (m_dqItems.size() >= MAX_ITEMS) m_dqItems.pop_back();
    NewsItem item{};
    std::memcpy(item.data(), pItem, item.size());
    item[NEWS_LINK_OFFSET - 1] = '\0';
    item[NEWS_ITEM_SIZE - 1] = '\0';
    m_dqItems.push_front(item);
    Refresh();
}

