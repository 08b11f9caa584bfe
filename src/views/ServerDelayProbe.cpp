#include "views/ServerDelayProbe.h"

#include "base/PostCmd.h"
#include "messages/MsgDelayProbe.h"
#include "platform/gfx/MyBitmap.h"

namespace {
constexpr DWORD kCmdScreenShotTaken = 5001;
}

void CScreenShotHelper::Take() {
    CMyBitmap::ScreenShot();
    ++m_nTaken;
    PostCmd(kCmdScreenShotTaken, 0);
}

CServerDelayProbe* GetServerDelayProbe() {
    static CServerDelayProbe* s_pProbe = new CServerDelayProbe;
    return s_pProbe;
}

int CServerDelayProbe::Measure(const char*, int, const char*, int) { return m_nMeasureAnswer; }

void CServerDelayProbe::SendProbeReport() {
    CMsgDelayProbe msg;
    if (msg.Create(m_dwDelay[0], m_dwDelay[1], m_dwDelay[2])) msg.Send();
}
