// The item grids of "Débitos" and "Créditos" and the CAT 66 comparison grids: the columns each
// band holds, the formats and footers, and the values the item queries add to the views'.

#include "detalhe_fixture.hpp"

#include "platform/db/currency.hpp"
#include "platform/db/query.hpp"
#include "platform/ui/data_grid.hpp"
#include "platform/ui/tab_pages.hpp"
#include "settlement/faixas_grade.hpp"

#include <QApplication>
#include <QPushButton>

namespace detalhetest {
namespace {

// The result points into the vector passed in and is valid only as long as that vector: keep the
// columns in a variable, or use the pointer within the same expression. Null means the grid has no
// such column, which some tests expect.
const ui::GridColumnInfo* coluna(const std::vector<ui::GridColumnInfo>& colunas, const char* campo)
{
    for (const ui::GridColumnInfo& c : colunas)
        if (c.fieldName.compare(QLatin1String(campo), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

// The position in the list, as footerText takes it; -1 when the field has no column.
int indice(const std::vector<ui::GridColumnInfo>& colunas, const char* campo)
{
    for (std::size_t i = 0; i < colunas.size(); ++i)
        if (colunas[i].fieldName.compare(QLatin1String(campo), Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

QStringList titulos(const settlement::FaixasGrade& faixas)
{
    QStringList t;
    for (int i = 0; i < faixas.quantidade(); ++i)
        t << faixas.titulo(i);
    return t;
}

// One company with two exits and one entry in March 2024, chosen so that each value the item
// queries add has a single right answer and a tempting wrong one.
class GradesItens : public DetalheTest {
protected:
    GradesItens()
    {
        empresa(11, "MS");
        apuracao(100, 11, "2024-03-01", "2024-03-31");
        exec("INSERT INTO telva_ven.entidade (id_entidade, nome, simples_nacional) VALUES (1, 'Cliente', 1),"
             " (2, 'Fornecedor', NULL)");
        // Accounts 1 and 2 share the classification, so the higher, 3.1.09, must win. Account 3
        // would be higher still but belongs to company 12, and shows up if the company filter is
        // lost.
        exec("INSERT INTO telva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, classificacao)"
             " VALUES (1, 11, '3.1.01', '311'), (2, 11, '3.1.09', '311'), (3, 12, '9.9.99', '311')");
        exec("INSERT INTO telva_fin.pdv (sequencial_pdv, codigo_pdv, serie_nota) VALUES (7, 'CX07', '2'), (8, 'CX08', '1')");
        // The reading belongs to point of sale 8, whose series is 1, on the day of the second
        // exit, which has the same series.
        exec("INSERT INTO telva_fis.reducao_z (id_reducao_z, codigo_empresa, sequencial_pdv, data, numero_coo)"
             " VALUES (1, 11, 8, '2024-03-10', 1)");
        // Exits: one with its own point of sale, one whose point of sale is the series' with a Z
        // reading of the day.
        exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, modelo, documento, serie,"
             " data_emissao, id_entidade, sequencial_nota) VALUES"
             " (1, 11, 1, '65', 1, '2', '2024-03-10', 1, 501), (2, 11, 1, '65', 2, '1', '2024-03-10', 1, 502),"
             " (3, 11, 0, '55', 3, '1', '2024-03-05', 2, 503)");
        exec("UPDATE telva_nfe.nota_fiscal SET data_saida_entrada = '2024-03-06' WHERE id_nota_fiscal = 3");
        // Note 501 names its point of sale, 7. Note 502 has none, so its register can come only
        // from the series and the day's reading, which lead to CX08.
        exec("INSERT INTO telva_mat.nota_saida (sequencial_nota, sequencial_nota_saida, sequencial_pdv)"
             " VALUES (501, 501, 7), (502, 502, NULL)");
        // The first key is 4294967306, or 2^32 + 10, which would turn into 10 if cut to 32 bits.
        // The exits add up to 300.30 in value and 51.05 in ICMS, the totals that the footers are
        // checked against.
        exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, cfop, cod_cta_item,"
             " valor_contabil, valor_icms, gera_estorno_debito_indevido, valor_estorno_debito_indevido,"
             " valor_desoneracao_icms, sequencial_item) VALUES"
             " (4294967306, 1, 1, '5102', '311', 100.10, 17.02, 1, 5, NULL, NULL),"
             " (11, 2, 1, '5102', NULL, 200.20, 34.03, NULL, NULL, NULL, NULL),"
             " (12, 3, 1, '1556', '311', 50, 0, NULL, NULL, 3.50, 9001)");
        exec("INSERT INTO telva_fis.categoria_bem (id_categoria_bem, descricao) VALUES (4, 'Máquinas')");
        // Both assets come from the entry's item 9001. B-002 is inserted first, so B-001 as the
        // initial code cannot be a result of insertion order.
        exec("INSERT INTO telva_fis.bem (id_bem, codigo_empresa, codigo_bem, descricao, id_categoria_bem,"
             " sequencial_item_entrada) VALUES (2, 11, 'B-002', 'Torno', 4, 9001), (1, 11, 'B-001', 'Torno', 4, 9001)");
    }
};

// Checks the columns that the queries derive from other tables, first on the exits and then on the
// entry.
TEST_F(GradesItens, ItemQueriesCarryAccountPointOfSaleSimplesAndAsset)
{
    abreJanela(11, 100);
    janela->PageControl1->setCurrentWidget(janela->TabSheet2);
    db::Query& saidas = *janela->Q_NotaSaidaICMS;
    ASSERT_EQ(saidas.recordCount(), 2);
    struct Caso {
        long long item;
        const char* conta;
        const char* ecf;
    };
    // The highest account of the item's classification among the company's; no account code, no account.
    for (const Caso& c : {Caso{4294967306LL, "3.1.09", "CX07"}, Caso{11, "", "CX08"}}) {
        ASSERT_TRUE(saidas.locate("id_item_nota", {db::Variant(c.item)})) << c.item;
        EXPECT_EQ(saidas.fieldByName("conta_contabil").asString(), c.conta) << c.item;
        EXPECT_EQ(saidas.fieldByName("ecf").asString(), c.ecf) << c.item;
        // Both exits go to entity 1, whose flag is 1. The entry below comes from entity 2, where
        // the flag is NULL and must read as "Não", not as an empty text.
        EXPECT_EQ(saidas.fieldByName("simples_nacional").asString(), "Sim");
    }
    // The 64-bit key reads back whole.
    EXPECT_EQ(saidas.fieldByName("id_item_nota").asLargeInt(), 11);
    // Moves to the large key again, as the loop ended on item 11.
    ASSERT_TRUE(saidas.locate("id_item_nota", {db::Variant(4294967306LL)}));
    EXPECT_EQ(saidas.fieldByName("id_item_nota").asLargeInt(), 4294967306LL);

    janela->PageControl1->setCurrentWidget(janela->TabSheet3);
    db::Query& entradas = *janela->Q_NotaEntradaICMS;
    ASSERT_EQ(entradas.recordCount(), 1);
    EXPECT_EQ(entradas.fieldByName("simples_nacional").asString(), "Não");
    EXPECT_EQ(entradas.fieldByName("conta_contabil").asString(), "3.1.09");
    EXPECT_EQ(entradas.fieldByName("codigo_bem_inicial").asString(), "B-001");
    EXPECT_EQ(entradas.fieldByName("id_categoria_bem").asInteger(), 4);
    EXPECT_EQ(entradas.fieldByName("categoria_bem").asString(), "Máquinas");
    // The item has no presumed credit, and the column shows zero, not an empty text.
    EXPECT_EQ(entradas.fieldByName("valor_credito_presumido").asString(), "0");
}

// Covers the layout of both item grids: the order of the bands, the band of selected fields, and
// the widths, formats, captions and totals.
TEST_F(GradesItens, ItemGridsShowTheirBandsFormatsAndFooters)
{
    abreJanela(11, 100);
    janela->PageControl1->setCurrentWidget(janela->TabSheet2);
    QApplication::processEvents();
    const settlement::FaixasGrade& bandasSaida = *janela->cxGrid1DBBandedTableView1Faixas;
    // Bands without a title count as well and hold their place in the order, so the indexes used
    // with retangulo below include them.
    EXPECT_EQ(titulos(bandasSaida),
              QStringList({"", "", "Nota Fiscal de Saída", "Participante", "", "ICMS", "Desoneração ICMS", "IPI", "ST",
                           "DIFAL", "Crédito Presumido / Crédito Outorgado"}));
    EXPECT_EQ(titulos(*janela->cxGridDBBandedTableView1Faixas),
              QStringList({"", "", "Nota Fiscal de Entrada", "Participante", "Dados Bem", "", "ICMS",
                           "Desoneração ICMS", "Diferencial", "IPI", "ST", "Crédito Presumido / Crédito Outorgado"}));
    struct Banda {
        const char* campo;
        const char* banda;
    };
    for (const Banda& b : {Banda{"ecf", ""}, Banda{"documento", "Nota Fiscal de Saída"},
                           Banda{"simples_nacional", "Participante"}, Banda{"conta_contabil", ""},
                           Banda{"valor_estorno_debito_indevido", "ICMS"},
                           Banda{"cod_ajuste_icms_desonerado", "Desoneração ICMS"},
                           Banda{"vlr_combate_pobreza_tot", "DIFAL"},
                           Banda{"cod_ajuste_presumido_apuracao", "Crédito Presumido / Crédito Outorgado"}})
        EXPECT_EQ(bandasSaida.faixaDoCampo(b.campo), QString::fromUtf8(b.banda)) << b.campo;
    // The entry grid keeps this value under "ICMS" although it also has a band named "Desoneração
    // ICMS".
    EXPECT_EQ(janela->cxGridDBBandedTableView1Faixas->faixaDoCampo("valor_desoneracao_icms"), "ICMS");
    EXPECT_EQ(janela->cxGridDBBandedTableView1Faixas->faixaDoCampo("categoria_bem"), "Dados Bem");
    // A band spans exactly its columns: the note's seven, 470 pixels wide, right after the
    // untitled band of model, register, state and point of sale.
    EXPECT_EQ(bandasSaida.retangulo(2).width(), 470);
    // QRect::right() is left + width - 1, so a band that follows without a gap starts one pixel
    // after it.
    EXPECT_EQ(bandasSaida.retangulo(2).left(), bandasSaida.retangulo(1).right() + 1);

    ui::DataGrid& grade = *janela->cxGrid1DBBandedTableView1;
    const auto colunas = grade.columns();
    // A hidden column is still in the list with visible false, while a field that has no column at
    // all gives null, as on the next line.
    EXPECT_FALSE(coluna(colunas, "id_item_nota")->visible);
    EXPECT_EQ(coluna(colunas, "conferido_icms"), nullptr);
    // Visible because the item of note 1 has the reversal flag set; ColumnsOfAnEmptyCountAreHidden
    // clears it and expects the opposite.
    EXPECT_TRUE(coluna(colunas, "valor_estorno_debito_indevido")->visible);
    EXPECT_EQ(coluna(colunas, "aliq_desoneracao_reducao_icms")->displayFormat, " ,0.0000%;- ,0.0000%");
    EXPECT_EQ(coluna(colunas, "aliquota_credito_presumido")->displayFormat, " ,0.00%;- ,0.00%");
    EXPECT_EQ(coluna(colunas, "cod_ajuste_credito_presumido")->caption, "Código Ajuste Doc. Fiscal");
    // 100.10 + 200.20 in value and 17.02 + 34.03 in ICMS, written with a decimal comma.
    EXPECT_EQ(grade.footerText(indice(colunas, "valor_contabil")), "300,30");
    EXPECT_EQ(grade.footerText(indice(colunas, "valor_icms")), "51,05");

    janela->PageControl1->setCurrentWidget(janela->TabSheet3);
    QApplication::processEvents();
    const auto entrada = janela->cxGridDBBandedTableView1->columns();
    // Shown on account of the 3.50 on the entry's item.
    EXPECT_TRUE(coluna(entrada, "valor_desoneracao_icms")->visible);
    EXPECT_EQ(coluna(entrada, "valor_desoneracao_icms")->caption, "Valor Desoneração");
    foto("itens-faixas");
}

TEST_F(GradesItens, ColumnsOfAnEmptyCountAreHidden)
{
    // Removes both reasons for showing the two columns, before the window opens and counts them.
    exec("UPDATE telva_nfe.item_nota SET gera_estorno_debito_indevido = 0, valor_desoneracao_icms = NULL");
    abreJanela(11, 100);
    // Both pages are visited because their queries open when the page shows; the assertion below
    // makes sure that they did, so the hidden columns are not just those of a grid not yet loaded.
    janela->PageControl1->setCurrentWidget(janela->TabSheet2);
    janela->PageControl1->setCurrentWidget(janela->TabSheet3);
    QApplication::processEvents();
    ASSERT_TRUE(janela->Q_NotaSaidaICMS->active() && janela->Q_NotaEntradaICMS->active());
    EXPECT_FALSE(coluna(janela->cxGrid1DBBandedTableView1->columns(), "valor_estorno_debito_indevido")->visible);
    EXPECT_FALSE(coluna(janela->cxGridDBBandedTableView1->columns(), "valor_desoneracao_icms")->visible);
}

// The debit and credit comparison grids share bands and captions but take the untaxed amount from
// different fields, valor_reducao and valor_desoneracao, so one loop checks both with that field
// as a parameter.
TEST_F(GradesItens, Cat66AndSummaryGridsShowTheirBandsCaptionsAndFooters)
{
    abreJanela(11, 100);
    struct Caso {
        settlement::FaixasGrade* faixas;
        ui::DataGrid* grade;
        const char* naoTributado;
    };
    for (const Caso& c : {Caso{janela->Grd_DebitoPortariaCATFaixas, janela->Grd_DebitoPortariaCAT, "valor_reducao"},
                          Caso{janela->Grd_CreditoPortariaCATFaixas, janela->Grd_CreditoPortariaCAT,
                               "valor_desoneracao"}}) {
        EXPECT_EQ(titulos(*c.faixas), QStringList({"", "GIA", "C190/D190"}));
        EXPECT_EQ(c.faixas->faixaDoCampo("outras_gia"), "GIA");
        EXPECT_EQ(c.faixas->faixaDoCampo(c.naoTributado), "C190/D190");
        const auto colunas = c.grade->columns();
        EXPECT_EQ(coluna(colunas, c.naoTributado)->caption, "Valor não tributado na base do ICMS");
        EXPECT_EQ(coluna(colunas, "aliquota_icms")->displayFormat, " ,0.000%;- ,0.000%");
        EXPECT_EQ(coluna(colunas, "divergencia_portaria_cat")->caption, "Divergência");
        EXPECT_EQ(coluna(colunas, "valor_icms_gia")->footer, ui::FooterKind::Sum);
    }
    // The two grids differ here: the debit one has the date column and the credit one does not.
    EXPECT_NE(coluna(janela->Grd_DebitoPortariaCAT->columns(), "data_saida_entrada"), nullptr);
    EXPECT_EQ(coluna(janela->Grd_CreditoPortariaCAT->columns(), "data_saida_entrada"), nullptr);
    const auto ajustes = janela->Grd_DebitoPortariaC197D197->columns();
    // The field name is matched as it is spelled in the query; the caption is what the user reads.
    EXPECT_EQ(coluna(ajustes, "decricao")->caption, "Descrição");
    EXPECT_EQ(coluna(ajustes, "outros_valores")->footer, ui::FooterKind::Sum);

    // The CFOP summary sums the period's exits, asked when its page shows.
    janela->PageControl1->setCurrentWidget(janela->TabSheet2);
    janela->pgDebitos->setCurrentWidget(janela->TabS_ResumoSaidas);
    ui::DataGrid& cfop = *janela->cxGrid2;
    const auto colunas = cfop.columns();
    EXPECT_EQ(coluna(colunas, "base_calc_icms")->caption, "Base Cálculo ICMS");
    // The same totals as in the item grid, from the two exits alone: the entry's 50 must not be in
    // them.
    EXPECT_EQ(cfop.footerText(indice(colunas, "valor_total")), "300,30");
    EXPECT_EQ(cfop.footerText(indice(colunas, "valor_icms")), "51,05");
}


// A month of a million items opens on its first page: each page asks the server for its items
// and their summaries when it shows, "Fechamento" for the settlement summary; a reload of the
// period asks again only for the page shown, and a step that reads the summary asks for it.
TEST_F(GradesItens, EachPageAsksForItsItemsAndSummariesWhenItShows)
{
    abreJanela(11, 100);
    // One digit per query, 1 for open, in this order: exits, exits by CFOP, exits by state,
    // entries, entries by CFOP, entries by state, settlement summary.
    const auto abertas = [&] {
        std::string a;
        for (db::Query* q : {janela->Q_NotaSaidaICMS, janela->Q_CFOP_SAIDA, janela->Q_UF_SAIDA, janela->Q_NotaEntradaICMS,
                             janela->Q_CFOP_ENTRADA, janela->Q_UF_ENTRADA, janela->QryResumo})
            a += q->active() ? '1' : '0';
        return a;
    };
    // Opening the window leaves all seven queries closed.
    EXPECT_EQ(abertas(), "0000000");
    // A step names a page and, where needed, a page inside it. The expected digits accumulate, as
    // moving on does not close what an earlier page opened: the exit summaries turn 1000000 into
    // 1110000.
    const struct {
        QWidget* pagina;
        ui::TabPages* paginas;
        QWidget* subpagina;
        const char* abertas;
    } passos[] = {
        {janela->TabSheet2, nullptr, nullptr, "1000000"},
        {janela->TabSheet2, janela->pgDebitos, janela->TabS_ResumoSaidas, "1110000"},
        {janela->TabSheet3, nullptr, nullptr, "1111000"},
        {janela->TabSheet3, janela->PageControlEntradas, janela->TabSheet6, "1111110"},
        {janela->TabSheet4, nullptr, nullptr, "1111111"},
    };
    for (const auto& passo : passos) {
        janela->PageControl1->setCurrentWidget(passo.pagina);
        if (passo.paginas)
            passo.paginas->setCurrentWidget(passo.subpagina);
        EXPECT_EQ(abertas(), passo.abertas) << passo.pagina->objectName().toStdString();
    }
    // The debit is the ICMS of the two exits, 17.02 + 34.03.
    EXPECT_EQ(janela->QryResumo->fieldByName("valor_imposto_icms_debito").asCurrency(), db::Currency::parse("51.05"));
    // The settlement page is the current one, so after the reload the summary is open again and
    // the other six queries are closed.
    janela->CarregaTela();
    EXPECT_EQ(abertas(), "0000001");
    // What reads the summary asks for it from any page: the book prints from the first.
    janela->PageControl1->setCurrentWidget(janela->TbsParametros);
    // Reloading on the parameters page leaves the summary closed, which is the starting point the
    // printing check needs.
    janela->CarregaTela();
    ASSERT_FALSE(janela->QryResumo->active());
    bool livro = false;
    // Stands for the window that printing opens: it records that the step got that far, then
    // cancels it.
    user->onModal([&](QWidget&) {
        livro = true;
        return ui::ModalResult::Cancel;
    });
    janela->btnImprimirApuracao->click();
    // Getting as far as the window, with no error raised, shows that printing did not stop at the
    // closed summary.
    EXPECT_TRUE(livro);
    EXPECT_TRUE(erros().isEmpty()) << erros().join("\n").toStdString();
}

}
}
