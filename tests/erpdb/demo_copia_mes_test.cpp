// The demo month copied into a month of an older layout (telva_fis.demo_copia_mes): before the
// consumer's electronic invoice existed, its anonymous sale becomes an electronic invoice, which
// always names its recipient; where model 65 exists the sale stays as it is. The invoices that
// stand for a coupon keep their exit records, which the point of sale writes without a date, and
// the CIAP goods keep the entry item that brought them in.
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

    void copia(int ano, int mes)
    {
        testsupport::exec(m_conn, "select telva_fis.demo_copia_mes(" + std::to_string(ano) + ", " + std::to_string(mes) + ")");
    }

    std::string scalar(const std::string& sql) { return testsupport::scalar(m_conn, sql); }

private:
    testsupport::TestDatabase m_db;
    testsupport::Connection m_conn;
};

TEST_F(DemoCopiaMes, AConsumerSaleCopiedAsAnElectronicInvoiceNamesItsRecipient)
{
    EXPECT_EQ(vendaAoConsumidor(2012, 6), "55 José Alves da Silva 11144477735");
    EXPECT_EQ(vendaAoConsumidor(2015, 12), "65 -");
}

TEST_F(DemoCopiaMes, TheCopiedInvoicesReferToTheirCouponsOfTheNewMonth)
{
    copia(2012, 6);

    // 1013 names the coupon on its exit record; 1014 and 1015 through the document the record
    // refers to, which must be the copy of the CF-e and of the NFC-e, not the demo month's.
    EXPECT_EQ(scalar("select string_agg(n.documento || ' ' || c.num_doc || ' ' || to_char(c.dt_doc, 'YYYY-MM-DD'), ', '"
                     " order by n.documento) from telva_nfe.nota_fiscal n"
                     " cross join lateral telva_fis.efd_cupom_referenciado(n.id_nota_fiscal) c"
                     " where n.codigo_empresa = 1 and n.documento in (1013, 1014, 1015)"
                     " and n.data_emissao >= date '2012-06-01' and n.data_emissao < date '2012-07-01'"),
              "1013 000045 2012-06-09, 1014 321 2012-06-11, 1015 5001 2012-06-05");
}

TEST_F(DemoCopiaMes, TheCopiedGoodsKeepTheEntryItemThatBroughtThemIn)
{
    copia(2012, 6);

    EXPECT_EQ(scalar("select string_agg(b.codigo_bem || ' ' || e.documento || ' ' || to_char(e.data_emissao, 'YYYY-MM'),"
                     " ', ' order by b.codigo_bem) from telva_fis.bem b"
                     " join telva_fis.v_nota_entrada_icms e on e.sequencial_item_entrada = b.sequencial_item_entrada"
                     " where b.codigo_empresa = 1 and b.data_aquisicao < date '2012-07-01'"),
              "MAQ-0001 4391 2011-04, VEI-0001 3822 2009-12");
}

}
}
