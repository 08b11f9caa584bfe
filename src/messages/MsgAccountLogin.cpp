// The account requests of the account server: 1060, 1093, 1095, 1097, 1098.
#include "messages/MsgAccountLogin.h"

#include <cstring>

#include "messages/MsgAccountLogin1093.h"
#include "messages/MsgAccountLogin1095.h"
#include "messages/MsgAccountLogin1097.h"
#include "messages/MsgAccountLogin1098.h"
#include "messages/MsgBuild.h"

namespace {

constexpr size_t kAccountLoginAccountSize = 128;
constexpr size_t kAccountLoginShortIpSize = 16;
constexpr size_t kAccountLoginLongIpSize = 32;
constexpr size_t kAccountLoginPicKeySize = 65;

// TRUE for a text of at most nMax characters (read no further than nMax + 1).
bool AccountLoginTextFits(const char* szText, size_t nMax) { return szText && strnlen(szText, nMax + 1) <= nMax; }

void PutAccountLoginNumbers(char* pBuf, unsigned nOffset, WORD usHasNumber, DWORD dwNumber, DWORD dwData) {
    msgbuild::PutDword(pBuf + nOffset, dwNumber);
    msgbuild::PutDword(pBuf + nOffset + 4, dwData);
    msgbuild::PutWord(pBuf + nOffset + 8, usHasNumber);
}

}  // namespace

BOOL CMsgAccountLogin::Create(const char* szAccount, const BYTE* pPassword, const char* szServerIp) {
    if (!AccountLoginTextFits(szAccount, kAccountLoginAccountSize - 1) || !pPassword) return FALSE;
    if (!AccountLoginTextFits(szServerIp, kAccountLoginShortIpSize - 1)) return FALSE;
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutBounded(m_bufMsg + 4, kAccountLoginAccountSize, szAccount);
    std::memcpy(m_bufMsg + 132, pPassword, LOGIN_PASSWORD_BLOCK_SIZE);
    msgbuild::PutBounded(m_bufMsg + 260, kAccountLoginShortIpSize, szServerIp);
    return TRUE;
}

BOOL CMsgAccountLogin1093::Create(const char* szAccount, const BYTE* pBlock, const char* szServerIp,
                                  WORD usHasNumber, DWORD dwNumber, DWORD dwData) {
    if (!AccountLoginTextFits(szAccount, kAccountLoginAccountSize) || !pBlock) return FALSE;
    if (!AccountLoginTextFits(szServerIp, kAccountLoginShortIpSize - 1)) return FALSE;
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutPadded(m_bufMsg + 4, kAccountLoginAccountSize, szAccount);
    std::memcpy(m_bufMsg + 132, pBlock, LOGIN_PASSWORD_BLOCK_SIZE);
    msgbuild::PutBounded(m_bufMsg + 260, kAccountLoginShortIpSize, szServerIp);
    PutAccountLoginNumbers(m_bufMsg, 276, usHasNumber, dwNumber, dwData);
    return TRUE;
}

BOOL CMsgAccountLogin1095::Create(DWORD dwLoginKind, const char* szAccount, const BYTE* pBlock,
                                  const char* szServerIp, const char* szResVersion, WORD usHasNumber, DWORD dwNumber,
                                  DWORD dwData) {
    if (!AccountLoginTextFits(szAccount, kAccountLoginAccountSize) || !pBlock) return FALSE;
    if (!AccountLoginTextFits(szServerIp, kAccountLoginLongIpSize - 1)) return FALSE;
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutDword(m_bufMsg + 4, dwLoginKind);
    msgbuild::PutPadded(m_bufMsg + 8, kAccountLoginAccountSize, szAccount);
    std::memcpy(m_bufMsg + 136, pBlock, LOGIN_PASSWORD_BLOCK_SIZE);
    msgbuild::PutBounded(m_bufMsg + 264, kAccountLoginLongIpSize, szServerIp);
    msgbuild::PutBounded(m_bufMsg + 296, kAccountLoginLongIpSize, szResVersion);
    PutAccountLoginNumbers(m_bufMsg, 328, usHasNumber, dwNumber, dwData);
    return TRUE;
}

BOOL CMsgAccountLogin1097::Create(DWORD dwLoginKind, const char* szAccount, const BYTE* pBlock,
                                  const char* pRecord, const BYTE* pMarks, const char* szServerIp,
                                  const char* szResVersion, WORD usHasNumber, DWORD dwNumber, DWORD dwData) {
    if (!AccountLoginTextFits(szAccount, kAccountLoginAccountSize) || !pBlock || !pRecord || !pMarks) return FALSE;
    if (!AccountLoginTextFits(szServerIp, kAccountLoginLongIpSize - 1)) return FALSE;
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutDword(m_bufMsg + 4, dwLoginKind);
    msgbuild::PutPadded(m_bufMsg + 8, kAccountLoginAccountSize, szAccount);
    std::memcpy(m_bufMsg + 136, pBlock, LOGIN_PASSWORD_BLOCK_SIZE);
    msgbuild::PutPadded(m_bufMsg + 264, RECORD_SIZE, pRecord);
    std::memcpy(m_bufMsg + 329, pMarks, MARKS_SIZE);
    msgbuild::PutPadded(m_bufMsg + 361, kAccountLoginLongIpSize, szServerIp);
    msgbuild::PutBounded(m_bufMsg + 393, kAccountLoginLongIpSize, szResVersion);
    PutAccountLoginNumbers(m_bufMsg, 428, usHasNumber, dwNumber, dwData);
    return TRUE;
}

BOOL CMsgAccountLogin1098::Create(const char* szAccount, const BYTE* pBlock, DWORD dwData4, const BYTE* pMarks,
                                  const char* szPicKey, const char* szServerIp, WORD usHasNumber, DWORD dwNumber,
                                  DWORD dwData) {
    if (!szAccount || !pBlock || !pMarks || !szPicKey || !szServerIp) return FALSE;
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutPadded(m_bufMsg + 4, kAccountLoginAccountSize, szAccount);
    std::memcpy(m_bufMsg + 132, pBlock, LOGIN_PASSWORD_BLOCK_SIZE);
    msgbuild::PutDword(m_bufMsg + 260, dwData4);
    msgbuild::PutPadded(m_bufMsg + 264, kAccountLoginPicKeySize, szPicKey);
    std::memcpy(m_bufMsg + 329, pMarks, MARKS_SIZE);
    msgbuild::PutPadded(m_bufMsg + 361, kAccountLoginLongIpSize, szServerIp);
    PutAccountLoginNumbers(m_bufMsg, 428, usHasNumber, dwNumber, dwData);
    return TRUE;
}
