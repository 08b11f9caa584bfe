// The lines the chat manager keeps (every list, the bulletin and the news
// line), oldest first by creation tick, lines of one tick in list order.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "chat/ChatMsgManager.h"

namespace testkit {

class ChatLineView {
public:
    class Iterator {
    public:
        explicit Iterator(std::vector<const CChatLine*>::const_iterator it) : m_it(it) {}
        const CChatLine& operator*() const { return **m_it; }
        const CChatLine* operator->() const { return *m_it; }
        Iterator& operator++() {
            ++m_it;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return m_it != other.m_it; }

    private:
        std::vector<const CChatLine*>::const_iterator m_it;
    };
    size_t size() const { return m_vecLine.size(); }
    bool empty() const { return m_vecLine.empty(); }
    const CChatLine& operator[](size_t n) const { return *m_vecLine.at(n); }
    const CChatLine& front() const { return *m_vecLine.front(); }
    const CChatLine& back() const { return *m_vecLine.back(); }
    Iterator begin() const { return Iterator(m_vecLine.begin()); }
    Iterator end() const { return Iterator(m_vecLine.end()); }
    std::vector<const CChatLine*> m_vecLine;
};

inline ChatLineView ChatLines(const CChatMsgManager& mgr = g_objChatMsgManager) {
    ChatLineView view;
    for (int i = 0; i < CChatMsgManager::LIST_AMOUNT; ++i)
        for (const CChatLine* pLine : mgr.GetLineList(i)) view.m_vecLine.push_back(pLine);
    for (const CChatLine* pLine : mgr.GetBulletins()) view.m_vecLine.push_back(pLine);
    if (mgr.GetNewsLine()) view.m_vecLine.push_back(mgr.GetNewsLine());
    std::stable_sort(view.m_vecLine.begin(), view.m_vecLine.end(), [](const CChatLine* a, const CChatLine* b) {
        return static_cast<int>(a->dwCreateTick - b->dwCreateTick) < 0;
    });
    return view;
}

// The texts of those lines, in the same order.
inline std::vector<std::string> ChatLineTexts(const CChatMsgManager& mgr = g_objChatMsgManager) {
    std::vector<std::string> out;
    for (const CChatLine& line : ChatLines(mgr)) out.push_back(line.strText);
    return out;
}

// The newest chat line's text, channel and colour; "" without one.
inline std::string LastChatLine(DWORD* pChannel = nullptr, DWORD* pColor = nullptr) {
    const ChatLineView lines = ChatLines();
    if (lines.empty()) return "";
    if (pChannel) *pChannel = lines.back().dwChannel;
    if (pColor) *pColor = lines.back().dwColor;
    return lines.back().strText;
}

}  // namespace testkit
