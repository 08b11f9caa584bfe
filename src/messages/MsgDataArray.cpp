#include "messages/MsgDataArray.h"

#include "messages/MsgBuild.h"

namespace {
constexpr unsigned kDataOffset = 6;
// 254: the count byte can hold every count that fits.
constexpr int kMaxWords = (CNetMsg::MSG_BUF_SIZE - kDataOffset) / 4;
static_assert(kMaxWords <= 255, "the count is one byte");
}  // namespace

BOOL CMsgDataArray::Create(int nAction, int nCount, const DWORD* pData) {
    if (nCount < 0 || nCount > kMaxWords || (nCount > 0 && !pData)) return FALSE;
    Init();
    m_bufMsg[4] = static_cast<char>(nAction & 0xff);
    m_bufMsg[5] = static_cast<char>(nCount);
    for (int i = 0; i < nCount; ++i) msgbuild::PutDword(m_bufMsg + kDataOffset + 4 * i, pData[i]);
    msgbuild::PutHeader(m_bufMsg, kDataOffset + 4 * nCount, MSG_TYPE);
    return TRUE;
}

BOOL CMsgDataArray::Create(int nAction) { return Create(nAction, 0, nullptr); }
