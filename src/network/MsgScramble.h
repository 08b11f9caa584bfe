// The obfuscation of two requests, shared with the server (the test server
// undoes it with the same functions): the magic level of an interaction
// (1022), the target id and cell of a magic attack, and the skill id, target
// and check value of a combination skill (1118). The constants are the
// settings of "ini/network.ini" (GetNetSettings().scramble). They hide the
// fields from casual reading; they are not secrets.
#pragma once

#include "platform/core/Types.h"

// The level word at offset 26 of a magic interaction built at the stamp:
// ((low byte of the stamp << 8) + level) XOR LevelMask, XOR LevelMask2 as
// well for the eight masked magic types.
WORD ScrambleMagicLevel(DWORD dwStamp, WORD usMagicType, WORD usLevel);
// The level back; the low byte of the stamp is checked (FALSE on a mismatch).
BOOL UnscrambleMagicLevel(DWORD dwStamp, WORD usMagicType, WORD usWire, WORD* pLevel);
BOOL IsMaskedMagicType(DWORD dwMagicType);

// A 32-bit value: rotate left ((value + add) XOR key XOR mask).
DWORD ScrambleSkillId(DWORD dwKey, DWORD idSkill);
DWORD UnscrambleSkillId(DWORD dwKey, DWORD dwWire);
DWORD ScrambleTargetId(DWORD dwKey, DWORD idTarget);
DWORD UnscrambleTargetId(DWORD dwKey, DWORD dwWire);
// A 16-bit value: rotate right (value - sub) within 16 bits, XOR the key's
// low 16 bits and the mask.
WORD ScramblePosX(DWORD dwKey, WORD usPosX);
WORD UnscramblePosX(DWORD dwKey, WORD usWire);
WORD ScramblePosY(DWORD dwKey, WORD usPosY);
WORD UnscramblePosY(DWORD dwKey, WORD usWire);

// The magic type of a magic attack: like the cell, with its own constants.
WORD ScrambleMagicType(DWORD dwKey, WORD usType);
WORD UnscrambleMagicType(DWORD dwKey, WORD usWire);

// The question blocks of the quiz message: byte i is rotated left by i mod 8
// and combined with the quiz table's byte i mod 256 ([Quiz] Table).
void DescrambleQuizBlock(char* pBlock, unsigned nLength);
// The server's side: the inverse.
void ScrambleQuizBlock(char* pBlock, unsigned nLength);

// Rotations right: the low 16 bits by 0..15, 32 bits by 0..31. Another
// count logs its assertion and gives the value unrotated.
WORD RotateRight16(DWORD dwValue, int nBits);
DWORD RotateRight32(DWORD dwValue, int nBits);

// The check value of a combination-skill request: (random + stamp * 256)
// XOR CheckMask, with the random number 0..255.
DWORD MagicSetCheckValue(DWORD dwStamp, DWORD dwRandom);
// TRUE when the check value belongs to the stamp.
BOOL IsMagicSetCheckValue(DWORD dwStamp, DWORD dwCheck);
