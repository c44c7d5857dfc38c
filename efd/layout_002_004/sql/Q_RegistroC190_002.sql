/* The analytical record of the invoice as layout 002 has it, without COD_OBS: its items of
   situations other than 02 to 05 by CST, CFOP and rate. One query for the whole period, read
   beside the rest of the run, as Q_RegistroC190 is. */
SELECT /*PRG# 8819*/ 'C190' reg,
       g.cst cst_icms,
       g.cfop,
       replace(to_char(trunc(g.aliquota, 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
       replace(to_char(g.vl_opr, 'FM9999999999999990.00'), '.', ',') vl_opr,
       replace(to_char(trunc(g.vl_bc_icms, 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(trunc(g.vl_icms, 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
       replace(to_char(trunc(g.vl_bc_icms_st, 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms_st,
       replace(to_char(trunc(g.vl_icms_st, 2), 'FM9999999999999990.00'), '.', ',') vl_icms_st,
       replace(to_char(g.vl_red_bc, 'FM9999999999999990.00'), '.', ',') vl_red_bc,
       replace(to_char(trunc(g.vl_ipi, 2), 'FM9999999999999990.00'), '.', ',') vl_ipi,
       '#FIM#' fim,
       g.id_nota_fiscal,
       g.documento,
       g.aliquota
  FROM (SELECT i.id_nota_fiscal, i.documento,
#include registro_c190_somas
          FROM telva_nfe.v_item_nota_fiscal i
         WHERE i.id_nota_fiscal IN (SELECT n.id_nota_fiscal
                                     FROM telva_nfe.nota_fiscal n
                                    WHERE n.codigo_empresa = ANY (CAST(:empresas AS integer[]))
                                      AND n.situacao <> 'D'
                                      AND n.registro_efd = 'C100'
                                      AND trim(n.modelo) <> '02'
                                      AND ((n.tipo_documento = 0
                                            AND greatest(n.data_saida_entrada, n.data_emissao) >= :data_inicial
                                            AND greatest(n.data_saida_entrada, n.data_emissao)
                                                < CAST(:data_final AS timestamp) + INTERVAL '1 day')
                                           OR (n.tipo_documento = 1
                                               AND n.data_emissao >= :data_inicial
                                               AND n.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day')))
           AND i.cod_sit NOT IN ('02', '03', '04', '05')
         GROUP BY i.id_nota_fiscal, i.documento, lpad(COALESCE(trim(i.cst_icms), ''), 3, '0'), substr(i.cfop, 1, 4),
                  COALESCE(i.aliquota_icms, 0)) g
 ORDER BY g.documento, g.id_nota_fiscal, g.cst, g.cfop, g.aliquota
