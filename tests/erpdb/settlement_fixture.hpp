#pragma once

// A small company for the computing routines: company 1 of Mato Grosso do Sul, its branch 2
// (same CNPJ and state registration, consolidated with it) and company 3 (another CNPJ); the
// settlement 1 of March 2024 and the closed settlement 100 of February 2024; customers and
// suppliers of SP, PR, RJ and MS; the adjustment histories of every kind.
#include "tests/erpdb/erpdb_fixture.hpp"

#include <string>

namespace erpdbtest {

// Histories of the fixture: keys as the demo company has them.
enum Historico { OutrosDebitos = 1, EstornoCreditos = 2, OutrosCreditos = 3, EstornoDebitos = 4, Deducoes = 5,
                 CreditoPresumido = 6, DevolucaoPresumido = 7, Feef = 8, Fundersul = 9, Fundeinfra = 10 };

class SettlementRoutines : public ErpDatabase {
protected:
    static constexpr int kSettlement = 1;
    static constexpr int kPrevious = 100;

    void SetUp() override
    {
        exec("insert into telva_mat.estado (uf, nome) values ('MS', 'Mato Grosso do Sul'), ('SP', 'São Paulo'),"
             " ('PR', 'Paraná'), ('RJ', 'Rio de Janeiro'), ('GO', 'Goiás'), ('MG', 'Minas Gerais')");
        exec("insert into telva_fis.empresa (codigo_empresa, razao_social, cnpj, inscricao_estadual, uf) values"
             " (1, 'Pantanal Alimentos', '12345678000195', '283456787', 'MS'),"
             " (2, 'Pantanal Alimentos filial', ' 12345678000195', '283456787 ', 'MS'),"
             " (3, 'Outra Empresa', '99888777000166', '283999888', 'MS')");
        exec("insert into telva_ven.entidade (id_entidade, nome, tipo_entidade, uf) values"
             " (10, 'Cliente SP', 'J', 'SP'), (11, 'Cliente PR', 'J', 'PR'), (12, 'Consumidora RJ', 'F', 'RJ'),"
             " (13, 'Cliente MS', 'J', 'MS'), (14, 'Consumidor SP', 'F', 'SP')");
        exec("insert into telva_fis.historico_icms (id_historico_icms, descricao, tipo, estorno, extra_apuracao,"
             " efd_gia, codigo_ajuste) values"
             " (1, 'Outros débitos', 'D', 0, 0, 1, null), (2, 'Estorno de créditos', 'C', 1, 0, 1, null),"
             " (3, 'Outros créditos', 'C', 0, 0, 1, null), (4, 'Estorno de débitos', 'D', 1, 0, 1, null),"
             " (5, 'Deduções', 'E', 0, 0, 1, null), (6, 'Crédito presumido', 'C', 0, 0, 1, 'MS020001'),"
             " (7, 'Devolução com crédito presumido', 'D', 0, 0, 1, 'MS000001'),"
             " (8, 'FEEF', 'D', 0, 1, 1, null), (9, 'FUNDERSUL', 'D', 0, 1, 1, null), (10, 'FUNDEINFRA', 'D', 0, 1, 1, null)");
        exec("insert into telva_fis.tabela_obrigacao_icms values (1, '000', 'ICMS'), (2, '999', 'ST'), (3, '006', 'DIFAL')");
        settlement(kPrevious, "2024-02-01", "2024-02-29", "data_fechamento, usuario_fechamento",
                   "'2024-03-05 10:00:00', 'POSTGRES'");
        settlement(kSettlement, "2024-03-01", "2024-03-31");
    }

    void settlement(int id, const std::string& start, const std::string& end, const std::string& columns = "",
                    const std::string& values = "")
    {
        exec("insert into telva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, data_inicial, data_final, ano, mes"
             + (columns.empty() ? "" : ", " + columns) + ") values (" + std::to_string(id) + ", 1, '" + start
             + "', '" + end + "', extract(year from date '" + start + "'), extract(month from date '" + start + "')"
             + (values.empty() ? "" : ", " + values) + ")");
    }

    // A partial settlement of company 1, stored with its link to `principal` in one transaction
    // as the module stores it: a period inside another commits only as a linked partial.
    void partial(int id, const std::string& start, const std::string& end, int principal = kSettlement)
    {
        exec("begin");
        settlement(id, start, end);
        exec("insert into telva_fis.relacionamento_apuracao_icms values"
             " (nextval('telva_fis.sq_relaciona_apuracao_icms'), " + std::to_string(principal) + ", "
             + std::to_string(id) + ")");
        exec("commit");
    }

    // A processed, authorised document of company `empresa`: tipo 0 entry (entered on `date`,
    // issued the day before), 1 exit (issued on `date`).
    void nota(int id, int tipo, int entidade, const std::string& date, const std::string& columns = "",
              const std::string& values = "", int empresa = 1)
    {
        const std::string issued = tipo == 0 ? "timestamp '" + date + "' - interval '1 day'" : "timestamp '" + date + "'";
        exec("insert into telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, modelo,"
             " documento, data_emissao, data_saida_entrada, id_entidade, situacao_nfe"
             + (columns.empty() ? "" : ", " + columns) + ") values (" + std::to_string(id) + ", "
             + std::to_string(empresa) + ", " + std::to_string(tipo) + ", " + (tipo == 0 ? "1" : "0") + ", '55', "
             + std::to_string(id) + ", " + issued + ", timestamp '" + date + "', " + std::to_string(entidade) + ", 'A'"
             + (values.empty() ? "" : ", " + values) + ")");
    }

    // One item of a document (numbered by the last two digits of its key) with the given columns.
    void item(int id, int nota, const std::string& cfop, const std::string& columns, const std::string& values)
    {
        exec("insert into telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, cfop, cst_icms, quantidade,"
             " total_item, " + columns + ") values (" + std::to_string(id) + ", "
             + std::to_string(nota) + ", " + std::to_string(id % 100) + ", '" + cfop + "', '000', 1, 0, " + values + ")");
    }

    void cancel(int nota) { exec("update telva_nfe.nota_fiscal set situacao_nfe = 'C' where id_nota_fiscal = " + std::to_string(nota)); }

    // The routines, called as the module calls them: named parameters, typed values.
    void feef(int consolidar = 1, int parcial = 0) { exec(fundSql("apurar_feef", consolidar, parcial)); }
    void fundersul(int consolidar = 1, int parcial = 0) { exec(fundSql("apurar_fundersul", consolidar, parcial)); }
    void fundeinfra(const std::string& vencimento = "null", int parcial = 0) { exec(fundeinfraSql(vencimento, parcial)); }
    void gerarApuracaoIcms(int consolidar = 1) { exec(gerarApuracaoIcmsSql(consolidar)); }
    void icmsSt(int id = kSettlement) { exec(icmsStSql(id)); }
    void difal(int id = kSettlement) { exec(difalSql(id)); }

    // Their statements on settlement 1 of March 2024, for the tests that expect a refusal.
    static std::string fundSql(const char* routine, int consolidar = 1, int parcial = 0)
    {
        return std::string("select pkg_apuracao_icms.") + routine + "(codigo_empresa => 1, p_data_inicio => timestamp"
               " '2024-03-01', p_data_fim => timestamp '2024-03-31', p_id_apuracao_icms => 1, p_id_apuracao_parcial => "
               + std::to_string(parcial) + ", p_consolidar_empresa_cnpj => " + std::to_string(consolidar) + ")";
    }
    static std::string fundeinfraSql(const std::string& vencimento = "null", int parcial = 0)
    {
        return "select pkg_apuracao_icms.apurar_fundeinfra(codigo_empresa => 1, p_data_inicio => timestamp '2024-03-01',"
               " p_data_fim => timestamp '2024-03-31', p_id_apuracao_icms => 1, p_id_apuracao_parcial => "
               + std::to_string(parcial) + ", p_data_vencimento => " + vencimento + ")";
    }
    static std::string gerarApuracaoIcmsSql(int consolidar = 1)
    {
        return "select pkg_apuracao_icms.gerar_apuracao_icms(p_codigo_empresa => 1, p_data_inicio => timestamp '2024-03-01',"
               " p_data_final => timestamp '2024-03-31', p_id_apuracao_icms => 1, p_id_apuracao_parcial => 0,"
               " p_consolidar_empresa_cnpj => " + std::to_string(consolidar) + ")";
    }
    static std::string icmsStSql(int id = kSettlement)
    {
        return "select pkg_apuracao_icms_st.apurar_icms_st(p_id_apuracao_icms => " + std::to_string(id) + ")";
    }
    static std::string difalSql(int id = kSettlement)
    {
        return "select pkg_apuracao_difal.apurar_difal(p_id_apuracao_icms => " + std::to_string(id) + ")";
    }

    // The settlement's items of an origin, as "history:code:value" joined by blanks, ordered.
    std::string items(const std::string& where, int settlement = kSettlement)
    {
        return scalar("select string_agg(concat_ws(':', id_historico_icms, coalesce(codigo_ajuste, ''), valor), ' '"
                      " order by id_historico_icms, coalesce(codigo_ajuste, ''), valor) from telva_fis.apuracao_icms_item"
                      " where id_apuracao_icms = " + std::to_string(settlement) + " and " + where);
    }
};

}
