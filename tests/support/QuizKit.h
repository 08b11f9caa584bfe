// The server's timed quiz question, for the quiz strip's tests, its gallery
// row and its benchmark.
#pragma once

#include <string>

#include "network/MsgScramble.h"
#include "tests/support/Packet.h"
#include "ui/activities/QuizRecord.h"

namespace testkit {

// A timed question (1021 action 2): the number, the seconds and the question
// count scrambled in the first block, the kind and the texts in the second.
inline std::string QuizQuestion(DWORD idQuestion, int nNumber, int nSeconds, int nCount, int nKind,
                                const std::string& strQuestion, const std::string& strAnswers) {
    std::string block1 = std::to_string(nNumber) + " " + std::to_string(nSeconds) + " " + std::to_string(nCount);
    ScrambleQuizBlock(&block1[0], static_cast<unsigned>(block1.size()));
    const std::string block2 = MakeQuizTextBlock(nKind, strQuestion, strAnswers);
    return PacketWriter(1021).U32(idQuestion).U16(0).U16(static_cast<WORD>(block1.size()))
        .U16(static_cast<WORD>(block2.size())).U8(2).U8(0).Bytes(block1).Bytes(block2).Build();
}

}  // namespace testkit
