/* The document observations the file names, one line per document and text, under the last six
   digits of the document's key: those C110 writes (goods documents of C100 with an item, entries
   by entry date, exits by issue date but not NFC-e), those C500 names (the utility bills it
   writes with a value: entries by the later of entry and issue date with an entry date, exits by
   issue date but for those C600 consolidates), and those of D100 and D500 whose own information
   code, which is what their COD_INF names, is that key (received ones by the later of entry and
   issue date, issued ones by issue date but for those D600 consolidates). Documents not
   cancelled, denied or voided; a text blank once its line breaks are blanks is no observation.
   An exit without observation that refers to a fiscal coupon has the text of the C110 its C114
   lines stand under. */
SELECT /*PRG# 8819*/ '0450' reg, d.cod_inf, substr(trim(d.observacoes), 1, 247) txt
  FROM (SELECT n.id_nota_fiscal, to_char(mod(n.id_nota_fiscal, 1000000), 'FM000000') cod_inf, n.observacoes,
               n.tipo_documento, n.registro_efd, n.modelo, n.cod_obs, n.data_saida_entrada, n.valor_total,
               COALESCE(NULLIF(e.perfil_efd, ''), 'B') ind_perfil
          FROM telva_nfe.nota_fiscal n
          JOIN telva_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
         CROSS JOIN LATERAL (SELECT CAST(COALESCE(NULLIF(n.cod_sit, ''),
                                                  CASE n.situacao_nfe WHEN 'C' THEN '02' WHEN 'G' THEN '04' WHEN 'I' THEN '05'
                                                       ELSE CASE WHEN n.nota_complemento = 1 THEN '06' ELSE '00' END END)
                                         AS varchar(2)) cod_sit,
                                    CASE WHEN n.tipo_documento = 1 THEN n.data_emissao
                                         WHEN n.registro_efd = 'C100' THEN n.data_saida_entrada
                                         ELSE greatest(n.data_saida_entrada, n.data_emissao) END data_livro) s
         WHERE n.codigo_empresa = :codigo_empresa
           AND n.situacao <> 'D'
           AND n.registro_efd IN ('C100', 'C500', 'D100', 'D500')
           AND s.data_livro >= CAST(:data_inicial AS timestamp)
           AND s.data_livro < CAST(:data_final AS timestamp) + INTERVAL '1 day'
           AND s.cod_sit NOT IN ('02', '03', '04', '05')
           -- from layout 012 D100 leaves out the documents of a company without a known postal code
           AND (n.registro_efd <> 'D100' OR CAST(:leiaute AS varchar) < '012' OR telva_fis.efd_cep_com_cidade(e.cep))
           AND telva_fis.efd_observacao_com_texto(n.observacoes)
           -- the documents themselves, those with an item (the rows of the item views)
           AND EXISTS (SELECT 1 FROM telva_nfe.item_nota i WHERE i.id_nota_fiscal = n.id_nota_fiscal)
        UNION ALL
        SELECT c.id_nota_fiscal, c.cod_inf, c.txt, 1, 'C100', n.modelo, NULL, NULL, NULL, NULL
          FROM (WITH notas AS (SELECT n.id_nota_fiscal
                                 FROM telva_nfe.nota_fiscal n
#include notas_c100_da_empresa
                                  AND n.tipo_documento = 1)
#include c110_cupom_sem_observacao
               ) c
          JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = c.id_nota_fiscal) d
 WHERE CASE d.registro_efd
         WHEN 'C100' THEN d.tipo_documento = 0 OR trim(d.modelo) <> '65'
         WHEN 'C500' THEN d.valor_total > 0 AND (d.tipo_documento = 1 OR d.data_saida_entrada IS NOT NULL)
                          AND NOT telva_fis.efd_conta_consolidada(d.tipo_documento, d.registro_efd, d.ind_perfil, d.modelo)
         ELSE trim(d.cod_obs) = d.cod_inf
              AND NOT telva_fis.efd_conta_consolidada(d.tipo_documento, d.registro_efd, d.ind_perfil, d.modelo) END
 ORDER BY d.id_nota_fiscal, 3
