// Weather of the current map (type 1016, received, 24 bytes): the sky
// layer's weather, or the flags of the map's screen weather effect.
#pragma once

#include "network/NetMsg.h"

class CMsgWeather : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1016;
    static constexpr unsigned MSG_SIZE = 24;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // The weather code of the type (1..11, not 6) with its intensity
    // (0..1022), direction (0..359, sent from -179 to 180) and sub-kind;
    // FALSE and nothing written for a value out of range.
    BOOL Create(DWORD dwType, DWORD dwIntensity, DWORD dwDir, DWORD dwSubKind);
    void Process(void* pInfo) override;
};
