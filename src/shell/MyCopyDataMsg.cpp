#include "shell/MyCopyDataMsg.h"

#include <cstring>
#include <string>

#include "network/NetMsg.h"
#include "platform/core/Profile.h"
#include "platform/mfc/WinApp.h"

namespace {

WORD CopyDataWord(const char* p) {
    return static_cast<WORD>(static_cast<unsigned char>(p[0]) | (static_cast<unsigned char>(p[1]) << 8));
}

// A zero-terminated text of a field, never read past the field.
std::string CopyDataText(const char* pField, size_t nFieldSize) {
    return std::string(pField, strnlen(pField, nFieldSize));
}

}  // namespace

CMyCopyDataMsg::CMyCopyDataMsg() : m_pMsg(m_bufMsg) { Clear(); }

void CMyCopyDataMsg::Clear() {
    std::memset(m_bufMsg, 0, sizeof m_bufMsg);
    m_bufMsg[2] = static_cast<char>(TYPE_EMPTY & 0xFF);
    m_bufMsg[3] = static_cast<char>(TYPE_EMPTY >> 8);
}

WORD CMyCopyDataMsg::GetSize() const { return CopyDataWord(m_pMsg); }
WORD CMyCopyDataMsg::GetType() const { return CopyDataWord(m_pMsg + 2); }

BOOL CMyCopyDataMsg::Parse(const char* pBlock, DWORD dwSize) {
    if (!pBlock || dwSize < 4 || dwSize > MAX_SIZE) return FALSE;
    if (CopyDataWord(pBlock) != dwSize || CopyDataWord(pBlock + 2) == TYPE_EMPTY) return FALSE;
    Clear();
    std::memcpy(m_bufMsg, pBlock, dwSize);
    return TRUE;
}

BOOL CMyCopyDataMsg::ParseAs(WORD usType, const char* pBlock, DWORD dwSize) {
    if (!pBlock || dwSize < 4 || CopyDataWord(pBlock + 2) != usType) return FALSE;
    return CMyCopyDataMsg::Parse(pBlock, dwSize);
}

void CMyCopyDataMsg::Process(int) {}

CMyCopyDataMsg* CMyCopyDataMsg::CreateFromBlock(const char* pBlock, DWORD dwSize) {
    if (!pBlock || dwSize > MAX_SIZE || dwSize < 4) return nullptr;
    static CMyCommandMsg s_msgCommand;
    static CMyLoginTextMsg s_msgLoginText;
    static CMyClientListMsg s_msgClientList;
    CMyCopyDataMsg* pMsg = nullptr;
    switch (GetMsgType(pBlock, static_cast<int>(dwSize))) {
    case TYPE_COMMAND: pMsg = &s_msgCommand; break;
    case TYPE_LOGIN_TEXT: pMsg = &s_msgLoginText; break;
    case TYPE_CLIENT_LIST: pMsg = &s_msgClientList; break;
    default: return nullptr;
    }
    return pMsg->Parse(pBlock, dwSize) ? pMsg : nullptr;
}

void CMyLoginTextMsg::Process(int) {
    const char* pszOem = "ini/oem.dat";
    if (GetPrivateProfileIntA("AccountSetup", "Type", 0, pszOem) == 0) return;
    if (GetPrivateProfileIntA("Oem", "Id", 0, pszOem) == 1009) return;
    CWinApp* pApp = AfxGetApp();
    if (!pApp) return;
    const std::string strLine = CopyDataText(m_bufMsg + 16, 64) + " " + CopyDataText(m_bufMsg + 80, 256) + " " +
                                CopyDataText(m_bufMsg + 336, MAX_SIZE - 336);
    pApp->SetCommandLine(strLine);
}
