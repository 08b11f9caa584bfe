// Pictures that slide into a row or column one after another, 200 ms apart:
// the sliding-picture player and the image control that shows it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "gui/KvImage.h"
#include "platform/core/Types.h"

class CKvSlidePlayer {
public:
    enum { STEP_DELAY_MS = 200 };
    struct Piece {
        std::string strFile, strTitle;
        double dStartY = 0, dStartX = 0;
        double dCurY = 0, dCurX = 0;
        double dTargetY = 0, dTargetX = 0;
        DWORD dwDelay = 0;
        BOOL bMoving = FALSE;
        double dSpeedY = 0.25, dSpeedX = 0.25;  // pixels per millisecond
    };

    // Ignored when either is null.
    void AddPicture(const char* pszFile, const char* pszTitle, BOOL bRebuild);
    void Build(BOOL bSlideIn);
    void Rebuild() { Build(m_bSlideIn); }
    void Clear();
    void SetArea(int nWidth, int nHeight) { m_nAreaWidth = nWidth, m_nAreaHeight = nHeight; }
    void SetAxis(int nAxis) { m_nAxis = nAxis; }
    void SetOrder(int nOrder) { m_nOrder = nOrder; }
    void SetSlideIn(BOOL bSlideIn) { m_bSlideIn = bSlideIn; }
    // Both rebuild from the text's letters.
    void SetText(const char* pszText);
    const std::string& GetText() const { return m_strText; }
    void SetLetterSet(int nSet);
    void RebuildFromText();
    // Draws the pieces at (x, y) plus their places and moves them on.
    void Draw(int x, int y);
    // Frame 0's size; FALSE without frames.
    static BOOL GetPieceSize(const std::string& strFile, const std::string& strTitle, int& nWidth, int& nHeight);

    const std::vector<Piece>& GetPieces() const { return m_vecPiece; }

private:
    std::vector<std::pair<std::string, std::string>> m_vecPicture;
    std::vector<Piece> m_vecPiece;
    BOOL m_bSlideIn = FALSE;
    int m_nAxis = 0;   // 0 horizontal, 1 vertical
    int m_nOrder = 0;  // 0 from the start, 1 from the end
    DWORD m_dwStart = 0;
    int m_nAreaWidth = 0, m_nAreaHeight = 0;
    int m_nLetterSet = 0;
    std::string m_strText;
};

class CKvAniImage : public CKvImage {
public:
    CKvAniImage();
    BOOL MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE) override;
    void ShowImage() override;
    void SetAniName(const char* pszText) { m_objPlayer.SetText(pszText); }
    void SetAniIndex(int nSet) { m_objPlayer.SetLetterSet(nSet); }
    void ClearAni() { m_objPlayer.Clear(); }
    CKvSlidePlayer& GetPlayer() { return m_objPlayer; }

private:
    CKvSlidePlayer m_objPlayer;
};
