/* The documents that the invoice returns, as the fiscal views give them (exits of model 65 left
   out), and the NFC-e an exit of a point of sale stands for (telva_fis.efd_nfce_referenciada),
   which the guides know from layout 006 on: layouts 002 to 004 read this query too. One execution
   serves a batch of invoices, invoice by invoice. */
SELECT /*PRG# 8819*/ r.reg, r.ind_oper, r.ind_emit, r.cod_part, r.cod_mod, r.ser, r.sub, r.num_doc, r.dt_doc,
       r.id_nota_fiscal
  FROM (SELECT DISTINCT 'C113' reg,
               CAST(r.tipo_documento AS varchar) ind_oper,
               CAST(r.emitente AS varchar) ind_emit,
               COALESCE(r.cod_part, ' ') cod_part,
               COALESCE(NULLIF(trim(r.modelo), ''), '55') cod_mod,
               COALESCE(NULLIF(r.serie, ''), ' ') ser,
               ' ' sub,
               substr(CAST(r.documento AS varchar), 1, 9) num_doc,
               to_char(r.data_emissao, 'DDMMYYYY') dt_doc,
               d.id_nota_fiscal
          FROM telva_nfe.nota_fiscal_devolucao d
          JOIN telva_nfe.v_item_nota_fiscal r ON r.id_nota_fiscal = d.id_nota_fiscal_referenciada
         WHERE d.id_nota_fiscal = ANY(:id_nota_fiscal)
           AND NOT (r.tipo_documento = 1 AND trim(r.modelo) = '65')
        UNION ALL
        SELECT 'C113', c.ind_oper, c.ind_emit,
#include registro_c113_participante_nfce
               , c.cod_mod, c.ser, ' ', c.num_doc, c.dt_doc, k.id_nota_fiscal
          FROM unnest(CAST(:id_nota_fiscal AS numeric[])) k(id_nota_fiscal)
          JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = k.id_nota_fiscal
          CROSS JOIN LATERAL telva_fis.efd_nfce_referenciada(k.id_nota_fiscal) c
         WHERE CAST(:leiaute AS varchar) >= '006') r
 ORDER BY r.id_nota_fiscal, r.num_doc, r.dt_doc
