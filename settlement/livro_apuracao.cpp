// The settlement book's reports: layout, data and sheet numbering.

#include "settlement/livro_apuracao.hpp"

#include "platform/db/field.hpp"
#include "platform/db/format.hpp"
#include "platform/db/query.hpp"
#include "platform/report/report.hpp"
#include "platform/report/sub_report.hpp"
#include "platform/report/system_text.hpp"
#include "settlement/apuracao_icms_ipi_sql.hpp"

#include <functional>

namespace settlement {

namespace {

// Every double in this file is a position or a size on the page in millimetres, the report
// engine's unit; no amount passes through one: the engine prints them from their decimal fields.
constexpr double Linha = 4.5;
// Left edge of the main amounts column. Amounts are 40 wide, so they end at 190.
constexpr double Valor = 150;
// Thousands separators and two decimals; the second section, for negative amounts, writes the
// minus sign.
constexpr char Mascara[] = ",0.00;-,0.00";

QString mascara(const QString& digitos, const QString& mascara)
{
    QString saida;
    int i = 0;
    for (QChar m : mascara) {
        if (i >= digitos.size())
            break;
        if (m == QLatin1Char('9'))
            saida += digitos[i++];
        else
            saida += m;
    }
    return saida + digitos.mid(i);
}

// Dropping whatever punctuation is stored lets mascara() print the same number alike, whether it
// was saved with separators or without.
QString soDigitos(const std::string& texto)
{
    QString d;
    for (QChar c : QString::fromStdString(texto))
        if (c.isDigit())
            d += c;
    return d;
}

// How tall `texto` prints in `largura` with `fonte`, wrapped at words.
double alturaTexto(const QString& texto, const QFont& fonte, double largura)
{
    // The report engine does the measuring: a label allowed to grow is laid out from height 0 and
    // its drawing operations are thrown away. No band is involved, so the font travels in the
    // context.
    report::Label medida(texto);
    medida.setGeometry(0, 0, largura, 0);
    medida.setFont(fonte);
    medida.setWrap(report::Wrap::Words);
    medida.setGrowth(report::Growth::Grow);
    std::vector<report::PaintOp> ops;
    return medida.layout(report::ItemContext{nullptr, {}, fonte}, ops);
}

// The narrowest width that prints `texto` on one line of `fonte` (to a tenth of a millimetre).
// Widths here are page geometry in millimetres, the report engine's unit (double); no amount
// passes through them.
double larguraLinha(const QString& texto, const QFont& fonte)
{
    // The height of a single line, taken at a width where nothing wraps. A text no taller than
    // this at some width fits on one line there.
    const double umaLinha = alturaTexto(QStringLiteral("0"), fonte, 1000);
    // Bisection: the text fits at cabe and does not at naoCabe, and each step halves the gap, 11
    // times from 200 to under 0.1. Returning cabe errs on the wide side. A text that does not fit
    // at any width tried gives 200.
    double cabe = 200, naoCabe = 0;
    while (cabe - naoCabe > 0.1) {
        const double meio = (cabe + naoCabe) / 2;
        (alturaTexto(texto, fonte, meio) <= umaLinha ? cabe : naoCabe) = meio;
    }
    return cabe;
}

// Adds the amount as the band's last item, which montaIcmsIpi() relies on to get hold of it again.
// Right alignment keeps the decimals of different amounts under each other.
void valor(report::Band& band, const char* campo, double y, double x = Valor)
{
    report::DataText& t = band.addDataText(campo, x, y, 40);
    t.setDisplayFormat(Mascara);
    t.setAlign(report::Align::Right);
}

// The label ends 2 mm before the amounts column whatever its indent: from x = 4 it is 144 wide and
// stops at 148.
void rotulo(report::Band& band, const QString& texto, double y, double x = 4, bool negrito = false)
{
    band.addLabel(texto, x, y, Valor - x - 2).setBold(negrito);
}

}

// One report together with the labels whose text is set while it prints. The labels belong to the
// report's bands, and blocoTitulo() fills in the pointers. The print callbacks keep a reference to
// this object, so it must stay at one address; that is why m_relatorios holds pointers and not the
// objects themselves.
struct LivroApuracao::Relatorio {
    report::Report relatorio;
    report::Label* titulo = nullptr;
    report::Label* livro = nullptr;
    report::Label* folha = nullptr;
};

// The numbering is built from m_p, not from the parameter that has just been moved from, so m_p
// must be declared before m_numeracao in the class.
LivroApuracao::LivroApuracao(db::Database& base, Parametros parametros)
    : m_base(base), m_p(std::move(parametros)),
      m_numeracao(m_p.folhasPorLivro, m_p.folhaInicialLivro, m_p.livro, m_p.folha)
{
}

// Defined here because Relatorio is complete only in this place, and destroying the owned reports
// needs the complete type.
LivroApuracao::~LivroApuracao() = default;

QString LivroApuracao::periodo() const
{
    return QString::fromStdString(db::dateToString(m_p.dataInicial)) + QStringLiteral(" a ") +
           QString::fromStdString(db::dateToString(m_p.dataFinal));
}

// Binds the period and the company, which the CFOP summaries need instead of the settlement's id,
// and leaves the query closed for the sub-report that will read it.
db::Query& LivroApuracao::consultaResumo(const char* nome)
{
    db::Query& q = consulta(nome);
    q.paramByName("DATA_INICIAL").setAsDateTime(m_p.dataInicial);
    q.paramByName("DATA_FINAL").setAsDateTime(m_p.dataFinal);
    q.paramByName("CODIGO_EMPRESA").setAsInteger(m_p.codigoEmpresa);
    return q;
}

// Makes a new query at each call, even for a name used before, so that several lists over the same
// SQL text keep their own parameters and rows. Each query has its own heap object, so the returned
// reference stays good while m_consultas grows.
db::Query& LivroApuracao::consulta(const char* nome)
{
    auto& q = m_consultas.emplace_back(std::make_unique<db::Query>(m_base));
    q->setSql(sql::texto(nome));
    return *q;
}

// Opens the data and builds one report per chosen tax. The three queries are opened whatever was
// chosen, because the reports keep pointers to them. False means that no chosen tax has rows, and
// then no report is built.
bool LivroApuracao::abre()
{
    m_relatorio = &consulta("LivroRelatorio");
    m_relatorio->paramByName("DATA_INICIAL").setAsDateTime(m_p.dataInicial);
    m_relatorio->paramByName("DATA_FINAL").setAsDateTime(m_p.dataFinal);
    m_relatorio->paramByName("ID_APURACAO").setAsInteger(m_p.idApuracao);
    m_relatorio->paramByName("CODIGO_EMPRESA").setAsInteger(m_p.codigoEmpresa);
    m_relatorio->open();
    m_st = &consulta("LivroRelatorioIcmsST");
    m_st->paramByName("p_id_apuracao_icms").setAsInteger(m_p.idApuracao);
    m_st->open();
    m_difal = &consulta("LivroRelatorioDifal");
    m_difal->paramByName("p_id_apuracao_icms").setAsInteger(m_p.idApuracao);
    m_difal->open();
    // ICMS and IPI share one figures row, so either of them counts on m_relatorio. With ST alone
    // chosen, rows in m_relatorio do not matter: an empty m_st gives false.
    const bool algum = ((m_p.icms || m_p.ipi) && !m_relatorio->isEmpty()) || (m_p.st && !m_st->isEmpty()) ||
                       (m_p.difal && !m_difal->isEmpty());
    if (!algum)
        return false;
    // The reports of an earlier call end here, and with them the pointers that relatorios() handed
    // out.
    m_relatorios.clear();
    // The order of these four steps is the order of the book: ICMS, IPI, ST, DIFAL. All reports
    // draw on the same m_numeracao, so changing the order changes the sheet numbers.
    if (m_p.icms)
        montaIcmsIpi(*m_relatorios.emplace_back(std::make_unique<Relatorio>()), false);
    if (m_p.ipi)
        montaIcmsIpi(*m_relatorios.emplace_back(std::make_unique<Relatorio>()), true);
    if (m_p.st)
        montaEstado(*m_relatorios.emplace_back(std::make_unique<Relatorio>()), false);
    if (m_p.difal)
        montaEstado(*m_relatorios.emplace_back(std::make_unique<Relatorio>()), true);
    return true;
}

std::vector<report::Report*> LivroApuracao::relatorios()
{
    std::vector<report::Report*> lista;
    for (auto& r : m_relatorios)
        lista.push_back(&r->relatorio);
    return lista;
}

// Joins the pages of all reports into one book. The reports must be produced one at a time and in
// order, since each takes up the shared numbering where the one before left it.
report::Pages LivroApuracao::paginas()
{
    report::Pages livro;
    for (report::Report* r : relatorios()) {
        const auto paginas = produz(*r);
        livro.insert(livro.end(), paginas->begin(), paginas->end());
    }
    return livro;
}

// Closes the numbering of a report after its pages exist. The sequence is iniciaRelatorio() from
// the report's beforePrint, numeraPagina() from its title block, then terminaRelatorio() here;
// anyone producing a report's pages directly would leave the last step out.
std::shared_ptr<const report::Pages> LivroApuracao::produz(report::Report& relatorio)
{
    auto paginas = relatorio.pages();
    m_numeracao.terminaRelatorio();
    return paginas;
}

namespace {

// The title block: title, company, CNPJ, state registration, period, book and sheet.
void blocoTitulo(report::Band& band, double y, report::Label*& titulo, report::Label*& livro, report::Label*& folha,
                 const QString& textoTitulo, const QString& periodo)
{
    // The title, book and sheet labels go back through the reference parameters, because the
    // caller's print callbacks rewrite them. The other texts are fixed now or come from fields of
    // the report's query.
    const double largura = band.width();
    titulo = &band.addLabel(textoTitulo, 0, y, largura, 6);
    titulo->setAlign(report::Align::Center);
    titulo->setBold(true);
    band.addLabel(QStringLiteral("Empresa:"), 0, y + 7, 20).setBold(true);
    band.addDataText("razao_social", 20, y + 7, 120);
    band.addLabel(QStringLiteral("CNPJ:"), 0, y + 7 + Linha, 20).setBold(true);
    band.addDataText("cgc", 20, y + 7 + Linha, 60).setFormatter([](const db::Field& f) {
        return mascara(soDigitos(f.asString()), QStringLiteral("99.999.999/9999-99")).toStdString();
    });
    band.addLabel(QStringLiteral("Inscrição Estadual:"), 85, y + 7 + Linha, 35).setBold(true);
    band.addDataText("inscricao_estadual", 120, y + 7 + Linha, 50).setFormatter([](const db::Field& f) {
        return mascara(soDigitos(f.asString()), QStringLiteral("999.999.999.999")).toStdString();
    });
    band.addLabel(QStringLiteral("Período:"), 0, y + 7 + 2 * Linha, 20).setBold(true);
    band.addLabel(periodo, 20, y + 7 + 2 * Linha, 60);
    band.addLabel(QStringLiteral("Livro:"), 140, y + 7 + 2 * Linha, 12).setBold(true);
    // Left empty here, like the sheet label: the numbers are known only when the band prints.
    livro = &band.addLabel(QString(), 152, y + 7 + 2 * Linha, 14);
    band.addLabel(QStringLiteral("Folha:"), 168, y + 7 + 2 * Linha, 12).setBold(true);
    folha = &band.addLabel(QString(), 180, y + 7 + 2 * Linha, 17);
    // For y = 0 the rule lies at 8 + 3 x 4.5 = 21.5; the callers reserve 23.5 for the block, which
    // leaves 2 mm under it.
    band.addLine(report::LineDirection::Horizontal, 0, y + 8 + 3 * Linha, largura);
}

// The user name is a field, so the query of each report must return usuario. The page number
// counts the pages of this report and is independent of the book and sheet in the title block.
void rodape(report::Report& r)
{
    report::Band& b = r.pageFooter();
    b.setHeight(6);
    const double largura = b.width();
    b.addLine(report::LineDirection::Horizontal, 0, 0.5, largura);
    b.addLabel(QStringLiteral("QUORVEL Software"), 0, 1.5, 40);
    b.addLabel(QStringLiteral("Usuário:"), 45, 1.5, 15);
    b.addDataText("usuario", 60, 1.5, 35);
    b.addLabel(QStringLiteral("Emissão:"), 100, 1.5, 15);
    b.addSystemText(report::SystemValue::PrintDateTime, 115, 1.5, 35);
    report::SystemText& pagina = b.addSystemText(report::SystemValue::PageNumber, largura - 30, 1.5, 30);
    pagina.setFormat(QStringLiteral("Página %1"));
    pagina.setAlign(report::Align::Right);
}

// One list of adjustments of a kind under the band: text and value per line.
report::SubReport& lista(report::Band& band, db::Query& q, std::function<int()> dono, const char* tipo, int estorno,
                         bool maiusculas, bool comFundamento)
{
    report::SubReport& sub = band.addSubReport(&q);
    // Runs before the list's query opens, so the owner's id is asked for each time and not fixed
    // when the report is built. In the state reports this is what ties a list to the state row
    // being printed. The tipo pointer is kept, so it must be a string literal or live as long.
    sub.beforeDetailOpen = [dono = std::move(dono), tipo, estorno](db::Query& lista) {
        lista.paramByName("id_dono").setAsInteger(dono());
        lista.paramByName("tipo").setAsString(tipo);
        lista.paramByName("estorno").setAsInteger(estorno);
    };
    report::Band& d = sub.detail();
    d.setHeight(Linha);
    // The text wraps before its value's column; the legal basis goes on under it.
    constexpr double Texto = 10, ValorLista = Valor - 45;
    // Shared by the printed text and by the measurement below, so that both see the same letters:
    // upper case runs wider and may wrap sooner.
    auto textoDe = [maiusculas](const db::Field& f) {
        // Upper case of accented letters too, which the database's C collation leaves alone.
        const QString t = QString::fromStdString(f.asString());
        return maiusculas ? t.toUpper() : t;
    };
    report::DataText& descricao = d.addDataText("descricao", Texto, 0, ValorLista - Texto - 2);
    descricao.setFormatter([textoDe](const db::Field& f) { return textoDe(f).toStdString(); });
    descricao.setWrap(report::Wrap::Words);
    descricao.setGrowth(report::Growth::Grow);
    // Starts at 105 and so ends at 145, which keeps the amounts of single lines apart from the
    // section figures at 150.
    valor(d, "valor", 0, ValorLista);
    if (comFundamento) {
        // Room for one line of each; a longer description grows and the legal basis has to move
        // down with it.
        d.setHeight(2 * Linha);
        report::Memo& m = d.addMemo(Texto, Linha, d.width() - Texto);
        m.setFieldName("descricao_fundamentacao_legal");
        // Sets the top of the legal basis to the real height of this record's description,
        // measured with the same font and width as it prints. A description wrapped to three lines
        // would otherwise run over it. The two references point to items owned by the band.
        d.beforePrint = [&descricao, &m, textoDe](report::Band& b) {
            const QFont fonte = descricao.effectiveFont(b.report().page().font());
            m.setTop(alturaTexto(textoDe(b.dataSet()->fieldByName("descricao")), fonte, descricao.width()));
        };
    }
    return sub;
}

}

// A code summary ("ENTRADAS" or "SAÍDAS"): one line per CFOP, then the subtotals of the
// code groups and the totals. Each column's heading and each subtotal's label wrap inside
// their own column, so no text runs into its neighbour.
struct ResumoCfop {
    const char* imposto;  // heading of the tax column
    const char* legenda;
    // In the order inside the state, other states, abroad, which must match the field suffixes
    // _dentro, _fora and _exterior used in the footer.
    const char* subtotais[3];
    bool semAcentos;  // the IPI exits' headings
};

// Builds the summary as a sub-report in the given group header. The column list drives everything:
// headings, detail fields and the subtotal fields are derived from the same entries, so a new
// column needs one entry here and its subtotal fields in the query.
void resumoCfop(report::Band& grupo, db::Query& q, const ResumoCfop& resumo, bool ipi)
{
    struct Coluna {
        const char* titulo;
        const char* campo;
    };
    // Entry 0 is the code and the rest are amounts; the later loops start at 1 for that reason.
    // IPI has 5 amounts, ICMS 8. The valor_ipi field serves both, as the tax itself in one and as
    // an extra column in the other.
    std::vector<Coluna> cols = {{"CODIFICAÇÃO", "cfop"},
                                {resumo.semAcentos ? "VALOR CONTABIL" : "VALOR CONTÁBIL", "valor_contabil"}};
    if (ipi) {
        cols.push_back({resumo.semAcentos ? "BASE DE CALCULO" : "BASE DE CÁLCULO", "base_calculo_ipi"});
        cols.push_back({resumo.imposto, "valor_ipi"});
        cols.push_back({"ISENTAS", "valor_ipi_isentas"});
        cols.push_back({"OUTRAS", "valor_ipi_outras"});
    } else {
        cols.push_back({"BASE DE CÁLCULO", "base_calculo"});
        cols.push_back({resumo.imposto, "valor"});
        cols.push_back({"ISENTAS", "valor_isentas"});
        cols.push_back({"OUTRAS", "valor_outras"});
        cols.push_back({"IPI", "valor_ipi"});
        cols.push_back({"Substituição", "valor_st"});
        cols.push_back({"Difal", "valor_difal"});
    }
    // The band has no content of its own; it only carries the sub-report.
    grupo.setHeight(1);
    report::SubReport& sub = grupo.addSubReport(&q);
    // The amounts take the width of the largest one the settlement's figures hold
    // (NUMERIC(15,2)), negative; the code column, which wraps the subtotal labels, takes the
    // rest. Where the amounts would leave it too narrow the font gets smaller.
    constexpr double CodigoMinimo = 17;
    constexpr double Folga = 1.5;
    const QString maior = QStringLiteral("-9.999.999.999.999,99");
    const double largura = grupo.width();
    const double quantias = static_cast<double>(cols.size() - 1);
    QFont fonte = grupo.report().page().font();
    double w = 0;
    // Tries 7 points and goes down by half a point until the code column gets its minimum. On a
    // band 190 wide with 8 amounts, a w of 22 leaves 14, too little, while 21 leaves 22 and ends
    // the loop. At 5 points the result is taken as it is. Halves are exact in a double, so 5 is
    // really reached.
    for (double pontos = 7; pontos >= 5; pontos -= 0.5) {
        fonte.setPointSizeF(pontos);
        w = larguraLinha(maior, fonte) + Folga;
        if (largura - quantias * w >= CodigoMinimo)
            break;
    }
    // The code column takes all that the amounts leave, so the columns together fill the band
    // exactly.
    const double Codigo = largura - quantias * w;
    QFont negrito = fonte;
    negrito.setBold(true);
    // A line of the small font, with some air between the rows.
    const double linha = alturaTexto(QStringLiteral("0"), fonte, 100) + 0.5;
    // Left edge of column i. With Codigo 37 and w 20, column 0 starts at 0, column 1 at 37 and
    // column 3 at 77.
    auto esquerda = [&](size_t i) { return i == 0 ? 0.0 : Codigo + w * static_cast<double>(i - 1); };
    // Adds a wrapped text inside its column, already as tall as its wrapped lines need, and
    // returns it so that the caller can reserve that height. Amount columns keep the Folga gap at
    // their left, so headings and amounts share one right edge.
    auto texto = [&](report::Band& band, const QString& t, size_t i, double y, const QFont& f) -> report::Label& {
        const double larguraTexto = (i == 0 ? Codigo : w) - Folga;
        report::Label& l = band.addLabel(t, esquerda(i) + (i == 0 ? 0 : Folga), y, larguraTexto,
                                         alturaTexto(t, f, larguraTexto));
        l.setFont(f);
        l.setWrap(report::Wrap::Words);
        l.setAlign(i == 0 ? report::Align::Left : report::Align::Right);
        return l;
    };
    // Uses the same left edge and width as the headings in texto(), so an amount stands exactly
    // under its title.
    auto quantia = [&](report::Band& band, const std::string& campo, size_t i, double y) {
        report::DataText& t = band.addDataText(campo, esquerda(i) + Folga, y, w - Folga);
        t.setFont(fonte);
        t.setDisplayFormat(Mascara);
        t.setAlign(report::Align::Right);
    };

    report::Band& h = sub.header();
    h.addLabel(QString::fromUtf8(resumo.legenda), 0, 1, 60).setBold(true);
    // The tallest wrapped heading sets where the rule lies and how high the header is; a fixed
    // height would let a heading of several lines run into the first row.
    double alturaTitulos = 0;
    for (size_t i = 0; i < cols.size(); ++i)
        alturaTitulos = std::max(alturaTitulos, texto(h, QString::fromUtf8(cols[i].titulo), i, Linha + 2, negrito).height());
    h.addLine(report::LineDirection::Horizontal, 0, Linha + 2.5 + alturaTitulos, largura);
    h.setHeight(Linha + 3 + alturaTitulos);

    report::Band& d = sub.detail();
    d.setHeight(linha);
    report::DataText& cfop = d.addDataText("cfop", 0, 0, Codigo - Folga);
    cfop.setFont(fonte);
    for (size_t i = 1; i < cols.size(); ++i)
        quantia(d, cols[i].campo, i, 0);

    report::Band& f = sub.footer();
    f.addLine(report::LineDirection::Horizontal, 0, 0.5, largura);
    texto(f, QStringLiteral("SUBTOTAIS"), 0, 1, negrito);
    double y = 1 + linha;
    // The subtotals are fields of the summary query, not sums made by the report. The name is the
    // column's field plus a suffix: valor_contabil and _fora give valor_contabil_fora.
    const char* grupos[] = {"_dentro", "_fora", "_exterior", "_total"};
    for (int g = 0; g < 4; ++g) {
        // The fourth group is the grand total, which has a fixed label because subtotais holds
        // three.
        const QString rotulo = g < 3 ? QString::fromUtf8(resumo.subtotais[g]) : QStringLiteral("TOTAIS");
        const double altura = texto(f, rotulo, 0, y, g < 3 ? fonte : negrito).height();
        for (size_t i = 1; i < cols.size(); ++i)
            quantia(f, std::string(cols[i].campo) + grupos[g], i, y);
        // A label that wraps in the narrow code column pushes the next group down by its full
        // height; a short one still takes a normal row.
        y += std::max(altura, linha);
    }
    f.setHeight(y + 1);
}

// The settlement proper as nested groups over the one figures row (or each state row): the
// lines between two lists are one group header each, so every list prints where it belongs.
struct Secoes {
    // The bands in print order. The reversal of credits belongs to the debit half and the reversal
    // of debits to the credit half, as each adds to that side's total.
    report::Band* debito;
    report::Band* estornoCredito;
    report::Band* credito;
    report::Band* estornoDebito;
    report::Band* saldos;
};

// Creates the four groups in the order in which their headers print, the first being the
// outermost. Groups the report already has stay outside these, so the caller must add them first.
static Secoes secoes(report::Report& r, const std::string& chave)
{
    Secoes s{};
    auto grupo = [&](const char* nome) -> report::Band& {
        // Without a key, each group breaks on a field of its own in the single figures row. With a
        // key, all four break on the same field, so a new state row prints the four headers again
        // from the first one.
        report::Group& g = chave.empty() ? r.addGroup(nome) : r.addGroup(chave);
        return g.header();
    };
    s.debito = &grupo("debito_imposto");
    s.estornoCredito = &grupo("quebra_estorno_creditos");
    s.credito = &grupo("credito_imposto");
    s.estornoDebito = &grupo("quebra_estorno_debitos");
    // The innermost band: it prints after the four headers and their lists, which puts the
    // balances last.
    s.saldos = &r.detail();
    return s;
}

// Builds the ICMS or the IPI report from the same layout. Both read the same figures row and
// differ in the suffix of the field names, in the columns of the code summaries and in the SQL of
// the adjustment lists.
void LivroApuracao::montaIcmsIpi(Relatorio& r, bool ipi)
{
    const char* sufixo = ipi ? "_ipi" : "_icms";
    auto col = [sufixo](const char* nome) { return std::string(nome) + sufixo; };
    report::Report& rel = r.relatorio;
    const QString titulo = ipi ? QStringLiteral("Registro de Apuração do IPI") : QStringLiteral("Registro de Apuração do ICMS");
    rel.setDocumentName(titulo);
    rel.page().setMargins(6.35);
    rel.setQuery(m_relatorio);
    // Tells the shared numbering that a new report begins, before any page header asks for a
    // sheet.
    rel.beforePrint = [this](report::Report&) { m_numeracao.iniciaRelatorio(); };
    report::Band& cab = rel.pageHeader();
    cab.setHeight(8 + 3 * Linha + 2);
    blocoTitulo(cab, 0, r.titulo, r.livro, r.folha, titulo, periodo());
    // Runs for each page header. The page has to be numbered first, since livro() and folha() give
    // the values for the page last numbered.
    cab.beforePrint = [this, &r](report::Band& band) {
        m_numeracao.numeraPagina(band.report().pageNumber());
        r.livro->setText(NumeracaoLivro::formata(m_numeracao.livro()));
        r.folha->setText(NumeracaoLivro::formata(m_numeracao.folha()));
    };
    rodape(rel);

    // The code summaries, once, before the settlement: the entries, then the exits on a page
    // of their own (each page carries the title block of the page header and the footer).
    const int idDono = m_p.idApuracao;
    const ResumoCfop entradas{"IMPOSTO CREDITADO", "ENTRADAS",
                              {ipi ? "1.00  DO ESTADO" : "1.00 DO ESTADO", "2.00  DE OUTROS ESTADOS", "3.00  DO EXTERIOR"},
                              false};
    // The last member is true for IPI alone and switches its exit headings to the spelling without
    // accents.
    const ResumoCfop saidas{"IMPOSTO DEBITADO", "SAÍDAS", {"5.00 DO ESTADO", "6.00  DE OUTROS ESTADOS", "7.00  DO EXTERIOR"},
                            ipi};
    // The key function returns a constant, so the group never breaks and its header prints once,
    // ahead of the figures.
    resumoCfop(rel.addGroup([] { return std::string("entradas"); }).header(), consultaResumo("LivroResumoCFOPEntradas"),
               entradas, ipi);
    report::Group& grupoSaidas = rel.addGroup([] { return std::string("saidas"); });
    grupoSaidas.setStartNewPage(true);
    resumoCfop(grupoSaidas.header(), consultaResumo("LivroResumoCFOPSaidas"), saidas, ipi);

    // One SQL text serves all the lists of this tax; tipo and estorno select the lines.
    const char* listaSql = ipi ? "LivroAjustesIpi" : "LivroAjustesIcms";
    auto dono = [idDono] { return idDono; };
    // Must come after the two summary groups. They hold positions 0 and 1, so the debit group is
    // number 2, which the page break further down refers to by that number.
    Secoes s = secoes(rel, std::string());
    s.debito->setHeight(4 * Linha);
    rotulo(*s.debito, QStringLiteral("DÉBITO DO IMPOSTO"), 0, 0, true);
    s.debito->addLabel(QStringLiteral("VALORES"), Valor, 0, 40).setBold(true);
    rotulo(*s.debito, QStringLiteral("Por Saídas com Débito do Imposto"), Linha);
    // The tax suffix stands in the middle of this name: valor_imposto, _icms and _debito give
    // valor_imposto_icms_debito.
    valor(*s.debito, col("valor_imposto").append("_debito").c_str(), Linha);
    rotulo(*s.debito, QStringLiteral("Outros Débitos"), 2 * Linha);
    valor(*s.debito, col("outros_debitos").c_str(), 2 * Linha);
    lista(*s.debito, consulta(listaSql), dono, "D", 0, true, false);
    s.estornoCredito->setHeight(Linha);
    rotulo(*s.estornoCredito, QStringLiteral("Estorno de Créditos"), 0);
    valor(*s.estornoCredito, col("estornos_credito").c_str(), 0);
    // Credit lines marked as reversals: tipo C with estorno 1. The same tipo with estorno 0 is the
    // list of other credits.
    lista(*s.estornoCredito, consulta(listaSql), dono, "C", 1, false, false);
    s.credito->setHeight(5 * Linha);
    // The debit total opens the credit band because it has to stand below the list of credit
    // reversals, which prints after the previous band's own lines. The credit total follows the
    // same rule and sits in the balances band.
    rotulo(*s.credito, QStringLiteral("TOTAL"), 0, 4, true);
    valor(*s.credito, col("total_debito_imposto").c_str(), 0);
    rotulo(*s.credito, QStringLiteral("CRÉDITO DO IMPOSTO"), 1.5 * Linha, 0, true);
    rotulo(*s.credito, QStringLiteral("Por entradas com Crédito do Imposto"), 2.5 * Linha);
    valor(*s.credito, col("valor_imposto").append("_credito").c_str(), 2.5 * Linha);
    rotulo(*s.credito, QStringLiteral("Outros Créditos"), 3.5 * Linha);
    valor(*s.credito, col("outros_credito").c_str(), 3.5 * Linha);
    lista(*s.credito, consulta(listaSql), dono, "C", 0, false, false);
    s.estornoDebito->setHeight(Linha);
    rotulo(*s.estornoDebito, QStringLiteral("Estorno de Débitos"), 0);
    valor(*s.estornoDebito, col("estornos_debito").c_str(), 0);
    lista(*s.estornoDebito, consulta(listaSql), dono, "D", 1, false, false);
    // The figures begin on a page of their own after the code summaries.
    rel.body().groups().at(2)->setStartNewPage(true);

    report::Band& saldos = *s.saldos;
    saldos.setHeight(17 * Linha);
    double y = 0;
    // Writes one row at y and moves y down. A null campo makes a heading without an amount. The
    // rows placed by hand below share the same y and must advance it themselves.
    auto linha = [&](const QString& texto, const char* campo, bool negrito = false, double x = 4) {
        rotulo(saldos, texto, y, x, negrito);
        if (campo)
            valor(saldos, campo, y);
        y += Linha;
    };
    linha(QStringLiteral("Subtotal"), col("subtotal").c_str());
    linha(QStringLiteral("Saldo Credor do Período Anterior"), col("saldo_credor").c_str());
    linha(QStringLiteral("TOTAL"), col("total_credito_imposto").c_str(), true);
    y += Linha / 2;
    linha(QStringLiteral("APURAÇÃO DE SALDOS"), nullptr, true, 0);
    linha(QStringLiteral("Saldo Devedor"), col("saldo_devedor").c_str());
    linha(QStringLiteral("Deduções"), col("deducao").c_str());
    linha(QStringLiteral("Imposto a Recolher"), col("imposto_recolher").c_str());
    linha(QStringLiteral("Saldo Credor a Transportar para o Período Seguinte"), col("saldocr_trans_seguinte").c_str());
    y += Linha / 2;
    linha(QStringLiteral("INFORMAÇÕES COMPLEMENTARES"), nullptr, true, 0);
    linha(QStringLiteral("Guia de Recolhimento (GA)"), nullptr, true);
    // Number and date are not amounts, so they are placed without valor() and its display format,
    // beside the label at 40.
    rotulo(saldos, QStringLiteral("Número"), y, 8);
    saldos.addDataText("id_apuracao_icms", 40, y, 40);
    y += Linha;
    rotulo(saldos, QStringLiteral("Data"), y, 8);
    saldos.addLabel(m_p.dataImpressao, 40, y, 40);
    y += Linha;
    // The tax to pay, which the guide collects.
    linha(QStringLiteral("Valor"), col("imposto_recolher").c_str(), false, 8);
    linha(QStringLiteral("Orgão Arrecadador"), nullptr, false, 8);
    linha(QStringLiteral("Guia de Informação (DMA)"), nullptr, true);
    linha(QStringLiteral("Data Entrega"), nullptr, false, 8);
    linha(QStringLiteral("Local Entrega"), nullptr, false, 8);

    // Observations: each kind whose total is not 0, with the legal basis of its lines.
    report::Band& obs = rel.summary();
    obs.setHeight(Linha);
    report::Label& tituloObs = obs.addLabel(QStringLiteral("OBSERVAÇÕES"), 0, 0, 60);
    tituloObs.setBold(true);
    struct Tipo {
        const char* titulo;
        const char* campo;
        const char* tipo;
        int estorno;
        bool maiusculas;
    };
    // Each entry joins a total in the figures row to the tipo and estorno that select its lines.
    // The pairs must agree with those of the lists above, or a total would print under other
    // lines.
    const Tipo tipos[] = {{"Outros Débitos", "outros_debitos", "D", 0, true},
                          {"Outros Créditos", "outros_credito", "C", 0, false},
                          {"Estorno de Créditos", "estornos_credito", "C", 1, false},
                          {"Estorno de Débitos", "estornos_debito", "D", 1, false}};
    db::Query* figuras = m_relatorio;
    // Hides the whole block when the four totals are zero. The comparison is made on decimal
    // values, so no rounding enters. The lambda takes a copy of the table, because it runs long
    // after this method has returned.
    obs.beforePrint = [figuras, col, tipos](report::Band& b) {
        bool algum = false;
        for (const Tipo& t : tipos)
            algum = algum || figuras->fieldByName(col(t.campo)).asCurrency() != db::Currency();
        b.setVisible(algum);
    };
    for (const Tipo& t : tipos) {
        // A second list over the same lines as in the body, this time with the legal basis.
        // consulta() gives it a query of its own, so the two do not disturb each other.
        report::SubReport& sub = lista(obs, consulta(listaSql), dono, t.tipo, t.estorno, t.maiusculas, true);
        sub.header().setHeight(Linha);
        sub.header().addLabel(QString::fromUtf8(t.titulo), 0, 0, 60).setBold(true);
        sub.footer().setHeight(Linha);
        sub.footer().addLabel(QStringLiteral("Total"), 4, 0, 40).setBold(true);
        valor(sub.footer(), col(t.campo).c_str(), 0);
        // valor() has just added this item, so it is the last of the footer and is a DataText. Its
        // field is in the figures row and not in the adjustment list, hence the change of dataset;
        // an item added in between would break the cast.
        report::DataText* total = static_cast<report::DataText*>(sub.footer().items().back().get());
        total->setDataSet(figuras);
    }
}

// Builds the ST or the DIFAL report, with one section per state row. Here the title block is in
// the first group header and not in a page header, so it prints where a state begins and can name
// that state.
void LivroApuracao::montaEstado(Relatorio& r, bool difal)
{
    report::Report& rel = r.relatorio;
    db::Query* linhas = difal ? m_difal : m_st;
    const char* chave = difal ? "id_apuracao_difal" : "id_apuracao_icms_st";
    rel.setDocumentName(difal ? QStringLiteral("Registro de Apuração do DIFAL") : QStringLiteral("Registro de Apuração do ICMS ST"));
    rel.page().setMargins(6.35);
    rel.setQuery(linhas);
    rel.beforePrint = [this](report::Report&) { m_numeracao.iniciaRelatorio(); };
    rodape(rel);
    // Takes both full names, because the two queries do not differ by a suffix alone:
    // valor_imposto_icms_debito corresponds to valor_difal_debito.
    auto col = [difal](const char* icms, const char* dif) { return std::string(difal ? dif : icms); };
    const char* listaSql = difal ? "LivroAjustesDifal" : "LivroAjustesST";
    // Reads the id from the row the report stands on, so each state's lists show that state's
    // adjustments. A value read once, as in montaIcmsIpi(), would repeat the first state's lines.
    auto dono = [linhas, chave] { return linhas->fieldByName(chave).asInteger(); };

    Secoes s = secoes(rel, chave);
    // Each state section opens with its title block and numbers its sheet from the page it
    // starts on.
    report::Band& cab = *s.debito;
    // The height of the title block, 23.5; the first debit rows are placed below it in the same
    // band, which makes the band 37 high.
    const double topo = 8 + 3 * Linha + 2;
    cab.setHeight(topo + 3 * Linha);
    blocoTitulo(cab, 0, r.titulo, r.livro, r.folha, QString(), periodo());
    const QString prefixo = difal ? QStringLiteral("Registro de Apuração do DIFAL (") : QStringLiteral("Registro de Apuração do ICMS ST (");
    // Sets the title when the section prints, since it contains the state: for SP, "Registro de
    // Apuração do ICMS ST (SP)". The numbering comes before the two labels that read it.
    cab.beforePrint = [this, &r, linhas, prefixo](report::Band& band) {
        r.titulo->setText(prefixo + QString::fromStdString(linhas->fieldByName("uf").asString()) + QLatin1Char(')'));
        m_numeracao.numeraPagina(band.report().pageNumber());
        r.livro->setText(NumeracaoLivro::formata(m_numeracao.livro()));
        r.folha->setText(NumeracaoLivro::formata(m_numeracao.folha()));
    };
    rotulo(cab, QStringLiteral("DÉBITO DO IMPOSTO"), topo, 0, true);
    rotulo(cab, QStringLiteral("Por Saídas com Débito do Imposto"), topo + Linha);
    valor(cab, col("valor_imposto_icms_debito", "valor_difal_debito").c_str(), topo + Linha);
    rotulo(cab, QStringLiteral("Outros Débitos"), topo + 2 * Linha);
    valor(cab, col("outros_debitos_icms", "outros_debitos_difal").c_str(), topo + 2 * Linha);
    lista(cab, consulta(listaSql), dono, "D", 0, true, false);
    s.estornoCredito->setHeight(Linha);
    rotulo(*s.estornoCredito, QStringLiteral("Estorno de Créditos"), 0);
    valor(*s.estornoCredito, col("estornos_credito_icms", "estornos_credito_difal").c_str(), 0);
    lista(*s.estornoCredito, consulta(listaSql), dono, "C", 1, true, false);
    s.credito->setHeight(6 * Linha);
    rotulo(*s.credito, QStringLiteral("TOTAL"), 0, 4, true);
    valor(*s.credito, col("total_debito_imposto_icms", "total_debito_imposto_difal").c_str(), 0);
    rotulo(*s.credito, QStringLiteral("CRÉDITO DO IMPOSTO"), 1.5 * Linha, 0, true);
    rotulo(*s.credito, QStringLiteral("Por entradas com Crédito do Imposto"), 2.5 * Linha);
    valor(*s.credito, col("valor_imposto_icms_credito", "valor_difal_credito").c_str(), 2.5 * Linha);
    // This row for returns of exit documents does not exist in montaIcmsIpi(), so the band is one
    // line taller here and the rows after it stand one line lower.
    rotulo(*s.credito, QStringLiteral("Devolução de Notas de Saída"), 3.5 * Linha);
    valor(*s.credito, col("valor_devolucao_icms", "valor_devolucao_difal").c_str(), 3.5 * Linha);
    rotulo(*s.credito, QStringLiteral("Outros Créditos"), 4.5 * Linha);
    valor(*s.credito, col("outros_credito_icms", "outros_credito_difal").c_str(), 4.5 * Linha);
    lista(*s.credito, consulta(listaSql), dono, "C", 0, true, false);
    s.estornoDebito->setHeight(Linha);
    rotulo(*s.estornoDebito, QStringLiteral("Estorno de Débitos"), 0);
    valor(*s.estornoDebito, col("estornos_debito_icms", "estornos_debito_difal").c_str(), 0);
    lista(*s.estornoDebito, consulta(listaSql), dono, "D", 1, true, false);

    report::Band& saldos = *s.saldos;
    saldos.setHeight(15 * Linha);
    double y = 0;
    // As in montaIcmsIpi(), but the field is a std::string, and an empty one, written {}, marks a
    // row without an amount.
    auto linha = [&](const QString& texto, const std::string& campo, bool negrito = false, double x = 4) {
        rotulo(saldos, texto, y, x, negrito);
        if (!campo.empty())
            valor(saldos, campo.c_str(), y);
        y += Linha;
    };
    linha(QStringLiteral("Subtotal"), col("subtotal_icms", "subtotal_difal"));
    linha(QStringLiteral("Saldo Credor do Período Anterior"), col("saldo_credor_icms", "saldo_credor_difal"));
    linha(QStringLiteral("TOTAL"), col("total_credito_imposto_icms", "total_credito_imposto_difal"), true);
    linha(QStringLiteral("APURAÇÃO DE SALDOS"), {}, true, 0);
    linha(QStringLiteral("Saldo Devedor"), col("saldo_devedor_icms", "saldo_devedor_difal"));
    linha(QStringLiteral("Deduções"), col("deducao_icms", "deducao_difal"));
    linha(QStringLiteral("Imposto a Recolher"), col("imposto_recolher_icms", "imposto_recolher_difal"));
    linha(QStringLiteral("Saldo Credor a Transportar para o Período Seguinte"),
          col("saldocr_trans_seguinte_icms", "saldocr_trans_seguinte_difal"));
    linha(QStringLiteral("INFORMAÇÕES COMPLEMENTARES"), {}, true, 0);
    linha(QStringLiteral("Guia de Recolhimento (GA)"), {}, true);
    rotulo(saldos, QStringLiteral("Número"), y, 8);
    saldos.addDataText("id_apuracao_icms", 40, y, 40);
    y += Linha;
    rotulo(saldos, QStringLiteral("Data"), y, 8);
    saldos.addLabel(m_p.dataImpressao, 40, y, 40);
    y += Linha;
    linha(QStringLiteral("Valor"), col("imposto_recolher_icms", "imposto_recolher_difal"), false, 8);
    linha(QStringLiteral("Orgão Arrecadador"), {}, false, 8);

    // Observations of each state row: its own lists, each kind with lines.
    report::Band& obs = *s.saldos;
    struct Tipo {
        const char* titulo;
        const char* tipo;
        int estorno;
    };
    // No total field here, unlike the table in montaIcmsIpi(): these lists print lines without a
    // total.
    const Tipo tipos[] = {{"Outros Débitos", "D", 0}, {"Outros Créditos", "C", 0}, {"Estorno de Créditos", "C", 1},
                          {"Estorno de Débitos", "D", 1}};
    for (const Tipo& t : tipos) {
        // Attached to the detail band, so the observations come under the balances of their own
        // state and not once at the end of the report.
        report::SubReport& sub = lista(obs, consulta(listaSql), dono, t.tipo, t.estorno, true, true);
        sub.header().setHeight(2 * Linha);
        sub.header().addLabel(QStringLiteral("OBSERVAÇÕES - ") + QString::fromUtf8(t.titulo), 0, Linha / 2, 100).setBold(true);
    }
}

}
