#pragma once

#include <libpq-fe.h>

#include <string>

namespace host {

// The module as the host sees it: a library with three C entry points.
//   DBSync(ignored, PGconn* handle, ignored)   binds the module to the host's connection
//   Ex_F_ApuracaoIcmsIPI(ignored, modal byte)  opens the settlement window
//   LibExit()                                  frees the module's instances before unload
// The object loads the library by full path and unloads it when it goes. Throws
// std::runtime_error when the library or an entry point cannot be found.
class ModuleLoader {
public:
    explicit ModuleLoader(const std::string& path);
    ~ModuleLoader();
    ModuleLoader(const ModuleLoader&) = delete;
    ModuleLoader& operator=(const ModuleLoader&) = delete;

    void dbSync(PGconn* handle) const;
    void openSettlement(bool modal) const;
    void libExit() const;

private:
    using DBSyncFn = void (*)(void*, PGconn*, void*);
    using ExFn = void (*)(void*, unsigned char);
    using LibExitFn = void (*)();

    void* m_handle = nullptr;
    DBSyncFn m_dbSync = nullptr;
    ExFn m_open = nullptr;
    LibExitFn m_libExit = nullptr;
};

}
