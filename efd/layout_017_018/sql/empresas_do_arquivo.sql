-- The companies of the file (codigo_empresa): those with the CNPJ and state registration of the
-- settlement's company.
SELECT pkg_apuracao_icms.empresas_consolidadas(:codigo_empresa, 1)
