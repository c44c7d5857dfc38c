/* A company code typed in the window: the company, only when the user may use it. A line that is
   no number names no company. */
SELECT /*PRG# 8819*/ e.codigo_empresa
  FROM telva_fis.empresa e
 WHERE e.codigo_empresa = CASE WHEN trim(CAST(:codigo_empresa AS varchar)) ~ '^[0-9]{1,9}$'
                               THEN CAST(trim(CAST(:codigo_empresa AS varchar)) AS integer) END
   AND telva.permissao_empresa(e.codigo_empresa) = 1
