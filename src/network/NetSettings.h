// The network core's settings, read from "ini/network.ini" of the client
// folder: the eight parameter bytes of the connection cipher, the eight of the
// record-file cipher, the name of the recorder's marker file, the session
// key rule's constants and the word the pick-up request mixes into a ground
// item's id. Every value
// has a built-in default; the client and the test server read them here.
#pragma once

#include "network/PacketCipher.h"
#include "platform/core/Types.h"

struct CNetSettings {
    BYTE ucPacketCipher[8];
    BYTE ucRecordCipher[8];
    char szRecordMarker[MAX_PATH];
    // The session key rule's two constants ([SessionKey] Factor and Mask).
    DWORD dwSessionKeyFactor;
    DWORD dwSessionKeyMask;
    // Added to the hero's id before it picks the login chain's marked step
    // ([LoginChain] Offset).
    DWORD dwLoginChainOffset;
    WORD usPickUpKey;  // [MapItem] PickUpKey: xor'ed into the id of a pick-up request
    // The obfuscation of the interaction (1022) and magic-set (1118) requests;
    // see network/MsgScramble.h.
    struct CScramble {
        WORD usLevelMask;         // [Interact] LevelMask
        WORD usLevelMask2;        // [Interact] LevelMask2, for the masked types
        DWORD dwMaskedType[8];    // [Interact] MaskedType1 .. MaskedType8
        DWORD dwSkillAdd;         // [Scramble] SkillAdd, SkillMask, SkillRotate
        DWORD dwSkillMask;
        BYTE ucSkillRotate;
        DWORD dwTargetAdd;        // [Scramble] TargetAdd, TargetMask, TargetRotate
        DWORD dwTargetMask;
        BYTE ucTargetRotate;
        WORD usPosXSub;           // [Scramble] PosXSub, PosXRotate, PosXMask
        BYTE ucPosXRotate;
        WORD usPosXMask;
        WORD usPosYSub;           // [Scramble] PosYSub, PosYRotate, PosYMask
        BYTE ucPosYRotate;
        WORD usPosYMask;
        WORD usCheckMask;         // [MagicSet] CheckMask
        WORD usTypeSub;           // [Scramble] TypeSub, TypeRotate, TypeMask: a magic attack's type
        BYTE ucTypeRotate;
        WORD usTypeMask;
        BYTE ucQuizTable[256];    // [Quiz] Table: 512 hexadecimal digits
    } scramble;
};

// The settings file and its defaults.
extern const char* const NET_SETTINGS_FILE;
extern const CNetSettings NET_SETTINGS_DEFAULT;

// Read on the first call (start-up); later calls give the same values.
const CNetSettings& GetNetSettings();
// Reads the file again (tests and tools that change the client folder).
void ReloadNetSettings();

// Ciphers of the settings' parameters; null when memory runs out.
CPacketCipher* CreateNetworkCipher();
CPacketCipher* CreateRecordCipher();
