// The fiscal document views: one row per document item, the document's, participant's and
// company's columns repeated on each item row.
#include "tests/erpdb/erpdb_fixture.hpp"

namespace erpdbtest {
namespace {

// A company of Mato Grosso do Sul buying from a supplier of São Paulo (an entry with two items)
// and selling to it (an exit with one item).
class DocumentViews : public ErpDatabase {
protected:
    // Company 1 and participant 10 go in first because every document that nota() writes refers to
    // them.
    void SetUp() override
    {
        exec("insert into telva_mat.estado (uf, nome) values ('SP', 'São Paulo'), ('MS', 'Mato Grosso do Sul')");
        exec("insert into telva_fin.cidade (id_cidade, nome, uf, codigo_municipio_ibge, codigo_gia)"
             " values (1, 'São Paulo', 'SP', 3550308, 100)");
        exec("insert into telva_fis.empresa (codigo_empresa, razao_social, cnpj, inscricao_estadual, uf, perfil_efd)"
             " values (1, 'Pantanal Alimentos', '12345678000195', '283456787', 'MS', 'A')");
        // The participant's id (10) and code (510) differ on purpose of the checks: cod_part must
        // show the first, codigo_fornecedor and codigo_cliente the second.
        exec("insert into telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao,"
             " uf, id_cidade) values (10, 510, 'Fornecedora Paulista', 'J', '98765432000110', '110042490114', 'SP', 1)");
        // The issue and entry dates differ, and the entry carries a time of day, so a view that
        // mixed the two columns or cut the time would fail the comparison of the whole row.
        nota(100, 0, "'2024-03-01'", "'2024-03-05 14:30:00'", 1210);
        item(1001, 100, 1, "'2101'", "base_calculo_icms, aliquota_icms, valor_icms, valor_ipi",
             "1000, 7, 70, 50");
        // This item fills diferencial_aliquota_icms with 5 and valor_icms_diferencial with 10.555.
        // The different amounts show which one valor_difal reads, and the third decimal shows
        // whether it was rounded.
        item(1002, 100, 2, "'2556'",
             "base_calculo_icms, aliquota_icms, valor_icms, valor_icms_st, diferencial_aliquota_icms,"
             " valor_icms_diferencial",
             "100, 12, 12, 5, 5, 10.555");
        // With 3 here and 5 on item 1002, the document's valor_icms_st_total must be 8 on both
        // rows, while each row keeps its own valor_icms_st.
        exec("update telva_nfe.item_nota set valor_icms_st = 3 where id_item_nota = 1001");
        nota(200, 1, "'2024-03-10'", "'2024-03-10'", 880);
        item(2001, 200, 1, "'6102'", "base_calculo_icms, aliquota_icms, valor_icms, valor_ipi",
             "800, 12, 96, 80");
    }

    // The dates and the extra values are SQL fragments, so text must bring its own quotes. The
    // extra columns and values go in pairs: give both lists, in the same order, or neither. An
    // entry (tipo 0) gets emitente 1 and an exit gets 0. The document number is the id plus 5000,
    // so document 100 is number 5100.
    void nota(int id, int tipo, const char* emissao, const char* entrada, double total,
              const std::string& columns = "", const std::string& values = "")
    {
        exec("insert into telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, modelo,"
             " serie, documento, data_emissao, data_saida_entrada, id_entidade, valor_total"
             + (columns.empty() ? "" : ", " + columns) + ") values (" + std::to_string(id) + ", 1, "
             + std::to_string(tipo) + ", " + (tipo == 0 ? "1" : "0") + ", '55', '1', " + std::to_string(id + 5000)
             + ", " + emissao + ", " + entrada + ", 10, " + std::to_string(total)
             + (values.empty() ? "" : ", " + values) + ")");
    }

    // The column list follows a comma, so it can't be empty, and it must not name a column already
    // fixed here, since PostgreSQL refuses a column given twice. Quantity is 1 and both totals are
    // 100 for every item, whatever tax values are passed.
    void item(int id, int nota, int numero, const char* cfop, const std::string& columns, const std::string& values)
    {
        exec("insert into telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, cfop, cst_icms, quantidade,"
             " total_item, valor_contabil, " + columns + ") values (" + std::to_string(id) + ", "
             + std::to_string(nota) + ", " + std::to_string(numero) + ", " + cfop + ", '000', 1, 100, 100, " + values
             + ")");
    }
};

TEST_F(DocumentViews, OneRowPerItemInTheViewOfItsDirection)
{
    // Each document is looked up in both views, so one that appeared in the wrong direction as
    // well as the right one would fail too.
    EXPECT_EQ(count("telva_fis.v_nota_entrada_icms where id_nota_fiscal = 100"), 2);
    EXPECT_EQ(count("telva_fis.v_nota_saida_icms where id_nota_fiscal = 100"), 0);
    EXPECT_EQ(count("telva_fis.v_nota_saida_icms where id_nota_fiscal = 200"), 1);
    EXPECT_EQ(count("telva_fis.v_nota_entrada_icms where id_nota_fiscal = 200"), 0);
}

TEST_F(DocumentViews, DocumentParticipantAndCompanyRepeatOnEveryItem)
{
    // The columns are counted as one tuple, so a single column that differed between the two items
    // would raise the count to 2. No rows at all would give 0, which fails as well.
    const std::string distinctDocument = scalar(
        "select count(distinct (valor_total, documento, data_saida_entrada, uf, uf_empresa, cnpj_empresa,"
        " cpf_cnpj, codigo_municipio, valor_icms_st_total, ind_perfil))"
        " from telva_fis.v_nota_entrada_icms where id_nota_fiscal = 100");
    EXPECT_EQ(distinctDocument, "1");
    // concat_ws leaves nulls out, separator included, so a column that came back null would
    // shorten the text and break the match. The 8 near the end is the sum of 3 and 5 over the
    // items, not item 1001's own amount.
    EXPECT_EQ(scalar("select concat_ws('|', valor_total, documento, to_char(data_saida_entrada, 'YYYY-MM-DD HH24:MI:SS'),"
                     " uf, uf_empresa, cnpj_empresa, cpf_cnpj, codigo_municipio, cod_part, codigo_fornecedor,"
                     " valor_icms_st_total, ind_perfil, registro_efd, cod_sit)"
                     " from telva_fis.v_nota_entrada_icms where id_item_nota = 1001"),
              "1210.00|5100|2024-03-05 14:30:00|SP|MS|12345678000195|98765432000110|3550308|10|510|8|A|C100|00");
}

struct ItemValue {
    const char* view;
    int idItemNota;
    const char* column;
    const char* expected;
};

class DocumentItemValue : public DocumentViews, public ::testing::WithParamInterface<ItemValue> {};

TEST_P(DocumentItemValue, ReadByItemKey)
{
    const auto& p = GetParam();
    // The cast to text binds only to what stands directly before it. A plain column or a function
    // call such as to_char(...) works as the column; a sum would need its own parentheses.
    EXPECT_EQ(scalar(std::string("select ") + p.column + "::text from telva_fis." + p.view
                     + " where id_item_nota = " + std::to_string(p.idItemNota)),
              p.expected)
        << p.view << "." << p.column;
}

// Expected values are the text PostgreSQL prints, so "70" and "70.00" are different results. The
// emitente of "0" comes from nota(), which writes 0 for an exit.
INSTANTIATE_TEST_SUITE_P(
    KeyColumns, DocumentItemValue,
    ::testing::Values(ItemValue{"v_nota_entrada_icms", 1001, "cfop", "2101"},
                      ItemValue{"v_nota_entrada_icms", 1001, "valor_icms", "70"},
                      ItemValue{"v_nota_entrada_icms", 1001, "vlr_ipi_item", "50"},
                      ItemValue{"v_nota_entrada_icms", 1002, "cfop", "2556"},
                      ItemValue{"v_nota_entrada_icms", 1002, "valor_icms_st", "5"},
                      // Kept at full precision: the writers truncate or round it themselves.
                      ItemValue{"v_nota_entrada_icms", 1002, "valor_difal", "10.555"},
                      ItemValue{"v_nota_entrada_icms", 1002, "numero_item", "2"},
                      ItemValue{"v_nota_saida_icms", 2001, "cfop", "6102"},
                      ItemValue{"v_nota_saida_icms", 2001, "valor_icms", "96"},
                      ItemValue{"v_nota_saida_icms", 2001, "vlr_ipi_item", "80"},
                      ItemValue{"v_nota_saida_icms", 2001, "codigo_cliente", "510"},
                      ItemValue{"v_nota_saida_icms", 2001, "emitente", "0"},
                      ItemValue{"v_nota_saida_icms", 2001, "to_char(data_emissao, 'DD/MM/YYYY')", "10/03/2024"}));

// The settlement's summary sums the exits by issue date and the entries by entry date.
TEST_F(DocumentViews, SummaryOfThePeriodSumsEachDirectionByItsDate)
{
    nota(101, 0, "'2024-02-28'", "'2024-04-01'", 10);  // issued in the period, entered after it
    // The amount is large so that a leak shows: a sum by issue date would take in this 999 and
    // give 1081 instead of 82.
    item(1011, 101, 1, "'1102'", "valor_icms", "999");
    // The total is 70 + 12, the two items of document 100. The upper limit names the last second
    // of the day because a bare '2024-03-31' would mean midnight and lose the entries made later
    // that day.
    EXPECT_EQ(scalar("select sum(valor_icms) from telva_fis.v_nota_entrada_icms where codigo_empresa = 1"
                     " and data_saida_entrada between '2024-03-01' and '2024-03-31 23:59:59'"),
              "82");
    EXPECT_EQ(scalar("select sum(vlr_ipi_item) from telva_fis.v_nota_saida_icms where codigo_empresa = 1"
                     " and data_emissao between '2024-03-01' and '2024-03-31 23:59:59'"),
              "80");
}

TEST_F(DocumentViews, DocumentsBeingTypedAreNotInTheBooks)
{
    nota(300, 1, "'2024-03-11'", "'2024-03-11'", 50, "situacao", "'D'");
    item(3001, 300, 1, "'5102'", "valor_icms", "6");
    EXPECT_EQ(count("telva_fis.v_nota_saida_icms where id_nota_fiscal = 300"), 0);
    // Only situacao changes between the two counts, so the row's appearance can be put down to
    // that column alone.
    exec("update telva_nfe.nota_fiscal set situacao = 'P' where id_nota_fiscal = 300");
    EXPECT_EQ(count("telva_fis.v_nota_saida_icms where id_nota_fiscal = 300"), 1);
}

// The columns and values are parallel lists handed to nota() as its extra ones. The label serves
// both the failure message and the test's name.
struct SituationCase {
    const char* label;
    const char* columns;
    const char* values;
    const char* codSit;
};

class DocumentSituation : public DocumentViews, public ::testing::WithParamInterface<SituationCase> {};

// Cancelled and denied documents stay in the views for the readers that list them; COD_SIT
// tells them apart.
TEST_P(DocumentSituation, CodSitFollowsTheElectronicState)
{
    const auto& p = GetParam();
    nota(400, 1, "'2024-03-12'", "'2024-03-12'", 10, p.columns, p.values);
    item(4001, 400, 1, "'5102'", "valor_icms", "1");
    EXPECT_EQ(scalar("select cod_sit from telva_fis.v_nota_saida_icms where id_item_nota = 4001"), p.codSit) << p.label;
}

// A code stated on the document wins over the derived one: 'A' alone gives 00, but with cod_sit
// '08' the view shows 08. An empty cod_sit counts as not stated, so 'C' still gives 02. The
// complement flag turns an authorised document from 00 into 06.
INSTANTIATE_TEST_SUITE_P(
    States, DocumentSituation,
    ::testing::Values(SituationCase{"authorised", "situacao_nfe", "'A'", "00"},
                      SituationCase{"paper", "situacao_nfe", "null", "00"},
                      SituationCase{"cancelled", "situacao_nfe", "'C'", "02"},
                      SituationCase{"denied", "situacao_nfe", "'G'", "04"},
                      SituationCase{"voided number", "situacao_nfe", "'I'", "05"},
                      SituationCase{"contingency, not yet authorised", "situacao_nfe, codigo_forma_emissao", "'E', 2", "00"},
                      SituationCase{"complementary", "situacao_nfe, nota_complemento", "'A', 1", "06"},
                      SituationCase{"stated by the document", "situacao_nfe, cod_sit", "'A', '08'", "08"},
                      SituationCase{"empty stated as none", "situacao_nfe, cod_sit", "'C', ''", "02"}),
    [](const auto& info) {
        // GoogleTest doesn't accept spaces or punctuation in a parameter name, so each one becomes
        // an underscore: "voided number" turns into "voided_number". Labels must still differ
        // after this, because test names have to be unique.
        std::string name = info.param.label;
        // The cast matters because isalnum is undefined for a negative char.
        for (auto& c : name)
            if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

}
}
