/*
 * Converts a value tree to its bracketed one-line text and back. Writing recurses through
 * WriteBody and WriteChild, which append to one shared std::string. Reading pulls tokens:
 * NextToken picks a reader by the first character, and the reader leaves its value in a slot that
 * a later token of the same kind overwrites. ReadList and ReadListBody call back into NextToken,
 * so all nesting levels share the slots, the position, the depth and the failure flag.
 */
#include "base/MyDataParser.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/core/Gbk.h"

namespace {

// Separators are interchangeable, and keys are paired with values by order alone: "['a':1,'b':2]"
// and "['a' 1 'b' 2]" read the same.
bool IsSeparator(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',' || c == ':' || c == '=';
}

bool IsNumberChar(char c) { return c == '-' || c == '.' || (c >= '0' && c <= '9'); }

// Backslashes doubled, then a backslash before every apostrophe.
std::string Escape(const CMyString& text) {
    CMyString escaped = text.ReplaceChar('\\', "\\\\").ReplaceChar('\'', "\\'");
    return std::string(escaped.c_str(), escaped.GetLength());
}

void WriteBody(std::string& out, const CMyData& node);

// Writes one "key:value" pair. An empty child is left out together with its name, so it does not
// exist after reading the text back.
void WriteChild(std::string& out, const CMyString& name, const CMyData& child) {
    if (child.GetType() == CMyData::TYPE_EMPTY) return;
    const size_t suffixLen = std::strlen(MY_DATA_INT_INDEX_SUFFIX);
    const size_t nameLen = name.GetLength();
    // The name of list item 0 is written as a bare 0, which ReadListBody turns back into Item(0).
    // The strict comparison keeps a name that is only the suffix in quotes, as no index would be
    // left.
    bool indexName = nameLen > suffixLen &&
                     std::memcmp(name.c_str() + nameLen - suffixLen, MY_DATA_INT_INDEX_SUFFIX, suffixLen) == 0;
    if (indexName) {
        out.append(name.c_str(), nameLen - suffixLen);
    } else {
        out += '\'';
        out += Escape(name);
        out += '\'';
    }
    out += ':';
    switch (child.GetType()) {
        case CMyData::TYPE_CONTAINER:
            out += '[';
            WriteBody(out, child);
            out += ']';
            break;
        case CMyData::TYPE_INT:
            out += std::to_string(child.GetInt());
            break;
        case CMyData::TYPE_STRING:
            out += '\'';
            out += Escape(child.GetString());
            out += '\'';
            break;
        default:
            break;
    }
}

void WriteBody(std::string& out, const CMyData& node) {
    switch (node.GetType()) {
        case CMyData::TYPE_CONTAINER: {
            bool first = true;
            // Children come in byte order of their names, so item 10 is written before item 2.
            // Each key is written out, so reading does not depend on this order.
            for (const auto& entry : node.GetChildren()) {
                // A skipped empty child still leaves its comma; the reader passes over runs of
                // separators.
                if (!first) out += ',';
                first = false;
                WriteChild(out, entry.first, *entry.second);
            }
            break;
        }
        case CMyData::TYPE_INT:
            out += std::to_string(node.GetInt());
            break;
        case CMyData::TYPE_STRING:
            // A text at the root is written raw, without quotes or escapes, because
            // MyDataFromString takes an unbracketed text as it stands.
            out.append(node.GetString().c_str(), node.GetString().GetLength());
            break;
        default:
            break;
    }
}

}  // namespace

// Keeps the pointer, not a copy, so the text must outlive the parser. A null text counts as length
// 0 and the first token is TOKEN_END.
CMyDataParser::CMyDataParser(const char* pszText, unsigned nLength)
    : m_pText(pszText ? pszText : ""),
      m_nLength(pszText ? nLength : 0),
      m_nPos(0),
      m_nSlot(0),
      m_nDepth(0),
      m_bFailed(false) {}

// An unknown character gives TOKEN_ERROR without moving the position, so asking again gives the
// same error. Only a failed list sets m_bFailed.
int CMyDataParser::NextToken() {
    if (m_bFailed) return TOKEN_ERROR;
    while (m_nPos < m_nLength && IsSeparator(m_pText[m_nPos])) ++m_nPos;
    if (m_nPos >= m_nLength) return TOKEN_END;
    char c = m_pText[m_nPos];
    if (c == '\'' || c == '"') return ReadQuoted(c);
    if (c == '[') return ReadList();
    if (c == ']') {
        ++m_nPos;
        return TOKEN_CLOSE;
    }
    if (IsNumberChar(c)) return ReadNumber();
    return TOKEN_ERROR;
}

// Starts on the opening quote and leaves the position after the closing one. If the text ends
// first, what was read still counts as a string; an enclosing list then fails on the missing ']'.
int CMyDataParser::ReadQuoted(char cQuote) {
    std::string text;
    unsigned i = m_nPos + 1;
    while (i < m_nLength) {
        char c = m_pText[i];
        if (c == cQuote) {
            ++i;
            break;
        }
        if (IsDBCSLeadByte(static_cast<BYTE>(c)) && i + 1 < m_nLength) {
            // A GBK character is one unit: its trail byte is never an escape.
            text += c;
            text += m_pText[i + 1];
            i += 2;
        } else if (c == '\\' && i + 1 < m_nLength && m_pText[i + 1] == '\\') {
            text += '\\';
            i += 2;
        } else if (c == '\\' && i + 1 < m_nLength && m_pText[i + 1] == cQuote) {
            text += cQuote;
            i += 2;
        } else {
            // Other backslashes are kept: \n stays two characters, and so does \" inside an
            // apostrophe string.
            text += c;
            ++i;
        }
    }
    m_nPos = i;
    m_strSlot.Assign(text.data(), 0, static_cast<unsigned>(text.size()), static_cast<unsigned>(text.size()));
    return TOKEN_STRING;
}

int CMyDataParser::ReadNumber() {
    unsigned start = m_nPos;
    while (m_nPos < m_nLength && IsNumberChar(m_pText[m_nPos])) ++m_nPos;
    std::string token(m_pText + start, m_nPos - start);
    errno = 0;
    // The whole run of number characters is consumed, but conversion stops at the first one that
    // does not fit: "3.7" gives 3 and "-" gives 0. Values outside int are clamped, so 3000000000
    // becomes 2147483647.
    long long v = std::strtoll(token.c_str(), nullptr, 10);
    if (v > INT_MAX) v = INT_MAX;
    if (v < INT_MIN) v = INT_MIN;
    m_nSlot = static_cast<int>(v);
    return TOKEN_NUMBER;
}

int CMyDataParser::ReadList() {
    if (m_bFailed) return TOKEN_ERROR;
    // Bounds the recursion, and with it the stack use: 64 lists may be open at once, and the 65th
    // fails.
    if (m_nDepth >= MAX_LIST_DEPTH) {
        m_bFailed = true;
        return TOKEN_ERROR;
    }
    ++m_nDepth;
    ++m_nPos;
    // Built in a local node because nested lists overwrite m_dataSlot while this one is still
    // being read.
    CMyData node;
    int result = ReadListBody(node);
    --m_nDepth;
    if (result != TOKEN_LIST) {
        m_bFailed = true;
        return TOKEN_ERROR;
    }
    m_dataSlot.CopyString(node);
    return TOKEN_LIST;
}

// Runs after '[' and reads key and value in turn until ']'. "[]" succeeds with the node untouched;
// a list in key position or the end of the text is an error.
int CMyDataParser::ReadListBody(CMyData& node) {
    int key = NextToken();
    if (key == TOKEN_CLOSE) return TOKEN_LIST;
    while (key == TOKEN_STRING || key == TOKEN_NUMBER) {
        // The value token may overwrite the slots: keep the key first.
        CMyString name = m_strSlot;
        int index = m_nSlot;
        int value = NextToken();
        if (value == TOKEN_STRING || value == TOKEN_NUMBER || value == TOKEN_LIST) {
            CMyData* child;
            if (key == TOKEN_STRING) {
                child = &node.FirstChild(name.c_str());
            } else {
                child = &node.Item(index);
            }
            if (value == TOKEN_STRING) {
                child->AssignString(m_strSlot);
            } else if (value == TOKEN_NUMBER) {
                child->SetInt(m_nSlot);
            } else {
                // The child needs its own copy, since the next nested list reuses the slot.
                child->CopyString(m_dataSlot);
            }
        }
        key = NextToken();
        if (key == TOKEN_CLOSE) return TOKEN_LIST;
    }
    return TOKEN_ERROR;
}

// WriteBody writes only the contents, so the root's brackets are added here: an integer root gives
// "5", a container "['x':3]".
CMyString& MyDataToText(CMyString& strText, const CMyData& data) {
    std::string out;
    bool container = data.GetType() == CMyData::TYPE_CONTAINER;
    if (container) out += '[';
    WriteBody(out, data);
    if (container) out += ']';
    strText.Assign(out.data(), 0, static_cast<unsigned>(out.size()), static_cast<unsigned>(out.size()));
    return strText;
}

// A null text becomes an empty string, which is stored as the node's text value and returns TRUE.
BOOL MyDataFromText(const char* pszText, CMyData& data) {
    CMyString text(pszText);
    return MyDataFromString(text, data);
}

BOOL MyDataFromString(const CMyString& strText, CMyData& data) {
    unsigned len = strText.GetLength();
    const char* text = strText.c_str();
    // The length test comes first, as len - 1 would wrap around for an empty text.
    if (len > 0 && text[0] == '[' && text[len - 1] == ']') {
        CMyDataParser parser(text, len);
        if (parser.NextToken() == CMyDataParser::TOKEN_LIST) {
            data.CopyString(parser.GetListSlot());
            return TRUE;
        }
        data.AssignString(strText);
        return FALSE;
    }
    data.AssignString(strText);
    return TRUE;
}
