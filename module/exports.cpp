// The three entry points of the host, the only symbols the module exports (exports.map).
// They catch nothing: an error raised inside reaches the host that called.
//
//   DBSync(ignored, PGconn* handle, ignored)   binds the module to the host's connection
//   Ex_F_ApuracaoIcmsIPI(ignored, modal)       opens the settlement list window; 0 = not modal
//   LibExit()                                  frees the module's instances before unload
//
// Loading the library runs the start-up block; unloading it frees what the application
// object still owns and the application object itself, before Qt's libraries go.

#include "module/dbsync.hpp"
#include "module/lifecycle.hpp"

#include <libpq-fe.h>

#define MODULE_EXPORT extern "C" __attribute__((visibility("default")))

MODULE_EXPORT void DBSync(void* /*ignored*/, PGconn* handle, void* /*ignored*/)
{
    shell::DBSync(handle);
}

MODULE_EXPORT void Ex_F_ApuracaoIcmsIPI(void* /*ignored*/, unsigned char modal)
{
    shell::Ex_F_ApuracaoIcmsIPI(modal);
}

MODULE_EXPORT void LibExit()
{
    shell::LibExit();
}

namespace {

__attribute__((constructor)) void carregaModulo()
{
    shell::CarregaModulo();
}

// Runs before the destructors of the module's static objects.
__attribute__((destructor)) void descarregaModulo()
{
    shell::DescarregaModulo();
}

}
