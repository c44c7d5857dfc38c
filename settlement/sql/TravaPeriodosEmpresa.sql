/* Holds the company periods lock until the end of the transaction: the overlap check and the
   insert of a period run under it, so of two users saving one period at once the second waits
   and then sees the first users row. */
SELECT pg_advisory_xact_lock(hashtext('telva_fis.apuracao_icms'), CAST(:codigo_empresa AS integer))
