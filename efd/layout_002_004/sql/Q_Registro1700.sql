/* The documents issued in contingency of the file's companies, as the run lists them. */
WITH empresas AS (SELECT c.numero codigo_empresa FROM telva.clausula_in c WHERE c.chave = 1),
#include registro1700_contingencia
