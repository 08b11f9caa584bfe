// The signed customer-service link and the address encoding it uses.
#pragma once

#include <string>

#include "platform/core/Types.h"

// The link's salt: [ServiceLink] Salt of "ini/GameSetUp.ini", with the
// built-in default; the caller wipes its buffer after use.
void ReadServiceLinkSalt(char* pszBuf, int nSize);
// Every byte but letters, digits and "-_.~" as %XX (upper-case hexadecimal).
std::string PercentEncode(const char* pszText);
// The link of the address form (its arguments: the encoded account, the site,
// the digest and the stamp), signed with the MD5 digest of site, account,
// stamp and salt cut at 255 characters; empty for an empty account or a form
// that does not format.
std::string BuildServiceLink(const char* pszAccount, const char* pszSite, DWORD dwStamp, const char* pszSalt,
                             const char* pszForm);
