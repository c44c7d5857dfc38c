#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace host {

// What the host was asked to do on its command line.
struct HostOptions {
    std::string conninfo;   // libpq connection string of the ERP database
    std::string modulePath; // full path of libApuracaoIcmsIPI.so
    bool modal = true;      // how Ex_F_ApuracaoIcmsIPI is called
    int calls = 1;          // how many times it is called
    // Connection parameters left for the module as "*BDE*" rows, in this order.
    std::vector<std::pair<std::string, std::string>> parameters;
    std::string script;     // scripted mode: the module drives its windows by this script
    std::string outDir;     // where a scripted run saves what it produces
};

// Parses the arguments; returns nothing and prints the usage on a bad command line.
std::optional<HostOptions> parseHostOptions(int argc, char** argv);

}
