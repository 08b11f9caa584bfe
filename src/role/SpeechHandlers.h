// The speech handlers the interface registers by key; the server's speech
// string action hands the one of its key a text and a value.
#pragma once

#include <functional>

#include "platform/core/Types.h"

using SpeechHandler = std::function<void(const char* pszText, WORD usValue)>;

// An empty handler removes the key's one.
void RegisterSpeechHandler(WORD usKey, SpeechHandler handler);
// FALSE when no handler has the key.
BOOL CallSpeechHandler(WORD usKey, const char* pszText, WORD usValue);
