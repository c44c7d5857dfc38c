// The demo month copied into a month of an older layout (telva_fis.demo_copia_mes): before the
// consumer's electronic invoice existed, its anonymous sale becomes an electronic invoice, which
// always names its recipient; where model 65 exists the sale stays as it is.
#include "tests/support/demo_data.hpp"
#include "tests/support/test_database.hpp"

#include <gtest/gtest.h>

#include <string>

namespace erpdbtest {
namespace {

class DemoCopiaMes : public ::testing::Test {
protected:
    DemoCopiaMes() : m_conn(m_db.connect())
    {
        testsupport::applyDemoData(m_conn);
        // The demo month's own settlement, which the copy carries over.
        testsupport::exec(m_conn, "insert into telva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo,"
                                  " data_inicial, data_final, ano, mes) select nextval('telva_fis.sq_apuracao_icms'), 1,"
                                  " 'P', m, m + interval '1 month - 1 day', extract(year from m), extract(month from m)"
                                  " from (select date_trunc('month', LOCALTIMESTAMP(0))::timestamp(0) as m) d");
    }

    // Model and recipient of the consumer sale 5001 copied into the month, with the recipient's CPF.
    std::string vendaAoConsumidor(int ano, int mes)
    {
        testsupport::exec(m_conn, "select telva_fis.demo_copia_mes(" + std::to_string(ano) + ", " + std::to_string(mes) + ")");
        return testsupport::scalar(
            m_conn, "select n.modelo || ' ' || COALESCE(e.nome || ' ' || e.cpf_cnpj, '-') from telva_nfe.nota_fiscal n"
                    " left join telva_ven.entidade e on e.id_entidade = n.id_entidade"
                    " where n.codigo_empresa = 1 and n.documento = 5001 and n.serie = '2'"
                    " and n.data_emissao >= make_date(" + std::to_string(ano) + ", " + std::to_string(mes) + ", 1)"
                    " and n.data_emissao < make_date(" + std::to_string(ano) + ", " + std::to_string(mes) + ", 1)"
                    " + interval '1 month'");
    }

private:
    testsupport::TestDatabase m_db;
    testsupport::Connection m_conn;
};

TEST_F(DemoCopiaMes, AConsumerSaleCopiedAsAnElectronicInvoiceNamesItsRecipient)
{
    EXPECT_EQ(vendaAoConsumidor(2012, 6), "55 José Alves da Silva 11144477735");
    EXPECT_EQ(vendaAoConsumidor(2015, 12), "65 -");
}

}
}
