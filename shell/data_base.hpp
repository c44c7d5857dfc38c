#pragma once

// The module's connection as every query finds it: by the name "Data_Base" (the lookup
// ignores case), which is Database1 of DataModule_Library.

#include "platform/db/query.hpp"

#include <string_view>

namespace shell {

inline constexpr char DataBaseName[] = "Data_Base";

// A query created for one call of a routine, on "Data_Base". Opening it when
// DataModule_Library is gone throws what db::Query throws for a missing database.
class ConsultaDataBase : public db::Query {
public:
    ConsultaDataBase() { setDatabaseName(DataBaseName); }
    explicit ConsultaDataBase(std::string_view sql)
        : ConsultaDataBase()
    {
        setSql(sql);
    }
};

}
