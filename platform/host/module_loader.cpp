/*
 * Loads the module with dlopen, resolves its entry points in the constructor and forwards calls
 * through the stored pointers, which stay usable only until the destructor closes the handle.
 */
#include "platform/host/module_loader.hpp"

#include <dlfcn.h>

#include <stdexcept>

namespace host {

namespace {

void* symbol(void* handle, const char* name)
{
    void* address = dlsym(handle, name);
    if (!address)
        throw std::runtime_error(std::string("entry point not found in the module: ") + name);
    return address;
}

}

ModuleLoader::ModuleLoader(const std::string& path)
{
    // RTLD_NOW makes an unresolved function fail here instead of at its first call.
    m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle)
        throw std::runtime_error(std::string("cannot load the module: ") + dlerror());
    try {
        m_dbSync = reinterpret_cast<DBSyncFn>(symbol(m_handle, "DBSync"));
        m_open = reinterpret_cast<ExFn>(symbol(m_handle, "Ex_F_ApuracaoIcmsIPI"));
        m_libExit = reinterpret_cast<LibExitFn>(symbol(m_handle, "LibExit"));
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the handle is closed here.
        dlclose(m_handle);
        throw;
    }
}

ModuleLoader::~ModuleLoader()
{
    dlclose(m_handle);
}

void ModuleLoader::dbSync(PGconn* handle) const
{
    m_dbSync(nullptr, handle, nullptr);
}

void ModuleLoader::openSettlement(bool modal) const
{
    m_open(nullptr, modal ? 1 : 0);
}

void ModuleLoader::libExit() const
{
    m_libExit();
}

}
