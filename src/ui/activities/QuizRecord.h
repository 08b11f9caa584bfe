// One quiz question as the quiz window hands it to the framework rich static:
// its texts stay scrambled as the server sent them; a byte is unscrambled only
// while it is drawn. The two unscrambling tables and the answers' rotation
// come from "ini/QuizKey.ini" (shared with the test server).
#pragma once

#include "platform/core/Types.h"

struct QuizRecord {
    int nKind = 0;        // 0: the question is the fourth field of its text
    int nQuestion = 0;    // the question number
    char szQuestion[256] = {};
    int nQuestionLength = 0;
    char szAnswers[256] = {};
    int nAnswersLength = 0;
};

// The clear byte at index i of a question text / of an answers text.
BYTE UnscrambleQuizQuestionByte(BYTE byValue, int nIndex);
BYTE UnscrambleQuizAnswerByte(BYTE byValue, int nIndex);
// Reads the key file again (the tables are kept once read).
void ReloadQuizKey();
