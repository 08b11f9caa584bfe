// The login window's remembered accounts and the accounts bound to this
// computer by the binding program.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/BaseFunc.h"
#include "login/DlgLogin.h"
#include "platform/core/Files.h"
#include "platform/core/Profile.h"
#include "platform/core/Registry.h"
#include "shell/MyShellApp.h"

namespace {

// Keeps the list of remembered account names and tells whether an account is bound to this
// computer. The list sits in m_rememberedAccounts, oldest first; it is stored as names joined by
// '|', scrambled to hex, and LoadAccountRecord reverses this. RecordAccount and ClearAccount
// change the list, then write the movie variables and the setup file from it. A binding lives in
// two places that must agree: a registry key per account with a file path and a marker, and that
// file, which starts with the marker and goes on with code slots. SetLocalBinding writes both,
// IsAccountBound compares them and GetBoundCode reads one slot.
constexpr const char* kAccountsSetupFile = "ini/GameSetup.Ini";
constexpr const char* kAccountsKeyRoot = "SOFTWARE\\Zrdigital\\Accounts\\";
constexpr size_t kAccountsMaxRemembered = 10;
constexpr size_t kAccountsJoinSize = 2048;
// Holds the longest record a join can give: 2047 characters plus the closing '|' are 2048 bytes,
// and two hex digits a byte make 4096.
constexpr int kAccountsRecordRead = 4096;
constexpr int kAccountsMarkerSize = 16;
// A slot is decimal text without a sure terminator, since ten digits fill it, so the reader has to
// add one.
constexpr int kAccountsCodeSize = 10;
constexpr char kAccountsHex[] = "0123456789ABCDEF";

// The key byte of position i of the record's scrambled form.
BYTE AccountKeyByte(size_t i) { return static_cast<BYTE>(0x5A + 7 * i); }

// An account name fit for a registry key of its own: no separators.
bool AccountKeyName(const char* pszName, std::string& strKey) {
    // An empty name would address the root key itself. On false strKey is left untouched.
    if (!pszName || !pszName[0] || std::strlen(pszName) > 255) return false;
    // The name becomes one key level here and one file name under bind/ in SetLocalBinding; a
    // separator or ".." would lead out of either.
    if (std::strpbrk(pszName, "\\/") || std::strstr(pszName, "..")) return false;
    strKey = std::string(kAccountsKeyRoot) + pszName;
    return true;
}

}  // namespace

// Opens the key under HKEY_LOCAL_MACHINE for reading and reads the value into
// the buffer (a value that cannot be read leaves the buffer as it was).
BOOL ReadRegistryValue(const char* pszKey, const char* pszValue, char* pszBuf, DWORD dwSize) {
    return RegGetMachineValue(pszKey, pszValue, pszBuf, dwSize);
}

// XORs each byte with the key byte of its position and writes it as two capital hex digits, high
// half first. "A|" gives 0x41 ^ 0x5A = 1B and 0x7C ^ 0x61 = 1D, so "1B1D". The result never holds
// a '|', which is how LoadAccountRecord tells it from a plain record.
std::string CDlgLogin::ScrambleAccountRecord(const std::string& strPlain) {
    std::string strOut;
    strOut.reserve(strPlain.size() * 2);
    for (size_t i = 0; i < strPlain.size(); ++i) {
        const BYTE b = static_cast<BYTE>(strPlain[i]) ^ AccountKeyByte(i);
        strOut += kAccountsHex[b >> 4];
        strOut += kAccountsHex[b & 15];
    }
    return strOut;
}

// On false strPlain may hold the part decoded so far, so the caller has to drop it. Empty input is
// good and gives empty text.
bool CDlgLogin::UnscrambleAccountRecord(const std::string& strScrambled, std::string& strPlain) {
    strPlain.clear();
    if (strScrambled.size() % 2 != 0) return false;
    for (size_t i = 0; i < strScrambled.size(); i += 2) {
        const char* pHigh = std::strchr(kAccountsHex, strScrambled[i]);
        const char* pLow = std::strchr(kAccountsHex, strScrambled[i + 1]);
        // strchr also finds the terminator when asked for a zero character, hence the test of what
        // was found. Small hex letters are refused too.
        if (!pHigh || !pLow || !*pHigh || !*pLow) return false;
        const BYTE b = static_cast<BYTE>(((pHigh - kAccountsHex) << 4) | (pLow - kAccountsHex));
        strPlain += static_cast<char>(b ^ AccountKeyByte(i / 2));
    }
    return true;
}

void CDlgLogin::WriteAccountRecord(const char* pszJoined) {
    // The closing '|' is the mark LoadAccountRecord looks for to accept a decoded record. A null
    // text is written as a lone bar.
    const std::string strValue = ScrambleAccountRecord(std::string(pszJoined ? pszJoined : "") + "|");
    WritePrivateProfileStringA("Account", "AccountRecord", strValue.c_str(), kAccountsSetupFile);
}

void CDlgLogin::JoinRememberedAccounts(char* pszOut, size_t nSize) const {
    // Whole names only: a name that would not fit is left out.
    size_t nLen = 0;
    pszOut[0] = '\0';
    bool bFirst = true;
    for (const std::string& strName : m_rememberedAccounts) {
        const size_t nNeed = strName.size() + (bFirst ? 0 : 1);
        // The last 1 is the terminator. With nSize 8, "abc" is in and "defgh" needs 3 + 6 + 1 =
        // 10, so it is skipped; a later "xyz" needs 3 + 4 + 1 = 8 and still fits, giving
        // "abc|xyz".
        if (nLen + nNeed + 1 > nSize) continue;
        if (!bFirst) pszOut[nLen++] = '|';
        std::memcpy(pszOut + nLen, strName.data(), strName.size());
        nLen += strName.size();
        pszOut[nLen] = '\0';
        bFirst = false;
    }
}

void CDlgLogin::LoadAccountRecord() {
    char szStored[kAccountsRecordRead + 1] = "";
    // A default that starts with a control character tells an absent entry from an empty one. An
    // absent entry returns before the list or m_account is touched.
    const char kMissing[] = "\x01missing";
    GetPrivateProfileStringA("Account", "AccountRecord", kMissing, szStored, sizeof szStored, kAccountsSetupFile);
    if (std::strcmp(szStored, kMissing) == 0) {
        SetVariable("VAR_LOGINUSER", "");
        return;
    }
    std::string strValue = szStored;
    // A bar means the names were stored unscrambled; such a record is accepted as it is and stored
    // again in scrambled form below.
    const bool bPlain = strValue.find('|') != std::string::npos;
    if (!bPlain) {
        std::string strPlain;
        bool bGood = UnscrambleAccountRecord(strValue, strPlain);
        // Decoded text counts only if its first 128 bytes are below 0x80 and it ends in a bar. A
        // record that fails is emptied in the setup file too, so the next start does not meet it
        // again.
        if (bGood && !strPlain.empty()) {
            const size_t nCheck = strPlain.size() < 128 ? strPlain.size() : 128;
            for (size_t i = 0; i < nCheck && bGood; ++i) bGood = static_cast<BYTE>(strPlain[i]) < 0x80;
            bGood = bGood && strPlain.find('|') != std::string::npos && strPlain.back() == '|';
        }
        if (!bGood) {
            strPlain.clear();
            WritePrivateProfileStringA("Account", "AccountRecord", "", kAccountsSetupFile);
        }
        strValue = strPlain;
    }
    // WriteAccountRecord adds a closing bar of its own, so without this step the rewrite of a
    // plain record would end in two.
    if (!strValue.empty() && strValue.back() == '|') strValue.pop_back();
    SetVariable("VAR_SETRECACCOUNT", strValue.c_str());
    if (bPlain) WriteAccountRecord(strValue.c_str());
    m_rememberedAccounts.clear();
    size_t nFrom = 0;
    // For "a1|b2" the bar at 2 gives "a1", then nFrom is 3, no bar follows and the rest, "b2",
    // ends the loop. An empty text adds no name.
    while (nFrom <= strValue.size()) {
        const size_t nBar = strValue.find('|', nFrom);
        if (nBar == std::string::npos) {
            if (nFrom < strValue.size()) m_rememberedAccounts.push_back(strValue.substr(nFrom));
            break;
        }
        m_rememberedAccounts.push_back(strValue.substr(nFrom, nBar - nFrom));
        nFrom = nBar + 1;
    }
    while (m_rememberedAccounts.size() > kAccountsMaxRemembered) m_rememberedAccounts.pop_front();
    // The newest name is at the back and becomes the current account; names over the limit were
    // dropped from the front.
    m_account.Set(m_rememberedAccounts.empty() ? "" : m_rememberedAccounts.back().c_str());
    SetVariable("VAR_LOGINUSER", m_account.Get());
}

// Moves a known name to the back instead of adding it twice, and drops the oldest names until nine
// are left, so the new one makes ten at most. m_account is not changed.
void CDlgLogin::RecordAccount(const char* pszName) {
    if (!pszName || !pszName[0]) return;
    const std::string strName(pszName, strnlen(pszName, 255));
    for (auto it = m_rememberedAccounts.begin(); it != m_rememberedAccounts.end(); ++it) {
        if (*it == strName) {
            m_rememberedAccounts.erase(it);
            break;
        }
    }
    while (m_rememberedAccounts.size() > kAccountsMaxRemembered - 1) m_rememberedAccounts.pop_front();
    m_rememberedAccounts.push_back(strName);
    char szJoined[kAccountsJoinSize];
    JoinRememberedAccounts(szJoined, sizeof szJoined);
    SetVariable("VAR_SETRECACCOUNT", szJoined);
    SetVariable("VAR_LOGINUSER", m_rememberedAccounts.back().c_str());
    WriteAccountRecord(szJoined);
}

void CDlgLogin::ClearAccount(const char* pszName) {
    if (!pszName) return;
    auto it = m_rememberedAccounts.begin();
    while (it != m_rememberedAccounts.end() && *it != pszName) ++it;
    if (it == m_rememberedAccounts.end()) return;
    m_rememberedAccounts.erase(it);
    char szJoined[kAccountsJoinSize];
    JoinRememberedAccounts(szJoined, sizeof szJoined);
    SetVariable("VAR_SETRECACCOUNT", szJoined);
    // The current account becomes the newest name left, even when the removed name was not the
    // current one.
    m_account.Set(m_rememberedAccounts.empty() ? "" : m_rememberedAccounts.back().c_str());
    char szShown[128];
    SafeStrCopy(szShown, sizeof szShown, m_account.Get());
    SetVariable("VAR_LOGINUSER", szShown);
    WriteAccountRecord(szJoined);
}

void CDlgLogin::OnSelectAccount(const char* pszName) {
    m_account.Set(pszName ? pszName : "");
    const BOOL bBound = IsAccountBound(m_account.Get());
    SetVariable("VAR_SHORTPWDTIP", bBound ? "1" : "0");
    if (m_bAskBind && !bBound) SetVariable("VAR_BINDACCOUNT", "1");
}

// Bound means that the first 16 bytes of the file match the registry marker. strncmp stops at the
// first zero, so the zero padding after the file's marker does no harm.
BOOL CDlgLogin::IsAccountBound(const char* pszName) const {
    std::string strKey;
    if (!AccountKeyName(pszName, strKey)) return FALSE;
    char szDir[256] = "";
    char szValue[kAccountsMarkerSize + 1] = "";
    if (!ReadRegistryValue(strKey.c_str(), "zrDir", szDir, sizeof szDir)) return FALSE;
    ReadRegistryValue(strKey.c_str(), "zrValue", szValue, kAccountsMarkerSize);
    // A registry string may be stored without its terminator, so one is forced before the path is
    // used.
    szDir[sizeof szDir - 1] = '\0';
    FILE* pFile = szDir[0] ? platform::OpenFile(szDir, "rb") : nullptr;
    if (!pFile) return FALSE;
    char szMarker[kAccountsMarkerSize + 1] = "";
    const size_t nRead = std::fread(szMarker, 1, kAccountsMarkerSize, pFile);
    std::fclose(pFile);
    szMarker[nRead] = '\0';
    return std::strncmp(szMarker, szValue, kAccountsMarkerSize) == 0 ? TRUE : FALSE;
}

// Gives -1 when there is no index, key or file, or the slot lies past the end of the file, and 0
// when the slot is there but holds no number.
int CDlgLogin::GetBoundCode() const {
    if (m_nBoundIndex < 0) return -1;
    std::string strKey;
    if (!AccountKeyName(m_account.Get(), strKey)) return -1;
    char szDir[256] = "";
    if (!ReadRegistryValue(strKey.c_str(), "zrDir", szDir, sizeof szDir) || !szDir[0]) return -1;
    szDir[sizeof szDir - 1] = '\0';
    FILE* pFile = platform::OpenFile(szDir, "rb");
    if (!pFile) return -1;
    // Index 3 lies at 16 + 10 * 3 = 46. The product is taken in long long so a large index cannot
    // overflow int.
    const long long llOffset = kAccountsMarkerSize + static_cast<long long>(kAccountsCodeSize) * m_nBoundIndex;
    char szCode[kAccountsCodeSize + 1] = "";
    size_t nRead = 0;
    // Where off_t is narrower than long long the cast could change the offset; comparing the
    // position reached catches that. Seeking past the end succeeds, so the empty read below is
    // what finds a missing slot.
    if (fseeko(pFile, static_cast<off_t>(llOffset), SEEK_SET) == 0 && ftello(pFile) == llOffset)
        nRead = std::fread(szCode, 1, kAccountsCodeSize, pFile);
    std::fclose(pFile);
    if (nRead == 0) return -1;
    szCode[nRead] = '\0';
    int nCode = 0;
    if (std::sscanf(szCode, "%d", &nCode) != 1) nCode = 0;
    return nCode;
}

void CDlgLogin::CheckBindProgram() {
    const DWORD dwAttr = GetFileAttributesA("Nurvesk.exe");
    m_bBindProgramPresent = dwAttr != INVALID_FILE_ATTRIBUTES && !(dwAttr & FILE_ATTRIBUTE_DIRECTORY);
}

// The map goes from slot index to code. An empty map unbinds: the registry gets "unbound" and the
// file a row of 'x', which cannot match.
void CDlgLogin::SetLocalBinding(const char* pszName, const std::map<int, int>& mapCodes) {
    std::string strKey;
    if (!AccountKeyName(pszName, strKey)) return;
    const std::string strFile = std::string("bind/") + pszName + ".dat";
    HKEY hKey = nullptr;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, strKey.c_str(), 0, nullptr, 0, 0, nullptr, &hKey, nullptr) != ERROR_SUCCESS)
        return;
    const char* pszMarker = mapCodes.empty() ? "unbound" : "zr-bound-mark";
    // The size of a REG_SZ value includes the terminator, hence the 1 added.
    RegSetValueExA(hKey, "zrDir", 0, REG_SZ, reinterpret_cast<const BYTE*>(strFile.c_str()),
                   static_cast<DWORD>(strFile.size() + 1));
    RegSetValueExA(hKey, "zrValue", 0, REG_SZ, reinterpret_cast<const BYTE*>(pszMarker),
                   static_cast<DWORD>(std::strlen(pszMarker) + 1));
    RegCloseKey(hKey);
    std::string strBytes(kAccountsMarkerSize, '\0');
    std::memcpy(&strBytes[0], "zr-bound-mark", 13);
    if (mapCodes.empty()) strBytes.assign(kAccountsMarkerSize, 'x');
    for (const auto& code : mapCodes) {
        // The upper bound caps the file at 16 + 10 * 100001 = 1000026 bytes.
        if (code.first < 0 || code.first > 100000) continue;
        const size_t nAt = kAccountsMarkerSize + static_cast<size_t>(kAccountsCodeSize) * code.first;
        // Slots between the given indexes are filled with zeros and read back as code 0. Codes at
        // 0 and 2 make a file of 46 bytes with slot 1 empty.
        if (strBytes.size() < nAt + kAccountsCodeSize) strBytes.resize(nAt + kAccountsCodeSize, '\0');
        char szCode[16];
        std::snprintf(szCode, sizeof szCode, "%d", code.second);
        std::memcpy(&strBytes[nAt], szCode, std::strlen(szCode));
    }
    platform::MakeFolders("bind");
    platform::WriteWholeFile(strFile.c_str(), strBytes);
}
