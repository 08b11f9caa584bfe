/*
 * Lays out pictures in a row or column and slides them to their places one after another. Text is
 * turned into one picture per byte, Build works out start, target and delay of each piece, and
 * Draw derives the current position from the time since Build. The window class at the end
 * supplies the area size and the drawing origin.
 */
#include "gui/KvAniImage.h"

#include "platform/core/Clock.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "shell/MyShellDlg.h"

namespace {

platform::data::IDataAni* PieceAni(const std::string& strFile, const std::string& strTitle) {
    IGameDataSet* pData = GameDataSetQuery();
    return pData ? pData->GetDataAni(strFile.c_str(), strTitle.c_str(), 1, 30000) : nullptr;
}

}  // namespace

BOOL CKvSlidePlayer::GetPieceSize(const std::string& strFile, const std::string& strTitle, int& nWidth,
                                  int& nHeight) {
    // Zeroed first, so a failed look-up leaves both sizes at 0.
    nWidth = nHeight = 0;
    platform::data::IDataAni* pAni = PieceAni(strFile, strTitle);
    if (!pAni || pAni->GetFrameAmount() <= 0) return FALSE;
    pAni->GetSize(0, nWidth, nHeight);
    return TRUE;
}

void CKvSlidePlayer::AddPicture(const char* pszFile, const char* pszTitle, BOOL bRebuild) {
    // RebuildFromText relies on this check: a byte without a letter title adds no picture.
    if (!pszFile || !pszTitle) return;
    m_vecPicture.emplace_back(pszFile, pszTitle);
    if (bRebuild) Rebuild();
}

void CKvSlidePlayer::Clear() {
    m_vecPicture.clear();
    m_vecPiece.clear();
}

// With order other than 1, an area 100 wide and pictures 10 and 20 wide, the targets are 0 and 10
// and the starts 90 and 80, each flush with the far edge. With order 1 the run begins at 100 and
// goes backwards: the last picture gets target 80, the first 70.
void CKvSlidePlayer::Build(BOOL bSlideIn) {
    m_bSlideIn = bSlideIn;
    m_vecPiece.clear();
    const bool bVertical = m_nAxis == 1;
    const int nCount = static_cast<int>(m_vecPicture.size());
    int nRun = m_nOrder == 1 ? (bVertical ? m_nAreaHeight : m_nAreaWidth) : 0;
    for (int n = 0; n < nCount; ++n) {
        // Order 1 takes the pictures from the last; every picture counts for the delay.
        const int i = m_nOrder == 1 ? nCount - 1 - n : n;
        const auto& picture = m_vecPicture[static_cast<size_t>(i)];
        int w = 0, h = 0;
        // A picture that can't be measured takes no room in the run, so its neighbours close up.
        if (!GetPieceSize(picture.first, picture.second, w, h)) continue;
        const int nSize = bVertical ? h : w;
        Piece piece;
        piece.strFile = picture.first;
        piece.strTitle = picture.second;
        piece.dwDelay = static_cast<DWORD>(n) * STEP_DELAY_MS;
        if (m_nOrder == 1) nRun -= nSize;
        (bVertical ? piece.dTargetY : piece.dTargetX) = nRun;
        if (bSlideIn) {
            if (m_nOrder != 1) (bVertical ? piece.dStartY : piece.dStartX) = bVertical ? m_nAreaHeight - h : m_nAreaWidth - w;
            piece.bMoving = TRUE;
        } else {
            piece.dStartX = piece.dTargetX;
            piece.dStartY = piece.dTargetY;
        }
        piece.dCurX = piece.dStartX;
        piece.dCurY = piece.dStartY;
        if (m_nOrder != 1) nRun += nSize;
        m_vecPiece.push_back(piece);
    }
    // The delays count from here, so each Build restarts the slide.
    m_dwStart = timeGetTime();
}

void CKvSlidePlayer::SetText(const char* pszText) {
    if (!pszText) return;
    // The text is kept so that SetLetterSet can build it again from another set.
    m_strText = pszText;
    RebuildFromText();
}

void CKvSlidePlayer::SetLetterSet(int nSet) {
    m_nLetterSet = nSet;
    RebuildFromText();
}

void CKvSlidePlayer::RebuildFromText() {
    // This also drops pictures added directly through AddPicture.
    Clear();
    IRoleData* pRoleData = RoleDataQuery();
    for (char c : m_strText) {
        // The cast keeps bytes above 127 from turning negative where char is signed.
        const char* pszTitle = pRoleData ? pRoleData->GetLetterTitle(m_nLetterSet, static_cast<unsigned char>(c)) : nullptr;
        AddPicture(g_szControlAni, pszTitle, FALSE);
    }
    Rebuild();
}

void CKvSlidePlayer::Draw(int x, int y) {
    const DWORD dwNow = timeGetTime();
    for (Piece& piece : m_vecPiece) {
        platform::data::IDataAni* pAni = PieceAni(piece.strFile, piece.strTitle);
        if (!pAni) continue;
        if (!piece.bMoving) {
            pAni->Show(0, x + static_cast<int>(piece.dTargetX), y + static_cast<int>(piece.dTargetY), 255, 0);
            continue;
        }
        // A piece stays undrawn until its delay is over. The unsigned subtraction stays right when
        // timeGetTime wraps past zero.
        if (dwNow - m_dwStart < piece.dwDelay) continue;
        pAni->Show(0, x + static_cast<int>(piece.dCurX), y + static_cast<int>(piece.dCurY), 255, 0);
        // The position comes from elapsed time and not from steps per frame, so a slow frame rate
        // doesn't slow the slide. It is updated after drawing and shows on the next Draw.
        const double t = static_cast<double>(dwNow - m_dwStart - piece.dwDelay);
        const bool bVertical = m_nAxis == 1;
        double& dCur = bVertical ? piece.dCurY : piece.dCurX;
        const double dStart = bVertical ? piece.dStartY : piece.dStartX;
        const double dTarget = bVertical ? piece.dTargetY : piece.dTargetX;
        const double dSpeed = bVertical ? piece.dSpeedY : piece.dSpeedX;
        // Order 1 moves towards larger coordinates, the others towards smaller ones. Overshoot is
        // clamped: from 90 to 0 at speed 0.5, 200 ms gives -10, which becomes 0 and ends the
        // movement.
        if (m_nOrder == 1) {
            dCur = dStart + t * dSpeed;
            if (dCur >= dTarget) dCur = dTarget, piece.bMoving = FALSE;
        } else {
            dCur = dStart - t * dSpeed;
            if (dCur <= dTarget) dCur = dTarget, piece.bMoving = FALSE;
        }
    }
}

CKvAniImage::CKvAniImage() {
    RECT rc{0, 0, 0, 0};
    GetClientRect(&rc);
    m_objPlayer.SetArea(rc.right - rc.left, rc.bottom - rc.top);
}

BOOL CKvAniImage::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint) {
    const BOOL bMoved = CKvImage::MoveWindow(x, y, nWidth, nHeight, bRepaint);
    m_objPlayer.SetArea(nWidth, nHeight);
    return bMoved;
}

void CKvAniImage::ShowImage() {
    RECT rc{0, 0, 0, 0};
    // Read on every draw, so the pieces follow the window when it moves.
    GetWindowRect(&rc);
    m_objPlayer.Draw(rc.left, rc.top);
}
