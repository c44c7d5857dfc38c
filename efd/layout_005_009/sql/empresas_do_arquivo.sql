-- The companies of the file (codigo_empresa): the settlement's company alone.
SELECT CAST(:codigo_empresa AS integer)
