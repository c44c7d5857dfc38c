/* The documents C113 lists for a document. In 007: the entries and the exits it returns, each
   under its participant. In 005 and 006: the document itself, as its entry rows when it is a
   return of a sale (origin DS) and as its exit rows when it is a return of a purchase (DE). From
   006 on, whose guides know model 65, also the NFC-e an exit of a point of sale stands for
   (telva_fis.efd_nfce_referenciada). */
SELECT /*PRG# 8819*/ 'C113' reg, r.ind_oper, r.ind_emit, r.cod_part, r.cod_mod, r.ser, ' ' sub, r.num_doc, r.dt_doc
  FROM (
#include campos_c113_nota
          FROM telva_nfe.nota_fiscal_devolucao d
          JOIN telva_fis.v_nota_entrada_icms v ON v.id_nota_fiscal = d.id_nota_fiscal_referenciada
         WHERE d.id_nota_fiscal = :id_nota_fiscal
           AND CAST(:leiaute AS varchar) = '007'
        UNION ALL
#include campos_c113_nota
          FROM telva_nfe.nota_fiscal_devolucao d
          JOIN telva_fis.v_nota_saida_icms v ON v.id_nota_fiscal = d.id_nota_fiscal_referenciada
         WHERE d.id_nota_fiscal = :id_nota_fiscal
           AND CAST(:leiaute AS varchar) = '007'
        UNION ALL
#include campos_c113_nota
          FROM telva_fis.v_nota_entrada_icms v
         WHERE v.id_nota_fiscal = :id_nota_fiscal
           AND CAST(:leiaute AS varchar) IN ('005', '006')
           AND v.origem = 'DS'
        UNION ALL
#include campos_c113_nota
          FROM telva_fis.v_nota_saida_icms v
         WHERE v.id_nota_fiscal = :id_nota_fiscal
           AND CAST(:leiaute AS varchar) IN ('005', '006')
           AND v.origem = 'DE'
        UNION ALL
        SELECT c.ind_oper, c.ind_emit,
#include registro_c113_participante_nfce
               , c.cod_mod, c.ser, c.num_doc, c.dt_doc
          FROM telva_fis.efd_nfce_referenciada(:id_nota_fiscal) c
          JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = CAST(:id_nota_fiscal AS numeric)
         WHERE CAST(:leiaute AS varchar) >= '006') r
 ORDER BY r.num_doc, r.ind_oper
