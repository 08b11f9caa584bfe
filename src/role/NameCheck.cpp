/*
 * Ties each name query to a number under which its handler is registered for as long as the object
 * lives.
 */
#include "role/NameCheck.h"

#include "messages/MsgStringAction.h"
#include "role/SpeechHandlers.h"

namespace {

constexpr int kActionNameCheck = 450;

WORD NextId() {
    static WORD s_usNext = 0;
    // Zero is skipped on wrap: after 65535 the increment gives 0, so the next number is 1.
    if (++s_usNext == 0) ++s_usNext;
    return s_usNext;
}

}  // namespace

CNameCheck::CNameCheck() : m_usId(NextId()) {
    RegisterSpeechHandler(m_usId, [this](const char* pszName, WORD usValid) { OnResult(pszName, usValid != 0); });
}

// The handler captured this, so it must not outlive the object.
CNameCheck::~CNameCheck() { RegisterSpeechHandler(m_usId, nullptr); }

void CNameCheck::Request(const char* pszName) {
    if (!pszName) return;
    CMsgStringAction msg;
    if (msg.Create(kActionNameCheck, pszName, static_cast<WORD>(0), m_usId)) msg.Send();
}
