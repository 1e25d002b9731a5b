// Cuts arbitrary bytes with the chunk cut of the engine's kernels in use (one
// bounded run for each set, by CORVANE_KERNELS), copying and not, and checks each one's tokens against the plain cut of the whole text,
// and while copying its hexadecimal reads from the digits the cut leaves;
// then reads every token as the converter reads it, from its end, in each
// base and word, against the plain readers.
//
// Input: byte 0 picks whether a NUL ends the set or is a delimiter, byte 1
// modulo 20 is the number of delimiter bytes that follow, and the rest is
// the text.

#include "ChunkTokenizer.h"
#include "WholeText.h"

#include <engine/ChunkCut.h>
#include <engine/TailNumberReader.h>

#include <boost/tokenizer.hpp>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

template <unsigned Base, typename Value>
void checkRead(std::string_view token, const std::string& text, unsigned bits)
{
    const BasicReadResult<Value> read = readTokenIn<Base, Value>(token, text.data(), text.data() + text.size());
    const BasicReadResult<std::uint64_t> plain = wholetext::read(token, ScanRules { Base, bits });
    check(read.value == plain.value && read.status == plain.status);
}

template <typename Value>
void checkReads(std::string_view token, const std::string& text, unsigned bits)
{
    checkRead<16, Value>(token, text, bits);
    checkRead<10, Value>(token, text, bits);
    checkRead<8, Value>(token, text, bits);
    checkRead<2, Value>(token, text, bits);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const NulInSet nul = data[0] % 2 == 0 ? NulInSet::EndsTheSet : NulInSet::IsADelimiter;
    const std::size_t delimiterCount = data[1] % 20;
    if (size < 2 + delimiterCount)
        return 0;
    const char* const bytes = reinterpret_cast<const char*>(data);
    const std::string delimiters(bytes + 2, delimiterCount);
    const std::string text(bytes + 2 + delimiterCount, size - 2 - delimiterCount);

    const std::vector<wholetext::Token> expected = wholetext::tokens(text, delimiters, nul);
    const DelimiterMask mask(delimiters, nul);
    const chunkcut::DelimiterSet set(mask);
    for (const chunkcut::Cut cut : { chunkcut::best() }) {
        for (const bool copying : { false, true }) {
            std::string filled(text.size(), '\0');
            const char* const begin = copying ? filled.data() : text.data();
            chunkcut::ChunkDigits digits;
            const ChunkTokenizer function = copying ? ChunkTokenizer(set, cut, text.data(), filled.data(), &digits)
                                                    : ChunkTokenizer(set, cut);
            const boost::tokenizer<ChunkTokenizer, const char*, std::string_view> tokens(begin, begin + text.size(),
                                                                                       function);
            std::size_t seen = 0;
            for (std::string_view token : tokens) {
                check(seen < expected.size());
                check(static_cast<std::uint64_t>(token.data() - begin) == expected[seen].offset);
                check(token == expected[seen].text);
                if (copying) {
                    // Hexadecimal tokens as the converter reads them, from the digits the cut left.
                    const ReadResult read = readHexTokenIn(token, digits, begin, begin + text.size());
                    const BasicReadResult<std::uint64_t> plain = wholetext::read(token, ScanRules { 16, 32 });
                    check(read.value == plain.value && read.status == plain.status);
                    if (numberreader::hasFastPext()) {
                        const ReadResult joined = readHexTokenIn<std::uint32_t, true>(token, digits, begin,
                                                                                       begin + text.size());
                        check(joined.value == plain.value && joined.status == plain.status);
                    }
                }
                ++seen;
            }
            check(seen == expected.size());
            check(!copying || filled == text);
        }
    }

    for (const wholetext::Token& token : expected) {
        checkReads<std::uint8_t>(token.text, text, 8);
        checkReads<std::uint16_t>(token.text, text, 16);
        checkReads<std::uint32_t>(token.text, text, 32);
        checkReads<std::uint64_t>(token.text, text, 64);
    }
    return 0;
}
