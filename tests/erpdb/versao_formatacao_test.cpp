// The functions the settlement list calls: file versions of a period, the display forms of a
// company's registrations, and the companies a user may see.
#include "tests/erpdb/erpdb_fixture.hpp"

namespace erpdbtest {
namespace {

// Both fields are text. The date is pasted into a timestamp literal, so it may carry a time of
// day, and the layout is compared as a string, so "002" needs its leading zeros.
struct VersionCase {
    const char* date;
    const char* layout;
};

class EfdLayoutByDate : public ErpDatabase, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(EfdLayoutByDate, LayoutInForceOnThePeriodsStart)
{
    // Only the first three characters of the result are compared; whatever the function returns
    // after them is left unchecked here.
    EXPECT_EQ(scalar(std::string("select substr(pkg_apuracao_icms.buscaversaoefdfiscal(timestamp '") + GetParam().date
                     + "'), 1, 3)"),
              GetParam().layout)
        << GetParam().date;
}

// Several dates sit on either side of a change: 2012-06-30 still gives 005 and 2012-07-01 gives
// 006, while 2023-12-31 gives 017 and the next day 018. The last second of 2010 still belongs to
// 003. A date before 2009 gives 002 as well, and one late in 2026 stays on 018.
INSTANTIATE_TEST_SUITE_P(Dates, EfdLayoutByDate,
                         ::testing::Values(VersionCase{"2009-01-01", "002"}, VersionCase{"2012-06-30", "005"},
                                           VersionCase{"2012-07-01", "006"}, VersionCase{"2019-12-31", "013"},
                                           VersionCase{"2024-01-01", "018"}, VersionCase{"2026-12-15", "018"},
                                           VersionCase{"2008-05-01", "002"}, VersionCase{"2010-12-31 23:59:59", "003"},
                                           VersionCase{"2013-01-01", "007"}, VersionCase{"2023-12-31", "017"}));

TEST_F(ErpDatabase, DeclarationVersionsHaveTheLengthsTheListCuts)
{
    EXPECT_EQ(scalar("select pkg_apuracao_icms.buscaversaopgvat(timestamp '2024-03-01')"), "01");
    EXPECT_EQ(scalar("select length(pkg_apuracao_icms.buscaversaodief(date_trunc('day', timestamp '2024-03-01')))"), "8");
    // The coalesce turns an SQL null into the word "null", so a null result can be told from an
    // empty string.
    EXPECT_EQ(scalar("select coalesce(pkg_apuracao_icms.buscaversaoefdfiscal(null), 'null')"), "null");
}

// The call is a whole SQL expression placed after "select ", which is why the null case can wrap
// its function in coalesce.
struct FormatCase {
    const char* call;
    const char* expected;
};

class RegistrationFormat : public ErpDatabase, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(RegistrationFormat, AsTheListShowsIt)
{
    EXPECT_EQ(scalar(std::string("select ") + GetParam().call), GetParam().expected) << GetParam().call;
}

// Length picks the mask for formata_cnpj: 14 digits give the CNPJ form, 11 the CPF form, and 4
// come back as they are. Input already masked and padded with spaces ends in the same form. For
// formata_rg_inscricao the state and person type count too: nine digits with 'J' and 'MS' are
// masked, seven are not, and 'F' strips the punctuation.
INSTANTIATE_TEST_SUITE_P(
    Registrations, RegistrationFormat,
    ::testing::Values(FormatCase{"telva.formata_cnpj('12345678000195')", "12.345.678/0001-95"},
                      FormatCase{"telva.formata_cnpj(' 12.345.678/0001-95 ')", "12.345.678/0001-95"},
                      FormatCase{"telva.formata_cnpj('12345678909')", "123.456.789-09"},
                      FormatCase{"telva.formata_cnpj('1234')", "1234"},
                      FormatCase{"coalesce(telva.formata_cnpj(null), 'null')", "null"},
                      FormatCase{"telva.formata_rg_inscricao('283456787', 'J', 'MS')", "28.345.678-7"},
                      FormatCase{"telva.formata_rg_inscricao('110042490114', 'J', 'SP')", "110.042.490.114"},
                      FormatCase{"telva.formata_rg_inscricao('109876547', 'J', 'GO')", "10.987.654-7"},
                      FormatCase{"telva.formata_rg_inscricao('1234567', 'J', 'MS')", "1234567"},
                      FormatCase{"telva.formata_rg_inscricao('28.345.678-7', 'F', 'MS')", "283456787"},
                      FormatCase{"telva.formata_rg_inscricao('9012345678', 'J', 'BA')", "9012345678"},
                      FormatCase{"telva.formata_rg_inscricao(' ISENTO ', 'J', 'MS')", "ISENTO"}));

TEST_F(ErpDatabase, CompaniesAreVisibleUnlessDeniedToTheUser)
{
    exec("insert into telva_fis.empresa (codigo_empresa, razao_social) values (1, 'A'), (2, 'B')");
    // User names are stored in upper case for the current user. The second row denies company 1 to
    // somebody else, so the "1" expected for it below shows that another user's denial has no
    // effect.
    exec("insert into telva.empresa_usuario_negada (usuario, codigo_empresa) values (upper(current_user), 2),"
         " ('outro_usuario', 1)");
    EXPECT_EQ(scalar("select telva.permissao_empresa(1)"), "1");
    EXPECT_EQ(scalar("select telva.permissao_empresa(2)"), "0");
    // Company 3 was never inserted: a company without a denial row counts as permitted, even when
    // it is unknown.
    EXPECT_EQ(scalar("select telva.permissao_empresa(3)"), "1");
}

}
}
