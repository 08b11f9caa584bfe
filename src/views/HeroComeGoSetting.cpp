/*
 * Holds the chosen shows, the two texts and the owned keys, and sends the choice to the server.
 * Each message carries all six settings, so a caller changing several can pass bSend as FALSE
 * until the last one.
 */
#include "views/HeroComeGoSetting.h"

#include <algorithm>
#include <cstdio>

#include "messages/MsgStringAction.h"

void CHeroComeGoSetting::SendSetting(BOOL bSend) {
    if (!bSend) return;
    char szValues[64];
    // The order is fixed: action and effect of the first show, then of the second. Four ints take
    // at most 47 characters, so they fit.
    std::snprintf(szValues, sizeof szValues, "%d %d %d %d", m_nAction1, m_nEffect1, m_nAction2, m_nEffect2);
    CMsgStringAction msg;
    if (msg.Create(STRACT_EFFECT_SETTINGS, szValues, m_strText1.c_str(), m_strText2.c_str())) msg.Send();
}

void CHeroComeGoSetting::SetAction1(int nValue, BOOL bSend) {
    m_nAction1 = nValue;
    SendSetting(bSend);
}

void CHeroComeGoSetting::SetEffect1(int nValue, BOOL bSend) {
    m_nEffect1 = nValue;
    SendSetting(bSend);
}

void CHeroComeGoSetting::SetAction2(int nValue, BOOL bSend) {
    m_nAction2 = nValue;
    SendSetting(bSend);
}

void CHeroComeGoSetting::SetEffect2(int nValue, BOOL bSend) {
    m_nEffect2 = nValue;
    SendSetting(bSend);
}

void CHeroComeGoSetting::SetText1(const char* pszText, BOOL bSend) {
    // Null is stored as empty text, since a std::string cannot be assigned a null pointer.
    m_strText1 = pszText ? pszText : "";
    SendSetting(bSend);
}

void CHeroComeGoSetting::SetText2(const char* pszText, BOOL bSend) {
    m_strText2 = pszText ? pszText : "";
    SendSetting(bSend);
}

BOOL CHeroComeGoSetting::HasAction(DWORD dwKey) const {
    return std::find(m_deqAction.begin(), m_deqAction.end(), dwKey) != m_deqAction.end() ? TRUE : FALSE;
}

BOOL CHeroComeGoSetting::HasEffect(DWORD dwKey) const {
    return std::find(m_deqEffect.begin(), m_deqEffect.end(), dwKey) != m_deqEffect.end() ? TRUE : FALSE;
}

void CHeroComeGoSetting::AddKey(std::deque<DWORD>& deq, DWORD dwKey) {
    if (std::find(deq.begin(), deq.end(), dwKey) == deq.end()) deq.push_back(dwKey);
}

void CHeroComeGoSetting::RemoveKey(std::deque<DWORD>& deq, DWORD dwKey) {
    auto it = std::find(deq.begin(), deq.end(), dwKey);
    if (it != deq.end()) deq.erase(it);
}

void CHeroComeGoSetting::ApplyMask(std::deque<DWORD>& deq, DWORD dwMask) {
    // Mask 5 owns keys 1 and 3 and drops 2 and 4 to 32. Keys outside 1 to 32 are untouched, and
    // keys already owned keep their place.
    for (DWORD n = 0; n < 32; ++n) {
        if (dwMask & (1u << n))
            AddKey(deq, n + 1);
        else
            RemoveKey(deq, n + 1);
    }
}
