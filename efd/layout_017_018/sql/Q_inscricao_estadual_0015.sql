/* The registrations of the informant as tax substitute in the states of the documents of the period
   with ICMS-ST (entries it issued, exits with an item with ST): the registration kept for that
   state in telva_fis.substituto_tributario, without dots; one row per state. The own state of
   the informant has no 0015 line. */
WITH estados AS (
  -- the state of each such document as the item view gives it: its own, else that of its participant
  SELECT DISTINCT COALESCE(d.uf, p.uf) uf
    FROM telva_fis.efd_documentos_bloco0(:codigo_empresa, :data_inicial, :data_final) d
    LEFT JOIN telva_ven.entidade p ON p.id_entidade = d.id_entidade
   WHERE (d.tipo_documento = 0 AND d.emitente = 0)
      OR (d.tipo_documento = 1
          AND EXISTS (SELECT 1 FROM telva_nfe.item_nota i
                       WHERE i.id_nota_fiscal = d.id_nota_fiscal AND i.aliquota_icms_st > 0))
)
SELECT DISTINCT ON (d.uf) /*PRG# 8819*/
       d.uf uf_st,
       replace(st.inscricao_estadual, '.', '') id_st
  FROM estados d
  JOIN telva_fis.empresa emp ON emp.codigo_empresa = :codigo_empresa
  JOIN telva_fis.substituto_tributario st
    ON st.uf = d.uf
   AND st.codigo_empresa IN (SELECT pkg_apuracao_icms.empresas_consolidadas(:codigo_empresa, 1))
 WHERE d.uf <> emp.uf
 ORDER BY d.uf, st.codigo_empresa
