/*
 * Builds the link query in the message buffer: the fixed fields first, then the texts, and the
 * header last because its size depends on the filled pack.
 */
#include "messages/MsgLinkQuery.h"

#include <cstring>

#include "base/StringPack.h"
#include "messages/MsgBuild.h"

namespace {
constexpr unsigned kLinkQueryPackOffset = 16;
}

BOOL CMsgLinkQuery::Create(WORD usA, WORD usB, const char* pszFirst, DWORD idObj, const char* pszSecond) {
    std::memset(m_bufMsg, 0, MSG_BUF_SIZE);
    msgbuild::PutDword(m_bufMsg + 8, idObj);
    msgbuild::PutWord(m_bufMsg + 12, usA);
    msgbuild::PutWord(m_bufMsg + 14, usB);
    CStringPack pack;
    pack.SetBuffer(m_bufMsg + kLinkQueryPackOffset, MSG_BUF_SIZE - kLinkQueryPackOffset);
    // A text the pack refuses ends the build before the header is written, so the cleared size and
    // type stay zero.
    if (!pack.AddString(pszFirst ? pszFirst : "") || !pack.AddString(pszSecond ? pszSecond : "")) return FALSE;
    msgbuild::PutHeader(m_bufMsg, kLinkQueryPackOffset + pack.GetSize(), MSG_TYPE);
    return TRUE;
}
