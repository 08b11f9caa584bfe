// A role's queue of commands waiting their turn, first in first out. The
// records sit in one array that keeps its room when the queue empties, so a
// role that is given a step and works it off every frame allocates nothing
// (a node-based queue of records this large allocates for every one queued).
#pragma once

#include <cstddef>
#include <vector>

#include "role/CommandInfo.h"

class CCommandQueue {
public:
    using iterator = std::vector<CommandInfo>::iterator;
    using const_iterator = std::vector<CommandInfo>::const_iterator;

    bool empty() const { return m_nHead == m_vecCmd.size(); }
    size_t size() const { return m_vecCmd.size() - m_nHead; }
    void clear() {
        m_vecCmd.clear();
        m_nHead = 0;
    }

    CommandInfo& front() { return m_vecCmd[m_nHead]; }
    const CommandInfo& front() const { return m_vecCmd[m_nHead]; }
    CommandInfo& back() { return m_vecCmd.back(); }
    const CommandInfo& back() const { return m_vecCmd.back(); }
    CommandInfo& operator[](size_t n) { return m_vecCmd[m_nHead + n]; }
    const CommandInfo& operator[](size_t n) const { return m_vecCmd[m_nHead + n]; }

    iterator begin() { return m_vecCmd.begin() + static_cast<std::ptrdiff_t>(m_nHead); }
    iterator end() { return m_vecCmd.end(); }
    const_iterator begin() const { return m_vecCmd.begin() + static_cast<std::ptrdiff_t>(m_nHead); }
    const_iterator end() const { return m_vecCmd.end(); }

    void push_back(const CommandInfo& cmd) {
        // The records already worked off give their room back before the
        // array would grow (unless the record is one of them).
        const bool bOwn = !m_vecCmd.empty() && &cmd >= m_vecCmd.data() && &cmd < m_vecCmd.data() + m_vecCmd.size();
        if (m_nHead > 0 && m_vecCmd.size() == m_vecCmd.capacity() && !bOwn) {
            m_vecCmd.erase(m_vecCmd.begin(), begin());
            m_nHead = 0;
        }
        m_vecCmd.push_back(cmd);
    }
    void pop_front() {
        if (++m_nHead == m_vecCmd.size()) clear();
    }
    iterator erase(const_iterator it) {
        const size_t nAt = static_cast<size_t>(it - m_vecCmd.cbegin());
        m_vecCmd.erase(it);
        return m_vecCmd.begin() + static_cast<std::ptrdiff_t>(nAt);
    }
    iterator erase(const_iterator itFirst, const_iterator itLast) {
        const size_t nAt = static_cast<size_t>(itFirst - m_vecCmd.cbegin());
        m_vecCmd.erase(itFirst, itLast);
        return m_vecCmd.begin() + static_cast<std::ptrdiff_t>(nAt);
    }

private:
    std::vector<CommandInfo> m_vecCmd;
    size_t m_nHead = 0;  // the first record still queued
};
