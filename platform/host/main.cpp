// apuracao-host: loads the settlement module the way the ERP does. It connects to the ERP
// database, leaves the connection parameters for the module, binds the module to its
// connection, opens the settlement window and unloads the module.
//
// In the scripted mode (--script NAME --out DIR) the module drives its own windows by the named
// script, through the same hooks that its tests use, and saves what it produces under DIR.

#include "platform/host/host_options.hpp"
#include "platform/host/module_loader.hpp"
#include "platform/host/session_parameters.hpp"

#include <libpq-fe.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

namespace {

// The host's road with the module loaded: parameters, DBSync, the settlement window, LibExit.
int runWithModule(const host::HostOptions& options, PGconn* conn, const host::ModuleLoader& module)
{
    host::writeSessionParameters(conn, options.parameters);
    std::printf("host: %d connection parameter rows written\n", host::countSessionParameters(conn));

    module.dbSync(conn);
    std::printf("host: DBSync done; %d connection parameter rows left\n", host::countSessionParameters(conn));

    for (int call = 0; call < options.calls; ++call) {
        module.openSettlement(options.modal);
        std::printf("host: Ex_F_ApuracaoIcmsIPI(%s) returned\n", options.modal ? "modal" : "not modal");
    }

    module.libExit();
    std::printf("host: LibExit done\n");

    // The module borrowed the connection: it must still answer.
    PGresult* res = PQexec(conn, "select 1");
    bool alive = PQresultStatus(res) == PGRES_TUPLES_OK;
    PQclear(res);
    std::printf("host: connection %s after LibExit\n", alive ? "still answers" : "LOST");
    return alive ? 0 : 1;
}

}

int main(int argc, char** argv)
{
    auto options = host::parseHostOptions(argc, argv);
    if (!options)
        return 2;

    std::unique_ptr<PGconn, decltype(&PQfinish)> conn(PQconnectdb(options->conninfo.c_str()), &PQfinish);
    if (PQstatus(conn.get()) != CONNECTION_OK) {
        std::fprintf(stderr, "apuracao-host: cannot connect: %s", PQerrorMessage(conn.get()));
        return 1;
    }

    if (!options->script.empty()) {
        // The module reads these when it opens its window; nothing else in the process uses them.
        setenv("APURACAO_SCRIPT", options->script.c_str(), 1);
        setenv("APURACAO_OUT", options->outDir.c_str(), 1);
    }

    int result = 0;
    try {
        host::ModuleLoader module(options->modulePath);
        std::printf("host: module loaded\n");
        // An error of the module is read while the module is still loaded: its text and its
        // destructor are the module's code.
        try {
            result = runWithModule(*options, conn.get(), module);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "apuracao-host: %s\n", e.what());
            result = 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "apuracao-host: %s\n", e.what());
        result = 1;
    }
    std::fflush(stdout);
    return result;
}
