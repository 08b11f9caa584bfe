/*
 * Builds XML-RPC calls from value trees, posts them over HTTP and reads the reply back into a
 * value tree. execute runs the whole path: BuildRequest writes the parameters through toXml,
 * PerformHttp carries the body, and ParseResponse hands the reply's value element to XmlReader,
 * which recurses into arrays and structs. Texts change from GBK to UTF-8 on the way out and back
 * on the way in, while base64 values hold raw bytes in memory. The verbosity level is the one
 * mutable setting that clients share.
 */
#include "platform/net/XmlRpc.h"

#include <sys/stat.h>
#include <tinyxml2.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <strings.h>

#include "platform/core/Files.h"
#include "platform/core/Gbk.h"
#include "platform/core/Log.h"
#include "platform/net/HttpTransfer.h"

namespace XmlRpc {

namespace {

std::atomic<int> g_nVerbosity{0};
// Handed out by reference for reads outside an array, so a chain such as v[5][0] on a const value
// ends in an invalid value.
const XmlRpcValue g_invalidValue;

// A digit's position is its six-bit value. The closing NUL lets strchr search the table when
// decoding.
const char kBase64Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Replies nest at most this deep; deeper ones are refused, not recursed into.
constexpr int kMaxReplyDepth = 32;

// Quotes stay as they are, so the result suits element text but not attribute values. The input
// must not be escaped already, or its ampersands are escaped again.
std::string EscapeXml(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (char c : utf8) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace

// execute only compares the level with 0, so 1 and 5 log the same line.
void setVerbosity(int level) { g_nVerbosity = level; }
int getVerbosity() { return g_nVerbosity; }

std::string Base64Encode(const std::string& bytes) {
    std::string out;
    // Each started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    // Written as i + 2 < size because size() - 2 would wrap around for inputs shorter than two
    // bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        // The casts to unsigned char stop bytes from 0x80 up from being sign-extended over their
        // neighbours. "Man" packs into 0x4D616E and comes out as "TWFu".
        const unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) |
                           (static_cast<unsigned char>(bytes[i + 1]) << 8) | static_cast<unsigned char>(bytes[i + 2]);
        out += kBase64Digits[v >> 18];
        out += kBase64Digits[(v >> 12) & 63];
        out += kBase64Digits[(v >> 6) & 63];
        out += kBase64Digits[v & 63];
    }
    // One or two bytes are left over; the missing ones count as zero bits and padding fills the
    // group. "M" gives "TQ==" and "Ma" gives "TWE=".
    if (i < bytes.size()) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += kBase64Digits[v >> 18];
        out += kBase64Digits[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? kBase64Digits[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

// Collects six bits per character and emits a byte once eight are there. For "TQ==", 19 and 16
// make 1232 in twelve bits; 1232 >> 4 is 77, "M", and the four spare bits are dropped. The output
// is cleared first, so it must not be the same string as the input, and on failure it keeps the
// bytes decoded so far.
bool Base64Decode(const std::string& text, std::string& bytes) {
    bytes.clear();
    unsigned v = 0;
    int bits = 0;
    bool ended = false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        if (c == '=') {
            ended = true;
            continue;
        }
        const char* p = std::strchr(kBase64Digits, c);
        // strchr also finds the table's closing NUL, so a zero character needs its own test. A
        // digit after padding is refused too.
        if (!p || !c || ended) return false;
        // Old bits run off the top of v harmlessly, since only the lowest ones are read.
        v = (v << 6) | static_cast<unsigned>(p - kBase64Digits);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes += static_cast<char>((v >> bits) & 0xFF);
        }
    }
    return true;
}

// A value of any other type, not just an invalid one, loses its content and becomes an array.
// Index 3 on an empty array makes four elements, the first three invalid; a negative index means
// 0. Growing may move the elements, so references from earlier calls must not be kept.
XmlRpcValue& XmlRpcValue::operator[](int index) {
    if (m_type != TypeArray) {
        *this = XmlRpcValue();
        m_type = TypeArray;
    }
    if (index < 0) index = 0;
    if (static_cast<size_t>(index) >= m_array.size()) m_array.resize(static_cast<size_t>(index) + 1);
    return m_array[static_cast<size_t>(index)];
}

const XmlRpcValue& XmlRpcValue::operator[](int index) const {
    if (m_type != TypeArray || index < 0 || static_cast<size_t>(index) >= m_array.size()) return g_invalidValue;
    return m_array[static_cast<size_t>(index)];
}

XmlRpcValue& XmlRpcValue::operator[](const std::string& name) {
    if (m_type != TypeStruct) {
        *this = XmlRpcValue();
        m_type = TypeStruct;
    }
    // Naming a missing member creates it as an invalid value, after which hasMember reports true;
    // ask hasMember first when only looking.
    return m_struct[name];
}

bool XmlRpcValue::hasMember(const std::string& name) const {
    return m_type == TypeStruct && m_struct.count(name) != 0;
}

// Texts count bytes of GBK, not characters, and base64 values count the raw bytes.
int XmlRpcValue::size() const {
    switch (m_type) {
    case TypeArray: return static_cast<int>(m_array.size());
    case TypeStruct: return static_cast<int>(m_struct.size());
    case TypeString:
    case TypeBase64: return static_cast<int>(m_text.size());
    default: return 0;
    }
}

bool XmlRpcValue::StreamValueFile(const char* pszPath) {
    if (!pszPath || !*pszPath) return false;
    const std::string strPath = platform::ResolvePath(pszPath);
    struct stat st {};
    // The size limit is checked before the buffer is allocated.
    if (::stat(strPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > MAX_STREAM_FILE) return false;
    std::ifstream in(strPath, std::ios::binary);
    if (!in) return false;
    std::string bytes;
    bytes.resize(static_cast<size_t>(st.st_size));
    in.read(&bytes[0], static_cast<std::streamsize>(bytes.size()));
    // The file may change between stat and the read: a short count means it shrank, a further byte
    // that it grew. Either is refused before the value is touched. An empty file passes and gives
    // an empty base64 value.
    if (in.gcount() != static_cast<std::streamsize>(bytes.size()) || in.peek() != EOF) return false;
    *this = XmlRpcValue();
    m_type = TypeBase64;
    m_text.swap(bytes);
    return true;
}

std::string XmlRpcValue::toXml() const {
    std::string out = "<value>";
    switch (m_type) {
    case TypeBoolean: out += m_int ? "<boolean>1</boolean>" : "<boolean>0</boolean>"; break;
    case TypeInt: out += "<i4>" + std::to_string(m_int) + "</i4>"; break;
    case TypeDouble: {
        char buf[64];
        // Seventeen significant digits are enough for a double to read back as the same number.
        std::snprintf(buf, sizeof buf, "%.17g", m_double);
        out += std::string("<double>") + buf + "</double>";
        break;
    }
    case TypeString: out += "<string>" + EscapeXml(platform::GbkToUtf8(m_text)) + "</string>"; break;
    case TypeBase64: out += "<base64>" + Base64Encode(m_text) + "</base64>"; break;
    case TypeArray:
        out += "<array><data>";
        for (const XmlRpcValue& v : m_array) out += v.toXml();
        out += "</data></array>";
        break;
    case TypeStruct:
        out += "<struct>";
        for (const auto& member : m_struct)
            out += "<member><name>" + EscapeXml(platform::GbkToUtf8(member.first)) + "</name>" + member.second.toXml() + "</member>";
        out += "</struct>";
        break;
    // An invalid value is written as an empty value element, which XmlReader reads back as an
    // empty string.
    default: break;
    }
    return out + "</value>";
}

// Reads <value> elements of a reply.
struct XmlReader {
    // Fills out from one value element, going down a level for each nested value. The outermost is
    // depth 0, so depth 32 is still read and 33 fails. One bad element fails the whole reply, and
    // out may then hold a partly read tree.
    static bool Read(const tinyxml2::XMLElement* pValue, XmlRpcValue& out, int depth) {
        if (!pValue || depth > kMaxReplyDepth) return false;
        out = XmlRpcValue();
        const tinyxml2::XMLElement* pType = pValue->FirstChildElement();
        if (!pType) {  // a bare text is a string
            out.m_type = XmlRpcValue::TypeString;
            out.m_text = platform::Utf8ToGbk(pValue->GetText() ? pValue->GetText() : "");
            return true;
        }
        const char* pszName = pType->Name();
        const char* pszText = pType->GetText() ? pType->GetText() : "";
        if (!std::strcmp(pszName, "string")) {
            out.m_type = XmlRpcValue::TypeString;
            out.m_text = platform::Utf8ToGbk(pszText);
        } else if (!std::strcmp(pszName, "i4") || !std::strcmp(pszName, "int")) {
            out.m_type = XmlRpcValue::TypeInt;
            if (pType->QueryIntText(&out.m_int) != tinyxml2::XML_SUCCESS) return false;
        } else if (!std::strcmp(pszName, "boolean")) {
            out.m_type = XmlRpcValue::TypeBoolean;
            if (std::strcmp(pszText, "0") && std::strcmp(pszText, "1")) return false;
            out.m_int = pszText[0] == '1';
        } else if (!std::strcmp(pszName, "double")) {
            out.m_type = XmlRpcValue::TypeDouble;
            if (pType->QueryDoubleText(&out.m_double) != tinyxml2::XML_SUCCESS) return false;
        } else if (!std::strcmp(pszName, "base64")) {
            out.m_type = XmlRpcValue::TypeBase64;
            if (!Base64Decode(pszText, out.m_text)) return false;
        } else if (!std::strcmp(pszName, "array")) {
            out.m_type = XmlRpcValue::TypeArray;
            const tinyxml2::XMLElement* pData = pType->FirstChildElement("data");
            if (!pData) return false;
            for (auto* p = pData->FirstChildElement("value"); p; p = p->NextSiblingElement("value")) {
                // The element is added first and filled in place; the recursion only touches that
                // element, so the reference from back() stays valid.
                out.m_array.emplace_back();
                if (!Read(p, out.m_array.back(), depth + 1)) return false;
            }
        } else if (!std::strcmp(pszName, "struct")) {
            out.m_type = XmlRpcValue::TypeStruct;
            for (auto* p = pType->FirstChildElement("member"); p; p = p->NextSiblingElement("member")) {
                const tinyxml2::XMLElement* pMemberName = p->FirstChildElement("name");
                // The member's entry is created before its value is read. A repeated name
                // overwrites the earlier value, because Read resets its target first.
                if (!pMemberName || !Read(p->FirstChildElement("value"), out.m_struct[platform::Utf8ToGbk(pMemberName->GetText() ? pMemberName->GetText() : "")], depth + 1))
                    return false;
            }
        } else {
            // Types without a branch above are refused rather than skipped.
            return false;
        }
        return true;
    }
};

// Bad arguments leave m_bUsable false, and execute then returns false without sending. A uri
// lacking its leading slash gets one: port 80 and "up.php" end the address with ":80/up.php".
XmlRpcClient::XmlRpcClient(const char* host, int port, const char* uri, const char* scheme) {
    const std::string strScheme = scheme ? scheme : "";
    if (!host || !*host || port <= 0 || port > 65535 ||
        (strcasecmp(strScheme.c_str(), "http") != 0 && strcasecmp(strScheme.c_str(), "https") != 0))
        return;
    std::string strPath = uri && *uri ? uri : "/";
    if (strPath[0] != '/') strPath = "/" + strPath;
    m_strUrl = strScheme + "://" + host + ":" + std::to_string(port) + strPath;
    m_bUsable = platform::net::IsHttpUrl(m_strUrl);
}

std::string XmlRpcClient::BuildRequest(const char* method, const XmlRpcValue& params) {
    std::string body = "<?xml version=\"1.0\"?>\r\n<methodCall><methodName>";
    body += EscapeXml(platform::GbkToUtf8(method ? method : ""));
    body += "</methodName>\r\n<params>";
    // An array is spread over the parameters, so passing an array as a single parameter takes
    // another array around it. An invalid value gives an empty parameter list.
    if (params.getType() == XmlRpcValue::TypeArray) {
        for (int i = 0; i < params.size(); ++i) body += "<param>" + params[i].toXml() + "</param>";
    } else if (params.valid()) {
        body += "<param>" + params.toXml() + "</param>";
    }
    body += "</params></methodCall>\r\n";
    return body;
}

// result is written only once a value element has been reached, so for bad XML it keeps what the
// caller had in it.
bool XmlRpcClient::ParseResponse(const std::string& xml, XmlRpcValue& result, bool& fault) {
    fault = false;
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return false;
    const tinyxml2::XMLElement* pResponse = doc.FirstChildElement("methodResponse");
    if (!pResponse) return false;
    if (const tinyxml2::XMLElement* pFault = pResponse->FirstChildElement("fault")) {
        fault = true;
        // The fault's value goes into result for the caller to inspect. The call has failed
        // whether or not that value can be read, so the outcome of Read is not used.
        XmlReader::Read(pFault->FirstChildElement("value"), result, 0);
        return false;
    }
    const tinyxml2::XMLElement* pParams = pResponse->FirstChildElement("params");
    const tinyxml2::XMLElement* pParam = pParams ? pParams->FirstChildElement("param") : nullptr;
    return pParam && XmlReader::Read(pParam->FirstChildElement("value"), result, 0);
}

// params and result must be different objects, because result is cleared before the request is
// built. The fault flag is reset first, so a call that fails before its reply is parsed does not
// show the previous call's fault.
bool XmlRpcClient::execute(const char* method, const XmlRpcValue& params, XmlRpcValue& result) {
    m_bFault = false;
    result.clear();
    if (!m_bUsable || !method || !*method) return false;
    const std::string body = BuildRequest(method, params);
    platform::net::HttpTransfer transfer;
    transfer.url = m_strUrl;
    transfer.verb = "POST";
    transfer.agent = "XMLRPC";
    transfer.hasAgent = true;
    transfer.direct = true;
    transfer.headers = {"Content-Type: text/xml"};
    // Only a pointer is stored, so body must stay alive and unchanged until PerformHttp returns.
    transfer.body = body.data();
    transfer.bodyLength = body.size();
    long nStatus = 0;
    transfer.status = &nStatus;
    std::string reply;
    const bool bAnswered = platform::net::PerformHttp(transfer, reply);
    if (g_nVerbosity > 0)
        platform::Logf("XmlRpcClient: %s sent (%zu bytes), status %ld", method, body.size(), nStatus);
    // A reply with another status is not parsed, so isFault stays false for it even if its body
    // holds a fault.
    if (!bAnswered || nStatus != 200) return false;
    bool bFault = false;
    const bool bOk = ParseResponse(reply, result, bFault);
    m_bFault = bFault;
    return bOk;
}

}  // namespace XmlRpc
