// Chat line (type 1004, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgTalk : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1004;
    enum { FIXED_SIZE = 24, MAX_NAME = 16, MAX_WORDS = 256, WORDS_BUF = 512, SHOW_TEXT = 300 };
    // The id of the tool window record and its size.
    enum { TOOL_COPY_ID = 2001, TOOL_RECORD_SIZE = 336 };

    // A received line: the fields (0 outside the message; the face -1 for
    // none) and the four strings, each terminated inside its buffer.
    struct Record {
        DWORD dwColor;
        WORD usAttribute;
        WORD usChannel;
        DWORD dwTime;
        int nFace;
        DWORD dwExtra;
        char szSender[MAX_NAME];
        char szReceiver[MAX_NAME];
        char szEmotion[MAX_NAME];
        char szWords[WORDS_BUF];
    };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // A line: colour at 4, style at 8, channel at 10, the local time as
    // hour * 100 + minute at 12, the face at 16, then the string pack of
    // sender, receiver, emotion (empty when null) and words; the size counts
    // three bytes past the pack. FALSE for a missing or too long sender,
    // receiver or words, a too long emotion, or a line feed in the words of
    // a channel of 2000 to 2017.
    BOOL Create(const char* pszSender, const char* pszReceiver, const char* pszWords, const char* pszEmotion,
                DWORD dwColor, WORD usAttribute, WORD usChannel, int nFace);
    // Filters the words, runs the reserved channels (notices, reports, pages,
    // dialog values, the forced logout) and gives every other line to the
    // chat, the chat partner library and the speaker's bubble.
    void Process(void* pInfo) override;

    // The test tool's copy of every line (debug builds only; off by default):
    // the switch and the value sent with each line.
    static void SetTestTool(BOOL bOn, DWORD dwValue);
    static BOOL IsTestToolOn();

private:
    void ForwardToTestTool(const Record& rec, DWORD dwDirection) const;
};

// The words of a line with its web addresses folded: TRUE when they hold
// "com", "net" or "cn" in any mix of half-width and full-width letters.
BOOL TalkHasWebAddress(const char* pszWords);
