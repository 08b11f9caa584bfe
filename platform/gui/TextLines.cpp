#include "platform/gui/TextLines.h"

#include "platform/core/Gbk.h"

namespace platform::gui {

bool IsPairAt(const std::string& text, size_t i) {
    return i + 1 < text.size() && IsDBCSLeadByte(static_cast<BYTE>(text[i]));
}

int SnapToChar(const std::string& text, int pos) {
    const int size = static_cast<int>(text.size());
    if (pos <= 0) return 0;
    if (pos >= size) return size;
    int i = 0;
    while (i < size) {
        int next = i + (IsPairAt(text, static_cast<size_t>(i)) ? 2 : 1);
        if (next > pos) return i;
        i = next;
    }
    return size;
}

int PrevCharStart(const std::string& text, int pos) {
    int i = 0, last = 0;
    const int size = static_cast<int>(text.size());
    while (i < pos && i < size) {
        last = i;
        i += IsPairAt(text, static_cast<size_t>(i)) ? 2 : 1;
    }
    return last;
}

int NextCharEnd(const std::string& text, int pos) {
    const int size = static_cast<int>(text.size());
    if (pos >= size) return size;
    if (pos < 0) return 0;
    return pos + (IsPairAt(text, static_cast<size_t>(pos)) ? 2 : 1);
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsPairAt(text, i)) {
            lines.back().append(text, i, 2);
            ++i;
        } else if (text[i] == '\n') {
            if (!lines.back().empty() && lines.back().back() == '\r') lines.back().pop_back();
            lines.emplace_back();
        } else {
            lines.back() += text[i];
        }
    }
    return lines;
}

std::vector<std::string> WrapLines(const std::string& text, int width, int size) {
    const int half = size / 2 > 0 ? size / 2 : 1;
    std::vector<std::string> lines;
    for (const std::string& line : SplitLines(text)) {
        std::string current;
        int used = 0;
        for (size_t i = 0; i < line.size();) {
            size_t n = IsPairAt(line, i) ? 2 : 1;
            int w = n == 2 ? size : half;
            if (used + w > width && !current.empty()) {
                // A word of single-byte text moves to the next line whole
                // when the line holds an earlier space to break at.
                const size_t space = current.find_last_of(' ');
                if (line[i] != ' ' && space != std::string::npos && space > 0) {
                    std::string rest = current.substr(space + 1);
                    current.resize(space);
                    lines.push_back(current);
                    current = rest;
                    used = CellWidth(rest, size);
                } else {
                    lines.push_back(current);
                    current.clear();
                    used = 0;
                }
                // The space a line ends at is not carried to the next one.
                if (line[i] == ' ' && current.empty()) {
                    ++i;
                    continue;
                }
            }
            current.append(line, i, n);
            used += w;
            i += n;
        }
        lines.push_back(current);
    }
    return lines;
}

int CellWidth(const std::string& text, int size) {
    const int half = size / 2;
    int width = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsPairAt(text, i)) {
            width += size;
            ++i;
        } else {
            width += half;
        }
    }
    return width;
}

}  // namespace platform::gui
