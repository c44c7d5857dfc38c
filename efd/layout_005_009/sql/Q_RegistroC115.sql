/* The collection and delivery places of an exit of models 01, 1B and 04 whose order names a
   delivery place: the company's side and the participant's. One execution serves a batch of
   invoices, invoice by invoice. */
SELECT DISTINCT /*PRG# 8819*/ 'C115' reg,
       '0' ind_carga,
       CASE WHEN e.tipo_pessoa = 'J' THEN COALESCE(NULLIF(substr(regexp_replace(COALESCE(e.cgc, ''), '[./-]', '', 'g'), 1, 14), ''), ' ')
            ELSE ' ' END cnpj_col,
       COALESCE(NULLIF(substr(regexp_replace(COALESCE(e.inscricao_estadual, ''), '[./-]', '', 'g'), 1, 14), ''), ' ') ie_col,
       CASE WHEN e.tipo_pessoa = 'F' THEN COALESCE(NULLIF(substr(regexp_replace(COALESCE(e.cgc, ''), '[./-]', '', 'g'), 1, 11), ''), ' ')
            ELSE ' ' END cpf_col,
       COALESCE(lpad(CAST(ce.codigo_municipio_ibge AS varchar), 7, '0'), ' ') cod_mun_col,
       CASE WHEN p.tipo_entidade = 'J' THEN COALESCE(NULLIF(telva.so_numero(p.cpf_cnpj), ''), ' ') ELSE ' ' END cnpj_entg,
       CASE WHEN p.tipo_entidade = 'E' THEN ' ' ELSE COALESCE(NULLIF(telva.so_numero(p.rg_inscricao), ''), ' ') END ie_entg,
       CASE WHEN p.tipo_entidade = 'F' THEN COALESCE(NULLIF(telva.so_numero(p.cpf_cnpj), ''), ' ') ELSE ' ' END cpf_entg,
#include registro_c115_locais
   AND trim(n.modelo) IN ('01', '1B', '04')
 ORDER BY n.id_nota_fiscal, 2, 3, 4, 5, 6, 7, 8, 9, 10
