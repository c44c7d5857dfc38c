/* The utility invoices of the file's companies routed to C500 with a total above zero: entries by
   the later of entry and issue date, then exits by issue date but for those C600 consolidates;
   one row per invoice with its items summed. Situations 02 and 03 keep their identity only. An
   invoice with an observation cites it by the code 0450 lists it under. Layouts 002 to 004
   write a model other than 06 and 28 as 06, cite the observation of a document of situation 04
   or 05 too, and leave to C600 every exit of a company of profile B (layout 002 every exit). */
SELECT /*PRG# 8819*/ 'C500' reg,
       CAST(d.tipo_documento AS varchar) ind_oper,
       CAST(d.emitente AS varchar) ind_emit,
       CASE WHEN d.cancelada THEN ' ' ELSE COALESCE(d.cod_part, ' ') END cod_part,
       CASE WHEN CAST(:leiaute AS varchar) > '004' OR trim(d.modelo) IN ('06', '28') THEN trim(d.modelo)
            ELSE '06' END cod_mod,
#include registro_c500_identificacao
       CASE WHEN d.cancelada THEN ' ' ELSE to_char(greatest(d.data_saida_entrada, d.data_emissao), 'DDMMYYYY') END dt_e_s,
#include registro_c500_valores
       CASE WHEN d.cancelada OR (CAST(:leiaute AS varchar) > '004' AND d.cod_sit IN ('04', '05'))
                 OR NOT telva_fis.efd_observacao_com_texto(d.observacoes) THEN ' '
            ELSE lpad(right(CAST(d.id_nota_fiscal AS varchar), 6), 6, '0') END cod_inf,
       CASE WHEN d.cancelada THEN ' ' ELSE replace(telva_fis.efd_mascara(trunc(d.vl_pis, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_pis,
       CASE WHEN d.cancelada THEN ' ' ELSE replace(telva_fis.efd_mascara(trunc(d.vl_cofins, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_cofins,
       ' ' tp_ligacao,
       ' ' cod_grupo_tensao,
       d.id_nota_fiscal
  FROM (SELECT v.tipo_documento, v.emitente, v.cod_part, v.modelo, v.cod_sit, v.serie, v.documento, v.data_emissao,
               v.data_saida_entrada, v.valor_total, v.observacoes, v.id_nota_fiscal, v.cod_sit IN ('02', '03') cancelada,
               sum(COALESCE(v.valor_desconto, 0)) vl_desc,
               sum(COALESCE(v.despesas_acessorias, 0)) vl_da,
               sum(COALESCE(v.base_calculo_icms, 0)) vl_bc_icms,
               sum(COALESCE(v.valor_icms, 0)) vl_icms,
               sum(COALESCE(v.valor_pis, 0)) vl_pis,
               sum(COALESCE(v.valor_cofins, 0)) vl_cofins
          FROM telva_nfe.v_item_nota_fiscal v
         WHERE v.codigo_empresa IN (
#include empresas_do_arquivo
                                   )
           AND v.registro_efd = 'C500'
           AND v.valor_total > 0
#include contas_consumo_do_periodo
         GROUP BY v.tipo_documento, v.emitente, v.cod_part, v.modelo, v.cod_sit, v.serie, v.documento, v.data_emissao,
                  v.data_saida_entrada, v.valor_total, v.observacoes, v.id_nota_fiscal) d
 ORDER BY d.tipo_documento, d.id_nota_fiscal
