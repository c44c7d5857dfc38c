/* The documents issued in contingency of the companies of the file, consolidated. */
WITH empresas AS (SELECT pkg_apuracao_icms.empresas_consolidadas(:codigo_empresa, 1) codigo_empresa),
#include registro1700_contingencia
