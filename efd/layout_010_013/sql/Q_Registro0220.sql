/* The unit conversions of the material :codigo_material to each unit other than its own in which
   an item of it entered (by entry date) or left (by issue date) the company in the period, not
   cancelled, denied or voided, and that an item register writes (see itens_escritos: the unit
   of a document without item lines is no unit of the file); each unit and factor once. */
SELECT DISTINCT /*PRG# 8819*/ '0220' reg, c.unidade_medida unid_conv, c.fator fat_conv
  FROM telva_mat.conversao_unidade c
  JOIN telva_mat.material m ON m.codigo_material = c.codigo_material
 WHERE c.codigo_material = CAST(:codigo_material AS numeric)
   AND c.unidade_medida <> COALESCE(m.unidade_medida, '')
   -- the document items as the run staged them
   AND c.unidade_medida IN (
         SELECT trim(d.unidade_medida)
           FROM telva_nfe.temp_efd_itens_0_010_013 d
          WHERE d.codigo_material = c.codigo_material
            AND NOT d.cancelado
            AND
#include itens_escritos
       )
 ORDER BY 2
