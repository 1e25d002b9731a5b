/*
 * Converts between raw bytes and their backslash escapes, in both directions. unescape reads
 * option text strictly and throws on anything it does not know, while appendEscaped accepts every
 * byte and looks its form up in a table built at compile time. appendShown and show add a length
 * limit on top of appendEscaped for tokens in messages.
 */
#include "Escapes.h"

#include <array>
#include <cstring>
#include <stdexcept>

namespace escapes {

namespace {

// Returns -1 for anything but a hexadecimal digit, which unescape uses to reject the escape.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    // Setting bit 0x20 turns A to F into a to f, so 'B' (0x42) becomes 'b' (0x62) and gives 11.
    if ((c | 0x20) >= 'a' && (c | 0x20) <= 'f')
        return (c | 0x20) - 'a' + 10;
    return -1;
}

// The escaped form of every byte.
struct Form {
    // Always four bytes, zero-filled past length, so that appendEscaped can copy a fixed size.
    std::array<char, 4> text;
    std::size_t length;
};

constexpr std::array<Form, 256> forms = [] {
    constexpr char hexDigits[] = "0123456789abcdef";
    std::array<Form, 256> table {};
    for (std::size_t byte = 0; byte < table.size(); ++byte) {
        Form& form = table[byte];
        const char c = static_cast<char>(byte);
        switch (c) {
        case '\\': form = { { '\\', '\\' }, 2 }; break;
        case '\t': form = { { '\\', 't' }, 2 }; break;
        case '\n': form = { { '\\', 'n' }, 2 }; break;
        case '\r': form = { { '\\', 'r' }, 2 }; break;
        default:
            // Printable ASCII stands for itself; the rest is spelled by its two half-bytes, so
            // 0x1B becomes \x1b.
            if (byte >= 0x20 && byte < 0x7F)
                form = { { c }, 1 };
            else
                form = { { '\\', 'x', hexDigits[byte >> 4], hexDigits[byte & 0xF] }, 4 };
        }
    }
    return table;
}();

} // namespace

std::string unescape(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out.push_back(text[i]);
            continue;
        }
        // Steps onto the character after the backslash, which must exist before the switch reads
        // it.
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
            // A digit past the end counts as -1, so "\x4" at the end throws instead of reading
            // beyond the text.
            const int high = i + 1 < text.size() ? hexValue(text[i + 1]) : -1;
            const int low = i + 2 < text.size() ? hexValue(text[i + 2]) : -1;
            if (high < 0 || low < 0)
                throw std::invalid_argument("\\x needs two hexadecimal digits");
            // For \x41 this is 4 * 16 + 1 = 65, the letter A.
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
    // Each byte is copied as four and the end moves on by its form's length,
    // so that bytes of all kinds take the same path.
    const std::size_t start = out.size();
    // Four bytes for each input byte is the longest case, so even the last fixed-size copy stays
    // inside the string; the surplus is cut off below.
    out.resize(start + 4 * text.size());
    char* to = out.data() + start;
    for (char c : text) {
        const Form& form = forms[static_cast<unsigned char>(c)];
        std::memcpy(to, form.text.data(), form.text.size());
        to += form.length;
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
}

void appendShown(std::string& out, std::string_view text, std::uint64_t length)
{
    // The limit counts bytes before escaping, so 40 bytes can show as up to 160 characters.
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
