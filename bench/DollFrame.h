// The graphics stand-in's frame of 300 role dolls with their names and life
// bars: BM_RoleDolls300, and the baseline the drawn frame of 300 players is
// measured against in the same run.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "platform/gfx/MyBitmap.h"
#include "platform/scene3d/RoleView.h"

namespace benchkit {

class DollFrame {
public:
    DollFrame() {
        for (int i = 0; i < 300; ++i) {
            IRoleView* view = RoleViewCreate(1);
            view->SetVariable(0, i % 7);
            view->SetVariable(1, i);
            view->SetVariable(3, i % 2 ? 1300 + i : 0);
            view->SetVariable(5, i % 3 ? 410000 + i : 0);
            view->SetPos(40 + (i % 20) * 50, 120 + (i / 20) * 42, 0, (i % 8) * 45, 0.75f);
            view->SetLight(0, 300.0f, -300.0f, -1000.0f, 0.5f, 0, 0, 0);
            view->SetColor(1.0f, 1.0f, 1.0f, 1.0f);
            m_views.push_back(view);
            char name[16];
            std::snprintf(name, sizeof name, i % 2 ? "剑客%d" : "Role%d", i);
            m_names.emplace_back(name);
        }
    }
    ~DollFrame() {
        for (IRoleView* view : m_views) view->Release();
    }
    DollFrame(const DollFrame&) = delete;
    DollFrame& operator=(const DollFrame&) = delete;

    // One frame: each doll at its pose of the frame, its name centred above
    // it with a shadow, and a life bar.
    void Draw(int frame) {
        CMyBitmap::Begin3D();
        for (size_t i = 0; i < m_views.size(); ++i) {
            IRoleView* view = m_views[i];
            view->SetVariable(8, frame % 12);
            view->Draw(0, 0);
            const int x = 40 + static_cast<int>(i % 20) * 50, y = 120 + static_cast<int>(i / 20) * 42;
            const CMySize size = CMyBitmap::CalcuTextExtent(m_names[i].c_str(), nullptr, 0, nullptr, 0);
            CMyBitmap::ShowString(x - size.iWidth / 2, y - 62, 0xffffff00, m_names[i].c_str(), nullptr, 0, 0,
                                  _TEXT_STYLE_SHADOW, 0xff000000, CMyPos{1, 1});
            CMyBitmap::ShowBlock(x - 26, y - 49, x + 26, y - 43, 0x777f7f7f);
            CMyBitmap::ShowRect(x - 26, y - 49, x + 25, y - 44, 0x77ff0000);
            CMyBitmap::ShowBlock(x - 25, y - 48, x - 25 + static_cast<int>(i % 50), y - 44, 0xffffff00);
        }
        CMyBitmap::End3D();
    }

private:
    std::vector<IRoleView*> m_views;
    std::vector<std::string> m_names;
};

}  // namespace benchkit
