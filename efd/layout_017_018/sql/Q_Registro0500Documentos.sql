/* The accounts that the document registers name in COD_CTA (the item account of the items C170
   writes, as the run staged them, and the greatest item account of each D100 and D500 document), unless the CIAP accounts or the inventory's
   account already list them (:tem_ciap, :tem_conta_inventario). Each with the highest account of
   the company's chart under that classification; a classification the chart lacks is listed by its
   code, as an analytic account of the group "other". Ordered by classification. */
SELECT /*PRG# 8819*/ '0500' reg,
       to_char(COALESCE(c.data_criacao, LOCALTIMESTAMP(0)), 'DDMMYYYY') dt_alt,
       CASE WHEN c.codigo_conta_contabil IS NULL THEN '09' ELSE lpad(COALESCE(c.grupo_contas, ''), 2, '0') END cod_nat_cc,
       CASE WHEN c.codigo_conta_contabil IS NULL
              OR pkg_conta_contabil.possui_filhos(c.codigo_empresa, c.classificacao) = 0 THEN 'A' ELSE 'S' END ind_cta,
       CAST(pkg_conta_contabil.nivel(a.cod_cta) AS integer) nivel,
       a.cod_cta,
       COALESCE(NULLIF(substr(regexp_replace(trim(telva.tira_acento(c.descricao)), ' +', ' ', 'g'), 1, 60), ''),
                substr(a.cod_cta, 1, 60)) nome_cta
  FROM (SELECT d.cod_cta_item cod_cta
          FROM telva_nfe.temp_efd_itens_bloco0 d
         WHERE NULLIF(trim(d.cod_cta_item), '') IS NOT NULL
           AND d.registro_efd = 'C100' AND d.cod_item_registro IS NOT NULL
        UNION
        -- D100 and D500 name the greatest account of the document's items
        SELECT max(NULLIF(trim(i.cod_cta_item), ''))
          FROM telva_fis.efd_documentos_bloco0(CAST(:codigo_empresa AS numeric), CAST(:data_inicial AS timestamp),
                                               CAST(:data_final AS timestamp)) n
          JOIN telva_nfe.item_nota i ON i.id_nota_fiscal = n.id_nota_fiscal
         WHERE n.registro_efd IN ('D100', 'D500')
         GROUP BY n.id_nota_fiscal
        HAVING max(NULLIF(trim(i.cod_cta_item), '')) IS NOT NULL) a
  LEFT JOIN LATERAL (SELECT x.*
                       FROM telva_fis.conta_contabil x
                      WHERE x.classificacao = a.cod_cta
                        AND x.codigo_empresa IN (SELECT pkg_apuracao_icms.empresas_consolidadas(:codigo_empresa, 1)
                                                 UNION SELECT f.codigo_empresa FROM telva_fis.filial f
                                                        WHERE f.codigo_empresa_filial = :codigo_empresa)
                      ORDER BY x.conta DESC, x.codigo_conta_contabil DESC
                      LIMIT 1) c ON true
#include conta_0500_do_ciap
   AND NOT EXISTS (SELECT 1
                     FROM telva_fis.conta_contabil i
                    WHERE CAST(:tem_conta_inventario AS integer) = 1
                      AND i.classificacao = a.cod_cta
                      AND i.codigo_conta_contabil = (
#include conta_0500_do_inventario
                            ))
 ORDER BY a.cod_cta
