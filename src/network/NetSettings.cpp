#include "network/NetSettings.h"

#include <cstdio>
#include <cstdlib>

#include "base/BaseFunc.h"
#include "platform/core/Profile.h"

const char* const NET_SETTINGS_FILE = "ini/network.ini";

// Each table's first three bytes keep the generator a full-period one (c1
// even, c2 = c1 + 1 modulo 4, c3 odd), so every table holds 256 distinct bytes.
const CNetSettings NET_SETTINGS_DEFAULT = {
    {0x56, 0x2B, 0x91, 0x5C, 0x7A, 0x0F, 0x3D, 0xE3},
    {0x34, 0x95, 0x27, 0x18, 0x6C, 0x61, 0xB3, 0x4E},
    "./log/record/GameRecord.on",
    0x9E3779B1u,
    0x5A3C96E1u,
    0,
    0x5A3C,
};

namespace {

CNetSettings g_settings = NET_SETTINGS_DEFAULT;
bool g_bLoaded = false;

void ReadParams(const char* pszSection, const BYTE* pDefault, BYTE* pOut) {
    for (int i = 0; i < 8; ++i) {
        char szKey[16];
        std::snprintf(szKey, sizeof szKey, "Param%d", i + 1);
        const UINT nValue = GetPrivateProfileIntA(pszSection, szKey, pDefault[i], NET_SETTINGS_FILE);
        pOut[i] = nValue <= 255 ? static_cast<BYTE>(nValue) : pDefault[i];
    }
}

// A 32-bit value written in decimal or as 0x hexadecimal.
DWORD ReadWord32(const char* pszSection, const char* pszKey, DWORD dwDefault) {
    char szValue[32] = "";
    GetPrivateProfileStringA(pszSection, pszKey, "", szValue, sizeof szValue, NET_SETTINGS_FILE);
    if (!szValue[0]) return dwDefault;
    char* pEnd = nullptr;
    const unsigned long long n = std::strtoull(szValue, &pEnd, 0);
    if (pEnd == szValue || *pEnd != '\0' || n > 0xFFFFFFFFull) return dwDefault;
    return static_cast<DWORD>(n);
}

}  // namespace

void ReloadNetSettings() {
    CNetSettings settings = NET_SETTINGS_DEFAULT;
    ReadParams("PacketCipher", NET_SETTINGS_DEFAULT.ucPacketCipher, settings.ucPacketCipher);
    ReadParams("RecordCipher", NET_SETTINGS_DEFAULT.ucRecordCipher, settings.ucRecordCipher);
    char szMarker[MAX_PATH] = "";
    GetPrivateProfileStringA("GameRecord", "MarkerFile", NET_SETTINGS_DEFAULT.szRecordMarker, szMarker,
                             sizeof szMarker, NET_SETTINGS_FILE);
    if (szMarker[0]) SafeStrCopy(settings.szRecordMarker, sizeof settings.szRecordMarker, szMarker);
    settings.dwSessionKeyFactor = ReadWord32("SessionKey", "Factor", NET_SETTINGS_DEFAULT.dwSessionKeyFactor);
    settings.dwSessionKeyMask = ReadWord32("SessionKey", "Mask", NET_SETTINGS_DEFAULT.dwSessionKeyMask);
    settings.dwLoginChainOffset = ReadWord32("LoginChain", "Offset", NET_SETTINGS_DEFAULT.dwLoginChainOffset);
    const UINT nKey = GetPrivateProfileIntA("MapItem", "PickUpKey", NET_SETTINGS_DEFAULT.usPickUpKey, NET_SETTINGS_FILE);
    settings.usPickUpKey = nKey <= 0xFFFF ? static_cast<WORD>(nKey) : NET_SETTINGS_DEFAULT.usPickUpKey;
    g_settings = settings;
    g_bLoaded = true;
}

const CNetSettings& GetNetSettings() {
    if (!g_bLoaded) ReloadNetSettings();
    return g_settings;
}

namespace {
CPacketCipher* CipherOf(const BYTE* p) { return CreatePacketCipher(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]); }
}  // namespace

CPacketCipher* CreateNetworkCipher() { return CipherOf(GetNetSettings().ucPacketCipher); }
CPacketCipher* CreateRecordCipher() { return CipherOf(GetNetSettings().ucRecordCipher); }
