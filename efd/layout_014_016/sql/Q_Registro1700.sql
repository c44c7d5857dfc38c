/* The documents issued in contingency of the companies of the layout's file. */
WITH empresas AS (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)) codigo_empresa),
#include registro1700_contingencia
