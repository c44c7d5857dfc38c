// The run of the Sintegra window: the queries in their order and gates, the scratch list of
// the export notes, the lines of every record with their counts, the inconsistency files and
// the two lines of record 90.

#include "declarations/sintegra/exportacao_sintegra.hpp"

#include "declarations/common/consultas_declaracao.hpp"
#include "declarations/common/transacao_declaracao.hpp"
#include "shell/text/output_file.hpp"
#include "platform/ui/dialog_service.hpp"
#include "shell/clausula_in.hpp"
#include "shell/data_base.hpp"
#include "shell/text/text_file.hpp"
#include "shell/text/text_routines.hpp"
#include "shell/text_replace.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QToolButton>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace declaracoes::sintegra {

namespace {

// Together with a query's name this selects its SQL text, so the names passed below must match the
// resources under this prefix.
constexpr char Prefixo[] = "declarations/sintegra";

// Values of every ":SAIDA" and ":ENTRADA" parameter by the item of "Gerar Arquivos".
constexpr const char* IndicadorSaida[] = {"N", "S", "S"};
// Read at the same index as the array above: item 0 gives SAIDA "N" and ENTRADA "S", item 1 the
// reverse, item 2 "S" for both. GRF mode forces item 0, so its runs are entries only.
constexpr const char* IndicadorEntrada[] = {"S", "N", "S"};

struct Consulta {
    explicit Consulta(const char* nome)
        : query(sqlRecurso(Prefixo, nome))
    {
    }
    shell::ConsultaDataBase query;
};

// The CAMPO01 .. CAMPOnn columns of the current row, in order, as one line.
template <class Linhas>
void escreveLinha(shell::TextFile& arquivo, Linhas& consulta, int colunas)
{
    // Two digits with a leading zero, so column 7 is "CAMPO07" and column 12 "CAMPO12"; the
    // queries must name their columns this way. The function is a template because both streamed
    // cursors and ordinary queries are written through it.
    char nome[16];
    for (int i = 1; i <= colunas; ++i) {
        std::snprintf(nome, sizeof nome, "CAMPO%02d", i);
        escreveCampo(arquivo, consulta, nome);
    }
    arquivo.newLine();
}

// Every row of the query as lines; the number of lines written.
int escreveTodas(shell::TextFile& arquivo, db::Query& consulta, int colunas)
{
    int linhas = 0;
    for (consulta.first(); !consulta.eof(); consulta.next()) {
        escreveLinha(arquivo, consulta, colunas);
        ++linhas;
    }
    return linhas;
}

// The named columns of the current row as one line.
void escreveNomeadas(shell::TextFile& arquivo, db::Query& consulta)
{
    // Takes the columns by position, from the first to the last, so the SELECT list alone decides
    // the layout of the line.
    escreveColunas(arquivo, consulta, 0, consulta.fieldCount());
    arquivo.newLine();
}

int escreveTodasNomeadas(shell::TextFile& arquivo, db::Query& consulta)
{
    int linhas = 0;
    for (consulta.first(); !consulta.eof(); consulta.next()) {
        escreveNomeadas(arquivo, consulta);
        ++linhas;
    }
    return linhas;
}

// The records of the month are read one after the other as they are written, each streamed, so
// that the run holds one row at a time and not the month's items.
class Registros {
public:
    explicit Registros(db::Database& base)
        : m_base(base)
    {
    }

    // The rows of the record's query; `linha` sees each one before the next is read.
    template <class Linha>
    int percorre(const char* nome, const Valores& valores, Linha&& linha)
    {
        // The cursor lives until this method returns and occupies the connection meanwhile. A
        // callback must therefore not run another statement on it; work that needs one has to
        // collect its values and wait, as record 85 does.
        const std::unique_ptr<db::Cursor> cursor = abreFluxo(m_base, sqlRecurso(Prefixo, nome), valores);
        int linhas = 0;
        for (; !cursor->eof(); cursor->next()) {
            linha(*cursor);
            ++linhas;
        }
        return linhas;
    }

    int escreve(shell::TextFile& arquivo, const char* nome, const Valores& valores, int colunas)
    {
        return percorre(nome, valores, [&](db::Cursor& c) { escreveLinha(arquivo, c, colunas); });
    }

private:
    db::Database& m_base;
};

// Answers only whether the SQL finds a row. A condition on a parameter, such as :ENTRADA = 'S',
// counts too: when it is false the answer is "no row", whatever the tables hold.
bool haLinha(const char* sql, const Valores& valores)
{
    shell::ConsultaDataBase teste(sql);
    reabre(teste, valores);
    return !teste.isEmpty();
}

// An empty or partly filled mask, or an impossible date such as 31/02/2024, gives a default
// DateTime instead of an error; executa then sends DATA_BASE as null when its days() is 0.
db::DateTime dataDigitada(const QString& texto)
{
    const QDate data = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    return data.isValid() ? db::DateTime::fromDate(data.year(), data.month(), data.day()) : db::DateTime();
}

}

// Writes the records in a fixed order while counting them in `contagem`, since record 90 at the
// end needs all the counts. Some steps feed later ones: record 74 decides a parameter of 75, and
// record 85 fills the list used for 86. Nothing is put in place until concluiDeclaracao, so an
// exception before it leaves arquivoGerado false.
void TF_ExportacaoSintegra::executa()
{
    // The window can run more than once; without this reset a failed second run would still report
    // the success of the first.
    arquivoGerado = false;
    const bool tipo5475 = CheckBox1->isChecked();
    const bool tipo74 = CheckBox2->isChecked();
    const bool grf = CheckBox3->isChecked();
    // A group with no button checked returns -1, which would index before the arrays; it is
    // treated as item 0.
    const int item = std::max(0, itemTipoArquivo());
    const db::DateTime dataBase = dataDigitada(Edit_Data_Base->text());
    std::map<std::string, int> contagem;

    // Shared by the queries of the run. IDENT_NATUREZA is the button id plus 1, so ids 0 to 2
    // become 1 to 3. REGISTRO_74 starts as "N" and is replaced only in the copy made for record
    // 75.
    Valores valores{{"CODIGO_EMPRESA", db::Variant(v_empresa)},
                    {"DATA_INICIAL", db::Variant(v_data_inicial)},
                    {"DATA_FINAL", db::Variant(v_data_final)},
                    {"SAIDA", db::Variant(IndicadorSaida[item])},
                    {"ENTRADA", db::Variant(IndicadorEntrada[item])},
                    {"UF", db::Variant(Edit1->text().trimmed().toUpper().toStdString())},
                    {"IDENT_NATUREZA", db::Variant(std::max(0, codigoOperacao->checkedId()) + 1)},
                    {"FINALIDADE", db::Variant(ComboBox1->currentIndex() == 0 ? 1 : 2)},
                    {"DATA_BASE", dataBase.days() == 0 ? db::Variant::null() : db::Variant(dataBase)},
                    {"REGISTRO_74", db::Variant("N")}};
    const Valores comGrfDocumentos = [&] {
        Valores v = valores;
        v["REGISTRO_88_GRF"] = db::Variant(grf ? 1 : 0);
        return v;
    }();
    // The opposite flag of comGrfDocumentos. With GRF ticked, records 50, 51, 54 and 75 receive 1
    // and the queries given semGrf receive 0; unticked, the values swap. Passing the wrong set to
    // a record would invert its GRF condition.
    Valores semGrf = valores;
    semGrf["REGISTRO_88_GRF"] = db::Variant(grf ? 0 : 1);

    shell::OutputFile saida(v_arquivo.trimmed().toStdString());
    shell::TextFile& arquivo = saida.file();
    // The inconsistency files of this run, put in place with the declaration (the record-54
    // file only when its record is written).
    const std::string pasta = diretorioSaida();
    // Stays null when records 54 and 75 are not requested; that null is passed on to
    // concluiDeclaracao at the end.
    std::unique_ptr<shell::OutputFile> inconsistencias54;
    if (tipo5475)
        inconsistencias54 = std::make_unique<shell::OutputFile>(pasta + ArquivoInconsistencia54);
    shell::OutputFile inconsistencias71(pasta + ArquivoInconsistencia71);
    // Covers both reports and decides whether the button appears. Whether a single report is kept
    // depends on the `alguma` flag of its own record.
    bool haInconsistencia = false;
    auto inconsistencia = [&](shell::OutputFile& destino, const std::string& linha) {
        destino.file().writeLine(linha);
        haInconsistencia = true;
    };

    // Declared after the output files, so when an exception unwinds the run the transaction is
    // destroyed before they are.
    TransacaoDeclaracao transacao("Sintegra");
    Registros registros(transacao.database());
    contagem["10"] = registros.escreve(arquivo, "Q_Registro10", valores, 12);
    contagem["11"] = registros.escreve(arquivo, "Q_Registro11", valores, 8);
    contagem["50"] = registros.escreve(arquivo, "Q_Registro50", comGrfDocumentos, 17);
    contagem["51"] = registros.escreve(arquivo, "Q_Registro51", comGrfDocumentos, 14);
    contagem["53"] = registros.escreve(arquivo, "Q_Registro53", semGrf, 15);
    if (tipo5475) {
        bool alguma = false;
        contagem["54"] = registros.percorre("Q_Registro54", comGrfDocumentos, [&](db::Cursor& q) {
            // The line is written and counted before the check, so an item with CAMPO06 "0000" is
            // reported as well as exported, not left out.
            escreveLinha(arquivo, q, 16);
            if (q.fieldByName("CAMPO06").asString() == "0000") {
                alguma = true;
                inconsistencia(*inconsistencias54,
                               "REGISTRO: " + q.fieldByName("CAMPO01").asString() + " ORIGEM: " +
                                   q.fieldByName("ORIGEM").asString() + " NOTA: " + q.fieldByName("CAMPO05").asString() +
                                   " SERIE: " + q.fieldByName("CAMPO04").asString() + " NATUREZA OPERAÇÃO: " +
                                   q.fieldByName("CAMPO06").asString() + " SITUAÇÃO TRIBUTÁRIA: " +
                                   q.fieldByName("CAMPO07").asString());
            }
        });
        if (!alguma)
            inconsistencias54->withdraw();
    }
    contagem["61"] = registros.escreve(arquivo, "Q_Registro61", semGrf, 16);
    contagem["70"] = registros.escreve(arquivo, "Q_Registro70", semGrf, 17);
    {
        bool alguma = false;
        // As with record 54, the line goes out first. A null SEQUENCIAL_NOTA marks a row without
        // an invoice behind it, which adds a line to the report.
        contagem["71"] = registros.percorre("Q_Registro71", semGrf, [&](db::Cursor& q) {
            escreveLinha(arquivo, q, 18);
            if (q.fieldByName("SEQUENCIAL_NOTA").isNull()) {
                alguma = true;
                inconsistencia(inconsistencias71, "CTRC SEM NOTA FISCAL(" + q.fieldByName("TIPO_MOV").asString() +
                                                      ") QUE ACOBERTA A CARGA TRANSPORTADA NÚMERO CTRC: " +
                                                      q.fieldByName("CAMPO09").asString());
            }
        });
        if (!alguma)
            inconsistencias71.withdraw();
    }
    // Becomes "S" only when record 74 wrote at least one line: ticking the box for a period
    // without rows still leaves "N". Record 75 receives this value, so 74 has to be written before
    // it.
    std::string temRegistro74 = "N";
    if (tipo74) {
        contagem["74"] = registros.escreve(arquivo, "Q_Registro74", valores, 10);
        temRegistro74 = contagem["74"] > 0 ? "S" : "N";
    }
    if (tipo5475) {
        Valores v = comGrfDocumentos;
        v["REGISTRO_74"] = db::Variant(temRegistro74);
        contagem["75"] = registros.percorre("Q_Registro75", v, [&](db::Cursor& q) {
            for (const char* campo : {"CAMPO01", "CAMPO02", "CAMPO03", "CAMPO04", "CAMPO05"})
                escreveCampo(arquivo, q, campo);
            // The description is joined into one line first, because a break inside it would split
            // the record. For example, a 20-character text is aligned left in a field of 53. If
            // nothing remains after joining, the query's own CAMPO06_1 is written in its place, so
            // the following columns still have a field before them.
            const std::string descricao = shell::JuntaLinhas(q.fieldByName("CAMPO06").asString());
            if (!descricao.empty())
                arquivo.write(shell::AlinhaEsquerda(descricao, 53), shell::TextFile::LineBreaks::ControlsAsBlanks);
            else
                escreveCampo(arquivo, q, "CAMPO06_1");
            for (const char* campo : {"CAMPO07", "CAMPO08", "CAMPO09", "CAMPO10", "CAMPO11"})
                escreveCampo(arquivo, q, campo);
            arquivo.newLine();
        });
    }
    contagem["76"] = registros.escreve(arquivo, "Q_Registro76", semGrf, 18);
    contagem["77"] = registros.escreve(arquivo, "Q_Registro77", semGrf, 17);
    // The export notes whose nature is not "1" link records 85 and 86; the list is this
    // connection's own, so no other run shares it. It is filled once record 85's rows are read,
    // the connection being theirs until then.
    std::vector<std::string> exportacoes;
    contagem["85"] = registros.percorre("Q_Registro85", semGrf, [&](db::Cursor& q) {
        escreveLinha(arquivo, q, 17);
        // The note is identified by CAMPO13. Rows with nature "1" are written and counted like the
        // others but do not enter the list.
        if (q.fieldByName("CAMPO04").asString() != "1")
            exportacoes.push_back(q.fieldByName("CAMPO13").asString());
    });
    // Cleared even when there is nothing to add; otherwise notes left by an earlier run on this
    // connection would still be in list 3 when record 86 is read.
    shell::LimpaClausulaIn(3);
    for (const std::string& nota : exportacoes)
        shell::GravaClausulaIn(3, db::Variant(nota));
    contagem["86"] = registros.escreve(arquivo, "Q_Registro86", semGrf, 16);

    // One running total for all the variants of record 88, from the state block and the GRF block
    // alike, because record 90 takes a single count for the type.
    int registros88 = 0;
    if (v_uf_empresa == QLatin1String("MS")) {
        registros88 += registros.escreve(arquivo, "Q_Registro8801", semGrf, 13);
        registros88 += registros.escreve(arquivo, "Q_Registro8802", semGrf, 13);
        registros88 += registros.escreve(arquivo, "Q_Registro88ST", semGrf, 16);
        // Q_SME is tried only when the period has no entry note. With "Saída" chosen ENTRADA is
        // "N", so this test finds nothing and the query is tried even if entry notes exist.
        if (!haLinha("SELECT 1 FROM telva_fis.v_nota_entrada_icms v"
                     " WHERE v.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(:CODIGO_EMPRESA))"
                     "   AND v.data_saida_entrada BETWEEN :DATA_INICIAL AND :DATA_FINAL AND :ENTRADA = 'S' LIMIT 1",
                     valores)) {
            Consulta sme("Q_SME");
            reabre(sme.query, valores);
            if (!sme.query.isEmpty()) {
                escreveLinha(arquivo, sme.query, 6);
                ++registros88;
            }
        }
        // The same rule for issued notes, looked up in two sources: a row in either one is enough
        // to skip Q_SMS. The LIMIT applies to the whole union, not to its second half.
        if (!haLinha("SELECT 1 FROM telva_mat.nota_saida n"
                     " WHERE n.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(:CODIGO_EMPRESA))"
                     "   AND n.data_emissao BETWEEN :DATA_INICIAL AND :DATA_FINAL AND :SAIDA = 'S'"
                     " UNION ALL SELECT 1 FROM telva_fis.v_nota_saida_icms v"
                     " WHERE v.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(:CODIGO_EMPRESA))"
                     "   AND v.data_emissao BETWEEN :DATA_INICIAL AND :DATA_FINAL AND :SAIDA = 'S' LIMIT 1",
                     valores)) {
            Consulta sms("Q_SMS");
            reabre(sms.query, valores);
            if (!sms.query.isEmpty()) {
                escreveLinha(arquivo, sms.query, 6);
                ++registros88;
            }
        }
        Consulta ec("Q_Registro88EC");
        reabre(ec.query, valores);
        registros88 += escreveTodas(arquivo, ec.query, 8);
        // Unlike Q_Registro88EC just above, which writes all its rows, this one contributes its
        // first row at most.
        Consulta sf("Q_Registro88SF");
        reabre(sf.query, valores);
        sf.query.first();
        if (!sf.query.isEmpty()) {
            escreveLinha(arquivo, sf.query, 8);
            ++registros88;
        }
    }
    if (grf) {
        // Every GRF line adds to the count of record 88, after those of the block above.
        Consulta c("Q_Registro88C_GRF");
        reabre(c.query, valores);
        // The C rows decide the branch: with at least one, C is followed by all rows of D, E and
        // T, in that order; with none, the first row of M is written instead, if there is one. The
        // two forms never appear in the same file.
        if (!c.query.isEmpty()) {
            registros88 += escreveTodasNomeadas(arquivo, c.query);
            c.query.close();
            for (const char* nome : {"Q_Registro88D_GRF", "Q_Registro88E_GRF", "Q_Registro88T_GRF"}) {
                Consulta q(nome);
                reabre(q.query, valores);
                registros88 += escreveTodasNomeadas(arquivo, q.query);
                q.query.close();
            }
        } else {
            Consulta m("Q_Registro88M_GRF");
            reabre(m.query, valores);
            m.query.first();
            if (!m.query.isEmpty()) {
                escreveNomeadas(arquivo, m.query);
                ++registros88;
            }
            m.query.close();
        }
    }
    contagem["88"] = registros88;

    // Opened last because its parameters are the finished counts; a line written after this point
    // would not be included in them.
    Consulta r90("Q_Registro90");
    Valores contagens = valores;
    // Reading a missing key of the map creates it with 0, so a type that was not written is sent
    // as 0: "74" when its box is clear, and "60", which no step above fills. Each count goes under
    // its type, for example CAMPO54.
    for (const char* tipo : {"10", "11", "50", "51", "53", "54", "60", "61", "70", "71", "74", "75", "76", "77", "85",
                             "86", "88"})
        contagens[std::string("CAMPO") + tipo] = db::Variant(contagem[tipo]);
    reabre(r90.query, contagens);
    r90.query.first();
    db::Query& q = r90.query;
    char nome[16];
    // One row of the query supplies both lines: this one takes columns 1 to 21, the next repeats 1
    // to 3 and continues with 22 to 35. Columns added to the query need these ranges changed with
    // them.
    for (int i = 1; i <= 21; ++i) {
        std::snprintf(nome, sizeof nome, "CAMPO%02d", i);
        escreveCampo(arquivo, q, nome);
    }
    arquivo.write("     2");
    arquivo.newLine();
    for (int i : {1, 2, 3}) {
        std::snprintf(nome, sizeof nome, "CAMPO%02d", i);
        escreveCampo(arquivo, q, nome);
    }
    for (int i = 22; i <= 35; ++i) {
        std::snprintf(nome, sizeof nome, "CAMPO%02d", i);
        escreveCampo(arquivo, q, nome);
    }
    // The last line of the file has no line end.
    arquivo.write("                         2");

    // The commit is passed in as a function so that it happens together with putting the files in
    // place and saving the stamp. If this call throws, the lines below are skipped: no success
    // flag, no button and no end message.
    concluiDeclaracao({&saida, inconsistencias54.get(), &inconsistencias71}, carimbo, [&] { transacao.conclui(); });
    arquivoGerado = true;
    // Shown only now because the button opens the reports under their final names, which they have
    // once the step above has finished.
    if (haInconsistencia)
        b_Inconsistencia->setVisible(true);
    ui::dialogs().messageDlg(QStringLiteral("Processamento Concluído!"), ui::MessageKind::Information,
                             ui::MessageButton::Ok);
}

}
