/* The observation of the invoice (situations 02 to 05 and exits of model 65 have none), under the
   code that 0450 lists for that text. C113 to C116 follow the first line only. Layout 017 also
   has a line for the entries that refer to other documents (C113 lists them). */
SELECT /*PRG# 8819*/ 'C110' reg,
       t.codigo cod_inf,
       t.texto txt_compl,
       CASE WHEN row_number() OVER (ORDER BY t.codigo) = 1 THEN 1 ELSE 0 END primeira,
       CAST(:id_nota_fiscal AS numeric) id_nota_fiscal
  FROM (SELECT DISTINCT telva_nfe.efd_texto(v.observacoes) texto
          FROM telva_nfe.v_item_nota_fiscal v
         WHERE v.id_nota_fiscal = :id_nota_fiscal
           AND v.cod_sit NOT IN ('02', '03', '04', '05')
           AND NOT (v.tipo_documento = 1 AND trim(v.modelo) = '65')
        UNION
        -- Layout 017: an entry without observation that refers to other documents.
        SELECT 'NOTA SUPRIMENTOS REFERENCIADA'
          FROM dual
         WHERE CAST(:leiaute AS varchar) = '017'
           AND telva_nfe.efd_nota_supr_referenciada(:id_nota_fiscal)) o
  JOIN telva_nfe.efd_texto_complementar t ON t.tipo = '0450' AND t.texto = o.texto
 ORDER BY t.codigo
