/* The one link of a partial settlement to its principal: moved to the principal given, or
   created. */
INSERT INTO telva_fis.relacionamento_apuracao_icms
  (id_relacionamento_apuracao, id_apuracao_icms_parcial, id_apuracao_icms_principal)
VALUES (nextval('telva_fis.sq_relaciona_apuracao_icms'), :id_apuracao_icms_parcial, :id_apuracao_icms_principal)
ON CONFLICT (id_apuracao_icms_parcial) DO UPDATE
  SET id_apuracao_icms_principal = EXCLUDED.id_apuracao_icms_principal
