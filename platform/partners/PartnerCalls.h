// What the client asked of the partner libraries (chat partner, monitor and
// logic library), one text per call, for tests.
#pragma once

#include <string>
#include <vector>

#include "platform/partners/ChaterInfoMgr.h"

namespace platform::partners {

std::vector<std::string> PartnerCalls();
// Messages the chat partner library consumes from now on (0 for none).
void SetChaterConsumes(unsigned message);
// The partner library holding the keyboard, and having a second window.
void SetChaterHoldsKeyboard(bool bHolds);
void SetChaterSecondWindow(bool bHas);
// The chat partner library's button flashing, a partner's chat window shown
// (by display name and chat type) and a partner's window open.
void SetChaterButtonFlashing(bool bFlashing);
void SetChaterChatShown(const char* pszName, int nType, bool bShown);
void SetChaterPartnerOpen(const char* pszName, bool bOpen);
// The partner list's window open or closed; the newest partner line's notice
// (its type and partner, null for none). A partner is known while open.
void SetChaterListOpen(bool bOpen);
void SetChaterNotice(int nType, const char* pszName);
// The library raises an event to its sink; FALSE without a sink.
BOOL RaiseChaterEvent(int nEvent, int nParam, ChaterEventData* pData);
// Forgets the calls and the libraries' state (the sink stays).
void ResetForTest();

namespace detail {
void NotePartnerCall(const std::string& text);
}

}  // namespace platform::partners
