// The hero's action-and-light-effect settings (dialog 740): two values, two
// actions with their effects and two texts. The server's action values are 99
// and its effect values 199 higher than stored; 0 means none.
#pragma once

#include <string>

#include "platform/core/Types.h"

class CActionEffectSettings {
public:
    // Sends the settings (string action 404) when bSend is set.
    void Send(BOOL bSend);
    void SetValue1(int nValue) { m_nValue1 = nValue; }
    void SetValue2(int nValue) { m_nValue2 = nValue; }
    // Each stores its value and calls Send with the flag.
    void SetAction1(int nValue, BOOL bSend);
    void SetEffect1(int nValue, BOOL bSend);
    void SetAction2(int nValue, BOOL bSend);
    void SetEffect2(int nValue, BOOL bSend);
    void SetText1(const char* pszText, BOOL bSend);
    void SetText2(const char* pszText, BOOL bSend);

    int GetValue1() const { return m_nValue1; }
    int GetValue2() const { return m_nValue2; }
    int GetAction1() const { return m_nAction1; }
    int GetEffect1() const { return m_nEffect1; }
    int GetAction2() const { return m_nAction2; }
    int GetEffect2() const { return m_nEffect2; }
    const char* GetText1() const { return m_strText1.c_str(); }
    const char* GetText2() const { return m_strText2.c_str(); }

private:
    int m_nValue1 = 0;
    int m_nValue2 = 0;
    int m_nAction1 = 0;
    int m_nEffect1 = 0;
    int m_nAction2 = 0;
    int m_nEffect2 = 0;
    std::string m_strText1;
    std::string m_strText2;
};
