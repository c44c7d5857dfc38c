/* The documents of C100 in its order (document number, then key): the invoices of the file's
   companies that Q_RegistroC100 writes (routed to C100, not of model 02, with items, which it
   sums), entries dated by the later of entry and issue, exits by issue, and from layout 004 on
   the NF-e numbers voided in the period, which have no key but the series and number of their
   line. The invoices' lines stream beside the run by both keys; a voided number's line is formed
   from this row. */
SELECT /*PRG# 8819*/ d.id_nota_fiscal, d.documento, d.ser, d.num_doc
  FROM (SELECT n.id_nota_fiscal, n.documento, CAST(NULL AS varchar) ser, CAST(NULL AS varchar) num_doc
          FROM telva_nfe.nota_fiscal n
#include notas_c100_002_004
        UNION ALL
        SELECT NULL, CAST(v.numero AS numeric), NULLIF(substr(replace(COALESCE(v.serie, ''), ' ', ''), 1, 3), ''),
               substr(CAST(CAST(v.numero AS numeric) AS varchar), 1, 9)
          FROM pkg_inutilizacao_nfe.ppl_inutilizacao_nfe(:data_inicial, :data_final) v
         WHERE CAST(:leiaute AS varchar) >= '004'
           AND v.codigo_empresa IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 1)) d
 ORDER BY d.documento, d.id_nota_fiscal
