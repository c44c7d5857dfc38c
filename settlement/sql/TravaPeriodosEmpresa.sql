/* Takes the company's periods lock until the end of the transaction (the schema's lock row,
   which the database's own period rule takes too). */
SELECT telva_fis.trava_periodos_empresa(:codigo_empresa) AS trava
