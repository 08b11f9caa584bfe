// The graphics library: device and frame, text drawing and measuring, blocks
// and lines, the game camera, post effects and screen shots, all static
// operations of CMyBitmap over a software frame buffer.
//
// Colours are 32-bit ARGB (0xff000000 opaque black). Screen coordinates are
// pixels, origin top-left. Every drawing call draws into the current target:
// the back buffer, or the render target between its BeginRender and EndRender.
#pragma once

#include "platform/core/Types.h"
#include "platform/gfx/D3DX.h"
#include "platform/gfx/MyPos.h"

// Text styles of ShowString. The effect colour and offset go with the style:
// a shadow is the text once in the effect colour moved by the offset ((1, 1)
// when the offset is (0, 0)), an outline is the text in the effect colour at
// every neighbour within the offset's reach (1 when it is (0, 0)).
enum RENDER_TEXT_STYLE {
    _TEXT_STYLE_NORMAL = 0,
    _TEXT_STYLE_SHADOW = 1,
    _TEXT_STYLE_OUTLINE = 2,
};

// The face-icon set of emotion texts; owned by the game data set.
class IDataIcon;

class CMyBitmap {
public:
    // --- device and frame ---------------------------------------------------
    // 1 when the device is up (the stand-in always starts).
    static int Init3DEx(HWND hWnd, int nWidth, int nHeight, int nWindowed, int nVSync);
    static BOOL SetupPostEffectResources(int nWidth, int nHeight);
    // 0 usable, 1 lost (skip the frame), 2 lost but resettable.
    static int IfDeviceLost();
    static BOOL ResetDevice();
    // Begin3D takes the device lock (recursive, per thread), End3D gives it
    // back: a worker thread may draw whole frames between the two.
    static BOOL Begin3D();
    static void End3D();
    // Copies the back buffer (or its `pSrc` part) to the screen image.
    static void Flip(const RECT* pSrc = nullptr, const RECT* pDst = nullptr, HWND hWnd = nullptr);
    // Clears the current target to `dwColor` when bTarget is set. There is no
    // depth buffer, so bZBuffer alone (the mid-frame (1, 0, 0)) does nothing.
    static void ClearBuffer(BOOL bZBuffer, BOOL bTarget, DWORD dwColor);
    static void HintGraphicDetail(int nLevel);
    static int GetScreenWidth();
    static int GetScreenHeight();
    static CMySize GetScreenSize();
    static BOOL ChangeDisplayResolution(int nWidth, int nHeight);
    // Effect 1 turns what is drawn until EndPostEffect grey.
    static BOOL BeginPostEffect(int nEffect);
    static void EndPostEffect();
    // Render-state switches of the original device; drawing needs no set-up.
    static void PrepareSprite();
    static void PrepareLine();
    // Writes the screen image as PNG: to `pszFile`, or with a null name to
    // "ScreenShot/<yyyymmdd-hhmmss-nnn>.png" in the client folder.
    static BOOL ScreenShot(const char* pszFile = nullptr);

    // --- game camera --------------------------------------------------------
    // Type 0: the 2D map (a flat view centred on the look-at point);
    // type 1: the battle map (eye, look-at point and perspective).
    static void GameCameraSetType(int nType);
    // nType 1: the eye; 2: the look-at point; 3: the 2D view centre (z is the
    // viewing distance).
    static void GameCameraSet(float fX, float fY, float fZ, int nType);
    // Builds the camera for the screen size, or for a view of `sizeView`
    // world units (zoom).
    static void GameCameraBuild();
    static void GameCameraBuild(CMySize sizeView);
    static void GameCameraDestroy();
    static CMyPos WorldToScreen(float fX, float fY, float fZ);
    // The world point under a screen point, on the plane z = 0.
    static D3DXVECTOR3 ScreenToWorld(int nX, int nY);

    // --- text ---------------------------------------------------------------
    // Fixed cells: size s (0 takes the default 12); a byte below 0x81 is s/2
    // wide, a GBK pair s wide, a line is s high.
    static BOOL GameFontCreate();
    // `posEffectOffset` is read, never written.
    static void ShowString(int nX, int nY, DWORD dwColor, const char* pszText,
                           const char* pszFont = nullptr, int nFontSize = 0, int nEffectValue = 0,
                           RENDER_TEXT_STYLE nStyle = _TEXT_STYLE_NORMAL,
                           DWORD dwEffectColor = 0xff000000, CMyPos posEffectOffset = CMyPos{0, 0});
    static CMySize ShowStringEx(int nX, int nY, DWORD dwColor, const char* pszText,
                                const char* pszFont = nullptr, int nFontSize = 0, int nEffectValue = 0,
                                RENDER_TEXT_STYLE nStyle = _TEXT_STYLE_NORMAL,
                                DWORD dwEffectColor = 0xff000000, CMyPos posEffectOffset = CMyPos{0, 0});
    // The text written top to bottom, one character per cell row.
    static void ShowTString(int nX, int nY, DWORD dwColor, const char* pszText,
                            const char* pszFont = nullptr, int nFontSize = 0, int nEffectValue = 0,
                            RENDER_TEXT_STYLE nStyle = _TEXT_STYLE_NORMAL,
                            DWORD dwEffectColor = 0xff000000, CMyPos posEffectOffset = CMyPos{0, 0});
    // With a face-icon set, "#" and two digits is one face: a square cell of
    // the line height.
    static void ShowEmotionString(int nX, int nY, DWORD dwColor, const char* pszText,
                                  const char* pszFont = nullptr, int nFontSize = 0, int nEffectValue = 0,
                                  RENDER_TEXT_STYLE nStyle = _TEXT_STYLE_NORMAL,
                                  DWORD dwEffectColor = 0xff000000, CMyPos posEffectOffset = CMyPos{0, 0},
                                  IDataIcon* pIcons = nullptr);
    static CMySize ShowEmotionStringEx(int nX, int nY, DWORD dwColor, const char* pszText,
                                       const char* pszFont = nullptr, int nFontSize = 0, int nEffectValue = 0,
                                       RENDER_TEXT_STYLE nStyle = _TEXT_STYLE_NORMAL,
                                       DWORD dwEffectColor = 0xff000000,
                                       CMyPos posEffectOffset = CMyPos{0, 0}, IDataIcon* pIcons = nullptr);
    // Size of the text as ShowString draws it (line breaks are ordinary
    // bytes). `nIconSize` is the size used when nFontSize is 0.
    static CMySize CalcuTextExtent(const char* pszText, const char* pszFont = nullptr, int nFontSize = 0,
                                   IDataIcon* pIcons = nullptr, int nIconSize = 0);
    static int GetFontSize();
    // The default character cell (width, height).
    static void GetFontSize(CMySize& size);
    static const char* GetDefaultFontName();
    static BOOL IsDBCSLeadByte(const char* pszText, int nIndex);
    // TRUE when every character of the text sets at least one pixel.
    static BOOL CheckStringPixels(const char* pszText, int nValue, const char* pszFont, int nFontSize);

    // --- primitives ---------------------------------------------------------
    // Filled rectangle, right and bottom exclusive, alpha blended.
    static void ShowBlock(int nLeft, int nTop, int nRight, int nBottom, DWORD dwColor);
    // Filled quad of four corners in strip order: triangles (0, 1, 2), (1, 2, 3).
    static void ShowBlock(CMyPos pos0, CMyPos pos1, CMyPos pos2, CMyPos pos3, DWORD dwColor);
    // Both end points included.
    static void ShowLine(int nX1, int nY1, int nX2, int nY2, DWORD dwColor);
    // Frame whose four sides run through the given coordinates.
    static void ShowRect(int nLeft, int nTop, int nRight, int nBottom, DWORD dwColor);
};
