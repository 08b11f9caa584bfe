/*
 * Builds quiz messages and turns received ones into calls on the quiz manager and posted commands.
 * The action byte at 14 decides how the rest is read: actions 2 and 15 carry two raw blocks from
 * 16 on, whose lengths stand at 10 and 12, while others read a string pack at the same offset or
 * just the head. Questions and countdowns are queued as timed steps; texts and scores are set
 * directly, often after clearing the old texts.
 */
#include "messages/MsgQuiz.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/DebugLog.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"
#include "network/MsgScramble.h"
#include "platform/core/Clock.h"
#include "views/QuizManager.h"

namespace {

constexpr unsigned kBlockAt = 16;

using CText = CQuizManager::CText;

// Up to three numbers of at most 63 characters each, separated by spaces.
void ReadQuestionNumbers(const std::string& strClear, int (&nNumber)[3]) {
    // "7 20 1" gives 7, 20 and 1. With fewer words the remaining entries keep the caller's values,
    // so the caller zeroes them first.
    size_t nPos = 0;
    for (int i = 0; i < 3; ++i) {
        while (nPos < strClear.size() && strClear[nPos] == ' ') ++nPos;
        if (nPos >= strClear.size()) return;
        const size_t nEnd = std::min(strClear.find(' ', nPos), strClear.size());
        const std::string word = strClear.substr(nPos, std::min<size_t>(nEnd - nPos, 63));
        nNumber[i] = std::atoi(word.c_str());
        // Moves on from the word's real end, not from the 63-character cut, so the tail of an
        // overlong word isn't taken for the next number.
        nPos = nEnd;
    }
}

// A timed question: the two blocks after the head, both present and inside
// the packet; FALSE (noted) otherwise.
BOOL QueueQuestion(const CMsgReader& reader, bool bScrambled) {
    const unsigned nLen1 = reader.U16(10), nLen2 = reader.U16(12);
    if (nLen1 == 0 || nLen2 == 0) return FALSE;
    // The sum of two 16-bit lengths can't overflow here, and one check covers both blocks because
    // they lie back to back.
    if (!reader.Has(kBlockAt, nLen1 + nLen2)) {
        LogMsg("MsgQuiz: question blocks of %u and %u bytes beyond the packet", nLen1, nLen2);
        return FALSE;
    }
    std::string strBlock1(nLen1, '\0');
    reader.Bytes(kBlockAt, nLen1, &strBlock1[0]);
    std::string strBlock2(nLen2, '\0');
    reader.Bytes(kBlockAt + nLen1, nLen2, &strBlock2[0]);
    // Has to come before the copy into strRaw, which ends at the first NUL and is parsed as clear
    // text below. The second block is never scrambled.
    if (bScrambled) DescrambleQuizBlock(&strBlock1[0], nLen1);
    CQuizManager::CRecord record{};
    record.idQuestion = reader.U32(4);
    record.strRaw = strBlock1.c_str();
    record.strText = strBlock2;
    // An unscrambled question has no numbers parsed and keeps 30000; a scrambled one takes its
    // second number times 1000, so "7 20 1" lasts 20000.
    int nDuration = 30000;
    if (bScrambled) {
        ReadQuestionNumbers(record.strRaw, record.nNumber);
        nDuration = record.nNumber[1] * 1000;
    }
    GetQuizManager()->PushStep(&record, bScrambled ? 3 : 6, nDuration, timeGetTime());
    return TRUE;
}

}  // namespace

BOOL CMsgQuiz::Create(int nAction, int nValue, DWORD idQuestion, int nFlag) {
    std::memset(m_bufMsg, 0, MSG_BUF_SIZE);
    msgbuild::PutDword(m_bufMsg + 4, idQuestion);
    msgbuild::PutWord(m_bufMsg + 8, static_cast<WORD>(nValue));
    m_bufMsg[14] = static_cast<char>(nAction);
    m_bufMsg[15] = static_cast<char>(nFlag);
    // The 16-byte head plus four zero bytes; the zero at 16 is the pack's count, so a reader finds
    // no strings.
    msgbuild::PutHeader(m_bufMsg, 19 + 1, MSG_TYPE);
    return TRUE;
}

BOOL CMsgQuiz::CreateQuestion(DWORD idQuestion, const char* pszNumbers, const std::string& strTextBlock) {
    if (!pszNumbers) return FALSE;
    const size_t nLen1 = std::strlen(pszNumbers), nLen2 = strTextBlock.size();
    // Checked before the buffer is touched, so a refused question leaves the previous contents in
    // place.
    if (nLen1 == 0 || nLen2 == 0 || kBlockAt + nLen1 + nLen2 > MSG_BUF_SIZE) return FALSE;
    std::memset(m_bufMsg, 0, MSG_BUF_SIZE);
    msgbuild::PutDword(m_bufMsg + 4, idQuestion);
    msgbuild::PutWord(m_bufMsg + 10, static_cast<WORD>(nLen1));
    msgbuild::PutWord(m_bufMsg + 12, static_cast<WORD>(nLen2));
    m_bufMsg[14] = 2;
    std::memcpy(m_bufMsg + kBlockAt, pszNumbers, nLen1);
    // Scrambled in place after the copy and over the first block alone, matching what
    // QueueQuestion undoes for action 2.
    ScrambleQuizBlock(m_bufMsg + kBlockAt, static_cast<unsigned>(nLen1));
    std::memcpy(m_bufMsg + kBlockAt + nLen1, strTextBlock.data(), nLen2);
    msgbuild::PutHeader(m_bufMsg, static_cast<unsigned>(kBlockAt + nLen1 + nLen2), MSG_TYPE);
    return TRUE;
}

void CMsgQuiz::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    CQuizManager* pMgr = GetQuizManager();
    const DWORD idQuestion = reader.U32(4);
    const int nValue = reader.U16(8);
    // Empty when the pack has no first string; the scans below then match nothing and the zeroed
    // numbers stay. For actions 2 and 15 these bytes are raw blocks and s0 goes unused.
    const std::string s0 = reader.GetString(PACK_AT, 0);
    switch (reader.U8(14)) {
        case 1: {
            char szWord[256] = {};
            CText text{2, "", {}};
            // The word ends at the first white space, and the width 255 leaves room for the
            // terminator in szWord.
            std::sscanf(s0.c_str(), "%255s %d %d", szWord, &text.nNumber[0], &text.nNumber[1]);
            text.strText = szWord;
            pMgr->ClearText(-1);
            pMgr->SetText(text, 0);
            break;
        }
        case 2: QueueQuestion(reader, true); break;
        case 4:
        case 5:
        case 6: {
            const BYTE ucAction = reader.U8(14);
            CText text{0, "", {static_cast<int>(idQuestion), 0, 0}};
            std::sscanf(s0.c_str(), "%d %d", &text.nNumber[1], &text.nNumber[2]);
            pMgr->ClearText(0);
            pMgr->SetText(text, 0);
            // Action 6 sets the score with flag 1 and posts nothing; 4 and 5 use flag 0 and post 2
            // or 3.
            pMgr->SetScore(static_cast<int>(idQuestion), ucAction == 6 ? 1 : 0);
            if (ucAction != 6) PostCmd(1429, ucAction == 4 ? 2 : 3);
            break;
        }
        case 7:
        case 13:
            pMgr->ClearText(1);
            for (unsigned i = 0; i < reader.GetStrAmount(PACK_AT); ++i) {
                char szText[256] = {};
                CText text{1, "", {}};
                const std::string s = reader.GetString(PACK_AT, i);
                // An entry must give a word and three numbers, or it is skipped without ending the
                // loop. The third number is also the index handed to SetText: "abc 10 20 3" goes
                // to index 3.
                if (std::sscanf(s.c_str(), "%255s %d %d %d", szText, &text.nNumber[0], &text.nNumber[1],
                                &text.nNumber[2]) != 4)
                    continue;
                text.strText = szText;
                pMgr->SetText(text, text.nNumber[2]);
            }
            break;
        case 8:
            LogMsg("MSGQUIZ_END");
            PostCmd(1428, 2);
            break;
        case 9: {
            int n[3] = {};
            if (std::sscanf(s0.c_str(), "%d %d %d", &n[0], &n[1], &n[2]) != 3) break;
            char szText[512] = {};
            if (!FormatGameText(szText, sizeof(szText), GameText(129333), {n[0], n[1], n[2]})) break;
            g_objHero.FormatName(szText);
            PostCmd(1086, 0);
            break;
        }
        case 11: {
            int n[3] = {};
            // One number is enough, as the step's length uses just the first: 5 gives 5000. The
            // others stay 0 when absent.
            if (std::sscanf(s0.c_str(), "%d %d %d", &n[0], &n[1], &n[2]) < 1) break;
            pMgr->PushStep(n, 4, n[0] * 1000, timeGetTime());
            break;
        }
        case 12: pMgr->SetText({0, "", {static_cast<int>(idQuestion), nValue, reader.U8(15)}}, 0); break;
        case 14:
            pMgr->ClearText(-1);
            // Takes the whole string, spaces included, unlike action 1, which keeps its first
            // word.
            pMgr->SetText({2, s0, {static_cast<int>(idQuestion), nValue, 1}}, 0);
            break;
        case 15: QueueQuestion(reader, false); break;
        case 17:
            // The id field serves as a selector here: 0 passes on a result by nValue, 1 answers
            // according to free room in package 0, and other ids do nothing.
            if (idQuestion == 0) {
                if (nValue == 1 || nValue == 2) {
                    PostCmd(1465, 1);
                    PostCmd(1466, 3);
                } else if (nValue == 3) {
                    PostCmd(1466, 4);
                }
            } else if (idQuestion == 1) {
                const bool bRoom = CHero::GetPackageCapacity(0) - g_objHero.GetPackageAmount(0) > 0;
                PostCmd(1465, bRoom ? 2 : 3);
                PostCmd(1466, 2);
            }
            break;
        case 18: PostCmd(1466, 5); break;
        default: break;  // 3, 10, 16 and above 18
    }
}
