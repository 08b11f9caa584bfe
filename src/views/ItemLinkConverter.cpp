/*
 * Copies talk and bulletin texts into static buffers through one shared helper, which cuts them to
 * the buffer size.
 */
#include "views/ItemLinkConverter.h"

#include "base/BaseFunc.h"

namespace {
const char* StaticCopy(const char* pszText, char* pszBuffer, int nSize) {
    if (!pszText) return nullptr;
    SafeStrCopy(pszBuffer, nSize, pszText);
    return pszBuffer;
}
}  // namespace

const char* CItemLinkConverter::ConvertTalkText(const char* pszText) {
    static char s_szText[512];
    return StaticCopy(pszText, s_szText, sizeof s_szText);
}

const char* CBulletinConverter::ConvertBulletinText(const char* pszText) {
    // This buffer is separate from the talk buffer, so converting a bulletin leaves the last talk
    // text intact.
    static char s_szText[512];
    return StaticCopy(pszText, s_szText, sizeof s_szText);
}

CItemLinkConverter* GetItemLinkConverter() {
    static CItemLinkConverter s_objConverter;
    return &s_objConverter;
}

CBulletinConverter* GetBulletinConverter() {
    static CBulletinConverter s_objConverter;
    return &s_objConverter;
}
