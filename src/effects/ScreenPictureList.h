// Pictures that scripts put on the screen by title, drawn every frame until
// removed.
#pragma once

#include <vector>

class CScreenAniItem;

class CScreenPictureList {
public:
    CScreenPictureList() = default;
    virtual ~CScreenPictureList() { Clear(); }
    CScreenPictureList(const CScreenPictureList&) = delete;
    CScreenPictureList& operator=(const CScreenPictureList&) = delete;

    void Add(const char* szTitle, int nX, int nY, int nMode, int nValue);
    // Releases the first picture of exactly that title.
    void Remove(const char* szTitle);
    void Show();
    void Clear();
    int GetAmount() const { return static_cast<int>(m_vecPicture.size()); }
    const CScreenAniItem* GetPicture(int i) const { return m_vecPicture[static_cast<size_t>(i)]; }

private:
    std::vector<CScreenAniItem*> m_vecPicture;
};

CScreenPictureList* GetScreenPictureList();
void DestroyScreenPictureList();
