/*
 * Keeps a table from key to handler; registering replaces or removes an entry, and a call looks
 * the key up and passes the text and value on.
 */
#include "role/SpeechHandlers.h"

#include <map>

namespace {
// Built on first use, so a registration made during static initialisation finds the table ready.
std::map<WORD, SpeechHandler>& Handlers() {
    static std::map<WORD, SpeechHandler> s_handlers;
    return s_handlers;
}
}  // namespace

void RegisterSpeechHandler(WORD usKey, SpeechHandler handler) {
    if (handler)
        Handlers()[usKey] = std::move(handler);
    else
        Handlers().erase(usKey);
}

BOOL CallSpeechHandler(WORD usKey, const char* pszText, WORD usValue) {
    const auto it = Handlers().find(usKey);
    if (it == Handlers().end()) return FALSE;
    // A null text reaches the handler as an empty string, so handlers need no null test.
    it->second(pszText ? pszText : "", usValue);
    return TRUE;
}
