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

int CJxProgress::FilledWidth() const {
    const int width = m_rcWindow.right - m_rcWindow.left;
    const long long range = static_cast<long long>(m_nMax) - m_nMin;
    return range > 0 ? static_cast<int>((static_cast<long long>(std::clamp(m_nValue, m_nMin, m_nMax)) - m_nMin) * width / range)
                     : 0;
}

void CJxProgress::ShowBackGround() {
    if (!m_strPicture.empty() || m_strBgAni.empty() || m_nBgShowMode == 6) {
        CJxCtrl::ShowBackGround();
        return;
    }
    const char* file = m_pMgr ? m_pMgr->GetControlAniFile() : nullptr;
    int pw = 0, ph = 0;
    platform::data::IDataAni* ani = platform::gui::FindAni(file, m_strBgAni.c_str());
    m_bDrewPicture = ani && platform::gui::GetPictureSize(file, m_strBgAni.c_str(), &pw, &ph);
    if (!m_bDrewPicture) {
        CJxCtrl::ShowBackGround();
        return;
    }
    const int width = std::max(1, static_cast<int>(m_rcWindow.right - m_rcWindow.left));
    const int part = FilledWidth();
    if (part <= 0) return;
    RECT source{0, 0, pw * part / width, ph};
    ani->ShowEx(m_nCurFrame, m_rcWindow.left + m_ptBgOffset.x, m_rcWindow.top + m_ptBgOffset.y, &source, part,
                m_rcWindow.bottom - m_rcWindow.top, 0, 0);
}

void CJxProgress::ShowContent() {
    const int part = FilledWidth();
    RECT filled{m_rcWindow.left, m_rcWindow.top, m_rcWindow.left + part, m_rcWindow.bottom};
    const char* file = m_pMgr ? m_pMgr->GetControlAniFile() : nullptr;
    int pw = 0, ph = 0;
    const int width = m_rcWindow.right - m_rcWindow.left;
    if (!m_strPicture.empty() && platform::gui::GetPictureSize(file, m_strPicture.c_str(), &pw, &ph)) {
        if (platform::data::IDataAni* ani = platform::gui::FindAni(file, m_strPicture.c_str())) {
            RECT source{0, 0, pw * part / std::max(1, width), ph};
            ani->ShowEx(0, filled.left, filled.top, &source, filled.right - filled.left, filled.bottom - filled.top, 0, 0);
        }
    } else if (part > 0 && !(m_strPicture.empty() && m_bDrewPicture)) {
        platform::gui::DrawFramedBlock(filled, 0xc040a040, 0xff80c080);
    }
    ShowWindowText();
}
