-- Routines of the module shell.

-- The audit log row of GravaLogAuditoria: user and server time of the connection, form,
-- action and log text. It runs in the caller's transaction (committed or rolled back with the
-- work it records; autocommitted when there is none) and never commits anything itself. A
-- failure of the insert is swallowed: the audit log must never stop the work it records; the
-- exception block rolls back the failed insert alone and leaves the caller's work intact.
CREATE FUNCTION telva.grava_log_telva(p_form text, p_action text, p_log text) RETURNS void
LANGUAGE plpgsql VOLATILE AS $$
BEGIN
  INSERT INTO telva.log_telva (usuario, data, form, action, observacao)
  VALUES (upper(current_user), date_trunc('second', LOCALTIMESTAMP), p_form, p_action, p_log);
EXCEPTION WHEN OTHERS THEN
  NULL;
END
$$;
