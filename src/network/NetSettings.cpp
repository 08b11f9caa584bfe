/*
 * Loads the network settings from the ini file over built-in defaults and builds the two ciphers
 * from them. The first GetNetSettings call triggers ReloadNetSettings, which starts from
 * NET_SETTINGS_DEFAULT, replaces each value the file gives in an accepted form and range, and
 * stores the result in g_settings. The readers fall back value by value, so one bad entry does not
 * discard the others. The cipher functions go through GetNetSettings and so load the file
 * themselves if nothing has done so yet.
 */
#include "network/NetSettings.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/BaseFunc.h"
#include "platform/core/Profile.h"

const char* const NET_SETTINGS_FILE = "ini/network.ini";

// Each table's first three bytes keep the generator a full-period one (c1
// even, c2 = c1 + 1 modulo 4, c3 odd), so every table holds 256 distinct bytes.
namespace {

// The built-in quiz table: a fixed permutation of the 256 byte values.
CNetSettings WithQuizTable(CNetSettings settings) {
    // The factor 167 is odd, so multiplying modulo 256 maps no two indexes to the same byte. Index
    // 0 gives 89, index 1 gives 256 & 0xFF = 0, index 2 gives 423 & 0xFF = 167.
    for (int i = 0; i < 256; ++i) settings.scramble.ucQuizTable[i] = static_cast<BYTE>((i * 167 + 89) & 0xFF);
    return settings;
}

}  // namespace

// The values are matched to the fields by position, so a field added to CNetSettings or CScramble
// needs its value at the same place here. The last empty braces stand for the quiz table, which
// WithQuizTable fills.
const CNetSettings NET_SETTINGS_DEFAULT = WithQuizTable({
    {0x56, 0x2B, 0x91, 0x5C, 0x7A, 0x0F, 0x3D, 0xE3},
    {0x34, 0x95, 0x27, 0x18, 0x6C, 0x61, 0xB3, 0x4E},
    "./log/record/GameRecord.on",
    0x9E3779B1u,
    0x5A3C96E1u,
    0,
    0x5A3C,
    {0x3C5A, 0x9B1D, {1000, 1001, 1002, 1005, 1045, 1046, 1180, 5030},
     0x2F6B71C3u, 0x7A39D14Eu, 7,
     0x13579BDFu, 0x6E2C8A45u, 11,
     0x1B37, 5, 0x4D21,
     0x2A6F, 9, 0x71E5,
     0x3E91,
     0x0D5B, 13, 0x6A93,
     {}},
});

namespace {

// Must stay below NET_SETTINGS_DEFAULT: within one source file, objects are initialised in the
// order of their definitions, and this one copies the other.
CNetSettings g_settings = NET_SETTINGS_DEFAULT;
bool g_bLoaded = false;

void ReadParams(const char* pszSection, const BYTE* pDefault, BYTE* pOut) {
    for (int i = 0; i < 8; ++i) {
        char szKey[16];
        std::snprintf(szKey, sizeof szKey, "Param%d", i + 1);
        const UINT nValue = GetPrivateProfileIntA(pszSection, szKey, pDefault[i], NET_SETTINGS_FILE);
        // The value is unsigned, so a negative entry becomes a very large number and, like 256,
        // falls back to this byte's default.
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
    // The whole text must be one number of at most 32 bits. "12x" stops before its end, "abc"
    // converts nothing, and "-1" wraps to the largest 64-bit value; all three give the default.
    if (pEnd == szValue || *pEnd != '\0' || n > 0xFFFFFFFFull) return dwDefault;
    return static_cast<DWORD>(n);
}

WORD ReadWord16(const char* pszSection, const char* pszKey, WORD usDefault) {
    // 0x10000 serves as the mark for a missing or malformed entry: no 16-bit value equals it, so
    // the test below turns it, and any larger number in the file, into usDefault.
    const DWORD dw = ReadWord32(pszSection, pszKey, 0x10000u);
    return dw <= 0xFFFF ? static_cast<WORD>(dw) : usDefault;
}

// A rotation count: 0..31 for 32-bit values, 0..15 for 16-bit ones.
BYTE ReadRotate(const char* pszSection, const char* pszKey, BYTE ucDefault, DWORD dwLimit) {
    // dwLimit itself is excluded: with a limit of 16, an entry of 15 is taken and 16 gives the
    // default.
    const DWORD dw = ReadWord32(pszSection, pszKey, ucDefault);
    return dw < dwLimit ? static_cast<BYTE>(dw) : ucDefault;
}

// 512 hexadecimal digits; anything else keeps the built-in table.
void ReadQuizTable(BYTE (&ucTable)[256]) {
    // Larger than the 513 bytes needed, so an overlong entry shows up as a wrong length instead of
    // being cut to a fitting one.
    char szHex[600] = "";
    GetPrivateProfileStringA("Quiz", "Table", "", szHex, sizeof szHex, NET_SETTINGS_FILE);
    if (std::strlen(szHex) != 512) return;
    // Digits are collected here first, so a bad pair halfway through leaves ucTable untouched
    // rather than half replaced.
    BYTE ucRead[256];
    for (int i = 0; i < 256; ++i) {
        char szByte[3] = {szHex[2 * i], szHex[2 * i + 1], '\0'};
        char* pEnd = nullptr;
        const unsigned long n = std::strtoul(szByte, &pEnd, 16);
        // Both characters must be used up; "4G" stops after the 4 and rejects the whole table.
        if (pEnd != szByte + 2) return;
        ucRead[i] = static_cast<BYTE>(n);
    }
    std::memcpy(ucTable, ucRead, sizeof ucRead);
}

void ReadScramble(CNetSettings::CScramble& out) {
    const CNetSettings::CScramble& def = NET_SETTINGS_DEFAULT.scramble;
    out.usLevelMask = ReadWord16("Interact", "LevelMask", def.usLevelMask);
    out.usLevelMask2 = ReadWord16("Interact", "LevelMask2", def.usLevelMask2);
    for (int i = 0; i < 8; ++i) {
        char szKey[16];
        std::snprintf(szKey, sizeof szKey, "MaskedType%d", i + 1);
        out.dwMaskedType[i] = ReadWord32("Interact", szKey, def.dwMaskedType[i]);
    }
    out.dwSkillAdd = ReadWord32("Scramble", "SkillAdd", def.dwSkillAdd);
    out.dwSkillMask = ReadWord32("Scramble", "SkillMask", def.dwSkillMask);
    out.ucSkillRotate = ReadRotate("Scramble", "SkillRotate", def.ucSkillRotate, 32);
    out.dwTargetAdd = ReadWord32("Scramble", "TargetAdd", def.dwTargetAdd);
    out.dwTargetMask = ReadWord32("Scramble", "TargetMask", def.dwTargetMask);
    out.ucTargetRotate = ReadRotate("Scramble", "TargetRotate", def.ucTargetRotate, 32);
    out.usPosXSub = ReadWord16("Scramble", "PosXSub", def.usPosXSub);
    out.ucPosXRotate = ReadRotate("Scramble", "PosXRotate", def.ucPosXRotate, 16);
    out.usPosXMask = ReadWord16("Scramble", "PosXMask", def.usPosXMask);
    out.usPosYSub = ReadWord16("Scramble", "PosYSub", def.usPosYSub);
    out.ucPosYRotate = ReadRotate("Scramble", "PosYRotate", def.ucPosYRotate, 16);
    out.usPosYMask = ReadWord16("Scramble", "PosYMask", def.usPosYMask);
    out.usCheckMask = ReadWord16("MagicSet", "CheckMask", def.usCheckMask);
    out.usTypeSub = ReadWord16("Scramble", "TypeSub", def.usTypeSub);
    out.ucTypeRotate = ReadRotate("Scramble", "TypeRotate", def.ucTypeRotate, 16);
    out.usTypeMask = ReadWord16("Scramble", "TypeMask", def.usTypeMask);
    ReadQuizTable(out.ucQuizTable);
}

}  // namespace

void ReloadNetSettings() {
    // Built in a local copy and assigned at the end. GetNetSettings returns a reference to
    // g_settings, so callers that hold it see the new values after a reload.
    CNetSettings settings = NET_SETTINGS_DEFAULT;
    ReadParams("PacketCipher", NET_SETTINGS_DEFAULT.ucPacketCipher, settings.ucPacketCipher);
    ReadParams("RecordCipher", NET_SETTINGS_DEFAULT.ucRecordCipher, settings.ucRecordCipher);
    char szMarker[MAX_PATH] = "";
    GetPrivateProfileStringA("GameRecord", "MarkerFile", NET_SETTINGS_DEFAULT.szRecordMarker, szMarker,
                             sizeof szMarker, NET_SETTINGS_FILE);
    // An empty MarkerFile entry keeps the default name already in settings.
    if (szMarker[0]) SafeStrCopy(settings.szRecordMarker, sizeof settings.szRecordMarker, szMarker);
    settings.dwSessionKeyFactor = ReadWord32("SessionKey", "Factor", NET_SETTINGS_DEFAULT.dwSessionKeyFactor);
    settings.dwSessionKeyMask = ReadWord32("SessionKey", "Mask", NET_SETTINGS_DEFAULT.dwSessionKeyMask);
    settings.dwLoginChainOffset = ReadWord32("LoginChain", "Offset", NET_SETTINGS_DEFAULT.dwLoginChainOffset);
    const UINT nKey = GetPrivateProfileIntA("MapItem", "PickUpKey", NET_SETTINGS_DEFAULT.usPickUpKey, NET_SETTINGS_FILE);
    settings.usPickUpKey = nKey <= 0xFFFF ? static_cast<WORD>(nKey) : NET_SETTINGS_DEFAULT.usPickUpKey;
    ReadScramble(settings.scramble);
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
