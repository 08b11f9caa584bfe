// A picture sprite: an animation of the control animation file drawn at a
// screen point, with its own effects drawn at the same point of the map.
#pragma once

#include <string>

#include "platform/gfx/MyPos.h"
#include "role/GameEffectSet.h"

class CChatFaceItem {
public:
    CChatFaceItem() = default;
    CChatFaceItem(std::string strTitle, CMyPos pos) : m_strTitle(std::move(strTitle)), m_x(pos.x), m_y(pos.y) {}
    virtual ~CChatFaceItem() = default;

    void SetText(const char* pszTitle) { m_strTitle = pszTitle ? pszTitle : ""; }
    const std::string& GetTitle() const { return m_strTitle; }
    void SetPos(int x, int y) {
        m_x = x;
        m_y = y;
    }
    void GetPos(int& x, int& y) const {
        x = m_x;
        y = m_y;
    }
    CMyPos GetPos() const { return CMyPos{m_x, m_y}; }
    // Adds a named effect not yet held (an empty name adds nothing).
    void AddEffect(const char* pszName);
    CGameEffectSet& GetEffects() { return m_objEffect; }
    // The picture at the point, then the effects at the point's place on
    // the current map.
    void Show();

private:
    std::string m_strTitle;
    int m_x = 0;
    int m_y = 0;
    CGameEffectSet m_objEffect;
};
