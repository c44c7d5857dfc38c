/*
 * Collects the answers and typed tables of a DIME declaration and writes its file. Each table is a
 * cached query over dime_quadro with its own grid, so edits stay in memory until a run starts.
 * B_VisualizaClick posts open rows, checks them, commits the tables through gravaQuadros and then
 * calls executa, which mixes lines from stored SQL with lines built from the typed tables. The
 * order of calls in executa is the order of lines in the file, and one shared counter feeds the
 * closing records. The settlement reaches the window through the writer registered at the end.
 */
#include "declarations/dime/exportacao_dime.hpp"

#include "declarations/common/fixed_width_lines.hpp"
#include "declarations/common/itens_declaracao.hpp"
#include "declarations/common/janela_declaracao.hpp"
#include "declarations/common/parametros_declaracao.hpp"
#include "declarations/common/transacao_declaracao.hpp"
#include "platform/db/currency.hpp"
#include "platform/db/database.hpp"
#include "platform/db/errors.hpp"
#include "platform/db/transaction.hpp"
#include "platform/ui/application.hpp"
#include "platform/ui/data_grid.hpp"
#include "platform/ui/dialog_service.hpp"
#include "platform/ui/exception_hook.hpp"
#include "settlement/escritores_arquivo.hpp"
#include "shell/data_base.hpp"
#include "shell/module_error.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

namespace declaracoes {

// A QPointer becomes null by itself when the window is destroyed, so it does not dangle after a
// run.
QPointer<TF_ExportacaoDIME> F_ExportacaoDIME;

namespace {

constexpr char Prefixo[] = "declarations/dime";

// The description column of the annual complement's grids: "ds" in quadro 80, "descricao" in
// the others.
const char* campoDescricao(const std::string& quadro)
{
    // The same name serves as the column alias in the constructor's SELECT, as the grid's field
    // name and as the target of the item's onChange, so the three must stay in step.
    return quadro == "80" ? "ds" : "descricao";
}

// The typed columns of each quadro.
const char* colunasDoQuadro(const std::string& quadro)
{
    // The constructor splits these lists at ", " to build its INSERT and UPDATE statements, so the
    // separator must be exactly a comma and one space, and the names must be real columns of
    // dime_quadro.
    if (quadro == "12")
        return "origem, codigo_receita, data, valor, classe, acordo";
    if (quadro == "46")
        return "ident_cod_reg, valor, origem";
    if (quadro == "47")
        return "cod_municipio, valor_compra";
    return "item, conteudo";
}

// One radio button. Its value is both the button's id in the group and the digit that respostas
// writes, so it must have a single digit. An option that is not enabled is shown but cannot be
// picked.
struct Escolha {
    const char* texto;
    int valor;
    bool habilitada = true;
};

// Builds a titled row of radio buttons whose checkedId is the chosen value. `marcada` must be
// among the choices: with no button checked, checkedId returns -1 and respostas would write that
// into its text. The group is a child of the box and is deleted with it.
QButtonGroup* grupoRespostas(QWidget* pai, QFormLayout& form, const char* titulo, std::initializer_list<Escolha> escolhas,
                             int marcada, bool habilitado = true)
{
    auto* caixa = new QGroupBox(QString::fromUtf8(titulo), pai);
    auto* linha = new QHBoxLayout(caixa);
    auto* grupo = new QButtonGroup(caixa);
    for (const Escolha& e : escolhas) {
        auto* botao = new QRadioButton(QString::fromUtf8(e.texto), caixa);
        botao->setEnabled(e.habilitada);
        botao->setChecked(e.valor == marcada);
        grupo->addButton(botao, e.valor);
        linha->addWidget(botao);
    }
    // Disabling the box does not clear the choice, so a locked question still contributes its
    // preset digit.
    caixa->setEnabled(habilitado);
    form.addRow(caixa);
    return grupo;
}

// A typed number as the DIME writes it: rounded to a whole number, zeros on the left up to the
// width. A number that does not fit its field (more digits, or a minus sign the field has no
// place for) would shift every field after it: it stops the run naming the record, the field
// and the value, as the database's field forms do.
std::string numero(db::Currency valor, std::size_t largura, const char* registro, const char* campo,
                   db::Currency mostrado)
{
    // The sign and the width are tested after rounding, so a negative amount that rounds to zero
    // passes as zeros. In a field of width 2, 7 becomes "07", while 100 has three digits and stops
    // the run.
    const long long inteiro = valor.roundToUnits();
    std::string digitos = std::to_string(std::llabs(inteiro));
    if (inteiro < 0 || digitos.size() > largura)
        throw shell::Erro(std::string("Registro ") + registro + ", campo " + campo + ": o valor " + mostrado.toString() +
                          " não cabe no campo de " + std::to_string(largura) + " posições.");
    digitos.insert(0, largura - digitos.size(), '0');
    return digitos;
}

std::string numero(db::Currency valor, std::size_t largura, const char* registro, const char* campo)
{
    return numero(valor, largura, registro, campo, valor);
}

db::Currency valorDe(db::Query& consulta, const char* campo)
{
    // A column left empty counts as zero, so it fills its field with zeros and adds nothing to a
    // total.
    const db::Field& f = consulta.fieldByName(campo);
    return f.isNull() ? db::Currency() : f.asCurrency();
}

std::string centavos(db::Currency valor, const char* registro, const char* campo)
{
    // The amount is written in cents without a separator: 1234.56 becomes 123456 and then
    // "00000000000123456", 17 digits. The unscaled amount is passed along so that an error message
    // shows what the user typed.
    return numero(valor * db::Currency(100), 17, registro, campo, valor);
}

// A typed due date "dd/mm/yyyy" as "ddmmyyyy"; empty when it is no date.
std::string vencimento(const QString& texto)
{
    static const QRegularExpression forma(QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{4})\\s*$"));
    const auto achado = forma.match(texto);
    if (!achado.hasMatch())
        return {};
    const int dia = achado.captured(1).toInt();
    const int mes = achado.captured(2).toInt();
    const int ano = achado.captured(3).toInt();
    // The pattern checks only the shape; this refuses days that do not exist. " 5/3/2020 " gives
    // "05032020", while "31/2/2020" matches the pattern but gives an empty text.
    if (!db::DateTime::isValidDate(ano, mes, dia))
        return {};
    return QStringLiteral("%1%2%3").arg(dia, 2, 10, QChar('0')).arg(mes, 2, 10, QChar('0')).arg(ano, 4, 10, QChar('0'))
        .toStdString();
}

void informa(const QString& texto, ui::MessageKind tipo = ui::MessageKind::Information)
{
    ui::dialogs().messageDlg(texto, tipo, ui::MessageButton::Ok);
}

}

// What one table needs to be edited. The data source and the query hold pointers to their
// neighbours in this struct, so an instance must keep its address; that is why it is created on
// the heap and only its unique_ptr is moved. `grade` stays null until paginaQuadro creates the
// grid, which belongs to its Qt page.
struct TF_ExportacaoDIME::Tabela {
    std::string numero;
    db::Query consulta;
    db::UpdateSql atualizacao;
    db::DataSource fonte{&consulta};
    ui::DataGrid* grade = nullptr;
};

TF_ExportacaoDIME::TF_ExportacaoDIME(QWidget* AOwner, int CodigoEmpresa, int IdApuracao,
                                     const db::DateTime& dataInicial, const db::DateTime&,
                                     const QString& caminhoArquivo)
    : TF_Print_Form5(AOwner)
    , MesDeclarado(CodigoEmpresa, IdApuracao, dataInicial, caminhoArquivo)
{
    setObjectName(QStringLiteral("F_ExportacaoDIME"));
    setWindowTitle(QStringLiteral("Declaração de Informações do ICMS e Movimento Econômico"));
    B_Visualiza->setText(QStringLiteral("&Gerar Arquivo"));
    B_Imprime->setVisible(false);
    // This SELECT is run alone and is also nested in two other statements, so it has to stay valid
    // as a subquery and supply quadro, id, ds and ordem. The line breaks put around it keep a
    // trailing SQL comment from swallowing the closing parenthesis.
    const std::string itens = textoSql(Prefixo, "Q_ItensAnuais");
    {
        shell::ConsultaDataBase lista(itens);
        lista.open();
        for (lista.first(); !lista.eof(); lista.next())
            m_descricoes[lista.fieldByName("quadro").asString()][lista.fieldByName("id").asInteger()] =
                lista.fieldByName("ds").asString();
    }
    Query1.setDatabaseName(shell::DataBaseName);
    Query1.setSql("SELECT id, ds FROM (\n" + itens + "\n) i WHERE quadro = :quadro ORDER BY ordem");
    for (std::size_t i = 0; i < Quadros.size(); ++i) {
        auto tabela = std::make_unique<Tabela>();
        tabela->numero = Quadros[i];
        const std::string colunas = colunasDoQuadro(tabela->numero);
        db::Query& q = tabela->consulta;
        q.setDatabaseName(shell::DataBaseName);
        // The numbers are compared as text, which gives the numeric order because they have two
        // digits each. Below "80" are the monthly tables with their own columns; from "80" on are
        // the annual ones with item and content.
        if (tabela->numero < "80")
            q.setSql("SELECT id_dime_quadro, id_apuracao_icms, quadro, " + colunas +
                     " FROM telva_fis.dime_quadro WHERE id_apuracao_icms = :id_apuracao_icms AND quadro = :quadro"
                     " ORDER BY id_dime_quadro");
        else
            // The description of a stored item comes with it; a typed item gets it as typed.
            q.setSql("SELECT q.id_dime_quadro, q.id_apuracao_icms, q.quadro, q.item, q.conteudo, i.ds AS " +
                     std::string(campoDescricao(tabela->numero)) +
                     " FROM telva_fis.dime_quadro q LEFT JOIN (\n" + itens +
                     "\n) i ON i.quadro = q.quadro AND i.id = q.item"
                     " WHERE q.id_apuracao_icms = :id_apuracao_icms AND q.quadro = :quadro ORDER BY q.id_dime_quadro");
        q.paramByName("id_apuracao_icms").setAsInteger(v_idApuracaoIcms);
        q.paramByName("quadro").setAsString(tabela->numero);
        std::string valores = colunas;
        std::string atribuicoes;
        // Derives the statement parts from the column list: "item, conteudo" gives the assignments
        // "item = :item, conteudo = :conteudo" and, below, the values ":item, :conteudo". The
        // joined description is not in the list, so it is shown but never saved.
        for (const QString& c : QString::fromStdString(colunas).split(QStringLiteral(", "))) {
            atribuicoes += (atribuicoes.empty() ? "" : ", ") + c.toStdString() + " = :" + c.toStdString();
        }
        valores = ":" + QString::fromStdString(colunas).replace(QStringLiteral(", "), QStringLiteral(", :")).toStdString();
        tabela->atualizacao.insertSql().setText("INSERT INTO telva_fis.dime_quadro (id_dime_quadro, id_apuracao_icms,"
                                                " quadro, " + colunas + ") VALUES (:id_dime_quadro, :id_apuracao_icms,"
                                                " :quadro, " + valores + ")");
        tabela->atualizacao.modifySql().setText("UPDATE telva_fis.dime_quadro SET " + atribuicoes +
                                                " WHERE id_dime_quadro = :OLD_id_dime_quadro");
        tabela->atualizacao.deleteSql().setText("DELETE FROM telva_fis.dime_quadro WHERE id_dime_quadro = :OLD_id_dime_quadro");
        // With cached updates, posting or deleting a row changes only the memory of the query;
        // gravaQuadros sends the changes to the database.
        q.setCachedUpdates(true);
        q.setUpdateObject(&tabela->atualizacao);
        const std::string numeroQuadro = tabela->numero;
        const int apuracao = v_idApuracaoIcms;
        // Fills the three columns that the grid does not show. The id is taken from the sequence
        // as soon as the row is created, so a row that is later dropped leaves a gap in the
        // numbers. The lambda holds copies of the table's number and the settlement's id, since
        // the loop variables are gone when it runs.
        q.onNewRecord = [numeroQuadro, apuracao](db::Query& nova) {
            shell::ConsultaDataBase sequencia("SELECT nextval('telva_fis.sq_dime_quadro') AS id");
            sequencia.open();
            nova.fieldByName("id_dime_quadro").setAsLargeInt(sequencia.fields(0).asLargeInt());
            nova.fieldByName("id_apuracao_icms").setAsInteger(apuracao);
            nova.fieldByName("quadro").setAsString(numeroQuadro);
        };
        m_tabelas[i] = std::move(tabela);
    }
    montaJanela();
    for (auto& tabela : m_tabelas) {
        tabela->consulta.open();
        if (tabela->numero < "80")
            continue;
        // The lambda below keeps a reference into m_descricoes, so the map must not be cleared or
        // rebuilt while the window is in use.
        const std::map<int, std::string>& descricoes = m_descricoes[tabela->numero];
        const char* campo = campoDescricao(tabela->numero);
        // Stored rows get their description from the join; this keeps it right while the user
        // types. An emptied or unknown item clears the description, so the text of the former item
        // does not stay beside the new one.
        tabela->consulta.fieldByName("item").onChange = [&descricoes, campo](db::Field& item) {
            db::Field& descricao = item.dataSet().fieldByName(campo);
            const auto achado = item.isNull() ? descricoes.end() : descricoes.find(item.asInteger());
            if (achado == descricoes.end())
                descricao.clear();
            else
                descricao.setAsString(achado->second);
        };
    }
    // Adding the first tab selected it before currentChanged was connected, so the item list of
    // the first annual page is loaded here. The tables are already open, as the method looks at
    // their state.
    PageControl3Change();
}

// Defined here because destroying the unique_ptrs needs the complete Tabela, which only this
// source file has.
TF_ExportacaoDIME::~TF_ExportacaoDIME() = default;

// Finds a table by its number, comparing the text and not the pointer. An unknown number throws,
// so callers need no null check.
db::Query& TF_ExportacaoDIME::quadro(const char* numero)
{
    for (auto& tabela : m_tabelas)
        if (tabela->numero == numero)
            return tabela->consulta;
    throw db::UsageError(std::string("DIME: no quadro ") + numero);
}

// Works only after montaJanela, which creates the grids; before that the pointer dereferenced here
// is null.
ui::DataGrid& TF_ExportacaoDIME::grade(const char* numero)
{
    for (auto& tabela : m_tabelas)
        if (tabela->numero == numero)
            return *tabela->grade;
    throw db::UsageError(std::string("DIME: no quadro ") + numero);
}

QWidget* TF_ExportacaoDIME::paginaQuadro(Tabela& tabela, const char* numero)
{
    auto* pagina = new QWidget(this);
    auto* layout = new QVBoxLayout(pagina);
    auto* botoes = new QHBoxLayout();
    tabela.grade = new ui::DataGrid(pagina);
    tabela.grade->setObjectName(QStringLiteral("grdQuadro%1").arg(QString::fromLatin1(numero)));
    tabela.grade->setDataSource(&tabela.fonte);
    const std::string n = numero;
    // The grids leave out the id, the settlement and the table's number, which onNewRecord fills.
    // The description column is read only because it follows from the item.
    std::vector<ui::GridColumn> colunas;
    if (n == "12")
        colunas = {{"ORIGEM", "Origem"}, {"CODIGO_RECEITA", "Receita"}, {"DATA", "Vencimento"},
                   {.fieldName = "VALOR", .caption = "Valor", .displayFormat = "###,###0.00"},
                   {"CLASSE", "Classe"}, {"ACORDO", "Nº Acordo"}};
    else if (n == "46")
        colunas = {{"IDENT_COD_REG", "Identificação Regime Especial"},
                   {.fieldName = "VALOR", .caption = "Valor", .displayFormat = "###,###0.00"}, {"ORIGEM", "Origem"}};
    else if (n == "47")
        colunas = {{"COD_MUNICIPIO", "Código Municipio"},
                   {.fieldName = "VALOR_COMPRA", .caption = "Valor Compra", .displayFormat = "###,###0.00"}};
    else
        colunas = {{.fieldName = "ITEM", .caption = "Item", .displayFormat = "0##"},
                   {.fieldName = QString::fromLatin1(campoDescricao(n)), .caption = "Descrição", .readOnly = true},
                   {.fieldName = "CONTEUDO", .caption = "Contéudo", .displayFormat = "###,###0.00"}};
    tabela.grade->setColumns(colunas);
    db::Query* q = &tabela.consulta;
    // The click handler outlives this function, so it captures the query's pointer and the action
    // by value; the outer capture by reference is used only while the page is being built.
    auto botao = [&](const char* texto, auto acao) {
        auto* b = new QPushButton(QString::fromUtf8(texto), pagina);
        connect(b, &QPushButton::clicked, this, ui::guard([q, acao] { acao(*q); }));
        botoes->addWidget(b);
    };
    botao("Incluir", [](db::Query& c) { c.append(); });
    // Posting is allowed only while a row is being edited or inserted; in other states the button
    // does nothing. The posted row goes to the cache, not yet to the table.
    botao("Gravar", [](db::Query& c) { if (c.state() == db::DataSetState::Edit || c.state() == db::DataSetState::Insert) c.post(); });
    botao("Excluir", [](db::Query& c) { if (!c.isEmpty()) c.deleteRecord(); });
    botoes->addStretch();
    layout->addLayout(botoes);
    layout->addWidget(tabela.grade);
    return pagina;
}

// Builds the window in three parts: the general answers, the two declaration pages with their
// tables, and the progress bar. The preset choices matter even where the user cannot change them,
// because respostas reads every group.
void TF_ExportacaoDIME::montaJanela()
{
    auto* topo = new QWidget(this);
    auto* form = new QFormLayout(topo);
    rgTipoDeclaracao = grupoRespostas(topo, *form, "Tipo de Declaração",
                                      {{"1 - Normal", 1}, {"2 - Encerramento de Atividades", 2, false},
                                       {"3 - Saída do Regime de Estimativa Fiscal", 3, false}},
                                      1, false);
    rgRegimeApuracao = grupoRespostas(topo, *form, "Regime de Apuração",
                                      {{"2 - Normal", 2}, {"3 - Estimativa Fiscal", 3, false},
                                       {"7 - Bares, Restaurantes e Similares", 7, false},
                                       {"9 - Produtor Primário (Se o Declarante tiver inscrição no CPP)", 9, false}},
                                      2, false);
    rgPorteEmpresa = grupoRespostas(topo, *form, "Porte Empresa",
                                    {{"1 - MicroEmpresa", 1}, {"2 - Empresa de Pequeno Porte", 2}, {"3 - Normal", 3},
                                     {"9 - Produtor Primário", 9}},
                                    3);
    // Hidden, checked and disabled, so the user cannot change it. executa still tests it, and its
    // state is what lets the monthly records into the file.
    CheckBox1 = new QCheckBox(QStringLiteral("Declaração ICMS"), topo);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    CheckBox1->setEnabled(false);
    CheckBox1->setVisible(false);
    CheckBox2 = new QCheckBox(QStringLiteral("Declaração Complementar Anual  "), topo);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    form->addRow(CheckBox2);
    conteudo().addWidget(topo);

    PageControl1 = new QTabWidget(this);
    auto* icms = new QWidget(this);
    auto* formIcms = new QFormLayout(icms);
    rgApuracaoConsolidada = grupoRespostas(icms, *formIcms, "Apuração Consolidada",
                                           {{"1 - Não é Apuração Consolidada", 1}, {"2- É Estabelecimento Consolidador", 2},
                                            {"3 - Estabelecimento Consolidado", 3}},
                                           1);
    rgTransferenciaCreditos = grupoRespostas(icms, *formIcms, "Transferência Créditos no Período",
                                             {{"1 - Não Transferiu nem Recebeu Créditos", 1}, {"2- Transferiu Créditos", 2},
                                              {"3 -Recebeu Créditos", 3}, {"4 -Transferiu e Recebeu Créditos ", 4}},
                                             1);
    rgCreditosPresumidos = grupoRespostas(icms, *formIcms, "Tem Créditos Presumidos", {{"Sim", 1}, {"Não", 2}}, 2);
    rgCreditosIncentivos = grupoRespostas(icms, *formIcms, "Tem Créditos por Incentivos Fiscais",
                                          {{"1 - Sim", 1}, {"2- Não", 2}, {"3 -Informação Desnecessária", 3}}, 3);
    rgMovimento = grupoRespostas(icms, *formIcms, "Movimento",
                                 {{"1- Sem Movimento e Sem Saldos", 1}, {"2- Sem Movimento e Com Saldos", 2},
                                  {"3- Com Movimento      ", 3}},
                                 3);
    rgSubstitutoTributario = grupoRespostas(icms, *formIcms, "Substituto Tributário",
                                            {{"1 - Sim", 1}, {"2- Não", 2}, {"3 -Substituto Solidário", 3}}, 1);
    rgEscritaContabil = grupoRespostas(icms, *formIcms, "Escrita Contábil",
                                       {{"1 - Sim é Estabelecimento Principal", 1}, {"2- Não", 2},
                                        {"3 -Sim, dados informados no Estabelecimento Principal", 3}},
                                       1);
    edtQuantidadeTrabalhadores = new QSpinBox(icms);
    edtQuantidadeTrabalhadores->setObjectName(QStringLiteral("edtQuantidadeTrabalhadores"));
    // The count is kept between 1 and five digits; executa passes it on to the record queries.
    edtQuantidadeTrabalhadores->setRange(1, 99999);
    formIcms->addRow(QStringLiteral("Quantidade de Trabalhadores"), edtQuantidadeTrabalhadores);
    auto* quadrosIcms = new QTabWidget(icms);
    auto* quadrosAnuais = new QTabWidget(this);
    PageControl3 = quadrosAnuais;
    PageControl3->setObjectName(QStringLiteral("PageControl3"));
    // The tabs are added in the order of m_tabelas, which is that of Quadros. PageControl3Change
    // relies on this order to get from a tab's index back to a table number.
    for (auto& tabela : m_tabelas) {
        const QString titulo = QStringLiteral("Quadro ") + QString::fromStdString(tabela->numero);
        QTabWidget* destino = tabela->numero < "80" ? quadrosIcms : quadrosAnuais;
        destino->addTab(paginaQuadro(*tabela, tabela->numero.c_str()), titulo);
    }
    formIcms->addRow(quadrosIcms);
    PageControl1->addTab(icms, QStringLiteral("Declaração de ICMS"));
    PageControl1->addTab(quadrosAnuais, QStringLiteral("Declaração Complementar Anual"));
    PageControl1->setTabVisible(1, false);
    conteudo().addWidget(PageControl1, 1);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setMaximum(1);
    ProgressBar1->setValue(0);
    conteudo().addWidget(ProgressBar1);
    // Connected last, so that adding tabs does not call the handlers while the window is half
    // built and the tables are still closed.
    connect(CheckBox2, &QCheckBox::toggled, this, ui::guard([this] { CheckBox2Click(); }));
    connect(PageControl3, &QTabWidget::currentChanged, this, ui::guard([this] { PageControl3Change(); }));
}

void TF_ExportacaoDIME::CheckBox2Click()
{
    // Unticking only hides the page; annual rows already typed stay, and B_VisualizaClick then
    // refuses to run until they are deleted. Ticking keeps the ICMS page in front.
    PageControl1->setTabVisible(1, CheckBox2->isChecked());
    if (CheckBox2->isChecked())
        PageControl1->setCurrentIndex(0);
}

void TF_ExportacaoDIME::PageControl3Change()
{
    const int indice = PageControl3->currentIndex();
    if (indice < 0)
        return;
    // The 3 skips the monthly tables 12, 46 and 47, so index 0 means quadro 80. This holds as long
    // as exactly three tables below 80 come first in Quadros. The test above covers a tab widget
    // without pages, whose index is -1.
    const char* numero = Quadros[3 + static_cast<std::size_t>(indice)];
    // Query1 is closed and opened again because its list depends on the quadro parameter.
    Query1.close();
    Query1.paramByName("quadro").setAsString(numero);
    Query1.open();
    db::Query& tabela = quadro(numero);
    if (tabela.state() == db::DataSetState::Edit || tabela.state() == db::DataSetState::Insert)
        tabela.post();
}

// Joins the chosen ids into one text of eleven digits whose positions carry the meaning, so the
// order of the groups must not change. With the initial choices the first four give "1231", the
// fixed digit makes it "12311", and the other six add "123311".
QString TF_ExportacaoDIME::respostas() const
{
    QString texto;
    for (const QButtonGroup* grupo : {rgTipoDeclaracao, rgRegimeApuracao, rgPorteEmpresa, rgApuracaoConsolidada})
        texto += QString::number(grupo->checkedId());
    texto += QLatin1Char('1');  // the settlement is always centralised
    for (const QButtonGroup* grupo : {rgTransferenciaCreditos, rgCreditosPresumidos, rgCreditosIncentivos, rgMovimento,
                                      rgSubstitutoTributario, rgEscritaContabil})
        texto += QString::number(grupo->checkedId());
    return texto;
}

// The typed tables reach the settlement in one transaction.
void TF_ExportacaoDIME::gravaQuadros()
{
    db::Database* database = db::Database::find(shell::DataBaseName);
    if (!database)
        throw db::UsageError("DIME: no database named Data_Base");
    // Open rows are posted before the transaction begins, so a row that cannot be posted stops the
    // save before anything is sent.
    for (auto& tabela : m_tabelas) {
        db::Query& q = tabela->consulta;
        if (q.state() == db::DataSetState::Edit || q.state() == db::DataSetState::Insert)
            q.post();
    }
    db::Transaction transacao(*database);
    for (auto& tabela : m_tabelas)
        tabela->consulta.applyUpdates();
    transacao.commit();
    // The caches are released only after the commit. If an update fails, this is not reached and
    // the typed changes are still pending for the next attempt.
    for (auto& tabela : m_tabelas)
        tabela->consulta.commitUpdates();
}

void TF_ExportacaoDIME::B_VisualizaClick(QObject* Sender)
{
    TF_Print_Form5::B_VisualizaClick(Sender);
    // Cleared at the start, so a run that fails after an earlier success does not report that
    // earlier file.
    arquivoGerado = false;
    for (auto& tabela : m_tabelas) {
        db::Query& q = tabela->consulta;
        // Posted first so that the checks below also see the row the user is still typing.
        if (q.state() == db::DataSetState::Edit || q.state() == db::DataSetState::Insert)
            q.post();
    }
    // True only if the five annual tables are all empty. It must agree with the check box: a
    // ticked box without rows and an unticked box with rows are both refused, so annual data is
    // neither missing nor silently left out.
    bool anualVazio = true;
    for (const char* n : {"80", "81", "82", "83", "84"})
        anualVazio = anualVazio && quadro(n).isEmpty();
    if (CheckBox2->isChecked() && anualVazio) {
        informa(QStringLiteral("Por favor Preencher a Declaração Complementar Anual"));
        return;
    }
    if (!CheckBox2->isChecked() && !anualVazio) {
        informa(QStringLiteral("Por favor selecionar a Declaração Complementar Anual e Excluir os Lançamentos ") +
                QChar('\r') + QStringLiteral("Realizados Caso Não Queira Entregar a Declaração Anual."));
        return;
    }
    db::Query& q12 = quadro("12");
    for (q12.first(); !q12.eof(); q12.next()) {
        // This check must come before executa, which writes the date without testing it: an empty
        // result there would make the line eight characters short.
        if (vencimento(QString::fromStdString(q12.fieldByName("DATA").asString())).empty()) {
            informa(QStringLiteral("Por favor verifique a data de vencimento informada nos registros do quadro 12!"),
                    ui::MessageKind::Error);
            return;
        }
    }
    // This commits on its own, ahead of the file. If executa then fails, the typed tables remain
    // stored and need not be entered again.
    gravaQuadros();
    // A SilentAbort passes on without the error message, while other failures show it first. Both
    // are thrown again, so arquivoGerado stays false.
    try {
        executa();
    } catch (const db::SilentAbort&) {
        ProgressBar1->setValue(0);
        throw;
    } catch (...) {
        ProgressBar1->setValue(0);
        informa(QStringLiteral("Erro no  Processo !"));
        throw;
    }
    arquivoGerado = true;
    informa(QStringLiteral("Processamento Concluído!"));
    ProgressBar1->setValue(0);
}

// Writes the whole file inside one declaration transaction, counting each line as it goes. An
// exception on the way skips concluiDeclaracao at the end, and with it the call that concludes the
// transaction.
void TF_ExportacaoDIME::executa()
{
    TransacaoDeclaracao transacao("DIME");
    ArquivoDeclaracao saida(v_caminhoArquivo.toStdString());
    shell::TextFile& arquivo = saida.file();
    int linhas = 0;
    db::Currency dcip;
    db::Query& q46 = quadro("46");
    // Quadro 46 is summed ahead of its own lines because the record queries take the total as the
    // parameter "dcip".
    for (q46.first(); !q46.eof(); q46.next())
        dcip += valorDe(q46, "VALOR");
    ValoresConsulta valores = valoresDoMes();
    preparaItensDoMes(Prefixo, valores);
    // Added after preparaItensDoMes, which gets just the month's values, and before the first
    // record query, since `abre` binds the list as it stands when called.
    valores.insert(valores.end(), {{"dcip", db::Variant(dcip)},
                                   {"respostas", db::Variant(respostas().toStdString())},
                                   {"quantidade_trabalhadores", db::Variant(edtQuantidadeTrabalhadores->value())}});
    auto abre = [&](const char* nome) {
        auto consulta = std::make_unique<shell::ConsultaDataBase>(textoSql(Prefixo, nome));
        ligaParametros(*consulta, valores);
        consulta->open();
        return consulta;
    };
    // The progress bar follows the rows of each database query.
    auto progresso = [&](db::Query& consulta) {
        // The maximum is at least 1 because Qt shows a bar with the range 0 to 0 as a busy
        // indicator.
        ProgressBar1->setMaximum(std::max(consulta.recordCount(), 1));
        ProgressBar1->setValue(std::min(consulta.recNo(), ProgressBar1->maximum()));
    };
    // Writes one line for each row of the named query and counts it. A query without rows adds
    // nothing.
    auto registro = [&](const char* nome) {
        auto consulta = abre(nome);
        for (consulta->first(); !consulta->eof(); consulta->next()) {
            progresso(*consulta);
            gravaLinhaFixa(arquivo, *consulta);
            ++linhas;
        }
    };
    // One line per item column whose 17-digit amount is above zero.
    auto itens = [&](const char* nome, const char* tipoQuadro, int colunas) {
        // A column is a three-digit item followed by its amount in 17 digits. For item 010 with
        // 123.45 the text is "01000000000000012345"; the part after the third character is 12345,
        // so the line is written behind its prefix. An amount of zero writes no line and is not
        // counted. `colunas` must not exceed the columns of the query.
        auto consulta = abre(nome);
        for (consulta->first(); !consulta->eof(); consulta->next()) {
            progresso(*consulta);
            for (int c = 0; c < colunas; ++c) {
                const std::string item = consulta->fields(c).asString();
                // A shorter or longer text would move the amount away from its position, so it
                // stops the run and names the query.
                if (item.size() != 20)
                    throw db::ConversionError("DIME: item field of " + std::string(nome) + " is not 20 characters: " + item);
                if (std::stoll(item.substr(3)) > 0) {
                    arquivo.write(tipoQuadro);
                    arquivo.writeLine(item);
                    ++linhas;
                }
            }
        }
    };
    // Writes and counts in one step; a body line written without it, or without the two helpers
    // above, would make the closing totals wrong.
    auto linha = [&](const std::string& texto) {
        arquivo.writeLine(texto);
        ++linhas;
    };

    if (CheckBox1->isChecked()) {
        registro("Q_Tipo20");
        registro("Q_Tipo21");
        registro("Q_Tipo22");
        registro("Q_Tipo23");
        itens("Q_Tipo24", "2403", 5);
        itens("Q_Tipo25", "2504", 4);
        itens("Q_Tipo26", "2605", 3);
        itens("Q_Tipo30", "3009", 10);
        // The answer "2- Não" leaves this record out; the other two answers write it.
        if (rgSubstitutoTributario->checkedId() != 2)
            itens("Q_Tipo32", "3211", 19);
        db::Query& q12 = quadro("12");
        // The fields after the four-character prefix take 1, 4, 8, 17, 5 and 15 positions, so a
        // line has 54 characters.
        for (q12.first(); !q12.eof(); q12.next())
            // The origin keeps its one position also when it is 0.
            linha("3312" + numero(valorDe(q12, "ORIGEM"), 1, "33", "ORIGEM") +
                  numero(valorDe(q12, "CODIGO_RECEITA"), 4, "33", "CODIGO_RECEITA") +
                  vencimento(QString::fromStdString(q12.fieldByName("DATA").asString())) +
                  centavos(valorDe(q12, "VALOR"), "33", "VALOR") + numero(valorDe(q12, "CLASSE"), 5, "33", "CLASSE") +
                  numero(valorDe(q12, "ACORDO"), 15, "33", "ACORDO"));
        db::Currency total46;
        int sequencia = 1;
        // The sequence starts at 1 and follows the order of the rows. It has three positions, so
        // numero would stop the run at 1000.
        for (q46.first(); !q46.eof(); q46.next(), ++sequencia) {
            linha("4646" + numero(db::Currency(sequencia), 3, "46", "SEQUENCIAL") +
                  numero(valorDe(q46, "IDENT_COD_REG"), 15, "46", "IDENT_COD_REG") +
                  centavos(valorDe(q46, "VALOR"), "46", "VALOR") + numero(valorDe(q46, "ORIGEM"), 2, "46", "ORIGEM"));
            total46 += valorDe(q46, "VALOR");
        }
        // The total line has 990 in place of the sequence and zeros for the registration and the
        // origin, which keeps it at the same 41 characters as the detail lines. Without a positive
        // total it is left out.
        if (total46 > db::Currency())
            linha("4646990" + std::string(15, '0') + centavos(total46, "46", "TOTAL") + "00");
        db::Currency total47;
        db::Query& q47 = quadro("47");
        for (q47.first(); !q47.eof(); q47.next()) {
            linha("4747" + numero(valorDe(q47, "COD_MUNICIPIO"), 5, "47", "COD_MUNICIPIO") +
                  centavos(valorDe(q47, "VALOR_COMPRA"), "47", "VALOR_COMPRA"));
            total47 += valorDe(q47, "VALOR_COMPRA");
        }
        // 99999 stands in place of the municipality code, so the total is as long as a detail
        // line, 26 characters. Purchases of 100.00 and 50.50 end in the digits 15050.
        if (total47 > db::Currency())
            linha("474799999" + centavos(total47, "47", "TOTAL"));
        registro("Q_Tipo49");
    }
    // From here on the records do not depend on CheckBox1.
    registro("Q_Tipo50");
    itens("Q_Tipo51", "5151", 11);
    if (CheckBox2->isChecked()) {
        for (const char* n : {"80", "81", "82", "83", "84"}) {
            db::Query& q = quadro(n);
            // The table's number is written twice as the prefix, then the item in 3 positions and
            // the content in 17: 24 characters in all.
            for (q.first(); !q.eof(); q.next())
                linha(std::string(n) + n + numero(valorDe(q, "ITEM"), 3, n, "ITEM") + centavos(valorDe(q, "CONTEUDO"), n, "CONTEUDO"));
        }
    }
    // Record 98 carries the number of lines written before it. The 2 added next stands for records
    // 98 and 99 themselves, so after 120 lines they carry 00120 and 00122. Both are written
    // directly because `linha` would count them again.
    arquivo.writeLine("98  " + numero(db::Currency(linhas), 5, "98", "LINHAS"));
    linhas += 2;
    arquivo.writeLine("99  " + numero(db::Currency(linhas), 5, "99", "LINHAS") + "00001");
    // Reached only when the last line is written. The transaction is concluded through the
    // callback, so its moment is chosen by concluiDeclaracao and not here.
    concluiDeclaracao({&saida}, carimbo, [&] { transacao.conclui(); });
}

namespace {

// showModal returns when the window is closed, and `janela` still holds the window then, so the
// flag can be read. Closing without a run gives false; after several runs the last one counts.
bool geraDime(const settlement::ArgumentosEscritor& a)
{
    const auto janela = abreJanelaDeclaracao(a, F_ExportacaoDIME);
    janela->showModal();
    return janela->arquivoGerado;
}

}

void registraEscritorDIME()
{
    settlement::registraEscritor("DIME", &geraDime);
}

}
