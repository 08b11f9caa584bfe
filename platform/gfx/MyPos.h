// Screen points and sizes of the graphics library: two 32-bit integers each.
#pragma once

struct CMyPos {
    int x;
    int y;
};

struct CMySize {
    int iWidth;
    int iHeight;
};
