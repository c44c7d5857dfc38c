-- The rows (n) of the run's items (Q_Itens_Periodo, the group's, not voided) that block 5 is
-- made of: those the EFD lists in C100, C500, D100 or D500. After WHERE.
     n.registro_efd <> 'C400'
