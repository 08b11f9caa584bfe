#include "social/FriendInfo.h"

#include "base/BaseFunc.h"
#include "platform/data/ClientData.h"

CFriendInfo CFriendInfo::Create(OBJID idRole, const char* pszName, DWORD dwLook, BYTE ucOnline, DWORD dwValue) {
    CFriendInfo info{idRole, {}, 0, 0, 0, 0};
    SafeStrCopy(info.szName, sizeof info.szName, pszName ? pszName : "");
    info.ucOnline = ucOnline;
    info.dwValue = dwValue;
    info.SetLook(dwLook);
    return info;
}

void CFriendInfo::SetLook(DWORD dwLook, DWORD dwFaceMod) {
    dwPortrait = dwLook / 10000 % 1000;
    dwFace = dwLook % (dwFaceMod ? dwFaceMod : 10000);
    dwHalfFace = (dwLook % 10000 + 1) / 2;
}

void CFriendInfo::SetKey(DWORD dwNewKey) {
    dwKey = dwNewKey;
    szSecondName[0] = '\0';
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::IClientDataTable32* pTable = pData ? pData->GetTable32() : nullptr;
    if (const platform::data::CFriendTitleInfo* pTitle = pTable ? pTable->Find(dwNewKey) : nullptr)
        SafeStrCopy(szSecondName, sizeof szSecondName, pTitle->strTitle.c_str());
}
