/*
 * Holds the one shared hint object, created on first use.
 */
#include "chat/TalkHint.h"

CTalkHint* GetTalkHint() {
    static CTalkHint s_objTalkHint;
    return &s_objTalkHint;
}
