// The chat face items: small pictures with a title over the game screen. So
// far: the items added.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"

class CChatFaceManager {
public:
    struct Item {
        std::string strText;
        int nA;
        int nB;
        int nC;
    };
    // A null text adds nothing.
    void AddItem(const char* pszText, int nA, int nB, int nC);
    const std::vector<Item>& GetItems() const { return m_vecItem; }
    void Clear() { m_vecItem.clear(); }
    // The layout of the items and their drawing, each drawn frame.
    void ProcessAllItem() { ++m_nLayouts; }
    void ShowItems() { ++m_nShows; }
    int m_nLayouts = 0;
    int m_nShows = 0;

private:
    std::vector<Item> m_vecItem;
};

CChatFaceManager& GetChatFaceManager();
