-- The companies of the file (codigo_empresa): the settlement's company, from layout 016 with those
-- of its CNPJ.
SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar))
