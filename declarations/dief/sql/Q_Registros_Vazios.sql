SELECT '8812' || repeat('0', 42) AS r8812, '8813' || repeat('0', 154) AS r8813,
       '8814' || repeat('0', 56) AS r8814, '8815' || repeat('0', 56) AS r8815
