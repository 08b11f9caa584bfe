// The chip pile of the betting dialogs: chips are small pictures placed near
// the control's centre, counted by title; enough small chips of a kind turn
// into larger ones. A looping effect shows while hovered or told to blink.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "chat/ChatFaceItem.h"
#include "gui/KvImage.h"
#include "role/GameEffectSet.h"

class CKvChipPile : public CKvImage {
public:
    struct ExchangeRule {
        int nUnit;
        std::string strLarger;
    };

    void SetBlinkEffectName(const char* pszName) { m_strBlinkEffect = pszName ? pszName : ""; }
    void SetHoverEffectName(const char* pszName) { m_strHoverEffect = pszName ? pszName : ""; }
    void SetChipEffectName(const char* pszName) { m_strChipEffect = pszName ? pszName : ""; }
    const char* GetChipEffectName() const { return m_strChipEffect.c_str(); }
    void SetBlinkEnabled(BOOL bOn) { m_bBlinkEnabled = bOn; }
    BOOL IsBlinkEnabled() const { return m_bBlinkEnabled; }
    void SetSecondValue(int nValue) { m_nSecondValue = nValue; }
    // Setting one clears the other and restarts the effect.
    void SetHoverEffect(BOOL bOn);
    void SetBlinkEffect(BOOL bOn);

    void RegisterKind(const char* pszTitle, int nUnit, const char* pszLarger);
    // n chips near the centre (up to 4 pixels right and down); nothing for an
    // empty title or a negative n.
    void AddChips(const char* pszTitle, int nAmount);
    void PushChip(std::unique_ptr<CChatFaceItem> pChip);
    void RemoveChips(const char* pszTitle, int nAmount);
    // Every whole unit of the title's chips becomes one larger chip.
    void Exchange(const std::string& strTitle);
    CChatFaceItem* TopChip() const { return m_vecChip.empty() ? nullptr : m_vecChip.back().get(); }
    // Deletes the last chip; the counts stay.
    void PopChip();
    void ClearChips();
    BOOL HasChips() const { return m_vecChip.empty() ? FALSE : TRUE; }
    int ChipCount() const { return static_cast<int>(m_vecChip.size()); }
    int CountOf(const std::string& strTitle) const;
    void SetAllChipEffects(const char* pszName);

    void ShowImage() override;

private:
    std::string m_strHoverEffect;
    std::string m_strBlinkEffect;
    std::string m_strChipEffect;
    BOOL m_bBlinkEnabled = FALSE;
    int m_nSecondValue = 0;
    BOOL m_bHover = FALSE;
    BOOL m_bBlink = FALSE;
    CGameEffectSet m_objEffect;
    std::vector<std::unique_ptr<CChatFaceItem>> m_vecChip;
    std::map<std::string, int> m_mapCount;
    std::map<std::string, ExchangeRule> m_mapKind;
    int m_nExchangeDepth = 0;
};
