// Fireworks over the scene: the shells and the texts written in the sky,
// stepped and drawn every frame and deleted when they have finished.
#pragma once

#include <deque>

#include "effects/FireWork.h"
#include "platform/core/Types.h"

class CFireWorkChar {
public:
    CFireWorkChar() = default;
    ~CFireWorkChar() { Clear(); }
    CFireWorkChar(const CFireWorkChar&) = delete;
    CFireWorkChar& operator=(const CFireWorkChar&) = delete;

    // (x, y): the text's top left on the screen; dwDelay in ms. One shell
    // over the text and the text itself; nothing for an empty text. The
    // fourth value has no effect.
    void Add(int nX, int nY, const char* pszText, int nValue, DWORD dwDelay);
    // Steps the shells, then the texts; finished ones are deleted.
    void Process();
    void Clear();

    int GetShellAmount() const { return static_cast<int>(m_deqShell.size()); }
    int GetTextAmount() const { return static_cast<int>(m_deqText.size()); }
    CFireWork* GetShell(int i) const { return m_deqShell[static_cast<size_t>(i)]; }
    CFireWorkText* GetText(int i) const { return m_deqText[static_cast<size_t>(i)]; }

private:
    void Step();

    std::deque<CFireWork*> m_deqShell;
    std::deque<CFireWorkText*> m_deqText;
};
