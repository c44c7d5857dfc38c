/*
 * Turns the command line into a HostOptions in one left-to-right pass, where each option except
 * --help takes the next argument as its value. The first bad option ends the pass with the usage
 * text on stderr and an empty result. Required options and the default language are settled only
 * after the loop.
 */
#include "platform/host/host_options.hpp"

#include <cstdio>
#include <cstring>

namespace host {

namespace {

void printUsage()
{
    std::fprintf(stderr,
        "usage: apuracao-host --conninfo CONNINFO --module PATH [--modal 0|1] [--calls N]\n"
        "                     [--param NAME=VALUE]... [--script NAME --out DIR]\n");
}

}

std::optional<HostOptions> parseHostOptions(int argc, char** argv)
{
    HostOptions options;
    bool languageGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Advances i as it reads, so the loop's own ++i lands on the next option; null when the
        // arguments run out.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (arg == "--help") {
            printUsage();
            return std::nullopt;
        }
        if (!(v = value())) {
            printUsage();
            return std::nullopt;
        }
        if (arg == "--conninfo") {
            options.conninfo = v;
        } else if (arg == "--module") {
            options.modulePath = v;
        } else if (arg == "--modal") {
            // Just the exact text "0" turns modal off; "00" or "no" leaves it on.
            options.modal = std::strcmp(v, "0") != 0;
        } else if (arg == "--calls") {
            options.calls = std::atoi(v);
        } else if (arg == "--param") {
            std::string pair = v;
            // Splits at the first '=', so "A=B=C" gives name "A" and value "B=C".
            auto eq = pair.find('=');
            if (eq == std::string::npos) {
                printUsage();
                return std::nullopt;
            }
            options.parameters.emplace_back(pair.substr(0, eq), pair.substr(eq + 1));
            languageGiven |= pair.substr(0, eq) == "LANGUAGE";
        } else if (arg == "--script") {
            options.script = v;
        } else if (arg == "--out") {
            options.outDir = v;
        } else {
            printUsage();
            return std::nullopt;
        }
    }
    if (options.conninfo.empty() || options.modulePath.empty()) {
        printUsage();
        return std::nullopt;
    }
    // The ERP always tells the module the user's language.
    if (!languageGiven)
        options.parameters.emplace_back("LANGUAGE", "1");
    return options;
}

}
