// The run of the Sintegra window: the queries in their order and gates, the scratch list of
// the export notes, the lines of every record with their counts, the inconsistency files and
// the two lines of record 90.

#include "declarations/sintegra/exportacao_sintegra.hpp"

#include "declarations/common/consultas_declaracao.hpp"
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

namespace declaracoes::sintegra {

namespace {

constexpr char Prefixo[] = "declarations/sintegra";

// Values of every ":SAIDA" and ":ENTRADA" parameter by the item of "Gerar Arquivos".
constexpr const char* IndicadorSaida[] = {"N", "S", "S"};
constexpr const char* IndicadorEntrada[] = {"S", "N", "S"};

struct Consulta {
    explicit Consulta(const char* nome)
        : query(sqlRecurso(Prefixo, nome))
    {
    }
    shell::ConsultaDataBase query;
};

// The CAMPO01 .. CAMPOnn columns of the current row, in order, as one line.
void escreveLinha(shell::TextFile& arquivo, db::Query& consulta, int colunas)
{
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

bool haLinha(const char* sql, const Valores& valores)
{
    shell::ConsultaDataBase teste(sql);
    reabre(teste, valores);
    return !teste.isEmpty();
}

db::DateTime dataDigitada(const QString& texto)
{
    const QDate data = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    return data.isValid() ? db::DateTime::fromDate(data.year(), data.month(), data.day()) : db::DateTime();
}

}

void TF_ExportacaoSintegra::executa()
{
    arquivoGerado = false;
    const bool tipo5475 = CheckBox1->isChecked();
    const bool tipo74 = CheckBox2->isChecked();
    const bool grf = CheckBox3->isChecked();
    const int item = std::max(0, itemTipoArquivo());
    const db::DateTime dataBase = dataDigitada(Edit_Data_Base->text());
    std::map<std::string, int> contagem;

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
    Valores semGrf = valores;
    semGrf["REGISTRO_88_GRF"] = db::Variant(grf ? 0 : 1);

    shell::OutputFile saida(v_arquivo.trimmed().toStdString());
    shell::TextFile& arquivo = saida.file();
    // The inconsistency files of this run, put in place with the declaration (the record-54
    // file only when its record is written).
    const std::string pasta = diretorioSaida();
    std::unique_ptr<shell::OutputFile> inconsistencias54;
    if (tipo5475)
        inconsistencias54 = std::make_unique<shell::OutputFile>(pasta + ArquivoInconsistencia54);
    shell::OutputFile inconsistencias71(pasta + ArquivoInconsistencia71);
    bool haInconsistencia = false;
    auto inconsistencia = [&](shell::OutputFile& destino, const std::string& linha) {
        destino.file().writeLine(linha);
        haInconsistencia = true;
    };

    Consulta r10("Q_Registro10"), r11("Q_Registro11"), r50("Q_Registro50"), r51("Q_Registro51"), r53("Q_Registro53"),
        r54("Q_Registro54"), r61("Q_Registro61"), r70("Q_Registro70"), r71("Q_Registro71"), r74("Q_Registro74"),
        r75("Q_Registro75"), r76("Q_Registro76"), r77("Q_Registro77"), r85("Q_Registro85"), r86("Q_Registro86"),
        r8801("Q_Registro8801"), r8802("Q_Registro8802"), r88st("Q_Registro88ST");
    reabre(r10.query, valores);
    reabre(r11.query, valores);
    reabre(r50.query, comGrfDocumentos);
    reabre(r51.query, comGrfDocumentos);
    reabre(r53.query, semGrf);
    if (tipo5475)
        reabre(r54.query, comGrfDocumentos);
    reabre(r61.query, semGrf);
    reabre(r70.query, semGrf);
    reabre(r71.query, semGrf);
    std::string temRegistro74 = "N";
    if (tipo74) {
        reabre(r74.query, valores);
        temRegistro74 = r74.query.isEmpty() ? "N" : "S";
    }
    if (tipo5475) {
        Valores v = comGrfDocumentos;
        v["REGISTRO_74"] = db::Variant(temRegistro74);
        reabre(r75.query, v);
    }
    reabre(r76.query, semGrf);
    reabre(r77.query, semGrf);
    reabre(r85.query, semGrf);
    // The export notes whose nature is not "1" link records 85 and 86; the list is this
    // connection's own, so no other run shares it.
    shell::LimpaClausulaIn(3);
    for (r85.query.first(); !r85.query.eof(); r85.query.next())
        if (r85.query.fieldByName("CAMPO04").asString() != "1")
            shell::GravaClausulaIn(3, db::Variant(r85.query.fieldByName("CAMPO13").asString()));
    reabre(r86.query, semGrf);
    reabre(r8801.query, semGrf);
    reabre(r8802.query, semGrf);
    reabre(r88st.query, semGrf);

    contagem["10"] = escreveTodas(arquivo, r10.query, 12);
    contagem["11"] = escreveTodas(arquivo, r11.query, 8);
    contagem["50"] = escreveTodas(arquivo, r50.query, 17);
    contagem["51"] = escreveTodas(arquivo, r51.query, 14);
    contagem["53"] = escreveTodas(arquivo, r53.query, 15);
    if (tipo5475) {
        bool alguma = false;
        for (r54.query.first(); !r54.query.eof(); r54.query.next()) {
            escreveLinha(arquivo, r54.query, 16);
            ++contagem["54"];
            db::Query& q = r54.query;
            if (q.fieldByName("CAMPO06").asString() == "0000") {
                alguma = true;
                inconsistencia(*inconsistencias54,
                               "REGISTRO: " + q.fieldByName("CAMPO01").asString() + " ORIGEM: " +
                                   q.fieldByName("ORIGEM").asString() + " NOTA: " + q.fieldByName("CAMPO05").asString() +
                                   " SERIE: " + q.fieldByName("CAMPO04").asString() + " NATUREZA OPERAÇÃO: " +
                                   q.fieldByName("CAMPO06").asString() + " SITUAÇÃO TRIBUTÁRIA: " +
                                   q.fieldByName("CAMPO07").asString());
            }
        }
        if (!alguma)
            inconsistencias54->withdraw();
    }
    contagem["61"] = escreveTodas(arquivo, r61.query, 16);
    contagem["70"] = escreveTodas(arquivo, r70.query, 17);
    {
        bool alguma = false;
        for (r71.query.first(); !r71.query.eof(); r71.query.next()) {
            escreveLinha(arquivo, r71.query, 18);
            ++contagem["71"];
            if (r71.query.fieldByName("SEQUENCIAL_NOTA").isNull()) {
                alguma = true;
                inconsistencia(inconsistencias71, "CTRC SEM NOTA FISCAL(" + r71.query.fieldByName("TIPO_MOV").asString() +
                                                      ") QUE ACOBERTA A CARGA TRANSPORTADA NÚMERO CTRC: " +
                                                      r71.query.fieldByName("CAMPO09").asString());
            }
        }
        if (!alguma)
            inconsistencias71.withdraw();
    }
    if (tipo74)
        contagem["74"] = escreveTodas(arquivo, r74.query, 10);
    if (tipo5475) {
        for (r75.query.first(); !r75.query.eof(); r75.query.next()) {
            db::Query& q = r75.query;
            for (const char* campo : {"CAMPO01", "CAMPO02", "CAMPO03", "CAMPO04", "CAMPO05"})
                escreveCampo(arquivo, q, campo);
            const std::string descricao = shell::JuntaLinhas(q.fieldByName("CAMPO06").asString());
            if (!descricao.empty())
                arquivo.write(shell::AlinhaEsquerda(descricao, 53), shell::TextFile::LineBreaks::ControlsAsBlanks);
            else
                escreveCampo(arquivo, q, "CAMPO06_1");
            for (const char* campo : {"CAMPO07", "CAMPO08", "CAMPO09", "CAMPO10", "CAMPO11"})
                escreveCampo(arquivo, q, campo);
            arquivo.newLine();
            ++contagem["75"];
        }
    }
    contagem["76"] = escreveTodas(arquivo, r76.query, 18);
    contagem["77"] = escreveTodas(arquivo, r77.query, 17);
    contagem["85"] = escreveTodas(arquivo, r85.query, 17);
    contagem["86"] = escreveTodas(arquivo, r86.query, 16);

    int registros88 = 0;
    if (v_uf_empresa == QLatin1String("MS")) {
        registros88 += escreveTodas(arquivo, r8801.query, 13);
        registros88 += escreveTodas(arquivo, r8802.query, 13);
        registros88 += escreveTodas(arquivo, r88st.query, 16);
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

    Consulta r90("Q_Registro90");
    Valores contagens = valores;
    for (const char* tipo : {"10", "11", "50", "51", "53", "54", "60", "61", "70", "71", "74", "75", "76", "77", "85",
                             "86", "88"})
        contagens[std::string("CAMPO") + tipo] = db::Variant(contagem[tipo]);
    reabre(r90.query, contagens);
    r90.query.first();
    db::Query& q = r90.query;
    char nome[16];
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

    concluiDeclaracao({&saida, inconsistencias54.get(), &inconsistencias71}, carimbo);
    arquivoGerado = true;
    if (haInconsistencia)
        b_Inconsistencia->setVisible(true);
    ui::dialogs().messageDlg(QStringLiteral("Processamento Concluído!"), ui::MessageKind::Information,
                             ui::MessageButton::Ok);
}

}
