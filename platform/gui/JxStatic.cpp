#include "platform/gui/JxStatic.h"

void CJxImage::ShowImage() {}

void CJxImage::ShowContent() {
    if (m_nBgShowMode == 6) return;
    ShowImage();
    if (!m_bDrewPicture) ShowWindowText();
}
