#include "social/Bulletin.h"

#include "base/PostCmd.h"

void CBulletin::SetText(const char* pszText) {
    m_strText = pszText ? pszText : "";
    PostCmd(1065, 0);
}

CBulletin* GetBulletin() {
    static CBulletin s_bulletin;
    return &s_bulletin;
}
