// The hero's arrival and departure shows: the keys of the show actions
// (kind 1) and show effects (kind 2) it owns, the four shows chosen (arrival action and effect,
// departure action and effect, in the order they are sent) and the greeting
// and farewell words. The server's action keys are 99 and its effect keys
// 199 higher than stored; 0 means none.
#pragma once

#include <deque>
#include <string>

#include "platform/core/Types.h"

class CHeroComeGoSetting {
public:
    // Sends the choice (string action 404) when bSend is set.
    void SendSetting(BOOL bSend);
    // Each stores its value and calls SendSetting with the flag.
    void SetAction1(int nValue, BOOL bSend);
    void SetEffect1(int nValue, BOOL bSend);
    void SetAction2(int nValue, BOOL bSend);
    void SetEffect2(int nValue, BOOL bSend);
    void SetText1(const char* pszText, BOOL bSend);
    void SetText2(const char* pszText, BOOL bSend);

    int GetAction1() const { return m_nAction1; }
    int GetEffect1() const { return m_nEffect1; }
    int GetAction2() const { return m_nAction2; }
    int GetEffect2() const { return m_nEffect2; }
    const char* GetText1() const { return m_strText1.c_str(); }
    const char* GetText2() const { return m_strText2.c_str(); }

    // The owned keys, each at most once.
    BOOL HasAction(DWORD dwKey) const;
    BOOL HasEffect(DWORD dwKey) const;
    void AddAction(DWORD dwKey) { AddKey(m_deqAction, dwKey); }
    void AddEffect(DWORD dwKey) { AddKey(m_deqEffect, dwKey); }
    void RemoveAction(DWORD dwKey) { RemoveKey(m_deqAction, dwKey); }
    void RemoveEffect(DWORD dwKey) { RemoveKey(m_deqEffect, dwKey); }
    // Bit n set owns key n + 1, bit n clear drops it (n = 0..31).
    void SetActionMask(DWORD dwMask) { ApplyMask(m_deqAction, dwMask); }
    void SetEffectMask(DWORD dwMask) { ApplyMask(m_deqEffect, dwMask); }
    const std::deque<DWORD>& GetOwnedActions() const { return m_deqAction; }
    const std::deque<DWORD>& GetOwnedEffects() const { return m_deqEffect; }

    // Back to the state of a new hero.
    void Reset() { *this = CHeroComeGoSetting(); }

private:
    static void AddKey(std::deque<DWORD>& deq, DWORD dwKey);
    static void RemoveKey(std::deque<DWORD>& deq, DWORD dwKey);
    static void ApplyMask(std::deque<DWORD>& deq, DWORD dwMask);

    std::deque<DWORD> m_deqEffect;
    std::deque<DWORD> m_deqAction;
    int m_nAction1 = 0;
    int m_nEffect1 = 0;
    int m_nAction2 = 0;
    int m_nEffect2 = 0;
    std::string m_strText1;
    std::string m_strText2;
};
