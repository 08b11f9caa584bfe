// What the client asked of the partner libraries (chat partner, monitor and
// logic library), one text per call, for tests.
#pragma once

#include <string>
#include <vector>

namespace platform::partners {

std::vector<std::string> PartnerCalls();
// Messages the chat partner library consumes from now on (0 for none).
void SetChaterConsumes(unsigned message);
// The partner library holding the keyboard, and having a second window.
void SetChaterHoldsKeyboard(bool bHolds);
void SetChaterSecondWindow(bool bHas);
// Forgets the calls and the libraries' state.
void ResetForTest();

namespace detail {
void NotePartnerCall(const std::string& text);
}

}  // namespace platform::partners
