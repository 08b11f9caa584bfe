// The chat bar of the game screen. So far: whether its input has the focus,
// the item link last copied into it and the insertion of that link.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"

class CDlgChatBar {
public:
    struct ItemLink {
        DWORD dwValueA;
        DWORD dwValueB;
        std::string strText;
    };

    BOOL IsInputFocused() const { return m_bInputFocused; }
    void SetInputFocused(BOOL bFocused) { m_bInputFocused = bFocused; }
    // The item link copied last; null when none.
    const ItemLink* GetCopiedLink() const { return m_bHasLink ? &m_copied : nullptr; }
    void SetCopiedLink(DWORD dwValueA, DWORD dwValueB, const char* pszText);
    // Puts a copied item link into the input.
    void InsertItemLink(DWORD dwValueA, DWORD dwValueB, const char* pszText);
    const std::vector<ItemLink>& GetInsertedLinks() const { return m_vecInserted; }
    void Reset();

private:
    BOOL m_bInputFocused = FALSE;
    BOOL m_bHasLink = FALSE;
    ItemLink m_copied{0, 0, ""};
    std::vector<ItemLink> m_vecInserted;
};

CDlgChatBar& GetDlgChatBar();
