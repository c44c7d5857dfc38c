-- PKG_INCONSISTENCIA_CONTABIL: records the inconsistencies that the connection's failed
-- accounting posting found, and clears them.
CREATE FUNCTION pkg_inconsistencia_contabil.grava_inconsistencia() RETURNS void
LANGUAGE sql VOLATILE AS $$
  INSERT INTO telva_fis.inconsistencia_contabilizacao
    (codigo_empresa, data, chave, especie, documento, descricao_erro)
  SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
    FROM telva_fis.inconsistencia_contabil_pendente
   WHERE sessao = telva.sessao_lida();
$$;

CREATE FUNCTION pkg_inconsistencia_contabil.zera_inconsistencia() RETURNS void
LANGUAGE sql VOLATILE AS $$
  DELETE FROM telva_fis.inconsistencia_contabil_pendente WHERE sessao = telva.sessao_lida();
$$;
