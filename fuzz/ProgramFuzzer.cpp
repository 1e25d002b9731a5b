// Runs the program on a text that standard input hands over in short pieces
// of random length, then 0 at the end as often as it is asked, and checks
// what it writes against the whole text: the values of its tokens read whole
// (RadixConverter's list, where the rules are RadixConverter's) in the target
// base as the engine writes a list, or as comma-separated rows with each
// token's line, column, text and status; one report per token that does not
// read cleanly with its line and column counted plainly, the summary and the
// exit status. The input picks the options (every --invalid policy, word
// size, the prefixed base, the final line feed or none, one to four threads),
// the text and the cuts.

#include "CommandLine.h"
#include "Diagnostics.h"
#include "Escapes.h"
#include <corvane/Program.h>
#include "Settings.h"
#include "WholeText.h"

#include <engine/RadixConverter.h>
#include <engine/TokenScanner.h>
#include <engine/ValueText.h>

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

class ShortReads : public ByteSource {
public:
    ShortReads(std::string_view text, std::size_t maxPiece, std::uint32_t seed)
        : m_rest(text), m_maxPiece(maxPiece), m_random(seed) { }

    std::size_t read(char* data, std::size_t size) override
    {
        // Only the end may read 0 bytes, so a piece of 0 before it becomes 1.
        const std::size_t piece = std::max<std::size_t>(m_random() % (m_maxPiece + 1), 1);
        const std::size_t n = std::min({ size, piece, m_rest.size() });
        std::memcpy(data, m_rest.data(), n);
        m_rest.remove_prefix(n);
        return n;
    }

private:
    std::string_view m_rest;
    std::size_t m_maxPiece;
    std::minstd_rand m_random;
};

class StringSink : public ByteSink {
public:
    void write(std::string_view bytes) override { text += bytes; }
    std::string text;
};

// Every byte as \xHH, as the option's escapes have it.
std::string escaped(std::string_view bytes)
{
    static constexpr char hexDigits[] = "0123456789abcdef";
    std::string out;
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        out += "\\x";
        out += hexDigits[byte >> 4];
        out += hexDigits[byte & 0xF];
    }
    return out;
}

std::string csvField(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string out = "\"";
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + '"';
}

// The form of a value of a word of bits in kind, as the engine writes a list of one.
template <typename Value>
std::string formIn(std::uint64_t value, RadixKind kind)
{
    const std::vector<Value> one = { static_cast<Value>(value) };
    std::string form(valuetext::joinedLength(one, kind, 0), '?');
    valuetext::writeJoined(form.data(), form.data() + form.size(), one, kind, "");
    return form;
}

// The values in kind joined by separator, as the engine writes the list.
template <typename Value>
std::string joinedIn(const std::vector<std::uint64_t>& values, RadixKind kind, std::string_view separator)
{
    const std::vector<Value> list(values.begin(), values.end());
    std::string text(valuetext::joinedLength(list, kind, separator.size()), '?');
    valuetext::writeJoined(text.data(), text.data() + text.size(), list, kind, separator);
    return text;
}

std::string formOf(std::uint64_t value, RadixKind kind, unsigned bits)
{
    switch (bits) {
    case 8: return formIn<std::uint8_t>(value, kind);
    case 16: return formIn<std::uint16_t>(value, kind);
    case 64: return formIn<std::uint64_t>(value, kind);
    default: return formIn<std::uint32_t>(value, kind);
    }
}

std::string joinedOf(const std::vector<std::uint64_t>& values, RadixKind kind, unsigned bits, std::string_view separator)
{
    switch (bits) {
    case 8: return joinedIn<std::uint8_t>(values, kind, separator);
    case 16: return joinedIn<std::uint16_t>(values, kind, separator);
    case 64: return joinedIn<std::uint64_t>(values, kind, separator);
    default: return joinedIn<std::uint32_t>(values, kind, separator);
    }
}

struct Kind {
    RadixKind kind;
    const char* name;
};
constexpr std::array<Kind, 4> kinds = { { { Hex, "hex" }, { Dec, "dec" }, { Oct, "oct" }, { Bin, "bin" } } };
constexpr std::array<const char*, 4> policies = { "warn", "fail", "abort", "ignore" };

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const Kind from = kinds[input.ConsumeIntegralInRange<std::size_t>(0, kinds.size() - 1)];
    const Kind to = kinds[input.ConsumeIntegralInRange<std::size_t>(0, kinds.size() - 1)];
    const std::string policy = policies[input.ConsumeIntegralInRange<std::size_t>(0, policies.size() - 1)];
    const bool csv = input.ConsumeBool();
    const std::size_t chunkSize = input.ConsumeBool() ? 0 : input.ConsumeIntegralInRange<std::size_t>(1, 100);
    const std::size_t maxPiece = input.ConsumeIntegralInRange<std::size_t>(1, 100);
    const std::size_t stdinNames = input.ConsumeIntegralInRange<std::size_t>(0, 2);
    const auto seed = input.ConsumeIntegral<std::uint32_t>();
    const unsigned bits = 8u << input.ConsumeIntegralInRange(0, 3);
    const bool prefixed = input.ConsumeIntegralInRange(0, 3) == 0;
    const bool finalNewline = input.ConsumeBool();
    const unsigned jobs = input.ConsumeIntegralInRange(1u, 4u);
    const bool ownDelimiters = input.ConsumeBool();
    const std::string delimiters = ownDelimiters ? input.ConsumeRandomLengthString(8) : defaultDelimiters(prefixed);
    const std::string separator = input.ConsumeRandomLengthString(4);
    const std::string text = input.ConsumeRemainingBytesAsString();

    std::vector<std::string> args = { "-f", prefixed ? "auto" : from.name, "--invalid=" + policy,
                                      "--bits=" + std::to_string(bits), "--jobs=" + std::to_string(jobs) };
    if (ownDelimiters)
        args.push_back("--delimiters=" + escaped(delimiters));
    if (chunkSize != 0)
        args.push_back("--chunk-size=" + std::to_string(chunkSize));
    if (!finalNewline)
        args.push_back("-n");
    if (csv) {
        args.push_back("--all");
        args.push_back("--csv");
    } else {
        args.insert(args.end(), { "-t", to.name, "--separator=" + escaped(separator) });
    }
    // Standard input is read for no file and for each "-"; after the first, it is at its end.
    args.insert(args.end(), stdinNames, "-");

    ShortReads source(text, maxPiece, seed);
    StringSink out;
    StringSink err;
    ProgramStreams streams { source, out, err, false };
    const int status = runProgram(args, streams);

    // What the whole text says, with NUL a delimiter like any other byte.
    // The reason and the shown text come from the program's own functions,
    // given the whole text's token and read.
    const ScanRules rules { prefixed ? ScanRules::prefixedBase : radixBase(from.kind), bits, NulInSet::IsADelimiter };
    const std::vector<wholetext::Token> tokens = wholetext::tokens(text, delimiters, NulInSet::IsADelimiter);
    std::string reports;
    std::size_t reported = 0;
    std::size_t converted = tokens.size(); // the tokens whose values are written
    std::size_t counted = tokens.size();   // the tokens in the summary
    std::vector<std::uint64_t> values;
    std::vector<std::string_view> problems;
    std::vector<std::uint64_t> lines;
    std::vector<std::uint64_t> columns;
    std::uint64_t line = 1;
    std::size_t lineStart = 0;
    std::size_t at = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const wholetext::Token& token = tokens[i];
        for (; at < token.offset; ++at) {
            if (text[at] == '\n') {
                ++line;
                lineStart = at + 1;
            }
        }
        lines.push_back(line);
        columns.push_back(token.offset - lineStart + 1);

        const ScannedToken whole { token.text.substr(0, TokenScanner::defaultLongTokenBytes), token.offset,
                                   token.text.size(), wholetext::read(token.text, rules) };
        values.push_back(whole.read.value);
        const std::string_view problem = problemOf(whole, rules);
        problems.push_back(problem);
        if (problem.empty() || policy == "ignore")
            continue;
        ++reported;
        reports += "<stdin>:" + std::to_string(line) + ':' + std::to_string(columns.back()) + ": " +
                   std::string(problem) + ": " + escapes::show(whole.text, whole.length) + '\n';
        if (policy == "abort") {
            converted = i;
            counted = i + 1;
            break;
        }
    }
    if (reported > 0)
        reports += "corvane: " + std::to_string(reported) + " of " + std::to_string(counted) +
                   (counted == 1 ? " token" : " tokens") + " reported\n";

    // The tokens converted are those of the text up to the one that stopped the run.
    values.resize(converted);
    // Without a NUL in the set, the values are RadixConverter's list.
    if (!prefixed && bits == 32 && delimiters.find('\0') == std::string::npos) {
        RadixConverter converter;
        converter.parse(converted == tokens.size() ? text : text.substr(0, tokens[converted].offset), from.kind,
                        delimiters);
        ValueList list;
        converter.copyValues(list);
        check(std::equal(list.begin(), list.end(), values.begin(), values.end()));
    }
    std::string expected;
    if (csv) {
        expected = "file,line,column,source,dec,hex,oct,bin,status\n";
        for (std::size_t i = 0; i < converted; ++i) {
            expected += "<stdin>," + std::to_string(lines[i]) + ',' + std::to_string(columns[i]) + ',' +
                        csvField(tokens[i].text.size() > TokenScanner::defaultLongTokenBytes
                                     ? std::string(tokens[i].text.substr(0, TokenScanner::defaultLongTokenBytes)) + "..."
                                     : std::string(tokens[i].text));
            for (const RadixKind kind : { Dec, Hex, Oct, Bin })
                expected += ',' + formOf(values[i], kind, bits);
            expected += ',' + std::string(problems[i]) + '\n';
        }
        if (!finalNewline)
            expected.pop_back();
    } else {
        expected = joinedOf(values, to.kind, bits, separator);
        if (finalNewline && converted > 0)
            expected += '\n';
    }

    check(out.text == expected);
    check(err.text == reports);
    const bool failed = reported > 0 && (policy == "fail" || policy == "abort");
    check(status == (failed ? 1 : 0));
    return 0;
}
