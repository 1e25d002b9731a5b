#include "CommandLine.h"

#include "Escapes.h"

#include <engine/TokenScanner.h>

// GCC sees a possible null pointer in the library's own typed_value::notify,
// which any_cast guards; the library is not ours to change.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnull-dereference"
#include <boost/program_options.hpp>
#pragma GCC diagnostic pop

#include <sstream>
#include <stdexcept>

namespace po = boost::program_options;

namespace {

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
    throw std::invalid_argument(std::string("--") + option + " takes hex, dec, oct or bin, not '" + name + "'");
}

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
    throw std::invalid_argument("--invalid takes warn, fail, abort or ignore, not '" + name + "'");
}

std::string escapedOption(const std::string& value, const char* option)
{
    try {
        return escapes::unescape(value);
    } catch (const std::invalid_argument& e) {
        throw std::invalid_argument(std::string("--") + option + ": " + e.what());
    }
}

std::string helpText(const po::options_description& visible)
{
    std::ostringstream text;
    text << "Usage: corvane [OPTION]... [FILE]...\n"
            "Convert the integer literals in each FILE, or in standard input when no FILE\n"
            "is given or for -, to 32-bit unsigned values written in another base.\n"
            "\n"
         << visible
         << "\n"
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

CommandLine parseCommandLine(const std::vector<std::string>& args)
{
    CommandLine result;
    Settings& settings = result.settings;

    po::options_description visible("Options");
    visible.add_options()
        ("from,f", po::value<std::string>()->value_name("BASE"), "base of the input: hex, dec, oct or bin (default hex)")
        ("to,t", po::value<std::string>()->value_name("BASE"), "base of the output (default dec)")
        ("delimiters,d", po::value<std::string>()->value_name("STR"),
         "bytes that separate literals (default \",; :h\\t\\r\\n\")")
        ("separator,s", po::value<std::string>()->value_name("STR"), "text between output values (default \"\\n\")")
        ("all,a", "one row per literal in all four bases, aligned, under a header")
        ("csv", "with --all: comma-separated rows with each literal's file, line, column and text")
        ("invalid", po::value<std::string>()->value_name("MODE"),
         "for a token that does not read cleanly: warn (default), fail, abort or ignore")
        ("help,h", "show this help and exit")
        ("version,V", "show the version and exit");

    po::options_description hidden;
    hidden.add_options()
        ("chunk-size", po::value<std::size_t>())
        ("file", po::value<std::vector<std::string>>());
    po::options_description all;
    all.add(visible).add(hidden);
    po::positional_options_description positional;
    positional.add("file", -1);

    try {
        po::variables_map options;
        po::store(po::command_line_parser(args).options(all).positional(positional).run(), options);
        if (options.count("help")) {
            result.action = CommandLine::Action::Help;
            result.message = helpText(visible);
            return result;
        }
        if (options.count("version")) {
            result.action = CommandLine::Action::Version;
            return result;
        }
        const auto given = [&options](const char* name) { return options.count(name) > 0; };
        const auto text = [&options](const char* name) { return options[name].as<std::string>(); };
        if (given("from"))
            settings.from = kindNamed(text("from"), "from");
        if (given("to"))
            settings.to = kindNamed(text("to"), "to");
        if (given("delimiters"))
            settings.delimiters = escapedOption(text("delimiters"), "delimiters");
        if (given("separator"))
            settings.separator = escapedOption(text("separator"), "separator");
        if (given("invalid"))
            settings.invalid = policyNamed(text("invalid"));
        if (given("file"))
            settings.files = options["file"].as<std::vector<std::string>>();
        if (given("chunk-size"))
            settings.chunkSize = options["chunk-size"].as<std::size_t>();
        if (given("csv") && !given("all"))
            throw std::invalid_argument("--csv goes with --all");
        if (given("all"))
            settings.layout = given("csv") ? Layout::Csv : Layout::Table;
        if (settings.chunkSize == 0 || settings.chunkSize > (std::size_t { 1 } << 30))
            throw std::invalid_argument("--chunk-size must be from 1 to 1073741824");
    } catch (const std::exception& e) {
        result.action = CommandLine::Action::UsageError;
        result.message = e.what();
    }
    return result;
}
