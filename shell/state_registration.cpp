/*
 * Runs the registration check in a library loaded at run time. Each check finds the folder, opens
 * the library, looks up the function and calls it, and the handle closes on return or exception.
 * BibliotecaInscricaoMantida holds a second handle to the same file across many checks.
 */
#include "shell/state_registration.hpp"

#include "shell/module_error.hpp"
#include "shell/text/windows1252.hpp"
#include "shell/text_replace.hpp"

#include <dlfcn.h>
#include <link.h>

namespace shell {

namespace {

// While set, this wins over the folder found from the code's own address.
std::optional<std::filesystem::path> s_folderOverride;

// Closes the library on every way out.
class LoadedLibrary {
public:
    // RTLD_NOW makes unresolved symbols fail the load here rather than during the check;
    // RTLD_LOCAL keeps the library's symbols from serving others loaded later.
    explicit LoadedLibrary(const std::filesystem::path& path)
        : m_handle(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL))
    {
    }
    ~LoadedLibrary()
    {
        if (m_handle)
            dlclose(m_handle);
    }
    // A copy would close the same handle twice.
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    bool loaded() const { return m_handle != nullptr; }
    void* symbol(const char* name) const { return dlsym(m_handle, name); }

private:
    void* m_handle;
};

using ConsisteInscricaoEstadual = int (*)(const char* inscricao, const char* uf);

}

std::filesystem::path PastaBibliotecaInscricao()
{
    if (s_folderOverride)
        return *s_folderOverride;
    Dl_info info{};
    link_map* object = nullptr;
    std::error_code ignored;
    // The function's own address identifies the loaded object that contains it. The main program
    // has an empty l_name, which leads to the fallback below.
    if (dladdr1(reinterpret_cast<const void*>(&PastaBibliotecaInscricao), &info, reinterpret_cast<void**>(&object),
                RTLD_DL_LINKMAP)
            != 0
        && object && object->l_name && *object->l_name) {
        // The loader's name may be relative. An error yields an empty path instead of an
        // exception, so callers test for it.
        return std::filesystem::absolute(object->l_name, ignored).parent_path();
    }
    // Linked into a program rather than a library: the program's folder.
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

void DefinePastaBibliotecaInscricao(std::optional<std::filesystem::path> folder)
{
    s_folderOverride = std::move(folder);
}

BibliotecaInscricaoMantida::BibliotecaInscricaoMantida()
{
    const std::filesystem::path folder = PastaBibliotecaInscricao();
    // dlopen counts references, so while this handle is open the dlclose of each check does not
    // unmap the library.
    if (!folder.empty())
        m_handle = dlopen((folder / BibliotecaInscricao).c_str(), RTLD_NOW | RTLD_LOCAL);
}

BibliotecaInscricaoMantida::~BibliotecaInscricaoMantida()
{
    if (m_handle)
        dlclose(m_handle);
}

int ValidaInscricaoEstadual(const std::string& inscricao, const std::string& uf)
{
    if (inscricao == "ISENTO")
        return 0;
    // "12.345.678" becomes "12345678"; other punctuation is passed on.
    const std::string semPontos = SubstituiTexto(inscricao, ".", "");

    const std::filesystem::path folder = PastaBibliotecaInscricao();
    // An empty folder would make dlopen search the library path, which is what must not happen.
    if (folder.empty())
        throw Erro("DllInscE32.Dll Checagem Inscrição Estadual não carregada");
    LoadedLibrary library(folder / BibliotecaInscricao);
    if (!library.loaded())
        throw Erro("DllInscE32.Dll Checagem Inscrição Estadual não carregada");
    // dlsym returns an untyped pointer, so the declared signature must match the library's
    // function.
    auto consiste = reinterpret_cast<ConsisteInscricaoEstadual>(library.symbol("ConsisteInscricaoEstadual"));
    if (!consiste)
        throw Erro("Entrypoint Download não encontrado em DllInscE32.Dll Checagem Inscrição Estadual");
    // Named strings keep the buffers behind both c_str() pointers alive during the call.
    const std::string inscricaoAnsi = windows1252::toWindows1252(semPontos);
    const std::string ufAnsi = windows1252::toWindows1252(uf);
    return consiste(inscricaoAnsi.c_str(), ufAnsi.c_str());
}

}
