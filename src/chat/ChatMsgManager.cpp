#include "chat/ChatMsgManager.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "chat/ChatRecordStore.h"
#include "platform/core/Clock.h"
#include "hero/Hero.h"
#include "map/LeaveMsg.h"
#include "social/LeaveMsgManager.h"

namespace {
constexpr DWORD kLeaveMsgChannel = 2110;
constexpr DWORD kNewsChannel = 2018;

// Every line but the news line goes into this week's chat history: notices
// (2005) and broadcasts (2011) as system records.
void RecordLine(const CChatLine& line) {
    if (line.dwChannel == kNewsChannel) return;
    ChatRecord record;
    record.nTime = static_cast<int>(platform::clock::Now());
    record.nChannel = static_cast<int>(line.dwChannel);
    record.strSender = line.strSender;
    record.strReceiver = line.strReceiver;
    record.strMsg = line.strText;
    const BOOL bSystem = line.dwChannel == 2005 || line.dwChannel == 2011;
    GetChatRecordStore()->AddRecord(&record, bSystem, 0);
}
}  // namespace

int CChatMsgManager::AddMsg(const char* pszText, int nChannel, unsigned int dwColor, short /*sFlags*/,
                            int /*nExtra*/, char /*cSpecial*/) {
    if (!pszText)
        return 0;
    TrimLines();
    m_vecLine.push_back(CChatLine{pszText, static_cast<DWORD>(nChannel), dwColor, "", ""});
    RecordLine(m_vecLine.back());
    return 1;
}

void CChatMsgManager::QueueMsgById(DWORD idText, DWORD dwChannel, DWORD dwColor) {
    std::lock_guard<std::mutex> lock(m_mutexQueued);
    m_vecQueuedMsg.push_back({idText, dwChannel, dwColor});
}

void CChatMsgManager::AddQueuedMsgs() {
    std::vector<QueuedMsg> vecMsg;
    {
        std::lock_guard<std::mutex> lock(m_mutexQueued);
        vecMsg.swap(m_vecQueuedMsg);
    }
    for (const QueuedMsg& msg : vecMsg) AddMsgById(msg.idText, msg.dwChannel, msg.dwColor, 0, 0, 0);
}

int CChatMsgManager::AddMsgById(int idText, int nChannel, unsigned int dwColor, short sFlags, int nExtra,
                                char cSpecial) {
    if (idText == 0)
        return 0;
    return AddMsg(GameText(static_cast<DWORD>(idText)), nChannel, dwColor, sFlags, nExtra, cSpecial);
}

int CChatMsgManager::AddMsgFormat(int nChannel, const char* pszFormat, std::initializer_list<GameTextArg> args) {
    if (!pszFormat) return 0;
    char szText[1024];
    if (!FormatGameText(szText, sizeof szText, pszFormat, args)) return 0;
    return AddMsg(szText, nChannel, 0xff0000, 0, 0, 0);
}

int CChatMsgManager::AddTalkMsg(const char* pszSender, const char* pszReceiver, const char* pszFormatId,
                                const char* pszText, unsigned int dwColor, short /*sFlags*/,
                                unsigned short usChannel, int /*nTimeOfDay*/, char /*cNoMerge*/) {
    if (!pszText || !IsTalkChannel(usChannel))
        return 0;
    TrimLines();
    m_vecLine.push_back(
        CChatLine{pszText, usChannel, dwColor, pszSender ? pszSender : "", pszReceiver ? pszReceiver : ""});
    RecordLine(m_vecLine.back());
    if (usChannel == kLeaveMsgChannel && pszSender && std::strcmp(pszSender, g_objHero.GetName()) != 0)
        KeepLeaveMsg(pszSender, pszText, pszFormatId);
    return 1;
}

void CChatMsgManager::KeepLeaveMsg(const char* pszSender, const char* pszWords, const char* pszStamp) {
    CLeaveMsg* pMsg = CreateLeaveMsg();
    if (!pMsg) return;
    pMsg->SetSender(pszSender);
    pMsg->SetText(pszWords);
    CLeaveMsgManager* pManager = GetLeaveMsgManager();
    pMsg->SetSenderKind(pManager->GetSenderKind(pszSender));
    // The time stamp: at most 8 digits from the fifth character of the stamp text.
    char szTime[9] = "";
    if (pszStamp && std::strlen(pszStamp) > 4) {
        std::strncpy(szTime, pszStamp + 4, sizeof szTime - 1);
        szTime[sizeof szTime - 1] = '\0';
    }
    pMsg->SetTime(static_cast<DWORD>(std::atoi(szTime)));
    pManager->AddMsg(pMsg);
}

CChatMsgManager g_objChatMsgManager;

void CChatMsgManager::SetShowLines(int nLines) {
    if (nLines < 0) nLines = 0;
    m_nShowLines = nLines < MAX_SHOW_LINES ? nLines : MAX_SHOW_LINES;
}

void CChatMsgManager::SetChatArea(int nKind, int nX, int nY, int nLineHeight, int nHeight) {
    if (nKind < 0 || nKind >= CHAT_AREA_KINDS) return;
    m_aArea[nKind] = CChatArea{nX, nY, nLineHeight, nHeight};
}

const CChatMsgManager::CChatArea* CChatMsgManager::GetChatArea(int nKind) const {
    return nKind >= 0 && nKind < CHAT_AREA_KINDS ? &m_aArea[nKind] : nullptr;
}

CChatMsgManager& GetChatMsgManager() { return g_objChatMsgManager; }

BOOL CChatMsgManager::IsTalkChannel(DWORD dwChannel) {
    return (dwChannel >= 2000 && dwChannel <= 2014) || dwChannel == 2016 || dwChannel == 2017 ||
           (dwChannel >= 2023 && dwChannel <= 2025) || dwChannel == 2110 || dwChannel == 2207;
}

void CChatMsgManager::AddIgnoreName(const char* pszName, int nValue) {
    constexpr DWORD kTextAlreadyIgnored = 20001;
    if (!pszName || !pszName[0]) return;
    for (const CIgnoreName& entry : m_vecIgnore) {
        if (entry.strName != pszName) continue;
        AddMsgById(kTextAlreadyIgnored, 2005, 0xff0000);
        return;
    }
    m_vecIgnore.push_back(CIgnoreName{pszName, nValue});
    if (m_vecIgnore.size() > MAX_IGNORE_NAMES) m_vecIgnore.erase(m_vecIgnore.begin());
}

void CChatMsgManager::RemoveIgnoreName(int nIndex) {
    if (nIndex >= 0 && nIndex < GetIgnoreAmount()) m_vecIgnore.erase(m_vecIgnore.begin() + nIndex);
}

void CChatMsgManager::RemoveTemporaryIgnoreNames() {
    m_vecIgnore.erase(std::remove_if(m_vecIgnore.begin(), m_vecIgnore.end(),
                                     [](const CIgnoreName& e) { return e.nValue != 0; }),
                      m_vecIgnore.end());
}

const char* CChatMsgManager::GetIgnoreName(int nIndex) const {
    return nIndex >= 0 && nIndex < GetIgnoreAmount() ? m_vecIgnore[static_cast<size_t>(nIndex)].strName.c_str()
                                                     : nullptr;
}

int CChatMsgManager::IsIgnored(const char* pszName) const {
    if (!pszName) return 1;
    for (const CIgnoreName& entry : m_vecIgnore)
        if (entry.strName == pszName) return 1;
    return 0;
}

DWORD CChatMsgManager::SwitchOf(DWORD dwChannel) {
    switch (dwChannel) {
    case 2000:
    case 2007: return 2007;
    case 2003:
    case 2023: return 2003;
    case 2001:
    case 2002:
    case 2004:
    case 2006:
    case 2009:
    case 2014: return dwChannel;
    default: return 0;
    }
}

BOOL CChatMsgManager::IsChannelShown(DWORD dwChannel) const {
    const DWORD dwSwitch = SwitchOf(dwChannel);
    return dwSwitch == 0 || m_setHidden.count(dwSwitch) == 0;
}

void CChatMsgManager::SetChannelShown(DWORD dwChannel, BOOL bShown) {
    const DWORD dwSwitch = SwitchOf(dwChannel);
    if (dwSwitch == 0) return;
    if (bShown)
        m_setHidden.erase(dwSwitch);
    else
        m_setHidden.insert(dwSwitch);
}

BOOL CChatMsgManager::AcceptPrivate(const char* pszSender) const {
    if (m_nPrivateMode != PRIVATE_FROM_FRIENDS) return TRUE;
    return pszSender && (g_objHero.GetFriendByName(pszSender, 0) || g_objHero.GetFriendByName(pszSender, 1));
}

const char* CChatMsgManager::FormatPipeText(const char* pszText) {
    static char s_szText[256];
    if (!pszText) return nullptr;
    s_szText[0] = 0;
    // Split at '|' outside GBK characters (a trail byte may be 0x7C), at
    // most three times; the last part is the rest.
    std::vector<std::string> parts(1);
    for (const char* p = pszText; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        std::string& part = parts.back();
        if (c >= 0x81 && c <= 0xFE && p[1]) {
            if (part.size() + 2 <= 255) part.append(p, 2);
            ++p;
        } else if (*p == '|' && parts.size() < 4) {
            parts.emplace_back();
        } else if (part.size() < 255) {
            part += *p;
        }
    }
    parts.resize(4);
    if (std::atoi(parts[0].c_str()) != 0)
        FormatGameText(s_szText, sizeof s_szText, GameText(143516),
                       {parts[2].c_str(), parts[3].c_str(), parts[1].c_str(), parts[0].c_str()});
    else
        FormatGameText(s_szText, sizeof s_szText, GameText(143510), {parts[3].c_str(), parts[2].c_str(), parts[1].c_str()});
    return s_szText;
}

void CChatMsgManager::TrimLines() {
    if (m_vecLine.size() >= MAX_KEPT_LINES)
        m_vecLine.erase(m_vecLine.begin(), m_vecLine.begin() + (m_vecLine.size() - MAX_KEPT_LINES + 1));
}
