// Every text the graphics library is asked to draw while the trace lives:
// where, in which colour and size. Tests read where a window put its lines.
#pragma once

#include <string>
#include <vector>

#include "platform/gfx/Screen.h"

namespace testkit {

struct DrawnText {
    int x;
    int y;
    DWORD dwColor;
    std::string text;
    int nFontSize;
};

class TextTrace {
public:
    TextTrace() {
        s_pTrace = this;
        platform::gfx::SetTextListener(&TextTrace::Listen);
    }
    ~TextTrace() {
        platform::gfx::SetTextListener(nullptr);
        s_pTrace = nullptr;
    }
    TextTrace(const TextTrace&) = delete;
    TextTrace& operator=(const TextTrace&) = delete;

    const std::vector<DrawnText>& Texts() const { return m_vecText; }
    void Clear() { m_vecText.clear(); }
    // The draws of exactly this text.
    std::vector<DrawnText> Find(const std::string& text) const {
        std::vector<DrawnText> out;
        for (const DrawnText& t : m_vecText)
            if (t.text == text) out.push_back(t);
        return out;
    }
    bool Has(const std::string& text) const { return !Find(text).empty(); }

private:
    static void Listen(int x, int y, DWORD dwColor, const char* pszText, int nFontSize) {
        if (s_pTrace) s_pTrace->m_vecText.push_back(DrawnText{x, y, dwColor, pszText, nFontSize});
    }
    static inline TextTrace* s_pTrace = nullptr;
    std::vector<DrawnText> m_vecText;
};

}  // namespace testkit
