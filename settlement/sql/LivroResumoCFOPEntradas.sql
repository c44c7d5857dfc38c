/* The entries code summary of the settlement book: one line per CFOP of the period (consolidated companies, the last
   day whole), ICMS and IPI columns, and on every line the totals of each column over the codes that begin with
   1 (_dentro), 2 (_fora), 3 (_exterior) and of all codes (_total). */
WITH empresas AS (SELECT e.codigo_empresa FROM pkg_apuracao_icms.empresas_consolidadas(CAST(:CODIGO_EMPRESA AS numeric), 1) AS e(codigo_empresa)),
digitos AS (SELECT '1' AS dentro, '2' AS fora, '3' AS exterior),
linhas AS (
#include livro_resumo_cfop_somas
    FROM telva_fis.v_nota_entrada_icms n
   WHERE n.codigo_empresa IN (SELECT codigo_empresa FROM empresas)
     AND n.data_saida_entrada >= date_trunc('day', CAST(:DATA_INICIAL AS timestamp))
     AND n.data_saida_entrada < date_trunc('day', CAST(:DATA_FINAL AS timestamp)) + INTERVAL '1 day'
   GROUP BY 1)
#include livro_resumo_cfop
