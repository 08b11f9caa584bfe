#include "platform/gui/JxProgress.h"

#include <algorithm>

#include "platform/data/DataAni.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/gui/GuiDraw.h"

void CJxProgress::PreSetParam(int nMin, int nMax, int nStep, int, const char* picture) {
    ResetValue(nMin, nMax);
    m_nStep = nStep;
    m_strPicture = picture ? picture : "";
}

void CJxProgress::ResetValue(int nMin, int nMax) {
    m_nMin = nMin;
    m_nMax = nMax;
    m_nValue = std::clamp(m_nValue, std::min(nMin, nMax), std::max(nMin, nMax));
}

BOOL CJxProgress::Show(int nValue, int, int) {
    m_nValue = nValue;
    return Show();
}

BOOL CJxProgress::Show() { return CJxCtrl::Show(); }

void CJxProgress::ShowContent() {
    const int width = m_rcWindow.right - m_rcWindow.left;
    const long long range = static_cast<long long>(m_nMax) - m_nMin;
    long long part = range > 0 ? (static_cast<long long>(std::clamp(m_nValue, m_nMin, m_nMax)) - m_nMin) * width / range : 0;
    RECT filled{m_rcWindow.left, m_rcWindow.top, m_rcWindow.left + static_cast<int>(part), m_rcWindow.bottom};
    const char* file = m_pMgr ? m_pMgr->GetControlAniFile() : nullptr;
    int pw = 0, ph = 0;
    if (!m_strPicture.empty() && platform::gui::GetPictureSize(file, m_strPicture.c_str(), &pw, &ph)) {
        if (platform::data::IDataAni* ani = platform::gui::FindAni(file, m_strPicture.c_str())) {
            RECT source{0, 0, pw * static_cast<int>(part) / std::max(1, width), ph};
            ani->ShowEx(0, filled.left, filled.top, &source, filled.right - filled.left, filled.bottom - filled.top, 0, 0);
        }
    } else if (part > 0) {
        platform::gui::DrawFramedBlock(filled, 0xc040a040, 0xff80c080);
    }
    ShowWindowText();
}
