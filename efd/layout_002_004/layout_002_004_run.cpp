#include "efd/layout_002_004/layout_002_004_run.hpp"

#include "efd/layout_002_004/exportacao_efd_002_004.hpp"
#include "efd/layout_002_004/inventario_selecionado_002.hpp"
#include "efd/layout_002_004/layout_002_004_tree.hpp"
#include "efd/layout_005_009/layout_009_run.hpp"
#include "efd/layout_017_018/exportacao_efd316_controles.hpp"
#include "efd/layout_017_018/layout_018_run.hpp"
#include "efd/layout_017_018/layout_018_tree.hpp"
#include "platform/ui/abort.hpp"
#include "platform/ui/dialog_service.hpp"
#include "shell/clausula_in.hpp"
#include "shell/data_base.hpp"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QTextBlock>
#include <QToolButton>

#include <set>
#include <string>

namespace efd::layout002_004 {

namespace {

constexpr int ChaveEmpresas = 1;

constexpr char PerguntaInconsistencias003[] =
    "O arquivo foi gerado com algumas inscrições de entidades erradas e/ou Códigos de NCM nulos! deseja "
    "visualizá-las ?";

[[noreturn]] void recusa(const QString& texto, ui::MessageKind tipo, QWidget* foco = nullptr)
{
    ui::dialogs().messageDlg(texto, tipo, ui::MessageButton::Ok);
    if (foco && foco->isEnabled() && foco->isVisible())
        foco->setFocus();
    ui::abort();
}

// Layout 004 serves the periods of 2011, layout 003 those before it; layout 002 any.
void verificaPeriodo(std::string_view leiaute, const db::DateTime& inicio, const db::DateTime& fim)
{
    if (leiaute == "004") {
        const db::DateTime primeiro = db::DateTime::fromDate(2011, 1, 1);
        const db::DateTime ultimo = db::DateTime::fromDate(2011, 12, 31);
        if (inicio < primeiro || fim < primeiro)
            recusa(QStringLiteral("Período não permitido nesta versão. Para datas até 31/12/2010 utilizar a versão "
                                  "anterior"),
                   ui::MessageKind::Warning);
        if (inicio > ultimo || fim > ultimo)
            recusa(QStringLiteral("Período não permitido nesta versão. Para datas maiores de 31/12/2011 utilizar a "
                                  "versão anterior (2.0.3)"),
                   ui::MessageKind::Warning);
    } else if (leiaute == "003") {
        const db::DateTime novaVersao = db::DateTime::fromDate(2011, 1, 1);
        if (fim >= novaVersao || inicio >= novaVersao)
            recusa(QStringLiteral("Período não permitido nesta versão. Para datas a partir de 01/01/2011 utilizar a "
                                  "nova versão"),
                   ui::MessageKind::Warning);
    }
}

// Key 1 from the memo: each line that is not blank names a company the user may use.
void preencheEmpresas(TF_ExportacaoEFD002_004& janela)
{
    if (janela.MemoEmpresa->toPlainText().isEmpty())
        recusa(QStringLiteral("É necessário informar a empresa!"), ui::MessageKind::Error, janela.MemoEmpresa);
    shell::LimpaClausulaIn(ChaveEmpresas);
    shell::ConsultaDataBase Q_Empresa(consultas(janela.leiaute()).text("Q_Empresa"));
    const QStringList linhas = janela.MemoEmpresa->toPlainText().split('\n');
    for (const QString& linha : linhas) {
        if (linha.trimmed().isEmpty())
            continue;
        Q_Empresa.close();
        Q_Empresa.paramByName("codigo_empresa").setValue(db::Variant(linha.toStdString()));
        Q_Empresa.open();
        if (Q_Empresa.isEmpty())
            recusa("Empresa (" + linha + ") não cadastrada!", ui::MessageKind::Error, janela.MemoEmpresa);
        shell::GravaClausulaIn(ChaveEmpresas,
                              db::Variant(static_cast<int>(Q_Empresa.fieldByName("codigo_empresa").asLargeInt())));
    }
}

// The queries whose text is the later layouts' own (Q_Registro0015 where the layout has none).
const std::set<std::string, std::less<>>& compartilhadas()
{
    static const std::set<std::string, std::less<>> nomes{
        "Q_DeleteTable0015", "Q_Incluir_inscricao_estadual_0015", "Q_DeleteTable0150",
        "Q_Incluir_Inscricao_0150", "Q_Incluir_Inscricoes_0150", "Q_entidade", "Q_Registro0015",
        "Q_Registro1700"};
    return nomes;
}

// The queries that these layouts read as layout 009 reads them (its lookup): registers keyed by
// their parent's row, which select the same rows in these layouts, and the settlement periods
// of E100 and E500. Their empty fields are blanks, so their nodes trim.
const std::set<std::string, std::less<>>& doLeiaute009()
{
    static const std::set<std::string, std::less<>> nomes{
        "Q_RegistroC110", "Q_RegistroC110Cupom", "Q_RegistroC113", "Q_RegistroC115", "Q_RegistroC120",
        "Q_RegistroC130", "Q_RegistroC140", "Q_RegistroC141", "Q_RegistroC160", "Q_RegistroC172",
        "Q_RegistroC410", "Q_RegistroC420", "Q_RegistroC460", "Q_RegistroC470", "Q_RegistroC490",
        "Q_RegistroD120", "Q_RegistroD130",
        "Q_RegistroD162", "Q_Registro0305",
        "Q_RegistroE100", "Q_RegistroE500",
        "Q_RegistroG130", "Q_RegistroG140",
        // the file's companies in this layout's own form (empresas_do_arquivo), and where the
        // layouts differ a condition on the layout inside the text
        "Q_Registro1710", "Q_RegistroC400", "Q_RegistroC405", "Q_RegistroC500", "Q_RegistroD500", "Q_RegistroE510",
        "Q_RegistroG110", "Q_RegistroG125", "Q_ValidaRegistroC400"};
    return nomes;
}

}

engine::SqlSource consultas(std::string_view leiaute)
{
    return engine::SqlSource([proprias = engine::SqlSource::resources(SqlPrefix),
                              posteriores = engine::SqlSource::resources(layout018::SqlPrefix),
                              leiaute009 = layout009::consultas(),
                              sufixo = "_" + std::string(leiaute)](std::string_view nome) -> std::optional<std::string> {
        if (auto propria = proprias.find(std::string(nome) + sufixo))
            return propria;
        if (auto propria = proprias.find(nome))
            return propria;
        if (compartilhadas().count(nome))
            return posteriores.find(nome);
        if (doLeiaute009().count(nome))
            return leiaute009.find(nome);
        return std::nullopt;
    });
}

engine::RunValues valores(const TF_ExportacaoEFD002_004& janela)
{
    engine::RunValues values = layout018::valores(janela);
    // 0000, 0005 and the inventory describe the connection's current company (the window's,
    // read when the settlement opened it).
    const long long empresa = janela.v_CodigoEmpresa;
    values.set("codigo_empresa", db::Variant(empresa));
    values.set("empresa", db::Variant(std::to_string(empresa)));
    values.set("leiaute", db::Variant(janela.leiaute()));
    // The companies of key 1 as one array, so that the queries read beside the run start with it.
    shell::ConsultaDataBase Q_EmpresasDoArquivo(consultas(janela.leiaute()).text("Q_EmpresasDoArquivo"));
    Q_EmpresasDoArquivo.open();
    values.set("empresas", db::Variant(Q_EmpresasDoArquivo.fieldByName("empresas").asString()));
    return values;
}

void executa(TF_ExportacaoEFD002_004& janela)
{
    const std::string leiaute = janela.leiaute();
    janela.b_AdicionaProduto->setEnabled(false);
    janela.b_ExcluiProduto->setEnabled(false);
    const db::DateTime inicio = janela.Edit_Data_Inicial->data();
    const db::DateTime fim = janela.Edit_Data_Final->data();
    verificaPeriodo(leiaute, inicio, fim);
    preencheEmpresas(janela);
    // The settlement hands the path as typed; the file goes where its trimmed text points.
    const QString caminho = janela.Edit1->text().trimmed();
    if (caminho.isEmpty())
        recusa(QStringLiteral("Por favor especifique o arquivo antes de continuar."), ui::MessageKind::Information);

    janela.v_DataInicial = inicio;
    janela.v_DataFinal = fim;
    janela.v_caminhoArquivo = caminho;
    const engine::SqlSource sql = consultas(leiaute);
    engine::Hooks ganchos = hooks();
    // Layout 002 with the selection on: block H of the rows the user left ticked.
    db::Query* selecao = janela.CheckBox2->isChecked() && janela.chkRegistroH010->isChecked()
                             ? janela.selecaoDoInventario()
                             : nullptr;
    if (selecao)
        usaInventarioSelecionado(ganchos, *selecao);
    layout018::executa(janela, layout(leiaute), std::move(ganchos), sql, [&janela] { return valores(janela); },
                       sql.text("Q_Inscricao"),
                       leiaute == "003" ? PerguntaInconsistencias003 : PerguntaInconsistencias);
    // A selection serves one file; a failed run keeps it for the next attempt.
    if (selecao)
        selecao->close();
}

}
