/*
 * Builds chat messages to send and handles received ones according to their channel. A received
 * message is unpacked into a record, masked or link-formatted where its channel calls for it, and
 * offered first to the channels with their own handling; what they leave goes down the ordinary
 * line path. That path filters, adds warnings and face marks, informs the chat partner store, adds
 * the chat line and sets the speaker's bubble. The record is changed on the way, so the order of
 * these steps decides which text each receiver sees. Debug builds can also copy messages to a test
 * tool window.
 */
#include "messages/MsgTalk.h"

#include <strings.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/BaseFunc.h"
#include "base/DebugLog.h"
#include "base/GameTextFormat.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "base/StringPack.h"
#include "chat/ChatMsgManager.h"
#include "effects/SysMsgDisplay.h"
#include "hero/Hero.h"
#include "items/PromptQueue.h"
#include "messages/MsgAction.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"
#include "platform/core/Clock.h"
#include "platform/core/Shell.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/partners/ChaterInfoMgr.h"
#include "role/GamePlayerSet.h"
#include "role/GameUI.h"
#include "shell/ClientState.h"
#include "views/LoginAnswerList.h"
#include "social/Bulletin.h"
#include "map/LeaveMsg.h"
#include "social/LeaveMsgManager.h"
#include "views/ChatLinkMgr.h"
#ifndef NDEBUG
#include "platform/mfc/Wnd.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowAttributes.h"
#endif

namespace {

constexpr DWORD kTalkBubbleTime = 6000;
constexpr DWORD kTalkSystemChannel = 2005;
constexpr DWORD kTalkSystemColour = 0xFF0000;
// Also stands in for the face when a received message is too short to have that field.
constexpr int kTalkNoFace = -1;
constexpr size_t kTalkSysMsgLength = 125;

// SetTestTool() writes this in debug builds only, so with NDEBUG it stays FALSE and Create() skips
// the copy for the tool.
BOOL g_bTalkTestTool = FALSE;
#ifndef NDEBUG
DWORD g_dwTalkTestToolValue = 0;
#endif

// First byte of a two-byte GBK character. Callers also check that the next byte is not zero, so a
// lead byte at the very end does not carry them past the terminator.
bool TalkIsLead(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// Compares the prefix only, so a sender called "System01" also begins with "SYSTEM".
bool TalkBeginsNoCase(const char* pszText, const char* pszPrefix) {
    return strncasecmp(pszText, pszPrefix, std::strlen(pszPrefix)) == 0;
}

// Appends a text to a terminated buffer, cut without splitting a GBK character.
void TalkAppend(char* pszBuf, size_t nSize, const char* pszText) {
    const size_t nLen = std::strlen(pszBuf);
    // A full buffer takes nothing more: with size 4 and "@05" inside, 3 + 1 reaches 4 and the text
    // is left out.
    if (nLen + 1 >= nSize) return;
    SafeStrCopy(pszBuf + nLen, static_cast<int>(nSize - nLen), pszText);
}

// The words' letters for the web-address check: ASCII and full-width letters
// as lower-case ASCII, every other character as one byte that matches none.
std::string TalkFoldLetters(const char* pszWords) {
    std::string strFold;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(pszWords); *p; ++p) {
        if (TalkIsLead(*p) && p[1]) {
            const unsigned char t = p[1];
            // Full-width letters are 0xA3 followed by the ASCII code plus 0x80: 0xC1 less 0x80 is
            // 0x41, 'A', which is folded to 'a'.
            const bool bFullLetter = *p == 0xA3 && ((t >= 0xC1 && t <= 0xDA) || (t >= 0xE1 && t <= 0xFA));
            // The placeholder keeps the gap: a Chinese character between "c" and "om" leaves a
            // byte there, so the two do not join into "com".
            strFold += bFullLetter ? static_cast<char>(std::tolower(t - 0x80)) : '\x01';
            ++p;
            continue;
        }
        strFold += static_cast<char>(std::tolower(*p));
    }
    return strFold;
}

// The words without " ", ".", "_" and the full-width space, for the warning keywords.
std::string TalkWithoutSeparators(const char* pszWords) {
    std::string strOut;
    for (const char* p = pszWords; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (TalkIsLead(c) && p[1]) {
            // Two-byte characters are copied or dropped as a pair. A second byte may have the
            // value of "_", and testing it alone would tear the character apart.
            if (!(c == 0xA1 && static_cast<unsigned char>(p[1]) == 0xA1)) {
                strOut += p[0];
                strOut += p[1];
            }
            ++p;
            continue;
        }
        if (*p != ' ' && *p != '.' && *p != '_') strOut += *p;
    }
    return strOut;
}

// Every "/rank" followed by digits becomes the rank title of the hero's
// syndicate type, or "(unknow)"; the result stays inside the display text.
void TalkReplaceRanks(char* pszText, size_t nSize) {
    // Works on a copy, because the result is written back over the same buffer at the end.
    const std::string strText(pszText);
    std::string strOut;
    size_t nPos = 0;
    while (nPos < strText.size()) {
        const size_t nFound = strText.find("/rank", nPos);
        if (nFound == std::string::npos) break;
        size_t nDigit = nFound + 5;
        size_t nEnd = nDigit;
        while (nEnd < strText.size() && std::isdigit(static_cast<unsigned char>(strText[nEnd]))) ++nEnd;
        // "/rank" without digits is copied as it stands, and the search goes on behind it, so the
        // loop always moves forward.
        if (nEnd == nDigit) {
            strOut += strText.substr(nPos, nDigit - nPos);
            nPos = nDigit;
            continue;
        }
        strOut += strText.substr(nPos, nFound - nPos);
        // At most 9 digits are converted, which keeps the number within an int; the rest of a
        // longer run is still skipped. "/rank1000 left" becomes the title of rank 1000 followed by
        // " left".
        const int nRank = std::atoi(strText.substr(nDigit, std::min<size_t>(nEnd - nDigit, 9)).c_str());
        CSyndicateManager* pSyn = g_objHero.GetSynMgr();
        const char* pszTitle = QueryRankName(nRank, pSyn ? pSyn->GetSynType() : 0);
        strOut += pszTitle ? pszTitle : "(unknow)";
        nPos = nEnd;
    }
    if (nPos < strText.size()) strOut += strText.substr(nPos);
    SafeStrCopy(pszText, static_cast<int>(nSize), strOut.c_str());
}

// Packs the words under the key with index 0 and, if given, a number under index 1. Channel 2502
// sends both, 2505 only the words.
void TalkPostData(DWORD dwCmd, const char* pszWords, const DWORD* pdwExtra) {
    CMyData data;
    char szKey[32];
    std::snprintf(szKey, sizeof szKey, "%d_MY_DATA_INT_INDEX", 0);
    data[szKey].SetString(pszWords);
    if (pdwExtra) {
        std::snprintf(szKey, sizeof szKey, "%d_MY_DATA_INT_INDEX", 1);
        data[szKey].SetInt(static_cast<int>(*pdwExtra));
    }
    PostCmdData(dwCmd, data);
}

// A line is dropped if either its sender or its receiver is ignored, or if its channel is switched
// off. Channel 2001 must also pass the private check for the sender.
bool TalkPassesSettings(const CMsgTalk::Record& rec) {
    if (g_objChatMsgManager.IsIgnored(rec.szSender) || g_objChatMsgManager.IsIgnored(rec.szReceiver)) return false;
    if (!g_objChatMsgManager.GetChannelShow(static_cast<short>(rec.usChannel))) return false;
    return rec.usChannel != 2001 || g_objChatMsgManager.IsPrivateShown(rec.szSender);
}

int TalkBuildLine(const CMsgTalk::Record& rec, const char* pszText) {
    return g_objChatMsgManager.AddTalkMsg(rec.szSender, rec.szReceiver, rec.szEmotion, pszText, rec.dwColor,
                                          static_cast<short>(rec.usAttribute), rec.usChannel,
                                          static_cast<int>(rec.dwTime), 0);
}

// 2115: the server logs the hero out; the words say why.
void TalkForcedLogout(const CMsgTalk::Record& rec) {
    if (strcasecmp(rec.szWords, "ip") == 0) {
        IGameUI* pUI = GetGameUI();
        // On this channel the colour field is passed on as a login value, not used as a colour.
        pUI->SetLoginInfo(0, 0, rec.dwColor, 0, 0);
        // The panel's command goes first: the query's answer (1646) finds it shown.
        PostCmd(1649, 0);
        pUI->QueryIpInfo();
    } else if (strcasecmp(rec.szWords, "chgpwd") == 0) {
        PostCmd(1648, 0);
    } else if (strcasecmp(rec.szWords, "freeze") == 0) {
        PostCmd(1647, 0);
    } else {
        return;
    }
    g_nStatus = _STATUS_ERROR;
}

// 2013: a team line.
void TalkTeamLine(const CMsgTalk::Record& rec) {
    CPlayer* pSender = GetPlayerSet().GetPlayerByName(rec.szSender);
    const bool bMember = pSender && g_objHero.GetTeamMember(pSender->GetID()) != nullptr;
    // Shown only if the hero has status bit 66, has a profession from 130 to 139, or has the
    // sender in his team. A sender who is not in the player set cannot count as a member.
    if (!g_objHero.TestStatusBit(66) && g_objHero.GetProfession() / 10 != 13 && !bMember) return;
    if (!TalkPassesSettings(rec)) return;
    TalkBuildLine(rec, rec.szWords);
    // The bubble comes after the settings check, so a filtered line produces none.
    if (pSender) pSender->SetSpeechText(rec.szWords, kTalkBubbleTime, 1.0f);
}

// 2105: a web page. Only http and https addresses are opened.
void TalkOpenPage(const char* pszWords) {
    if (!platform::IsWebAddress(pszWords)) {
        // The log gets at most 63 bytes of the refused text.
        char szShown[64];
        SafeStrCopy(szShown, sizeof szShown, pszWords);
        LogMsg("talk page refused: %s", szShown);
        return;
    }
    ShellExecuteA(nullptr, "open", pszWords, nullptr, nullptr, 5);
}

// 2116: a complaint record or the values of the shown complaint.
void TalkComplaint(const CMsgTalk::Record& rec) {
    int nValue = 0;
    unsigned uValue2 = 0, uValue3 = 0;
    const bool bScanned = std::sscanf(rec.szWords, "%d %u %u", &nValue, &uValue2, &uValue3) == 3;
    // With an extra value of 2, action 9860 is sent even when the words do not hold three numbers;
    // the record is queued only if they do. Any other value shows the prompt at once.
    if (rec.dwExtra == 2) {
        CMsgAction msg;
        if (msg.Create(g_objHero.GetID(), 9860)) msg.Send();
        if (bScanned) GetPromptQueue()->AddPending(CPromptQueue::PendingPrompt{nValue, uValue2, uValue3});
    } else if (bScanned) {
        GetPromptQueue()->ShowPrompt(0, nValue, static_cast<int>(uValue2), static_cast<int>(uValue3), TRUE);
    }
    PostCmd(1905, 0);
}

// 2110: a leave-message arrived.
void TalkLeaveMessage(const CMsgTalk::Record& rec) {
    TalkBuildLine(rec, rec.szWords);
    // Sender and text for the partner store come from the newest stored leave-message, not from
    // this talk, which supplies only the receiver and the extra value. With nothing stored, only
    // the chat line appears.
    CLeaveMsg* pMsg = GetLeaveMsgManager()->GetLast();
    if (!pMsg) return;
    ChaterInfoMgrQuery()->OnTalk(pMsg->GetSender(), rec.szReceiver, pMsg->GetTextWithTime(), rec.dwExtra, 3);
    PostCmd(1600, 1);
}

// The channels with their own handling; false for the ordinary line path.
bool TalkReservedChannel(const CMsgTalk::Record& rec) {
    const char* pszWords = rec.szWords;
    switch (rec.usChannel) {
    case 2013: TalkTeamLine(rec); return true;
    case 2018: {
        // The receiver field carries a slot number counted from 1: "3" sets name and words at
        // index 2, while both commands get 3.
        const int nSlot = std::atoi(rec.szReceiver);
        g_objHero.SetNoticeName(nSlot - 1, rec.szSender);
        g_objHero.SetNoticeWords(nSlot - 1, pszWords);
        PostCmd(1249, static_cast<DWORD>(nSlot));
        PostCmd(1800, static_cast<DWORD>(nSlot));
        return true;
    }
    case 2020: {
        // One byte more than the limit, for the terminator; longer words are cut to 125 bytes.
        char szShown[kTalkSysMsgLength + 1];
        SafeStrCopy(szShown, sizeof szShown, pszWords);
        GetSysMsgDisplay()->SetMessage(szShown);
        return true;
    }
    case 2021: {
        const char* pszText = CChatMsgManager::FormatPipeText(pszWords);
        if (pszText && pszText[0])
            g_objChatMsgManager.AddMsg(pszText, kTalkSystemChannel, kTalkSystemColour, 0, 0, 0);
        return true;
    }
    case 2022: g_objChatMsgManager.AddMsg(pszWords, 2000, 0xFF0000FF, 16, 0, 0); return true;
    case 2026: {
        CMyData data;
        data["szWords"].SetString(pszWords);
        PostCmdData(4262, data);
        return true;
    }
    case 2100: g_objRegisterAnswer.PushText(pszWords); return true;
    case 2101: g_objLoginAnswer.AddText(pszWords, 0); return true;
    case 2102: return true;
    case 2104: {
        // The hero's own name resolves to g_objHero directly, without a search in the player set.
        CPlayer* pRole = std::strcmp(rec.szSender, g_objHero.GetName()) == 0
                             ? &g_objHero
                             : GetPlayerSet().GetPlayerByName(rec.szSender);
        if (pRole) pRole->SetTimedText(pszWords, -1);
        return true;
    }
    case 2105: TalkOpenPage(pszWords); return true;
    case 2108:
        // 2108 starts a new report: it clears the old one and falls through to 2109, which adds
        // its line to what is there.
        if (CSyndicateManager* pSyn = g_objHero.GetSynMgr()) pSyn->ClearWarReport();
        [[fallthrough]];
    case 2109:
        if (CSyndicateManager* pSyn = g_objHero.GetSynMgr()) pSyn->AddWarReport(pszWords);
        PostCmd(1059, 0);
        return true;
    case 2110: TalkLeaveMessage(rec); return true;
    case 2111:
    case 2114:
        if (CSyndicateManager* pSyn = g_objHero.GetSynMgr()) pSyn->SetSynNotice(pszWords);
        return true;
    case 2112:
        PostCmd(1086, 0);
        g_objHero.FormatName(pszWords);
        return true;
    case 2113: {
        // The two tables belong together by position: "c" is third and shows text 100160. A new
        // code needs an entry in both.
        static const char* const s_codes[] = {"a", "b", "c", "d", "e"};
        static const DWORD s_texts[] = {100162, 100161, 100160, 100176, 100177};
        for (size_t i = 0; i < sizeof s_codes / sizeof s_codes[0]; ++i) {
            if (std::strcmp(pszWords, s_codes[i]) == 0) {
                g_objChatMsgManager.AddMsgById(s_texts[i], kTalkSystemChannel, kTalkSystemColour);
                break;
            }
        }
        return true;
    }
    case 2116: TalkComplaint(rec); return true;
    case 2130: g_objHero.SetFamilyBulletin(pszWords); return true;
    case 2201:
    case 2202:
    case 2203:
    case 2204:
    case 2205: GetBulletin()->SetBulletinText(pszWords); return true;
    case 2501:
        // Same handling as 2112, but the command carries 1 instead of 0.
        PostCmd(1086, 1);
        g_objHero.FormatName(pszWords);
        return true;
    case 2502: TalkPostData(4037, pszWords, &rec.dwExtra); return true;
    case 2505: TalkPostData(4119, pszWords, nullptr); return true;
    default: return false;
    }
}

// The first warning record whose keyword stands in the words adds its note.
void TalkAddWarning(CMsgTalk::Record& rec) {
    IRoleData* pData = RoleDataQuery();
    if (!pData) return;
    // The search runs on a copy without separators, so "a.b c" matches the keyword "abc", while
    // the note is added to the words as sent.
    const std::string strPlain = TalkWithoutSeparators(rec.szWords);
    const int nAmount = pData->GetWarningAmount();
    for (int i = 0; i < nAmount; ++i) {
        const platform::data::CWarningInfo* pWarning = pData->GetWarning(i);
        // An empty keyword would be found in every text, so such records are passed over.
        if (!pWarning || pWarning->strKeyword.empty()) continue;
        if (strPlain.find(pWarning->strKeyword) == std::string::npos) continue;
        TalkAppend(rec.szWords, sizeof rec.szWords, "^");
        TalkAppend(rec.szWords, sizeof rec.szWords, ">");
        TalkAppend(rec.szWords, sizeof rec.szWords, pWarning->strNote.c_str());
        // Only the first match counts, so the order of the records decides which note appears.
        return;
    }
}

// Takes a line through address check, settings, warning, partner store, chat line and bubble, in
// that order. Returning early at one step also skips all later ones.
void TalkOrdinaryLine(CMsgTalk::Record& rec) {
    const bool bLink = std::strstr(rec.szWords, "HYLINK") != nullptr;
    const WORD usChannel = rec.usChannel;
    if (usChannel == 2017 || usChannel == 2007) {
        IGameDataSet* pSet = GameDataSetQuery();
        const char* pszLanguage = pSet ? pSet->GetLanguage() : nullptr;
        // The address check is waived only when the data set's language is "English"; an unknown
        // language is checked. A hit posts 9998 and drops the line.
        if (!(pszLanguage && std::strcmp(pszLanguage, "English") == 0) && TalkHasWebAddress(rec.szWords)) {
            PostCmd(1227, 9998);
            return;
        }
    }
    // Posted before the settings are checked, so it goes out even if the line is then hidden.
    if (usChannel == 2017) PostCmd(1227, 9999);
    if (!TalkPassesSettings(rec)) return;

    bool bPartner = false;
    if (!TalkBeginsNoCase(rec.szSender, "SYSTEM")) {
        if (strncasecmp(rec.szReceiver, g_objHero.GetName(), 16) == 0) {
            g_objHero.AddPrivateTalker(rec.szSender, 0);
            // Has to run before szShow is copied below, or the note would be missing from the chat
            // line. Only lines addressed to the hero get one.
            TalkAddWarning(rec);
        }
        bPartner = true;
    }

    char szShow[CMsgTalk::SHOW_TEXT];
    // Face mark and rank titles go into this copy only; the bubble below is made from rec.szWords
    // and shows neither.
    SafeStrCopy(szShow, sizeof szShow, rec.szWords);
    char szFace[4] = {};
    if (rec.nFace != kTalkNoFace) {
        // Face 5 gives "@05": three characters and the terminator fill the buffer exactly.
        std::snprintf(szFace, sizeof szFace, "@%02d", rec.nFace);
        TalkAppend(szShow, sizeof szShow, szFace);
    }

    // The kind for the partner store; -1 means it is not told. Channels 2001 and 2003 count only
    // for senders other than SYSTEM, 2024 and 2025 for any sender.
    int nKind = -1;
    if (bPartner && usChannel == 2001) nKind = 0;
    if (bPartner && usChannel == 2003) nKind = 1;
    if (usChannel == 2024) nKind = 5;
    if (usChannel == 2025) nKind = 4;
    if (nKind >= 0) {
        char szText[256];
        // A line with a link is handed over as the fixed text 143369 instead of its link markup.
        if (bLink) {
            SafeStrCopy(szText, sizeof szText, GameText(143369));
        } else {
            SafeStrCopy(szText, sizeof szText, szFace);
            TalkAppend(szText, sizeof szText, szShow);
        }
        ChaterInfoMgrQuery()->OnTalk(rec.szSender, rec.szReceiver, szText, rec.dwExtra, nKind);
        PostCmd(1600, 0);
    }

    // Runs after the partner store was told, so that store gets "/rank" and its digits while the
    // chat line shows the title.
    if ((usChannel == 2004 && TalkBeginsNoCase(rec.szSender, "SYSTEM")) || usChannel == 2011 || usChannel == 2005)
        TalkReplaceRanks(szShow, sizeof szShow);

    TalkBuildLine(rec, szShow);

    CPlayer* pSpeaker = GetPlayerSet().GetPlayerByName(rec.szSender);
    // No bubble for a speaker who is not in the player set, for a line with a link, or for channel
    // 2017.
    if (!pSpeaker || bLink || usChannel == 2017) return;
    const char* pszPlain = GetChatLinkMgr()->LinkTextToPlain(rec.szWords);
    if (!pszPlain || !pszPlain[0]) return;
    // Every attached player that is found shows the same bubble as the speaker.
    for (int i = 0; i < pSpeaker->GetAttachedCount(); ++i)
        if (CPlayer* pAttached = GetPlayerSet().GetPlayer(pSpeaker->GetAttachedId(i), TRUE))
            pAttached->SetSpeechText(pszPlain, kTalkBubbleTime, 1.0f);
    pSpeaker->SetSpeechText(pszPlain, kTalkBubbleTime, 1.0f);
}

}  // namespace

BOOL TalkHasWebAddress(const char* pszWords) {
    if (!pszWords) return FALSE;
    // Folding first lets one lower-case search per ending cover capitals and full-width letters
    // alike.
    const std::string strFold = TalkFoldLetters(pszWords);
    return strFold.find("com") != std::string::npos || strFold.find("net") != std::string::npos ||
           strFold.find("cn") != std::string::npos;
}

// Has an effect in debug builds only; with NDEBUG both arguments are ignored.
void CMsgTalk::SetTestTool(BOOL bOn, DWORD dwValue) {
#ifndef NDEBUG
    g_bTalkTestTool = bOn;
    g_dwTalkTestToolValue = dwValue;
#else
    (void)bOn;
    (void)dwValue;
#endif
}

BOOL CMsgTalk::IsTestToolOn() { return g_bTalkTestTool; }

void CMsgTalk::ForwardToTestTool(const Record& rec, DWORD dwDirection) const {
#ifndef NDEBUG
    // Without the switch or an open tool window nothing is sent.
    if (!g_bTalkTestTool) return;
    HWND hTool = FindWindowA("#32770", "Glimmerdox");
    if (!hTool) return;
    char record[TOOL_RECORD_SIZE] = {};
    msgbuild::PutDword(record, g_objHero.GetID());
    // Copies message bytes 4 to 23 in one piece, from the colour to the extra value, so m_bufMsg
    // must hold its fixed fields before this is called. The tool's own value, the direction and
    // the strings follow from 24 on.
    std::memcpy(record + 4, m_bufMsg + 4, 20);
    msgbuild::PutDword(record + 24, g_dwTalkTestToolValue);
    msgbuild::PutDword(record + 28, dwDirection);
    msgbuild::PutBounded(record + 32, MAX_NAME, rec.szSender);
    msgbuild::PutBounded(record + 48, MAX_NAME, rec.szReceiver);
    msgbuild::PutBounded(record + 64, MAX_NAME, rec.szEmotion);
    msgbuild::PutBounded(record + 80, MAX_WORDS, rec.szWords);
    COPYDATASTRUCT copy{};
    copy.dwData = TOOL_COPY_ID;
    copy.cbData = TOOL_RECORD_SIZE;
    copy.lpData = record;
    // SendMessageA returns only after the window has handled the message, which is why a local
    // buffer can be handed over.
    SendMessageA(hTool, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy));
#else
    (void)rec;
    (void)dwDirection;
#endif
}

BOOL CMsgTalk::Create(const char* pszSender, const char* pszReceiver, const char* pszWords, const char* pszEmotion,
                      DWORD dwColor, WORD usAttribute, WORD usChannel, int nFace) {
    // All lengths are checked before Init(), so a refused call leaves the earlier message in the
    // buffer untouched. The emotion may be null and is then packed as an empty string.
    if (!pszSender || std::strlen(pszSender) > MAX_NAME) return FALSE;
    if (!pszReceiver || std::strlen(pszReceiver) > MAX_NAME) return FALSE;
    if (!pszWords || std::strlen(pszWords) > MAX_WORDS) return FALSE;
    if (pszEmotion && std::strlen(pszEmotion) > MAX_NAME) return FALSE;
    // Channels 2000 to 2017 take single lines only; other channels may contain line breaks.
    if (usChannel >= 2000 && usChannel <= 2017 && std::strchr(pszWords, '\n')) return FALSE;
    Init();
    msgbuild::PutDword(m_bufMsg + 4, dwColor);
    msgbuild::PutWord(m_bufMsg + 8, usAttribute);
    msgbuild::PutWord(m_bufMsg + 10, usChannel);
    const std::tm now = platform::clock::LocalNow();
    // The time is one number made of hour and minute: 14:05 becomes 1405.
    msgbuild::PutDword(m_bufMsg + 12, static_cast<DWORD>(now.tm_hour * 100 + now.tm_min));
    msgbuild::PutDword(m_bufMsg + 16, static_cast<DWORD>(nFace));
    CStringPack pack;
    // The 3 bytes held back match the 3 added to the length in the header below, so a full pack
    // still fits the buffer.
    pack.SetBuffer(m_bufMsg + FIXED_SIZE, MSG_BUF_SIZE - FIXED_SIZE - 3);
    const BOOL bAll = pack.AddString(pszSender) && pack.AddString(pszReceiver) &&
                      pack.AddString(pszEmotion ? pszEmotion : "") && pack.AddString(pszWords);
    // Process() reads the strings by position, so a message missing one of the four is useless.
    // Init() runs again and no header is written.
    if (!bAll) {
        Init();
        return FALSE;
    }
    msgbuild::PutHeader(m_bufMsg, FIXED_SIZE + 3 + pack.GetSize(), MSG_TYPE);
    if (g_bTalkTestTool) {
        Record rec{};
        SafeStrCopy(rec.szSender, sizeof rec.szSender, pszSender);
        SafeStrCopy(rec.szReceiver, sizeof rec.szReceiver, pszReceiver);
        SafeStrCopy(rec.szEmotion, sizeof rec.szEmotion, pszEmotion ? pszEmotion : "");
        SafeStrCopy(rec.szWords, sizeof rec.szWords, pszWords);
        // Direction 1 marks a message built here; Process() passes 0 for a received one.
        ForwardToTestTool(rec, 1);
    }
    return TRUE;
}

void CMsgTalk::Process(void*) {
    const CMsgReader reader(*this);
    Record rec{};
    rec.dwColor = reader.U32(4);
    rec.usAttribute = reader.U16(8);
    rec.usChannel = reader.U16(10);
    rec.dwTime = reader.U32(12);
    rec.nFace = reader.Has(16, 4) ? reader.I32(16) : kTalkNoFace;
    rec.dwExtra = reader.U32(20);
    reader.GetString(FIXED_SIZE, 0, rec.szSender, sizeof rec.szSender);
    reader.GetString(FIXED_SIZE, 1, rec.szReceiver, sizeof rec.szReceiver);
    reader.GetString(FIXED_SIZE, 2, rec.szEmotion, sizeof rec.szEmotion);
    reader.GetString(FIXED_SIZE, 3, rec.szWords, sizeof rec.szWords);
    // Words from the pack may hold zero bytes: everything after the first is not read.

    const WORD usChannel = rec.usChannel;
    // Masking comes first, so link formatting, warnings and every channel handler work on the
    // masked words. These four channels keep their words as received.
    if (usChannel != 2005 && usChannel != 2011 && usChannel != 2112 && usChannel != 2207)
        GetGameUI()->MaskBannedWords(rec.szWords);
    if (usChannel == 2017 || usChannel == 2000) {
        // Without a result the words stay as they are.
        if (const char* pszLinked = GetChatLinkMgr()->FormatLinkText(rec.szWords))
            SafeStrCopy(rec.szWords, sizeof rec.szWords, pszLinked);
    }
    // Leaves before the test tool is served, so a forced logout is not forwarded.
    if (usChannel == 2115) {
        TalkForcedLogout(rec);
        return;
    }
    // Channel 2000 is handled as 2007 from here on. The buffer is changed along with the record
    // because ForwardToTestTool() copies the channel from the buffer; the local usChannel keeps
    // the received value.
    if (usChannel == 2000) {
        rec.usChannel = 2007;
        msgbuild::PutWord(m_bufMsg + 10, 2007);
    }
    ForwardToTestTool(rec, 0);
    if (!TalkReservedChannel(rec)) TalkOrdinaryLine(rec);
}
