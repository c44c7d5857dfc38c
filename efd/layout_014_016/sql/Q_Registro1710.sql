/* The numbers of a 1700 range left without a valid document: the cancelled or denied
   contingency NF-e of C100 chosen as 1700 chooses them (each its own number: the documents
   after it in the run are valid) and the NF-e and CT-e number ranges of the companies of the
   file voided in the period, of any series; those wholly inside the range, per end. The
   contingency NF-e are the companies' own issues, as 1700 takes them. Layouts 002, 004 and 008 to
   016 read it. */
WITH faixas AS (
  SELECT n.documento inicio, n.documento fim
    FROM telva_nfe.nota_fiscal n
   WHERE n.codigo_empresa IN (
#include empresas_do_arquivo
                             )
     AND n.registro_efd = 'C100'
     AND n.emitente = 0
     AND n.codigo_forma_emissao IN (2, 5)
     AND n.situacao_nfe IN ('C', 'G')
     AND CASE WHEN n.tipo_documento = 0 THEN greatest(COALESCE(n.data_saida_entrada, n.data_emissao), n.data_emissao)
              ELSE n.data_emissao END >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND CASE WHEN n.tipo_documento = 0 THEN greatest(COALESCE(n.data_saida_entrada, n.data_emissao), n.data_emissao)
              ELSE n.data_emissao END < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
  UNION ALL
#include registro_1710_inutilizados
