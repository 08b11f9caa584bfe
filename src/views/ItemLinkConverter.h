// The converters of talk and bulletin texts. So far both hand back a copy
// of the text; the item links of players' talk ("$[...]$") are turned into
// chat markup by the views' own conversion later.
#pragma once

class CItemLinkConverter {
public:
    // A static copy (at most 511 bytes) that the next call overwrites; null
    // for a null text.
    const char* ConvertTalkText(const char* pszText);
};

class CBulletinConverter {
public:
    const char* ConvertBulletinText(const char* pszText);
};

CItemLinkConverter* GetItemLinkConverter();
CBulletinConverter* GetBulletinConverter();
