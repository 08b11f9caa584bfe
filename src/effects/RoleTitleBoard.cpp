/*
 * Draws a role's name and a numbered line over a background picture, then shows the result on a
 * flat model at the role's place. Refresh collects the layout, the background size and the
 * measured lines; Show creates the model on first use, redraws the board through RenderTarget and
 * places the model. Refresh has to come before the first Show, because the model takes its width
 * and height only once and a board of zero size is not drawn. All boards draw into one shared
 * target, so each fills it again just before showing its model.
 */
#include "effects/RoleTitleBoard.h"

#include <algorithm>
#include <cstdlib>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "map/GameMap.h"
#include "platform/data/ClientData.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/TargetBmp.h"
#include "platform/scene3d/Simple3DObj.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"

namespace {

constexpr const char* kBoardAniFile = "./ani/Control.ANI";
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

// One target for every board. It grows to the largest board so far, so a
// board larger than the first one is not cut.
ITargetBmp* g_pSharedTarget = nullptr;
CMySize g_sizeSharedTarget{0, 0};

// Returns a target at least as large as asked for, or, if a larger one can't be created, the
// present one, which may be too small or null.
ITargetBmp* BoardSharedTarget(int nWidth, int nHeight) {
    if (g_pSharedTarget && nWidth <= g_sizeSharedTarget.iWidth && nHeight <= g_sizeSharedTarget.iHeight)
        return g_pSharedTarget;
    // Each side takes its own maximum, so the target never shrinks: 200x50 in place and 100x80
    // wanted gives 200x80.
    const CMySize size{std::max(nWidth, g_sizeSharedTarget.iWidth), std::max(nHeight, g_sizeSharedTarget.iHeight)};
    ITargetBmp* pTarget = TargetBmpCreate(size.iWidth, size.iHeight);
    if (!pTarget) return g_pSharedTarget;
    // The old target goes only once the new one exists, so a failed creation leaves the old one in
    // use.
    if (g_pSharedTarget) g_pSharedTarget->Release();
    g_pSharedTarget = pTarget;
    g_sizeSharedTarget = size;
    return g_pSharedTarget;
}

platform::data::IDataAni* BoardAniOf(const char* pszFile, const char* pszTitle) {
    IGameDataSet* pData = GameDataSetQuery();
    return pData && pszTitle[0] ? pData->GetDataAni(pszFile, pszTitle, 1, static_cast<DWORD>(-1)) : nullptr;
}

// The role is looked up by id on each use instead of keeping a pointer, as it may be gone by the
// next frame.
CPlayer* BoardRoleOf(DWORD idRole) {
    CGameMap* pMap = GetGameMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    return pSet ? pSet->GetPlayer(idRole, FALSE) : nullptr;
}

// A text that does not start with a number gives 0, which Show takes as "no id".
DWORD BoardTextNumber(DWORD idText) { return static_cast<DWORD>(std::strtoul(GameText(idText), nullptr, 10)); }

}  // namespace

CRoleTitleBoard::CRoleTitleBoard() = default;

CRoleTitleBoard::~CRoleTitleBoard() {
    if (m_pModel) m_pModel->Release();
}

CMySize CRoleTitleBoard::GetSharedTargetSize() { return g_sizeSharedTarget; }

void CRoleTitleBoard::Refresh() {
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::IClientDataTable62* pTable = pData ? pData->GetTable62() : nullptr;
    // With a negative type, no table or no matching row, the board keeps the layout it had, at
    // first the defaults of the class.
    if (const platform::data::CTitleBoardInfo* pInfo =
            pTable && m_nBoardType >= 0 ? pTable->Find(static_cast<DWORD>(m_nBoardType)) : nullptr) {
        SafeStrCopy(m_szFont, sizeof m_szFont, pInfo->strFont.c_str());
        m_nFontSize = pInfo->nFontSize;
        m_dwFontColor = pInfo->dwFontColor;
        m_nOffsetX = pInfo->nOffsetX;
        m_nOffsetY = pInfo->nOffsetY;
        SafeStrCopy(m_szBgTitle, sizeof m_szBgTitle, pInfo->strBgTitle.c_str());
        m_nTurnX = pInfo->nTurnX;
        m_nTurnY = pInfo->nTurnY;
        m_nTurnZ = pInfo->nTurnZ;
        m_nTextOffsetX = pInfo->nTextOffsetX;
        m_nTextOffsetY = pInfo->nTextOffsetY;
    }
    CPlayer* pRole = BoardRoleOf(m_idRole);
    // Without the role the earlier size and lines stay.
    if (!pRole) return;
    // Zeroed first, so a missing background leaves a 0x0 board that RenderTarget refuses to draw.
    m_nWidth = m_nHeight = 0;
    if (platform::data::IDataAni* pBg = BoardAniOf(kBoardAniFile, m_szBgTitle)) pBg->GetSize(0, m_nWidth, m_nHeight);
    SafeStrCopy(m_szLine1, sizeof m_szLine1, pRole->GetName());
    if (!FormatGameText(m_szLine2, sizeof m_szLine2, GameText(220014), {m_nNumber})) m_szLine2[0] = '\0';
    // Measured after both lines are built and with the font they are drawn in, because
    // RenderTarget centres them by these sizes.
    m_sizeLine1 = CMyBitmap::CalcuTextExtent(m_szLine1, m_szFont, m_nFontSize, nullptr, 0);
    m_sizeLine2 = CMyBitmap::CalcuTextExtent(m_szLine2, m_szFont, m_nFontSize, nullptr, 0);
}

bool CRoleTitleBoard::RenderTarget() {
    ITargetBmp* pTarget = m_nWidth > 0 && m_nHeight > 0 ? BoardSharedTarget(m_nWidth, m_nHeight) : nullptr;
    if (!pTarget || !pTarget->BeginRender()) return false;
    CMyBitmap::ClearBuffer(0, 1, 0);
    // The background goes first so that the text lies on top of it.
    if (platform::data::IDataAni* pBg = BoardAniOf("ani/Control.ani", m_szBgTitle)) pBg->Show(0, 0, 0, 255, 0);
    // The lines sit on either side of the middle. On a board of 200x60 with zero offsets, a first
    // line of 80x16 goes to x 60, y 13 and the second line starts at y 31.
    CMyBitmap::ShowStringEx(m_nTextOffsetX + (m_nWidth - m_sizeLine1.iWidth) / 2,
                            m_nHeight / 2 + m_nTextOffsetY - m_sizeLine1.iHeight - 1, m_dwFontColor, m_szLine1,
                            m_szFont, m_nFontSize);
    CMyBitmap::ShowStringEx(m_nTextOffsetX + (m_nWidth - m_sizeLine2.iWidth) / 2, m_nHeight / 2 + m_nTextOffsetY + 1,
                            m_dwFontColor, m_szLine2, m_szFont, m_nFontSize);
    pTarget->EndRender();
    return true;
}

int CRoleTitleBoard::Show() {
    if (!m_pModel) {
        const DWORD idModel = BoardTextNumber(220012);
        if (idModel == 0) return 0;
        m_pModel = Simple3DObjCreate(idModel);
        if (!m_pModel) return 0;
        m_pModel->Prepare(0);
        // The model's flat shape gets the board's size here, only when the model is created.
        const float fQuad[2] = {static_cast<float>(m_nWidth), static_cast<float>(m_nHeight)};
        float fOut[16] = {};
        m_pModel->SetTransform(2, fQuad, fOut);
    }
    // Has to precede the texture creation below: success means the shared target exists, and its
    // surface is used there without a test.
    if (!RenderTarget()) return 0;
    CPlayer* pRole = BoardRoleOf(m_idRole);
    CGameMap* pMap = GetGameMap();
    if (!pRole || !pMap) return 0;
    if (!m_pTexture) m_pTexture = TextureCreateEx(g_pSharedTarget->GetSurface(), 1);
    const DWORD idTexture = BoardTextNumber(220013);
    IGameDataSet* pData = GameDataSetQuery();
    // The data set must also deliver a texture under this id, although the model is given the
    // board's own one.
    if (idTexture == 0 || !m_pTexture || !pData || !pData->GetTexture(idTexture, 1, 0)) return 0;
    // The board carries what was drawn for it, under the data set's texture id.
    m_pModel->SetTexture(m_pTexture, idTexture, 25);
    CMyPos posCell{0, 0};
    pRole->GetPos(&posCell);
    int nWorldX = 0, nWorldY = 0, nBgX = 0, nBgY = 0;
    // The cell is turned into world and then background coordinates, the system in which the view
    // position below is given too.
    pMap->Cell2World(posCell.x, posCell.y, &nWorldX, &nWorldY);
    pMap->World2Bg(nWorldX, nWorldY, &nBgX, &nBgY);
    // Half the size is taken off so that the board's middle lies at the role's point plus the
    // offset.
    m_pModel->SetPos(nBgX + m_nOffsetX - m_nWidth / 2, nBgY + m_nOffsetY - m_nHeight / 2, 0, 0, 1.0f);
    // The table gives the turns in degrees and the model takes radians: 90 becomes about 1.571.
    m_pModel->SetRotation(static_cast<float>(m_nTurnX * kRadiansPerDegree), static_cast<float>(m_nTurnY * kRadiansPerDegree),
                          static_cast<float>(m_nTurnZ * kRadiansPerDegree));
    CMyPos posView{0, 0};
    pMap->GetViewPosInBg(&posView);
    m_pModel->Show(posView.x, posView.y, 5, 6);
    return 1;
}
