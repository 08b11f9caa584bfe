/*
 * Turns quiz text blocks into records and back, and decodes their scrambled texts byte by byte.
 * ReadQuizTextBlock only splits a block and copies the bytes as they are; the unscramble functions
 * decode a byte when asked, and QuizSearchWord uses them to find one word. All the coding draws on
 * one key object, filled from the ini file on first use and kept until ReloadQuizKey marks it
 * stale.
 */
#include "ui/activities/QuizRecord.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/core/Profile.h"

namespace {

struct QuizKey {
    BYTE aQuestion[256] = {};
    BYTE aAnswer[256] = {};
    int nAnswerRotate = 0;
    bool bRead = false;
};

QuizKey& Key() {
    static QuizKey key;
    return key;
}

// 512 hexadecimal digits; a missing or short value leaves zeros.
void ReadTable(const char* pszKey, BYTE* pTable) {
    char szValue[600] = {};
    GetPrivateProfileStringA("QuizKey", pszKey, "", szValue, sizeof szValue, "ini/QuizKey.ini");
    // Stops at the first missing digit of a pair, so an odd last digit is ignored. The 600-byte
    // buffer leaves room for the 512 digits and their terminator.
    for (int i = 0; i < 256 && szValue[2 * i] && szValue[2 * i + 1]; ++i) {
        const char pair[3] = {szValue[2 * i], szValue[2 * i + 1], 0};
        pTable[i] = static_cast<BYTE>(std::strtoul(pair, nullptr, 16));
    }
}

const QuizKey& ReadKey() {
    QuizKey& key = Key();
    if (!key.bRead) {
        // Resets the tables first, so that after a reload a shorter value leaves zeros and not
        // bytes of the previous key.
        key = QuizKey();
        ReadTable("Question", key.aQuestion);
        ReadTable("Answer", key.aAnswer);
        key.nAnswerRotate = static_cast<int>(GetPrivateProfileIntA("QuizKey", "AnswerRotate", 0, "ini/QuizKey.ini")) & 7;
        key.bRead = true;
    }
    return key;
}

// The cast drops the bits shifted past the eighth: 0x81 rotated by 1 gives 0x102 | 0x01, kept as
// 0x03.
BYTE RotateLeft(BYTE v, int n) {
    n &= 7;
    return n == 0 ? v : static_cast<BYTE>((v << n) | (v >> (8 - n)));
}

// A right turn by 3 is a left turn by 5; for n = 0 the 8 passed on is masked back to 0.
BYTE RotateRight(BYTE v, int n) { return RotateLeft(v, 8 - (n & 7)); }

}  // namespace

// The rotation follows the byte's position and repeats every eight bytes. It must come before the
// XOR, as the exact reverse of MakeQuizTextBlock. The index must not be negative, because it
// selects a table entry.
BYTE UnscrambleQuizQuestionByte(BYTE byValue, int nIndex) {
    const QuizKey& key = ReadKey();
    return static_cast<BYTE>(RotateLeft(byValue, nIndex % 8) ^ key.aQuestion[nIndex % 256]);
}

BYTE UnscrambleQuizAnswerByte(BYTE byValue, int nIndex) {
    const QuizKey& key = ReadKey();
    return static_cast<BYTE>(RotateLeft(byValue, key.nAnswerRotate) ^ key.aAnswer[nIndex % 256]);
}

void ReloadQuizKey() { Key().bRead = false; }

BOOL ReadQuizTextBlock(const std::string& strBlock, int nQuestion, QuizRecord& out) {
    if (strBlock.size() < 2) return FALSE;
    // Without the cast to BYTE a length of 200 could be read as -56 where char is signed.
    const size_t nQuestionLength = static_cast<BYTE>(strBlock[1]);
    if (2 + nQuestionLength > strBlock.size()) return FALSE;
    const size_t nAnswersLength = strBlock.size() - 2 - nQuestionLength;
    // At most 255 bytes per part keeps a terminating zero in the 256-byte buffers.
    if (nQuestionLength > 255 || nAnswersLength > 255) return FALSE;
    // Reset only after every check has passed, so a refused block leaves the caller's record
    // untouched.
    out = QuizRecord();
    out.nKind = static_cast<BYTE>(strBlock[0]);
    out.nQuestion = nQuestion;
    std::memcpy(out.szQuestion, strBlock.data() + 2, nQuestionLength);
    out.nQuestionLength = static_cast<int>(nQuestionLength);
    std::memcpy(out.szAnswers, strBlock.data() + 2 + nQuestionLength, nAnswersLength);
    out.nAnswersLength = static_cast<int>(nAnswersLength);
    return TRUE;
}

std::string MakeQuizTextBlock(int nKind, const std::string& strQuestion, const std::string& strAnswers) {
    const QuizKey& key = ReadKey();
    // Longer texts are cut, as the question's length has a single byte and the reader refuses
    // parts over 255.
    const std::string strQ = strQuestion.substr(0, 255), strA = strAnswers.substr(0, 255);
    std::string out;
    out += static_cast<char>(nKind);
    out += static_cast<char>(strQ.size());
    for (size_t i = 0; i < strQ.size(); ++i)
        out += static_cast<char>(RotateRight(static_cast<BYTE>(strQ[i] ^ key.aQuestion[i % 256]), static_cast<int>(i % 8)));
    for (size_t i = 0; i < strA.size(); ++i)
        out += static_cast<char>(RotateRight(static_cast<BYTE>(strA[i] ^ key.aAnswer[i % 256]), key.nAnswerRotate));
    return out;
}

std::string QuizSearchWord(const QuizRecord& record) {
    const int nLength = std::min(std::max(record.nQuestionLength, 0), 255);
    std::string strClear;
    for (int i = 0; i < nLength; ++i) {
        const BYTE b = UnscrambleQuizQuestionByte(static_cast<BYTE>(record.szQuestion[i]), i);
        if (b == 0) break;
        strClear += static_cast<char>(b);
    }
    // Skipping three spaces reaches the fourth field: in "who is the king" the position goes 0, 4,
    // 7, 11 and the result is "king". Two spaces in a row count as an empty field between them.
    const int nField = record.nKind == 0 ? 3 : 0;
    size_t nPos = 0;
    for (int seen = 0; seen < nField; ++seen) {
        nPos = strClear.find(' ', nPos);
        if (nPos == std::string::npos) return "";
        ++nPos;
    }
    // When no space follows, the length wraps to a huge count and substr takes the rest of the
    // text.
    return strClear.substr(nPos, strClear.find(' ', nPos) - nPos);
}
