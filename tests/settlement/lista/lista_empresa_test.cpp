// The company box and what the list shows for each company; deleting a period.

#include "lista_fixture.hpp"

#include "platform/db/query.hpp"
#include "platform/ui/data_grid.hpp"
#include "platform/ui/db_lookup_combo_box.hpp"
#include "platform/ui/snapshot.hpp"
#include "settlement/apuracao_icms_ipi.hpp"
#include "settlement/apuracao_icms_ipi_detalhe.hpp"

#include <gmock/gmock.h>

#include <QToolButton>

namespace listatest {
namespace {

// Turns each row of the company dataset into one line of text, so that a test can compare whole
// rows.
std::vector<std::string> linhasEmpresa(db::Query& empresas)
{
    std::vector<std::string> rows;
    for (empresas.first(); !empresas.eof(); empresas.next())
        rows.push_back(empresas.fieldByName("codigo_empresa").asString() + " | " +
                       empresas.fieldByName("razao_social").asString() + " | " +
                       empresas.fieldByName("qtde_cgc").asString() + " | " +
                       empresas.fieldByName("lista_empresa").asString() + " | " +
                       empresas.fieldByName("cgc_ie").asString());
    // Goes back to the first row because callers read fields of the current row afterwards, as the
    // company box test does with ie.
    empresas.first();
    return rows;
}

// Four companies exist here but two rows are expected: 10 and 11 share CNPJ and state registration
// and collapse into one row with the count 2 and the list 10,11; 20 stands alone; 30 is denied to
// the user.
TEST_F(ListaTest, CompanyBoxShowsOneRowPerConsolidationGroupTheUserMaySee)
{
    exec("INSERT INTO telva_fis.empresa (codigo_empresa, razao_social, cnpj, inscricao_estadual, uf)"
         " VALUES (30, 'Gama Oculta Ltda', '77888999000100', '123', 'GO')");
    // The denial is stored for the database user of this connection, and before the list is opened
    // so that its company query takes it into account.
    exec("INSERT INTO telva.empresa_usuario_negada VALUES (current_user, 30)");

    auto& lista = abreLista();

    const std::vector<std::string> rows = linhasEmpresa(lista.QryEmpresa);
    ASSERT_EQ(rows.size(), 2u);
    // The state registration is checked only through the ie field at the end of the row, so its
    // formatting is not fixed by this test.
    EXPECT_THAT(rows[0], testing::StartsWith("10 | (CNPJ: 11.222.333/0001-81, IE: "));
    EXPECT_THAT(rows[0], testing::EndsWith(") Alfa Alimentos Ltda | 2 | 10,11 | 11.222.333/0001-81 / " +
                                           lista.QryEmpresa.fieldByName("ie").asString()));
    EXPECT_THAT(rows[1], testing::StartsWith("20 | (CNPJ: 44.555.666/0001-99, IE: "));
    EXPECT_EQ(lista.cmbEmpresa->count(), 2);
    EXPECT_EQ(lista.cmbEmpresa->currentKey(), "10");
    ui::saveSnapshot(lista, shotPath("empresas.png"));
}

// Company 10 gets two principals and one partial, company 20 one principal. The partial must not
// appear in the list, and April must come before March although it was inserted later.
TEST_F(ListaTest, ChoosingACompanyListsItsPrincipalPeriodsNewestFirst)
{
    const long long marco = apuracao({.inicio = "TIMESTAMP '2024-03-01'", .fim = "TIMESTAMP '2024-03-31'"});
    const long long abril = apuracao({.inicio = "TIMESTAMP '2024-04-01'", .fim = "TIMESTAMP '2024-04-30'"});
    apuracaoParcial(abril, {.inicio = "TIMESTAMP '2024-04-01'", .fim = "TIMESTAMP '2024-04-10'"});
    const long long beta = apuracao({.empresa = 20, .inicio = "TIMESTAMP '2024-01-01'", .fim = "TIMESTAMP '2024-01-31'"});
    auto& lista = abreLista();
    // Reads the keys in the order the list shows them. It moves the list's cursor, so the current
    // row afterwards is not the one that was current before.
    auto chaves = [&] {
        std::vector<long long> ids;
        for (lista.MainTable.first(); !lista.MainTable.eof(); lista.MainTable.next())
            ids.push_back(lista.MainTable.fieldByName("id_apuracao_icms").asLargeInt());
        return ids;
    };

    EXPECT_EQ(chaves(), (std::vector<long long>{abril, marco}));
    EXPECT_EQ(lista.MainTable.fieldByName("versao_efd").asString(), "018");

    const int beta_index = lista.cmbEmpresa->findData(QStringLiteral("20"));
    lista.cmbEmpresa->setCurrentIndex(beta_index);
    // Qt emits activated only when a user picks an entry, not when the index is set from code, so
    // the signal is sent by hand to make the list react.
    emit lista.cmbEmpresa->activated(beta_index);

    EXPECT_EQ(lista.QryEmpresa.fieldByName("codigo_empresa").asInteger(), 20);
    EXPECT_EQ(lista.cmbEmpresa->currentKey(), "20");
    EXPECT_EQ(chaves(), std::vector<long long>{beta});
    EXPECT_TRUE(lista.B_Altera->isEnabled());
    ui::saveSnapshot(lista, shotPath("empresa-escolhida.png"));
}

// Puts at least one row into every table checked at the end, for the principal and partly for its
// partial, then deletes only the principal through the list.
TEST_F(ListaTest, DeletingAPeriodRemovesEverythingThatHangsFromIt)
{
    const long long id = apuracao({.inicio = "TIMESTAMP '2024-03-01'", .fim = "TIMESTAMP '2024-03-31'"});
    const long long parcial = apuracaoParcial(id, {.inicio = "TIMESTAMP '2024-03-01'", .fim = "TIMESTAMP '2024-03-10'"});
    const std::string chave = std::to_string(id);
    outroDebito(id, "10");
    outroDebito(parcial, "5");
    // The IPI settlement is given the same key as the ICMS one, and its item refers to it by that
    // key.
    exec("INSERT INTO telva_fis.apuracao_ipi (id_apuracao_ipi, codigo_empresa) VALUES (" + chave + ", 10)");
    exec("INSERT INTO telva_fis.historico_ipi VALUES (1, 'Outros débitos IPI', 'D', 0)");
    exec("INSERT INTO telva_fis.apuracao_ipi_item VALUES (1, " + chave + ", 1, NULL, 3, NULL)");
    exec("INSERT INTO telva_fis.apuracao_icms_st (id_apuracao_icms_st, id_apuracao_icms, uf) VALUES (1, " + chave + ", 'SP')");
    exec("INSERT INTO telva_fis.apuracao_icms_st_item VALUES (1, 1, " + chave + ", 1, NULL, 2, NULL)");
    // Two rows for the same state that differ in origem, so that a deletion that handles only one
    // of them leaves a count of 1.
    exec("INSERT INTO telva_fis.apuracao_difal (id_apuracao_difal, id_apuracao_icms, uf, origem) VALUES (1, " + chave +
         ", 'RJ', 'D'), (2, " + chave + ", 'RJ', 'F')");
    exec("INSERT INTO telva_fis.apuracao_difal_item VALUES (1, 1, 1, NULL, 4, NULL)");
    auto& lista = abreLista();
    posiciona(id);
    // Queued before the click, because the question is asked and answered while the click is still
    // running.
    user->queueAnswer(ui::ModalResult::Yes);

    lista.B_Exclui->click();

    EXPECT_EQ(errosMostrados(), 0) << erros();
    // The counts have no filter, so they also cover the partial and its item of 5, and would fail
    // on rows of another test left in the database.
    for (const char* tabela : {"apuracao_icms", "apuracao_icms_item", "apuracao_ipi", "apuracao_ipi_item",
                               "apuracao_icms_st", "apuracao_icms_st_item", "apuracao_difal",
                               "apuracao_difal_item", "relacionamento_apuracao_icms"})
        EXPECT_EQ(committed(std::string("SELECT count(*) FROM telva_fis.") + tabela), "0") << tabela;
    // The list itself must have dropped the row too, not only the database.
    EXPECT_TRUE(lista.MainTable.isEmpty());
    ui::saveSnapshot(lista, shotPath("exclusao.png"));
}

}
}
