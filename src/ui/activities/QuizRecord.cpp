#include "ui/activities/QuizRecord.h"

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
    for (int i = 0; i < 256 && szValue[2 * i] && szValue[2 * i + 1]; ++i) {
        const char pair[3] = {szValue[2 * i], szValue[2 * i + 1], 0};
        pTable[i] = static_cast<BYTE>(std::strtoul(pair, nullptr, 16));
    }
}

const QuizKey& ReadKey() {
    QuizKey& key = Key();
    if (!key.bRead) {
        key = QuizKey();
        ReadTable("Question", key.aQuestion);
        ReadTable("Answer", key.aAnswer);
        key.nAnswerRotate = static_cast<int>(GetPrivateProfileIntA("QuizKey", "AnswerRotate", 0, "ini/QuizKey.ini")) & 7;
        key.bRead = true;
    }
    return key;
}

BYTE RotateLeft(BYTE v, int n) {
    n &= 7;
    return n == 0 ? v : static_cast<BYTE>((v << n) | (v >> (8 - n)));
}

}  // namespace

BYTE UnscrambleQuizQuestionByte(BYTE byValue, int nIndex) {
    const QuizKey& key = ReadKey();
    return static_cast<BYTE>(RotateLeft(byValue, nIndex % 8) ^ key.aQuestion[nIndex % 256]);
}

BYTE UnscrambleQuizAnswerByte(BYTE byValue, int nIndex) {
    const QuizKey& key = ReadKey();
    return static_cast<BYTE>(RotateLeft(byValue, key.nAnswerRotate) ^ key.aAnswer[nIndex % 256]);
}

void ReloadQuizKey() { Key().bRead = false; }
