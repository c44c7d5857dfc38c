// The columns of the invoice-item grids of "Débitos" and "Créditos", band by band, and of the
// CAT 66 comparison grids with their "GIA" and "C190/D190" bands.

#include "settlement/apuracao_icms_ipi_detalhe.hpp"
#include "settlement/faixas_grade.hpp"

#include "platform/db/currency.hpp"
#include "platform/db/query.hpp"
#include "platform/ui/data_grid.hpp"

namespace settlement {

namespace {

// Builds the column descriptions of the item and CAT 66 grids and hands them over, most of them
// grouped in bands. Small helpers each fill in one ui::GridColumn, and colunasItens joins them
// into the bands of the outgoing and the incoming grid. colunasCondicionais sums two fields of the
// loaded items, keeps the answers in m_colunaEstorno and m_colunaDesoneracao, and runs
// colunasItens again when either answer changed. colunasResumosCat66 reads none of that state. The
// band objects and grids are used without a null check, so they must exist before these methods
// run.
constexpr const char* FormatoValor = ",0.00;-,0.00";
constexpr const char* FormatoRodape = ",0.00";
// Ordinary rates show two decimals; the exemption rates use the next format, with four. In both,
// the part after the semicolon spells out the minus sign of negative values.
constexpr const char* FormatoAliquota = " ,0.00%;- ,0.00%";
constexpr const char* FormatoAliquotaDesoneracao = " ,0.0000%;- ,0.0000%";

ui::GridColumn texto(const char* campo, const char* legenda, int largura)
{
    // The captions are narrow literals with accented letters, so they have to be decoded as UTF-8;
    // a Latin-1 conversion would garble "Município".
    return {.fieldName = campo, .caption = QString::fromUtf8(legenda), .width = largura, .readOnly = true};
}

ui::GridColumn colunaData(const char* campo, const char* legenda)
{
    return {.fieldName = campo, .caption = QString::fromUtf8(legenda), .width = 80, .displayFormat = "dd/mm/yyyy",
            .readOnly = true};
}

// An amount column with a sum in its footer. The formato argument changes the cells only: the
// footer stays on FormatoRodape even when a caller passes a format of its own, as the CAT 66 grids
// do.
ui::GridColumn valor(const char* campo, const char* legenda, const char* formato = FormatoValor)
{
    return {.fieldName = campo, .caption = QString::fromUtf8(legenda), .width = 95, .displayFormat = formato,
            .readOnly = true, .footer = ui::FooterKind::Sum, .footerFormat = FormatoRodape};
}

// Rates get no footer, because their sum means nothing: items at 7% and 18% would add up to a 25%
// that applies to no item.
ui::GridColumn aliquota(const char* campo, const char* legenda, const char* formato = FormatoAliquota)
{
    return {.fieldName = campo, .caption = QString::fromUtf8(legenda), .width = 75, .displayFormat = formato,
            .readOnly = true};
}

// The one text helper whose read-only state comes from the caller. In this way the same band
// serves both the editable and the locked state of the item grids.
ui::GridColumn editavel(const char* campo, const char* legenda, int largura, bool leitura)
{
    return {.fieldName = campo, .caption = QString::fromUtf8(legenda), .width = largura, .readOnly = leitura};
}

// The column shows only when the column's sum over every item of the query is above 0 (the
// server sums it with the footer's totals).
bool somaPositiva(db::Query& itens, const char* campo)
{
    // The open check comes first, so a closed query is never asked for its rows or fields. A
    // closed query, an empty one and one without the field all give a null pointer, and so the
    // answer false.
    db::Field* f = itens.active() && !itens.isEmpty() ? itens.findField(campo) : nullptr;
    if (!f)
        return false;
    // One index is asked for, so front() is the sum of that field.
    const auto soma = itens.totals({f->index()}).sums.front();
    // A missing sum gives false. Text that does not parse becomes the default Currency, which is
    // not greater than itself, so it gives false as well. A sum of 12.50 shows the column, while 0
    // or -3 does not; since only the total counts, items of 5 and -5 cancel out and keep it
    // hidden.
    return soma && db::Currency::tryParse(*soma).value_or(db::Currency()) > db::Currency();
}

}

// Rebuilds both item grids from scratch. The flag reaches only the columns made with editavel: the
// adjustment code of the exemption band, and the two adjustment codes and the history of the
// presumed credit band. The other data columns are read-only either way.
void TF_ApuracaoIcmsIPIDetalhe::colunasItens(bool editavel_)
{
    // Kept so that colunasCondicionais can rebuild the columns later without unlocking or locking
    // them by accident.
    m_itensEditaveis = editavel_;
    const bool leitura = !editavel_;
    // The selection box shared by both grids. It goes by the texts "1" and "0", and it sets no
    // readOnly, so locking the items through editavel_ does not change it.
    const ui::GridColumn marca{.fieldName = "selecionado", .caption = QStringLiteral(" "), .width = 26,
                               .checkBox = true, .checkedValue = "1", .uncheckedValue = "0"};
    const auto participante = [](bool saida) {
        std::vector<ui::GridColumn> c = {texto("cpf_cnpj", "CPF/CNPJ", 120), texto("rg_inscricao", "RG/Inscrição", 100),
                                         texto("razao_social", "Razão Social", 200),
                                         texto("codigo_municipio", "Município", 70), texto("uf", "UF", 35),
                                         texto("tipo_pessoa", "Tipo Pessoa", 70),
                                         texto("simples_nacional", "Simples Nacional", 70)};
        if (saida) {
            c.push_back(texto("suframa", "SUFRAMA", 80));
            c.push_back(colunaData("data_validade_suframa", "Validade SUFRAMA"));
        }
        return c;
    };
    // Quantity and unit price are written out instead of going through valor, which would give
    // them a summed footer. Quantities in different units and prices per unit do not add up to
    // anything useful.
    const auto produto = [] {
        return std::vector<ui::GridColumn>{
            texto("conta_contabil", "Conta Contábil", 110), texto("cfop", "CFOP", 50), texto("ncm", "NCM", 80),
            texto("codigo_produto", "Código Produto", 90), texto("descricao", "Descrição Produto", 200),
            {.fieldName = "quantidade", .caption = QStringLiteral("Quantidade"), .width = 80,
             .displayFormat = ",0.000;-,0.000", .readOnly = true},
            texto("unidade_medida", "Unidade", 50),
            {.fieldName = "valor_unitario", .caption = QStringLiteral("Valor Unitário"), .width = 90,
             .displayFormat = FormatoValor, .readOnly = true},
            valor("valor_desconto", "Desconto"), valor("total_item", "Total Item"),
            valor("despesas_acessorias", "Despesas Acessórias"), valor("valor_contabil", "Valor Contábil")};
    };
    // The two sides differ in their last column alone: the reversal amount for outgoing items, the
    // exemption amount for incoming ones. Those are the two columns that the loops further down
    // show or hide by field name.
    const auto icms = [](bool saida) {
        std::vector<ui::GridColumn> c = {texto("cst_icms", "CST", 40),
                                         valor("base_calculo_icms", "Base Cálculo"),
                                         aliquota("aliquota_icms", "Alíquota"),
                                         aliquota("aliquota_reducao_icms", "Redução"),
                                         valor("valor_icms", "Valor Imposto"),
                                         valor("valor_icms_isentas", "Isentas"),
                                         valor("valor_icms_outras", "Outras")};
        if (saida)
            c.push_back(valor("valor_estorno_debito_indevido", "Estorno Débito Indevido"));
        else
            c.push_back(valor("valor_desoneracao_icms", "Valor Desoneração"));
        return c;
    };
    // The rate and the tax amount have different field names on each side. For incoming items
    // valor_desoneracao_icms already stands in the ICMS band, so this band reads
    // desoneracao_valor_icms there; for outgoing items it reads valor_desoneracao_icms itself.
    const auto desoneracao = [&](bool saida) {
        return std::vector<ui::GridColumn>{
            valor("base_desoneracao_icms", "Base Cálculo"),
            aliquota(saida ? "aliquota_desoneracao_icms" : "aliq_desoneracao_icms", "Alíquota",
                     FormatoAliquotaDesoneracao),
            aliquota("aliq_desoneracao_reducao_icms", "Redução", FormatoAliquotaDesoneracao),
            valor(saida ? "valor_desoneracao_icms" : "desoneracao_valor_icms", "Valor Imposto"),
            texto("motivo_desoneracao_icms", "Motivo", 60),
            editavel("cod_ajuste_icms_desonerado", "Código Ajuste Doc. Fiscal", 110, leitura)};
    };
    const auto ipi = [] {
        return std::vector<ui::GridColumn>{texto("cst_ipi", "CST", 40), valor("base_calculo_ipi", "Base Cálculo"),
                                           aliquota("aliquota_ipi", "Alíquota"), valor("vlr_ipi_item", "Valor Imposto"),
                                           valor("valor_ipi_isentas", "Isentas"), valor("valor_ipi_outras", "Outras")};
    };
    const auto st = [] {
        return std::vector<ui::GridColumn>{valor("base_calculo_icms_st", "Base Cálculo"),
                                           aliquota("aliquota_icms_st", "Alíquota"),
                                           aliquota("aliquota_reducao_st", "Redução"),
                                           valor("valor_icms_st", "Valor Imposto")};
    };
    const auto credito = [&] {
        return std::vector<ui::GridColumn>{
            valor("base_credito_presumido", "Base Cálculo"), aliquota("aliquota_credito_presumido", "Alíquota"),
            valor("valor_credito_presumido", "Valor"),
            editavel("cod_ajuste_credito_presumido", "Código Ajuste Doc. Fiscal", 110, leitura),
            editavel("cod_ajuste_presumido_apuracao", "Código Ajuste Apuração ICMS", 110, leitura),
            // A text with one search button, which opens the history search of the cell.
            [&] {
                // The helper has no parameter for the button, so the column is built first,
                // changed and then returned by a lambda that is called on the spot.
                ui::GridColumn historico = editavel("id_historico_cred_presumido", "Histórico", 70, leitura);
                historico.button = true;
                return historico;
            }(),
            texto("descricao_hist_cred_presumido", "Descrição", 180),
            // The key every store and search goes by; never a column the user sees.
            {.fieldName = "id_item_nota", .readOnly = true, .visible = false}};
    };
    // Incoming notes get the entry date right after the issue date, hence the push in the middle
    // instead of one fixed list.
    const auto nota = [](bool saida) {
        std::vector<ui::GridColumn> c = {texto("especie", "Espécie", 55), texto("serie", "Série", 45),
                                         texto("documento", "Documento", 80), colunaData("data_emissao", "Emissão")};
        if (!saida)
            c.push_back(colunaData("data_saida_entrada", "Entrada"));
        c.push_back(texto("categoria", "Categoria", 70));
        c.push_back(texto("situacao", "Situação", 60));
        c.push_back(texto("forma_emissao", "Forma Emissão", 80));
        return c;
    };

    // The order of the bands is relied on below: counting from 0, ICMS is number 5. Adding,
    // removing or moving a band before it means changing that index too.
    std::vector<Faixa> saidas = {
        {QString(), {marca}},
        {QString(), {texto("modelo", "Modelo", 50), texto("registro_efd", "Registro EFD", 70),
                     texto("cod_sit", "Situação EFD", 70), texto("ecf", "ECF", 50)}},
        {QStringLiteral("Nota Fiscal de Saída"), nota(true)},
        {QStringLiteral("Participante"), participante(true)},
        {QString(), produto()},
        {QStringLiteral("ICMS"), icms(true)},
        {QStringLiteral("Desoneração ICMS"), desoneracao(true)},
        {QStringLiteral("IPI"), ipi()},
        {QStringLiteral("ST"), st()},
        {QStringLiteral("DIFAL"),
         {valor("base_calculo_icms_uf_destino", "Base Cálculo UF Destino"),
          aliquota("aliquota_icms_inter", "Alíquota Interestadual"),
          aliquota("aliq_icms_interna_uf_destino", "Alíquota Interna UF Destino"),
          aliquota("aliq_int_reducao_dest_difal", "Redução UF Destino"),
          valor("vr_icms_inter_uf_rem_tot", "Valor UF Remetente"),
          valor("vlr_icms_inter_uf_destino_tot", "Valor UF Destino"),
          valor("vlr_combate_pobreza_tot", "Valor Combate à Pobreza"),
          texto("consumidor_final", "Consumidor Final", 60),
          texto("descricao_consumidor_final", "Descrição Consumidor Final", 140)}},
        {QStringLiteral("Crédito Presumido / Crédito Outorgado"), credito()},
    };
    // The column stays in its band and is only made invisible, so the band's contents are the same
    // in both cases. It needs the flag from the last sum and an open query, and it has to be set
    // before aplica, which takes the bands over by move.
    for (ui::GridColumn& c : saidas[5].colunas)
        if (c.fieldName == "valor_estorno_debito_indevido")
            c.visible = m_colunaEstorno && Q_NotaSaidaICMS->active();
    cxGrid1DBBandedTableView1Faixas->aplica(std::move(saidas));

    std::vector<Faixa> entradas = {
        {QString(), {marca}},
        {QString(), {texto("modelo", "Modelo", 50), texto("registro_efd", "Registro EFD", 70),
                     texto("cod_sit", "Situação EFD", 70)}},
        {QStringLiteral("Nota Fiscal de Entrada"), nota(false)},
        {QStringLiteral("Participante"), participante(false)},
        {QStringLiteral("Dados Bem"),
         {texto("codigo_bem_inicial", "Código Bem", 90), texto("id_categoria_bem", "Categoria", 60),
          texto("categoria_bem", "Descrição Categoria", 160)}},
        {QString(), produto()},
        {QStringLiteral("ICMS"), icms(false)},
        {QStringLiteral("Desoneração ICMS"), desoneracao(false)},
        {QStringLiteral("Diferencial"),
         {texto("diferencial_aliquota_icms", "Gera Diferencial", 60), valor("valor_difal", "Valor Diferencial")}},
        {QStringLiteral("IPI"), ipi()},
        {QStringLiteral("ST"), st()},
        {QStringLiteral("Crédito Presumido / Crédito Outorgado"), credito()},
    };
    // ICMS is number 6 here, one further than for outgoing items, because the "Dados Bem" band
    // stands before the product band.
    for (ui::GridColumn& c : entradas[6].colunas)
        if (c.fieldName == "valor_desoneracao_icms")
            c.visible = m_colunaDesoneracao && Q_NotaEntradaICMS->active();
    cxGridDBBandedTableView1Faixas->aplica(std::move(entradas));
}

}

namespace settlement {

// Meant to be run once the item queries have their rows. A query that is closed or empty counts as
// no sum, so its column is hidden again. The outgoing test sums gera_estorno_debito_indevido,
// while the column it governs is valor_estorno_debito_indevido.
void TF_ApuracaoIcmsIPIDetalhe::colunasCondicionais()
{
    const bool estorno = somaPositiva(*Q_NotaSaidaICMS, "gera_estorno_debito_indevido");
    const bool desoneracao = somaPositiva(*Q_NotaEntradaICMS, "valor_desoneracao_icms");
    // Rebuilding replaces every column of both grids, so it is skipped when neither answer
    // changed.
    if (estorno == m_colunaEstorno && desoneracao == m_colunaDesoneracao)
        return;
    // Both flags must be stored before colunasItens runs, since it reads them to set the
    // visibility.
    m_colunaEstorno = estorno;
    m_colunaDesoneracao = desoneracao;
    colunasItens(m_itensEditaveis);
}

void TF_ApuracaoIcmsIPIDetalhe::colunasResumosCat66()
{
    // The summaries by CFOP and by state of both pages.
    const auto resumo = [](const char* chave, const char* legenda) {
        // The key column counts its rows in the footer; the amounts beside it are summed.
        return std::vector<ui::GridColumn>{
            {.fieldName = chave, .caption = QString::fromUtf8(legenda), .width = 60, .readOnly = true,
             .footer = ui::FooterKind::Count},
            valor("valor_total", "Valor Contábil"), valor("base_calc_icms", "Base Cálculo ICMS"),
            valor("valor_icms", "Valor ICMS"), valor("valor_icms_isentas", "Isentas"),
            valor("valor_icms_outras", "Outras"), valor("vlr_ipi_item", "Valor IPI"),
            valor("valor_icms_st", "Valor ICMS ST")};
    };
    // Grids 2 and 3 belong to the outgoing page, 6 and 5 to the incoming one, each pair given as
    // CFOP and then state.
    cxGrid2->setColumns(resumo("cfop", "CFOP"));
    cxGrid6->setColumns(resumo("cfop", "CFOP"));
    cxGrid3->setColumns(resumo("uf", "UF"));
    cxGrid5->setColumns(resumo("uf", "UF"));

    constexpr const char* FormatoCat = "#,0.00";
    // Both sides share one layout with three differences: outgoing notes have a date column, and
    // the last field of the "GIA" band and of the "C190/D190" band has another name on each side.
    // The captions stay the same.
    const auto comparacao = [&](bool saida) {
        std::vector<ui::GridColumn> nota = {texto("divergencia_portaria_cat", "Divergência", 75),
                                            texto("documento", "Documento", 80), texto("serie", "Série", 45)};
        if (saida)
            nota.push_back(colunaData("data_saida_entrada", "Data"));
        nota.push_back(texto("cst_icms", "CST/ICMS", 65));
        nota.push_back(texto("cfop", "CFOP", 50));
        // The rate has three decimals here, unlike the two of the item grids.
        nota.push_back(aliquota("aliquota_icms", "Alíquota do ICMS (%)", " ,0.000%;- ,0.000%"));
        nota.push_back(valor("valor_contabil", "Valor Contábil", FormatoCat));
        return std::vector<Faixa>{
            {QString(), std::move(nota)},
            {QStringLiteral("GIA"),
             {valor("base_calculo_gia", "Base Cálculo ICMS", FormatoCat), valor("valor_icms_gia", "Valor ICMS", FormatoCat),
              valor("valor_icms_isentas_gia", "Isentas e Não Tributadas", FormatoCat),
              valor("outras_gia", "Outras", FormatoCat),
              valor("imp_ret_substituto_st_gia", "ICMS ST Substituto", FormatoCat),
              valor("valor_icms_st_substituido_gia", "ICMS ST Substituído", FormatoCat),
              valor(saida ? "valor_ipi_outros_gia" : "valor_ipi_outras_gia", "Outros Impostos", FormatoCat)}},
            {QStringLiteral("C190/D190"),
             {valor("vlr_ipi_item", "Valor IPI", FormatoCat), valor("base_calculo_icms", "Base Cálculo ICMS", FormatoCat),
              valor("valor_icms", "Valor ICMS", FormatoCat),
              valor("base_calculo_icms_st", "Base Cálculo ICMS ST", FormatoCat),
              valor("valor_icms_st", "Valor ICMS ST", FormatoCat),
              valor(saida ? "valor_reducao" : "valor_desoneracao", "Valor não tributado na base do ICMS", FormatoCat)}},
        };
    };
    Grd_DebitoPortariaCATFaixas->aplica(comparacao(true));
    Grd_CreditoPortariaCATFaixas->aplica(comparacao(false));

    const std::vector<ui::GridColumn> ajustes = {
        texto("cod_ajuste", "Código Ajuste", 90), texto("decricao", "Descrição", 260),
        aliquota("aliquota_icms", "Alíquota ICMS"), valor("base_calculo_icms", "Base Cálculo ICMS", FormatoCat),
        valor("valor_icms", "Valor ICMS", FormatoCat), valor("outros_valores", "Outros", FormatoCat),
        texto("documento", "Documento", 80), texto("serie", "Série", 45)};
    // Both adjustment grids take a copy of the same list, so a change to ajustes reaches debits
    // and credits alike.
    for (ui::DataGrid* grade : {Grd_DebitoPortariaC197D197, Grd_CreditoPortariaC197D197}) {
        grade->setColumns(ajustes);
        grade->setReadOnly(true);
    }
    // The two item grids are left out on purpose of this whole-grid lock, because some of their
    // columns can be edited.
    for (ui::DataGrid* grade : {cxGrid2, cxGrid3, cxGrid5, cxGrid6, Grd_DebitoPortariaCAT, Grd_CreditoPortariaCAT})
        grade->setReadOnly(true);
}

}
