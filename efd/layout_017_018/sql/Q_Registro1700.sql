/* The documents issued in contingency: own NF-e of register C100 of the companies of the file
   (entries by the later of entry and issue, exits by issue) of forms 2 and 5, grouped by
   device, series, the end of their contingency sequence and the authorisation. 1710 reads
   NUM_DOC_INICIO and NUM_DOC_FIM, the range as numbers. */
WITH empresas (codigo_empresa) AS (
#include empresas_do_arquivo
),
notas AS (
  SELECT DISTINCT n.id_nota_fiscal, n.codigo_empresa, n.serie, n.documento, n.codigo_forma_emissao,
         n.id_param_nfe_contingencia
    FROM telva_nfe.nota_fiscal n
   WHERE n.codigo_empresa IN (SELECT e.codigo_empresa FROM empresas e)
     AND n.registro_efd = 'C100'
     AND n.emitente = 0
     AND n.codigo_forma_emissao IN (2, 5)
     AND CASE WHEN n.tipo_documento = 0 THEN greatest(COALESCE(n.data_saida_entrada, n.data_emissao), n.data_emissao)
              ELSE n.data_emissao END >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND CASE WHEN n.tipo_documento = 0 THEN greatest(COALESCE(n.data_saida_entrada, n.data_emissao), n.data_emissao)
              ELSE n.data_emissao END < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
),
faixas AS (
  SELECT x.*, telva_nfe.sequencia_contingencia(CAST(:data_inicial AS timestamp), CAST(:data_final AS timestamp),
                                               x.documento, x.codigo_empresa, x.serie, x.id_param_nfe_contingencia) fim
    FROM notas x
)
SELECT /*PRG# 8819*/ '1700' reg,
       CASE f.codigo_forma_emissao WHEN 2 THEN '02' ELSE '01' END cod_disp,
       '55' cod_mod,
       COALESCE(f.serie, '') ser,
       '' sub,
       CAST(min(f.documento) AS varchar) num_doc_ini,
       CAST(f.fim AS varchar) num_doc_fin,
       COALESCE(NULLIF(p.numero_autorizacao, ''), '0') num_aut,
       min(f.documento) num_doc_inicio,
       f.fim num_doc_fim
  FROM faixas f
  LEFT JOIN telva_nfe.param_nfe_contingencia p ON p.id_param_nfe_contingencia = f.id_param_nfe_contingencia
 GROUP BY f.codigo_forma_emissao, f.serie, f.fim, p.numero_autorizacao
 ORDER BY f.serie, min(f.documento)
