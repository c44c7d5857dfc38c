#pragma once

// TDataModule_Library: the data module of the whole module (instance DataModule_Library,
// created at load, freed by LibExit). Its Database1, named "Data_Base", is the one connection
// of every query of every window.
//
// Database1 is either attached to the host's connection by DBSync (borrowed, never closed;
// no login runs, the host's connection already carries role, language settings and company)
// or, when a query opens before that, logs in by itself from its parameter list: the
// defaults below plus SERVER NAME, USER NAME and PASSWORD of the installation
// (installation_settings.hpp). An own login then runs Database1AfterConnect.
//
// Owns Database1 and the localizer; the language dispatcher is the module's own
// (ui::langDispatcher()). Destroying the data module closes its datasets and lets go of the
// connection (an own login ends, a borrowed one stays open).

#include "platform/db/database.hpp"
#include "platform/ui/language_dispatcher.hpp"
#include "shell/installation_settings.hpp"
#include "shell/localizer.hpp"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace shell {

class TDataModule_Library : public QObject {
public:
    // Runs DataModuleCreate.
    explicit TDataModule_Library(QObject* owner = nullptr,
                                 ConfiguracaoInstalacao settings = ConfiguracaoInstalacao::fromEnvironment());
    ~TDataModule_Library() override;

    db::Database Database1{"Data_Base"};
    ui::LangDispatcher& siLangDispatcher_Main;
    Localizer cxLocalizer;

    // The parameter list of an own login as the data module starts with it.
    static std::vector<std::string> ParametrosPadrao(const ConfiguracaoInstalacao& settings);

    // Loads the grid translation from the host executable's folder when the file is there.
    void DataModuleCreate();

    // Own login only, in this order: checks the role password of the installation
    // (telva.habilita_role, the password bound, never in the text) and sets the role
    // TELVA_USER; applies the language settings (telva.set_nls_parameters); sets the company
    // to the parameter "DEFAULT COMPANY" (1 when absent or not a number). A failure raises
    // out of the login, without the password in any text.
    void Database1AfterConnect(db::Database& database);

    // pkg_telva.set_empresa(codigo_empresa) on the module's connection.
    void SetEmpresa(std::int64_t codigo_empresa);

private:
    ConfiguracaoInstalacao m_settings;
};

// Null before the start-up and after LibExit.
extern QPointer<TDataModule_Library> DataModule_Library;

// The folder of the host's executable (/proc/self/exe).
std::filesystem::path PastaExecutavel();

}
