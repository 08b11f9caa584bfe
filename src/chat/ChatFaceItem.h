// One picture item of a chat face line or a chip pile: a picture title of the
// control animation file, a position and its own named effects.
#pragma once

#include <string>

#include "platform/gfx/MyPos.h"
#include "role/GameEffectSet.h"

class CChatFaceItem {
public:
    CChatFaceItem(std::string strTitle, CMyPos pos) : m_strTitle(std::move(strTitle)), m_pos(pos) {}
    const std::string& GetTitle() const { return m_strTitle; }
    CMyPos GetPos() const { return m_pos; }
    CGameEffectSet& GetEffects() { return m_objEffect; }

private:
    std::string m_strTitle;
    CMyPos m_pos;
    CGameEffectSet m_objEffect;
};
