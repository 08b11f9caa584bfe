/*
 * Keeps the logic library's settings in one object, made on demand and destroyed on request, and
 * measures text by a byte rule that needs no font and does not use those settings.
 */
#include "platform/partners/ZrLogic.h"

#include <cstdio>
#include <memory>
#include <string>

#include "platform/partners/PartnerCalls.h"

using platform::partners::detail::NotePartnerCall;

namespace {

class CZrLogic final : public IZrLogic {
public:
    // Mouse input comes every move: kept, not recorded.
    void OnMouseInput(int nX, int nY, int bPress) override {
        m_nLastX = nX;
        m_nLastY = nY;
        if (bPress) ++m_nPressCount;
    }
    void SetSetupValue(int nValue, int nFontSize) override {
        // A size of 0 or less keeps the current one, yet the record below shows the value as
        // passed.
        if (nFontSize > 0) m_nFontSize = nFontSize;
        char text[64];
        std::snprintf(text, sizeof text, "Logic SetSetupValue %d %d", nValue, nFontSize);
        NotePartnerCall(text);
    }
    void SetLanguage(const char* pszLanguage) override {
        m_strLanguage = pszLanguage ? pszLanguage : "";
        NotePartnerCall("Logic SetLanguage " + m_strLanguage);
    }
    void SetSetupValues(int nValue1, int nValue2) override {
        char text[64];
        std::snprintf(text, sizeof text, "Logic SetSetupValues %d %d", nValue1, nValue2);
        NotePartnerCall(text);
    }
    int GetFontSize() override { return m_nFontSize; }

    int m_nLastX = 0, m_nLastY = 0;
    unsigned m_nPressCount = 0;
    int m_nFontSize = 12;
    std::string m_strLanguage;
};

std::unique_ptr<CZrLogic>& Logic() {
    static std::unique_ptr<CZrLogic> s_logic;
    return s_logic;
}

}  // namespace

IZrLogic* QueryZrLogic() {
    // After DestroyZrLogic the next query makes a new object with font size 12 and no language.
    if (!Logic()) Logic() = std::make_unique<CZrLogic>();
    return Logic().get();
}

void DestroyZrLogic() { Logic().reset(); }

namespace platform::partners::detail {
void ResetZrLogic() { Logic().reset(); }
}  // namespace platform::partners::detail

int MyCalcuTextExtent(const char* pszText, int, int nSize) {
    if (!pszText) return 0;
    if (nSize <= 0) nSize = 12;
    int nWidth = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(pszText); *p;) {
        // The test of p[1] makes a lead byte right before the terminator count as a single byte,
        // so the step of two cannot jump past the end. At size 12, "A" plus one double-byte
        // character gives 6 + 12 = 18.
        if (*p >= 0x81 && *p <= 0xFE && p[1]) {
            nWidth += nSize;
            p += 2;
        } else {
            // Integer division rounds down: at size 13 a single byte is 6 wide.
            nWidth += nSize / 2;
            ++p;
        }
    }
    return nWidth;
}
