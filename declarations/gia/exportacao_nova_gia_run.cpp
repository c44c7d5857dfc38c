// The run of the GIA window: the choice of the file by the company's state, the partial file
// and its completion, and the three files' records.

#include "declarations/gia/exportacao_nova_gia.hpp"

#include "declarations/common/consultas_declaracao.hpp"
#include "declarations/common/transacao_declaracao.hpp"
#include "shell/text/output_file.hpp"
#include "platform/ui/abort.hpp"
#include "platform/ui/dialog_service.hpp"
#include "shell/module_error.hpp"
#include "shell/sql_blocks.hpp"
#include "shell/text/text_routines.hpp"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <optional>

namespace declaracoes::gia {

namespace {

// The resource folder of this window's SQL, which sql() joins with a query name such as "Q_CFOP".
// Each query object below carries the name of its SQL text.
constexpr char Prefixo[] = "declarations/gia";

// Gives UTF-8, since QString::toStdString encodes in it. The values of the edits and combos reach
// the database parameters in this form.
std::string texto(const QString& valor)
{
    return valor.toStdString();
}

// A month as two digits: "3" and " 3 " give "03", "12" stays as typed, and an empty edit stays
// empty instead of becoming a zero month.
std::string doisDigitos(const QLineEdit& edit)
{
    const QString valor = edit.text().trimmed();
    return texto(valor.size() == 1 ? QLatin1Char('0') + valor : valor);
}

// A count of records in its four digits. More records than the field can count stop the file
// with the record and the field, as the database's fields do: a fifth digit would shift every
// field after it.
std::string contagem(int quantidade, const char* registro, const char* campo)
{
    // For example 37 becomes "0037" and 0 becomes "0000", while 12345 has five digits and throws.
    // The register and field names serve the message alone.
    const std::string numero = std::to_string(quantidade);
    if (numero.size() > 4)
        throw shell::Erro(std::string("Registro ") + registro + ", campo " + campo + ": o valor " + numero +
                          " não cabe no campo de 4 dígitos.");
    return std::string(4 - numero.size(), '0') + numero;
}

// A text of the Mato Grosso file in the file's declared code page (ISO-8859-1): a character
// beyond it becomes "?" rather than a byte the declaration does not name.
std::string latin1(const std::string& utf8)
{
    // The result is still UTF-8: a character that Latin-1 can hold is copied as its two bytes, and
    // what changes is that the others are replaced. One "?" stands for a whole multi-byte
    // character, so "€" (three bytes) gives a single "?".
    std::string saida;
    saida.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char byte = static_cast<unsigned char>(utf8[i]);
        // The lead byte tells the sequence length: 110xxxxx two bytes, 1110xxxx three, 11110xxx
        // four. A stray continuation byte gets length 1 and, being 0x80 or above, ends as "?".
        std::size_t tamanho = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 1;
        // A sequence cut off by the end of the text is taken as one byte, which keeps the read of
        // the following byte and the advance of i inside the string.
        if (i + tamanho > utf8.size())
            tamanho = 1;
        if (tamanho == 2) {
            // Joins five bits of the lead byte with six of the next: "é" is C3 A9, so 3 * 64 +
            // 0x29 = 0xE9, which is kept. C2 85 gives 0x85, a control code below 0xA0, and becomes
            // "?".
            const unsigned codigo = ((byte & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
            if (codigo >= 0xA0 && codigo <= 0xFF)
                saida.append(utf8, i, 2);
            else
                saida.push_back('?');
        } else if (tamanho == 1 && byte < 0x80) {
            saida.push_back(char(byte));
        } else {
            saida.push_back('?');
        }
        i += tamanho;
    }
    return saida;
}

}

// Every query text of the three writers comes through here, so the choice between the two windows
// is made in one place. The ordinary window takes the stored text unchanged; the 0210 window turns
// the "GIA" blocks off and the "GIA0210" blocks on. The local variable hides the helper function
// texto inside this method.
std::string TF_ExportacaoNovaGIA::sql(const char* nome) const
{
    std::string texto = sqlRecurso(Prefixo, nome);
    if (m_versao0210) {
        texto = shell::AlternaBlocoSQL(std::move(texto), {"GIA"}, false);
        texto = shell::AlternaBlocoSQL(std::move(texto), {"GIA0210"}, true);
    }
    return texto;
}

void TF_ExportacaoNovaGIA::executa()
{
    // Cleared before anything can refuse or fail, so that a second run that stops does not keep
    // the success of the first.
    arquivoGerado = false;
    // The message states the rule that refuses the months (the initial one after the final).
    if (m_uf == "MS" && cxSEMesISubstituida->text().toInt() > cxSEMesFSubstituida->text().toInt()) {
        ui::dialogs().messageDlg(QStringLiteral("Mês inicial Substituida deve ser menor ou igual ao final!"),
                                 ui::MessageKind::Warning, ui::MessageButton::Ok);
        cxSEMesISubstituida->setFocus();
        ui::abort();
    }
    const std::string caminho = v_arquivo.toStdString();
    Q_Empresa.close();
    Q_Empresa.paramByName("codigo_empresa").setAsInteger(v_empresa);
    Q_Empresa.open();
    if (Q_Empresa.isEmpty()) {
        // Nobody gets a file of a company outside the companies the user may use.
        ui::dialogs().messageDlg(QStringLiteral("Empresa não encontrada entre as empresas permitidas ao usuário!"),
                                 ui::MessageKind::Warning, ui::MessageButton::Ok);
        ui::abort();
    }
    // The writer below is chosen by the state of the row just read, so this must stay ahead of the
    // choice.
    m_uf = Q_Empresa.fieldByName("uf").asString();

    TransacaoDeclaracao transacao("GIA");
    shell::OutputFile saida(caminho);
    if (m_uf == "MT") {
        // Called outside the try block, so a refusal in the Mato Grosso writer leaves as the same
        // abort it raised, after its own message. The other two writers have their exceptions
        // rewritten below.
        escreveMatoGrosso(saida.file());
    } else {
        try {
            if (m_uf == "MS")
                escreveMatoGrossoDoSul(saida.file());
            else
                escreveSaoPaulo(saida.file());
        } catch (const ui::Abort&) {
            // This is where the refusal for a city without a GIA code arrives: escreveSaoPaulo
            // shows its message and aborts, and the abort goes on as an error. The handler has to
            // come before the std::exception one to keep its fixed text if Abort derives from it.
            throw shell::Erro("Erro na geração do arquivo!!!\r\rOperation aborted");
        } catch (const std::exception& erro) {
            throw shell::Erro(std::string("Erro na geração do arquivo!!!\r\r") + erro.what());
        }
    }
    // Reached when the writer has returned normally. The commit is handed over as a callable
    // instead of being run here, so that concluiDeclaracao can place it in order with the file and
    // the stamp.
    concluiDeclaracao({&saida}, carimbo, [&] { transacao.conclui(); });
    // Set after the completion returns: an exception while finishing the file or committing leaves
    // the flag false and skips the success message.
    arquivoGerado = true;
    ui::dialogs().messageDlg(QStringLiteral("Processamento Concluído!"), ui::MessageKind::Information,
                             ui::MessageButton::Ok);
}

// --- Sao Paulo ----------------------------------------------------------------------------

void TF_ExportacaoNovaGIA::escreveSaoPaulo(shell::TextFile& arquivo)
{
    // Not const, unlike the maps of the other two writers: the loops below add the CFOP, the UF
    // and the keys of the current item before they reopen a dependent query.
    Valores valores{{"codigo_empresa", db::Variant(v_empresa)},
                    {"data_inicial", db::Variant(v_data_inicial)},
                    {"data_final", db::Variant(v_data_final)},
                    {"id_apuracao_icms", db::Variant(v_id_apuracao)}};
    shell::ConsultaDataBase Q_RegistroMestre(sql("Q_RegistroMestre"));
    shell::ConsultaDataBase Q_CabecalhoDocumentoFiscal(sql("Q_CabecalhoDocumentoFiscal"));
    shell::ConsultaDataBase Q_CR31(sql("Q_CR31"));
    shell::ConsultaDataBase Q_CFOP(sql("Q_CFOP"));
    shell::ConsultaDataBase Q_Ocorrencias(sql("Q_Ocorrencias"));
    shell::ConsultaDataBase Q_DipamB(sql("Q_DipamB"));
    shell::ConsultaDataBase Q_DetalhesInterestaduais(sql("Q_DetalhesInterestaduais"));
    shell::ConsultaDataBase Q_CR18(sql("Q_CR18"));
    shell::ConsultaDataBase Q_Ressarcimento(sql("Q_Ressarcimento"));
    // These six are opened together because the header line states how many lines of the later
    // records follow, before those are written. The interstate details, Q_CR18 and Q_Ressarcimento
    // depend on a parent row and are opened inside the loops.
    for (db::Query* consulta : {&Q_RegistroMestre, &Q_CabecalhoDocumentoFiscal, &Q_CR31, &Q_CFOP, &Q_Ocorrencias, &Q_DipamB})
        reabre(*consulta, valores);

    for (Q_RegistroMestre.first(); !Q_RegistroMestre.eof(); Q_RegistroMestre.next()) {
        escreveColunas(arquivo, Q_RegistroMestre, 0, 7);
        arquivo.newLine();
    }
    // These two totals come from a column of the row the query stands on after opening, not from
    // recordCount, so they are read before the loops move on. An empty query has no row to read
    // and counts as 0. The column and the lines written later have to agree.
    const int q20 = Q_Ocorrencias.isEmpty() ? 0 : Q_Ocorrencias.fieldByName("QUANTIDADE_LINHAS").asInteger();
    const int q31 = Q_CR31.isEmpty() ? 0 : Q_CR31.fieldByName("QUANTIDADE_REGISTRO").asInteger();
    for (Q_CabecalhoDocumentoFiscal.first(); !Q_CabecalhoDocumentoFiscal.eof(); Q_CabecalhoDocumentoFiscal.next()) {
        escreveColunas(arquivo, Q_CabecalhoDocumentoFiscal, 0, 16);
        arquivo.write("0000");
        // Every row of Q_CFOP writes one main line below, so recordCount is the number announced
        // here. A condition that skipped rows in that loop would have to change this count too;
        // the same holds for Q_DipamB.
        arquivo.write(contagem(Q_CFOP.recordCount(), "05", "Q10"));
        arquivo.write(contagem(q20, "05", "Q20"));
        arquivo.write(contagem(Q_DipamB.recordCount(), "05", "Q30"));
        arquivo.write(contagem(q31, "05", "Q31"));
        arquivo.newLine();
    }

    for (Q_CFOP.first(); !Q_CFOP.eof(); Q_CFOP.next()) {
        // The CFOP stays in the map while its details are written, so it is also there when Q_CR18
        // is reopened for a state of this CFOP.
        valores["CFOP"] = db::Variant(Q_CFOP.fieldByName("CFOP").asString());
        // Opened before the CFOP line is written, because that line ends with the number of
        // details that follow it.
        reabre(Q_DetalhesInterestaduais, valores);
        // The two numbers are the first column and how many to write: 0 and 4 give columns 0 to 3,
        // IMPOSTO then stands in the place of column 4, and 5 and 6 give columns 5 to 10.
        escreveColunas(arquivo, Q_CFOP, 0, 4);
        arquivo.write(shell::TiraBrancos(Q_CFOP.fieldByName("IMPOSTO").asString()));
        escreveColunas(arquivo, Q_CFOP, 5, 6);
        arquivo.write(contagem(Q_DetalhesInterestaduais.recordCount(), "10", "Q14"));
        arquivo.newLine();
        for (Q_DetalhesInterestaduais.first(); !Q_DetalhesInterestaduais.eof(); Q_DetalhesInterestaduais.next()) {
            escreveColunas(arquivo, Q_DetalhesInterestaduais, 0, 11);
            // The literal text "BENEF" in this column marks a row whose flag and count must be
            // worked out from Q_CR18. Any other value is already final: it is written as it is,
            // with a zero count and no dependent lines.
            if (Q_DetalhesInterestaduais.fieldByName("BENEF").asString() != "BENEF") {
                arquivo.write(Q_DetalhesInterestaduais.fieldByName("BENEF").asString(),
                              shell::TextFile::LineBreaks::ControlsAsBlanks);
                arquivo.write("0000");
                arquivo.newLine();
                continue;
            }
            valores["UF"] = db::Variant(Q_DetalhesInterestaduais.fieldByName("UF").asString());
            reabre(Q_CR18, valores);
            // The count is taken before the lines since it closes the parent line. Three rows give
            // "1" and "0003" followed by three lines; no rows give "0" and "0000" and nothing
            // after them.
            const int q18 = Q_CR18.recordCount();
            arquivo.write(q18 > 0 ? "1" : "0");
            arquivo.write(contagem(q18, "14", "Q18"));
            arquivo.newLine();
            for (Q_CR18.first(); !Q_CR18.eof(); Q_CR18.next()) {
                escreveColunas(arquivo, Q_CR18, 0, 6);
                arquivo.newLine();
            }
        }
    }

    for (Q_Ocorrencias.first(); !Q_Ocorrencias.eof(); Q_Ocorrencias.next()) {
        escreveColunas(arquivo, Q_Ocorrencias, 0, 4);
        // Typed texts: a line break in them must not split the record.
        arquivo.write(shell::AlinhaEsquerda(Q_Ocorrencias.fieldByName("FLEGAL").asString(), 100),
                      shell::TextFile::LineBreaks::ControlsAsBlanks);
        arquivo.write(shell::AlinhaEsquerda(Q_Ocorrencias.fieldByName("OCORRENCIA").asString(), 300),
                      shell::TextFile::LineBreaks::ControlsAsBlanks);
        // FLEGAL and OCORRENCIA took the places of columns 4 and 5, so the remaining four columns
        // start at 6. A column added to the query before these would shift them.
        escreveColunas(arquivo, Q_Ocorrencias, 6, 4);
        arquivo.newLine();
        if (Q_Ocorrencias.fieldByName("RESSARCIMENTO").asInteger() != 1)
            continue;
        // All three keys are replaced together before the reopening. One left out would keep the
        // value of the previous item and bring the wrong lines under this one.
        valores["id_apuracao_icms_item"] = Q_Ocorrencias.fieldByName("ID_APURACAO_ICMS_ITEM").asVariant();
        valores["P_CODIGO_SUBITEM"] = db::Variant(Q_Ocorrencias.fieldByName("CODIGO_SUBITEM").asString());
        valores["PROPRIA_OU_ST"] = db::Variant(Q_Ocorrencias.fieldByName("PROPRIA_OU_ST").asString());
        reabre(Q_Ressarcimento, valores);
        for (Q_Ressarcimento.first(); !Q_Ressarcimento.eof(); Q_Ressarcimento.next()) {
            escreveColunas(arquivo, Q_Ressarcimento, 0, 4);
            arquivo.newLine();
        }
    }

    for (Q_DipamB.first(); !Q_DipamB.eof(); Q_DipamB.next()) {
        const std::string cidade = Q_DipamB.fieldByName("NOME_MUNICIPIO").asString();
        // A row without a city name passes even when its code is null; a named city must have the
        // code. The stop may come after many lines are written, which is harmless to the final
        // path because they went to the partial file.
        if (!cidade.empty() && Q_DipamB.fieldByName("CODIGO_GIA").isNull()) {
            ui::dialogs().messageDlg(QStringLiteral("Código GIA não cadastrado para a cidade (") +
                                         QString::fromStdString(cidade) + QStringLiteral(")."),
                                     ui::MessageKind::Information, ui::MessageButton::Ok);
            ui::abort();
        }
        escreveColunas(arquivo, Q_DipamB, 0, 4);
        arquivo.newLine();
    }

    // These lines close the text. Their number was announced as q31 from QUANTIDADE_REGISTRO and
    // is not counted here.
    for (Q_CR31.first(); !Q_CR31.eof(); Q_CR31.next()) {
        escreveColunas(arquivo, Q_CR31, 0, 2);
        arquivo.newLine();
    }
}

// --- Mato Grosso do Sul -------------------------------------------------------------------

void TF_ExportacaoNovaGIA::escreveMatoGrossoDoSul(shell::TextFile& arquivo)
{
    // Some inputs go in under two names, such as "TipoGia_Codigo" and "tipo", because the queries
    // name the parameter differently. The combos send their whole visible text, so rewording an
    // item changes the value the SQL receives. Months are padded to two digits, years just
    // trimmed.
    const Valores valores{{"codigo_empresa", db::Variant(v_empresa)},
                          {"data_inicial", db::Variant(v_data_inicial)},
                          {"data_final", db::Variant(v_data_final)},
                          {"TipoGia_Codigo", db::Variant(texto(ComboBox_tipo->currentText()))},
                          {"tipo", db::Variant(texto(ComboBox_tipo->currentText()))},
                          {"TipoEntrega", db::Variant(texto(CB_Forma_Entr_Subst->currentText()))},
                          {"Gia_FormaEntrSubstituida", db::Variant(texto(CB_Forma_Entr_Subst->currentText()))},
                          {"Gia_TipoGiaSubstituta", db::Variant(texto(CB_Tipo_GIA_Substituta->currentText()))},
                          {"Gia_TipoGiaSubstituida", db::Variant(texto(CB_Tipo_GIA_Substituida->currentText()))},
                          {"Justif_Codigo", db::Variant(texto(CB_Justif_Codigo->currentText()))},
                          {"Gia_AnoSubstituida", db::Variant(texto(edtAnoSubstituida->text().trimmed()))},
                          {"Gia_MesISubstituida", db::Variant(doisDigitos(*cxSEMesISubstituida))},
                          {"Gia_MesFSubstituida", db::Variant(doisDigitos(*cxSEMesFSubstituida))},
                          {"Gia_AnoMudanca", db::Variant(texto(cxSEAnoMudanca->text().trimmed()))},
                          {"Gia_MesMudanca", db::Variant(doisDigitos(*cxSEMesMudanca))}};
    shell::ConsultaDataBase Q_CabecalhoGia(sql("Q_CabecalhoGia"));
    shell::ConsultaDataBase Q_Operacoes(sql("Q_Operacoes"));
    shell::ConsultaDataBase Q_ApuracaoICMS(sql("Q_ApuracaoICMS"));
    shell::ConsultaDataBase Q_ApuracaoIcmsST(sql("Q_ApuracaoIcmsST"));
    shell::ConsultaDataBase Q_DiferencialAliquota(sql("Q_DiferencialAliquota"));
    shell::ConsultaDataBase Q_ApuracaoOutrosCreditos(sql("Q_ApuracaoOutrosCreditos"));
    // The deductions' type 52 is not written to this file, and its query, which the run would
    // only open, is left out: it would add nothing to the file, and its fields could only stop
    // a run over a value the file does not carry (the deductions are in type 02).
    db::Query* linhas[] = {&Q_Operacoes, &Q_ApuracaoICMS, &Q_ApuracaoIcmsST, &Q_DiferencialAliquota,
                           &Q_ApuracaoOutrosCreditos};
    reabre(Q_CabecalhoGia, valores);
    // None of these queries takes a value from a header row, so one opening serves the whole run.
    // Their order in the array is the order of their lines in the file.
    for (db::Query* consulta : linhas)
        reabre(*consulta, valores);

    for (Q_CabecalhoGia.first(); !Q_CabecalhoGia.eof(); Q_CabecalhoGia.next()) {
        escreveColunas(arquivo, Q_CabecalhoGia, 0, Q_CabecalhoGia.fieldCount());
        arquivo.newLine();
        // The five lists are walked again from their first row for each header row. With one
        // header, three operations and one ICMS row the file has five lines; a second header would
        // repeat the four body lines under itself.
        for (db::Query* consulta : linhas) {
            for (consulta->first(); !consulta->eof(); consulta->next()) {
                // Each body line starts with the first five header columns, then its own columns.
                // Since fieldCount decides how many those are, a column added to the SQL becomes
                // part of the record at once.
                escreveColunas(arquivo, Q_CabecalhoGia, 0, 5);
                escreveColunas(arquivo, *consulta, 0, consulta->fieldCount());
                arquivo.newLine();
            }
        }
    }
}

// --- Mato Grosso ----------------------------------------------------------------------------

void TF_ExportacaoNovaGIA::escreveMatoGrosso(shell::TextFile& arquivo)
{
    // The decimal comma of the cash amounts becomes a point, so "1500,75" is sent as "1500.75";
    // the change is made on the copy that text() returns and the edit keeps its comma.
    // RadioButton1 and RadioButton3 alone decide the two "S"/"N" answers.
    const Valores valores{{"codigo_empresa", db::Variant(v_empresa)},
                          {"data_inicial", db::Variant(v_data_inicial)},
                          {"data_final", db::Variant(v_data_final)},
                          {"tipo", db::Variant(texto(ComboBox_tipo->currentText()))},
                          {"motivo", db::Variant(texto(ComboBox_Motivo->currentText()))},
                          {"periodicidade", db::Variant(texto(ComboBox_Periodicidade->currentText()))},
                          {"TipoContabilista", db::Variant(texto(ComboBox_TipoContabilista->currentText()))},
                          {"CaixaInicio", db::Variant(texto(CurrencyEdit_CaixaInicio->text().replace(',', '.')))},
                          {"CaixaFinal", db::Variant(texto(CurrencyEdit_CaixaFinal->text().replace(',', '.')))},
                          {"FuncionariosInicio", db::Variant(texto(CurrencyEdit_FuncionariosInicio->text()))},
                          {"FuncionariosFinal", db::Variant(texto(CurrencyEdit_FuncionariosFinal->text()))},
                          {"MovimentacaoPeriodo", db::Variant(RadioButton1->isChecked() ? "S" : "N")},
                          {"MovimentacaoExercicio", db::Variant(RadioButton3->isChecked() ? "S" : "N")}};
    shell::ConsultaDataBase Q_GERAL(sql("Q_GERAL"));
    shell::ConsultaDataBase Q_ESTOQUE(sql("Q_ESTOQUE"));
    shell::ConsultaDataBase Q_APURACAO(sql("Q_APURACAO"));
    shell::ConsultaDataBase Q_RECOLHIMENTO(sql("Q_RECOLHIMENTO"));
    shell::ConsultaDataBase Q_ENTRADASSAIDAS(sql("Q_ENTRADASSAIDAS"));
    shell::ConsultaDataBase Q_AnexoI(sql("Q_AnexoI"));
    shell::ConsultaDataBase Q_ANEXOIII_ENTRADA(sql("Q_ANEXOIII_ENTRADA"));
    shell::ConsultaDataBase Q_ANEXOIII_SAIDA(sql("Q_ANEXOIII_SAIDA"));
    shell::ConsultaDataBase Q_ANEXOVI(sql("Q_ANEXOVI"));
    for (db::Query* consulta : {&Q_GERAL, &Q_ESTOQUE, &Q_APURACAO, &Q_RECOLHIMENTO, &Q_ENTRADASSAIDAS, &Q_AnexoI,
                                &Q_ANEXOIII_ENTRADA, &Q_ANEXOIII_SAIDA, &Q_ANEXOVI})
        reabre(*consulta, valores);

    const auto linha = [&arquivo](const std::string& texto) {
        // A control character is not allowed in XML 1.0: a copied name keeps its blank instead.
        arquivo.write(latin1(texto), shell::TextFile::LineBreaks::ControlsAsBlanks);
        arquivo.newLine();
    };
    // Writes each column as a line of its own: two rows of 36 columns give 72 lines. No tags are
    // added here, so the columns must bring their own markup. Columns beyond the given number are
    // not written, so the numbers passed below follow the SQL.
    const auto todas = [&linha](db::Query& consulta, int colunas) {
        for (consulta.first(); !consulta.eof(); consulta.next())
            for (int coluna = 0; coluna < colunas; ++coluna)
                linha(consulta.fields(coluna).asString());
    };
    if (Q_GERAL.isEmpty()) {
        // Without the company's header (postal code, city, fiscal year) the file would have no
        // <GIA> element: nothing is written.
        ui::dialogs().messageDlg(
            QStringLiteral("Cadastro da empresa incompleto para a GIA: verifique o CEP, a cidade e o exercício!"),
            ui::MessageKind::Warning, ui::MessageButton::Ok);
        ui::abort();
    }
    linha("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>");
    linha("<!DOCTYPE GIA SYSTEM \"DTDGia.DTD\">");
    // One row alone supplies the 33 header lines. They open the <GIA> element, which the last line
    // of this method closes.
    Q_GERAL.first();
    for (int coluna = 0; coluna < 33; ++coluna)
        linha(Q_GERAL.isEmpty() ? std::string() : Q_GERAL.fields(coluna).asString());
    todas(Q_ESTOQUE, 36);
    todas(Q_APURACAO, 12);
    // Read without a loop, unlike its neighbours: the 22 columns of a single row are written and
    // further rows would be left out.
    Q_RECOLHIMENTO.first();
    for (int coluna = 0; coluna < 22; ++coluna)
        linha(Q_RECOLHIMENTO.fields(coluna).asString());
    todas(Q_ENTRADASSAIDAS, 10);
    // The annexes depend on the column returned in the header row, not on the radio button
    // directly, so they agree with what the header query delivered.
    if (!Q_GERAL.isEmpty() && Q_GERAL.fieldByName("MOVIMENTACAOEXERCICIO").asString() == "S") {
        linha(" <ANEXO>");
        todas(Q_AnexoI, 6);
        linha(" </ANEXO>");
        linha(" <ANEXOIII>");
        // Entries and exits share one ANEXOIII element but differ in width, nine columns against
        // ten.
        todas(Q_ANEXOIII_ENTRADA, 9);
        todas(Q_ANEXOIII_SAIDA, 10);
        linha(" </ANEXOIII>");
        // No surrounding tags are written for these rows, unlike the two annexes above.
        todas(Q_ANEXOVI, 5);
    }
    linha("</GIA>");
}

}
