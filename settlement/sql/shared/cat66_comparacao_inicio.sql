/* The start of a CAT 66 comparison's CTE comparacao over the lines (CTE linhas): the line's
   keys and the sums of the declaration's values that entries and exits share; the query goes on
   with the sums of its own side and ends with cat66_comparacao_fim. */
comparacao AS (
  SELECT l.codigo_empresa, l.id_nota_fiscal, l.documento, l.serie, l.data_saida_entrada, l.cst_icms, l.cfop,
         l.aliquota_icms, l.valor_contabil,
         SUM(l.base_calculo_gia) AS base_calculo_gia, SUM(l.valor_icms_gia) AS valor_icms_gia,
         SUM(l.valor_icms_isentas_gia) AS valor_icms_isentas_gia, SUM(l.outras_gia) AS outras_gia,
         SUM(l.imp_ret_substituto_st_gia) AS imp_ret_substituto_st_gia,
         SUM(l.valor_icms_st_substituido_gia) AS valor_icms_st_substituido_gia,
