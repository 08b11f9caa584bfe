/*
 * Scrambles single message fields and the bytes of a block, and restores them. The masks, offsets
 * and rotations come from GetNetSettings().scramble, so a value is restored only under the
 * settings it was scrambled with. Most fields go through one pair of helpers, 32-bit or 16-bit, in
 * which the second undoes the first by taking the opposite steps in reverse order. The magic level
 * and the check value instead pack a part of dwStamp beside the payload, which lets the reader
 * test it.
 */
#include "network/MsgScramble.h"

#include "base/Assert.h"
#include "network/NetSettings.h"

namespace {

const CNetSettings::CScramble& Scramble() { return GetNetSettings().scramble; }

DWORD RotR32(DWORD v, unsigned n) { return RotateRight32(v, static_cast<int>(n % 32)); }
// A left turn is made from a right one: 5 bits left is 27 bits right. The outer remainder turns 32
// into 0, the only way n = 0 stays in the range RotateRight32 accepts.
DWORD RotL32(DWORD v, unsigned n) { return RotR32(v, (32 - n % 32) % 32); }
WORD RotR16(WORD v, unsigned n) { return RotateRight16(v, static_cast<int>(n % 16)); }
WORD RotL16(WORD v, unsigned n) { return RotR16(v, (16 - n % 16) % 16); }

DWORD Scramble32(DWORD dwKey, DWORD v, DWORD dwAdd, DWORD dwMask, unsigned nRotate) {
    return RotL32((v + dwAdd) ^ dwKey ^ dwMask, nRotate);
}
DWORD Unscramble32(DWORD dwKey, DWORD v, DWORD dwAdd, DWORD dwMask, unsigned nRotate) {
    return (RotR32(v, nRotate) ^ dwKey ^ dwMask) - dwAdd;
}
// The 16-bit order differs from the 32-bit one: subtract, rotate, then XOR. Only the low 16 bits
// of dwKey take part.
WORD Scramble16(DWORD dwKey, WORD v, WORD usSub, unsigned nRotate, WORD usMask) {
    return static_cast<WORD>(RotR16(static_cast<WORD>(v - usSub), nRotate) ^ static_cast<WORD>(dwKey) ^ usMask);
}
WORD Unscramble16(DWORD dwKey, WORD v, WORD usSub, unsigned nRotate, WORD usMask) {
    return static_cast<WORD>(RotL16(static_cast<WORD>(v ^ static_cast<WORD>(dwKey) ^ usMask), nRotate) + usSub);
}

}  // namespace

WORD RotateRight16(DWORD dwValue, int nBits) {
    const WORD us = static_cast<WORD>(dwValue);
    if (!(nBits >= 0 && nBits < 16)) {
        LogAssert("nBits >= 0 && nBits < 16", __LINE__, MY_SOURCE_FILE);
        return us;
    }
    return nBits == 0 ? us : static_cast<WORD>((us >> nBits) | (us << (16 - nBits)));
}

DWORD RotateRight32(DWORD dwValue, int nBits) {
    if (!(nBits >= 0 && nBits < 32)) {
        LogAssert("nBits >= 0 && nBits < 32", __LINE__, MY_SOURCE_FILE);
        return dwValue;
    }
    // Zero is handled apart, because shifting a 32-bit value by 32 is undefined.
    return nBits == 0 ? dwValue : (dwValue >> nBits) | (dwValue << (32 - nBits));
}

WORD ScrambleMagicType(DWORD dwKey, WORD usType) {
    return Scramble16(dwKey, usType, Scramble().usTypeSub, Scramble().ucTypeRotate, Scramble().usTypeMask);
}
WORD UnscrambleMagicType(DWORD dwKey, WORD usWire) {
    return Unscramble16(dwKey, usWire, Scramble().usTypeSub, Scramble().ucTypeRotate, Scramble().usTypeMask);
}

BOOL IsMaskedMagicType(DWORD dwMagicType) {
    for (DWORD dw : Scramble().dwMaskedType)
        if (dw == dwMagicType) return TRUE;
    return FALSE;
}

// The low byte of dwStamp goes above the level: stamp 0x1234 and level 9 give 0x3409 before the
// masks. A level above 255 would carry into the stamp's byte.
WORD ScrambleMagicLevel(DWORD dwStamp, WORD usMagicType, WORD usLevel) {
    WORD us = static_cast<WORD>((((dwStamp & 0xFF) << 8) + usLevel) ^ Scramble().usLevelMask);
    if (IsMaskedMagicType(usMagicType)) us ^= Scramble().usLevelMask2;
    return us;
}

// A wrong stamp shows as a level above 255: 0x3409 read with stamp byte 0x35 leaves 0xFF09, and
// the result is FALSE. *pLevel is written even then.
BOOL UnscrambleMagicLevel(DWORD dwStamp, WORD usMagicType, WORD usWire, WORD* pLevel) {
    WORD us = static_cast<WORD>(usWire ^ Scramble().usLevelMask);
    if (IsMaskedMagicType(usMagicType)) us ^= Scramble().usLevelMask2;
    const WORD usLevel = static_cast<WORD>(us - ((dwStamp & 0xFF) << 8));
    if (pLevel) *pLevel = usLevel;
    return ScrambleMagicLevel(dwStamp, usMagicType, usLevel) == usWire && usLevel <= 0xFF;
}

DWORD ScrambleSkillId(DWORD dwKey, DWORD idSkill) {
    return Scramble32(dwKey, idSkill, Scramble().dwSkillAdd, Scramble().dwSkillMask, Scramble().ucSkillRotate);
}
DWORD UnscrambleSkillId(DWORD dwKey, DWORD dwWire) {
    return Unscramble32(dwKey, dwWire, Scramble().dwSkillAdd, Scramble().dwSkillMask, Scramble().ucSkillRotate);
}
DWORD ScrambleTargetId(DWORD dwKey, DWORD idTarget) {
    return Scramble32(dwKey, idTarget, Scramble().dwTargetAdd, Scramble().dwTargetMask, Scramble().ucTargetRotate);
}
DWORD UnscrambleTargetId(DWORD dwKey, DWORD dwWire) {
    return Unscramble32(dwKey, dwWire, Scramble().dwTargetAdd, Scramble().dwTargetMask, Scramble().ucTargetRotate);
}
WORD ScramblePosX(DWORD dwKey, WORD usPosX) {
    return Scramble16(dwKey, usPosX, Scramble().usPosXSub, Scramble().ucPosXRotate, Scramble().usPosXMask);
}
WORD UnscramblePosX(DWORD dwKey, WORD usWire) {
    return Unscramble16(dwKey, usWire, Scramble().usPosXSub, Scramble().ucPosXRotate, Scramble().usPosXMask);
}
WORD ScramblePosY(DWORD dwKey, WORD usPosY) {
    return Scramble16(dwKey, usPosY, Scramble().usPosYSub, Scramble().ucPosYRotate, Scramble().usPosYMask);
}
WORD UnscramblePosY(DWORD dwKey, WORD usWire) {
    return Unscramble16(dwKey, usWire, Scramble().usPosYSub, Scramble().ucPosYRotate, Scramble().usPosYMask);
}

DWORD MagicSetCheckValue(DWORD dwStamp, DWORD dwRandom) {
    return ((dwRandom & 0xFF) + dwStamp * 256u) ^ Scramble().usCheckMask;
}

// The shift drops the random byte, so it does not affect the answer. Only the low 24 bits of
// dwStamp are compared, since the multiplication by 256 pushed the rest out.
BOOL IsMagicSetCheckValue(DWORD dwStamp, DWORD dwCheck) {
    const DWORD dw = dwCheck ^ Scramble().usCheckMask;
    return (dw >> 8) == (dwStamp & 0xFFFFFFu);
}

namespace {
// The mask turns a shift of 8 into 0, so nBits = 0 returns uc unchanged.
BYTE RotateLeft8(BYTE uc, int nBits) { return static_cast<BYTE>((uc << nBits) | (uc >> ((8 - nBits) & 7))); }
}  // namespace

// Byte 10 is turned left by 2 and XORed with table entry 10. Rotation and table index depend on
// the position, so a block has to be processed from its start. A null block is left alone.
void DescrambleQuizBlock(char* pBlock, unsigned nLength) {
    const BYTE* pTable = GetNetSettings().scramble.ucQuizTable;
    for (unsigned i = 0; pBlock && i < nLength; ++i) {
        const BYTE uc = RotateLeft8(static_cast<BYTE>(pBlock[i]), static_cast<int>(i % 8));
        pBlock[i] = static_cast<char>(uc ^ pTable[i % 256]);
    }
}

// The XOR comes first here, and the turn completes a full circle: 3 bits there, 5 bits here.
void ScrambleQuizBlock(char* pBlock, unsigned nLength) {
    const BYTE* pTable = GetNetSettings().scramble.ucQuizTable;
    for (unsigned i = 0; pBlock && i < nLength; ++i) {
        const BYTE uc = static_cast<BYTE>(static_cast<BYTE>(pBlock[i]) ^ pTable[i % 256]);
        pBlock[i] = static_cast<char>(RotateLeft8(uc, static_cast<int>((8 - i % 8) % 8)));
    }
}
