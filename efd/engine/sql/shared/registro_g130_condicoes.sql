-- The entry documents e of the good b (:id_bem) for a G125 movement that has one (:tipo_mov, not
-- BA): those of the goods, coupon, utility and transport registers.
 WHERE b.id_bem = :id_bem
   AND CAST(:tipo_mov AS varchar) IN ('SI', 'IM', 'IA', 'MC', 'AT', 'PE', 'OT')
   AND e.registro_efd IN ('C100', 'C400', 'C500', 'D100', 'D500')
