// Small look-ups of client settings behind one object: chat colours and the
// monster tool-tip offsets of "ini/GameSetUp.ini", the big-face pictures, the
// text of a counsellor effect value and the recommendation texts that fit the
// hero. Nothing is kept: every call reads its source.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"

namespace platform::data {
class IDataAni;
}

class CGameSetUp {
public:
    CGameSetUp() = default;
    virtual ~CGameSetUp() = default;
    CGameSetUp(const CGameSetUp&) = delete;
    CGameSetUp& operator=(const CGameSetUp&) = delete;

    // Reads the title table and the come-and-go shows, and runs the animation
    // manager's loading step.
    virtual void LoadData();
    virtual void Clear();
    virtual void Reload();
    // A hexadecimal colour of section "ChannelColor"; 0 when missing or not hexadecimal.
    virtual unsigned GetChannelColor(const char* szKey);
    // The same from section "Chat_SetUpDefaultColor".
    virtual unsigned GetDefaultColor(const char* szKey);
    // The texts of every entry that fits the hero, then the texts always
    // added. FALSE, the list untouched, when there are no entries at all.
    virtual BOOL GetRecommendList(std::vector<std::string>& vecText);
    // The text shown for an effect value. Valid until the next call.
    virtual const char* GetEffectText(int nValue, unsigned nKind, unsigned char byFlag);
    // The picture of "ani/BigFace.Ani" titled with the id; null when absent.
    virtual platform::data::IDataAni* GetBigFaceAni(int nId, int nExigence);
    // A decimal pixel offset of section "MonsterTip_Offset"; 0 when missing.
    virtual int GetMonsterTipOffset(const char* szKey);
};

// The one object, created on first use (null when memory runs out).
CGameSetUp* GetGameSetUp();
// Deletes the object; the next GetGameSetUp makes a new one.
void DestroyGameSetUp();
