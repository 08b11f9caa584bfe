/*
 * Keeps the settings locally and sends them as a whole: a setter stores its value first, then Send
 * packs four numbers and both texts into one string action. To change several with one message,
 * pass FALSE until the last setter.
 */
#include "views/ActionEffectSettings.h"

#include <cstdio>

#include "messages/MsgStringAction.h"

// The numbers go out as stored, without the 99 and 199 offsets, and values 1 and 2 are not
// included. If Create fails nothing is sent, yet the stored settings stay changed.
void CActionEffectSettings::Send(BOOL bSend) {
    if (!bSend) return;
    char szValues[64];
    std::snprintf(szValues, sizeof szValues, "%d %d %d %d", m_nAction1, m_nEffect1, m_nAction2, m_nEffect2);
    CMsgStringAction msg;
    if (msg.Create(STRACT_EFFECT_SETTINGS, szValues, m_strText1.c_str(), m_strText2.c_str())) msg.Send();
}

void CActionEffectSettings::SetAction1(int nValue, BOOL bSend) {
    m_nAction1 = nValue;
    Send(bSend);
}

void CActionEffectSettings::SetEffect1(int nValue, BOOL bSend) {
    m_nEffect1 = nValue;
    Send(bSend);
}

void CActionEffectSettings::SetAction2(int nValue, BOOL bSend) {
    m_nAction2 = nValue;
    Send(bSend);
}

void CActionEffectSettings::SetEffect2(int nValue, BOOL bSend) {
    m_nEffect2 = nValue;
    Send(bSend);
}

// Null becomes an empty text, because a std::string must not be assigned a null pointer.
void CActionEffectSettings::SetText1(const char* pszText, BOOL bSend) {
    m_strText1 = pszText ? pszText : "";
    Send(bSend);
}

void CActionEffectSettings::SetText2(const char* pszText, BOOL bSend) {
    m_strText2 = pszText ? pszText : "";
    Send(bSend);
}
