// The fields of a magic type record that the skill effects read, by the
// names the effects give them (the record keeps the table's column names).
#pragma once

#include <cstring>

#include "hero/MagicData.h"

namespace magicfx {

inline DWORD Type(const MagicTypeRecord& r) { return r.idMagicType; }            // column 1
inline DWORD Sort(const MagicTypeRecord& r) { return r.dwSort; }                 // 2
inline DWORD LandTime(const MagicTypeRecord& r) { return r.dwColumn14; }         // 14
inline DWORD HarmType(const MagicTypeRecord& r) { return r.dwKind; }             // 21
inline DWORD JumpTime(const MagicTypeRecord& r) { return r.dwColumn23; }         // 23
inline DWORD ActionFlag(const MagicTypeRecord& r) { return r.dwColumn32; }       // 32
inline DWORD EffectKind(const MagicTypeRecord& r) { return r.dwClickSort; }      // 34
inline DWORD SenderAction(const MagicTypeRecord& r) { return r.dwSenderAction; } // 35
inline const char* SenderEffect(const MagicTypeRecord& r) { return r.szColumn41; }
inline const char* SenderSound(const MagicTypeRecord& r) { return r.szColumn42; }
inline DWORD TargetDelay(const MagicTypeRecord& r) { return r.dwColumn43; }
inline const char* TargetEffect(const MagicTypeRecord& r) { return r.szColumn44; }
inline const char* TargetSound(const MagicTypeRecord& r) { return r.szColumn45; }
inline const char* GroundEffect(const MagicTypeRecord& r) { return r.szColumn46; }
inline const char* TraceEffect(const MagicTypeRecord& r) { return r.szColumn47; }
inline DWORD ScreenEffect(const MagicTypeRecord& r) { return r.dwColumn48; }
inline DWORD ActiveTime(const MagicTypeRecord& r) { return r.dwColumn50; }
inline DWORD EffectMask(const MagicTypeRecord& r) { return r.dwUseFlags; }       // 58, hexadecimal

// A name the data leaves empty means none, as "NULL" does.
inline bool IsNone(const char* psz) { return !psz || !psz[0] || std::strcmp(psz, "NULL") == 0; }

// Sorts whose hit plays the target's hurt animation.
inline bool IsHurtSort(DWORD s) { return s == 1 || s == 3 || s == 4 || s == 5 || s == 14 || s == 16; }

}  // namespace magicfx
