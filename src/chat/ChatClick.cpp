/*
 * Keeps the one shared click state, created on the first call.
 */
#include "chat/ChatClick.h"

CChatClickState& GetChatClickState() {
    static CChatClickState s_state;
    return s_state;
}
