// The current company, a company's name and its logo.

#include "tests/shell/module_fixture.hpp"

#include "platform/db/errors.hpp"
#include "shell/company.hpp"
#include "module/lifecycle.hpp"

#include <QBuffer>
#include <QImage>

namespace shelltest {
namespace {

class Company : public SyncedTest {
protected:
    Company()
    {
        exec("insert into telva_fis.empresa (codigo_empresa, razao_social, uf) values"
             " (1, 'Indústria de Alimentos Pantanal Ltda', 'MS'), (2, 'Comércio Ágil', 'SP')");
    }

    // The hexBytes text goes into the statement unquoted, so it must be a whole SQL expression
    // such as the decode(...) call from pngAsHex, not bare digits.
    void setLogo(int company, const std::string& hexBytes)
    {
        exec("update telva_fis.empresa set logotipo = " + hexBytes + " where codigo_empresa = "
             + std::to_string(company));
    }

    static std::string pngAsHex()
    {
        // The sides differ so that swapped width and height would show.
        QImage image(12, 7, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return "decode('" + bytes.toHex().toStdString() + "', 'hex')";
    }
};

TEST_F(Company, NomeEmpresa)
{
    // Zero and negative codes stand for all companies, an unknown code gives an empty name, and
    // upper case reaches accented letters: Comércio Ágil becomes COMÉRCIO ÁGIL.
    const std::vector<std::pair<double, std::string>> cases = {
        {0, "<Todas>"}, {-5, "<Todas>"}, {1, "INDÚSTRIA DE ALIMENTOS PANTANAL LTDA"}, {2, "COMÉRCIO ÁGIL"}, {99, ""},
    };
    for (const auto& [code, name] : cases)
        EXPECT_EQ(shell::NomeEmpresa(code), name) << code;
}

TEST_F(Company, NomeEmpresaOfAllCompaniesNeedsNoDatabase)
{
    // Ends the module early: 0 and -5 must be answered without touching the database, while 1
    // fails for want of it. The fixture's destructor then calls LibExit a second time.
    shell::LibExit();
    EXPECT_EQ(shell::NomeEmpresa(0), "<Todas>");
    EXPECT_EQ(shell::NomeEmpresa(-5), "<Todas>");
    EXPECT_THROW(shell::NomeEmpresa(1), db::UsageError);
}

TEST_F(Company, EmpresaAtualIsAnIntegerVariant)
{
    EXPECT_EQ(shell::EmpresaAtual().kind(), db::VariantKind::Integer);
    EXPECT_EQ(shell::EmpresaAtual().toInt(), 0);
    exec("select pkg_telva.set_empresa(2)");
    EXPECT_EQ(shell::EmpresaAtual().toInt(), 2);
}

TEST_F(Company, LogotipoEmpresaLoadsTheCurrentCompanysPicture)
{
    // Company 1 holds a byte that is no picture, so the test passes only if the logo of the
    // current company, 2, is the one read.
    setLogo(1, "'\\x00'::bytea");
    setLogo(2, pngAsHex());
    exec("select pkg_telva.set_empresa(2)");

    const std::unique_ptr<QPixmap> logo = shell::LogotipoEmpresa();

    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->size(), QSize(12, 7));
}

TEST_F(Company, LogotipoEmpresaGivesNothingInsteadOfFailing)
{
    setLogo(1, "decode('0102030405', 'hex')");
    // The cases share one database, so their order counts: the first needs that no company has
    // been set yet, and the rename comes last because it takes the table away.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"no current company", "select 1"},
        {"no such company", "select pkg_telva.set_empresa(99)"},
        {"no logo", "select pkg_telva.set_empresa(2)"},
        {"not a picture", "select pkg_telva.set_empresa(1)"},
        {"query fails", "alter table telva_fis.empresa rename to empresa_fora"},
    };
    for (const auto& [label, setUp] : cases) {
        exec(setUp);
        EXPECT_EQ(shell::LogotipoEmpresa(), nullptr) << label;
    }
}

}
}
