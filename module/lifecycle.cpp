/*
 * Builds the module's long-lived objects at load and takes them down in two stages. Services and
 * the grid pack start before the windows and are ended after them, so the windows live inside the
 * lifetime of both. LibExit deletes its instances through the globals, while the unload step
 * leaves the rest to the application object's shutdown. The layout and declaration writers are
 * registered once at load, and no step here removes them.
 */
#include "module/lifecycle.hpp"

#include "declarations/dief/exportacao_dief.hpp"
#include "declarations/dime/exportacao_dime.hpp"
#include "declarations/dma/exportacao_dma.hpp"
#include "declarations/pgvat/exportacao_pgvat.hpp"
#include "declarations/gia/escritores_gia.hpp"
#include "declarations/sintegra/escritores_sintegra.hpp"
#include "efd/layout_002_004/escritores_002_004.hpp"
#include "efd/layout_005_007/escritores_005_007.hpp"
#include "efd/layout_005_009/escritores_005_009.hpp"
#include "efd/layout_010_013/escritores_010_013.hpp"
#include "efd/layout_014_016/escritores_014_016.hpp"
#include "efd/layout_017_018/escritores_017_018.hpp"
#include "framework/pesquisa_global.hpp"
#include "platform/ui/application.hpp"
#include "shell/datamodule_library.hpp"
#include "shell/erro.hpp"
#include "shell/grid_pack.hpp"
#include "module/scripts.hpp"
#include "module/script_mode.hpp"
#include "services/contract/units.hpp"

#include <cstdio>

namespace shell {

namespace {

// Clears the global first, so that nothing reaches the instance while it goes.
template <class T>
void libera(QPointer<T>& global)
{
    T* instance = global.data();
    global = nullptr;
    // Deleting a QObject child also takes it off its parent, so the parent does not free it a
    // second time. With a null global this does nothing, so a repeated LibExit passes over it.
    delete instance;
}

}

void CarregaModulo()
{
    services::RegistraServicos();  // the units' load-time registrations run before the start-up block
    ui::app();
    IniciaPacoteGrid();
    // The owner comes from the application object, so ui::app() has to run before this line.
    QWidget& owner = ui::Application::owner();
    framework::F_PesquisaGlobal = new framework::TF_PesquisaGlobal(&owner);
    framework::F_PesquisaGlobal2 = new framework::TF_PesquisaGlobal2(&owner);
    framework::F_PesquisaGlobal5 = new framework::TF_PesquisaGlobal5(&owner);
    framework::F_PesquisaGlobal5Report = new framework::TF_PesquisaGlobal5Report(&owner);
    F_Erro = new TF_Erro(&owner);
    DataModule_Library = new TDataModule_Library(&owner);
    efd::registraEscritoresLayout017_018();
    efd::registraEscritoresLayout010_013();
    efd::registraEscritoresLayout014_016();
    efd::registraEscritoresLayout005_009();
    efd::registraEscritorLayout008();
    efd::registraEscritoresLayout005_007();
    efd::registraEscritoresLayout002_004();
    declaracoes::registraEscritorDIME();
    declaracoes::registraEscritorDMA();
    declaracoes::registraEscritorDIEF();
    declaracoes::registraEscritorPGVAT();
    declaracoes::gia::registraEscritoresGia();
    declaracoes::sintegra::registraEscritoresSintegra();
    script::Registra("demo", &script::RoteiroDemo);
    // The module's short date format is "dd/mm/yyyy": every date text of the db layer is
    // written and read in it, whatever the machine's locale, so there is nothing to set.
    script::Relata("loaded: search dialogs, error window and data module created");
}

void LibExit()
{
    libera(framework::F_PesquisaGlobal);
    libera(framework::F_PesquisaGlobal2);
    libera(framework::F_PesquisaGlobal5);
    libera(F_Erro);
    libera(DataModule_Library);
    FinalizaPacoteGrid();
    services::FinalizaServicos();
    script::Relata("LibExit: search dialogs, error window and data module freed");
}

void DescarregaModulo() noexcept
{
    // The function is noexcept, so an exception that left it would end the host process through
    // std::terminate; it is caught and reported on stderr instead.
    try {
        ui::Application::shutdown();
    } catch (...) {
        std::fprintf(stderr, "module: unload failed\n");
    }
}

}
