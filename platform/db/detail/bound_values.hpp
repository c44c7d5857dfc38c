#pragma once

// The arrays that libpq takes for a statement's parameters, built from Params and kept
// alive for the length of the call.

#include "platform/db/param.hpp"

#include <vector>

namespace db::detail {

struct BoundValues {
    explicit BoundValues(const Params& params)
    {
        const int count = params.count();
        bound.reserve(std::size_t(count));
        for (int i = 0; i < count; ++i)
            bound.push_back(params[i].bound());
        for (const auto& b : bound) {
            types.push_back(b.type);
            values.push_back(b.text ? b.text->c_str() : nullptr);
        }
    }

    int count() const { return int(bound.size()); }

    std::vector<Param::Bound> bound;
    std::vector<Oid> types;
    std::vector<const char*> values;
};

}
