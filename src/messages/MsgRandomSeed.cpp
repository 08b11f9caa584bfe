/*
 * Builds the key table before posting the login step, so the command's handler finds it ready.
 */
#include "messages/MsgRandomSeed.h"

#include "base/PostCmd.h"
#include "login/LoginKeyTable.h"
#include "messages/MsgReader.h"

namespace {
constexpr DWORD kCmdAccountLoginStep = 2001;
}  // namespace

void CMsgRandomSeed::Process(void*) {
    BuildLoginKeyTable(CMsgReader(*this).U32(4));
    PostCmd(kCmdAccountLoginStep, 0);
}
