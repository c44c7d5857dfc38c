/* The operation natures of the items of the period written as item registers (entries of C100,
   C400, C500 and D500 by their entry date, exits of C100, C500, D100 and D500 by their issue
   date), not cancelled: every CFOP that C170 writes as its COD_NAT, named after the natures table
   (a CFOP the table lacks by its code). Ordered by code. */
SELECT DISTINCT /*PRG# 8819*/ '0400' reg, lpad(v.cfop, 4, '0') cod_nat,
       COALESCE(NULLIF(trim(n.descricao), ''), 'CFOP ' || lpad(v.cfop, 4, '0')) descr_nat
  FROM telva_nfe.v_item_nota_fiscal v
  LEFT JOIN telva_mat.natureza_operacao n ON n.cfop = v.cfop
 WHERE NULLIF(trim(v.cfop), '') IS NOT NULL
   AND v.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)))
   AND v.geraregistroitem = 1
   AND v.cod_sit NOT IN ('02', '03', '04', '05')
   AND ((v.tipo_documento = 0 AND v.registro_efd IN ('C100', 'C400', 'C500', 'D500')
         AND v.data_saida_entrada >= date_trunc('day', CAST(:data_inicial AS timestamp)) AND v.data_saida_entrada < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day')
        OR (v.tipo_documento = 1 AND v.registro_efd IN ('C100', 'C500', 'D100', 'D500')
            AND v.data_emissao >= date_trunc('day', CAST(:data_inicial AS timestamp)) AND v.data_emissao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'))
 ORDER BY 2
