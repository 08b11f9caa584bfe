// The chat report handler: started at each game start and reset when the
// player leaves the game. So far: that state.
#pragma once

#include "platform/core/Types.h"

class CChatReportHandler {
public:
    void Start() { m_bStarted = TRUE; }
    void Reset() { m_bStarted = FALSE; }
    BOOL IsStarted() const { return m_bStarted; }

private:
    BOOL m_bStarted = FALSE;
};

CChatReportHandler& GetChatReportHandler();
