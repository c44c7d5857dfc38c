// The tables and views carry every column the module and its writers read, with the types the
// ERP's database gives them, and the module's role may use them.
#include "tests/erpdb/erpdb_fixture.hpp"

#include <sstream>
#include <vector>

namespace erpdbtest {
namespace {

// Compares the live PostgreSQL catalog with lists written here, so that a schema change which
// drops or renames something the module uses fails by name. A table of relations and
// blank-separated column lists feeds one parameterised test, which splits each list and looks
// every name up in information_schema. Three further tests ask the catalog about date types,
// sequences and the rights of telva_user. No test inserts rows, but the sequence test draws
// numbers and so needs sequences nobody has used yet.
struct RelationColumns {
    // Both members point at string literals, which live for the whole run, so copying the struct
    // into the test parameters copies only the pointers.
    const char* relation;  // schema.name
    const char* columns;   // blank-separated
};

// Splits on any run of whitespace, so a doubled or trailing blank yields no empty word and a blank
// text yields an empty vector. "uf  valor " gives {"uf", "valor"}.
std::vector<std::string> words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> out;
    // The extraction itself is the loop condition: it skips leading whitespace, reads one word,
    // and turns false at the end of the text, so no partial or empty word is pushed.
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// ErpDatabase supplies the database and the query helpers, WithParamInterface supplies GetParam().
// Each entry of kRelations becomes a test of its own, so one relation's failure is reported apart
// from the others.
class RelationHasColumns : public ErpDatabase, public ::testing::WithParamInterface<RelationColumns> {};

// Checks presence only: a column's type is not compared, and a column the relation has beyond the
// list goes unnoticed. An entry with an empty column list would pass without checking anything.
TEST_P(RelationHasColumns, EveryColumnTheModuleReads)
{
    const auto& [relation, columns] = GetParam();
    const std::string rel(relation);
    // Every entry must be schema-qualified. For "telva_fis.apuracao_icms" the dot is at index 9,
    // so substr(0, 9) is the schema and substr(10) the table. Without a dot, find returns npos,
    // npos + 1 wraps to 0, and the whole name would serve as both schema and table, which makes
    // the lookups fail.
    const auto dot = rel.find('.');
    for (const auto& column : words(columns)) {
        // The helper takes the text that follows "from". information_schema.columns covers views
        // as well as tables and holds one row per column, so the count is 1 or 0. It compares
        // names as plain strings, so the lists must use the lower case to which PostgreSQL folds
        // unquoted names. It also shows only columns the connected role owns or has some right to.
        // EXPECT rather than ASSERT lets one run name every missing column.
        EXPECT_EQ(count("information_schema.columns where table_schema = '" + rel.substr(0, dot)
                        + "' and table_name = '" + rel.substr(dot + 1) + "' and column_name = '" + column + "'"),
                  1)
            << relation << "." << column;
    }
}

// Adjacent literals are joined with nothing between them, so each line of a list that continues
// must end in a blank. Without it, "mes uf" followed by "valor_saida" would become the single word
// "ufvalor_saida" and be reported as a missing column. Each relation may appear only once, because
// its name also becomes the test's name.
const RelationColumns kRelations[] = {
    {"telva_fis.apuracao_icms",
     "id_apuracao_icms codigo_empresa tipo data_inicial data_final ano mes uf valor_saida valor_entrada "
     "estorno_credito estorno_debito total_debito total_credito saldo_credor_periodo_anterior deducao "
     "saldo_devedor imposto_recolher saldo_credor_transportar valor_saida_subst valor_entrada_subst "
     "nome_contador cpf_contador crc_contador id_entidade_escritorio atividade_preponderante "
     "efd_clas_estab_ind tipo_escrituracao numero_recibo_anterior codigo_conta_contabil "
     "id_tabela_obrigacao_icms codigo_receita_efd data_vencimento_recolher gera_bloco_k bloco_k_completo "
     "tipo_doc_bloco_k gera_bloco_1400 utiliza_data_averbacao_1100 considera_nota_cancelada_1100 "
     "gera_registro_c197 saida_credito_registro_e110 saida_registro_e111 devolucao_saida_credito_e110 "
     "devolucao_saida_debito_e110 devolucao_saida_e111 id_historico_icms usuario_apuracao data_apuracao "
     "usuario_fechamento data_fechamento usuario_geracao_efd data_geracao_efd usuario_geracao_gia "
     "data_geracao_gia usuario_geracao_sintegra data_geracao_sintegra usuario_geracao_dma data_geracao_dma "
     "usuario_geracao_dime data_geracao_dime usuario_geracao_pgvat data_geracao_pgvat usuario_geracao_dief "
     "data_geracao_dief tipo_declaracao_dief tipo_tributacao_imposto_dief tipo_contribuinte_dief "
     "forma_tributacao_imposto_dief troca_municipio_dief nome_contador_dief cpf_contador_dief "
     "crc_contador_dief email_contador_dief telefone_contador_dief uf_contador_dief arquivo_dief"},
    {"telva_fis.apuracao_ipi",
     "id_apuracao_ipi codigo_empresa estorno_credito estorno_debito saldo_credor_periodo_anterior deducao "
     "imposto_recolher saldo_credor_transportar valor_saida valor_entrada saldo_devedor total_debito "
     "total_credito ano mes data_inicial data_final tipo_escrituracao atividade_preponderante nome_contador "
     "cpf_contador crc_contador id_entidade_escritorio usuario_apuracao data_apuracao usuario_fechamento "
     "data_fechamento"},
    {"telva_fis.apuracao_ipi_item",
     "id_apuracao_ipi_item id_apuracao_ipi id_historico_ipi codigo_ajuste valor observacao"},
    {"telva_fis.apuracao_icms_item",
     "id_apuracao_icms_item id_apuracao_icms id_historico_icms codigo_ajuste valor observacao tipo_ajuste "
     "origem automatico data_vencimento id_apuracao_icms_item_parcial"},
    {"telva_fis.apuracao_icms_st",
     "id_apuracao_icms_st id_apuracao_icms uf valor_saida valor_entrada saldo_credor_periodo_anterior "
     "valor_devolucao_icms_st id_tabela_obrigacao_icms codigo_receita_efd data_vencimento_recolher "
     "total_debito outro_debito total_credito outro_credito estorno_credito estorno_debito saldo_devedor "
     "imposto_recolher saldo_credor_transportar deducao"},
    {"telva_fis.apuracao_icms_st_item",
     "id_apuracao_icms_st_item id_apuracao_icms_st id_apuracao_icms id_historico_icms codigo_ajuste valor "
     "observacao"},
    {"telva_fis.apuracao_difal",
     "id_apuracao_difal id_apuracao_icms uf origem valor_saida_difal valor_entrada_difal valor_saida_fcp "
     "valor_entrada_fcp saldo_credor_periodo_anterior valor_devolucao_difal deducao saldo_devedor "
     "imposto_recolher id_tabela_obrigacao_icms codigo_receita_efd data_vencimento_recolher total_debito "
     "outro_debito total_credito outro_credito estorno_credito estorno_debito saldo_credor_transportar "
     "valor_apurado"},
    {"telva_fis.apuracao_difal_item",
     "id_apuracao_difal_item id_apuracao_difal id_historico_icms codigo_ajuste valor observacao"},
    {"telva_fis.relacionamento_apuracao_icms",
     "id_relacionamento_apuracao id_apuracao_icms_principal id_apuracao_icms_parcial"},
    {"telva_fis.historico_icms",
     "id_historico_icms descricao tipo estorno extra_apuracao codigo_subitem descricao_fundamentacao_legal "
     "efd_gia"},
    {"telva_fis.historico_ipi", "id_historico_ipi tipo estorno"},
    {"telva_fis.tabela_obrigacao_icms", "id_tabela_obrigacao_icms codigo_obrigacao descricao"},
    {"telva_fis.parametro_livros",
     "codigo_empresa id_tabela_obrigacao_difal codigo_receita_difal id_tabela_obrigacao_fundersul "
     "codigo_receita_fundersul id_tabela_obrigacao_feef codigo_receita_feef"},
    {"telva_ven.parametros", "codigo_empresa gerar_contribuicao_fundeinfra recolhimento_fundeinfra"},
    {"telva_mat.categoria_nota_entrada", "sequencial_categoria_entrada codigo_ajuste_dif_aliquota livro_fiscal"},
    {"telva_ven.categoria_ajustes_efd",
     "sequencial_categoria_pedido uf finalidade id_historico_icms codigo_ajuste_doc_fiscal percentual"},
    {"telva_fis.v_efd_clas_estabelecimento", "efd_clas_estab_ind descricao"},
    {"telva_fis.empresa",
     "codigo_empresa razao_social tipo_pessoa cgc inscricao_estadual uf versao_pref data_vigencia_bloco_k "
     "perfil_efd gera_bloco_1010_efd_fiscal gera_bloco_1400 gera_registro_c197_pcat66 "
     "gera_registro_d197_pcat66 cep endereco numero bairro fone fax e_mail cnae id_entidade_escritorio"},
    {"telva_fin.cidade", "id_cidade uf codigo_municipio_ibge codigo_gia"},
    {"telva_fin.cep", "cep id_cidade"},
    {"telva_ven.entidade", "id_entidade nome tipo_entidade cpf_cnpj rg_inscricao uf cep endereco numero "
                           "complemento bairro fone fax e_mail id_cidade"},
    {"telva_mat.fornecedor", "id_entidade situacao"},
    {"telva_fis.conta_contabil", "codigo_conta_contabil codigo_empresa conta classificacao"},
    {"telva_fis.filial", "codigo_empresa codigo_empresa_filial"},
    // The columns both document views share; the invoice-item pages, the summaries, the EFD
    // writers and the declarations read them.
    {"telva_fis.v_nota_entrada_icms",
     "id_nota_fiscal id_item_nota sequencial_nota sequencial_nota_entrada codigo_empresa registro_efd "
     "tipo_documento emitente cod_part id_entidade modelo cod_sit situacao situacao_nfe serie documento "
     "chave_acesso data_emissao data_saida_entrada valor_total total_item total_produtos origem "
     "forma_pagamento modalidade_frete valor_desconto valor_frete despesas_acessorias valor_contabil "
     "valor_reducao_base_calculo uf uf_empresa observacoes categoria cfop cst_icms base_calculo_icms "
     "aliquota_icms valor_icms valor_icms_isentas valor_icms_outras base_calculo_icms_st aliquota_icms_st "
     "valor_icms_st valor_icms_st_total cst_ipi base_calculo_ipi aliquota_ipi vlr_ipi_item "
     "valor_ipi_isentas valor_ipi_outras valor_pis valor_cofins cod_ajuste_difal diferencial_aliquota_icms "
     "base_calculo_icms_diferencial aliquota_icms_diferencial valor_icms_diferencial valor_difal "
     "valor_fundersul geraregistroitem ind_mov cod_cta_item importacao tipo_di numero_di numero_acdraw "
     "codigo_produto codigo_material quantidade unidade_medida descricao ncm valor_unitario cpf_cnpj "
     "rg_inscricao razao_social tipo_entidade tipo_pessoa codigo_municipio simples_nacional conferido_icms "
     "isenta_valor_contabil incide_ipi especie codigo_forma_emissao forma_emissao codigo_tipo_ligacao "
     "codigo_grupo_tensao cod_obs base_desoneracao_icms desoneracao_valor_icms aliq_desoneracao_icms "
     "aliq_desoneracao_reducao_icms motivo_desoneracao_icms cod_ajuste_icms_desonerado "
     "valor_desoneracao_icms base_credito_presumido aliquota_credito_presumido valor_credito_presumido "
     "registro_50 registro_51 registro_53 registro_54 registro_88_grf tipo_registro_54 "
     "possui_regime_especial sequencial_item_entrada cnpj_empresa inscricao_empresa tipo_pessoa_empresa"},
    {"telva_fis.v_nota_saida_icms",
     "id_nota_fiscal id_item_nota sequencial_nota sequencial_nota_saida codigo_cliente ind_perfil "
     "sub_operacao_categoria operacao_categoria tipo_natureza suframa data_validade_suframa "
     "base_calculo_icms_uf_destino aliquota_icms_inter aliq_icms_interna_uf_destino "
     "aliq_int_reducao_dest_difal vr_icms_inter_uf_rem_tot vlr_icms_inter_uf_destino_tot "
     "vlr_combate_pobreza_tot consumidor_final descricao_consumidor_final cod_ajuste_credito_presumido "
     "id_historico_cred_presumido descricao_hist_cred_presumido cod_ajuste_presumido_apuracao "
     "gera_estorno_debito_indevido valor_estorno_debito_indevido aliquota_desoneracao_icms "
     "aliquota_reducao_icms aliquota_reducao_st ramo_atividade placa uf_placa"},
};

// The generator makes readable names, such as
// Settlement/RelationHasColumns.EveryColumnTheModuleReads/telva_fis_apuracao_icms, in place of a
// running index. GoogleTest requires these suffixes to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Settlement, RelationHasColumns, ::testing::ValuesIn(kRelations),
                         [](const auto& info) {
                             std::string name = info.param.relation;
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, so the dot between schema and table has to be
                             // replaced.
                             for (auto& c : name)
                                 if (c == '.') c = '_';
                             return name;
                         });

// The settlement's dates carry a time to the second, as the ERP's dates do; a date column of
// another type would round-trip differently through the module's fields.
TEST_F(ErpDatabase, SettlementAndDocumentDatesAreTimestampsToTheSecond)
{
    // Collects the offenders as "table.column" in one string. The doubled backslash reaches SQL as
    // \_, a literal underscore; a bare _ in LIKE matches any single character. A timestamp(0)
    // column reports precision 0 and passes, while a plain timestamp reports 6 and is listed. A
    // column of type date is listed through its data_type.
    const std::string wrong = scalar(
        "select string_agg(table_name || '.' || column_name, ', ') from information_schema.columns "
        "where table_schema in ('telva_fis', 'telva_nfe') "
        "and (table_name like 'apuracao%' or table_name like 'v_nota_%' or table_name in ('nota_fiscal', 'empresa')) "
        "and (column_name like 'data\\_%' or column_name like 'dt\\_%') "
        "and (data_type <> 'timestamp without time zone' or datetime_precision <> 0)");
    // string_agg over no rows is null, which the test expects scalar to hand back as empty text.
    // On a mismatch the message shows the offending columns themselves.
    EXPECT_EQ(wrong, "");
}

TEST_F(ErpDatabase, SequencesKeepTheNamesTheModuleCalls)
{
    // The link table's sequence is sq_relaciona_apuracao_icms, not the table's name with a prefix
    // as for the others. apuracao_ipi has no sequence here: the delete tests give its row the key
    // of its settlement and expect one without a settlement to be refused.
    for (const char* sequence : {"telva_fis.sq_apuracao_icms", "telva_fis.sq_relaciona_apuracao_icms",
                                 "telva_fis.sq_apuracao_icms_item", "telva_fis.sq_apuracao_ipi_item",
                                 "telva_fis.sq_apuracao_icms_st", "telva_fis.sq_apuracao_icms_st_item",
                                 "telva_fis.sq_apuracao_difal", "telva_fis.sq_apuracao_difal_item"}) {
        // nextval proves that the sequence exists and that it starts at 1. It also uses the number
        // up, and a rollback would not give it back, so a second draw from the same sequence would
        // return 2 and fail this check.
        EXPECT_EQ(scalar(std::string("select nextval('") + sequence + "')"), "1") << sequence;
        // Asks about telva_user by name, so the answer does not depend on the role the test
        // connects as. USAGE is the right that permits nextval and currval; "t" is PostgreSQL's
        // text form of true.
        EXPECT_EQ(scalar(std::string("select has_sequence_privilege('telva_user', '") + sequence + "', 'USAGE')"),
                  "t")
            << sequence;
    }
}

// An own login of the module works as telva_user: it reads the registers and the documents,
// and writes the settlement and everything that hangs from it.
TEST_F(ErpDatabase, ModuleRoleReadsRegistersAndWritesSettlements)
{
    // has_table_privilege accepts views too, so the two document views are checked like tables. A
    // right on a view is granted on the view itself, apart from the tables beneath it.
    for (const char* readable : {"telva_fis.empresa", "telva_fis.v_nota_entrada_icms", "telva_fis.v_nota_saida_icms",
                                 "telva_fis.historico_icms", "telva_fis.tabela_obrigacao_icms",
                                 "telva_fis.parametro_livros", "telva_ven.entidade", "telva_fin.cidade",
                                 "telva_fin.cep", "telva_fis.conta_contabil", "telva_ven.parametros"})
        EXPECT_EQ(scalar(std::string("select has_table_privilege('telva_user', '") + readable + "', 'SELECT')"), "t")
            << readable;
    // Each right is asked for separately, 9 tables times 3 rights, because has_table_privilege
    // given a list such as 'INSERT, UPDATE' answers true when just one of them is held. The
    // message names the table and the right, for example "telva_fis.apuracao_ipi DELETE".
    for (const char* writable : {"telva_fis.apuracao_icms", "telva_fis.apuracao_icms_item", "telva_fis.apuracao_ipi",
                                 "telva_fis.apuracao_ipi_item", "telva_fis.apuracao_icms_st",
                                 "telva_fis.apuracao_icms_st_item", "telva_fis.apuracao_difal",
                                 "telva_fis.apuracao_difal_item", "telva_fis.relacionamento_apuracao_icms"})
        for (const char* privilege : {"INSERT", "UPDATE", "DELETE"})
            EXPECT_EQ(scalar(std::string("select has_table_privilege('telva_user', '") + writable + "', '" + privilege
                             + "')"),
                      "t")
                << writable << " " << privilege;
}

}
}
