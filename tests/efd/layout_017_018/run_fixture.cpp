/*
 * Fills in the database rows that a layout 018 run reads, starts the writer and checks the file it
 * leaves. The constructor adds the place and the accountant; abre() completes the remaining
 * records and then opens the window, and gera() goes through abre(), the writer and the check. For
 * layout 017 geraLeiaute() builds a window of its own but shares the completion, the output path
 * and the check. A test must change its rows, and set apuracaoDoTeste or apuracaoDivergente,
 * before it calls any of these, because the completion works from what is stored at that moment.
 */
#include "tests/efd/layout_017_018/run_fixture.hpp"

#include "tests/efd/engine/efd_register_rules.hpp"
#include "tests/efd/engine/efd_settlement.hpp"
#include "tests/efd/engine/valid_identifiers.hpp"

#include "efd/layout_017_018/exportacao_efd312.hpp"
#include "efd/layout_017_018/exportacao_efd316_controles.hpp"
#include "efd/layout_017_018/layout_018_run.hpp"
#include "platform/db/query.hpp"
#include "settlement/apuracao_periodo.hpp"
#include "shell/datamodule_library.hpp"

#include <filesystem>
#include <sstream>

namespace efdtest {

// The rows go in from the state to the city, to the postal code and last to the company, since
// each refers to the one before it: city 9001 names MS, postal code 79002000 names city 9001, and
// company 1 names that postal code. An MS row that is already there stays as it is.
Run018::Run018()
{
    exec("INSERT INTO telva_mat.estado (uf, nome, codigo_ibge) VALUES ('MS', 'MATO GROSSO DO SUL', 50)"
         " ON CONFLICT DO NOTHING");
    exec("INSERT INTO telva_fin.cidade (id_cidade, nome, uf, codigo_municipio_ibge)"
         " VALUES (9001, 'CAMPO GRANDE', 'MS', 5002704)");
    exec("INSERT INTO telva_fin.cep (cep, id_cidade, uf) VALUES ('79002000', 9001, 'MS')");
    exec("UPDATE telva_fis.empresa SET cep = '79002000', inscricao_municipal = '12345' WHERE codigo_empresa = 1");
    // The name holds two blanks on purpose: register 0100 is expected to carry it with one.
    exec("UPDATE telva_fis.apuracao_icms SET nome_contador = 'JOSE  CONTADOR', cpf_contador = 12345678909,"
         " crc_contador = 'MS-001234/O' WHERE id_apuracao_icms = 10");
}

efd::TF_ExportacaoEFD316& Run018::abre(const db::Variant& conta)
{
    // The completion has to come first, so that the window opens over finished rows. The base
    // method is then called by its qualified name, as a plain abre() would call this one again.
    completaCadastros();
    return JanelaEFD316::abre(conta);
}

void Run018::completaCadastros()
{
    // NULLIF(trim(x), '') turns a blank text into null, so COALESCE puts the default in for a null
    // and for a text of blanks alike; any other value is kept, without its outer blanks. A missing
    // fantasy name takes the first 60 characters of the company name. The same pattern fills the
    // participants and the agencies below.
    exec("UPDATE telva_fis.empresa SET nome_fantasia = COALESCE(NULLIF(trim(nome_fantasia), ''), substr(razao_social, 1, 60)),"
         " endereco = COALESCE(NULLIF(trim(endereco), ''), 'RUA DAS FLORES'), numero = COALESCE(NULLIF(trim(numero), ''), '10'),"
         " bairro = COALESCE(NULLIF(trim(bairro), ''), 'CENTRO')");
    exec("UPDATE telva_ven.entidade SET endereco = COALESCE(NULLIF(trim(endereco), ''), 'RUA PRINCIPAL'),"
         " numero = COALESCE(NULLIF(trim(numero), ''), '1'), bairro = COALESCE(NULLIF(trim(bairro), ''), 'CENTRO')");
    exec("UPDATE telva_fin.agencia SET endereco = COALESCE(NULLIF(trim(endereco), ''), 'AVENIDA DOS BANCOS'),"
         " numero = COALESCE(NULLIF(trim(numero), ''), '100'), bairro = COALESCE(NULLIF(trim(bairro), ''), 'CENTRO')");
    // The CPF is stored as a number, which loses its leading zeros; padding restores them, so
    // 1234567890 becomes 01234567890.
    const std::string contador = "lpad(CAST(a.cpf_contador AS varchar), 11, '0')";
    // The entity's number is reduced to its digits, so that 123.456.789-09 and 12345678909 are the
    // same accountant.
    const std::string doContador = "regexp_replace(COALESCE(e.cpf_cnpj, ''), '[^0-9]', '', 'g') = " + contador;
    exec("UPDATE telva_ven.entidade e SET e_mail = 'contador@escritorio.com.br' FROM telva_fis.apuracao_icms a"
         " WHERE " + doContador + " AND NULLIF(trim(e.e_mail), '') IS NULL");
    // Runs after the e-mail update, which serves the accountants that already have an entity; this
    // one adds an entity, with its e-mail, for a CPF that has none. Both sides are compared as
    // numbers here, so leading zeros make no difference.
    exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, e_mail)"
         " SELECT DISTINCT ON (a.cpf_contador) 99001, 99001, COALESCE(NULLIF(trim(a.nome_contador), ''), 'CONTADOR'), 'F', "
         + contador + ", 'contador@escritorio.com.br' FROM telva_fis.apuracao_icms a WHERE a.cpf_contador IS NOT NULL"
         " AND NOT EXISTS (SELECT 1 FROM telva_ven.entidade e WHERE CAST(NULLIF(regexp_replace(COALESCE(e.cpf_cnpj, ''),"
         " '[^0-9]', '', 'g'), '') AS numeric) = a.cpf_contador) ON CONFLICT DO NOTHING");
    // Every state with its IBGE code, as the table of states holds them.
    for (const auto& [codigo, uf] : rules::stateCodes())
        exec("INSERT INTO telva_mat.estado (uf, nome, codigo_ibge) VALUES ('" + uf + "', '" + uf + "', " + codigo
             + ") ON CONFLICT DO NOTHING");
    // An item the company sold names the product the sales module sold it as: its material's.
    exec("UPDATE telva_nfe.item_nota i SET codigo_produto = m.codigo_produto FROM telva_nfe.nota_fiscal n,"
         " telva_mat.material m WHERE n.id_nota_fiscal = i.id_nota_fiscal AND n.tipo_documento = 1"
         " AND NULLIF(trim(i.codigo_produto), '') IS NULL AND m.codigo_material = i.codigo_material"
         " AND m.codigo_produto IS NOT NULL");
    // The count is "1" only where settlement 10 exists and all five totals are exactly zero. A
    // total other than zero, or a null one, makes it "0", and the settlement stays as the test
    // stored it.
    if (!apuracaoDoTeste
        && testsupport::scalar(host, "SELECT count(*) FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = 10"
                                     " AND valor_saida = 0 AND valor_entrada = 0 AND saldo_devedor = 0"
                                     " AND imposto_recolher = 0 AND saldo_credor_transportar = 0") == "1")
    {
        // The Fundersul entries the closing books from the documents, as its own routine books them.
        db::Database& base = shell::DataModule_Library->Database1;
        db::Query row(base);
        row.setSql("SELECT * FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = 10");
        row.open();
        // Books the entries before storeOwnSettlement() below, so that they are there when the
        // totals are stored.
        settlement::apuracao::calculaFundersul(base, settlement::apuracao::LinhaApuracao::de(row));
        // The Cat 66 adjustments of the documents that the settlement took, by their effect; and
        // the IPI row the same closing writes.
        const std::string cat66 = "(SELECT COALESCE(sum(valor_icms), 0) FROM telva_nfe.nota_fiscal_ajuste"
                                  " WHERE id_apuracao_icms = 10 AND substr(trim(cod_ajuste), 4, 1) IN ('0', '3', '4',"
                                  " '5', '6', '7', '8') AND substr(trim(cod_ajuste), 3, 1) IN ";
        // The fragment cat66 ends in an open IN, and each use adds its list and the bracket that
        // closes the subquery. The fourth character of the code decides whether an adjustment
        // counts at all, the third on which side: MS050002 has '5' fourth and '0' third, so it
        // would count among the credits. The IPI row is asked for only where none is stored.
        storeOwnSettlement(host, OwnSettlement{
            .documentDebits = cat66 + "('3', '4', '5'))",
            .documentCredits = cat66 + "('0', '1', '2'))",
            .ipi = testsupport::scalar(host, "SELECT count(*) FROM telva_fis.apuracao_ipi WHERE id_apuracao_ipi = 10")
                   == "0"});
    }
    // The keys: rebuilt from the document where the stored one fails its check digit.
    const std::string notas = testsupport::scalar(host,
        "SELECT string_agg(CAST(id_nota_fiscal AS varchar), ',') FROM telva_nfe.nota_fiscal"
        " WHERE trim(modelo) IN ('55', '57', '65', '66', '67') AND NULLIF(trim(chave_acesso), '') IS NOT NULL"
        " AND trim(serie) ~ '^[0-9]+$'");
    std::istringstream ids(notas);
    for (std::string id; std::getline(ids, id, ',');) {
        const std::string chave = testsupport::scalar(host, "SELECT chave_acesso FROM telva_nfe.nota_fiscal"
                                                            " WHERE id_nota_fiscal = " + id);
        // The length is tested first, so the check digit and the state prefix are only read from a
        // text of 44 characters. The prefix must be a known state code, such as 50 for MS; a key
        // that passes all three tests is kept.
        if (chave.size() != 44 || !rules::validKeyDigit(chave) || !rules::stateCodes().count(chave.substr(0, 2)))
            storeAccessKey(host, std::stoll(id));
    }
    // Each CT-e becomes one text with '|' between its values and ',' between the rows, for example
    // 7|50|2401|11222333000181|1|123|key. The loops below take it apart again by the same two
    // characters, so the order of the values here fixes the indexes used there.
    const std::string ctes = testsupport::scalar(host,
        "SELECT string_agg(concat_ws('|', c.id_cte, s.codigo_ibge, to_char(c.data_emissao, 'YYMM'),"
        " regexp_replace(m.cnpj, '[^0-9]', '', 'g'), trim(c.serie), c.numero, c.chave_acesso), ',')"
        " FROM telva_fis.cte c JOIN telva_fis.empresa m ON m.codigo_empresa = c.codigo_empresa"
        " JOIN telva_mat.estado s ON s.uf = m.uf WHERE NULLIF(trim(c.chave_acesso), '') IS NOT NULL");
    std::istringstream linhas(ctes);
    for (std::string linha; std::getline(linhas, linha, ',');) {
        std::vector<std::string> c;
        std::istringstream campos(linha);
        for (std::string campo; std::getline(campos, campo, '|');)
            c.push_back(campo);
        if (c.size() == 7 && c[6].size() == 44 && rules::validKeyDigit(c[6]) && rules::stateCodes().count(c[6].substr(0, 2)))
            continue;
        // The new key is made from the state code, year and month, CNPJ, model 57, series and
        // number, which are values 1 to 5 of the line around the fixed model. at() throws if a
        // value is absent instead of reading past the end.
        exec("UPDATE telva_fis.cte SET chave_acesso = '" + accessKey(c.at(1), c.at(2), c.at(3), "57", c.at(4), c.at(5))
             + "' WHERE id_cte = " + c.at(0));
    }
}

void Run018::parametrosFundersul()
{
    // The history row comes first because the parameter row refers to it by its id, 9. Both carry
    // the same adjustment code.
    exec("INSERT INTO telva_fis.historico_icms (id_historico_icms, descricao, tipo, estorno, extra_apuracao,"
         " efd_gia, codigo_ajuste) VALUES (9, 'FUNDERSUL', 'D', 0, 1, 1, 'MS050002')");
    exec("INSERT INTO telva_fis.parametro_livros (codigo_empresa, id_historico_fundersul, codigo_ajuste_fundersul)"
         " VALUES (1, 9, 'MS050002')");
}

// The purpose is the index in the radio group: 0 is written to 0000 as "0" and 1 as "1". An
// exception from the writer leaves this method before the check, so a test of a failing run can
// expect it around gera() itself.
void Run018::gera(int finalidade)
{
    efd::TF_ExportacaoEFD316& window = abre();
    window.cxRadioGroup1->setItemIndex(finalidade);
    efd::layout018::executa(window);
    // Every file a run completes keeps its frame and the rules between its registers.
    if (std::filesystem::exists(caminho()) && std::filesystem::file_size(caminho()) > 0)
        expectFileFollowsTheCheck();
}

// Any value other than "018" takes the layout 017 path. That window is local and gone on return,
// so a test can only look at the file.
void Run018::geraLeiaute(const std::string& leiaute)
{
    if (leiaute == "018") {
        gera();
        return;
    }
    // This path does not go through abre(), so the completion is called here.
    completaCadastros();
    // Company, settlement, period and path are given directly; the path is the one caminho()
    // returns, so linhas() and the check read the file of either layout.
    efd::TF_ExportacaoEFD312 janela017(nullptr, Empresa, Apuracao, 1, data(1, 1, 2024), data(31, 1, 2024), arquivo,
                                       db::Variant::null());
    // Set before the window is shown; an empty date stands for no block K validity.
    janela017.DataVigenciaBlocoK = [] { return db::DateTime(); };
    janela017.show();
    processa();
    janela017.executaGeracao();
    expectFileFollowsTheCheck();
}

std::string Run018::chaveDe(int nota)
{
    return testsupport::scalar(host, "SELECT chave_acesso FROM telva_nfe.nota_fiscal WHERE id_nota_fiscal = "
                                         + std::to_string(nota));
}

std::string Run018::chaveDoCte(int cte)
{
    return testsupport::scalar(host, "SELECT chave_acesso FROM telva_fis.cte WHERE id_cte = " + std::to_string(cte));
}

EfdLine Run018::linha(const std::string& code) const
{
    return onlyLine(linhas(), code);
}

// Walks the file once with a flag that tells whether the current line belongs to the wanted
// invoice. With documents 5 and 6 in the file, asking for "5" gives its C100 and the lines after
// it, and the C100 of 6 ends the run. An unknown number gives an empty list.
std::vector<EfdLine> Run018::daNota(const std::string& documento) const
{
    std::vector<EfdLine> nota;
    bool dentro = false;
    for (const EfdLine& line : linhas()) {
        // Each C100 sets the flag anew. Codes compare as text, so C170 and C190 leave it alone,
        // while C300 and above, or another block's letter, clear it.
        if (line.code() == "C100")
            dentro = line.field(8) == documento;
        else if (line.code()[0] != 'C' || line.code() >= "C300")
            dentro = false;
        if (dentro)
            nota.push_back(line);
    }
    return nota;
}

void Run018::expectFileFollowsTheCheck() const
{
    const std::vector<EfdLine> lines = linhas();
    // A fatal assertion returns from this method, so lines.front() below is never reached on an
    // empty file; the caller goes on.
    ASSERT_FALSE(lines.empty());
    RuleOptions options;
    if (apuracaoDivergente)
        options.skip = {"settlement"};
    // Field 2 of the first line is the layout code of 0000, so the file itself chooses the guide
    // it is checked against, "017" or "018".
    expectLinesFollowTheRules(caminho(), lines, loadGuide(EFD_GUIDE_DIR, lines.front().field(2)), Blocos018, options,
                              lacunas);
}

}
