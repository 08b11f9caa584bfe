/*
 * Keeps a pile of chip pictures together with a count per title, and trades small chips for larger
 * ones as they arrive. AddChips makes chips and hands them to PushChip, which counts them and
 * calls Exchange; that removes whole units and calls AddChips again for the larger kind, so one
 * added chip can set off a chain. Drawing walks the same chip list and then shows the one effect
 * set that hovering and blinking share.
 */
#include "gui/KvChipPile.h"

#include "base/SharedHelpers.h"
#include "map/GameMap.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "shell/MyShellDlg.h"

namespace {

// A pile is never larger than this, and exchanges chain at most this deep.
constexpr int kMaxChips = 1000;
constexpr int kMaxExchangeDepth = 8;

platform::data::IDataAni* ChipPicture(const std::string& strTitle) {
    IGameDataSet* pData = GameDataSetQuery();
    return pData && !strTitle.empty() ? pData->GetDataAni(g_szControlAni, strTitle.c_str(), 1, 30000) : nullptr;
}

}  // namespace

// Turning the effect off drops the flag alone; the shared effect set keeps its content until one
// of the two is turned on again.
void CKvChipPile::SetHoverEffect(BOOL bOn) {
    m_bHover = bOn;
    if (!bOn) return;
    m_bBlink = FALSE;
    m_objEffect.Clear();
    m_objEffect.Add(m_strHoverEffect.c_str());
}

void CKvChipPile::SetBlinkEffect(BOOL bOn) {
    m_bBlink = bOn;
    if (!bOn) return;
    m_bHover = FALSE;
    m_objEffect.Clear();
    m_objEffect.Add(m_strBlinkEffect.c_str());
}

// Registering a title again replaces its rule. A unit of 0 or less keeps that kind from being
// exchanged.
void CKvChipPile::RegisterKind(const char* pszTitle, int nUnit, const char* pszLarger) {
    if (!pszTitle) return;
    m_mapKind[pszTitle] = ExchangeRule{nUnit, pszLarger ? pszLarger : ""};
}

void CKvChipPile::AddChips(const char* pszTitle, int nAmount) {
    if (!pszTitle || !pszTitle[0] || nAmount < 0) return;
    RECT rc{0, 0, 0, 0};
    GetClientRect(&rc);
    int w = 0, h = 0;
    if (platform::data::IDataAni* pAni = ChipPicture(pszTitle)) pAni->GetSize(0, w, h);
    // The pile size is read anew each time because PushChip may exchange chips and shrink it. In a
    // control 100 wide, a picture 20 wide gets x = 50 - 10 plus 0 to 4, so 40 to 44.
    for (int i = 0; i < nAmount && ChipCount() < kMaxChips; ++i) {
        const CMyPos pos{rc.right / 2 - w / 2 + RandomInt(5, FALSE), rc.bottom / 2 - h / 2 + RandomInt(5, FALSE)};
        PushChip(std::make_unique<CChatFaceItem>(pszTitle, pos));
    }
}

void CKvChipPile::PushChip(std::unique_ptr<CChatFaceItem> pChip) {
    if (!pChip) return;
    // The title is copied first, as pChip is empty after the move.
    const std::string strTitle = pChip->GetTitle();
    m_vecChip.push_back(std::move(pChip));
    ++m_mapCount[strTitle];
    Exchange(strTitle);
}

void CKvChipPile::RemoveChips(const char* pszTitle, int nAmount) {
    if (!pszTitle) return;
    const std::string strTitle = pszTitle;
    int nRemoved = 0;
    // Walks from the back, so the newest chips of the title go first. Fewer than asked may be
    // found, hence the count drops by nRemoved.
    for (auto it = m_vecChip.end(); it != m_vecChip.begin() && nRemoved < nAmount;) {
        --it;
        if ((*it)->GetTitle() != strTitle) continue;
        it = m_vecChip.erase(it);
        ++nRemoved;
    }
    auto itCount = m_mapCount.find(strTitle);
    if (itCount == m_mapCount.end()) return;
    itCount->second -= nRemoved;
    if (itCount->second <= 0) m_mapCount.erase(itCount);
}

void CKvChipPile::Exchange(const std::string& strTitle) {
    auto itKind = m_mapKind.find(strTitle);
    if (itKind == m_mapKind.end()) return;
    const ExchangeRule rule = itKind->second;
    const int nCount = CountOf(strTitle);
    // The depth limit ends rules that lead back to an earlier title.
    if (nCount == 0 || rule.nUnit <= 0 || rule.strLarger == strTitle || m_nExchangeDepth >= kMaxExchangeDepth) return;
    // With a unit of 10, 23 chips give k = 2: 20 are removed, 3 stay and 2 larger ones are added.
    // Removing first makes room below the pile limit.
    const int k = nCount / rule.nUnit;
    if (k <= 0) return;
    RemoveChips(strTitle.c_str(), k * rule.nUnit);
    ++m_nExchangeDepth;
    AddChips(rule.strLarger.c_str(), k);
    --m_nExchangeDepth;
}

void CKvChipPile::PopChip() {
    if (!m_vecChip.empty()) m_vecChip.pop_back();
}

void CKvChipPile::ClearChips() {
    m_vecChip.clear();
    m_mapCount.clear();
}

int CKvChipPile::CountOf(const std::string& strTitle) const {
    auto it = m_mapCount.find(strTitle);
    return it == m_mapCount.end() ? 0 : it->second;
}

void CKvChipPile::SetAllChipEffects(const char* pszName) {
    if (!pszName || !pszName[0]) return;
    for (auto& pChip : m_vecChip)
        if (!pChip->GetEffects().Test(pszName)) pChip->GetEffects().Add(pszName);
}

void CKvChipPile::ShowImage() {
    CKvImage::ShowImage();
    RECT rc{0, 0, 0, 0};
    GetWindowRect(&rc);
    // Chip places are relative to the control's corner, and later chips are drawn over earlier
    // ones.
    for (auto& pChip : m_vecChip) {
        const CMyPos pos = pChip->GetPos();
        if (platform::data::IDataAni* pAni = ChipPicture(pChip->GetTitle())) pAni->Show(0, rc.left + pos.x, rc.top + pos.y, 255, 0);
        pChip->GetEffects().Process();
        pChip->GetEffects().Show(rc.left + pos.x, rc.top + pos.y);
    }
    const bool bHoverShown = m_bHover && IsMouseIntersect() && !m_strHoverEffect.empty();
    const bool bBlinkShown = m_bBlinkEnabled && !m_strBlinkEffect.empty();
    if (!bHoverShown && !bBlinkShown) return;
    CGameMap* pMap = GetGameMap();
    if (!pMap) return;
    int nWorldX = 0, nWorldY = 0, nBgX = 0, nBgY = 0;
    // The effect is drawn in the map's background coordinates, so the control's centre goes from
    // screen to world to background.
    pMap->Screen2World((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2, &nWorldX, &nWorldY);
    pMap->World2Bg(nWorldX, nWorldY, &nBgX, &nBgY);
    m_objEffect.Process();
    m_objEffect.Show(nBgX, nBgY);
}
