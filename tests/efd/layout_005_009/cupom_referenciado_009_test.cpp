// The fiscal coupon an invoice of layout 009 refers to (C114): the number and date its exit record
// keeps, else those of the coupon document the record refers to; a coupon that neither gives is
// no C114 line (the guide requires both) and the inconsistency report names its invoice.

#include "tests/efd/layout_005_009/run_009_fixture.hpp"

#include "efd/engine/sql_source.hpp"
#include "efd/layout_005_009/layout_009_tree.hpp"
#include "tests/efd/engine/efd_guide_check.hpp"
#include "tests/efd/engine/inconsistency_section.hpp"
#include "tests/efd/registros.hpp"

namespace efdtest {
namespace {

using Strings = std::vector<std::string>;

class CupomReferenciado009 : public Run009 {
protected:
    CupomReferenciado009()
    {
        exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao,"
             " uf, id_cidade, cep, endereco, numero, bairro) VALUES (80, 80, 'CLIENTE LTDA', 'J', '22.333.444/0001-81',"
             " '28.111.222-3', 'MS', 9001, '79002000', 'RUA A', '1', 'CENTRO')");
        exec("INSERT INTO telva_mat.unidade_medida VALUES ('UN', 'UNIDADE')");
        exec("INSERT INTO telva_mat.classificacao_fiscal (id_classificacao_fiscal, ncm) VALUES (1, '1905.31.00')");
        exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida,"
             " id_classificacao_fiscal) VALUES (601, 'BISCOITO', 'P', '601', 'UN', 1)");
        exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida) VALUES"
             " ('601', 'BISCOITO CX', 601, 'UN')");
        exec("INSERT INTO telva_fis.modelo_documento_efd VALUES (1, '2D', 'CUPOM FISCAL'), (2, '59', 'CF-E SAT')");
        exec("INSERT INTO telva_fin.pdv (sequencial_pdv, codigo_empresa, codigo_pdv, serie_nota, numero_serie,"
             " id_modelo_documento_efd) VALUES (1, 1, '001', 'E1', 'BE0123456789', 1), (2, 1, '002', 'SAT', 'SAT0001', 2)");
    }

    // An exit of company 1 on `dia` of March 2015 with one item; `registro` routes it.
    void nota(int id, const std::string& registro, const std::string& modelo, int dia)
    {
        const std::string data = "'2015-03-" + std::to_string(dia) + "'";
        exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, id_entidade,"
             " sequencial_nota, documento, registro_efd, modelo, serie, data_emissao, data_saida_entrada, valor_total,"
             " observacoes) VALUES (" + std::to_string(id) + ", 1, 1, 0, 80, " + std::to_string(id) + ", "
             + std::to_string(id) + ", '" + registro + "', '" + modelo + "', '1', " + data + ", " + data
             + ", 10, 'CUPOM REFERENCIADO')");
        exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_material, codigo_produto,"
             " unidade_medida, quantidade, total_item, valor_contabil, cst_icms, cfop) VALUES (" + std::to_string(id * 10)
             + ", " + std::to_string(id) + ", 1, 601, '601', 'UN', 1, 10, 10, '060', '5405')");
    }

    Strings secao(const std::string& titulo) const
    {
        return efdtest::secao(efd::engine::SqlSource::resources(efd::layout009::SqlPrefix).text("Q_Inscricao"), 1,
                              db::DateTime::fromDate(2015, 3, 1), db::DateTime::fromDate(2015, 3, 31), titulo, "009");
    }
};

TEST_F(CupomReferenciado009, TheCouponHasItsNumberAndDateOrTheInvoiceIsReported)
{
    // The CF-e 321 of day 8, a document of its own, and two coupons kept as documents: one of six
    // digits and one of seven, which C114's six cannot hold. Invoices referring to a printer's
    // coupon kept on the record, to that CF-e, to a coupon the record neither numbers nor dates,
    // and through the printer to the coupon documents.
    nota(321, "C800", "59", 8);
    nota(123456, "C800", "59", 7);
    nota(1234567, "C800", "59", 7);
    for (const int id : {701, 702, 703, 704, 705})
        nota(id, "C100", "55", 10);
    exec("INSERT INTO telva_mat.nota_saida (sequencial_nota, codigo_empresa, sequencial_pdv, numero_cupom_fiscal,"
         " data_emissao_cupom_fiscal, id_nota_fiscal_referencia) VALUES"
         " (701, 1, 1, '000045', '2015-03-09', NULL), (702, 1, 2, NULL, NULL, 321), (703, 1, 1, NULL, NULL, NULL),"
         " (704, 1, 1, NULL, NULL, 123456), (705, 1, 1, NULL, NULL, 1234567)");

    gera();

    // The CF-e is no fiscal-printer coupon, which is all C114 names.
    const auto cupons = withCode(linhas(), "C114");
    ASSERT_EQ(cupons.size(), 2u);
    EXPECT_EQ(cupons[0].fields, (Strings{"C114", "2D", "BE0123456789", "001", "000045", "09032015"}));
    EXPECT_EQ(cupons[1].fields, (Strings{"C114", "2D", "BE0123456789", "001", "123456", "07032015"}));
    expectFileFollowsTheGuide(caminho(), EFD_GUIDE_DIR, Blocos009);
    EXPECT_EQ(secao("Notas de Saída com Cupom Fiscal Referenciado sem Número ou Data"), (Strings{"703", "705"}));
}


// The guide lists C114 under C110 only: an invoice that refers to a fiscal printer's coupon
// without an observation of its own (none, or line breaks alone) keeps its coupon under a C110 of
// its own, coded as its observation would be and listed in 0450, or that C110 alone when the
// coupon has no number (the report names the invoice); a cancelled invoice has none.
TEST_F(CupomReferenciado009, AnInvoiceWithoutObservationKeepsItsCouponUnderAC110OfItsOwn)
{
    for (const int id : {711, 712, 713, 714})
        nota(id, "C100", "55", 10);
    exec("UPDATE telva_nfe.nota_fiscal SET observacoes = NULL WHERE id_nota_fiscal IN (711, 713)");
    exec("UPDATE telva_nfe.nota_fiscal SET observacoes = E'\\r\\n' WHERE id_nota_fiscal = 712");
    exec("UPDATE telva_nfe.nota_fiscal SET observacoes = NULL, cod_sit = '02' WHERE id_nota_fiscal = 714");
    exec("INSERT INTO telva_mat.nota_saida (sequencial_nota, codigo_empresa, sequencial_pdv, numero_cupom_fiscal,"
         " data_emissao_cupom_fiscal) VALUES (711, 1, 1, '000045', '2015-03-09'), (712, 1, 1, '000046', '2015-03-09'),"
         " (713, 1, 1, NULL, NULL), (714, 1, 1, '000048', '2015-03-09')");

    gera();

    esperaRegras();
    Strings sequencia;
    for (const EfdLine& line : linhas())
        if (line.code() == "C110" || line.code() == "C114" || line.code() == "0450")
            sequencia.push_back(line.code() + " " + line.field(2) + (line.code() == "C114" ? "" : " " + line.field(3)));
    EXPECT_EQ(sequencia, (Strings{"0450 000711 CUPOM FISCAL REFERENCIADO", "0450 000712 CUPOM FISCAL REFERENCIADO",
                                  "0450 000713 CUPOM FISCAL REFERENCIADO", "C110 000711 CUPOM FISCAL REFERENCIADO",
                                  "C114 2D", "C110 000712 CUPOM FISCAL REFERENCIADO", "C114 2D",
                                  "C110 000713 CUPOM FISCAL REFERENCIADO"}));
    EXPECT_EQ(secao("Notas de Saída com Cupom Fiscal Referenciado sem Número ou Data"), (Strings{"713"}));
}

// The NFC-e that an invoice of a point of sale stands for is no fiscal-printer coupon (C114):
// C113 names it under the invoice's participant (guides 2.0.13 to 2.0.17 make no exception of
// model 65 for COD_PART).
TEST_F(CupomReferenciado009, TheNfceOfAnInvoiceOfAPointOfSaleIsItsC113)
{
    exec("INSERT INTO telva_fis.modelo_documento_efd VALUES (3, '65', 'NFC-E')");
    exec("INSERT INTO telva_fin.pdv (sequencial_pdv, codigo_empresa, codigo_pdv, serie_nota, id_modelo_documento_efd)"
         " VALUES (3, 1, '003', '5', 3)");
    nota(88, "C100", "65", 5);
    nota(706, "C100", "55", 10);
    exec("INSERT INTO telva_mat.nota_saida (sequencial_nota, codigo_empresa, origem, sequencial_pdv,"
         " id_nota_fiscal_referencia) VALUES (706, 1, 'M', 3, 88)");

    gera();

    EXPECT_TRUE(withCode(linhas(), "C114").empty());
    const auto referenciados = linhasDoRegistro(linhas(), "C113");
    EXPECT_EQ(referenciados, (std::vector<Strings>{{"C113", "1", "0", "80", "65", "1", "", "88", "05032015"}}));
    expectFileFollowsTheGuide(caminho(), EFD_GUIDE_DIR, Blocos009);
}

}
}
