// The links of chat lines: input markup "$[type id colour name]$" becomes
// rich link text with colour tags and a link tag "[/type/id=name]", and
// rich link text becomes plain text again.
#pragma once

#include <map>
#include <memory>

#include "platform/core/Types.h"

class CItem;

class CChatLinkMgr {
public:
    CChatLinkMgr() { InitColours(); }

    // Input markup to rich link text; a text without readable markup comes
    // back unchanged (cut to 255 bytes). The result lives until the next call;
    // null for null.
    const char* FormatLinkText(const char* pszText);
    // Rich link text to plain text: colour tags dropped, link tags shown by
    // their names (cut to 1023 bytes). Null for null.
    const char* LinkTextToPlain(const char* pszText);
    void InitColours();
    // 0xFFFFFF for a negative index; an index not in the table is added with colour 0.
    DWORD GetColour(int nIndex);

    // The item a chat link shows; the manager takes it (the one before goes).
    void SetLinkObject(CItem* pItem);
    CItem* GetLinkObject() const { return m_pLinkItem.get(); }

private:
    struct ItemDeleter {
        void operator()(CItem* pItem) const;
    };
    std::unique_ptr<CItem, ItemDeleter> m_pLinkItem;
    std::map<int, DWORD> m_mapColour;
    char m_szFormatted[256] = {};
    char m_szPlain[1024] = {};
};

CChatLinkMgr* GetChatLinkMgr();
