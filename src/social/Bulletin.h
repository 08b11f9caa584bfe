// The bulletin the server publishes on talk channels 2201 to 2205.
#pragma once

#include <string>

class CBulletin {
public:
    // Keeps the text and posts 1065.
    void SetText(const char* pszText);
    const char* GetText() const { return m_strText.c_str(); }

private:
    std::string m_strText;
};

CBulletin* GetBulletin();
