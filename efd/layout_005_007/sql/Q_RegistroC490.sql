/* The analytic lines of the reading's coupons that are not cancelled: by CST, CFOP and rate as
   stored, items of no quantity included. 007 takes the sales as layout 010 does; 005 and 006
   those of the printer's series on the reading's day. */
SELECT /*PRG# 8819*/ 'C490' reg,
       lpad(trim(s.cst_icms), 3, '0') cst_icms,
       telva_fis.efd_mascara(trunc(CAST(s.cfop AS numeric)), 'FM0000', 9999.5) cfop,
#include registro_c490_valores
   AND s.id_nota_fiscal IN (SELECT telva_fis.efd010_vendas_reducao_z(:id_reducao_z)
                             WHERE CAST(:leiaute AS varchar) = '007'
                            UNION ALL
                            SELECT telva_fis.efd005_vendas_reducao_z(:id_reducao_z)
                             WHERE CAST(:leiaute AS varchar) IN ('005', '006'))
 GROUP BY s.cst_icms, s.cfop, s.aliquota_icms
 ORDER BY s.cst_icms, s.cfop, s.aliquota_icms
