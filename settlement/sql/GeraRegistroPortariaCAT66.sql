/* Whether the companys CAT 66 registers (C197, D197) are on. */
SELECT COALESCE(gera_registro_c197_pcat66, 0), COALESCE(gera_registro_d197_pcat66, 0)
  FROM telva_fis.empresa WHERE codigo_empresa = :codigo_empresa
