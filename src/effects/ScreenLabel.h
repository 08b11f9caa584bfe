// Text labels queued over the scene at screen positions (the names of
// ground items); the scene draws and empties the queue once a frame.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "platform/gfx/MyPos.h"

struct CScreenLabel {
    std::string strText;
    CMyPos pos;
    DWORD dwARGB;
};

// Queues a label; the queue keeps at most a few hundred (the oldest go).
void AddScreenLabel(const char* pszText, CMyPos pos, DWORD dwARGB);
const std::vector<CScreenLabel>& GetScreenLabels();
// Draws the queued labels and empties the queue.
void ShowScreenLabels();
void ClearScreenLabels();
