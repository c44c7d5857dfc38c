// What the window shows for a period: the pages by the company's state, block K, the
// consolidation box, the locks of a closed period, deleting, "&Novo" and the page pictures.

#include "detalhe_fixture.hpp"

#include "platform/ui/db_check_box.hpp"
#include "platform/ui/db_date_edit.hpp"
#include "platform/ui/db_edit.hpp"
#include "platform/ui/db_radio_group.hpp"
#include "platform/ui/tab_pages.hpp"
#include "platform/db/errors.hpp"
#include "shell/module_error.hpp"

#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace detalhetest {
namespace {

// One row of the page table: the company's state and whether each of the two state-bound pages
// must be visible. A false flag is a check too, that the page is hidden.
struct PaginasPorEstado {
    const char* uf;
    bool dime;
    bool dma;
};

class PaginasDeclaracao : public DetalheTest, public testing::WithParamInterface<PaginasPorEstado> {};

TEST_P(PaginasDeclaracao, FollowTheCompanysState)
{
    empresa(11, GetParam().uf);
    apuracao(100, 11, "2024-03-01", "2024-03-31");
    abreJanela(11, 100);
    EXPECT_EQ(janela->PgcArquivos->pageVisible("tbsDIME"), GetParam().dime);
    EXPECT_EQ(janela->PgcArquivos->pageVisible("tbsDMA"), GetParam().dma);
    EXPECT_TRUE(erros().isEmpty()) << erros().join("\n").toStdString();
    // The state is part of the picture's name, so the runs of the three states do not share one
    // picture.
    foto(QStringLiteral("paginas-") + GetParam().uf);
}

// SC shows only the DIME page, BA only the DMA page and MS neither, so the two pages are not
// simply opposites of each other. The last argument names each run after its state; googletest
// needs these names unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Estados, PaginasDeclaracao,
                         testing::Values(PaginasPorEstado{"SC", true, false}, PaginasPorEstado{"BA", false, true},
                                         PaginasPorEstado{"MS", false, false}),
                         [](const auto& info) { return std::string(info.param.uf); });

// One case of the block K rule. `marcado` is expected of the check box and of the row's field
// alike, while `habilitado` says whether the user may still change the box.
struct CasoBlocoK {
    const char* nome;
    const char* vigencia;  // empty: none
    bool inserindo;
    bool marcado;
    bool habilitado;
};

class BlocoK : public DetalheTest, public testing::WithParamInterface<CasoBlocoK> {};

TEST_P(BlocoK, IsMandatoryFromTheValidityDateOn)
{
    const CasoBlocoK& caso = GetParam();
    empresa(11, "MS", "11222333000181", "283000000", caso.vigencia);
    apuracao(100, 11, "2024-03-01", "2024-03-31");
    abreLista(11);
    // The insert branch works on an unposted row with key 101, beside the stored period 100. The
    // edit branch takes the stored row itself.
    if (caso.inserindo) {
        lista->MainTable.insert();
        lista->MainTable.fieldByName("id_apuracao_icms").setAsInteger(101);
        lista->MainTable.fieldByName("codigo_empresa").setAsInteger(11);
        lista->MainTable.fieldByName("data_inicial").setAsDateTime(db::DateTime::fromDate(2024, 3, 1));
        lista->MainTable.fieldByName("data_final").setAsDateTime(db::DateTime::fromDate(2024, 3, 31));
        // The new row starts with block K on. In "data_posterior_nova" it must end as 0, which
        // shows that the window clears the value and does not merely display it.
        lista->MainTable.fieldByName("gera_bloco_k").setAsInteger(1);
    } else {
        // An assertion that stops the test, because edit() on whatever row happened to be current
        // would check the wrong period.
        ASSERT_TRUE(lista->MainTable.locate("id_apuracao_icms", {db::Variant(100)}));
        lista->MainTable.edit();
    }
    // The dataset is already inserting or editing when the window is shown, so the checks below
    // judge what showing does to that row.
    janela->show();
    EXPECT_EQ(janela->chkGeraBlocoK->isChecked(), caso.marcado);
    EXPECT_EQ(janela->chkGeraBlocoK->isEnabled(), caso.habilitado);
    // The field is checked beside the box: a box that looks right over a row with the old value
    // would store the wrong choice.
    EXPECT_EQ(lista->MainTable.fieldByName("gera_bloco_k").asInteger(), caso.marcado ? 1 : 0);
    EXPECT_TRUE(erros().isEmpty()) << erros().join("\n").toStdString();
    foto(QStringLiteral("bloco-k-") + caso.nome);
}

// Mandatory means ticked and locked, otherwise the box is clear and free. A validity date on the
// period's first day counts even at 10:30, and 2024-04-01, the day after the March period ends,
// does not. The insert and edit states are both covered on either side of the rule.
INSTANTIATE_TEST_SUITE_P(
    Vigencia, BlocoK,
    testing::Values(CasoBlocoK{"sem_data", "", false, false, true},
                    CasoBlocoK{"data_no_inicio", "2024-03-01 10:30", false, true, false},
                    CasoBlocoK{"data_anterior", "2023-01-01", true, true, false},
                    CasoBlocoK{"data_posterior_nova", "2024-04-01", true, false, true}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(DetalheTest, ConsolidationBoxShowsForSeveralCompaniesOfOneCnpj)
{
    // Companies 11 and 12 are created with the same defaults and so share one CNPJ, while 13 is
    // given its own. Company 12 gets no period, yet it must appear in the list "11,12": the
    // grouping goes by company, not by settlement.
    empresa(11, "MS");
    empresa(12, "MS");
    empresa(13, "MS", "99888777000100", "111");
    apuracao(100, 11, "2024-03-01", "2024-03-31");
    apuracao(200, 13, "2024-03-01", "2024-03-31");
    abreJanela(11, 100);
    EXPECT_TRUE(janela->GpB_ApuracaoConsolidada->isVisible());
    EXPECT_EQ(janela->edtListaEmpresa->text(), QStringLiteral("11,12"));
    foto("consolidada");
    // The same window object is opened a second time, so the last check also shows that a box made
    // visible for one company is hidden again for the next.
    janela->hide();
    abreJanela(13, 200);
    EXPECT_FALSE(janela->GpB_ApuracaoConsolidada->isVisible());
}

TEST_F(DetalheTest, ClosedPeriodLocksTheScreen)
{
    // With a validity date of 2020 the block K box would be locked even in an open March 2024. The
    // lock of the closed period is therefore checked on the group around it, `gbBlocoK`.
    empresa(11, "MS", "11222333000181", "283000000", "2020-01-01");
    apuracao(100, 11, "2024-03-01", "2024-03-31", true);
    // A closed period with a dependent row must open without an error as well.
    exec("INSERT INTO telva_fis.apuracao_icms_st (id_apuracao_icms_st, id_apuracao_icms, uf, valor_saida)"
         " VALUES (1, 100, 'SP', 10)");
    abreJanela(11, 100);
    EXPECT_TRUE(erros().isEmpty()) << erros().join("\n").toStdString();
    EXPECT_FALSE(janela->btnApurar->isEnabled());
    // The caption follows the state of the period: "Reabrir" when it is closed, "Fechar" when it
    // is open. The handler behind the button does both jobs.
    EXPECT_EQ(janela->btnReabrir->text(), QStringLiteral("Reabrir"));
    // The locks come in two kinds: the start date and the accountant's name become read-only,
    // whereas the other controls checked here are disabled.
    EXPECT_TRUE(janela->dtpDataInicial->isReadOnly());
    EXPECT_FALSE(janela->rgpAtividade->isEnabled());
    EXPECT_FALSE(janela->chkRegistro1400->isEnabled());
    EXPECT_FALSE(janela->rdgRegistro1100->isEnabled());
    EXPECT_FALSE(janela->CK_GeraRegistro_c197->isEnabled());
    EXPECT_FALSE(janela->DBEdt_HistoricoDevolucaoSaida->isEnabled());
    EXPECT_FALSE(janela->gbBlocoK->isEnabled());
    EXPECT_FALSE(janela->B_IncluiApuracaoParcial->isEnabled());
    EXPECT_FALSE(janela->B_ExcluiApuracaoParcial->isEnabled());
    EXPECT_TRUE(janela->edtNomeContador->isReadOnly());
    EXPECT_FALSE(janela->b_entidade->isEnabled());
    EXPECT_FALSE(janela->Panel23->isEnabled());
    // One panel stays enabled, so the lock must be set control by control and cannot be put on the
    // whole window.
    EXPECT_TRUE(janela->Panel263->isEnabled());
    // The page is changed after the checks, for the picture alone.
    janela->PageControl1->setCurrentWidget(janela->TabSheet4);
    foto("fechada");
}

TEST_F(DetalheTest, OpenPeriodLeavesTheScreenEditable)
{
    empresa(11, "MS");
    apuracao(100, 11, "2024-03-01", "2024-03-31");
    abreJanela(11, 100);
    EXPECT_TRUE(janela->btnApurar->isEnabled());
    EXPECT_EQ(janela->btnReabrir->text(), QStringLiteral("Fechar"));
    EXPECT_FALSE(janela->dtpDataInicial->isReadOnly());
    // Read-only even in an open period, because the end date is worked out from the start date
    // when that field is left.
    EXPECT_TRUE(janela->dtpDataFinal->isReadOnly());
    EXPECT_TRUE(janela->rgpAtividade->isEnabled());
    EXPECT_TRUE(janela->chkRegistro1400->isEnabled());
    EXPECT_TRUE(janela->B_IncluiApuracaoParcial->isEnabled());
    EXPECT_FALSE(janela->edtNomeContador->isReadOnly());
    // Both return boxes are ticked by default: the history is asked for.
    EXPECT_TRUE(janela->DBEdt_HistoricoDevolucaoSaida->isEnabled());
    foto("aberta");
}

TEST_F(DetalheTest, StartDateMovesToTheFirstOfItsMonthAndTheEndFollows)
{
    empresa(11, "MS");
    apuracao(100, 11, "2024-03-01", "2024-03-31");
    abreJanela(11, 100);
    // The value goes straight into the row and the exit handler is called by hand, so the test
    // does not depend on moving the focus. From 17 May the start must fall back to 01/05 and the
    // end must leave March for 31/05.
    lista->MainTable.fieldByName("data_inicial").setAsDateTime(db::DateTime::fromDate(2024, 5, 17));
    janela->dtpDataInicialExit();
    EXPECT_EQ(lista->MainTable.fieldByName("data_inicial").asString(), "01/05/2024");
    EXPECT_EQ(lista->MainTable.fieldByName("data_final").asString(), "31/05/2024");
    foto("data-inicial");
}

TEST_F(DetalheTest, OfficeCodeBringsTheOfficeNameAndRefusesAFraction)
{
    empresa(11, "MS");
    apuracao(100, 11, "2024-03-01", "2024-03-31");
    exec("INSERT INTO telva_ven.entidade (id_entidade, nome) VALUES (7, 'Escritório Sete')");
    abreJanela(11, 100);
    janela->edtEscritorioContabilidade->setText("7");
    // Leaving the field is what looks the code up: the office's name lands in the `nome` field of
    // the list's row, not just in a label.
    janela->edtEscritorioContabilidadeExit();
    EXPECT_EQ(lista->MainTable.fieldByName("nome").asString(), "Escritório Sete");
    // The comma is the decimal separator. A fraction must raise the conversion error out of the
    // handler, not be cut to 7 and find that office.
    janela->edtEscritorioContabilidade->setText("7,5");
    EXPECT_THROW(janela->edtEscritorioContabilidadeExit(), db::ConversionError);
    foto("escritorio");
}

TEST_F(DetalheTest, DeletingAClosedPeriodIsRefused)
{
    empresa(11, "MS");
    apuracao(100, 11, "2024-03-01", "2024-03-31", true);
    abreLista(11);
    // With Yes waiting as the answer, the refusal can only come from the closed period and not
    // from the user.
    user->queueAnswer(ui::ModalResult::Yes);
    // A try block instead of EXPECT_THROW, because the text is compared as well, to the letter and
    // with its carriage return. FAIL covers the path on which nothing is thrown.
    try {
        janela->ExcluiRegistro(lista->MainTable);
        FAIL() << "the delete went through";
    } catch (const shell::Erro& erro) {
        EXPECT_STREQ(erro.what(), "Operação não permitida! \r O Regsitro de Apuração está fechado.");
    }
    EXPECT_EQ(scalar("SELECT count(*) FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = 100"), "1");
    // A refusal must leave no transaction open behind it, or the next database step would run
    // inside it.
    EXPECT_FALSE(Database1().inTransaction());
    EXPECT_EQ(lista->MainTable.recordCount(), 1);
    foto("exclusao-recusada");
}

TEST_F(DetalheTest, DeletingAnOpenPeriodRemovesWhatHangsFromIt)
{
    empresa(11, "MS");
    apuracao(100, 11, "2024-03-01", "2024-03-31");
    exec("INSERT INTO telva_fis.apuracao_icms_st (id_apuracao_icms_st, id_apuracao_icms, uf) VALUES (1, 100, 'SP')");
    abreLista(11);
    // One answer is queued for each call. After No the period must still be there, which also
    // makes it available for the second call.
    user->queueAnswer(ui::ModalResult::No);
    janela->ExcluiRegistro(lista->MainTable);
    EXPECT_EQ(scalar("SELECT count(*) FROM telva_fis.apuracao_icms"), "1");
    user->queueAnswer(ui::ModalResult::Yes);
    janela->ExcluiRegistro(lista->MainTable);
    EXPECT_EQ(scalar("SELECT count(*) FROM telva_fis.apuracao_icms"), "0");
    // The dependent row must go with its period. Counting the whole table is enough, as the test
    // put a single row in it.
    EXPECT_EQ(scalar("SELECT count(*) FROM telva_fis.apuracao_icms_st"), "0");
    EXPECT_FALSE(Database1().inTransaction());
    foto("exclusao");
}

TEST_F(DetalheTest, NovoKeepsThePeriodTheNewRowGot)
{
    empresa(11, "MS");
    // Office 7 exists so that the stored period can carry an office and an activity. The checks at
    // the end then show that the new row took over neither.
    exec("INSERT INTO telva_ven.entidade (id_entidade, nome) VALUES (7, 'Escritório')");
    exec("INSERT INTO telva_mat.fornecedor (codigo_fornecedor, id_entidade, situacao) VALUES (1, 7, 'A')");
    // The server's month is taken: the list's rule gives the new row the month after.
    exec("INSERT INTO telva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, data_inicial, data_final,"
         " ano, mes, crc_contador, id_entidade_escritorio, atividade_preponderante, devolucao_saida_debito_e110)"
         " SELECT 100, 11, 'P', m, m + INTERVAL '1 month' - INTERVAL '1 day', extract(year FROM m),"
         " extract(month FROM m), 'CRC-1', 7, 2, 0 FROM (SELECT date_trunc('month', LOCALTIMESTAMP(0)) AS m) x");
    abreJanela(11, 100);
    janela->B_Novo->click();
    EXPECT_TRUE(erros().isEmpty()) << erros().join("\n").toStdString();
    // Stops here if no row is being inserted, because the fields read below would then belong to
    // the stored period.
    ASSERT_EQ(lista->MainTable.state(), db::DataSetState::Insert);
    // The expected dates are computed by the database, from the same clock that dated the stored
    // period, so a client in another time zone changes nothing.
    EXPECT_EQ(lista->MainTable.fieldByName("data_inicial").asString(),
              scalar("SELECT to_char(date_trunc('month', LOCALTIMESTAMP) + INTERVAL '1 month', 'DD/MM/YYYY')"));
    EXPECT_EQ(lista->MainTable.fieldByName("data_final").asString(),
              scalar("SELECT to_char(date_trunc('month', LOCALTIMESTAMP) + INTERVAL '2 month' - INTERVAL '1 day',"
                     " 'DD/MM/YYYY')"));
    EXPECT_TRUE(lista->MainTable.fieldByName("id_entidade_escritorio").isNull());
    EXPECT_EQ(janela->rgpAtividade->itemIndex(), -1);
    foto("novo");
}

TEST_F(DetalheTest, EveryPageIsSavedAsAPicture)
{
    empresa(11, "MS");
    apuracao(100, 11, "2024-03-01", "2024-03-31");
    abreJanela(11, 100);
    // The directory and the pictures in it are removed when this object goes out of scope.
    QTemporaryDir pasta;
    janela->salvaPaginas(pasta.path());
    // Each name stands for a file, "debitos" for detalhe-debitos.png. The loop reports the names
    // that are missing, and further pictures in the directory do not disturb it.
    for (const char* nome : {"parametros", "debitos", "creditos", "apuracao-parcial", "fechamento"})
        EXPECT_TRUE(QDir(pasta.path()).exists(QStringLiteral("detalhe-%1.png").arg(nome))) << nome;
    // Saving the pages must leave the window on its parameters page, not on the last one pictured.
    EXPECT_EQ(janela->PageControl1->currentWidget(), janela->TbsParametros);
}

}
}
