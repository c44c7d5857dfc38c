/* The cancelled and denied invoices issued in contingency by the file's companies in the period
   (own NF-e of register C100; entries by the later of entry and issue, exits by issue), per end
   of their contingency sequence. */
WITH notas AS (
  SELECT n.documento, telva_nfe.sequencia_contingencia(CAST(:data_inicial AS timestamp), CAST(:data_final AS timestamp),
                                                       n.documento, n.codigo_empresa, n.serie,
                                                       n.id_param_nfe_contingencia) fim
    FROM telva_nfe.nota_fiscal n
   WHERE n.registro_efd = 'C100'
     AND n.emitente = 0
     AND n.codigo_forma_emissao IN (2, 5)
     AND n.situacao_nfe IN ('C', 'G')
     AND n.codigo_empresa IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 1)
     AND CASE WHEN n.tipo_documento = 0 THEN greatest(COALESCE(n.data_saida_entrada, n.data_emissao), n.data_emissao)
              ELSE n.data_emissao END >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND CASE WHEN n.tipo_documento = 0 THEN greatest(COALESCE(n.data_saida_entrada, n.data_emissao), n.data_emissao)
              ELSE n.data_emissao END < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
)
SELECT /*PRG# 8424*/ '1710' reg,
       CAST(min(x.documento) AS varchar) num_doc_ini,
       CAST(x.fim AS varchar) num_doc_fin
  FROM notas x
 GROUP BY x.fim
 ORDER BY min(x.documento)
