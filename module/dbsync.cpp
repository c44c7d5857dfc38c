/*
 * Binds the module to the host's connection in two passes: a first attach under which the session
 * parameters are read, then a detach and a second attach with those parameters in place. The
 * language is taken from the same list afterwards.
 */
#include "module/dbsync.hpp"

#include "platform/ui/application.hpp"
#include "platform/ui/exception_hook.hpp"
#include "shell/datamodule_library.hpp"
#include "shell/erro.hpp"
#include "module/script_mode.hpp"
#include "shell/session_parameters.hpp"

#include <charconv>
#include <stdexcept>

namespace shell {

int IdiomaDosParametros(const db::TextLines& parametros)
{
    const std::optional<std::string> text = parametros.value("LANGUAGE");
    if (!text)
        return 1;
    // std::from_chars accepts neither leading blanks nor a plus sign, so both are stripped first:
    // " +2 " gives 2 and "-3" gives -3.
    std::string_view digits = *text;
    while (!digits.empty() && digits.front() == ' ')
        digits.remove_prefix(1);
    while (!digits.empty() && digits.back() == ' ')
        digits.remove_suffix(1);
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    int language = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), language);
    // The end check rejects trailing text, so "2x" gives 1 and not 2; a number too large for int
    // also gives 1.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return 1;
    return language;
}

void DBSync(PGconn* handle)
{
    if (!DataModule_Library)
        throw std::logic_error("DBSync: the data module does not exist");
    if (script::Ativo())
        script::InstalaDialogos();

    ui::app();
    ui::setExceptionHandler(&TrataExcecao);

    db::Database& database = DataModule_Library->Database1;
    database.close();
    database.attach(handle);
    // If this read throws, nothing below runs, which leaves the first attach in force.
    const std::string parametros = LeParametrosSessao();

    database.detach();
    database.setParams(parametros);
    database.attach(handle);

    const int language = IdiomaDosParametros(database.params());
    ui::LangDispatcher& dispatcher = DataModule_Library->siLangDispatcher_Main;
    dispatcher.setActiveLanguage(language);

    // The language is read back from the dispatcher, so the trace shows the one in force.
    script::Relata("DBSync read " + std::to_string(database.params().count()) + " connection parameters; language "
                   + std::to_string(dispatcher.activeLanguage()) + " ("
                   + ui::LangDispatcher::languageName(dispatcher.activeLanguage()).toStdString() + ")");
}

}
