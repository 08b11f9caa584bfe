// A board floating over a role in the 3D scene: a background picture with
// the role's name and a numbered line, drawn into a texture that a flat model
// at the role carries. The layout comes from the client data table of boards.
#pragma once

#include "platform/core/Types.h"
#include "platform/gfx/MyPos.h"

class ISimple3DObj;

namespace platform::data {
class CDataTexture;
}

class CRoleTitleBoard {
public:
    CRoleTitleBoard();
    virtual ~CRoleTitleBoard();
    CRoleTitleBoard(const CRoleTitleBoard&) = delete;
    CRoleTitleBoard& operator=(const CRoleTitleBoard&) = delete;

    void SetRoleId(DWORD idRole) { m_idRole = idRole; }
    void SetBoardType(int nType) { m_nBoardType = nType; }
    void SetNumber(int nNumber) { m_nNumber = nNumber; }
    // The layout of the board type, the size of its background and the lines.
    void Refresh();
    // 1 when the board was drawn, 0 when something it needs is missing.
    int Show();

    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    const char* GetLine1() const { return m_szLine1; }
    const char* GetLine2() const { return m_szLine2; }
    const char* GetFont() const { return m_szFont; }
    int GetFontSize() const { return m_nFontSize; }
    DWORD GetFontColor() const { return m_dwFontColor; }
    // The size of the target all boards share (the largest board so far).
    static CMySize GetSharedTargetSize();

private:
    // Draws the background and the two lines into the shared target.
    bool RenderTarget();

    ISimple3DObj* m_pModel = nullptr;
    platform::data::CDataTexture* m_pTexture = nullptr;
    DWORD m_idRole = 0;
    int m_nBoardType = -1;
    int m_nNumber = 0;
    char m_szFont[256] = {};
    int m_nFontSize = 16;
    DWORD m_dwFontColor = 0xFFD684;
    int m_nOffsetX = 100;
    int m_nOffsetY = -20;
    char m_szBgTitle[256] = {};
    int m_nTurnX = 0;
    int m_nTurnY = 0;
    int m_nTurnZ = 0;
    int m_nTextOffsetX = 0;
    int m_nTextOffsetY = 0;
    CMySize m_sizeLine1{0, 0};
    CMySize m_sizeLine2{0, 0};
    int m_nWidth = 0;
    int m_nHeight = 0;
    char m_szLine1[256] = {};
    char m_szLine2[256] = {};
};
