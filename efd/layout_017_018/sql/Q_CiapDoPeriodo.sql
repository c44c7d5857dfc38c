/* Whether the company group has CIAP goods with instalments in the period that were not written
   off before it, as Q_RegistroG110 asks: the registers of the goods and their accounts are
   written only then. Block 0 asks it before any total of the exits is needed. */
SELECT /*PRG# 8819*/ 1 tem_ciap
  FROM telva_fis.bem b
  JOIN telva_fis.conta_corrente_ciap c ON c.id_bem = b.id_bem
 WHERE b.codigo_empresa IN (
#include empresas_do_arquivo
                        )
   AND c.data_movimento >= date_trunc('day', CAST(:data_inicial AS timestamp))
   AND c.data_movimento < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
   AND (b.data_baixa IS NULL OR b.data_baixa >= date_trunc('day', CAST(:data_inicial AS timestamp)))
 LIMIT 1
