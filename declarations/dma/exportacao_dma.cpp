/*
 * Writes the DMA declaration of one month as a text file whose records follow the order of
 * Registros. GerarArquivo prepares the month's items inside a transaction, opens the record
 * queries with the same set of values, writes their rows and a closing line, then hands the file,
 * the stamp and the end of the transaction to concluiDeclaracao. The settlement reaches it through
 * geraDma, registered under the kind "DMA", which opens the window and runs it at once.
 */
#include "declarations/dma/exportacao_dma.hpp"

#include "declarations/common/fixed_width_lines.hpp"
#include "declarations/common/itens_declaracao.hpp"
#include "declarations/common/janela_declaracao.hpp"
#include "declarations/common/parametros_declaracao.hpp"
#include "declarations/common/transacao_declaracao.hpp"
#include "platform/ui/application.hpp"
#include "platform/ui/dialog_service.hpp"
#include "settlement/escritores_arquivo.hpp"
#include "shell/data_base.hpp"

#include <array>
#include <memory>

namespace declaracoes {

QPointer<TF_ExportacaoDMA> F_ExportacaoDMA;

namespace {

constexpr char Prefixo[] = "declarations/dma";
// The record queries in file order.
constexpr std::array<const char*, 13> Registros = {"Q_Tipo00", "Q_Tipo01", "Q_Tipo08", "Q_Tipo09", "Q_Tipo10",
                                                   "Q_Tipo11", "Q_Tipo13", "Q_Tipo14", "Q_Tipo15", "Q_Tipo16",
                                                   "Q_Tipo17", "Q_Tipo21", "Q_Tipo22"};
// Record 01 carries the number of declarants for the closing line only.
constexpr int ColunasRegistro01 = 14;

}

// The month comes from dataInicial alone; the end date is left unnamed because nothing here reads
// it.
TF_ExportacaoDMA::TF_ExportacaoDMA(QWidget* AOwner, int CodigoEmpresa, int IdApuracao,
                                   const db::DateTime& dataInicial, const db::DateTime&,
                                   const QString& caminhoArquivo)
    : TF_Print_Form5(AOwner)
    , MesDeclarado(CodigoEmpresa, IdApuracao, dataInicial, caminhoArquivo)
{
    setObjectName(QStringLiteral("F_ExportacaoDMA"));
    setWindowTitle(QStringLiteral("DMA"));
}

void TF_ExportacaoDMA::GerarArquivo()
{
    TransacaoDeclaracao transacao("DMA");
    const ValoresConsulta valores = valoresDoMes();
    preparaItensDoMes(Prefixo, valores);
    // All queries run before the first line; whatever fails leaves the path as it was.
    ArquivoDeclaracao arquivo(v_caminhoArquivo.toStdString());
    // The queries stay open together because the closing line goes back to record 01 after the
    // rows are written.
    std::array<std::unique_ptr<shell::ConsultaDataBase>, Registros.size()> consultas;
    for (std::size_t i = 0; i < Registros.size(); ++i) {
        consultas[i] = std::make_unique<shell::ConsultaDataBase>(textoSql(Prefixo, Registros[i]));
        ligaParametros(*consultas[i], valores);
        consultas[i]->open();
    }
    for (std::size_t i = 0; i < Registros.size(); ++i) {
        db::Query& consulta = *consultas[i];
        for (consulta.first(); !consulta.eof(); consulta.next()) {
            // Index 1 ties this branch and the closing line to the place of Q_Tipo01 in Registros:
            // a query inserted before it would shift both.
            if (i == 1) {
                for (int coluna = 0; coluna < ColunasRegistro01; ++coluna)
                    arquivo.file().write(consulta.fields(coluna).asString(), shell::TextFile::LineBreaks::ControlsAsBlanks);
                arquivo.file().newLine();
            } else {
                gravaLinhaFixa(arquivo.file(), consulta);
            }
        }
    }
    db::Query& declarantes = *consultas[1];
    // The loop above left this query past its last row, so it must be rewound before its field is
    // read.
    declarantes.first();
    // Without a record 01 the line is "9900000"; with a field of "00001" it is "9900001".
    arquivo.file().writeLine("99" + (declarantes.isEmpty() ? std::string("00000")
                                                            : declarantes.fieldByName("quantidade_dma").asString()));
    concluiDeclaracao({&arquivo}, carimbo, [&] { transacao.conclui(); });
    ui::dialogs().messageDlg(QStringLiteral("Processamento Concluído!"), ui::MessageKind::Information,
                             ui::MessageButton::Ok);
}

namespace {

// A failure leaves as an exception, so a normal return means the file was completed.
bool geraDma(const settlement::ArgumentosEscritor& a)
{
    const auto janela = abreJanelaDeclaracao(a, F_ExportacaoDMA);
    janela->GerarArquivo();
    return true;
}

}

void registraEscritorDMA()
{
    settlement::registraEscritor("DMA", &geraDma);
}

}
