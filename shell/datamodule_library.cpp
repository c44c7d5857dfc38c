/*
 * Sets up the module's database connection and its grid texts. The constructor fills the login
 * parameters and hooks the after-connect step before anything here connects, then loads the
 * localizer. Each connect then enables the role, applies the session's NLS settings and selects
 * the default company, so session state is rebuilt after a reconnect.
 */
#include "shell/datamodule_library.hpp"

#include "platform/db/format.hpp"
#include "platform/db/query.hpp"

#include <filesystem>

namespace shell {

QPointer<TDataModule_Library> DataModule_Library;

namespace {

// The defaults of an own login as the ERP's installations list them. The login itself reads
// only SERVER NAME, USER NAME and PASSWORD; the others stay for whoever reads the list.
constexpr const char* defaultParams[] = {
    "NET PROTOCOL=TNS",
    "OPEN MODE=READ/WRITE",
    "SCHEMA CACHE SIZE=8",
    "LANGDRIVER=BLLT1PT0",
    "SQLQRYMODE=SERVER",
    "SQLPASSTHRU MODE=SHARED AUTOCOMMIT",
    "SCHEMA CACHE TIME=-1",
    "MAX ROWS=-1",
    "BATCH COUNT=200",
    "ENABLE SCHEMA CACHE=FALSE",
    "SCHEMA CACHE DIR=",
    "ENABLE BCD=FALSE",
    "ENABLE INTEGERS=FALSE",
    "LIST SYNONYMS=NONE",
    "ROWSET SIZE=20",
    "BLOBS TO CACHE=6144",
    "BLOB SIZE=8192",
    "DEFAULT COMPANY=1",
};

std::int64_t defaultCompany(const db::TextLines& params)
{
    // A missing entry and a text that is no integer both give company 1.
    const std::optional<std::string> text = params.value("DEFAULT COMPANY");
    if (!text)
        return 1;
    return db::tryParseInteger(*text).value_or(1);
}

}

TDataModule_Library::TDataModule_Library(QObject* owner, ConfiguracaoInstalacao settings)
    : QObject(owner)
    , siLangDispatcher_Main(ui::langDispatcher())
    , m_settings(std::move(settings))
{
    setObjectName(QStringLiteral("DataModule_Library"));
    // Reads m_settings because the settings argument has already been moved from.
    Database1.params().setLines(ParametrosPadrao(m_settings));
    Database1.afterConnect = [this](db::Database& database) { Database1AfterConnect(database); };
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library() = default;

std::vector<std::string> TDataModule_Library::ParametrosPadrao(const ConfiguracaoInstalacao& settings)
{
    std::vector<std::string> lines(std::begin(defaultParams), std::end(defaultParams));
    // A setting that is absent adds no line at all, rather than an empty value.
    if (settings.serverName)
        lines.push_back("SERVER NAME=" + *settings.serverName);
    if (settings.userName)
        lines.push_back("USER NAME=" + *settings.userName);
    if (settings.password)
        lines.push_back("PASSWORD=" + *settings.password);
    return lines;
}

void TDataModule_Library::DataModuleCreate()
{
    // Without the file the localizer is neither installed nor activated, and construction goes on.
    if (!cxLocalizer.loadFromFile(PastaExecutavel() / Localizer::FileName))
        return;
    cxLocalizer.installGridTexts();
    cxLocalizer.setLanguage(1);
    cxLocalizer.setActive(true);
}

void TDataModule_Library::Database1AfterConnect(db::Database& database)
{
    db::Query query(database);
    query.setSql("select telva.habilita_role('TELVA_USER', :senha)");
    if (m_settings.rolePassword)
        query.paramByName("senha").setAsString(*m_settings.rolePassword);
    query.open();
    query.close();
    // Comes after the role is enabled and before the NLS and company calls, which therefore run
    // under telva_user.
    database.execute("SET ROLE telva_user");

    query.setSql("select telva.set_nls_parameters()");
    query.open();
    query.close();

    query.setSql("select pkg_telva.set_empresa(CAST(:empresa AS numeric))");
    query.paramByName("empresa").setAsLargeInt(defaultCompany(database.params()));
    query.open();
}

void TDataModule_Library::SetEmpresa(std::int64_t codigo_empresa)
{
    // Leaves the connection's parameters as they are, so a later connect starts again from DEFAULT
    // COMPANY.
    db::Query query(Database1);
    query.setSql("select pkg_telva.set_empresa(CAST(:empresa AS numeric))");
    query.paramByName("empresa").setAsLargeInt(codigo_empresa);
    query.open();
}

std::filesystem::path PastaExecutavel()
{
    std::error_code error;
    // Linux keeps the running program's path in this link; if it cannot be read the result is an
    // empty path, and a file name joined to it is looked up in the working directory.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : exe.parent_path();
}

}
