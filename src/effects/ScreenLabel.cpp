/*
 * Keeps one queue of text labels, drawn in the order they were added and then emptied, so a label
 * lasts for one draw unless it is added again.
 */
#include "effects/ScreenLabel.h"

#include "platform/gfx/MyBitmap.h"

namespace {

constexpr size_t kScreenLabelLimit = 512;

std::vector<CScreenLabel>& ScreenLabels() {
    static std::vector<CScreenLabel> s_vecLabel;
    return s_vecLabel;
}

}  // namespace

void AddScreenLabel(const char* pszText, CMyPos pos, DWORD dwARGB) {
    if (!pszText || !*pszText) return;
    std::vector<CScreenLabel>& labels = ScreenLabels();
    // At 512 labels the first one goes, so the size never passes the limit.
    if (labels.size() >= kScreenLabelLimit) labels.erase(labels.begin());
    labels.push_back(CScreenLabel{pszText, pos, dwARGB});
}

const std::vector<CScreenLabel>& GetScreenLabels() { return ScreenLabels(); }

void ShowScreenLabels() {
    for (const CScreenLabel& label : ScreenLabels())
        CMyBitmap::ShowString(label.pos.x, label.pos.y, label.dwARGB, label.strText.c_str());
    ClearScreenLabels();
}

void ClearScreenLabels() { ScreenLabels().clear(); }
