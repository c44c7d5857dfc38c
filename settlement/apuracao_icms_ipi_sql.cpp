#include "settlement/apuracao_icms_ipi_sql.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace settlement::sql {

namespace {

// Which statements of UPD_MainTable carry a stored column.
enum class Gravada { Sempre, SoAlteracao, Nunca };

struct Coluna {
    std::string_view nome;
    Gravada gravada = Gravada::Sempre;
};

// Every stored column of TELVA_FIS.APURACAO_ICMS but ARQUIVO_DIEF. A new row starts without
// an accounting account; the DIEF options belong to the DIEF writer, which writes them itself.
constexpr std::array Colunas = std::to_array<Coluna>({
    {"id_apuracao_icms"}, {"codigo_empresa"}, {"tipo"}, {"data_inicial"}, {"data_final"},
    {"ano"}, {"mes"}, {"uf"},
    {"valor_saida"}, {"valor_entrada"}, {"estorno_credito"}, {"estorno_debito"},
    {"total_debito"}, {"total_credito"}, {"saldo_credor_periodo_anterior"}, {"deducao"},
    {"saldo_devedor"}, {"imposto_recolher"}, {"saldo_credor_transportar"},
    {"valor_saida_subst"}, {"valor_entrada_subst"},
    {"nome_contador"}, {"cpf_contador"}, {"crc_contador"}, {"id_entidade_escritorio"},
    {"atividade_preponderante"}, {"efd_clas_estab_ind"}, {"tipo_escrituracao"},
    {"numero_recibo_anterior"}, {"codigo_conta_contabil", Gravada::SoAlteracao},
    {"id_tabela_obrigacao_icms"}, {"codigo_receita_efd"}, {"data_vencimento_recolher"},
    {"gera_bloco_k"}, {"bloco_k_completo"}, {"tipo_doc_bloco_k"}, {"gera_bloco_1400"},
    {"utiliza_data_averbacao_1100"}, {"considera_nota_cancelada_1100"},
    {"gera_registro_c197"}, {"saida_credito_registro_e110"}, {"saida_registro_e111"},
    {"devolucao_saida_credito_e110"}, {"devolucao_saida_debito_e110"},
    {"devolucao_saida_e111"}, {"id_historico_icms"},
    {"usuario_apuracao"}, {"data_apuracao"}, {"usuario_fechamento"}, {"data_fechamento"},
    {"usuario_geracao_efd"}, {"data_geracao_efd"}, {"usuario_geracao_gia"}, {"data_geracao_gia"},
    {"usuario_geracao_sintegra"}, {"data_geracao_sintegra"}, {"usuario_geracao_dma"},
    {"data_geracao_dma"}, {"usuario_geracao_dime"}, {"data_geracao_dime"},
    {"usuario_geracao_pgvat"}, {"data_geracao_pgvat"}, {"usuario_geracao_dief"},
    {"data_geracao_dief"},
    {"tipo_declaracao_dief", Gravada::Nunca}, {"tipo_tributacao_imposto_dief", Gravada::Nunca},
    {"tipo_contribuinte_dief", Gravada::Nunca}, {"forma_tributacao_imposto_dief", Gravada::Nunca},
    {"troca_municipio_dief", Gravada::Nunca}, {"nome_contador_dief", Gravada::Nunca},
    {"cpf_contador_dief", Gravada::Nunca}, {"crc_contador_dief", Gravada::Nunca},
    {"email_contador_dief", Gravada::Nunca}, {"telefone_contador_dief", Gravada::Nunca},
    {"uf_contador_dief", Gravada::Nunca},
});

std::string maiusculas(std::string_view name)
{
    std::string upper(name);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return upper;
}

}

std::string QryEmpresa()
{
    return R"(SELECT /*PRG# 8794*/ e.codigo_empresa,
       concat('(', to_char(e.codigo_empresa, '09'), ') ', e.razao_social) razao,
       SUBSTR(concat('(', CASE WHEN e.tipo_pessoa = 'F' THEN 'CPF' ELSE 'CNPJ' END, ': ', g.cgc,
                     ', IE: ', g.ie, ') ', e.razao_social), 1, 150) razao_social,
       e.uf, e.versao_pref, g.cgc, g.ie,
       SUBSTR(RTRIM(concat(g.cgc, ' / ', g.ie)), 1, 50) cgc_ie,
       e.data_vigencia_bloco_k, g.qtde_cgc, g.lista_empresa
  FROM telva_fis.empresa e
  JOIN (SELECT MIN(x.codigo_empresa) codigo_empresa,
               SUBSTR(telva.formata_cnpj(TRIM(x.cgc)), 1, 22) cgc,
               COUNT(*) qtde_cgc,
               SUBSTR(string_agg(DISTINCT CAST(x.codigo_empresa AS varchar), ','
                                 ORDER BY CAST(x.codigo_empresa AS varchar)), 1, 60) lista_empresa,
               telva.formata_rg_inscricao(TRIM(x.inscricao_estadual), x.tipo_pessoa, x.uf) ie
          FROM telva_fis.empresa x
         GROUP BY TRIM(x.cgc), TRIM(x.inscricao_estadual), x.tipo_pessoa, x.uf) g
    ON g.codigo_empresa = e.codigo_empresa
 WHERE telva.permissao_empresa(e.codigo_empresa) = 1
 ORDER BY razao)";
}

std::string MainTable()
{
    std::string text = "SELECT /*PRG# 8794*/";
    for (const Coluna& coluna : Colunas)
        text += std::string(coluna.nome == Colunas.front().nome ? " " : ", ") + "a." + std::string(coluna.nome);
    text += R"(,
       SUBSTR(pkg_apuracao_icms.buscaversaoefdfiscal(a.data_inicial), 1, 3) versao_efd,
       SUBSTR(pkg_apuracao_icms.buscaversaopgvat(a.data_inicial), 1, 3) versao_pgvat,
       SUBSTR(pkg_apuracao_icms.buscaversaodief(date_trunc('day', a.data_inicial)), 1, 8) versao_dief,
       ent.nome, ob.codigo_obrigacao, ob.descricao descricao_obrigacao_icms,
       h.descricao descricao_historico_icms,
       e.perfil_efd, e.gera_bloco_1010_efd_fiscal,
       CASE WHEN e.gera_bloco_1010_efd_fiscal = 1 THEN 'Sim' ELSE 'Não' END gera_bloco_1010,
       COALESCE(e.gera_registro_c197_pcat66, 0) gera_registro_c197_pcat66,
       COALESCE(e.gera_registro_d197_pcat66, 0) gera_registro_d197_pcat66
  FROM telva_fis.apuracao_icms a
  JOIN telva_fis.empresa e ON e.codigo_empresa = a.codigo_empresa
  LEFT JOIN telva_ven.entidade ent ON ent.id_entidade = a.id_entidade_escritorio
  LEFT JOIN telva_fis.tabela_obrigacao_icms ob ON ob.id_tabela_obrigacao_icms = a.id_tabela_obrigacao_icms
  LEFT JOIN telva_fis.historico_icms h ON h.id_historico_icms = a.id_historico_icms
 WHERE a.codigo_empresa = :codigo_empresa
   AND a.tipo = 'P'
   AND NOT EXISTS (SELECT 1 FROM telva_fis.relacionamento_apuracao_icms r
                    WHERE r.id_apuracao_icms_parcial = a.id_apuracao_icms)
/* Clausula WHERE */
/* Clausula ORDER BY */
 ORDER BY a.data_inicial DESC)";
    return text;
}

std::string MainTableInsert()
{
    std::string columns, values;
    for (const Coluna& coluna : Colunas) {
        if (coluna.gravada != Gravada::Sempre)
            continue;
        columns += (columns.empty() ? "" : ", ") + std::string(coluna.nome);
        values += (values.empty() ? ":" : ", :") + maiusculas(coluna.nome);
    }
    return "INSERT INTO telva_fis.apuracao_icms (" + columns + ")\nVALUES (" + values + ")";
}

std::string MainTableModify()
{
    std::string sets;
    for (const Coluna& coluna : Colunas) {
        if (coluna.gravada == Gravada::Nunca)
            continue;
        sets += (sets.empty() ? "" : ",\n       ") + std::string(coluna.nome) + " = :" + maiusculas(coluna.nome);
    }
    return "UPDATE telva_fis.apuracao_icms\n   SET " + sets +
           "\n WHERE id_apuracao_icms = :OLD_ID_APURACAO_ICMS";
}

std::string MainTableDelete()
{
    return "DELETE FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = :OLD_ID_APURACAO_ICMS";
}

std::string PeriodoOcupado()
{
    return R"(SELECT /*PRG# 8794*/ 1
  FROM telva_fis.apuracao_icms a
 WHERE (:data_inicial BETWEEN a.data_inicial AND a.data_final
        OR :data_final BETWEEN a.data_inicial AND a.data_final
        OR a.data_inicial BETWEEN :data_inicial AND :data_final
        OR a.data_final BETWEEN :data_inicial AND :data_final)
   AND a.codigo_empresa = :codigo_empresa
   AND a.tipo = 'P'
   AND a.id_apuracao_icms <> :id_ignorar
   AND a.id_apuracao_icms NOT IN (SELECT r.id_apuracao_icms_parcial
                                    FROM telva_fis.relacionamento_apuracao_icms r
                                   WHERE r.id_apuracao_icms_principal = :id_ignorar))";
}

std::string UltimaApuracao()
{
    return R"(SELECT /*PRG# 8794*/ a.id_apuracao_icms, a.data_inicial, a.atividade_preponderante,
       a.nome_contador, a.cpf_contador, a.crc_contador, a.id_entidade_escritorio,
       a.gera_registro_c197, a.saida_credito_registro_e110, a.saida_registro_e111,
       a.devolucao_saida_debito_e110, a.devolucao_saida_credito_e110, a.id_historico_icms,
       (SELECT h.descricao FROM telva_fis.historico_icms h
         WHERE h.id_historico_icms = a.id_historico_icms) descricao_historico_icms,
       a.devolucao_saida_e111
  FROM telva_fis.apuracao_icms a
 WHERE a.codigo_empresa = :codigo_empresa
   AND a.tipo = 'P'
 ORDER BY a.data_inicial DESC, a.id_apuracao_icms DESC
 LIMIT 1)";
}

std::string FornecedorAtivo()
{
    return R"(SELECT /*PRG# 8794*/ e.nome razao_social, f.codigo_fornecedor, f.id_entidade, e.nome_fantasia
  FROM telva_mat.fornecedor f
  JOIN telva_ven.entidade e ON e.id_entidade = f.id_entidade
 WHERE f.situacao = 'A'
   AND f.id_entidade = :id_entidade)";
}

std::string HistoricoIcms()
{
    return R"(SELECT id_historico_icms, descricao, codigo_subitem, descricao_fundamentacao_legal, tipo, estorno
  FROM telva_fis.historico_icms
 WHERE id_historico_icms = :id_historico_icms)";
}

std::string ExcluiDependentes()
{
    return R"(WITH itens_ipi AS (DELETE FROM telva_fis.apuracao_ipi_item
                    WHERE id_apuracao_ipi = :p_id_apuracao_icms),
     ipi AS (DELETE FROM telva_fis.apuracao_ipi WHERE id_apuracao_ipi = :p_id_apuracao_icms),
     itens_st AS (DELETE FROM telva_fis.apuracao_icms_st_item
                   WHERE id_apuracao_icms_st IN (SELECT id_apuracao_icms_st FROM telva_fis.apuracao_icms_st
                                                  WHERE id_apuracao_icms = :p_id_apuracao_icms)),
     st AS (DELETE FROM telva_fis.apuracao_icms_st WHERE id_apuracao_icms = :p_id_apuracao_icms)
SELECT 1)";
}

}
