/* Whether the company has CIAP goods with movement in the period: the registers of the goods and
   their accounts are written only then. */
SELECT /*PRG# 8819*/ 1 tem_ciap
  FROM telva_fis.efd009_bens_ciap(:codigo_empresa, :data_inicial, :data_final) b
 LIMIT 1
