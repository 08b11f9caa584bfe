// The XML-RPC client library the screenshot upload calls: values (strings,
// integers, booleans, base64 files, arrays, structs), a client for one
// server address and path, and the library's MD5 text export. Requests go
// over the HTTP layer (its time-outs); replies are read as XML. Texts are
// GBK in memory and UTF-8 in the XML.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace XmlRpc {

class XmlRpcValue {
public:
    enum Type { TypeInvalid, TypeBoolean, TypeInt, TypeDouble, TypeString, TypeBase64, TypeArray, TypeStruct };

    XmlRpcValue() = default;
    XmlRpcValue(bool value) : m_type(TypeBoolean), m_int(value ? 1 : 0) {}
    XmlRpcValue(int value) : m_type(TypeInt), m_int(value) {}
    XmlRpcValue(double value) : m_type(TypeDouble), m_double(value) {}
    XmlRpcValue(const char* value) : m_type(TypeString), m_text(value ? value : "") {}
    XmlRpcValue(const std::string& value) : m_type(TypeString), m_text(value) {}

    Type getType() const { return m_type; }
    bool valid() const { return m_type != TypeInvalid; }
    void clear() { *this = XmlRpcValue(); }
    // An invalid value becomes an array; reading past the end grows it.
    XmlRpcValue& operator[](int index);
    const XmlRpcValue& operator[](int index) const;
    // An invalid value becomes a struct.
    XmlRpcValue& operator[](const std::string& name);
    bool hasMember(const std::string& name) const;
    int size() const;

    // The file's bytes as a base64 value; false (value untouched) when it
    // is not a readable regular file of at most MAX_STREAM_FILE bytes.
    enum : long long { MAX_STREAM_FILE = 16LL * 1024 * 1024 };
    bool StreamValueFile(const char* pszPath);

    int asInt() const { return m_int; }
    bool asBool() const { return m_int != 0; }
    double asDouble() const { return m_double; }
    const std::string& asString() const { return m_text; }  // text, or the bytes of base64

    // "<value>...</value>" of the value.
    std::string toXml() const;

private:
    friend class XmlRpcClient;
    friend struct XmlReader;

    Type m_type = TypeInvalid;
    int m_int = 0;
    double m_double = 0;
    std::string m_text;
    std::vector<XmlRpcValue> m_array;
    std::map<std::string, XmlRpcValue> m_struct;
};

class XmlRpcClient {
public:
    // uri is the path on the server; scheme "http" or "https" (others fail
    // every call).
    XmlRpcClient(const char* host, int port, const char* uri = "/", const char* scheme = "http");

    // One methodCall with the array's elements as its parameters (a value
    // that is not an array is one parameter). True for a reply with a
    // value; false for a fault (isFault), bad XML, an HTTP error or no answer.
    bool execute(const char* method, const XmlRpcValue& params, XmlRpcValue& result);
    bool isFault() const { return m_bFault; }

    // The body of the methodCall (for tests and the log).
    static std::string BuildRequest(const char* method, const XmlRpcValue& params);
    // Reads a methodResponse; false for bad XML or a fault (fault set).
    static bool ParseResponse(const std::string& xml, XmlRpcValue& result, bool& fault);

private:
    std::string m_strUrl;
    bool m_bUsable = false;
    bool m_bFault = false;
};

// 0 quiet; higher levels log requests and replies without their bodies.
void setVerbosity(int level);
int getVerbosity();

std::string Base64Encode(const std::string& bytes);
// False for text that is not base64 (whitespace is skipped).
bool Base64Decode(const std::string& text, std::string& bytes);

}  // namespace XmlRpc
