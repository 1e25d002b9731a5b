#include "Escapes.h"

#include <stdexcept>

namespace escapes {

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if ((c | 0x20) >= 'a' && (c | 0x20) <= 'f')
        return (c | 0x20) - 'a' + 10;
    return -1;
}

} // namespace

std::string unescape(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out.push_back(text[i]);
            continue;
        }
        if (++i == text.size())
            throw std::invalid_argument("a backslash at the end");
        switch (text[i]) {
        case 't': out.push_back('\t'); break;
        case 'n': out.push_back('\n'); break;
        case 'r': out.push_back('\r'); break;
        case 'v': out.push_back('\v'); break;
        case 'f': out.push_back('\f'); break;
        case 'a': out.push_back('\a'); break;
        case 'b': out.push_back('\b'); break;
        case '0': out.push_back('\0'); break;
        case '\\': out.push_back('\\'); break;
        case 'x': {
            const int high = i + 1 < text.size() ? hexValue(text[i + 1]) : -1;
            const int low = i + 2 < text.size() ? hexValue(text[i + 2]) : -1;
            if (high < 0 || low < 0)
                throw std::invalid_argument("\\x needs two hexadecimal digits");
            out.push_back(static_cast<char>(high * 16 + low));
            i += 2;
            break;
        }
        default: throw std::invalid_argument(std::string("unknown escape \\") + text[i]);
        }
    }
    return out;
}

void appendEscaped(std::string& out, std::string_view text)
{
    static constexpr char hexDigits[] = "0123456789abcdef";
    // Room for the longest form of every byte, cut back to what was written.
    const std::size_t start = out.size();
    out.resize(start + 4 * text.size());
    char* to = out.data() + start;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '\\': *to++ = '\\'; *to++ = '\\'; break;
        case '\t': *to++ = '\\'; *to++ = 't'; break;
        case '\n': *to++ = '\\'; *to++ = 'n'; break;
        case '\r': *to++ = '\\'; *to++ = 'r'; break;
        default:
            if (byte >= 0x20 && byte < 0x7F) {
                *to++ = c;
            } else {
                *to++ = '\\';
                *to++ = 'x';
                *to++ = hexDigits[byte >> 4];
                *to++ = hexDigits[byte & 0xF];
            }
        }
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
}

void appendShown(std::string& out, std::string_view text, std::uint64_t length)
{
    appendEscaped(out, text.substr(0, maxShown));
    if (length > maxShown)
        out += "...";
}

std::string show(std::string_view text, std::uint64_t length)
{
    std::string out;
    appendShown(out, text, length);
    return out;
}

} // namespace escapes
