// One quiz question as the quiz window hands it to the framework rich static:
// its texts stay scrambled as the server sent them; a byte is unscrambled only
// while it is drawn. The two unscrambling tables and the answers' rotation
// come from "ini/QuizKey.ini" (shared with the test server).
#pragma once

#include <string>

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

// A question's text block as the server sends it: the kind byte, the length
// of the question bytes, the question bytes, then the answers' bytes (the four
// answers separated by spaces), both scrambled. FALSE for a block that does
// not hold them (too short, a length past the end, a part over 255 bytes).
BOOL ReadQuizTextBlock(const std::string& strBlock, int nQuestion, QuizRecord& out);
// The block of a clear question and answers (the server's side, and tests).
std::string MakeQuizTextBlock(int nKind, const std::string& strQuestion, const std::string& strAnswers);
// The field of a record's question text the search buttons look up: its
// first word, its fourth when the kind is 0, unscrambled; "" when none.
std::string QuizSearchWord(const QuizRecord& record);
