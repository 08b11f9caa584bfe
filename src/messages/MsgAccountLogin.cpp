// The account requests of the account server: 1060, 1093, 1095, 1097, 1098.
#include "messages/MsgAccountLogin.h"

#include <cstring>

#include "messages/MsgAccountLogin1093.h"
#include "messages/MsgAccountLogin1095.h"
#include "messages/MsgAccountLogin1097.h"
#include "messages/MsgAccountLogin1098.h"
#include "messages/MsgBuild.h"

namespace {

constexpr size_t kAccountFieldSize = 128;
constexpr size_t kShortIpSize = 16;
constexpr size_t kLongIpSize = 32;
constexpr size_t kPicKeySize = 65;

// TRUE for a text of at most nMax characters (read no further than nMax + 1).
bool AccountTextFits(const char* szText, size_t nMax) { return szText && strnlen(szText, nMax + 1) <= nMax; }

void PutNumberFields(char* pBuf, unsigned nOffset, WORD usHasNumber, DWORD dwNumber, DWORD dwData) {
    msgbuild::PutDword(pBuf + nOffset, dwNumber);
    msgbuild::PutDword(pBuf + nOffset + 4, dwData);
    msgbuild::PutWord(pBuf + nOffset + 8, usHasNumber);
}

}  // namespace

BOOL CMsgAccountLogin::Create(const char* szAccount, const BYTE* pPassword, const char* szServerIp) {
    if (!AccountTextFits(szAccount, kAccountFieldSize - 1) || !pPassword) return FALSE;
    if (!AccountTextFits(szServerIp, kShortIpSize - 1)) return FALSE;
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutBounded(m_bufMsg + 4, kAccountFieldSize, szAccount);
    std::memcpy(m_bufMsg + 132, pPassword, LOGIN_PASSWORD_BLOCK_SIZE);
    msgbuild::PutBounded(m_bufMsg + 260, kShortIpSize, szServerIp);
    return TRUE;
}

BOOL CMsgAccountLogin1093::Create(const char* szAccount, const BYTE* pBlock, const char* szServerIp,
                                  WORD usHasNumber, DWORD dwNumber, DWORD dwData) {
    if (!AccountTextFits(szAccount, kAccountFieldSize) || !pBlock) return FALSE;
    if (!AccountTextFits(szServerIp, kShortIpSize - 1)) return FALSE;
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutPadded(m_bufMsg + 4, kAccountFieldSize, szAccount);
    std::memcpy(m_bufMsg + 132, pBlock, LOGIN_PASSWORD_BLOCK_SIZE);
    msgbuild::PutBounded(m_bufMsg + 260, kShortIpSize, szServerIp);
    PutNumberFields(m_bufMsg, 276, usHasNumber, dwNumber, dwData);
    return TRUE;
}

BOOL CMsgAccountLogin1095::Create(DWORD dwLoginKind, const char* szAccount, const BYTE* pBlock,
                                  const char* szServerIp, const char* szResVersion, WORD usHasNumber, DWORD dwNumber,
                                  DWORD dwData) {
    if (!AccountTextFits(szAccount, kAccountFieldSize) || !pBlock) return FALSE;
    if (!AccountTextFits(szServerIp, kLongIpSize - 1)) return FALSE;
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutDword(m_bufMsg + 4, dwLoginKind);
    msgbuild::PutPadded(m_bufMsg + 8, kAccountFieldSize, szAccount);
    std::memcpy(m_bufMsg + 136, pBlock, LOGIN_PASSWORD_BLOCK_SIZE);
    msgbuild::PutBounded(m_bufMsg + 264, kLongIpSize, szServerIp);
    msgbuild::PutBounded(m_bufMsg + 296, kLongIpSize, szResVersion);
    PutNumberFields(m_bufMsg, 328, usHasNumber, dwNumber, dwData);
    return TRUE;
}

BOOL CMsgAccountLogin1097::Create(DWORD dwLoginKind, const char* szAccount, const BYTE* pBlock,
                                  const char* pRecord, const BYTE* pMarks, const char* szServerIp,
                                  const char* szResVersion, WORD usHasNumber, DWORD dwNumber, DWORD dwData) {
    if (!AccountTextFits(szAccount, kAccountFieldSize) || !pBlock || !pRecord || !pMarks) return FALSE;
    if (!AccountTextFits(szServerIp, kLongIpSize - 1)) return FALSE;
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutDword(m_bufMsg + 4, dwLoginKind);
    msgbuild::PutPadded(m_bufMsg + 8, kAccountFieldSize, szAccount);
    std::memcpy(m_bufMsg + 136, pBlock, LOGIN_PASSWORD_BLOCK_SIZE);
    msgbuild::PutPadded(m_bufMsg + 264, RECORD_SIZE, pRecord);
    std::memcpy(m_bufMsg + 329, pMarks, MARKS_SIZE);
    msgbuild::PutPadded(m_bufMsg + 361, kLongIpSize, szServerIp);
    msgbuild::PutBounded(m_bufMsg + 393, kLongIpSize, szResVersion);
    PutNumberFields(m_bufMsg, 428, usHasNumber, dwNumber, dwData);
    return TRUE;
}

BOOL CMsgAccountLogin1098::Create(const char* szAccount, const BYTE* pBlock, DWORD dwData4, const BYTE* pMarks,
                                  const char* szPicKey, const char* szServerIp, WORD usHasNumber, DWORD dwNumber,
                                  DWORD dwData) {
    if (!szAccount || !pBlock || !pMarks || !szPicKey || !szServerIp) return FALSE;
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutPadded(m_bufMsg + 4, kAccountFieldSize, szAccount);
    std::memcpy(m_bufMsg + 132, pBlock, LOGIN_PASSWORD_BLOCK_SIZE);
    msgbuild::PutDword(m_bufMsg + 260, dwData4);
    msgbuild::PutPadded(m_bufMsg + 264, kPicKeySize, szPicKey);
    std::memcpy(m_bufMsg + 329, pMarks, MARKS_SIZE);
    msgbuild::PutPadded(m_bufMsg + 361, kLongIpSize, szServerIp);
    PutNumberFields(m_bufMsg, 428, usHasNumber, dwNumber, dwData);
    return TRUE;
}
