// Commands that open web pages: the role data's addresses (705, 706, 565,
// 592), a game text's address (634) and the signed customer-service link
// (647). Every address opens through OpenWebPage, which takes http and https
// only.
#include <cstdio>
#include <cstring>
#include <string>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/Md5.h"
#include "commands/CommandTable.h"
#include "commands/WebLink.h"
#include "items/PromptQueue.h"
#include "login/DlgLogin.h"
#include "platform/core/Gbk.h"
#include "platform/core/Profile.h"
#include "platform/data/RoleData.h"
#include "shell/MyShellApp.h"
#include "shell/MyShellDlg.h"
#include "ui/system/ConfirmRequests.h"

namespace {

constexpr DWORD kCmdRoleLink = 705, kCmdRoleLink2 = 706, kCmdHomePage = 565, kCmdHomePage2 = 592,
                kCmdTextLink = 634, kCmdServiceLink = 647;
constexpr DWORD kTextHomePageAsk = 110113, kTextServiceSite = 161316, kTextServiceLink = 161317;
constexpr const char* kServiceLinkFile = "ini/GameSetUp.ini";
constexpr const char* kServiceLinkSection = "ServiceLink";
constexpr const char* kServiceLinkSaltKey = "Salt";
constexpr const char* kServiceLinkSaltDefault = "390867-013928-7093-618";

// The address the role data keeps under a key (at most 255 characters).
void OpenRoleDataAddress(const char* pszKey) {
    // Missing role data, a failed query and an empty value all end here without opening a page, so
    // callers need no checks of their own.
    IRoleDataEx* pData = RoleDataQueryEx();
    char szAddress[256] = "";
    if (!pData || !pData->QueryInfo38(pszKey, szAddress, sizeof szAddress) || szAddress[0] == '\0') return;
    OpenWebPage(szAddress);
}

void OnRoleLink(CMyShellDlg&, DWORD) { OpenRoleDataAddress("20010"); }

// 0 asks first; the answer comes back as 1.
void OnHomePage(CMyShellDlg&, DWORD dwData) {
    if (dwData == 0) ShowConfirmBox(static_cast<int>(kCmdHomePage), GameText(kTextHomePageAsk), 1);
    else OpenRoleDataAddress("20001");
}

void OnHomePage2(CMyShellDlg&, DWORD) { OpenRoleDataAddress("20002"); }

// An empty text or "null" in any case opens nothing.
void OnTextLink(CMyShellDlg&, DWORD idText) {
    const char* pszAddress = GameText(idText);
    // The first character is read without a null test, so this relies on GameText returning a
    // valid pointer for an unknown id too.
    if (!pszAddress[0] || platform::GbkEqualNoCase(pszAddress, "null")) return;
    OpenWebPage(pszAddress);
}

// The link is signed with the last account from the login dialog, the salt from the settings file
// and the fourth number of the shown prompt as the stamp. The prompt's other three numbers are
// fetched only because the call returns all four. If the call leaves them untouched, the stamp is
// 0.
void OnServiceLink(CMyShellDlg&, DWORD) {
    char szAccount[128] = "";
    GetDlgLogin().GetLastAccount(szAccount, sizeof szAccount);
    char szSalt[128] = "";
    ReadServiceLinkSalt(szSalt, sizeof szSalt);
    int a = 0, b = 0, c = 0, d = 0;
    GetPromptQueue()->GetShownPrompt(a, b, c, d);
    const std::string strLink = BuildServiceLink(szAccount, GameText(kTextServiceSite), static_cast<DWORD>(d), szSalt,
                                                 GameText(kTextServiceLink));
    // Clearing comes before the emptiness test so that it happens whether or not a link was built.
    std::memset(szSalt, 0, sizeof szSalt);
    if (!strLink.empty()) OpenWebPage(strLink.c_str());
}

}  // namespace

void ReadServiceLinkSalt(char* pszBuf, int nSize) {
    // A missing file, section or key gives the built-in default, and a longer value is cut to fit
    // nSize including its terminator.
    GetPrivateProfileStringA(kServiceLinkSection, kServiceLinkSaltKey, kServiceLinkSaltDefault, pszBuf,
                             static_cast<DWORD>(nSize), kServiceLinkFile);
}

// A null text encodes to an empty string.
std::string PercentEncode(const char* pszText) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string strOut;
    for (const char* p = pszText ? pszText : ""; *p; ++p) {
        // Bytes from 0x80 up, as in GBK names, would be negative in a signed char and index
        // outside kHex. As unsigned, 0xC4 splits into 12 and 4 and becomes "%C4".
        const unsigned char ch = static_cast<unsigned char>(*p);
        const bool bPlain = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
                            ch == '-' || ch == '_' || ch == '.' || ch == '~';
        if (bPlain) {
            strOut += static_cast<char>(ch);
        } else {
            strOut += '%';
            strOut += kHex[ch >> 4];
            strOut += kHex[ch & 0x0F];
        }
    }
    return strOut;
}

std::string BuildServiceLink(const char* pszAccount, const char* pszSite, DWORD dwStamp, const char* pszSalt,
                             const char* pszForm) {
    char szAccount[128] = "";
    // Digest and address both work from this one copy, so they name the same account even if a
    // long one is cut.
    SafeStrCopy(szAccount, sizeof szAccount, pszAccount ? pszAccount : "");
    if (!szAccount[0]) return std::string();
    char szSite[128] = "";
    SafeStrCopy(szSite, sizeof szSite, pszSite ? pszSite : "");
    char szStamp[16] = "";
    std::snprintf(szStamp, sizeof szStamp, "%u", static_cast<unsigned>(dwStamp));
    // The digest takes the account as typed, the address its encoded form.
    char szPlain[256] = "";
    // The order site, account, stamp, salt is part of the signature, and changing it changes every
    // digest. With the salt last, the cut takes from it first: a site of 20, an account of 10 and
    // a stamp of 10 characters leave 215 for the salt.
    FormatString(szPlain, sizeof szPlain, "%s%s%s%s", szSite, szAccount, szStamp, pszSalt ? pszSalt : "");
    // The returned buffer belongs to this function, so it is copied into a string and then
    // released with delete[].
    char* pszDigest = MD5String(szPlain);
    std::memset(szPlain, 0, sizeof szPlain);
    const std::string strDigest = pszDigest ? pszDigest : "";
    delete[] pszDigest;
    if (strDigest.empty()) return std::string();
    const std::string strAccount = PercentEncode(szAccount);
    char szLink[1024] = "";
    // The form takes the account first, unlike the digest, which starts with the site. Only the
    // account is percent-encoded; the site goes in as it stands.
    if (!FormatGameText(szLink, sizeof szLink, pszForm ? pszForm : "",
                        {strAccount.c_str(), szSite, strDigest.c_str(), szStamp}))
        return std::string();
    return szLink;
}

void RegisterWebLinkCommandBodies(CCommandTable& table) {
    // 705 and 706 share one handler and so open the same address.
    table.SetBody(CMD_STAGE_MYMESSAGE, kCmdRoleLink, OnRoleLink);
    table.SetBody(CMD_STAGE_MYMESSAGE, kCmdRoleLink2, OnRoleLink);
    table.SetBody(CMD_STAGE_MYMESSAGE2, kCmdHomePage, OnHomePage);
    table.SetBody(CMD_STAGE_MYMESSAGE2, kCmdHomePage2, OnHomePage2);
    table.SetBody(CMD_STAGE_MYMESSAGE2, kCmdTextLink, OnTextLink);
    table.SetBody(CMD_STAGE_MYMESSAGE2, kCmdServiceLink, OnServiceLink);
}
