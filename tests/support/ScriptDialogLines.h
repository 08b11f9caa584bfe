// The script-dialog lines (message 2070) a character's script sends, as
// tests feed them to open the character's script dialog.
#pragma once

#include <cstdint>
#include <string>

#include "tests/support/Packet.h"

namespace testkit {

constexpr uint16_t kMsgScriptDialog = 2070;

// One line: its action (2 an answer, 4 the face, 100 the end that opens the
// window), its text, the answer's index and the value.
inline std::string ScriptDialogLine(uint8_t action, const std::string& text, uint8_t index = 0, uint16_t value = 0) {
    PacketWriter w(kMsgScriptDialog);
    w.U16(0).U16(0).U16(value).U8(index).U8(action);
    if (text.empty()) w.U8(0);
    else w.Strings({text});
    return w.Build();
}

}  // namespace testkit
