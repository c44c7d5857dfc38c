#pragma once

// Built-in PostgreSQL type OIDs (pg_type.dat), fixed across server versions, and the one
// owner of a libpq result across the data layer: every PGresult lives in a ResultPtr from the
// moment libpq hands it over, so no path can forget a PQclear or clear one twice.

#include <libpq-fe.h>

#include <memory>

namespace db::detail {

enum : Oid {
    UnknownOid = 0,
    BoolOid = 16,
    ByteaOid = 17,
    Int8Oid = 20,
    Int2Oid = 21,
    Int4Oid = 23,
    TextOid = 25,
    Float4Oid = 700,
    Float8Oid = 701,
    BpcharOid = 1042,
    VarcharOid = 1043,
    DateOid = 1082,
    TimeOid = 1083,
    TimestampOid = 1114,
    TimestampTzOid = 1184,
    NumericOid = 1700,
};

struct ResultDeleter {
    void operator()(PGresult* result) const { PQclear(result); }
};
using ResultPtr = std::unique_ptr<PGresult, ResultDeleter>;

}
