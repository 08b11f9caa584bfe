/*
 * Turns a received weather message into calls on the current map. Process either replaces the
 * map's screen weather flags or drives the sky layer. For the sky it passes the received fields
 * through Create, which checks them and rewrites the message's own buffer in the sky's terms, and
 * then reads the converted values back.
 */
#include "messages/MsgWeather.h"

#include "map/GameMap.h"
#include "map/MapLayer.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"

namespace {

constexpr int kSkyLayer = 5;

// The sky's weather code of a weather type; -1 for a type out of use.
int WeatherCode(DWORD dwType, DWORD dwSubKind) {
    const int nSub = static_cast<int>(dwSubKind);
    switch (dwType) {
    case 1: return 0;
    case 2: return 1;
    case 3: return 2;
    case 4: return 13;
    // The sub-kind counts up from a base code: type 5 with sub-kind 2 gives 5.
    case 5: return 3 + nSub;
    case 7: return 10 + nSub;
    case 8: return 14 + nSub;
    case 9: return 18;
    case 10: return 19;
    case 11: return 20;
    default: return -1;
    }
}

}  // namespace

BOOL CMsgWeather::Create(DWORD dwType, DWORD dwIntensity, DWORD dwDir, DWORD dwSubKind) {
    const int nCode = WeatherCode(dwType, dwSubKind);
    // Tested before Init, so a refused message keeps its bytes.
    if (nCode < 0 || dwIntensity > 1022 || dwDir > 359) return FALSE;
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutDword(m_bufMsg + 4, static_cast<DWORD>(nCode));
    msgbuild::PutDword(m_bufMsg + 8, dwIntensity);
    // Angles past 180 turn negative: 270 is stored as -90 and 181 as -179, while 180 stays.
    const int nDir = dwDir > 180 ? static_cast<int>(dwDir) - 360 : static_cast<int>(dwDir);
    msgbuild::PutDword(m_bufMsg + 12, static_cast<DWORD>(nDir));
    msgbuild::PutDword(m_bufMsg + 16, dwSubKind);
    return TRUE;
}

void CMsgWeather::Process(void*) {
    CGameMap* pMap = GetGameMap();
    if (!pMap) return;
    const CMsgReader reader(*this);
    if (reader.U32(20) != 0) {
        // Screen mode: the bits at 4 replace the screen weather flags.
        pMap->ClearWeatherKind(0xffffffff);
        if (const DWORD dwBits = reader.U32(4)) pMap->SetWeatherKind(dwBits);
        return;
    }
    const DWORD dwSubKind = reader.U32(16);
    if (!Create(reader.U32(4), reader.U32(8), reader.U32(12), dwSubKind)) return;
    const CMsgReader converted(*this);
    const int nCode = converted.I32(4);
    const int nIntensity = converted.I32(8);
    const int nDir = converted.I32(12);
    MapLayer* pSky = pMap->GetLayer(kSkyLayer);
    if (!pSky) return;
    // The weather already showing is adjusted, or fades out at intensity 0; it is not set up anew.
    if (nCode == pSky->GetWeatherType()) {
        if (nIntensity != 0)
            pSky->AdjustWeather(nDir, nIntensity);
        else
            pSky->FadeWeather();
    } else if (nCode == 0) {
        // Weather type 1 has code 0 and ends whatever other weather is showing.
        pSky->ClearWeather();
    } else {
        pSky->SetWeather(nCode, nDir, nIntensity, dwSubKind);
    }
}
