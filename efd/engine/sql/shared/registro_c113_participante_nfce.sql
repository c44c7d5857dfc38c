-- COD_PART of a C113 that cites an NFC-e, the citing invoice being n. Up to guide 2.0.19 (layouts
-- before 011) the field is required with no exception for model 65: it names the invoice's
-- participant, the NFC-e being the same sale to the same buyer (C100 names it, so 0150 lists it).
-- Guides 2.0.20 and 2.0.22 let it stay empty and from 3.0.1 it must: empty from layout 011 on.
CASE WHEN CAST(:leiaute AS varchar) >= '011' THEN ' ' ELSE COALESCE(CAST(n.id_entidade AS varchar), ' ') END
