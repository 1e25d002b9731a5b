/*
 * Turns the program's arguments into a CommandLine: settings for a conversion, or a request for
 * help, the version or a usage error. One table of options drives both the parsing and the help
 * text. Parsing goes in two steps: a loop stores each option's value as it comes, then defaults
 * are filled in and combinations are checked once all options are known, so the order of the
 * arguments does not decide which combinations are allowed. The helpers report a bad value by
 * throwing, and parseCommandLine turns the exception into the usage error's message.
 */
#include "CommandLine.h"

#include "Escapes.h"
#include "OptionParser.h"
#include "Processors.h"

#include <engine/TokenScanner.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace {

// Every option, in the order the help lists them. The man page and the bash
// completion list the same options.
constexpr OptionSpec optionTable[] = {
    { 'f', "from", "BASE",
      "base of the input: hex, dec, oct or bin, or auto for each token's own as C, Python and assemblers have "
      "it: 0x or an h after the digits (1Fh, 0FFh) hexadecimal, 0o or a leading 0 octal, 0b binary, else "
      "decimal; one _ or ' may stand between two digits, and a _ after the prefix (default hex)" },
    { 't', "to", "BASE", "base of the output: hex, dec, oct or bin (default dec)" },
    { 'e', "text", "TEXT",
      "convert TEXT as if it were a file's content, in order with the files, named <arg> in reports; may be given "
      "more than once" },
    { 'd', "delimiters", "STR",
      "bytes that separate literals; \\0 is the NUL byte, as between the names that find -print0 writes "
      "(default \",; :h\\t\\r\\n\", less the h for --from auto)" },
    { 's', "separator", "STR",
      "text between output values (default \"\\n\"); a line feed ends the output, whatever the separator" },
    { 'n', "no-final-newline", nullptr, "no line feed after the last value or row" },
    { 'k', "keep-text", nullptr,
      "write the input as it is, with each token that reads cleanly replaced by its form; a token is then a "
      "run of letters, digits and _ unless -d is given, and other tokens stay as they are, reported only for "
      "an explicit --invalid or an overflow. Words such as cafe read as hexadecimal: -f auto converts only "
      "literals with a prefix" },
    { '\0', "fields", "LIST",
      "convert only the tokens of each line that LIST names, counted from 1, as cut -f takes it: 2, 1,3, 2-4, "
      "3- or -2; with --keep-text the others stay as they are" },
    { '\0', "bits", "N",
      "word size: 8, 16, 32 or 64 (default 32); a larger value is reported and written as 0, a negative one "
      "wraps at the word size" },
    { '\0', "signed", nullptr, "decimal output as two's complement at the word size; with --all, a signed column" },
    { '\0', "upper", nullptr, "upper-case hexadecimal digits; the prefix stays 0x" },
    { '\0', "no-prefix", nullptr, "hexadecimal digits without 0x, octal ones without their leading 0" },
    { '\0', "pad", nullptr, "hexadecimal, octal and binary digits with leading zeros to the word's full width" },
    { '\0', "group", "N", "a separator every N digits, counted from the right (0, the default: none)" },
    { '\0', "group-separator", "STR", "the separator of --group (default \"_\")" },
    { 'a', "all", nullptr,
      "one row per literal in all four bases, aligned, under a header; --to and --separator do not go with it" },
    { '\0', "csv", nullptr,
      "with --all: comma-separated rows with each literal's file, line, column, text and status" },
    { '\0', "invalid", "MODE",
      "for a token that does not read cleanly: warn (default), fail, abort, ignore, or skip to write nothing "
      "for it" },
    { 'j', "jobs", "N",
      "convert on N threads, with the same output and reports as on one (default: as many as there are "
      "processors this process may run on, at most 8, for regular files of 16 MiB or more; else one)" },
    { 'h', "help", nullptr, "show this help and exit" },
    { 'V', "version", nullptr, "show the version and exit" },
    { '\0', "chunk-size", "BYTES", nullptr },
};

// Bounds both a given --jobs and the default taken from the number of processors.
constexpr unsigned maxJobs = 1024;

// Matches the exact lower-case names and throws on others. The name auto is no kind: the caller
// handles it for --from before coming here, and --to auto is an error. option is the long name
// without its dashes, used in the message.
RadixKind kindNamed(const std::string& name, const char* option)
{
    if (name == "hex")
        return Hex;
    if (name == "dec")
        return Dec;
    if (name == "oct")
        return Oct;
    if (name == "bin")
        return Bin;
    // The comparison goes through string_view because == on two char pointers would compare
    // addresses, not text.
    const bool from = std::string_view(option) == "from";
    throw std::invalid_argument(std::string("--") + option + " takes hex, dec, oct" + (from ? ", bin or auto" : " or bin") +
                                ", not '" + name + "'");
}

// Accepts exactly the five names that the help lists and throws on any other, an empty one
// included.
InvalidPolicy policyNamed(const std::string& name)
{
    if (name == "warn")
        return InvalidPolicy::Warn;
    if (name == "fail")
        return InvalidPolicy::Fail;
    if (name == "abort")
        return InvalidPolicy::Abort;
    if (name == "ignore")
        return InvalidPolicy::Ignore;
    if (name == "skip")
        return InvalidPolicy::Skip;
    throw std::invalid_argument("--invalid takes warn, fail, abort, ignore or skip, not '" + name + "'");
}

// Every byte but letters, digits and _, which make the tokens of free text.
std::string freeTextDelimiters()
{
    // The result holds 193 bytes: 256 less 10 digits, 52 letters and the underscore. It includes
    // the line feed, NUL and every byte from 128 up, so a UTF-8 letter outside ASCII also ends a
    // token.
    std::string delimiters;
    // The counter is an int since a char type could not reach 256, and the loop would not end.
    for (int c = 0; c < 256; ++c) {
        const bool word = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
        if (!word)
            delimiters += static_cast<char>(c);
    }
    return delimiters;
}

// The whole of text as a number from 0 to max, or nothing.
std::optional<std::uint64_t> numberIn(const std::string& text, std::uint64_t max)
{
    // from_chars reads plain decimal digits into an unsigned number: no sign, leading space or 0x
    // prefix. It stops at the first other byte, so 12x leaves stop short of end and gives nothing,
    // as does a number too large for 64 bits.
    std::uint64_t number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc() || stop != end || number > max)
        return std::nullopt;
    return number;
}

unsigned bitsNamed(const std::string& text)
{
    // The texts themselves are compared, so 032 is refused although it would read as 32. The four
    // that pass are all numbers up to 64, which is why the result of numberIn can be dereferenced
    // without a check.
    if (text != "8" && text != "16" && text != "32" && text != "64")
        throw std::invalid_argument("--bits takes 8, 16, 32 or 64, not '" + text + "'");
    return static_cast<unsigned>(*numberIn(text, 64));
}

std::string escapedOption(const std::string& value, const char* option)
{
    // An error in an escape does not say which option held it, so it is thrown again with the
    // option's name in front.
    try {
        return escapes::unescape(value);
    } catch (const std::invalid_argument& e) {
        throw std::invalid_argument(std::string("--") + option + ": " + e.what());
    }
}

// The option list and the two length limits come from the table and the constants the code uses,
// so the text follows when they change.
std::string helpText()
{
    std::ostringstream text;
    text << "Usage: corvane [OPTION]... [FILE]...\n"
            "Convert the integer literals in each FILE, or in standard input when no FILE\n"
            "is given or for -, to unsigned values of a word of 32 bits (or --bits)\n"
            "written in another base, one per line.\n"
            "\n"
            "Options:\n"
         << listOptions(optionTable)
         << "\n"
            "STR takes the escapes \\t \\n \\r \\v \\f \\a \\b \\0 \\\\ and \\xHH. When an option\n"
            "is given more than once, the last one counts.\n"
            "\n"
            "A token is a longest run of bytes that are not delimiters; each yields one\n"
            "value, 0 when it is no number. A token that does not read cleanly is reported\n"
            "as FILE:LINE:COLUMN: reason: token, with lines ended by a line feed and\n"
            "columns counted in bytes from 1. The name and the token are escaped, and\n"
            "a token longer than "
         << escapes::maxShown
         << " bytes is cut there, \"...\" marking the cut; a --csv\n"
            "source longer than "
         << TokenScanner::defaultLongTokenBytes
         << " bytes is cut and marked the same way.\n"
            "\n"
            "Exit status: 0 on success, 1 when --invalid=fail or abort met a reported\n"
            "token, 2 on a usage error, a file that could not be read, a failed write\n"
            "or too little memory.\n";
    return text.str();
}

} // namespace

std::string defaultDelimiters(bool fromPrefix)
{
    // Taken from a fresh Settings, so the default set is written in one place only.
    std::string delimiters = Settings().delimiters;
    // With h as a delimiter, 1Fh would end at 1F and lose the mark of its base.
    if (fromPrefix)
        std::erase(delimiters, 'h');
    return delimiters;
}

// Does not let a std::exception out: what the helpers, parseArguments or the checks below throw
// becomes a UsageError. The settings may be half filled by then, so a caller should look at the
// action first.
CommandLine parseCommandLine(const std::vector<std::string>& args)
{
    CommandLine result;
    Settings& settings = result.settings;
    try {
        // These flags are kept aside because they matter in combination with others, which may
        // come later on the command line.
        bool all = false;
        bool csv = false;
        bool help = false;
        bool version = false;
        // The last option given that --all excludes, kept by name for the error message; null when
        // there was none.
        const char* notWithAll = nullptr;
        bool jobsGiven = false;
        bool delimitersGiven = false;
        bool separatorGiven = false;
        for (const ParsedArgument& arg : parseArguments(args, optionTable)) {
            const std::string& value = arg.value;
            // An argument that is no option has a null option pointer, so it must not be asked for
            // a name; the branch for it comes first.
            const std::string_view name = arg.option == nullptr ? "" : arg.option->longName;
            if (arg.option == nullptr) {
                // Files and --text values go into one list, which keeps them in the order they
                // were given.
                settings.inputs.push_back({ Input::Kind::File, value });
            } else if (name == "from") {
                // Each --from sets this anew, so the last one counts: auto then oct ends with
                // octal. After oct then auto, from still holds Oct, but the conversion's rules
                // ignore it while fromPrefix is set.
                settings.fromPrefix = value == "auto";
                if (!settings.fromPrefix)
                    settings.from = kindNamed(value, "from");
            } else if (name == "to") {
                settings.to = kindNamed(value, "to");
                notWithAll = "--to";
            } else if (name == "text") {
                settings.inputs.push_back({ Input::Kind::Text, value });
            } else if (name == "delimiters") {
                settings.delimiters = escapedOption(value, "delimiters");
                // Noted apart from the value, since the defaults filled in after the loop must not
                // replace a set the user chose, even one equal to the default.
                delimitersGiven = true;
            } else if (name == "separator") {
                settings.separator = escapedOption(value, "separator");
                notWithAll = "--separator";
                separatorGiven = true;
            } else if (name == "no-final-newline") {
                settings.finalNewline = false;
            } else if (name == "keep-text") {
                settings.keepText = true;
            } else if (name == "fields") {
                settings.fields = FieldList::parse(value);
            } else if (name == "bits") {
                settings.bits = bitsNamed(value);
            } else if (name == "signed") {
                settings.twosComplement = true;
            } else if (name == "upper") {
                settings.style.upper = true;
            } else if (name == "no-prefix") {
                settings.style.prefix = false;
            } else if (name == "pad") {
                settings.style.pad = true;
            } else if (name == "group") {
                // 64 is the most digits a value can have, a 64-bit word in binary; 0 is valid and
                // means no grouping.
                const auto group = numberIn(value, 64);
                if (!group)
                    throw std::invalid_argument("--group takes a number from 0 to 64, not '" + value + "'");
                settings.style.group = static_cast<unsigned>(*group);
            } else if (name == "group-separator") {
                settings.style.groupSeparator = escapedOption(value, "group-separator");
            } else if (name == "all") {
                all = true;
            } else if (name == "csv") {
                csv = true;
            } else if (name == "invalid") {
                settings.invalid = policyNamed(value);
                // Tells an explicit --invalid warn from the default: a kept text reports tokens
                // that are not clean only when the option was given, or on an overflow.
                settings.invalidGiven = true;
            } else if (name == "jobs") {
                const auto jobs = numberIn(value, maxJobs);
                // numberIn lets 0 through, so it is refused here; 2000 is over maxJobs and comes
                // back as nothing.
                if (!jobs || *jobs == 0)
                    throw std::invalid_argument("--jobs takes a number from 1 to " + std::to_string(maxJobs) +
                                                ", not '" + value + "'");
                settings.jobs = static_cast<unsigned>(*jobs);
                jobsGiven = true;
            } else if (name == "help") {
                help = true;
            } else if (name == "version") {
                version = true;
            } else if (name == "chunk-size") {
                // The limit, 1 shifted left by 30, is the 1073741824 of the message. Zero is
                // refused because a read into an empty buffer returns 0, which the conversion
                // takes for the end of the input.
                const auto size = numberIn(value, std::size_t { 1 } << 30);
                if (!size || *size == 0)
                    throw std::invalid_argument("--chunk-size must be from 1 to 1073741824");
                settings.chunkSize = static_cast<std::size_t>(*size);
                settings.partSize = settings.chunkSize;
            }
        }
        // Done after the loop because --from auto may follow other options, and the last --from
        // decides whether h is left out. A set given with -d is kept as it is, h included.
        if (!delimitersGiven)
            settings.delimiters = defaultDelimiters(settings.fromPrefix);
        if (!jobsGiven)
            settings.jobs = std::min(availableProcessors(), maxJobs);
        settings.jobsGiven = jobsGiven;
        // Help and version return before the combinations are checked, so --help --csv shows the
        // help. A bad value has already thrown in the loop, so --help --bits 7 is still a usage
        // error. Help wins when both are given.
        if (help) {
            result.action = CommandLine::Action::Help;
            result.message = helpText();
            return result;
        }
        if (version) {
            result.action = CommandLine::Action::Version;
            return result;
        }
        if (csv && !all)
            throw std::invalid_argument("--csv goes with --all");
        // Giving the option is what counts, not its value: --to dec is refused with --all although
        // dec is the default. When both --to and --separator were given, the later one is named.
        if (all && notWithAll != nullptr)
            throw std::invalid_argument(std::string(notWithAll) + " does not go with --all, which writes every base");
        if (all)
            settings.layout = csv ? Layout::Csv : Layout::Table;
        // Checked after the --all rules, so --to with --all and --keep-text is reported as a clash
        // of --to.
        if (settings.keepText) {
            if (all)
                throw std::invalid_argument("--keep-text does not go with --all, which writes rows of its own");
            if (separatorGiven)
                throw std::invalid_argument("--separator does not go with --keep-text, which adds no separator");
            // Replaces the defaults set above. Letters are no delimiters here, so 1Fh stays one
            // token whatever --from says.
            if (!delimitersGiven)
                settings.delimiters = freeTextDelimiters();
        }
        // Fields are counted on each line, so no token goes on past a line's end.
        if (!settings.fields.takesAll() && settings.delimiters.find('\n') == std::string::npos)
            settings.delimiters += '\n';
        // Fields count from each line's start, which a part of the input cut
        // anywhere does not know: they convert on one thread.
        if (!settings.fields.takesAll())
            settings.jobs = 1;
    } catch (const std::exception& e) {
        result.action = CommandLine::Action::UsageError;
        result.message = e.what();
    }
    return result;
}
