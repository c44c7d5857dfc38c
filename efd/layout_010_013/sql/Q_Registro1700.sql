/* The documents issued in contingency of the company alone. */
WITH empresas AS (SELECT CAST(:codigo_empresa AS integer) codigo_empresa),
#include registro1700_contingencia
