// Talk lines: hyperlinks, merging, effects, leave messages, held private
// lines and bulletins; the link payloads and the hovered link.
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <strings.h>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "chat/ChatRecordStore.h"
#include "hero/Hero.h"
#include "map/LeaveMsg.h"
#include "platform/core/Clock.h"
#include "platform/data/DataLibraries.h"
#include "platform/data/GameDataSet.h"
#include "shell/NewsTicker.h"
#include "social/LeaveMsgManager.h"
#include "views/ChatLinkMgr.h"

namespace {

constexpr int kTalkLeaveMsgChannel = 2110;
constexpr int kTalkBulletinChannel = 2017;
// At most nBytes of the text, never ending inside a GBK pair.
std::string CutText(const char* pszText, size_t nBytes) {
    std::string str;
    for (const char* p = pszText; *p && str.size() < nBytes; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        // A byte from 0x81 to 0xFE with another byte after it is taken as a pair and copied whole
        // or not at all: two pairs cut to 3 bytes give 2 bytes. A lead byte at the very end of the
        // text is copied alone.
        if (c >= 0x81 && c <= 0xFE && p[1]) {
            if (str.size() + 2 > nBytes) break;
            str.append(p, 2);
            ++p;
        } else {
            str += *p;
        }
    }
    return str;
}

// The action line's text with its first "%s" the sender and its second the
// receiver, every other byte as it is.
std::string FillActionText(const char* pszText, const char* pszSender, const char* pszReceiver) {
    std::string str;
    int nFilled = 0;
    for (const char* p = pszText; *p; ++p) {
        // The text is scanned, not given to printf, so a "%d" or a third "%s" typed by a player
        // stays plain text. The scan cannot hit the middle of a GBK character, as '%' is below the
        // range of second bytes.
        if (p[0] == '%' && p[1] == 's' && nFilled < 2) {
            str += nFilled++ == 0 ? pszSender : pszReceiver;
            ++p;
        } else {
            str += *p;
        }
    }
    return CutText(str.c_str(), 511);
}

std::string LowerCase(const std::string& str) {
    std::string strLower = str;
    // The cast keeps bytes above 0x7F from reaching tolower as negative values, which is
    // undefined. The result is for searching only, since a second GBK byte that looks like a
    // capital letter is changed too.
    for (char& c : strLower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return strLower;
}

}  // namespace

int CChatMsgManager::IsTalkLineMerged(const char* pszSender, const char* pszReceiver, const char* pszText,
                                      int nChannel, BOOL bSuffix) {
    // Looks through the visible lines for one this text repeats and flashes it, so the caller adds
    // no new line. With bSuffix the last three bytes are the effect mark and its last two the
    // number: in a text of 8 bytes the id is read from byte 6 and the first 5 bytes are compared,
    // because stored lines have lost the mark. The text must then have at least 3 bytes, or the
    // unsigned nText - 3 wraps.
    const size_t nText = std::strlen(pszText);
    const int nEffectId = bSuffix ? std::atoi(pszText + nText - 2) : 0;
    const size_t nCompare = bSuffix ? nText - 3 : nText;
    for (int nRow = 0; nRow < m_nVisibleLines; ++nRow) {
        CChatLine* pLine = GetVisibleLine(nRow);
        if (!pLine || pLine->HasEffect() != bSuffix) continue;
        bool bSame;
        if (nChannel == 2000) {
            bSame = pLine->strText == pszText;
        } else {
            bSame = (!bSuffix || pLine->GetEffectId() == nEffectId) &&
                    pLine->strText.compare(0, nCompare, pszText, nCompare) == 0 && pLine->strText.size() >= nCompare &&
                    pLine->strReceiver == pszReceiver && pLine->strSender == pszSender &&
                    pLine->dwChannel == static_cast<DWORD>(nChannel);
        }
        if (bSame) {
            Flash(*pLine);
            return 1;
        }
    }
    return 0;
}

int CChatMsgManager::AddTalkMsg(const char* pszSender, const char* pszReceiver, const char* pszFormatId,
                                const char* pszText, unsigned int dwColor, short sFlags, unsigned short usChannel,
                                int nTimeOfDay, char cNoMerge) {
    // Checks the input, rewrites links, merges repeats, then builds one CChatLine. From there each
    // path must hand pLine on exactly once: to DeleteLine, m_dqPending, m_dqBulletin or StoreLine.
    // The result is 0 for a refused line and for the hero's own leave message, and 1 when the line
    // was merged, held, kept or stored. The receiver may be empty but not null.
    if (!pszSender || !pszSender[0] || std::strlen(pszSender) > 16) return 0;
    if (!pszText || std::strlen(pszText) > 256) return 0;
    if (!pszReceiver || std::strlen(pszReceiver) > 16) return 0;
    if (pszFormatId && std::strlen(pszFormatId) > 16) return 0;
    if (!IsTalkChannel(usChannel)) return 0;
    const int nChannel = usChannel;

    // A hyperlink becomes link item 3 of its payload's index.
    char szText[768];
    SafeStrCopy(szText, sizeof szText, pszText);
    if (const char* pszLink = std::strstr(pszText, "HYLINK=")) {
        const std::string strPrefix = CutText(std::string(pszText, pszLink).c_str(), 99);
        std::string strPayload = CutText(pszLink + 7, 254);
        // The key the news share scrambles its payloads with.
        const BYTE ucKey = CNewsTicker::ShareLinkKey();
        for (size_t i = 0; i < strPayload.size(); ++i) {
            // XOR with the same byte undoes the scrambling. A byte equal to the key turns into 0,
            // and the payload ends just before it.
            strPayload[i] = static_cast<char>(static_cast<BYTE>(strPayload[i]) ^ ucKey);
            if (strPayload[i] == 0) {
                strPayload.resize(i);
                break;
            }
        }
        m_vecLinkPayload.push_back(strPayload);
        // The index written into the line is the one GetLinkPayload takes, so entries must keep
        // their place in the vector: removing one would make the links of older lines point to the
        // wrong payload.
        const int nIndex = static_cast<int>(m_vecLinkPayload.size()) - 1;
        if (!FormatGameText(szText, sizeof szText, GameText(143361), {3, nIndex, strPrefix.c_str()})) szText[0] = 0;
    }
    if (nChannel == 2013 && !g_objHero.TestStatusBit(66)) return 0;
    // Tested on szText, after the link was rewritten, because that is the text SetEffect and the
    // merge check work on.
    const BOOL bSuffix = HasEffectSuffix(szText);

    if (nChannel == 2005) {
        if (MergeNotice(szText)) return 1;
    } else if (!cNoMerge && nChannel != 2011 && nChannel != kTalkBulletinChannel &&
               IsTalkLineMerged(pszSender, pszReceiver, szText, nChannel, bSuffix)) {
        return 1;
    }

    CChatLine* pLine = new (std::nothrow) CChatLine;
    if (!pLine) return 0;
    // The three-byte mark is cut once SetEffect has taken it, before the text goes into the line,
    // so neither the display text nor the record contains it.
    if (pLine->SetEffect(szText) == 1) szText[std::strlen(szText) - 3] = 0;
    if (nChannel == 2002) {
        pLine->strText = FillActionText(szText, pszSender, pszReceiver);
    } else {
        const char* pszConverted = GetChatLinkMgr()->FormatLinkText(szText);
        pLine->strText = CutText(pszConverted ? pszConverted : szText, 511);
    }
    pLine->SetSender(pszSender);
    pLine->SetReceiver(std::strcmp(pszReceiver, "ALLUSERS") == 0 ? GameText(100026) : pszReceiver);
    if (pszFormatId) pLine->SetFormatId(pszFormatId);
    unsigned int dwLineColor = dwColor;
    GetChannelColor(static_cast<short>(nChannel), &dwLineColor);
    // Channel 2011 keeps the colour the caller gave; for the others GetChannelColor has the last
    // word.
    if (nChannel == 2011) dwLineColor = dwColor;
    pLine->dwColor = dwLineColor;
    pLine->usFlags = static_cast<WORD>(sFlags);
    pLine->dwChannel = static_cast<DWORD>(nChannel);
    pLine->nTimeOfDay = nTimeOfDay;
    pLine->dwCreateTick = timeGetTime();

    // Recorded before the "^>" split and before a leave message is deleted, so the history gets
    // the whole text. Bulletins are left out.
    if (nChannel != kTalkBulletinChannel) RecordLine(*pLine);

    if (nChannel == kTalkLeaveMsgChannel) {
        const bool bFromHero = IsHeroName(pszSender);
        if (!bFromHero) KeepLeaveMsg(pszSender, pLine->strText.c_str(), pszFormatId);
        DeleteLine(pLine);
        return bFromHero ? 0 : 1;
    }

    if (!IsSystemName(pszSender) && IsHeroName(pLine->strReceiver.c_str())) {
        // Splits a line addressed to the hero at the first "^>": "hello^>world" gives the text
        // "hello" and the second text "world". The tail is copied before the resize cuts it off.
        const size_t nCaret = pLine->strText.find("^>");
        if (nCaret != std::string::npos) {
            pLine->strSecondText = pLine->strText.substr(nCaret + 2);
            pLine->strText.resize(nCaret);
        }
        // While private lines are held, the line goes to m_dqPending and into no list;
        // ReleasePending later sends it through here again.
        if (g_objHero.m_ucHoldPrivate) {
            m_dqPending.push_back(pLine);
            return 1;
        }
    }

    if (cNoMerge && nChannel == 2006 && g_objHero.GetSynInfo().idSyn == 0) pLine->strSecondText = GameText(129034);

    if (nChannel == kTalkBulletinChannel) {
        // The bulletin in front is dropped before the new one is added, so the queue does not grow
        // with each bulletin.
        if (!m_dqBulletin.empty()) {
            DeleteLine(m_dqBulletin.front());
            m_dqBulletin.pop_front();
        }
        if (!IsGameLanguage("English")) {
            const std::string strLower = LowerCase(CutText(pLine->strText.c_str(), 255));
            if (strLower.find("http") != std::string::npos || strLower.find("com") != std::string::npos ||
                strLower.find("net") != std::string::npos)
                pLine->strSecondText = GameText(129203);
        }
        // On this channel the format id carries the bulletin's number as decimal text;
        // SetBulletinText finds the line by it. Without a format id the number is 0.
        pLine->nBulletinId = pszFormatId ? std::atoi(pszFormatId) : 0;
        m_dqBulletin.push_back(pLine);
        m_nLastBulletinId = pLine->nBulletinId;
        m_strLastBulletinSender = pLine->strSender;
        CHero::BroadcastRecord record;
        record.idBroadcast = static_cast<DWORD>(pLine->nBulletinId);
        record.strSender = pLine->strSender;
        // The hero's lists take the words as sent, through the second converter.
        const char* pszWords = GetChatLinkMgrEx()->FormatLinkText(szText);
        record.strWords = pszWords ? pszWords : pLine->strText;
        g_objHero.PushBroadcastAll(record);
        if (IsHeroName(pszSender)) g_objHero.PushBroadcastMine(record);
        return 1;
    }

    // Channel 2001 is list 0, 2002 list 1 and so on up to 2014 in list 13. The exceptions share
    // lists: 2000 and 2207 go with 2007 in list 6, 2006 goes with 2009 in list 8, and 2023 to 2025
    // go to list 14.
    int nList = nChannel - 2001;
    if (nChannel == 2000 || nChannel == 2207) nList = 6;
    if (nChannel == 2006) nList = 8;
    if (nChannel >= 2023 && nChannel <= 2025) nList = 14;
    if (nList < 0 || nList >= LIST_AMOUNT) {
        // 2016 lines are recorded but kept in no list.
        DeleteLine(pLine);
        return 1;
    }
    StoreLine(pLine, nList);
    return 1;
}

void CChatMsgManager::ReleasePending(int nIndex) {
    if (nIndex < 0 || nIndex >= GetPendingAmount()) return;
    CChatLine* pLine = m_dqPending[static_cast<size_t>(nIndex)];
    // Taken out of the queue before AddTalkMsg runs, because that call can append to the same
    // queue: if private lines are still held, the line goes to the back as a new object.
    m_dqPending.erase(m_dqPending.begin() + nIndex);
    std::string strText = pLine->strText;
    // The two halves are joined again so that AddTalkMsg can split them as it did the first time.
    // The cut to 256 bytes below matters, as AddTalkMsg refuses a longer text.
    if (!pLine->strSecondText.empty()) strText += "^>" + pLine->strSecondText;
    AddTalkMsg(pLine->strSender.c_str(), pLine->strReceiver.c_str(),
               pLine->strFormatId.empty() ? nullptr : pLine->strFormatId.c_str(), CutText(strText.c_str(), 256).c_str(),
               pLine->dwColor, static_cast<short>(pLine->usFlags), static_cast<unsigned short>(pLine->dwChannel),
               pLine->nTimeOfDay, 0);
    // Deleted last, since the sender, receiver and format id passed above point into this line.
    DeleteLine(pLine);
}

int CChatMsgManager::HasPendingFrom(const char* pszName) const {
    // An empty name asks a different question: whether the leave message manager has anything of
    // class 1. The held lines are not looked at then.
    if (!pszName || !pszName[0]) return GetLeaveMsgManager()->HasClass(1);
    return CountPendingFrom(pszName) > 0;
}

int CChatMsgManager::CountPendingFrom(const char* pszName) const {
    if (!pszName) return 0;
    int nCount = 0;
    for (const CChatLine* pLine : m_dqPending) nCount += pLine->strSender == pszName;
    return nCount;
}

void CChatMsgManager::RemovePending(int nIndex) {
    if (nIndex < 0 || nIndex >= GetPendingAmount()) return;
    // The queue holds plain pointers, so erasing an entry frees nothing; the line must be deleted
    // while the queue can still name it.
    DeleteLine(m_dqPending[static_cast<size_t>(nIndex)]);
    m_dqPending.erase(m_dqPending.begin() + nIndex);
}

void CChatMsgManager::ClearPending() {
    for (CChatLine* pLine : m_dqPending) DeleteLine(pLine);
    m_dqPending.clear();
}

const CChatLine* CChatMsgManager::GetPending(int nIndex) const {
    return nIndex >= 0 && nIndex < GetPendingAmount() ? m_dqPending[static_cast<size_t>(nIndex)] : nullptr;
}

const char* CChatMsgManager::GetLinkPayload(int nIndex) const {
    // The pointer leads into m_vecLinkPayload, and the next line with a link can move the vector's
    // strings. Copy the text if it must outlast that.
    return nIndex >= 0 && nIndex < GetLinkPayloadAmount() ? m_vecLinkPayload[static_cast<size_t>(nIndex)].c_str()
                                                          : nullptr;
}

void CChatMsgManager::SetHoveredLink(const CChatLinkRecord* pLink) {
    m_bHoveredLink = pLink != nullptr;
    // A copy is kept, so the caller's record may go away. A null link clears only the flag and
    // leaves the old record in place, so the flag has to be tested before the record is read.
    if (pLink) m_hoveredLink = *pLink;
}

void CChatMsgManager::SetBulletinText(int nBulletinId, const char* pszText) {
    if (!pszText) return;
    for (CChatLine* pLine : m_dqBulletin) {
        if (pLine->nBulletinId != nBulletinId) continue;
        // Changes the first bulletin with this number and posts the command only then; an unknown
        // number changes nothing. The copies already given to the hero's broadcast lists keep
        // their old words.
        pLine->strText = CutText(pszText, 511);
        PostCmd(1227, 9999);
        return;
    }
}

void CChatMsgManager::KeepLeaveMsg(const char* pszSender, const char* pszWords, const char* pszStamp) {
    CLeaveMsg* pMsg = CreateLeaveMsg();
    if (!pMsg) return;
    pMsg->SetSender(pszSender);
    pMsg->SetText(pszWords);
    CLeaveMsgManager* pManager = GetLeaveMsgManager();
    pMsg->SetSenderKind(pManager->GetRelationClass(pszSender));
    // The time stamp: at most 8 digits from the fifth character of the stamp text.
    char szTime[9] = "";
    // The stamp is the line's format id. "123456789012" gives "56789012" and so the number
    // 56789012; a missing stamp or one of four characters or fewer gives 0. Eight digits always
    // fit an int.
    if (pszStamp && std::strlen(pszStamp) > 4) {
        std::strncpy(szTime, pszStamp + 4, sizeof szTime - 1);
        szTime[sizeof szTime - 1] = '\0';
    }
    pMsg->SetTime(static_cast<DWORD>(std::atoi(szTime)));
    pManager->Add(pMsg);
}

BOOL CChatMsgManager::IsTalkChannel(DWORD dwChannel) {
    // AddTalkMsg refuses a channel that is not listed here, 2015 among them. A new channel needs
    // an entry here and a list in the mapping at the end of AddTalkMsg, or its lines are deleted
    // there.
    return (dwChannel >= 2000 && dwChannel <= 2014) || dwChannel == 2016 || dwChannel == 2017 ||
           (dwChannel >= 2023 && dwChannel <= 2025) || dwChannel == 2110 || dwChannel == 2207;
}
