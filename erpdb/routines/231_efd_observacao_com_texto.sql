-- Whether an observation (a book observation, or before layout 004 a document's own) is one the
-- EFD file can carry: a text that is not left empty once its line breaks are blanks and it is
-- trimmed, as the file writes it. A blank text is no observation: 0460 does not list it and no
-- register names it. Every layout asks this one question, so that a layout's 0460 and the
-- registers that name its codes can never disagree.
CREATE FUNCTION telva_fis.efd_observacao_com_texto(p_texto text) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT telva_nfe.efd_texto(p_texto) IS NOT NULL
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd_observacao_com_texto(text) TO telva_user;
