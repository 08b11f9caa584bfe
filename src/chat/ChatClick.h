// What a click on the chat area left for the main window's press: a speaker
// name of a chat line and a name of the chat input's history (the chat links
// are the chat manager's hovered link).
// The chat lines' layout fills it; the press reads and clears it.
#pragma once

#include <string>

#include "platform/core/Types.h"

struct CChatClickState {
    // The clicked speaker and the channel of the line.
    std::string strName;
    DWORD dwLineChannel = 0;
    // A name clicked in the input's history.
    std::string strHistoryName;
    // The name handed to the chat report of the GM assistant modes.
    std::string strReportName;
    // The four icons beside the chat area (top-left corners in main-window
    // pixels; off the screen until the chat area places them) and the news flag.
    POINT ptIcon[4] = {{-1000, -1000}, {-1000, -1000}, {-1000, -1000}, {-1000, -1000}};
    BOOL bNewsFlag = FALSE;
};

CChatClickState& GetChatClickState();
