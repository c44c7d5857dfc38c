-- Whether the staged item d is one an item register of the file writes: entries of C100, C400
-- and C500, exits of C100, C400, C500 and D500 and of D100 those of model 07 (D510 details the
-- issued service documents only, D110 the model 07 transport documents). 0190 lists their
-- units and 0220 converts those units alone.
d.geraregistroitem = 1
AND ((d.tipo_documento = 0 AND d.registro_efd IN ('C100', 'C400', 'C500'))
     OR (d.tipo_documento = 1 AND d.registro_efd IN ('C100', 'C400', 'C500', 'D100', 'D500')
         AND (d.registro_efd <> 'D100' OR d.modelo = '07')))
