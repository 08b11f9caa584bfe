#include "gui/RichTextMarkup.h"

#include <cctype>
#include <cstring>

#include "platform/core/Gbk.h"

namespace {

bool IsLeadAt(const std::string& text, size_t i) {
    return i + 1 < text.size() && IsDBCSLeadByte(static_cast<BYTE>(text[i]));
}

bool IsEscapeAt(const std::string& text, size_t i) {
    if (i + 1 >= text.size()) return false;
    char a = text[i];
    char b = text[i + 1];
    return (a == '\\' && (b == 'n' || b == 'b')) || (a == '/' && b == 'b');
}

std::string TrimBlanks(const std::string& text, size_t from, size_t to) {
    while (from < to && text[from] == ' ') ++from;
    while (to > from && text[to - 1] == ' ') --to;
    return text.substr(from, to - from);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ReadNamedColor(char letter, DWORD* color) {
    switch (letter) {
    case 'B': *color = 0x0000ff; return true;
    case 'G': *color = 0x00ff00; return true;
    case 'K': *color = 0x000000; return true;
    case 'R': *color = 0xff0000; return true;
    case 'W': *color = 0xffffff; return true;
    case 'Y': *color = 0xffff00; return true;
    default: return false;
    }
}

}  // namespace

void ReplaceLineBreakEscapes(std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (IsLeadAt(text, i)) {
            out.append(text, i, 2);
            i += 2;
        } else if (IsEscapeAt(text, i)) {
            out += '\n';
            i += 2;
        } else {
            out += text[i++];
        }
    }
    text.swap(out);
}

bool HasLineBreak(const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsLeadAt(text, i)) {
            ++i;
        } else if (text[i] == '\n' || IsEscapeAt(text, i)) {
            return true;
        }
    }
    return false;
}

bool ReadHexNumber(const char* text, DWORD* value) {
    const char* p = text;
    while (*p && std::isspace(static_cast<unsigned char>(*p))) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = (*p++ == '-');
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && HexDigit(p[2]) >= 0) p += 2;
    DWORD v = 0;
    bool any = false;
    for (int d; (d = HexDigit(*p)) >= 0; ++p) {
        v = (v << 4) | static_cast<DWORD>(d);
        any = true;
    }
    if (!any) return false;
    *value = negative ? 0u - v : v;
    return true;
}

int ReadDecimalNumber(const char* text) {
    const char* p = text;
    while (*p && std::isspace(static_cast<unsigned char>(*p))) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = (*p++ == '-');
    long long v = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        if (v < 0x7fffffffLL) v = v * 10 + (*p - '0');
    }
    if (v > 0x7fffffffLL) v = 0x7fffffffLL;
    return static_cast<int>(negative ? -v : v);
}

COLOR_TAG_RESULT ReadColorTag(const char* text, size_t length, size_t pos, const ColorTagState& defaults,
                              ColorTagState& current, size_t* next) {
    if (pos + 3 >= length || text[pos] != '<' || text[pos + 1] != '/') return COLOR_TAG_PLAIN;
    const void* found = std::memchr(text + pos + 2, '>', length - pos - 2);
    if (!found) return COLOR_TAG_UNCLOSED;
    size_t close = static_cast<const char*>(found) - text;
    std::string body(text + pos + 2, close - pos - 2);
    if (body.empty()) return COLOR_TAG_PLAIN;

    switch (body[0]) {
    case '#': {
        DWORD color;
        if (body.size() >= 2 && ReadNamedColor(body[1], &color)) {
            current.dwColor = color;
        } else if (body.size() < 3) {
            return COLOR_TAG_PLAIN;
        } else if (ReadHexNumber(body.c_str() + 1, &color)) {
            current.dwColor = color;
        }
        break;
    }
    case 'D':
        current = defaults;
        break;
    case 'F':
        current.nStyle = RICH_STYLE_BLINK;
        break;
    case 'S': {
        int size = ReadDecimalNumber(body.c_str() + 1);
        current.nFontSize = size > 0 ? size : defaults.nFontSize;
        break;
    }
    case 'u':
        current.nStyle = RICH_STYLE_UNDERLINE;
        break;
    default:
        return COLOR_TAG_PLAIN;
    }
    *next = close + 1;
    return COLOR_TAG_APPLIED;
}

const std::string& RichTextNode::GetAttr(const std::string& key) const {
    static const std::string empty;
    auto it = mapAttr.find(key);
    return it == mapAttr.end() ? empty : it->second;
}

int RichTextNode::GetAttrInt(const std::string& key) const { return ReadDecimalNumber(GetAttr(key).c_str()); }

namespace {

void PushPlain(std::vector<RichTextNode>& nodes, const std::string& text, size_t from, size_t to) {
    RichTextNode node;
    node.strName = "null";
    node.strContent = text.substr(from, to - from);
    nodes.push_back(std::move(node));
}

// Attributes of an element head, from its first blank on.
void ReadAttributes(const std::string& head, std::map<std::string, std::string>& attrs) {
    size_t scan = head.find(' ');
    while (scan != std::string::npos) {
        size_t eq = head.find('=', scan);
        if (eq == std::string::npos) return;
        size_t open = head.find('"', eq + 1);
        if (open == std::string::npos) return;
        size_t close = head.find('"', open + 1);
        if (close == std::string::npos) return;
        attrs.emplace(TrimBlanks(head, scan, eq), head.substr(open + 1, close - open - 1));
        scan = close + 1;
    }
}

}  // namespace

bool ParseRichText(const std::string& text, bool checkClosingName, std::vector<RichTextNode>& nodes) {
    size_t p = 0;
    for (;;) {
        size_t lt = text.find('<', p);
        if (lt == std::string::npos) {
            PushPlain(nodes, text, p, text.size());
            return true;
        }
        if (lt > p) PushPlain(nodes, text, p, lt);
        size_t gt = text.find('>', lt + 1);
        if (gt == std::string::npos) return false;

        RichTextNode node;
        std::string head;
        if (text[gt - 1] == '/') {
            head = text.substr(lt + 1, gt - 1 - (lt + 1));
            p = gt + 1;
        } else {
            size_t closeTag = text.find("</", gt);
            if (closeTag == std::string::npos) return false;
            size_t closeEnd = text.find('>', closeTag + 2);
            if (closeEnd == std::string::npos) return false;
            head = text.substr(lt + 1, gt - (lt + 1));
            node.strContent = text.substr(gt + 1, closeTag - (gt + 1));
            std::string closingName = text.substr(closeTag + 2, closeEnd - (closeTag + 2));
            if (checkClosingName && closingName != head.substr(0, head.find(' '))) return false;
            p = closeEnd + 1;
        }
        node.strName = head.substr(0, head.find(' '));
        ReadAttributes(head, node.mapAttr);
        nodes.push_back(std::move(node));
    }
}

RICH_ELEMENT_KIND GetRichElementKind(const std::string& name) {
    if (name == "null") return RICH_ELEMENT_NULL;
    if (name == "color") return RICH_ELEMENT_COLOR;
    if (name == "path") return RICH_ELEMENT_PATH;
    if (name == "item") return RICH_ELEMENT_ITEM;
    if (name == "img") return RICH_ELEMENT_IMG;
    return RICH_ELEMENT_OTHER;
}

DWORD GetRichRunColor(const RichTextNode& node, DWORD defaultColor) {
    DWORD color = defaultColor;
    ReadHexNumber(node.GetAttr("color").c_str(), &color);
    return color;
}

std::string MakeRichLinkText(const RichTextNode& node) {
    return node.GetAttr("id") + " " + node.GetAttr("x") + " " + node.GetAttr("y") + " " + node.strContent;
}

std::string GetRichImageFile(const RichTextNode& node) {
    const std::string& file = node.GetAttr("strAni");
    return file.empty() ? std::string("ani/ItemMinIcon.Ani") : file;
}

bool IsRichRunFlashing(const RichTextNode& node) { return node.GetAttr("flash") == "true"; }
