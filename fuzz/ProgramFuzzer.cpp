// Runs the program on a text that standard input hands over in short pieces
// of random length, then 0 at the end as often as it is asked, and checks
// what it writes against the whole text: the values of RadixConverter's list
// in the target base (or as comma-separated rows, with each token's line,
// column and text), one report per token that does not read cleanly with its
// line and column counted plainly, the summary and the exit status, under
// every --invalid policy. The input picks the options, the text and the cuts.

#include "Diagnostics.h"
#include "Escapes.h"
#include "Program.h"
#include "Settings.h"
#include "WholeText.h"

#include <engine/RadixConverter.h>
#include <engine/TokenScanner.h>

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

// The forms of each value of a text in kind, as the engine writes them.
std::vector<std::string> formsOf(RadixConverter& converter, RadixKind kind, std::size_t count)
{
    const std::string joined = converter.format(kind, "\n");
    std::vector<std::string> forms;
    for (std::size_t at = 0; forms.size() < count; ++at) {
        const std::size_t end = std::min(joined.find('\n', at), joined.size());
        forms.push_back(joined.substr(at, end - at));
        at = end;
    }
    return forms;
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
    const std::size_t stdinNames = input.ConsumeIntegralInRange(0, 2);
    const auto seed = input.ConsumeIntegral<std::uint32_t>();
    const bool ownDelimiters = input.ConsumeBool();
    const std::string delimiters = ownDelimiters ? input.ConsumeRandomLengthString(8) : Settings().delimiters;
    const std::string separator = input.ConsumeRandomLengthString(4);
    const std::string text = input.ConsumeRemainingBytesAsString();

    // An empty value goes in an argument of its own: "--separator=" is a usage error.
    std::vector<std::string> args = { "-f", from.name, "-t", to.name, "--invalid=" + policy, "-s", escaped(separator) };
    if (ownDelimiters) {
        args.push_back("-d");
        args.push_back(escaped(delimiters));
    }
    if (chunkSize != 0)
        args.push_back("--chunk-size=" + std::to_string(chunkSize));
    if (csv) {
        args.push_back("--all");
        args.push_back("--csv");
    }
    // Standard input is read for no file and for each "-"; after the first, it is at its end.
    args.insert(args.end(), stdinNames, "-");

    ShortReads source(text, maxPiece, seed);
    StringSink out;
    StringSink err;
    ProgramStreams streams { source, out, err, false };
    const int status = runProgram(args, streams);

    // What the whole text says. The reason and the shown text come from the
    // program's own functions, given the whole text's token and read.
    const std::vector<wholetext::Token> tokens = wholetext::tokens(text, delimiters);
    const unsigned base = radixBase(from.kind);
    std::string reports;
    std::size_t reported = 0;
    std::size_t converted = tokens.size(); // the tokens whose values are written
    std::size_t counted = tokens.size();   // the tokens in the summary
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
                                   token.text.size(), wholetext::read(token.text, from.kind) };
        const std::string_view problem = problemOf(whole, base);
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
    RadixConverter converter;
    converter.parse(converted == tokens.size() ? text : text.substr(0, tokens[converted].offset), from.kind,
                    delimiters);
    std::string expected;
    if (csv) {
        expected = "file,line,column,source,dec,hex,oct,bin\n";
        std::array<std::vector<std::string>, 4> forms;
        const std::array<RadixKind, 4> columnKinds = { Dec, Hex, Oct, Bin };
        for (std::size_t k = 0; k < forms.size(); ++k)
            forms[k] = formsOf(converter, columnKinds[k], converted);
        for (std::size_t i = 0; i < converted; ++i) {
            expected += "<stdin>," + std::to_string(lines[i]) + ',' + std::to_string(columns[i]) + ',' +
                        csvField(tokens[i].text.size() > TokenScanner::defaultLongTokenBytes
                                     ? std::string(tokens[i].text.substr(0, TokenScanner::defaultLongTokenBytes)) + "..."
                                     : std::string(tokens[i].text));
            for (const std::vector<std::string>& form : forms)
                expected += ',' + form[i];
            expected += '\n';
        }
    } else {
        expected = converter.format(to.kind, separator);
    }

    check(out.text == expected);
    check(err.text == reports);
    const bool failed = reported > 0 && (policy == "fail" || policy == "abort");
    check(status == (failed ? 1 : 0));
    return 0;
}
