-- The rows (n) that the documents of documentos_bloco_5 are made of: the group's, listed by the
-- EFD in C100, C500, D100 or D500, not voided. After WHERE, with the group's CTE grupo.
     n.codigo_empresa IN (SELECT codigo_empresa FROM grupo)
     AND n.registro_efd IN ('C100', 'C500', 'D100', 'D500') AND n.cod_sit <> '02'
